/*
 * Splits paths by text search at the last '/', without touching the disk.
 */
#include "base/FileNames.h"

namespace zeblo {

std::string reportPath(const std::string &gamePath, const std::string &extension) {
  // Starting after the folder skips its dots: for "/a.b/GAME" the search begins at 5 and finds
  // none.
  const size_t dot = gamePath.find('.', folderOf(gamePath).size());
  std::string path = dot == std::string::npos ? gamePath + "." : gamePath.substr(0, dot + 1);
  return path + extension;
}

std::string folderOf(const std::string &path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string fileNameOf(const std::string &path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace zeblo
