/*
 * Turns a game's prize table into JSON text and back, and keeps it in a file beside the game.
 * Reading goes from readPrizeTable through parsePrizeTable to readTiers, and the first rule broken
 * rejects the whole table. The reason then travels up as a Message, which readPrizeTable wraps in
 * a sentence with the path while handing back an empty table. Writing builds the full text first
 * and replaces the file in one step.
 */
#include "gamefile/core/PrizeTable.h"

#include "base/FileIo.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>

namespace zeblo {

namespace {

constexpr const char *kTitle = "Prize Table";
constexpr unsigned kMostHits = 20;

using Json = nlohmann::json;

bool isAmount(const Json &value) {
  // The type test must come first, because get<double>() throws on a value that is not a number.
  return value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() >= 0.0;
}

// A tier's count of hits: an integer of 0 to 20.
bool readHits(const Json &tier, const char *key, unsigned &hits) {
  // A missing "bonus_hits" succeeds without touching hits, which keeps the 0 that PrizeTier starts
  // with; a missing "hits" fails.
  if (!tier.contains(key))
    return std::strcmp(key, "bonus_hits") == 0; // bonus hits may be left out
  const Json &value = tier.at(key);
  // Negative numbers and fractions such as 2.0 are not unsigned integers and fail here. The limit
  // is compared at full width, since 4294967298 cut to 32 bits would pass as 2.
  if (!value.is_number_unsigned() || value.get<unsigned long long>() > kMostHits)
    return false;
  hits = unsigned(value.get<unsigned long long>());
  return true;
}

// The reason is a clause without capital or full stop, because readPrizeTable sets it in the
// middle of its own sentence.
Outcome<PrizeTable> damaged(const std::string &why) {
  return Outcome<PrizeTable>::failure(Message{why, kTitle});
}

Outcome<PrizeTable> readTiers(const Json &tiers, PrizeTable table) {
  for (const Json &tier : tiers) {
    PrizeTier read;
    if (!tier.is_object() || !readHits(tier, "hits", read.hits) ||
        !readHits(tier, "bonus_hits", read.bonusHits))
      return damaged("every tier needs \"hits\" (and may have \"bonus_hits\") of 0 to 20");
    if (!tier.contains("prize") || !isAmount(tier.at("prize")))
      return damaged("every tier needs a \"prize\" of at least 0");
    read.prize = tier.at("prize").get<double>();
    // Only the two counts are compared, not the prize, so prizeOf has a single match to find. A
    // tier with 3 hits and no "bonus_hits" repeats one with 3 and 0.
    for (const PrizeTier &earlier : table.tiers)
      if (earlier.hits == read.hits && earlier.bonusHits == read.bonusHits)
        return damaged("a tier is listed twice");
    table.tiers.push_back(read);
  }
  return Outcome<PrizeTable>::success(std::move(table));
}

} // namespace

double PrizeTable::prizeOf(unsigned hits, unsigned bonusHits) const {
  for (const PrizeTier &tier : tiers)
    if (tier.hits == hits && tier.bonusHits == bonusHits)
      return tier.prize;
  // A caller cannot tell an unlisted tier from one listed with a prize of 0.
  return 0.0;
}

std::string prizeTablePath(const std::string &gamePath) { return gamePath + ".prizes.json"; }

Outcome<PrizeTable> parsePrizeTable(std::string_view text) {
  // The last argument turns exceptions off; a syntax error then yields a discarded value, tested
  // next.
  Json document = Json::parse(text.begin(), text.end(), nullptr, false);
  if (document.is_discarded() || !document.is_object())
    return damaged("it is not a JSON object");
  if (!document.contains("ticket_price") || !isAmount(document.at("ticket_price")))
    return damaged("it needs a \"ticket_price\" of at least 0");
  if (!document.contains("tiers") || !document.at("tiers").is_array())
    return damaged("it needs a list of \"tiers\"");
  PrizeTable table;
  table.ticketPrice = document.at("ticket_price").get<double>();
  return readTiers(document.at("tiers"), std::move(table));
}

std::string prizeTableText(const PrizeTable &table) {
  // Starting from an explicit array makes a table without tiers print as [], which parsePrizeTable
  // accepts; a default Json would print null and be refused.
  Json tiers = Json::array();
  for (const PrizeTier &tier : table.tiers)
    tiers.push_back({{"hits", tier.hits}, {"bonus_hits", tier.bonusHits}, {"prize", tier.prize}});
  return Json{{"ticket_price", table.ticketPrice}, {"tiers", std::move(tiers)}}.dump(2) + "\n";
}

PrizeTableRead readPrizeTable(const std::string &gamePath) {
  const std::string path = prizeTablePath(gamePath);
  auto empty = [](std::string text, MessageIcon icon) {
    return PrizeTableRead{PrizeTable{}, Message{std::move(text), kTitle, icon}};
  };
  // Having no file is a normal state and gets an information icon; a file that exists but cannot
  // be used gets a warning.
  if (!fileExists(path))
    return empty("There is no prize table for this game (" + path + "); the prize table is empty.",
                 MessageIcon::Information);
  std::vector<uint8_t> bytes;
  FileResult read = readWholeFile(path, bytes, kMaxPrizeFileSize);
  if (!read.ok)
    return empty("The prize table " + path + " cannot be read (" +
                     (read.tooLarge() ? std::string("it is larger than 64 KB") : std::strerror(read.error)) +
                     "); the prize table is empty.",
                 MessageIcon::Warning);
  // The view borrows bytes, which must stay alive until parsing ends.
  Outcome<PrizeTable> parsed =
      parsePrizeTable(std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size()));
  if (!parsed.ok())
    return empty("The prize table " + path + " is damaged: " + parsed.message->text +
                     "; the prize table is empty.",
                 MessageIcon::Warning);
  return PrizeTableRead{std::move(*parsed.value), std::nullopt};
}

std::optional<Message> writePrizeTable(const std::string &gamePath, const PrizeTable &table) {
  const std::string path = prizeTablePath(gamePath);
  FileResult written = writeFileAtomically(path, prizeTableText(table));
  if (written.ok)
    return std::nullopt;
  return Message{"The prize table " + path + " cannot be written: " + std::strerror(written.error) + ".",
                 kTitle};
}

} // namespace zeblo
