/*
 * Carries out an installation in two steps: chooseTarget checks the typed path and the source
 * files and makes the folder object, then copyAll installs the list entry by entry and adds the
 * desktop link. The chosen target is held in target_, which the setup strings and the copying both
 * read, so chooseTarget has to succeed before copyAll. New files are noted in ledger_, which is
 * also handed to the desktop calls, so that Cancel can remove them.
 */
#include "install/core/Installation.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace zeblo::install {

namespace {

Message copyFailed(const std::string &source, int error) {
  return Message{source + "\nReturn Code = " + std::to_string(error) + " (" + std::strerror(error) + ")",
                 "Copy Failed During Install", MessageIcon::Error, MessageButtons::Ok};
}

Message objectFailed(const std::string &name) {
  return Message{"Object Name = " + name, "Cannot Create Object", MessageIcon::Error, MessageButtons::Ok};
}

Message completed(const std::vector<std::string> &kept, bool desktopLinkMade, const std::string &folderPath) {
  std::string text = "Completed Successfully.";
  if (!kept.empty()) {
    text += "\n\nThese files were kept as they were, because they differ from the ones being installed:";
    for (const std::string &name : kept)
      text += "\n" + name;
  }
  if (!desktopLinkMade)
    text += "\n\nThe link to the folder could not be put on the desktop:\n" + folderPath;
  return Message{text, "ZEBLO Install", MessageIcon::Information, MessageButtons::Ok};
}

} // namespace

InstallFileResult installFile(const std::string &source, const std::string &target, bool keepChanged) {
  std::vector<uint8_t> bytes;
  if (FileResult read = readWholeFile(source, bytes); !read.ok)
    return {read, FileOutcome::Created};
  struct stat sourceInfo {};
  if (::stat(source.c_str(), &sourceInfo) != 0)
    return {FileResult{false, errno}, FileOutcome::Created};

  bool exists = fileExists(target);
  if (exists && keepChanged) {
    std::vector<uint8_t> existing;
    // A target that cannot be read counts as different and is kept, since nothing shows that it
    // equals the source.
    FileResult readTarget = readWholeFile(target, existing);
    if (readTarget.ok && existing == bytes)
      return {FileResult{true, 0}, FileOutcome::Unchanged};
    return {FileResult{true, 0}, FileOutcome::Kept};
  }
  if (FileResult written = writeFileAtomically(target, bytes.data(), bytes.size()); !written.ok)
    return {written, FileOutcome::Created};
  // The mask leaves just the permission bits: a regular file's mode of 0100755 becomes 0755, and a
  // set-user-ID bit would be dropped too.
  if (::chmod(target.c_str(), sourceInfo.st_mode & 0777) != 0)
    return {FileResult{false, errno}, exists ? FileOutcome::Replaced : FileOutcome::Created};
  return {FileResult{true, 0}, exists ? FileOutcome::Replaced : FileOutcome::Created};
}

// Needs target_ to be set. For /home/user/ZEBLO the result is
// "TITLE=ZEBLO;ICONFILE=/home/user/ZEBLO/zeblo-folder.svg".
std::string Installation::folderSetup() const {
  return "TITLE=" + target_->folderName + ";ICONFILE=" + iconPath(kFolderIcon);
}

std::optional<Message> Installation::chooseTarget(const std::string &typedText, const std::string &home) {
  TargetResult chosen = targetFromText(typedText, home);
  if (!chosen.target)
    return chosen.refusal;
  if (std::optional<Message> missing = missingSourceFile())
    return missing;
  // Set only after both checks, so a refused path or a missing source leaves an earlier choice in
  // place, and before createFolder, because folderSetup reads it.
  target_ = chosen.target;
  if (!desktop_.createFolder(*target_, folderSetup(), ledger_)) {
    std::string text = "The folder object cannot be created:\nObject Name = " + target_->folderName;
    if (std::string reason = folderProblem(target_->folderPath); !reason.empty())
      text += "\n\n" + reason;
    return Message{text, "Path Error", MessageIcon::Error, MessageButtons::Ok};
  }
  return std::nullopt;
}

std::optional<Message> Installation::missingSourceFile() const {
  for (const InstallEntry &entry : installList()) {
    const std::string sourcePath = source_.pathOf(entry);
    // Folder entries are skipped because installEntry copies nothing for them.
    if (!entry.isFolder() && !fileExists(sourcePath)) {
      Message message = copyFailed(sourcePath, ENOENT);
      message.text += "\n\nNothing was installed. Install copies from a distribution folder made by "
                      "\"make dist\" or from an installed ZEBLO.";
      return message;
    }
  }
  return std::nullopt;
}

std::optional<Message> Installation::installEntry(const InstallEntry &entry, std::vector<std::string> &kept) {
  const std::string sourcePath = source_.pathOf(entry);
  const std::string targetPath = target_->targetDirectory + entry.name;
  if (!entry.isFolder()) {
    bool existed = fileExists(targetPath);
    InstallFileResult copy = installFile(sourcePath, targetPath, entry.holdsUserData());
    if (!copy.io.ok) {
      // A copy that replaced nothing may have left its file behind after a failed permission
      // change; it belongs to this run all the same.
      if (!existed && fileExists(targetPath))
        ledger_.noteFile(targetPath);
      return copyFailed(sourcePath, copy.io.error);
    }
    // A replaced or unchanged file is not noted, or Cancel would delete a file that was there
    // before this run.
    if (copy.outcome == FileOutcome::Created)
      ledger_.noteFile(targetPath);
    if (copy.outcome == FileOutcome::Kept)
      kept.push_back(entry.name);
  }
  if (entry.className.empty())
    return std::nullopt;

  std::string setup;
  // With the target /home/user/ZEBLO/, the icon a.svg and the extra setup X=1 this gives
  // "ICONFILE=/home/user/ZEBLO/a.svg;X=1"; without extra setup the semicolon is left out too.
  if (!entry.icon.empty())
    setup = "ICONFILE=" + iconPath(entry.icon) + (entry.extraSetup.empty() ? "" : ";" + entry.extraSetup);
  else
    setup = entry.extraSetup;
  if (!desktop_.makeObject(entry, targetPath, setup, target_->folderPath, ledger_))
    return objectFailed(entry.name);
  return std::nullopt;
}

// Without a target the result is not ok and its message is empty. The first failing entry ends the
// loop; what was installed before it stays until removeCreated is called.
CopyResult Installation::copyAll(const std::function<void(const std::string &)> &showing) {
  CopyResult result;
  if (!target_)
    return result;
  for (const InstallEntry &entry : installList()) {
    if (showing)
      showing(entry.name);
    if (std::optional<Message> failure = installEntry(entry, result.kept)) {
      result.message = *failure;
      return result;
    }
  }
  // A link that cannot be made does not fail the installation: ok is still set and the closing
  // notice mentions it.
  result.desktopLinkMade = desktop_.createDesktopLink(
      target_->folderName, folderSetup() + ";SHADOWID=" + target_->folderPath, ledger_);
  result.ok = true;
  result.message = completed(result.kept, result.desktopLinkMade, target_->folderPath);
  return result;
}

} // namespace zeblo::install
