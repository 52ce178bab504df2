/*
 * Sets the wins of a ticket file, or of tickets chosen afresh before each draw, beside those of
 * random tickets. runBacktest reads the options into Asked, copies them into a BackTestRequest and
 * passes both to run, which calls runBackTest or runStrategyBackTest; either one compares through
 * engineCompare. The result then goes to one of three renderers, for text, CSV or JSON, and
 * writeOutput gives the exit code. The options are read in a fixed order, since some supply the
 * bounds or defaults of later ones.
 */
#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "cli/ChanceOutput.h"
#include "cli/CompareModeOption.h"
#include "cli/OutputFormat.h"
#include "engine/ZebloEngine.h"
#include "playbox/core/BackTest.h"
#include "playbox/core/TicketPlan.h"
#include "statistics/core/WalkForward.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace zeblo::cli {

namespace {

// Fits TicketCompare to the callback that both back-tests take, adding a null first argument.
// endDraw comes before startDraw here; as both are uint32_t, swapping them would still compile.
uint32_t engineCompare(const TicketFileImage *image, const GameHeader *game, CompareResult *results,
                       uint32_t minimumHits, uint32_t endDraw, uint32_t startDraw, uint32_t mode) {
  return TicketCompare(nullptr, image, game, results, minimumHits, endDraw, startDraw, mode);
}

// The keys are the words --strategy accepts. strategyOptions gives each its wording for the
// heading, and a key added only here would be called "most due".
const std::map<std::string, NumberChoice> kChoices = {
    {"hot", NumberChoice::Hottest}, {"cold", NumberChoice::Coldest}, {"due", NumberChoice::Due}};

// What the command was asked, for the heading and the JSON.
struct Asked {
  std::string game;
  // The set count and seed are the defaults of --random-sets and --seed; runBacktest replaces both
  // draws with defaults taken from the game before it reads the options.
  unsigned startDraw = 1, endDraw = 1, randomSets = 1000;
  uint64_t seed = 1;
  CompareMode mode = Plain;
  // Empty when a ticket file is checked; run and the renderers test this to tell the two kinds of
  // back-test apart.
  std::optional<StrategyRequest> strategy;
  std::string strategyName;
};

// Right-aligns the text. Text wider than the column is kept whole, so a large figure shifts its
// row instead of losing digits.
std::string padded(const std::string &text, size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

std::string bandText(const ChanceFigure &f) { return fixed(f.bandLow, 0) + " to " + fixed(f.bandHigh, 0); }

std::string headingText(const Asked &asked, const BackTestResult &r) {
  // With 10 tickets, "hot" and 12 numbers this reads "10 tickets a draw from the hottest 12
  // numbers of the draws before each draw"; for a ticket file it is just the count, with the
  // singular for one.
  std::string what = asked.strategy ? std::to_string(r.tickets) + " tickets a draw from the " +
                                          asked.strategyName + " " + std::to_string(asked.strategy->numbers) +
                                          " numbers of the draws before each draw"
                                    : std::to_string(r.tickets) + (r.tickets == 1 ? " ticket" : " tickets");
  return "Back-test of " + what + " of " + asked.game + " over draws " + std::to_string(asked.startDraw) +
         " to " + std::to_string(asked.endDraw) + " (" + std::to_string(r.pairs) + " checks), checked " +
         modeName(asked.mode) + ".\nCompared with " + std::to_string(r.randomSets) +
         (asked.strategy ? " runs of random tickets" : " random ticket sets of the same size and rules") +
         " over the same draws (seed " + std::to_string(asked.seed) + ").\n";
}

std::string backTestText(const Asked &asked, const BackTestResult &r) {
  std::string text = headingText(asked, r);
  text += "\n Hits Bonus  Chance of one check     Observed     Expected  Percentile  95% of random sets\n";
  // The chance is left-aligned and filled to 19 columns, the width of its heading, while the
  // figures are right-aligned. A chance of 12 characters gets 7 spaces; one of 19 or more still
  // gets one, so it cannot touch the next column by itself.
  for (const TierFigures &t : r.tiers)
    text +=
        padded(std::to_string(t.hits), 5) + padded(std::to_string(t.bonusHits), 6) + "  " +
        oneInText(t.probability) +
        std::string(oneInText(t.probability).size() < 19 ? 19 - oneInText(t.probability).size() : 1, ' ') +
        padded(fixed(t.figure.observed, 0), 12) + padded(fixed(t.figure.expected, 2), 13) +
        padded(fixed(t.figure.percentile, 1), 12) + "  " + bandText(t.figure) + "\n";
  text += "\nWins (" + std::to_string(r.minimumHits) + " or more hits): " + fixed(r.wins.observed, 0) +
          ", chance gives " + fixed(r.wins.expected, 2) + " on average; percentile " +
          fixed(r.wins.percentile, 1) + ", 95% of random sets " + bandText(r.wins) + ".\n";
  if (r.money)
    text += "Money in " + fixed(r.money->in, 2) + ", out " + fixed(r.money->out, 2) + ", net " +
            fixed(r.money->net, 2) + "; chance pays out " + fixed(r.money->outFigure.expected, 2) +
            " on average; percentile " + fixed(r.money->outFigure.percentile, 1) + ".\n";
  text +=
      "Verdict: the tickets' " + std::string(r.money ? "prize money is " : "wins are ") + r.verdict + ".\n";
  return text;
}

// Holds the tiers alone, one row each; the total wins, the money sums and the verdict appear only
// in the text and the JSON.
std::string backTestCsv(const BackTestResult &r) {
  std::string text = csvLine({"hits", "bonus_hits", "probability", "observed", "expected", "percentile",
                              "band_low", "band_high", "prize"});
  // Fifteen decimals keep small chances readable: 1 in 13,983,816 is written 0.000000071511238.
  // Without money the prize field is empty but still there, so each row has the nine fields of the
  // heading.
  for (const TierFigures &t : r.tiers)
    text +=
        csvLine({std::to_string(t.hits), std::to_string(t.bonusHits), fixed(t.probability, 15),
                 fixed(t.figure.observed, 0), fixed(t.figure.expected, 6), fixed(t.figure.percentile, 2),
                 fixed(t.figure.bandLow, 0), fixed(t.figure.bandHigh, 0), r.money ? fixed(t.prize, 2) : ""});
  return text;
}

// Shared by the tiers and the total wins, so their field names stay the same; the money block
// names its own.
nlohmann::json figureJson(const ChanceFigure &f) {
  return {{"observed", f.observed},
          {"expected", f.expected},
          {"percentile", f.percentile},
          {"band_low", f.bandLow},
          {"band_high", f.bandHigh}};
}

nlohmann::json backTestJson(const Asked &asked, const BackTestResult &r) {
  nlohmann::json tiers = nlohmann::json::array();
  for (const TierFigures &t : r.tiers) {
    nlohmann::json tier = {{"hits", t.hits}, {"bonus_hits", t.bonusHits}, {"probability", t.probability}};
    // Merges the figures into the tier itself, so "observed" stands beside "hits" and not in a
    // nested object.
    tier.update(figureJson(t.figure));
    // Without money the key is left out, where the CSV keeps an empty field.
    if (r.money)
      tier["prize"] = t.prize;
    tiers.push_back(std::move(tier));
  }
  nlohmann::json document = {{"game", asked.game},        {"start_draw", asked.startDraw},
                             {"end_draw", asked.endDraw}, {"mode", modeName(asked.mode)},
                             {"tickets", r.tickets},      {"draws", r.draws},
                             {"checks", r.pairs},         {"random_sets", r.randomSets},
                             {"seed", asked.seed},        {"minimum_hits", r.minimumHits},
                             {"tiers", std::move(tiers)}, {"wins", figureJson(r.wins)},
                             {"verdict", r.verdict}};
  if (r.money)
    document["money"] = {{"in", r.money->in},
                         {"out", r.money->out},
                         {"net", r.money->net},
                         {"expected_out", r.money->outFigure.expected},
                         {"percentile", r.money->outFigure.percentile},
                         {"band_low", r.money->outFigure.bandLow},
                         {"band_high", r.money->outFigure.bandHigh}};
  if (asked.strategy)
    document["strategy"] = {{"choice", asked.strategyName},
                            {"numbers", asked.strategy->numbers},
                            {"tickets", asked.strategy->tickets},
                            {"count", asked.strategy->count},
                            {"history", asked.strategy->history}};
  return document;
}

bool seedOption(const Arguments &args, const std::string &command, uint64_t &seed, int &exitCode) {
  std::optional<std::string> text = args.option("--seed");
  if (!text)
    return true;
  // Nineteen digits reach at most 9,999,999,999,999,999,999, below the 64-bit limit of about 1.8 x
  // 10^19, so stoull cannot throw. parseUnsigned would stop at nine digits.
  if (text->empty() || text->size() > 19 || text->find_first_not_of("0123456789") != std::string::npos) {
    exitCode = usageError(command, "--seed takes a whole number of up to 19 digits");
    return false;
  }
  seed = std::stoull(*text);
  return true;
}

// --strategy, --numbers, --tickets, --count and --history of the walked-forward back-test.
bool strategyOptions(const Arguments &args, const GameView &game, Asked &asked, int &exitCode) {
  const std::string command = backtestCommand.name;
  std::optional<std::string> name = args.option("--strategy");
  // A missing name is looked up as "", which is no key, so it ends in the same usage error as an
  // unknown word.
  auto found = kChoices.find(name ? *name : "");
  if (found == kChoices.end()) {
    exitCode = usageError(command, "--strategy takes hot, cold or due");
    return false;
  }
  StrategyRequest request;
  request.choice = found->second;
  EachRange each = eachRange(game);
  request.count = each.max;
  if (!unsignedOption(args, command, "--count", each.min, each.max, request.count, exitCode))
    return false;
  // Checked for the default count as well as a typed one, and before the other options are read.
  if (std::optional<Message> refused = eachTicketRefusal(game, request.count)) {
    exitCode = refuse(*refused);
    return false;
  }
  // Must follow --count, because the default is twice the count finally chosen: "--count 6" alone
  // gives 12 numbers. The limits of 1 to 100 apply only to a typed --numbers.
  request.numbers = 2 * request.count;
  if (!unsignedOption(args, command, "--numbers", 1, 100, request.numbers, exitCode) ||
      !unsignedOption(args, command, "--tickets", 1, 1000, request.tickets, exitCode) ||
      !unsignedOption(args, command, "--history", 1, 65535, request.history, exitCode))
    return false;
  // Stored only after every option has passed, so asked.strategy stays empty on failure.
  asked.strategy = request;
  asked.strategyName = found->first == "hot" ? "hottest" : found->first == "cold" ? "coldest" : "most due";
  return true;
}

// Looks at the raw arguments because the number of positional arguments, one with a strategy and
// two without, must be known before they are parsed. Both "--strategy hot" and "--strategy=hot"
// are found.
bool isStrategy(const std::vector<std::string> &args) {
  return std::any_of(args.begin(), args.end(), [](const std::string &a) {
    return a == "--strategy" || a.rfind("--strategy=", 0) == 0;
  });
}

Outcome<BackTestResult> run(const GameCommand &parsed, const Asked &asked, const BackTestRequest &request,
                            int &exitCode) {
  GameView view = parsed.game.view();
  if (asked.strategy) {
    // strategyOptions filled in only the strategy's own settings; the draws, mode, random runs,
    // seed, hits and prizes are common to both kinds and come from the request. A copy is
    // completed because asked is const.
    StrategyRequest strategy = *asked.strategy;
    strategy.startDraw = request.startDraw;
    strategy.endDraw = request.endDraw;
    strategy.mode = request.mode;
    strategy.randomRuns = request.randomSets;
    strategy.seed = request.seed;
    strategy.minimumHits = request.minimumHits;
    strategy.prizes = request.prizes;
    return runStrategyBackTest(view, strategy, engineCompare);
  }
  std::optional<TicketImage> tickets = loadTickets(parsed.arguments.positional[1], view, exitCode);
  // loadTickets has already printed the reason and set exitCode, so the failure carries no message
  // and runBacktest does not report it again.
  if (!tickets)
    return Outcome<BackTestResult>::silentFailure();
  return runBackTest(view, *tickets, request, engineCompare);
}

int runBacktest(const std::vector<std::string> &args) {
  int exitCode = kSuccess;
  const std::string command = backtestCommand.name;
  const bool strategy = isStrategy(args);
  std::optional<GameCommand> parsed =
      startGameCommand(backtestCommand, args,
                       {"--start", "--end", "--mode", "--min-hits", "--random-sets", "--seed", "--strategy",
                        "--numbers", "--tickets", "--count", "--history", "-o", "--format"},
                       strategy ? 1 : 2, exitCode);
  OutputFormat format = OutputFormat::Text;
  // Also the way out after --help, where exitCode is kSuccess.
  if (!parsed || !formatOption(parsed->arguments, command, true, format, exitCode))
    return exitCode;
  GameView view = parsed->game.view();
  // Must come before the options: with no draws the range 1 to drawCount would be empty, and no
  // --start or --end could be right.
  if (view.drawCount() == 0)
    return refuse(Message{"The game holds no draws.", "No Draws to Check"});
  const Arguments &a = parsed->arguments;
  Asked asked;
  // strnlen stops at the end of the field, so a name that fills it without a terminating zero is
  // not read past.
  asked.game =
      std::string(view.header().fileName, strnlen(view.header().fileName, sizeof view.header().fileName));
  BackTestRequest request;
  asked.endDraw = view.drawCount();
  // A strategy needs at least one earlier draw to choose from, so it starts at draw 2; min keeps
  // the default inside a game of one draw.
  asked.startDraw = strategy ? std::min(2u, asked.endDraw) : 1;
  // --end is read before --start because it is the upper bound: with "--end 50", "--start 60" is a
  // usage error. The chain stops at the first failure, so one error is printed and exitCode
  // belongs to it.
  if (!compareOptions(a, command, view, asked.mode, request.minimumHits, exitCode) ||
      !unsignedOption(a, command, "--end", 1, view.drawCount(), asked.endDraw, exitCode) ||
      !unsignedOption(a, command, "--start", 1, asked.endDraw, asked.startDraw, exitCode) ||
      !unsignedOption(a, command, "--random-sets", 1, 100000, asked.randomSets, exitCode) ||
      !seedOption(a, command, asked.seed, exitCode) ||
      (strategy && !strategyOptions(a, view, asked, exitCode)))
    return exitCode;
  PrizeTable prizes = loadPrizeTable(a.positional[0]);
  request.startDraw = asked.startDraw;
  request.endDraw = asked.endDraw;
  request.mode = asked.mode;
  request.randomSets = asked.randomSets;
  request.seed = asked.seed;
  // The request keeps only the address, so prizes must live until run returns. An empty table,
  // whether missing or damaged, is passed as null.
  request.prizes = prizes.empty() ? nullptr : &prizes;
  Outcome<BackTestResult> result = run(*parsed, asked, request, exitCode);
  // A failure with a message is printed here; one without was reported by loadTickets, and its
  // exitCode is passed on.
  if (!result.ok())
    return result.message ? refuse(result) : exitCode;
  // Output starts only once there is a result, so a refused run does not touch an existing -o
  // file.
  std::optional<std::string> output = a.option("-o");
  if (format == OutputFormat::Text)
    return writeOutput(output, backTestText(asked, *result.value));
  if (format == OutputFormat::Csv)
    return writeOutput(output, backTestCsv(*result.value));
  return writeOutput(output, jsonText(backTestJson(asked, *result.value)));
}

} // namespace

// The help quotes defaults that are set in the code: 1000 random sets and seed 1 in Asked, 2 x C
// in strategyOptions and the first draw in runBacktest. A change to one of them needs the same
// change here.
const Command backtestCommand{
    "backtest", "compare tickets (or a way of choosing them) with chance over past draws",
    "usage: zeblo backtest GAME TICKETS|--strategy hot|cold|due [--numbers K] [--tickets T]\n"
    "                      [--count C] [--history D] [--start S] [--end E] [--mode MODE]\n"
    "                      [--min-hits H] [--random-sets N] [--seed SEED] [--format text|csv|json]\n"
    "                      [-o FILE]\n\n"
    "Checks every ticket of the ticket file TICKETS against the draws S to E of the game file\n"
    "GAME (default: all of them) as the Winners Circle checks them (MODE and H as for 'zeblo\n"
    "tickets check') and sets the wins of every tier of hits and bonus hits beside chance: the\n"
    "wins chance gives on average, worked out exactly, and where the tickets stand among N\n"
    "random ticket sets (default 1000) of the same size and rules run over the same draws: the\n"
    "percentile and the band that holds 95% of the random sets. A ticket and a draw with H or\n"
    "more hits is a win. When GAME.prizes.json exists beside the game file, the money paid in,\n"
    "paid out and the net follow, and the verdict looks at the prize money. The random sets come\n"
    "from SEED (default 1): the same seed gives the same figures.\n\n"
    "With --strategy, no ticket file is read: before every draw from S (at least 2) to E, T\n"
    "tickets (default 10) of C numbers (default: the largest \"Each Ticket\") are drawn at random\n"
    "from the K (default 2 x C) hottest, coldest or most due numbers of each cage over the D\n"
    "draws before it (default 100), never the draw itself or a later one, and checked against\n"
    "that draw; N runs of random tickets from the whole range are checked the same way.\n"
    "The text goes to standard output, or to FILE with -o. With --format csv, one row per tier;\n"
    "with json, named fields (tiers: hits, bonus_hits, probability, observed, expected,\n"
    "percentile, band_low, band_high).\n",
    runBacktest};

} // namespace zeblo::cli
