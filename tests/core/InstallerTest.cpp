/*
 * Runs the installation against a temporary folder: reading the typed target, finding the source
 * files, copying, making desktop objects and undoing a run. The fixture fills a small distribution
 * folder, and RecordingDesktop notes the calls it gets while creating real folders on disk. A run
 * goes in a fixed order: chooseTarget checks the sources and creates the folder, copyAll copies
 * and makes the objects, and removeCreated takes back what the ledger lists. The desktop and the
 * installation write to the same ledger, so cancelling depends on both noting what they create.
 */
#include "install/core/Installation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace zeblo;
using namespace zeblo::install;

namespace {

std::string readText(const std::string &path) {
  std::vector<uint8_t> bytes;
  readWholeFile(path, bytes);
  return std::string(bytes.begin(), bytes.end());
}

// Parent folders come first because an ofstream does not create them. Binary mode keeps the bytes
// exactly as given, which the comparisons of whole contents rely on.
void writeText(const std::string &path, const std::string &text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Makes the folders it is asked for and records every object, as the desktop would.
struct RecordingDesktop : InstallDesktop {
  std::vector<std::string> calls;
  // The link call is still recorded when this is set. copyAll then ends ok and mentions the link
  // in its message, unlike a refused object, which stops it.
  bool linkFails = false;
  bool failFolder = false; // as the desktop fails in a folder it may not write in
  // Name of the list entry whose object is refused, without any path.
  std::string failObject;

  // The call is recorded before any failure, so a test can see that the desktop was asked even
  // when it refused.
  bool createFolder(const InstallTarget &target, const std::string &setup, InstallLedger &ledger) override {
    calls.push_back("folder " + target.folderPath + " [" + setup + "]");
    if (failFolder)
      return false;
    // Must run before create_directories: afterwards nobody can tell which levels were new. For a
    // target of new/ZEBLO with neither level there, both have to be noted, or cancelling would
    // leave the outer one behind.
    ledger.noteMissingFolders(target.folderPath);
    std::error_code error;
    fs::create_directories(target.folderPath, error);
    return !error;
  }
  bool makeObject(const InstallEntry &entry, const std::string &path, const std::string &setup,
                  const std::string &location, InstallLedger &ledger) override {
    calls.push_back(entry.className + " " + path + " in " + location + " [" + setup + "]");
    if (entry.name == failObject)
      return false;
    // A folder that already exists is not noted, so cancelling does not take away one the user
    // had. Objects for files create nothing on disk here.
    if (entry.isFolder() && !fs::exists(path)) {
      ledger.noteFolder(path);
      fs::create_directory(path);
    }
    return true;
  }
  bool createDesktopLink(const std::string &title, const std::string &setup, InstallLedger &) override {
    calls.push_back("link " + title + " [" + setup + "]");
    return !linkFails;
  }
};

class InstallerTest : public ::testing::Test {
protected:
  // mkdtemp writes the unique name over the X characters, so the pattern has to be a writable
  // array and not a string literal.
  void SetUp() override {
    char pattern[] = "/tmp/zeblo-install-XXXXXX";
    root_ = mkdtemp(pattern);
    source_ = root_ + "/dist/";
    // Each source file holds its own name, so a copy that landed under the wrong name shows up in
    // the content checks.
    for (const InstallEntry &entry : installList())
      if (!entry.isFolder())
        writeText(source_ + entry.name, "contents of " + entry.name);
    ::chmod((source_ + "pmzeblo").c_str(), 0755);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Every run made here starts with its own ledger but shares desktop_, so recorded calls add up
  // and failure switches stay set from one run to the next within a test.
  Installation installation() { return Installation(SourceLayout{source_, false}, desktop_); }

  // source_ ends with '/' and root_ does not; file names are appended directly to source_.
  std::string root_, source_;
  RecordingDesktop desktop_;
};

} // namespace

TEST(InstallPaths, TypedTextGivesTheTargetOrAPathError) {
  struct Case {
    const char *typed, *targetDirectory, *parentPath, *folderName;
  };
  // Blanks around the text are cut and repeated slashes count as one. A folder below home may
  // carry the same name as home itself: "~/ann" gives /home/ann/ann/.
  const Case cases[] = {
      {"~/ZEBLO", "/home/ann/ZEBLO/", "/home/ann", "ZEBLO"},
      {"/games/lotto", "/games/lotto/", "/games", "lotto"},
      {"/games/lotto/", "/games/lotto/", "/games", "lotto"}, // no second '/'
      {"  /games//lotto ", "/games/lotto/", "/games", "lotto"},
      {"/ZEBLO", "/ZEBLO/", "/", "ZEBLO"},
      {"~/ann", "/home/ann/ann/", "/home/ann", "ann"},
      {"/home/ann/ZEBLO", "/home/ann/ZEBLO/", "/home/ann", "ZEBLO"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.typed);
    TargetResult result = targetFromText(c.typed, "/home/ann");
    ASSERT_TRUE(result.target);
    EXPECT_EQ(result.target->targetDirectory, c.targetDirectory);
    EXPECT_EQ(result.target->folderPath + "/", c.targetDirectory);
    EXPECT_EQ(result.target->parentPath, c.parentPath);
    EXPECT_EQ(result.target->folderName, c.folderName);
  }
  // Relative paths are refused, and so are "." and ".." parts, which are not resolved. "~" stands
  // for home only when alone or followed by '/', so "~ann/x" fails.
  for (const char *typed :
       {"", "  ", "/", "//", "ZEBLO", "games/lotto", "/games/../etc", "/games/./x", "~ann/x"}) {
    SCOPED_TRACE(typed);
    TargetResult result = targetFromText(typed, "/home/ann");
    EXPECT_FALSE(result.target);
    EXPECT_EQ(result.refusal.title, "Path Error");
    EXPECT_EQ(result.refusal.icon, MessageIcon::Error);
  }
  // The home folder itself, however it is written, is no folder of the installation's own.
  for (const char *typed : {"~", "~/", " ~// ", "/home/ann", "/home/ann/", "//home//ann"}) {
    SCOPED_TRACE(typed);
    TargetResult result = targetFromText(typed, "/home/ann");
    EXPECT_FALSE(result.target);
    EXPECT_EQ(result.refusal.title, "Path Error");
    // The refusal quotes the text exactly as typed, blanks and extra slashes included, not the
    // cleaned path.
    EXPECT_EQ(result.refusal.text, std::string("Install needs a folder of its own, for example ~/ZEBLO.\n"
                                               "It cannot install into the home folder itself:\n") +
                                       typed);
  }
  // Home is recognised with a trailing '/' too. The next two lines refuse a path of 5001
  // characters and a "~" for which no home folder is known.
  EXPECT_FALSE(targetFromText("~", "/home/ann/").target);
  EXPECT_FALSE(targetFromText("/" + std::string(5000, 'a'), "/home/ann").target);
  EXPECT_FALSE(targetFromText("~/ZEBLO", "").target);
  EXPECT_EQ(defaultTargetText(), "~/ZEBLO");
  EXPECT_EQ(sourceDirectoryOf("/media/cd/zeblo-install"), "/media/cd/");
}

TEST(InstallList, SourcesOfADistributionFolderAndOfAnInstalledSystem) {
  const std::vector<InstallEntry> &list = installList();
  // The entries below are picked by position, so the size is asserted before they are indexed.
  // Adding or moving an entry in the list means adjusting the positions 1, 2 and 10 here.
  ASSERT_EQ(list.size(), 20u);
  EXPECT_TRUE(list.front().isFolder());
  EXPECT_EQ(list.back().className, "WPProgramFile");
  EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const InstallEntry &e) { return e.holdsUserData(); }),
            9);

  SourceLayout flat{"/media/cd/", false};
  SourceLayout installed{"/usr/bin/", true};
  const InstallEntry &library = list[1], &help = list[2], &game = list[10], &program = list.back();
  EXPECT_EQ(flat.pathOf(library), "/media/cd/libzeblo.so");
  EXPECT_EQ(flat.pathOf(game), "/media/cd/#XFLCA3.ZEB");
  // An installed system spreads the files out: the library in the library folder, help in
  // share/zeblo, games in its samples folder and the program beside the installer. pathOf keeps
  // the "..", while shownDirectory resolves it, so /opt/zeblo/bin/ is shown as
  // /opt/zeblo/share/zeblo/.
  EXPECT_EQ(installed.pathOf(library), std::string("/usr/bin/../") + libraryFolder() + "/libzeblo.so");
  EXPECT_EQ(installed.pathOf(help), "/usr/bin/../share/zeblo/PMZEBLO.HLP");
  EXPECT_EQ(installed.pathOf(game), "/usr/bin/../share/zeblo/samples/#XFLCA3.ZEB");
  EXPECT_EQ(installed.pathOf(program), "/usr/bin/pmzeblo");
  EXPECT_EQ(installed.shownDirectory(), "/usr/share/zeblo/");
  EXPECT_EQ((SourceLayout{"/opt/zeblo/bin/", true}.shownDirectory()), "/opt/zeblo/share/zeblo/");
  EXPECT_EQ(flat.shownDirectory(), "/media/cd/");
}

// What decides is PMZEBLO.HLP in ../share/zeblo as seen from the program's folder. The dist folder
// holds that file right beside the others and therefore counts as flat, as does a folder that does
// not exist.
TEST_F(InstallerTest, FindsTheLayoutByTheHelpLibrary) {
  EXPECT_FALSE(SourceLayout::find(source_).installed);
  writeText(root_ + "/usr/share/zeblo/PMZEBLO.HLP", "help");
  // The file system can follow "bin/.." only if bin exists, so creating the help file alone would
  // not be enough.
  fs::create_directories(root_ + "/usr/bin");
  EXPECT_TRUE(SourceLayout::find(root_ + "/usr/bin/").installed);
  EXPECT_FALSE(SourceLayout::find(root_ + "/elsewhere/").installed);
}

TEST_F(InstallerTest, CopiesEveryFileAndMakesTheObjects) {
  Installation run = installation();
  // chooseTarget returns a message when it refuses, so false means the target was accepted. The
  // home folder passed here does not exist yet and is created along with the levels below it.
  ASSERT_FALSE(run.chooseTarget("~/games/LOTTO/", root_ + "/home"));
  const std::string target = root_ + "/home/games/LOTTO/";
  std::vector<std::string> shown;
  // The callback gets one name per list entry, the folder included, so the count matches the whole
  // list and not just the files.
  CopyResult result = run.copyAll([&](const std::string &name) { shown.push_back(name); });
  ASSERT_TRUE(result.ok) << result.message.text;
  EXPECT_EQ(result.message, (Message{"Completed Successfully.", "ZEBLO Install", MessageIcon::Information}));
  ASSERT_EQ(shown.size(), installList().size());
  for (const InstallEntry &entry : installList()) {
    if (!entry.isFolder()) {
      EXPECT_EQ(readText(target + entry.name), "contents of " + entry.name) << entry.name;
    }
    EXPECT_TRUE(fs::exists(target + entry.name)) << entry.name;
  }
  // The setup gave pmzeblo mode 0755 in the source; a copy of the bytes alone would lose the right
  // to run it.
  EXPECT_EQ(fs::status(target + "pmzeblo").permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
  // No temporary copy is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(target), fs::directory_iterator()), 20);

  const std::string &icons = target; // the icon files are copied into the target
  // The third call is already the first game, list entry 10: the library and help entries before
  // it led to no object. Setup strings name icons in the target, not in the source, so they still
  // work once the distribution folder is gone.
  std::vector<std::string> expected = {
      "folder " + target.substr(0, target.size() - 1) + " [TITLE=LOTTO;ICONFILE=" + icons +
          "zeblo-folder.svg]",
      "WPFolder " + target + "PLAY in " + root_ + "/home/games/LOTTO [ICONFILE=" + icons +
          "zeblo-play-folder.svg;TITLE=PLAY]",
      "WPDataFile " + target + "#XFLCA3.ZEB in " + root_ + "/home/games/LOTTO [ICONFILE=" + icons +
          "zeblo-game.svg]",
  };
  EXPECT_EQ(std::vector<std::string>(desktop_.calls.begin(), desktop_.calls.begin() + 3), expected);
  EXPECT_EQ(desktop_.calls[desktop_.calls.size() - 2], "WPProgramFile " + target + "pmzeblo in " + root_ +
                                                           "/home/games/LOTTO [ICONFILE=" + icons +
                                                           "pmzeblo.svg]");
  // The desktop link comes last, after the final object, and points to the folder by its path
  // without the closing '/'.
  EXPECT_EQ(desktop_.calls.back(), "link LOTTO [TITLE=LOTTO;ICONFILE=" + icons +
                                       "zeblo-folder.svg;SHADOWID=" + root_ + "/home/games/LOTTO]");
}

TEST_F(InstallerTest, AMissingSourceFileStopsWithItsFullPath) {
  Installation run = installation();
  ASSERT_FALSE(run.chooseTarget(root_ + "/ZEBLO", ""));
  // The file has to disappear after chooseTarget, which would otherwise refuse the run because of
  // it. This way the failure is met by the copy loop itself.
  fs::remove(source_ + "README.txt"); // gone between Install and Start
  CopyResult result = run.copyAll();
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, (Message{source_ + "README.txt\nReturn Code = 2 (No such file or directory)",
                                     "Copy Failed During Install", MessageIcon::Error}));
  // What was copied before stays; nothing after it was started.
  EXPECT_TRUE(fs::exists(root_ + "/ZEBLO/zeblo-play-folder.svg"));
  // A failed copyAll does not clean up after itself. Taking back the files copied so far is left
  // to removeCreated.
  EXPECT_FALSE(fs::exists(root_ + "/ZEBLO/#XFLCA3.ZEB"));
}

TEST_F(InstallerTest, AnObjectThatCannotBeMadeStopsTheLoop) {
  desktop_.failObject = "#XNYLOT.ZEB";
  Installation run = installation();
  ASSERT_FALSE(run.chooseTarget(root_ + "/ZEBLO", ""));
  CopyResult result = run.copyAll();
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message,
            (Message{"Object Name = #XNYLOT.ZEB", "Cannot Create Object", MessageIcon::Error}));
}

TEST_F(InstallerTest, InstallingAgainKeepsChangedGamesAndSaysSo) {
  const std::string target = root_ + "/ZEBLO/";
  // Three files are already there. The first game differs and is kept, the second is identical and
  // not worth a mention, and the help library differs but holds no user data, so it is replaced.
  writeText(target + "#XNYLOT.ZEB", "draws the user recorded");
  writeText(target + "#XTXLOT.ZEB", "contents of #XTXLOT.ZEB"); // the same as the one installed
  writeText(target + "PMZEBLO.HLP", "an older help library");
  desktop_.linkFails = true;
  Installation run = installation();
  ASSERT_FALSE(run.chooseTarget(target, ""));
  CopyResult result = run.copyAll();
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.kept, std::vector<std::string>{"#XNYLOT.ZEB"});
  EXPECT_EQ(readText(target + "#XNYLOT.ZEB"), "draws the user recorded");
  EXPECT_EQ(readText(target + "PMZEBLO.HLP"), "contents of PMZEBLO.HLP");
  // Both notes share one message, the kept files first and then the link, and the result stays ok.
  EXPECT_EQ(
      result.message.text,
      "Completed Successfully.\n\nThese files were kept as they were, because they differ from the ones "
      "being installed:\n#XNYLOT.ZEB\n\nThe link to the folder could not be put on the desktop:\n" +
          root_ + "/ZEBLO");
}

TEST_F(InstallerTest, CancelRemovesOnlyWhatThisRunCreated) {
  // A folder the user had, with a game of their own and an older sample game in it.
  const std::string target = root_ + "/mine/";
  writeText(target + "OWN.ZEB", "mine");
  // This differs from the file being installed, so the run keeps it and never notes it as its own.
  writeText(target + "#XFLCA3.ZEB", "recorded draws");
  desktop_.failObject = "#XNYLOT.ZEB"; // the loop stops there
  Installation run = installation();
  ASSERT_FALSE(run.chooseTarget(target, ""));
  EXPECT_FALSE(run.copyAll().ok);
  // These two show that the run had really created something before it stopped; without them the
  // check after removeCreated could pass on a run that did nothing.
  EXPECT_TRUE(fs::exists(target + "PLAY"));
  EXPECT_TRUE(fs::exists(target + "#XFLPL4.ZEB"));
  run.removeCreated();
  std::vector<std::string> left;
  for (const auto &file : fs::directory_iterator(target))
    left.push_back(file.path().filename().string());
  // A directory iterator gives no fixed order, so the names are sorted; '#' comes before 'O'.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"#XFLCA3.ZEB", "OWN.ZEB"}));
  EXPECT_EQ(readText(target + "#XFLCA3.ZEB"), "recorded draws");

  // A folder the run made, two levels of it, goes away with everything the run put there.
  Installation second = installation();
  // failObject is still set, so this run stops at the same game, this time with both folder levels
  // noted as new.
  ASSERT_FALSE(second.chooseTarget(root_ + "/new/ZEBLO", ""));
  EXPECT_FALSE(second.copyAll().ok);
  second.removeCreated();
  EXPECT_FALSE(fs::exists(root_ + "/new"));

  // A file the user put there meanwhile keeps the folder.
  Installation third = installation();
  // chooseTarget alone already creates the folder, which is why the file can be put there without
  // copyAll.
  ASSERT_FALSE(third.chooseTarget(root_ + "/new/ZEBLO", ""));
  writeText(root_ + "/new/ZEBLO/notes.txt", "mine");
  third.removeCreated();
  EXPECT_TRUE(fs::exists(root_ + "/new/ZEBLO/notes.txt"));
}

TEST(InstallLedger, UndoStepsRunInTheirPlaceNewestFirst) {
  std::vector<std::string> order;
  InstallLedger ledger;
  ledger.noteUndo([&] { order.push_back("first"); });
  // The path does not exist. Removing it must not keep the older undo step from running.
  ledger.noteFile("/nonexistent/zeblo-ledger/a");
  ledger.noteUndo([&] { order.push_back("last"); });
  // Undo steps are not listed among the paths, although they hold their place in the order of
  // removal.
  EXPECT_EQ(ledger.paths(), std::vector<std::string>{"/nonexistent/zeblo-ledger/a"});
  ledger.removeCreated();
  EXPECT_EQ(order, (std::vector<std::string>{"last", "first"}));
  EXPECT_TRUE(ledger.empty());
}

// A build folder holds the programs but not every file to install: Install says so before it
// creates anything.
TEST_F(InstallerTest, EveryFileToCopyIsThereBeforeAnythingIsCreated) {
  // chooseTarget looks for every source file before it calls the desktop, so the refusal leaves no
  // recorded call, no folder and an empty ledger.
  fs::remove(source_ + "USERGUIDE.html");
  Installation run = installation();
  std::optional<Message> refused = run.chooseTarget(root_ + "/new/ZEBLO", "");
  ASSERT_TRUE(refused);
  EXPECT_EQ(*refused, (Message{source_ + "USERGUIDE.html\nReturn Code = 2 (No such file or directory)\n\n"
                                         "Nothing was installed. Install copies from a distribution folder "
                                         "made by \"make dist\" or from an installed ZEBLO.",
                               "Copy Failed During Install", MessageIcon::Error}));
  EXPECT_TRUE(desktop_.calls.empty());
  EXPECT_FALSE(fs::exists(root_ + "/new"));
  EXPECT_TRUE(run.ledger().empty());
}

// "Path Error" names the reason the folder cannot be made; an empty field says it is empty.
TEST_F(InstallerTest, PathErrorsSayWhy) {
  writeText(root_ + "/file", "in the way");
  fs::create_directories(root_ + "/locked");
  // Read and search rights remain, so the folder can be looked into but nothing can be created in
  // it.
  fs::permissions(root_ + "/locked", fs::perms::owner_read | fs::perms::owner_exec);
  struct Case {
    std::string typed, reason;
    bool needsPermissions;
  };
  const Case cases[] = {
      {root_ + "/file", root_ + "/file is a file, not a folder.", false},
      {root_ + "/file/ZEBLO", root_ + "/file is a file, not a folder.", false},
      {root_ + "/locked/ZEBLO", "No permission to write in " + root_ + "/locked (Permission denied).", true},
      {root_ + "/locked", "No permission to write in " + root_ + "/locked (Permission denied).", true},
  };
  for (const Case &c : cases) {
    if (c.needsPermissions && ::geteuid() == 0)
      continue; // permissions do not bind the superuser
    SCOPED_TRACE(c.typed);
    // The desktop only reports that it failed. The reason in the message, with the folder that
    // forbids writing, has to be found by the installation.
    desktop_.failFolder = c.needsPermissions;
    std::optional<Message> refused = installation().chooseTarget(c.typed, "");
    ASSERT_TRUE(refused);
    std::string name = c.typed.substr(c.typed.find_last_of('/') + 1);
    EXPECT_EQ(*refused,
              (Message{"The folder object cannot be created:\nObject Name = " + name + "\n\n" + c.reason,
                       "Path Error", MessageIcon::Error}));
  }
  // Gives the rights back so that the teardown can clear the folder.
  fs::permissions(root_ + "/locked", fs::perms::owner_all);

  TargetResult empty = targetFromText("  ", "/home/ann");
  EXPECT_EQ(empty.refusal.text, "Install needs a FULL PATH, for example ~/ZEBLO or /home/user/ZEBLO.\n"
                                "The entry field is empty.");
}
