/*
 * Computes a wheel of tickets over a list of chosen numbers and prints it as text, CSV or JSON.
 * wheelArguments turns the options into the sorted numbers, a shape and the search options, and
 * refuses shapes that cannot be searched before any time is spent. findWheel never sees the
 * numbers themselves: it works on points, which are positions in the sorted list, and
 * ticketNumbers turns each ticket back into numbers for output. The same list must therefore be
 * used for the shape and for the printing.
 */
#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "cli/OutputFormat.h"
#include "playbox/core/Wheel.h"

#include <cmath>
#include <random>

namespace zeblo::cli {

namespace {

// The numbers a game can hold, and the time a search may be given.
constexpr unsigned kHighestNumber = 99, kMostSeconds = 3600, kDefaultSeconds = 10;

// "3,7,11-19": numbers and ranges separated by commas; the numbers ascending, each once.
std::optional<std::vector<unsigned>> parseNumberList(const std::string &text, std::string &error) {
  // One flag for each number from 0 to 99. Marking them here finds duplicates at once, and reading
  // the flags back in order sorts the list whatever order it was typed in.
  std::vector<bool> chosen(kHighestNumber + 1, false);
  size_t start = 0;
  do {
    size_t comma = text.find(',', start);
    std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // npos marks the last item and ends the loop. Otherwise the next item starts just past the
    // comma: in "3,7,11-19" the starts are 0, 2 and 4.
    start = comma == std::string::npos ? std::string::npos : comma + 1;
    size_t dash = item.find('-');
    std::optional<unsigned> low = parseUnsigned(item.substr(0, dash));
    // A single number is treated as a range of one, so 7 runs from 7 to 7. With no dash, the
    // substr above has taken the whole item.
    std::optional<unsigned> high = dash == std::string::npos ? low : parseUnsigned(item.substr(dash + 1));
    // The range is checked before the loop below uses it as an index. A reversed range such as 9-5
    // is an error, not an empty range.
    if (!low || !high || *low > *high || *high > kHighestNumber) {
      error = "--numbers: '" + item + "' is not a number or range of numbers from 0 to " +
              std::to_string(kHighestNumber);
      return std::nullopt;
    }
    for (unsigned n = *low; n <= *high; ++n) {
      // Overlapping ranges count as duplicates too: "5-9,7" stops at 7.
      if (chosen[n]) {
        error = "--numbers: " + std::to_string(n) + " is given twice";
        return std::nullopt;
      }
      chosen[n] = true;
    }
  } while (start != std::string::npos);
  std::vector<unsigned> numbers;
  for (unsigned n = 0; n <= kHighestNumber; ++n)
    if (chosen[n])
      numbers.push_back(n);
  return numbers;
}

// The wheel's shape and the search's options from the arguments; false after a usage error.
bool wheelArguments(const Arguments &args, std::vector<unsigned> &numbers, WheelShape &shape,
                    WheelOptions &options, int &exitCode) {
  const std::string name = wheelCommand.name;
  for (const char *required : {"--numbers", "--size", "--guarantee"})
    if (!args.option(required)) {
      exitCode = usageError(name, std::string("missing ") + required);
      return false;
    }
  std::string error;
  std::optional<std::vector<unsigned>> list = parseNumberList(*args.option("--numbers"), error);
  if (!list) {
    exitCode = usageError(name, error);
    return false;
  }
  numbers = *list;
  shape.v = unsigned(numbers.size());
  // These are the defaults that stay when the option is absent. The random seed is drawn here so
  // that the one actually used can be named in the JSON.
  unsigned seconds = kDefaultSeconds, seed = std::random_device{}();
  // The highest value is 100, the count of numbers from 0 to 99. Whether the size fits the list
  // actually given is left to wheelSearchRefusal.
  if (!unsignedOption(args, name, "--size", 1, kHighestNumber + 1, shape.k, exitCode) ||
      !unsignedOption(args, name, "--guarantee", 1, kHighestNumber + 1, shape.t, exitCode))
    return false;
  // Must follow the reading of --guarantee, whose value is the default for --if.
  shape.m = shape.t;
  if (!unsignedOption(args, name, "--if", 1, kHighestNumber + 1, shape.m, exitCode) ||
      !unsignedOption(args, name, "--seconds", 1, kMostSeconds, seconds, exitCode) ||
      !unsignedOption(args, name, "--seed", 0, UINT32_MAX, seed, exitCode))
    return false;
  // Comes last because it judges the shape as a whole, once all its fields are set.
  if (std::optional<std::string> refusal = wheelSearchRefusal(shape)) {
    exitCode = usageError(name, *refusal);
    return false;
  }
  options.seconds = seconds;
  options.seed = seed;
  return true;
}

// Each point is an index into the sorted numbers: with 3, 7 and 11 chosen, a ticket of points 0
// and 2 reads 3 and 11. The points must be below numbers.size(), which holds when the wheel was
// made for a shape whose v is that size.
std::vector<unsigned> ticketNumbers(PointMask ticket, const std::vector<unsigned> &numbers) {
  std::vector<unsigned> picked;
  for (unsigned p : pointsOf(ticket))
    picked.push_back(numbers[p]);
  return picked;
}

std::string wheelText(const WheelResult &wheel, const std::vector<unsigned> &numbers, char separator) {
  std::string text;
  for (PointMask ticket : wheel.tickets) {
    std::string line;
    // The separator goes in front of every number but the first, so no line ends with one.
    for (unsigned n : ticketNumbers(ticket, numbers))
      line += (line.empty() ? "" : std::string(1, separator)) + std::to_string(n);
    text += line + '\n';
  }
  return text;
}

// The seconds are rounded to two places by way of hundredths: 1.2345 becomes 123.45, then 123,
// then 1.23.
std::string wheelJson(const WheelResult &wheel, const std::vector<unsigned> &numbers, uint64_t seed) {
  nlohmann::json tickets = nlohmann::json::array();
  for (PointMask ticket : wheel.tickets)
    tickets.push_back(ticketNumbers(ticket, numbers));
  return jsonText({{"size", wheel.tickets.size()},
                   {"lower_bound", wheel.lowerBound},
                   {"verified", wheel.proved},
                   {"seconds", std::round(wheel.seconds * 100) / 100},
                   {"seed", seed},
                   {"tickets", std::move(tickets)}});
}

int runWheel(const std::vector<std::string> &args) {
  int exitCode = kSuccess;
  std::optional<Arguments> parsed = startCommand(
      wheelCommand, args,
      {"--numbers", "--size", "--guarantee", "--if", "--seconds", "--seed", "--format", "-o"}, 0, exitCode);
  OutputFormat format = OutputFormat::Text;
  std::vector<unsigned> numbers;
  WheelShape shape;
  WheelOptions options;
  // The order matters: parsed is tested before it is dereferenced, and a bad --format is reported
  // before the wheel's own options are read.
  if (!parsed || !formatOption(*parsed, wheelCommand.name, true, format, exitCode) ||
      !wheelArguments(*parsed, numbers, shape, options, exitCode))
    return exitCode;
  const WheelResult wheel = findWheel(shape, options);
  if (!wheel.proved) // a fault of the search: such a wheel is never handed out
    return refuse(Message{"The wheel found does not keep its guarantee; nothing was written.", "Wheel"});
  std::optional<std::string> output = parsed->option("-o");
  if (format == OutputFormat::Json)
    return writeOutput(output, wheelJson(wheel, numbers, options.seed));
  // Json has returned above and Pdf is refused by formatOption, which is not told to allow it, so
  // only Csv and Text arrive here.
  return writeOutput(output, wheelText(wheel, numbers, format == OutputFormat::Csv ? ',' : ' '));
}

} // namespace

const Command wheelCommand{
    "wheel", "compute a small wheel of tickets with a proved guarantee",
    "usage: zeblo wheel --numbers LIST --size K --guarantee T [--if M] [--seconds S] [--seed N]\n"
    "                   [--format text|csv|json] [-o FILE]\n\n"
    "Computes a small set of tickets of K numbers each over the numbers of LIST (like 1-20 or\n"
    "3,7,11-19; at most 64 numbers from 0 to 99) such that whenever M of the drawn numbers are\n"
    "among them, at least one ticket holds T of them (M defaults to T; T <= M <= K). The search\n"
    "runs for at most S seconds (default 10) and every wheel is checked against every way M\n"
    "numbers can come before it is written. The same seed N gives the same wheel when the search\n"
    "ends before its time is up (the seed is taken at random when not given; JSON names it).\n"
    "A wheel changes how wins are spread over the tickets, never what a ticket is expected to win.\n\n"
    "One ticket per line, numbers ascending, separated by blanks (text) or commas (--format csv);\n"
    "--format json adds size, lower_bound (no wheel of this kind can be smaller), verified,\n"
    "seconds and seed. The tickets go to standard output, or to FILE with -o.\n",
    runWheel};

} // namespace zeblo::cli
