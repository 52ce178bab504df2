// Paths taken apart, and the one rule by which the program names the files it suggests writing:
// the path is cut at the first "." of its file name (a "." is appended when there is none) and an
// extension is added.
#pragma once

#include <string>

namespace zeblo {

// A text to save and the file name suggested for it.
struct SuggestedFile {
  std::string path;
  std::string text;
};

// "/games/LOTTO.ZEB" with "LST" -> "/games/LOTTO.LST"; folders are left alone.
std::string reportPath(const std::string &gamePath, const std::string &extension);

// The folder part of a path with its closing '/' ("/games/" for "/games/LOTTO.ZEB"), nothing for
// a bare name, so that folderOf(path) + name names a file beside path.
std::string folderOf(const std::string &path);

// The file name part of a path (the whole path when it has no folder).
std::string fileNameOf(const std::string &path);

} // namespace zeblo
