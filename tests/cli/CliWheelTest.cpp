// `zeblo wheel`: the tickets in each form, mapped onto the numbers given, keeping their
// guarantee; the same seed gives the same wheel; wrong usage is refused with exit code 2.
#include "CliRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>

using namespace clitest;

namespace {

using Ticket = std::vector<unsigned>;

std::vector<Ticket> ticketLines(const std::string &text, char separator) {
  std::vector<Ticket> tickets;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::replace(line.begin(), line.end(), separator, ' ');
    std::istringstream numbers(line);
    tickets.emplace_back(std::istream_iterator<unsigned>(numbers), std::istream_iterator<unsigned>());
  }
  return tickets;
}

// Whether every m of the numbers share at least t with some ticket, tried one choice at a time.
bool keepsGuarantee(const std::vector<Ticket> &tickets, const std::vector<unsigned> &numbers, unsigned t,
                    unsigned m) {
  std::vector<bool> chosen(numbers.size(), false);
  std::fill(chosen.begin(), chosen.begin() + m, true);
  do {
    std::set<unsigned> drawn;
    for (size_t i = 0; i < numbers.size(); ++i)
      if (chosen[i])
        drawn.insert(numbers[i]);
    bool covered = std::any_of(tickets.begin(), tickets.end(), [&](const Ticket &ticket) {
      return std::count_if(ticket.begin(), ticket.end(), [&](unsigned n) { return drawn.count(n) > 0; }) >= t;
    });
    if (!covered)
      return false;
  } while (std::prev_permutation(chosen.begin(), chosen.end()));
  return true;
}

} // namespace

// Text, CSV and JSON give the same tickets: k numbers each, ascending, taken from the list, with
// the guarantee kept; JSON adds the figures; -o writes what standard output shows.
TEST(CliWheel, FormsCarryTheSameProvedWheel) {
  // Time enough for the search to end by its effort, so that every run gives the same wheel.
  const std::string arguments =
      "wheel --numbers 3,7,11-17 --size 4 --guarantee 2 --if 3 --seed 5 --seconds 600";
  const std::vector<unsigned> numbers = {3, 7, 11, 12, 13, 14, 15, 16, 17};
  ToolResult text = runZeblo(arguments);
  ASSERT_EQ(text.exitCode, 0) << text.err;
  const std::vector<Ticket> tickets = ticketLines(text.out, ' ');
  ASSERT_FALSE(tickets.empty());
  for (const Ticket &ticket : tickets) {
    EXPECT_EQ(ticket.size(), 4u);
    EXPECT_TRUE(std::is_sorted(ticket.begin(), ticket.end()));
    for (unsigned n : ticket)
      EXPECT_TRUE(std::count(numbers.begin(), numbers.end(), n)) << n;
  }
  EXPECT_TRUE(keepsGuarantee(tickets, numbers, 2, 3));

  ToolResult csv = runZeblo(arguments + " --format csv");
  ASSERT_EQ(csv.exitCode, 0) << csv.err;
  EXPECT_EQ(ticketLines(csv.out, ','), tickets);
  EXPECT_EQ(csv.out.find(' '), std::string::npos);

  ToolResult json = runZeblo(arguments + " --format json");
  ASSERT_EQ(json.exitCode, 0) << json.err;
  nlohmann::json document = nlohmann::json::parse(json.out);
  EXPECT_EQ(document["size"], tickets.size());
  EXPECT_EQ(document["verified"], true);
  EXPECT_EQ(document["seed"], 5);
  EXPECT_LE(document["lower_bound"].get<size_t>(), tickets.size());
  EXPECT_GE(document["seconds"].get<double>(), 0.0);
  EXPECT_EQ(document["tickets"].get<std::vector<Ticket>>(), tickets);

  TempFolder folder;
  ToolResult written = runZeblo(arguments + " -o " + quoted(folder / "wheel.txt"));
  ASSERT_EQ(written.exitCode, 0) << written.err;
  EXPECT_EQ(written.out, "");
  EXPECT_EQ(readFile(folder / "wheel.txt"), text.out);
}

// The Fano plane: seven tickets of three over 1-7 meet every pair; its lower bound is 7.
TEST(CliWheel, FanoPlane) {
  ToolResult run = runZeblo("wheel --numbers 1-7 --size 3 --guarantee 2 --format json");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  nlohmann::json document = nlohmann::json::parse(run.out);
  EXPECT_EQ(document["size"], 7);
  EXPECT_EQ(document["lower_bound"], 7);
}

TEST(CliWheel, SameSeedSameWheel) {
  const std::string arguments = "wheel --numbers 1-11 --size 5 --guarantee 3 --if 4 --seed 99 --seconds 600";
  ToolResult first = runZeblo(arguments), second = runZeblo(arguments);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.out, second.out);
}

TEST(CliWheel, WrongUsageIsRefused) {
  struct Case {
    const char *arguments;
    const char *message; // a part of the error on standard error
  };
  const Case cases[] = {
      {"--size 3 --guarantee 2", "missing --numbers"},
      {"--numbers 1-7 --guarantee 2", "missing --size"},
      {"--numbers 1-7 --size 3", "missing --guarantee"},
      {"--numbers '' --size 3 --guarantee 2", "'' is not a number"},
      {"--numbers 7-1 --size 3 --guarantee 2", "'7-1' is not"},
      {"--numbers 1-7,5 --size 3 --guarantee 2", "5 is given twice"},
      {"--numbers 1-100 --size 3 --guarantee 2", "'1-100' is not"},
      {"--numbers 1,x --size 3 --guarantee 2", "'x' is not"},
      {"--numbers 0-64 --size 6 --guarantee 3", "at most 64 numbers"},
      {"--numbers 1-7 --size 3 --guarantee 0", "--guarantee must be a number"},
      {"--numbers 1-7 --size 3 --guarantee 3 --if 2", "cannot exceed the numbers drawn"},
      {"--numbers 1-7 --size 3 --guarantee 2 --if 4", "cannot exceed the ticket size"},
      {"--numbers 1-7 --size 8 --guarantee 2", "cannot exceed the wheel's numbers"},
      {"--numbers 0-63 --size 6 --guarantee 6", "74974368 draws to cover"},
      {"--numbers 1-7 --size 3 --guarantee 2 --seconds 0", "--seconds must be a number"},
      {"--numbers 1-7 --size 3 --guarantee 2 --format xml", "--format"},
      {"--numbers 1-7 --size 3 --guarantee 2 extra", "unexpected argument 'extra'"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.arguments);
    ToolResult run = runZeblo(std::string("wheel ") + c.arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}
