// The exact chance of every number of hits a ticket can score against one draw, worked out from
// the game's rules and counted the way the ticket comparison counts them.
#pragma once

#include "base/Outcome.h"
#include "engine/TicketRecords.h"
#include "gamefile/core/GameView.h"

#include <optional>
#include <string>
#include <vector>

namespace zeblo {

// P(h hits) for h = 0 .. min(drawn, picked): a ticket of `picked` numbers out of `population`,
// `drawn` of which are drawn without repeats.
std::vector<double> hypergeometricOdds(unsigned population, unsigned drawn, unsigned picked);

// How hits and bonus hits of a ticket against a draw come out of the ticket comparison: the
// hits are those of hitsMode, the bonus hits what bonusMode (when there is one) adds to them.
// With "Alternate" the bonus is the alternate set of the same cage; in a game whose second cage
// gives one bonus number, the straight comparison adds that number to the plain one.
struct HitScoring {
  CompareMode hitsMode = Plain;
  std::optional<CompareMode> bonusMode;
};

// The kinds of game whose odds are worked out: one cage (with or without alternate sets), a
// main cage with a second cage of one bonus number, and digit games of one number per cage.
enum class OddsLayout { OneCage, BonusCage, Digits };

// The layout of a game and the scoring of a compare mode, or why they cannot be worked out.
struct OddsRules {
  OddsLayout layout = OddsLayout::OneCage;
  HitScoring scoring;
};
Outcome<OddsRules> oddsRules(const GameView &game, CompareMode mode);

// The chance of every tier (hits, bonus hits) of one ticket against one draw.
class TierOdds {
public:
  TierOdds() = default;
  TierOdds(unsigned maxHits, unsigned maxBonus)
      : maxHits_(maxHits), maxBonus_(maxBonus), p_(size_t(maxHits + 1) * (maxBonus + 1), 0.0) {}
  unsigned maxHits() const { return maxHits_; }
  unsigned maxBonus() const { return maxBonus_; }
  double at(unsigned hits, unsigned bonus) const {
    return hits <= maxHits_ && bonus <= maxBonus_ ? p_[hits * (maxBonus_ + 1) + bonus] : 0.0;
  }
  double &operator()(unsigned hits, unsigned bonus) { return p_[hits * (maxBonus_ + 1) + bonus]; }

private:
  unsigned maxHits_ = 0, maxBonus_ = 0;
  std::vector<double> p_;
};

// The odds of one ticket of the game under rules (from oddsRules).
TierOdds ticketOdds(const GameView &game, const OddsRules &rules, const TicketRecord &ticket);

// The chance of each number of hits of set s (1-based) for a ticket holding `picked` numbers of
// the set's cage: the set's own figure, whatever the compare mode.
std::vector<double> setOdds(const GameView &game, unsigned s, unsigned picked);

// "1 in 56.66", "1 in 1,032.4", "1 in 13,983,816"; "never" for a chance of 0.
std::string oneInText(double probability);

} // namespace zeblo
