// Whole-file writes of the windows: the same atomic write as the core's, for Qt paths.
#pragma once

#include "base/FileIo.h"

#include <QByteArray>
#include <QString>

namespace zeblo::platform {

// The bytes go to a temporary file in the target's folder, which then replaces the target; on
// failure the file that was there stays as it was.
FileResult writeFileAtomically(const QString &path, const QByteArray &bytes);
// A file larger than maxBytes is refused before it is read (FileResult::tooLarge()).
FileResult readWholeFile(const QString &path, QByteArray &bytes, size_t maxBytes = SIZE_MAX);

} // namespace zeblo::platform
