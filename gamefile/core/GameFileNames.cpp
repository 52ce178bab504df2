/*
 * Shapes the file names a game carries: the path it is saved under, the name stored in its header,
 * a dialog's starting name and the title text. The path functions first find where the last
 * component starts, so folder names stay untouched.
 */
#include "gamefile/core/GameFileNames.h"

#include "base/FileNames.h"

#include <algorithm>
#include <cstring>

namespace zeblo {

namespace {

size_t lastComponentStart(const std::string &path) { return folderOf(path).size(); }

} // namespace

SavedGameName savedGameName(const std::string &chosenPath) {
  SavedGameName result{chosenPath, {}};
  std::string &path = result.path;
  size_t start = lastComponentStart(path);
  size_t dot = path.find('.', start);
  // The old length becomes the end of the name part before '.' is added: "lotto" turns into
  // "LOTTO.", while "lotto.zeb" turns into "LOTTO.zeb".
  if (dot == std::string::npos) {
    dot = path.size();
    path += '.';
  }
  for (size_t i = start; i < dot; ++i)
    if (path[i] >= 'a' && path[i] <= 'z')
      path[i] = char(path[i] - 'a' + 'A');
  result.fileName = path.substr(start, sizeof(GameHeader::fileName) - 1);
  return result;
}

void recordFileName(GameHeader &header, const std::string &fileName) {
  std::memset(header.fileName, 0, sizeof header.fileName);
  // Stopping one byte short keeps the final NUL from the clearing above.
  std::memcpy(header.fileName, fileName.data(), std::min(fileName.size(), sizeof header.fileName - 1));
}

std::string fileDialogStartName(const std::string &currentPath, bool noFileYet, const std::string &pattern) {
  if (noFileYet)
    return pattern;
  return currentPath.substr(0, lastComponentStart(currentPath)) + pattern;
}

std::string titleText(const std::string &base, const std::string &path) {
  std::string text = base + " - " + (path.empty() ? std::string("Untitled") : path);
  if (text.size() >= 60)
    text.erase(0, text.size() - 59);
  return text;
}

} // namespace zeblo
