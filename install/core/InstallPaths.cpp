#include "install/core/InstallPaths.h"

#include <climits>

namespace zeblo::install {

namespace {

Message pathError(const std::string &text) {
  return Message{text, "Path Error", MessageIcon::Error, MessageButtons::Ok};
}

Message notAFullPath(const std::string &typed) {
  return pathError("Install needs a FULL PATH, for example ~/ZEBLO or /home/user/ZEBLO.\n"
                   "It cannot install into:\n" +
                   typed);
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

} // namespace zeblo::install
