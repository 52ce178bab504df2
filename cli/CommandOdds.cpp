/*
 * Computes the chances of one ticket against one draw and prints them as text, CSV or JSON. The
 * run function settles mode and count, has the game accepted for ticket records, and gathers tier
 * odds and prizes in one struct that the three writers read. Odds per set are worked out by each
 * writer from the game view, while the tier odds come ready made from a sample ticket. Prizes are
 * optional, and the writers leave out the expected return or prize values when there are none.
 */
#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "cli/ChanceOutput.h"
#include "cli/CompareModeOption.h"
#include "cli/OutputFormat.h"
#include "playbox/core/ExpectedReturn.h"
#include "playbox/core/TicketPlan.h"

#include <algorithm>
#include <cstring>

namespace zeblo::cli {

namespace {

// A ticket of `count` numbers for the odds: each cage's first numbers of its range, cage c
// starting c - 1 further on, so that a digit game's digits all differ.
TicketRecord sampleTicket(const GameView &game, unsigned count) {
  // Zero-initialised, so the picks after the last one written stay 0.
  TicketRecord ticket{};
  ticket.count = uint8_t(count);
  unsigned at = 0;
  for (unsigned c = 1; c <= game.cageCount(); ++c) {
    const SetRule &set = game.set(game.governingSet(c));
    // Both ends of the range belong to it, hence the + 1: low 1 and high 49 give a size of 49.
    unsigned size = unsigned(set.high - set.low) + 1, quantity = cageQuantity(game, c, count);
    std::vector<uint8_t> numbers;
    // The remainder keeps the numbers inside the range. With low 0, high 9 and one number per
    // cage, cage 1 gets 0, cage 2 gets 1 and cage 3 gets 2; cage 11 would start again at 0.
    for (unsigned i = 0; i < quantity; ++i)
      numbers.push_back(uint8_t(set.low + (c - 1 + i) % size));
    // The wrap can put a low number after a high one: in cage 10 of a 0 to 9 game, two numbers
    // come out as 9, 0 and are stored as 0, 9.
    std::sort(numbers.begin(), numbers.end());
    for (uint8_t n : numbers)
      ticket.picks[at++] = n;
    // Separators stand between cages, with none after the last, so three cages of one number fill
    // five places of picks.
    if (c < game.cageCount())
      ticket.picks[at++] = ZEBLO_CAGE_SEPARATOR;
  }
  return ticket;
}

// Takes first by value, so the caller's object is not changed; where both have a key, the value of
// second wins.
nlohmann::json merged(nlohmann::json first, const nlohmann::json &second) {
  first.update(second);
  return first;
}

// A probability of 0 has no finite "one in" figure, so one_in becomes null instead of a division
// by zero. A probability of 0.25 gives one_in 4.
nlohmann::json chanceJson(double probability) {
  return {{"probability", probability},
          {"one_in", probability > 0.0 ? nlohmann::json(1.0 / probability) : nlohmann::json(nullptr)},
          {"odds", oneInText(probability)}};
}

// What the three writers share. view is a borrowed pointer that the writers follow without a test,
// so it must be set and the GameView must outlive the struct.
struct OddsFigures {
  std::string game;
  CompareMode mode = Plain;
  unsigned count = 0;
  const GameView *view = nullptr;
  TierOdds tiers;
  PrizeTable prizes;
};

// Right-aligns by adding blanks on the left: "7" at width 5 gets four. Text already that wide is
// returned whole; the size test also keeps the unsigned subtraction from wrapping round.
std::string padded(const std::string &text, size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// Ends with a line feed, and oddsText counts on that being the very last character when it inserts
// a prize before it.
std::string oddsLine(const std::string &label, double probability) {
  return label + padded(fixed(probability, 10), 16) + "  " + oneInText(probability) + "\n";
}

// Sets come first, then tiers, then the expected return. Rows of a set are printed even at
// probability 0, while tiers at 0 are left out.
std::string oddsText(const OddsFigures &f) {
  const GameView &game = *f.view;
  std::string text = "Exact odds of one ticket of " + std::to_string(f.count) +
                     " numbers against one draw of " + f.game + "\n";
  for (unsigned s = 1; s <= game.setCount(); ++s) {
    const SetRule &set = game.set(s);
    // f.count covers the whole ticket, so the share that falls to this set's cage has to be worked
    // out before its odds are.
    unsigned picked = cageQuantity(game, set.cage, f.count);
    text += "\nSet " + std::to_string(s) + " (cage " + std::to_string(set.cage) +
            "): " + std::to_string(set.drawn) + " drawn of " + std::to_string(set.low) + " to " +
            std::to_string(set.high) + ", " + std::to_string(picked) +
            " on the ticket\n Hits      Probability  Odds\n";
    std::vector<double> p = setOdds(game, s, picked);
    // The index into p is the number of hits, so the rows start at 0 hits and a vector of seven
    // entries ends at 6.
    for (unsigned h = 0; h < p.size(); ++h)
      text += oddsLine(padded(std::to_string(h), 5), p[h]);
  }
  text += "\nTiers, checked " + modeName(f.mode) + "\n Hits Bonus      Probability  Odds\n";
  for (unsigned h = 0; h <= f.tiers.maxHits(); ++h)
    for (unsigned b = 0; b <= f.tiers.maxBonus(); ++b) {
      if (!(f.tiers.at(h, b) > 0.0))
        continue; // a tier no ticket of this count reaches
      std::string line =
          oddsLine(padded(std::to_string(h), 5) + padded(std::to_string(b), 6), f.tiers.at(h, b));
      double prize = f.prizes.prizeOf(h, b);
      // Tiers without a prize show none here. The CSV and JSON writers differ: once a prize table
      // exists they give the figure for each tier they list, 0 included.
      if (prize > 0.0)
        line.insert(line.size() - 1, ", prize " + fixed(prize, 2));
      text += line;
    }
  if (!f.prizes.empty()) {
    ExpectedReturn expected = expectedReturn(f.prizes, f.tiers);
    text += "\nExpected return of one ticket: " + fixed(expected.perTicket, 4);
    // shareOfPrice is a fraction and may be absent; a share of 0.45 is printed as 45.0%, and
    // without one the line ends after the return itself.
    if (expected.shareOfPrice)
      text += ", " + fixed(100.0 * *expected.shareOfPrice, 1) + "% of its price of " +
              fixed(f.prizes.ticketPrice, 2);
    text += "\n";
  }
  return text;
}

// Set rows and tier rows share one header of seven columns, told apart by kind. Set rows leave
// bonus_hits and prize blank, tier rows leave set blank, and a new column must be added to both
// and to the header.
std::string oddsCsv(const OddsFigures &f) {
  const GameView &game = *f.view;
  std::string text = csvLine({"kind", "set", "hits", "bonus_hits", "probability", "one_in", "prize"});
  // An empty field stands for the missing figure at probability 0, where JSON has null.
  auto oneIn = [](double p) { return p > 0.0 ? fixed(1.0 / p, 6) : std::string(); };
  for (unsigned s = 1; s <= game.setCount(); ++s) {
    std::vector<double> p = setOdds(game, s, cageQuantity(game, game.set(s).cage, f.count));
    for (unsigned h = 0; h < p.size(); ++h)
      text += csvLine({"set", std::to_string(s), std::to_string(h), "", fixed(p[h], 15), oneIn(p[h]), ""});
  }
  for (unsigned h = 0; h <= f.tiers.maxHits(); ++h)
    for (unsigned b = 0; b <= f.tiers.maxBonus(); ++b)
      if (f.tiers.at(h, b) > 0.0)
        text += csvLine({"tier", "", std::to_string(h), std::to_string(b), fixed(f.tiers.at(h, b), 15),
                         oneIn(f.tiers.at(h, b)), f.prizes.empty() ? "" : fixed(f.prizes.prizeOf(h, b), 2)});
  return text;
}

// Has the same figures as the text, under named fields. The prize of a tier and the
// expected_return object appear only when the prize table is not empty, so a reader must treat
// both as optional.
nlohmann::json oddsJson(const OddsFigures &f) {
  const GameView &game = *f.view;
  nlohmann::json sets = nlohmann::json::array(), tiers = nlohmann::json::array();
  for (unsigned s = 1; s <= game.setCount(); ++s) {
    const SetRule &set = game.set(s);
    unsigned picked = cageQuantity(game, set.cage, f.count);
    nlohmann::json hits = nlohmann::json::array();
    std::vector<double> p = setOdds(game, s, picked);
    for (unsigned h = 0; h < p.size(); ++h)
      hits.push_back(merged({{"hits", h}}, chanceJson(p[h])));
    sets.push_back({{"set", s},
                    {"cage", set.cage},
                    {"drawn", set.drawn},
                    {"low", set.low},
                    {"high", set.high},
                    {"picked", picked},
                    {"tiers", std::move(hits)}});
  }
  for (unsigned h = 0; h <= f.tiers.maxHits(); ++h)
    for (unsigned b = 0; b <= f.tiers.maxBonus(); ++b) {
      if (!(f.tiers.at(h, b) > 0.0))
        continue; // a tier no ticket of this count reaches
      nlohmann::json tier = merged({{"hits", h}, {"bonus_hits", b}}, chanceJson(f.tiers.at(h, b)));
      if (!f.prizes.empty())
        tier["prize"] = f.prizes.prizeOf(h, b);
      tiers.push_back(std::move(tier));
    }
  nlohmann::json document = {{"game", f.game},
                             {"mode", modeName(f.mode)},
                             {"count", f.count},
                             {"sets", std::move(sets)},
                             {"tiers", std::move(tiers)}};
  if (!f.prizes.empty()) {
    ExpectedReturn expected = expectedReturn(f.prizes, f.tiers);
    // The object is present whenever there are prizes; a share that cannot be given is null inside
    // it, so its three keys stay the same.
    document["expected_return"] = {{"per_ticket", expected.perTicket},
                                   {"ticket_price", f.prizes.ticketPrice},
                                   {"share_of_price", expected.shareOfPrice
                                                          ? nlohmann::json(*expected.shareOfPrice)
                                                          : nlohmann::json(nullptr)}};
  }
  return document;
}

// --count: the ticket's count within the game's "Each Ticket" range, its largest by default.
bool countOption(const Arguments &args, const GameView &game, unsigned &count, int &exitCode) {
  EachRange range = eachRange(game);
  // Set before the option is read, so that the largest count stands when --count is missing.
  count = range.max;
  if (!unsignedOption(args, oddsCommand.name, "--count", range.min, range.max, count, exitCode))
    return false;
  // Being inside the range is not enough: the game can still refuse a count, and the default goes
  // through this test as well.
  if (std::optional<Message> refused = eachTicketRefusal(game, count)) {
    exitCode = refuse(*refused);
    return false;
  }
  return true;
}

int runOdds(const std::vector<std::string> &args) {
  int exitCode = kSuccess;
  std::optional<GameCommand> parsed =
      startGameCommand(oddsCommand, args, {"--mode", "--count", "-o", "--format"}, 1, exitCode);
  OutputFormat format = OutputFormat::Text;
  if (!parsed || !formatOption(parsed->arguments, oddsCommand.name, true, format, exitCode))
    return exitCode;
  GameView view = parsed->game.view();
  OddsFigures figures;
  // Points at the local view, which lives until the function returns and so outlasts the writers'
  // use of it.
  figures.view = &view;
  // strnlen stops at the end of the field, so a name that fills it without a closing NUL is still
  // read within bounds.
  figures.game =
      std::string(view.header().fileName, strnlen(view.header().fileName, sizeof view.header().fileName));
  // The mode must be settled before oddsRules and the count before sampleTicket; both take their
  // value from figures. If modeOption fails, the || leaves the count unread.
  if (!modeOption(parsed->arguments, oddsCommand.name, winnersSettings(view), figures.mode, exitCode) ||
      !countOption(parsed->arguments, view, figures.count, exitCode))
    return exitCode;
  if (std::optional<Message> refused = ticketRecordRefusal(view))
    return refuse(*refused);
  Outcome<OddsRules> rules = oddsRules(view, figures.mode);
  if (!rules.ok())
    return refuse(rules);
  // One sample ticket stands for all tickets of this count. It is built after the refusals above,
  // so a game that cannot hold ticket records does not get this far.
  figures.tiers = ticketOdds(view, *rules.value, sampleTicket(view, figures.count));
  figures.prizes = loadPrizeTable(parsed->arguments.positional[0]);
  std::optional<std::string> output = parsed->arguments.option("-o");
  if (format == OutputFormat::Text)
    return writeOutput(output, oddsText(figures));
  if (format == OutputFormat::Csv)
    return writeOutput(output, oddsCsv(figures));
  return writeOutput(output, jsonText(oddsJson(figures)));
}

} // namespace

const Command oddsCommand{
    "odds", "print the exact odds of every number of hits",
    "usage: zeblo odds GAME [--mode MODE] [--count C] [--format text|csv|json] [-o FILE]\n\n"
    "Prints the exact chance of every number of hits of one ticket against one draw of the game\n"
    "file GAME: for each set, and for each tier of hits and bonus hits as the ticket check counts\n"
    "them in MODE (plain, alternate, straight, anyorder, frontpair, backpair; the modes the\n"
    "Winners Circle offers for the game, its first by default). C is the ticket's count of\n"
    "numbers within the game's \"Each Ticket\" range (default: its largest). In anyorder the\n"
    "ticket's digits all differ; a repeated digit scores once. When GAME.prizes.json exists\n"
    "beside the game file, each tier shows its prize and the expected return of one ticket\n"
    "follows. The text goes to standard output, or to FILE with -o.\n"
    "With --format csv, one row per set figure and per tier; with json, named fields (tiers:\n"
    "hits, bonus_hits, probability, one_in, odds, prize).\n",
    runOdds};

} // namespace zeblo::cli
