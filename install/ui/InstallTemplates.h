// The installer's own dialog templates: 100 "ZEBLO Install" (choose the directory) and 110
// "Program Installation" (confirm the paths and copy). The installer needs no other module.
#pragma once

#include "platform/DialogTemplate.h"

namespace zeblo::install {

inline constexpr int kChooseDialog = 100;
inline constexpr int kCopyDialog = 110;

platform::DialogTemplate installDialogTemplate(int id);

} // namespace zeblo::install
