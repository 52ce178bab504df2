// The paths of an installation: where the installer takes the product's files from and the
// directory the user asked for, with the folder, its parent and its name derived from it.
#pragma once

#include "base/Message.h"

#include <optional>
#include <string>

namespace zeblo::install {

// The directory proposed in the entry field: "~/" followed by the product name.
std::string defaultTargetText();

struct InstallTarget {
  std::string targetDirectory; // absolute, always ending in '/'
  std::string folderPath;      // targetDirectory without its final '/'
  std::string parentPath;      // folderPath up to (not including) its last '/'; "/" for a top folder
  std::string folderName;      // the part of folderPath after its last '/'
};

struct TargetResult {
  std::optional<InstallTarget> target;
  Message refusal; // "Path Error" when there is no target
};

// The target of the text typed into the entry field. "~" and "~/" stand for home. The path must
// be absolute, may not be "/" or the home folder itself, may not name "." or ".." folders and must
// fit the system's path length; a final '/' gets no second one.
TargetResult targetFromText(const std::string &text, const std::string &home);

// Why the folder cannot be made or used: the folder or the nearest existing folder above it is a
// file, or cannot be written to; empty when no reason is seen.
std::string folderProblem(const std::string &folderPath);

// The installer's own folder, from its path: everything up to and including the last '/'.
std::string sourceDirectoryOf(const std::string &programPath);

} // namespace zeblo::install
