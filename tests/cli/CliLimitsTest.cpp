// What the tool takes from outside is bounded: files larger than their format can hold are
// refused by their size before they are read, and a game file changed by another program while
// the tool worked on it is never written over.
#include "CliFixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace clitest;

namespace {

class CliLimits : public CliTickets {
protected:
  // A copy of a file grown (sparsely) to size.
  std::filesystem::path grown(const std::filesystem::path &file, uint64_t size) {
    std::filesystem::path copy = folder / ("large-" + file.filename().string());
    writeFile(copy, readFile(file));
    std::filesystem::resize_file(copy, size);
    return copy;
  }

  std::filesystem::path csv = folder / "draws.csv";
};

} // namespace

// Every reader of the tool, one byte over its limit and far over it (a disk image given by
// mistake): refused at once with the message of its kind, exit code 1, nothing written.
TEST_F(CliLimits, OversizedInputsAreRefusedByTheirSize) {
  const uint64_t gameLimit = 160 + 65535 * 24, ticketLimit = 592 + 65535 * 18, textLimit = 8 << 20;
  writeFile(csv, "1994-02-16,2,7,14,25,38,49,11\n");
  struct Case {
    const char *what;
    std::filesystem::path input;
    uint64_t limit;
    std::function<std::string(const std::filesystem::path &)> arguments;
    std::function<std::string(const std::filesystem::path &)> message;
  };
  const std::string output = quoted(folder / "out");
  auto invalidGame = [](const std::filesystem::path &) {
    return std::string("Invalid ZEBLO File!: Select Open to load another file.\n");
  };
  auto tooLargeText = [](const char *title) {
    return [title](const std::filesystem::path &path) {
      return std::string(title) + ": " + path.string() +
             " is larger than 8 MB (8388608 bytes), the most an import text may hold.\n";
    };
  };
  const Case cases[] = {
      {"game file", game, gameLimit, [](const std::filesystem::path &p) { return "check " + quoted(p); },
       invalidGame},
      {"ticket file", tickets, ticketLimit,
       [&](const std::filesystem::path &p) { return "tickets export " + quoted(game) + " " + quoted(p); },
       [](const std::filesystem::path &) {
         return std::string("Incorrect Play File!: Play file is invalid or is for another game.\n");
       }},
      {"game text", text, textLimit,
       [&](const std::filesystem::path &p) { return "import " + quoted(p) + " -o " + output; },
       tooLargeText("File Import")},
      {"ticket text", ticketText, textLimit,
       [&](const std::filesystem::path &p) {
         return "tickets import " + quoted(game) + " " + quoted(p) + " -o " + output;
       },
       tooLargeText("Play Import")},
      {"CSV draws", csv, textLimit,
       [&](const std::filesystem::path &p) { return "import-csv " + quoted(game) + " " + quoted(p); },
       tooLargeText("CSV Import")},
  };
  const std::string gameBefore = readFile(game);
  for (const Case &c : cases) {
    for (uint64_t size : {c.limit + 1, uint64_t(3) << 30}) {
      SCOPED_TRACE(std::string(c.what) + " of " + std::to_string(size) + " bytes");
      std::filesystem::path large = grown(c.input, size);
      ToolResult refused = runZeblo(c.arguments(large));
      EXPECT_EQ(refused.exitCode, 1);
      EXPECT_EQ(refused.err, c.message(large));
      EXPECT_FALSE(std::filesystem::exists(folder / "out"));
      std::filesystem::remove(large);
    }
  }
  EXPECT_TRUE(readFile(game) == gameBefore);
  // The largest game file the format holds is read (its spare bytes stay unread draws).
  std::filesystem::path largest = grown(game, gameLimit);
  EXPECT_EQ(runZeblo("check " + quoted(largest)).exitCode, 0);
}

// import-csv writes the game file it read. When another program changes that file while the
// tool reads the CSV (here: a pipe whose writer changes the game first), the tool refuses and
// the other program's change stays.
TEST_F(CliLimits, ImportCsvNeverWritesOverAChangedGame) {
  const std::filesystem::path pipe = folder / "draws-pipe.csv";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  std::string changed = readFile(game);
  changed[16] = 'X'; // another description
  std::thread otherProgram([&] {
    int fd = open(pipe.c_str(), O_WRONLY); // returns once the tool has opened the pipe
    writeFile(game, changed);
    const std::string line = "1994-02-16,2,7,14,25,38,49,11\n";
    EXPECT_EQ(write(fd, line.data(), line.size()), ssize_t(line.size()));
    close(fd);
  });
  ToolResult refused = runZeblo("import-csv " + quoted(game) + " " + quoted(pipe));
  otherProgram.join();
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.err, "File Changed on Disk!: " + game.string() +
                             " was changed by another program since it was read; nothing was written.\n");
  EXPECT_TRUE(readFile(game) == changed);

  // Unchanged, the same import writes.
  writeFile(csv, "1994-02-16,2,7,14,25,38,49,11\n");
  ToolResult added = runZeblo("import-csv " + quoted(game) + " " + quoted(csv));
  EXPECT_EQ(added.exitCode, 0) << added.err;
  EXPECT_EQ(readFile(game).size(), changed.size() + 24);
}
