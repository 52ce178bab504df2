// One run of the installer without its windows: the target chosen with "Install", the copy loop
// started with "Start" and the removal of what the run created when the user cancels. The
// desktop objects are made through InstallDesktop, which the windows implement on the desktop.
#pragma once

#include "base/FileIo.h"
#include "base/Message.h"
#include "install/core/InstallLedger.h"
#include "install/core/InstallList.h"
#include "install/core/InstallPaths.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zeblo::install {

class InstallDesktop {
public:
  virtual ~InstallDesktop() = default;
  // The installation's folder object in target.parentPath: the folder, created when missing, with
  // the setup's title and icon. Notes what it creates in the ledger.
  virtual bool createFolder(const InstallTarget &target, const std::string &setup, InstallLedger &ledger) = 0;
  // The object of the installed file or folder at path: found, or created with the entry's class
  // and name as title in location, then given the setup.
  virtual bool makeObject(const InstallEntry &entry, const std::string &path, const std::string &setup,
                          const std::string &location, InstallLedger &ledger) = 0;
  // A link on the desktop to the folder; false when it could not be made.
  virtual bool createDesktopLink(const std::string &title, const std::string &setup,
                                 InstallLedger &ledger) = 0;
};

enum class FileOutcome { Created, Replaced, Unchanged, Kept };

struct InstallFileResult {
  FileResult io;
  FileOutcome outcome = FileOutcome::Created;
};

// Copies source to target through a temporary file in the target's folder that is then renamed,
// so a running program or library is never overwritten in place; the copy gets the source's
// permissions. With keepChanged, an existing target that differs from the source is kept.
InstallFileResult installFile(const std::string &source, const std::string &target, bool keepChanged);

struct CopyResult {
  bool ok = false;
  Message message; // the failure, or the closing notice
  std::vector<std::string> kept;
  bool desktopLinkMade = false;
};

class Installation {
public:
  Installation(SourceLayout source, InstallDesktop &desktop)
      : source_(std::move(source)), desktop_(desktop) {}

  const SourceLayout &source() const { return source_; }
  const std::optional<InstallTarget> &target() const { return target_; }
  const InstallLedger &ledger() const { return ledger_; }

  // "Install": the target of the typed text and its folder object; the message when either fails.
  // Every file to copy must be there before anything is created.
  std::optional<Message> chooseTarget(const std::string &typedText, const std::string &home);

  // "Start": installs every entry of the list in order, telling showing the name of each, then
  // puts the folder's link on the desktop.
  CopyResult copyAll(const std::function<void(const std::string &)> &showing = {});

  // Cancel: removes what this run created and nothing else.
  void removeCreated() { ledger_.removeCreated(); }

private:
  std::string iconPath(const std::string &icon) const { return target_->targetDirectory + icon; }
  std::string folderSetup() const;
  std::optional<Message> missingSourceFile() const;
  std::optional<Message> installEntry(const InstallEntry &entry, std::vector<std::string> &kept);

  SourceLayout source_;
  InstallDesktop &desktop_;
  std::optional<InstallTarget> target_;
  InstallLedger ledger_;
};

} // namespace zeblo::install
