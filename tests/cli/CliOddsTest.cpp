/*
 * Checks the odds and backtest commands, mostly through their JSON, against figures worked out
 * from the counts of possible draws. Prizes come from a table file beside the game, named after
 * it, so writing that file changes what later runs in the same test report. Backtests compare
 * tickets with random ticket sets, and a fixed seed makes them repeatable.
 */
#include "CliFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

using namespace clitest;

namespace {

std::filesystem::path samplePath(const char *name) {
  return std::filesystem::path(ZEBLO_SOURCE_DIR) / "data" / "samples" / name;
}

nlohmann::json jsonOf(const ToolResult &run) {
  // EXPECT is used because ASSERT cannot return from a function with a result. Parsing is told not
  // to throw, so output that is not JSON comes back as a discarded value.
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return nlohmann::json::parse(run.out, nullptr, false);
}

double tierChance(const nlohmann::json &document, unsigned hits, unsigned bonus) {
  for (const nlohmann::json &tier : document["tiers"])
    if (tier["hits"] == hits && tier["bonus_hits"] == bonus)
      return tier["probability"].get<double>();
  ADD_FAILURE() << "no tier " << hits << "+" << bonus;
  // No probability is negative, so the caller's comparison fails as well.
  return -1;
}

} // namespace

TEST(CliOdds, EveryKindOfSampleGameGetsItsExactOdds) {
  struct Case {
    const char *sample, *options;
    unsigned hits, bonus;
    double probability;
  };
  // 13983816 is C(49, 6), and its factor 6 counts the ways to leave out one of the six drawn
  // numbers and hold the alternate instead. In any order, three different digits can fall in 3! =
  // 6 ways out of 1000. A pair fixes two digits, hence 1 in 100.
  const Case cases[] = {
      {"#XNYLOT.ZEB", "", 6, 0, 1.0 / 25827165.0},                      // C(54, 6)
      {"#XNYW10.ZEB", "--count 10", 10, 0, 184756.0 / 1646492110120.0}, // C(20,10) / C(80,10)
      {"#XNYW10.ZEB", "--count 1", 1, 0, 0.25},                         // 20 of 80
      {"#XSWLOT.ZEB", "--mode alternate", 5, 1, 6.0 / 13983816.0},      // 5 + the alternate
      {"#XPWRBL.ZEB", "", 5, 1, 1.0 / (5006386.0 * 39.0)},              // C(59, 5) x 39
      {"#XFLCA3.ZEB", "", 3, 0, 0.001},                                 // straight
      {"#XFLCA3.ZEB", "--mode anyorder", 3, 0, 0.006},                  // three different digits
      {"#XFLPL4.ZEB", "--mode backpair", 2, 0, 0.01},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.sample) + " " + c.options);
    nlohmann::json odds =
        jsonOf(runZeblo("odds " + quoted(samplePath(c.sample)) + " --format json " + c.options));
    // The tolerance scales with the value, because the chances run from 0.25 down to a few in a
    // billion. One fixed tolerance would be too loose for the smallest.
    EXPECT_NEAR(tierChance(odds, c.hits, c.bonus), c.probability, c.probability * 1e-12);
    EXPECT_FALSE(odds.contains("expected_return"));
  }
  ToolResult text = runZeblo("odds " + quoted(samplePath("#XNYLOT.ZEB")));
  EXPECT_EQ(text.exitCode, 0);
  EXPECT_NE(text.out.find("1 in 25,827,165"), std::string::npos) << text.out;
  for (const char *options : {"--mode straight", "--count 7", "--format xml"})
    EXPECT_EQ(runZeblo("odds " + quoted(samplePath("#XNYLOT.ZEB")) + " " + options).exitCode, 2) << options;
}

TEST_F(CliTickets, OddsShowTheExpectedReturnOfThePrizeTableBesideTheGame) {
  // The table's name is the game's full file name, extension included, with .prizes.json added.
  std::filesystem::path prizes = folder / "game.zeb.prizes.json";
  writeFile(prizes,
            R"({"ticket_price": 2, "tiers": [{"hits": 6, "prize": 13983816}, {"hits": 3, "prize": 4}]})");
  nlohmann::json odds = jsonOf(runZeblo("odds " + quoted(game) + " --format json"));
  // Six hits pay 13983816 at a chance of 1 in 13983816, which is worth 1. Three hits can fall in
  // C(6,3) x C(43,3) = 20 x 12341 = 246820 ways and pay 4, worth about 0.0706. The ticket returns
  // about 1.0706, or 0.535 of its price of 2.
  double expected = 1.0 + 4.0 * 246820.0 / 13983816.0;
  EXPECT_NEAR(odds["expected_return"]["per_ticket"].get<double>(), expected, 1e-9);
  EXPECT_NEAR(odds["expected_return"]["share_of_price"].get<double>(), expected / 2.0, 1e-9);
  EXPECT_EQ(odds["tiers"][3]["prize"], 4.0);

  // The tier has no prize. A damaged table costs only the expected return: the odds are still
  // printed with exit code 0, and the complaint goes to the error output.
  writeFile(prizes, "{\"ticket_price\": 2, \"tiers\": [{\"hits\": 6}]}");
  ToolResult damaged = runZeblo("odds " + quoted(game) + " --format json");
  EXPECT_EQ(damaged.exitCode, 0);
  EXPECT_NE(damaged.err.find("Prize Table: The prize table"), std::string::npos) << damaged.err;
  EXPECT_FALSE(jsonOf(damaged).contains("expected_return"));
}

TEST_F(CliTickets, BacktestSetsTheTicketsBesideRandomTicketSets) {
  const std::string run = "backtest " + quoted(game) + " " + quoted(tickets) + " --random-sets 200 --seed 5";
  nlohmann::json result = jsonOf(runZeblo(run + " --format json"));
  EXPECT_EQ(result["tickets"], 2);
  // Two tickets against twelve draws.
  EXPECT_EQ(result["checks"], 24);
  EXPECT_EQ(result["random_sets"], 200);
  double observed = 0, expected = 0;
  for (const nlohmann::json &tier : result["tiers"]) {
    for (const char *field :
         {"hits", "bonus_hits", "probability", "observed", "expected", "percentile", "band_low", "band_high"})
      EXPECT_TRUE(tier.contains(field)) << field;
    observed += tier["observed"].get<double>();
    expected += tier["expected"].get<double>();
  }
  // Every check falls into exactly one tier, so the observed counts add up to the 24 checks. The
  // expected counts do too, since the chances of all tiers sum to 1, but they are fractions and
  // need room for rounding.
  EXPECT_EQ(observed, 24.0);
  EXPECT_NEAR(expected, 24.0, 1e-9);
  // Two runs with one seed must agree to the byte. Dumping the parsed document again also fixes
  // the form: keys in sorted order, an indent of two and a final line feed.
  EXPECT_EQ(runZeblo(run + " --format json").out, jsonOf(runZeblo(run + " --format json")).dump(2) + "\n");
  ToolResult plain = runZeblo(run);
  EXPECT_NE(plain.out.find("Verdict: the tickets' wins are "), std::string::npos) << plain.out;

  writeFile(folder / "game.zeb.prizes.json",
            R"({"ticket_price": 1.5, "tiers": [{"hits": 6, "prize": 1000}]})");
  nlohmann::json paid = jsonOf(runZeblo(run + " --format json --mode alternate"));
  EXPECT_EQ(paid["mode"], "alternate");
  // 24 checks at 1.50 cost 36. Two tickets with six hits bring in 2 x 1000, which leaves 1964.
  EXPECT_EQ(paid["money"]["in"], 36.0);
  EXPECT_EQ(paid["money"]["out"], 2000.0); // the tickets hold draws 1 and 4
  EXPECT_EQ(paid["money"]["net"], 1964.0);
}

TEST_F(CliTickets, BacktestOfAStrategyAndWhatItRefuses) {
  nlohmann::json result =
      jsonOf(runZeblo("backtest " + quoted(game) +
                      " --strategy due --numbers 9 --tickets 3 --history 4 --random-sets 20 "
                      "--format json"));
  // Three tickets for each of 11 draws. Draw 1 is left out because nothing precedes it to choose
  // numbers from, whereas draw 2 is played although it has one earlier draw and not the four asked
  // for.
  EXPECT_EQ(result["checks"], 33); // draws 2 to 12
  EXPECT_EQ(result["strategy"]["choice"], "most due");
  EXPECT_EQ(result["strategy"]["numbers"], 9);
  struct Case {
    const char *options;
    int exitCode;
  };
  // Code 2 marks options that are malformed, contradictory or unfit for the game's kind. Code 1
  // marks a strategy that cannot be played: five numbers do not fill a ticket of six, and draw 1
  // has no history.
  const Case cases[] = {
      {" TICKETS --random-sets 0", 2},   {" TICKETS --seed x", 2},       {" TICKETS --mode straight", 2},
      {" TICKETS --start 9 --end 8", 2}, {" --strategy sideways", 2},    {" --strategy hot --numbers 5", 1},
      {" --strategy hot --start 1", 1},  {" TICKETS --strategy hot", 2},
  };
  for (const Case &c : cases) {
    std::string options = c.options;
    // The ticket file's path is known only at run time, so the word TICKETS holds its place in the
    // table.
    if (size_t at = options.find("TICKETS"); at != std::string::npos)
      options.replace(at, 7, quoted(tickets));
    ToolResult refused = runZeblo("backtest " + quoted(game) + options);
    EXPECT_EQ(refused.exitCode, c.exitCode) << c.options << ": " << refused.err;
  }
}
