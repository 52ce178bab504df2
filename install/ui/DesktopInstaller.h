// The installer's desktop objects on a freedesktop desktop, through the platform's desktop
// objects: the folder with its ".directory", the program's application entry, the data files'
// registered types and the link on the desktop. Notes in the ledger what it creates.
#pragma once

#include "install/core/Installation.h"

namespace zeblo::install {

class DesktopInstaller : public InstallDesktop {
public:
  bool createFolder(const InstallTarget &target, const std::string &setup, InstallLedger &ledger) override;
  bool makeObject(const InstallEntry &entry, const std::string &path, const std::string &setup,
                  const std::string &location, InstallLedger &ledger) override;
  bool createDesktopLink(const std::string &title, const std::string &setup, InstallLedger &ledger) override;
};

} // namespace zeblo::install
