/*
 * Holds the table of what gets installed and works out where each entry's source file lies.
 * SourceLayout::find decides between two arrangements: all files together in one folder, or spread
 * over program, library, data and sample folders. pathOf and shownDirectory then follow that
 * decision. Directories are joined to names as plain text, so they must end in '/'.
 */
#include "install/core/InstallList.h"

#include "base/FileIo.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace zeblo::install {

namespace {

std::string upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::toupper(c)); });
  return text;
}

InstallEntry sample(const char *name) {
  return InstallEntry{name, "WPDataFile", kGameIcon, "", SourceFolder::Samples};
}

InstallEntry copied(const char *name, SourceFolder source = SourceFolder::Data) {
  return InstallEntry{name, "", "", "", source};
}

} // namespace

const char *libraryFolder() { return ZEBLO_LIBRARY_DIR; }

bool InstallEntry::holdsUserData() const {
  // Only the text after the last dot counts, in either case: "my.game.zeb" gives "ZEB" and is user
  // data. A name without a dot gives an empty suffix and is not.
  size_t dot = name.find_last_of('.');
  std::string suffix = dot == std::string::npos ? std::string() : upper(name.substr(dot + 1));
  return suffix == "ZEB" || suffix == "PLA";
}

const std::vector<InstallEntry> &installList() {
  // Built on the first call and kept for the whole run, so references to its entries stay valid.
  static const std::vector<InstallEntry> list = {
      InstallEntry{"PLAY", "WPFolder", "zeblo-play-folder.svg", "TITLE=PLAY", SourceFolder::Data},
      copied("libzeblo.so", SourceFolder::Libraries),
      copied("PMZEBLO.HLP"),
      copied("USERGUIDE.html"),
      copied(kGameIcon),
      copied(kFolderIcon),
      copied(kTicketIcon),
      copied("zeblo-play-folder.svg"),
      copied(kProgramIcon),
      copied("README.txt"),
      sample("#XFLCA3.ZEB"),
      sample("#XFLPL4.ZEB"),
      sample("#XNYLOT.ZEB"),
      sample("#XNYTK5.ZEB"),
      sample("#XNYW10.ZEB"),
      sample("#XPNSP7.ZEB"),
      sample("#XPWRBL.ZEB"),
      sample("#XSWLOT.ZEB"),
      sample("#XTXLOT.ZEB"),
      InstallEntry{"pmzeblo", "WPProgramFile", kProgramIcon, "", SourceFolder::Programs},
  };
  return list;
}

std::string SourceLayout::dataDirectory() const { return directory + "../share/zeblo/"; }

std::string SourceLayout::shownDirectory() const {
  if (!installed)
    return directory;
  // "/usr/bin/../share/zeblo/" is shown as the folder it names, "/usr/share/zeblo/".
  std::error_code error;
  // Resolves symbolic links as well as "..", and accepts a path whose last parts do not exist. If
  // the file system reports an error, the fallback tidies the text alone.
  std::filesystem::path clean = std::filesystem::weakly_canonical(dataDirectory(), error);
  if (error)
    clean = std::filesystem::path(dataDirectory()).lexically_normal();
  std::string shown = clean.string();
  return shown.empty() || shown.back() != '/' ? shown + '/' : shown;
}

std::string SourceLayout::pathOf(const InstallEntry &entry) const {
  // With everything in one folder, the entry's source plays no part.
  if (!installed)
    return directory + entry.name;
  switch (entry.source) {
  case SourceFolder::Programs:
    return directory + entry.name;
  case SourceFolder::Libraries:
    return directory + "../" + libraryFolder() + "/" + entry.name;
  case SourceFolder::Data:
    return dataDirectory() + entry.name;
  case SourceFolder::Samples:
    return dataDirectory() + "samples/" + entry.name;
  }
  return directory + entry.name;
}

SourceLayout SourceLayout::find(const std::string &directory) {
  SourceLayout layout{directory, false};
  // The help file serves as the marker. A copy next to the program wins even if the shared data
  // folder has one too, and when neither exists the layout stays the single folder.
  if (!fileExists(directory + "PMZEBLO.HLP") && fileExists(layout.dataDirectory() + "PMZEBLO.HLP"))
    layout.installed = true;
  return layout;
}

} // namespace zeblo::install
