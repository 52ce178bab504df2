/*
 * Records what an installation creates and takes it back in reverse order, so the contents of a
 * folder go before the folder itself.
 */
#include "install/core/InstallLedger.h"

#include "base/FileIo.h"

#include <unistd.h>

namespace zeblo::install {

void InstallLedger::noteMissingFolders(const std::string &path) {
  std::vector<std::string> missing;
  std::string folder = path;
  while (folder.size() > 1 && folder.back() == '/')
    folder.pop_back();
  while (!folder.empty() && folder != "/" && !fileExists(folder)) {
    missing.push_back(folder);
    size_t slash = folder.find_last_of('/');
    folder = slash == std::string::npos || slash == 0 ? std::string() : folder.substr(0, slash);
  }
  // The walk found the innermost folder first. For /opt/a/b with only /opt present, a is noted
  // before b, and removal then takes b first.
  for (auto it = missing.rbegin(); it != missing.rend(); ++it)
    noteFolder(*it);
}

std::vector<std::string> InstallLedger::paths() const {
  std::vector<std::string> result;
  for (const Entry &entry : entries_)
    if (!entry.undo)
      result.push_back(entry.path);
  return result;
}

void InstallLedger::removeCreated() {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    // Undo steps have no path, so they must be caught before the unlink branch.
    if (it->undo)
      it->undo();
    else if (it->folder)
      ::rmdir(it->path.c_str());
    else
      ::unlink(it->path.c_str());
  }
  entries_.clear();
}

} // namespace zeblo::install
