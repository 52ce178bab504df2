#include "install/core/InstallPaths.h"

#include "base/FileIo.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace zeblo::install {

namespace {

Message pathError(const std::string &text) {
  return Message{text, "Path Error", MessageIcon::Error, MessageButtons::Ok};
}

Message notAFullPath(const std::string &typed) {
  const std::string rule = "Install needs a FULL PATH, for example ~/ZEBLO or /home/user/ZEBLO.\n";
  if (typed.find_first_not_of(" \t") == std::string::npos)
    return pathError(rule + "The entry field is empty.");
  return pathError(rule + "It cannot install into:\n" + typed);
}

bool isFolder(const std::string &path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string parentOf(const std::string &path) {
  size_t slash = path.find_last_of('/');
  return slash == 0 || slash == std::string::npos ? std::string("/") : path.substr(0, slash);
}

std::string trimmed(const std::string &text) {
  size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos)
    return std::string();
  size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Whether a component of the path is "." or "..", which would move the folder elsewhere.
bool hasDotComponent(const std::string &path) {
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos)
      end = path.size();
    std::string part = path.substr(start, end - start);
    if (part == "." || part == "..")
      return true;
    start = end + 1;
  }
  return false;
}

// Whether directory (ending in '/') is the home folder, however many separators either holds.
bool isHomeFolder(const std::string &directory, const std::string &home) {
  std::string folder = home;
  for (size_t at = folder.find("//"); at != std::string::npos; at = folder.find("//", at))
    folder.erase(at, 1);
  if (folder.empty() || folder.back() != '/')
    folder += '/';
  return folder.size() > 1 && directory == folder;
}

} // namespace

std::string defaultTargetText() { return "~/ZEBLO"; }

TargetResult targetFromText(const std::string &text, const std::string &home) {
  std::string path = trimmed(text);
  if (path == "~" || path.rfind("~/", 0) == 0) {
    if (home.empty() || home[0] != '/')
      return {std::nullopt, notAFullPath(text)};
    path = home + path.substr(1);
  }
  // Doubled separators mean one.
  for (size_t at = path.find("//"); at != std::string::npos; at = path.find("//", at))
    path.erase(at, 1);
  if (path.empty() || path[0] != '/' || path == "/" || hasDotComponent(path))
    return {std::nullopt, notAFullPath(text)};
  if (path.back() != '/')
    path += '/';
  // The installation gets a folder of its own: the home folder would get the folder icon and
  // every file of the list loose in it.
  if (isHomeFolder(path, home))
    return {std::nullopt, pathError("Install needs a folder of its own, for example ~/ZEBLO.\n"
                                    "It cannot install into the home folder itself:\n" +
                                    text)};
  // Every file name inside must still fit: the longest one the list installs is 24 characters.
  if (path.size() + 32 >= PATH_MAX)
    return {std::nullopt, pathError("The path is too long:\n" + text)};

  InstallTarget target;
  target.targetDirectory = path;
  target.folderPath = path.substr(0, path.size() - 1);
  size_t slash = target.folderPath.find_last_of('/');
  target.parentPath = slash == 0 ? std::string("/") : target.folderPath.substr(0, slash);
  target.folderName = target.folderPath.substr(slash + 1);
  if (target.folderName.size() > NAME_MAX)
    return {std::nullopt, pathError("The path is too long:\n" + text)};
  return {target, Message{}};
}

std::string sourceDirectoryOf(const std::string &programPath) {
  size_t slash = programPath.find_last_of('/');
  return slash == std::string::npos ? std::string("./") : programPath.substr(0, slash + 1);
}

std::string folderProblem(const std::string &folderPath) {
  // The folder itself, or the nearest folder above it that exists.
  std::string path = folderPath;
  while (path != "/" && !fileExists(path))
    path = parentOf(path);
  if (!isFolder(path))
    return path + " is a file, not a folder.";
  if (::access(path.c_str(), W_OK | X_OK) != 0)
    return "No permission to write in " + path + " (" + std::strerror(errno) + ").";
  return std::string();
}

} // namespace zeblo::install
