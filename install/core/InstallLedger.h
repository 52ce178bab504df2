// What one run of the installer created: files and folders that were not there before it, and
// the steps that put back what it changed in place. Cancel removes exactly these, newest first,
// and never anything that was there before: a folder only when it is empty again, never
// recursively.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zeblo::install {

class InstallLedger {
public:
  void noteFile(const std::string &path) { entries_.push_back({path, false, {}}); }
  void noteFolder(const std::string &path) { entries_.push_back({path, true, {}}); }
  // A step that undoes a change made in place; it runs where it stands in the newest-first order.
  void noteUndo(std::function<void()> undo) { entries_.push_back({std::string(), false, std::move(undo)}); }
  // Notes every folder of path that does not exist yet, outermost first; call before creating it.
  void noteMissingFolders(const std::string &path);

  bool empty() const { return entries_.empty(); }
  // The files and folders noted, oldest first.
  std::vector<std::string> paths() const;

  // Removes what was noted, newest first; a folder that is not empty stays. The ledger is empty
  // afterwards.
  void removeCreated();

private:
  struct Entry {
    std::string path;
    bool folder;
    std::function<void()> undo;
  };
  std::vector<Entry> entries_;
};

} // namespace zeblo::install
