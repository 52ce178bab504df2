#include "textio/core/ImportText.h"
#include "tests/engine/TestGame.h"
#include "textio/core/CsvReader.h"
#include "textio/core/TicketImport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

using namespace zeblo;
using zeblo::testing::TestGame;

namespace {

class ImportTextTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("zeblo-importtext-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::string put(const std::string &name, const std::string &text) {
    std::string path = (folder / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  std::filesystem::path folder;
  TestGame game = TestGame::lotto(6);
};

} // namespace

// Every reader of an import text (the game text and the CSV draws read whole, the ticket text)
// refuses a file larger than the limit by its size, naming the file and the limit under its
// own title, and reports a file it cannot open or read with the texts of the import.
TEST_F(ImportTextTest, EveryReaderRefusesWhatIsTooLargeOrUnreadable) {
  struct Reader {
    const char *title;
    std::function<std::optional<Message>(const std::string &)> read;
  };
  const Reader readers[] = {
      {"File Import", [](const std::string &path) { return readImportText(path, "File Import").message; }},
      {csvImportTitle, [](const std::string &path) { return readImportText(path, csvImportTitle).message; }},
      {"Play Import",
       [this](const std::string &path) {
         return importTicketFile(path, GameView(game.data()), "L.ZEB").message;
       }},
  };
  for (const Reader &reader : readers) {
    SCOPED_TRACE(reader.title);
    const std::string large = put("large.txt", "3 9 17 22 31 40\n");
    std::filesystem::resize_file(large, kMaxImportTextSize + 1); // sparse
    EXPECT_EQ(reader.read(large),
              (Message{large + " is larger than 8 MB (8388608 bytes), the most an import text may hold.",
                       reader.title}));
    std::filesystem::resize_file(large, uint64_t(3) << 30);
    EXPECT_EQ(reader.read(large)->text.rfind(large + " is larger than 8 MB", 0), 0u);
    EXPECT_EQ(reader.read((folder / "missing.txt").string()),
              (Message{"Cannot open input file.", reader.title}));
    EXPECT_EQ(reader.read(folder.string()), (Message{"Cannot read file", reader.title}));
  }
  const std::string text = "1/5/94 3 11 17 28 35 42, 7\n";
  EXPECT_EQ(readImportText(put("ok.asc", text), "File Import").value, text);
}
