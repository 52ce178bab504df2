/*
 * Checks the text export of a game: a description line, one numbered line per draw and a closing
 * 0x1A character. GameBuilder assembles the image as plain bytes, header first and records behind
 * it, and hands it to the exporter through a GameView, so no game file is needed. The result is
 * compared whole or cut into lines by linesOf.
 */
#include "textio/core/GameTextExport.h"

#include "textio/core/GameTextImport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// A game image with the given set sizes, description and draws.
struct GameBuilder {
  // Starts as zero bytes, so unset header fields are 0 and a shortened comment still ends in a
  // zero.
  std::vector<uint8_t> image = std::vector<uint8_t>(ZEBLO_GAME_HEADER_SIZE);

  GameBuilder(std::initializer_list<uint8_t> drawnPerSet, const std::string &comment) {
    GameHeader &h = header();
    h.headerSize = ZEBLO_GAME_HEADER_SIZE;
    h.setCount = uint16_t(drawnPerSet.size());
    unsigned s = 0;
    for (uint8_t drawn : drawnPerSet)
      h.sets[s++] = SetRule{1, drawn, 1, 99, drawn, drawn};
    std::strncpy(h.comment, comment.c_str(), sizeof h.comment - 1);
    std::memcpy(h.signature, ZEBLO_GAME_SIGNATURE, sizeof h.signature);
  }
  // Looked up on each call, since inserting a record can move the vector's storage and leave an
  // older reference dangling.
  GameHeader &header() { return *reinterpret_cast<GameHeader *>(image.data()); }
  GameBuilder &draw(uint16_t year, uint8_t month, uint8_t day, std::initializer_list<uint8_t> numbers) {
    DrawRecord record{year, month, day, {}};
    std::copy(numbers.begin(), numbers.end(), record.drawnNumbers);
    const uint8_t *bytes = reinterpret_cast<const uint8_t *>(&record);
    image.insert(image.end(), bytes, bytes + sizeof record);
    ++header().drawCount;
    return *this;
  }
  std::string exportText() const { return zeblo::buildGameTextExport(zeblo::GameView(image.data())); }
};

std::vector<std::string> linesOf(const std::string &text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Text behind the last CR LF is dropped, which in an export is the closing 0x1A.
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

} // namespace

TEST(GameTextExport, ExampleLineIsFortyTwoCharacters) {
  GameBuilder game({6, 1}, "Six and a bonus");
  game.draw(1994, 1, 5, {3, 11, 17, 28, 35, 42, 7});
  std::string text = game.exportText();
  // A drawn number takes three characters, so the line has 5 + 1 for the draw number and
  // parenthesis, 1 + 10 for the date, 7 * 3 for the numbers, a comma and a final blank: 40, or 42
  // with CR LF.
  std::string expected = "Six and a bonus                 \r\n"
                         "    1) 01/05/1994  3 11 17 28 35 42,  7 \r\n"
                         "\x1A";
  EXPECT_EQ(text, expected);
  EXPECT_EQ(linesOf(text).at(1).size() + 2, 42u);
}

TEST(GameTextExport, DescriptionDrawNumbersAndCommas) {
  std::string longComment(63, 'd');
  GameBuilder game({2, 1, 1}, longComment);
  for (unsigned k = 1; k <= 12345; ++k)
    game.draw(2001, 12, 31, {5, 100, 7, 99});
  // Draw number 12345 fills its five columns, and 100 fills its three, so it touches the 5 before
  // it.
  std::vector<std::string> lines = linesOf(game.exportText());
  ASSERT_EQ(lines.size(), 12346u);
  EXPECT_EQ(lines[0], longComment);
  EXPECT_EQ(lines[7], "    7) 12/31/2001  5100,  7, 99 ");
  EXPECT_EQ(lines[12345], "12345) 12/31/2001  5100,  7, 99 ");

  GameBuilder oneSet({3}, "");
  oneSet.draw(1994, 3, 9, {1, 2, 3});
  // An empty description still gives 32 blanks, while the 63 characters above are not cut.
  EXPECT_EQ(oneSet.exportText(), std::string(32, ' ') + "\r\n    1) 03/09/1994  1  2  3 \r\n\x1A");
}

TEST(GameTextExport, ExportIsRefusedByTheImport) {
  GameBuilder game({6, 1}, "Six and a bonus");
  game.draw(1994, 1, 5, {3, 11, 17, 28, 35, 42, 7});
  // The description line and the draw numbers with their parenthesis do not fit the date-first
  // lines that the import reads.
  EXPECT_FALSE(zeblo::importGameText(game.exportText(), "x.EXP").ok());
}

TEST(GameTextExport, ProposedFileName) {
  EXPECT_EQ(zeblo::gameExportFileName("/games/LOTTO.ZEB"), "/games/LOTTO.EXP");
  // The dot in the folder name is left alone; the file name itself is cut at its first dot.
  EXPECT_EQ(zeblo::gameExportFileName("/games.d/lotto"), "/games.d/lotto.EXP");
  EXPECT_EQ(zeblo::gameExportFileName("/games/lotto.a.b"), "/games/lotto.EXP");
}
