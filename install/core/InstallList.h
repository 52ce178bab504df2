// The files an installation puts into the target folder, in the order they are installed, and
// where each one is found: in a distribution folder all of them lie next to the installer; in an
// installed system they lie in the program, library and data folders.
#pragma once

#include <string>
#include <vector>

namespace zeblo::install {

// Where a file lives in an installed system, relative to the folder of the programs.
enum class SourceFolder {
  Programs,  // bin/
  Libraries, // libraryFolder()
  Data,      // share/zeblo/
  Samples,   // share/zeblo/samples/
};

// The installed private library folder, relative to the installation prefix.
const char *libraryFolder();

struct InstallEntry {
  std::string name;       // file name in the source and in the target
  std::string className;  // desktop object class; empty when the file is only copied
  std::string icon;       // icon file of the object; empty for none
  std::string extraSetup; // setup text after the icon
  SourceFolder source = SourceFolder::Data;

  bool isFolder() const { return className == "WPFolder"; }
  // Game and ticket files, in which users record their own data.
  bool holdsUserData() const;
};

// The folder icon of the installation's own folder and of its desktop link.
inline constexpr const char *kFolderIcon = "zeblo-folder.svg";
// The icons the game and ticket file types are registered with.
inline constexpr const char *kGameIcon = "zeblo-game.svg";
inline constexpr const char *kTicketIcon = "zeblo-tickets.svg";
// The program's icon, which its menu entry shows.
inline constexpr const char *kProgramIcon = "pmzeblo.svg";

const std::vector<InstallEntry> &installList();

// Where the installer takes the files from.
struct SourceLayout {
  std::string directory;  // the installer's own folder, ending in '/'
  bool installed = false; // the installed system's folders instead of a distribution folder

  // The data folder of an installed system next to the programs' folder: "<dir>../share/zeblo/".
  std::string dataDirectory() const;
  std::string pathOf(const InstallEntry &entry) const;
  // The folder shown as "From Path", without "..".
  std::string shownDirectory() const;

  // A distribution folder when the help library lies next to the installer, else the installed
  // system when its data folder holds the help library, else the installer's folder.
  static SourceLayout find(const std::string &directory);
};

} // namespace zeblo::install
