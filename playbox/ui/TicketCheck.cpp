#include "playbox/ui/TicketCheck.h"

#include "platform/BackgroundWork.h"
#include "platform/Pointers.h"

#include <QProgressDialog>
#include <algorithm>
#include <cstring>

namespace zeblo::ui {

namespace {

TicketCheckScript *activeScript = nullptr;

// About this many ticket-draw pairs go to the engine at a time.
constexpr uint64_t kPairsPerGroup = 2'000'000;
// The progress box shows when a check takes longer; until then user input waits.
constexpr int kProgressDelayMs = 400;

// The tickets first..first + n - 1 as an image of their own.
std::vector<uint8_t> ticketGroup(const TicketImage &tickets, unsigned first, unsigned n) {
  std::vector<uint8_t> group(sizeof(TicketFileImage) + size_t(n) * ZEBLO_TICKET_RECORD_SIZE);
  auto *header = reinterpret_cast<TicketFileImage *>(group.data());
  header->ticketsOffset = sizeof(TicketFileImage);
  header->ticketCount = uint16_t(n);
  std::memcpy(group.data() + sizeof(TicketFileImage), ticketRecords(tickets) + first,
              size_t(n) * ZEBLO_TICKET_RECORD_SIZE);
  return group;
}

// The game's header and draws, for the worker to read while the windows go on.
std::vector<uint8_t> gameCopy(const GameHeader &game) {
  const size_t size = game.headerSize + size_t(game.drawCount) * sizeof(DrawRecord);
  const auto *bytes = reinterpret_cast<const uint8_t *>(&game);
  return {bytes, bytes + size};
}

// What the engine's progress callback asks: a Cancel stops the comparison of a group, except
// the last, whose results are kept once it has begun.
struct GroupStop {
  std::stop_token stop;
  bool last = false;
};

int32_t goOn(ZebloWindow, uint64_t, uint64_t, void *context) {
  const auto *group = static_cast<const GroupStop *>(context);
  return group->last || !group->stop.stop_requested() ? 1 : 0;
}

struct CheckPlan {
  ZebloWindow engineOwner;
  TicketCheckRequest request; // tickets and game point at the worker's copies
  unsigned tickets, perGroup;
};

// The worker: compares the tickets a group at a time and, after each group, lets the window
// thread show the progress (report) before it goes on. False when stopped before the end.
bool compareInGroups(const CheckPlan &plan, const std::stop_token &stop, std::vector<CompareResult> &results,
                     const std::function<void(unsigned done)> &report) {
  const TicketCheckRequest &r = plan.request;
  const unsigned draws = r.endDraw - r.startDraw + 1;
  std::vector<CompareResult> groupResults(size_t(std::min(plan.perGroup, plan.tickets)) * draws);
  GroupStop group{stop};
  ZebloSetCompareProgress(goOn, &group);
  bool complete = true;
  for (unsigned first = 0; first < plan.tickets; first += plan.perGroup) {
    const unsigned n = std::min(plan.perGroup, plan.tickets - first);
    group.last = first + n >= plan.tickets;
    if (stop.stop_requested() && !group.last) {
      complete = false;
      break;
    }
    std::vector<uint8_t> tickets = ticketGroup(*r.tickets, first, n);
    const uint32_t written =
        TicketCompare(plan.engineOwner, reinterpret_cast<const TicketFileImage *>(tickets.data()), r.game,
                      groupResults.data(), r.minHits, r.endDraw, r.startDraw, r.mode);
    if (stop.stop_requested() && !group.last) {
      complete = false;
      break;
    }
    for (uint32_t k = 0; k < written; ++k) {
      CompareResult hit = groupResults[k];
      hit.ticketNumber += first;
      results.push_back(hit);
    }
    report(first + n);
  }
  ZebloSetCompareProgress(nullptr, nullptr);
  return complete;
}

} // namespace

TicketCheckScript::TicketCheckScript(int cancel) : cancelAfterGroups(cancel), previous_(activeScript) {
  activeScript = this;
}
TicketCheckScript::~TicketCheckScript() { activeScript = previous_; }
TicketCheckScript *TicketCheckScript::active() { return activeScript; }

std::optional<std::vector<CompareResult>> checkTickets(QWidget *owner, ZebloWindow engineOwner,
                                                       const TicketCheckRequest &request) {
  const unsigned tickets = ticketCount(*request.tickets);
  const unsigned draws = request.startDraw <= request.endDraw ? request.endDraw - request.startDraw + 1 : 0;
  if (tickets == 0 || draws == 0)
    return std::vector<CompareResult>{};
  const unsigned perGroup = unsigned(std::clamp<uint64_t>(kPairsPerGroup / draws, 1, 65535));
  TicketCheckScript *script = TicketCheckScript::active();

  QProgressDialog progress(QStringLiteral("Checking %1 tickets against %2 draws...").arg(tickets).arg(draws),
                           QStringLiteral("Cancel"), 0, int(tickets), owner);
  progress.setWindowTitle(QStringLiteral("Check Tickets"));
  progress.setWindowModality(Qt::ApplicationModal);
  progress.setMinimumDuration(script ? 0 : kProgressDelayMs);
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  if (script && tickets > perGroup) {
    progress.show();
    ++script->progressShown;
  }

  // The worker reads copies, so nothing the windows do meanwhile reaches it.
  const TicketImage ticketsCopy = *request.tickets;
  const std::vector<uint8_t> game = gameCopy(*request.game);
  CheckPlan plan{engineOwner, request, tickets, perGroup};
  plan.request.tickets = &ticketsCopy;
  plan.request.game = reinterpret_cast<const GameHeader *>(game.data());
  std::vector<CompareResult> results;
  bool complete = false;
  int groups = 0;

  platform::WaitPointer wait;
  platform::BackgroundWork work;
  QObject::connect(&progress, &QProgressDialog::canceled, &work, &platform::BackgroundWork::requestStop);
  // Shown after each group, on the window thread, before the worker goes on.
  auto groupDone = [&](unsigned done) {
    ++groups;
    progress.setValue(int(done));
    if (script) {
      script->groups = groups;
      if (script->cancelAfterGroups >= 0 && groups >= script->cancelAfterGroups && done < tickets)
        progress.cancel();
    }
    if (progress.wasCanceled())
      work.requestStop();
  };
  work.start([&](const std::stop_token &stop) {
    complete = compareInGroups(plan, stop, results, [&](unsigned done) {
      work.deliver(stop, [&groupDone, done] { groupDone(done); });
    });
  });
  // Input waits until the modal progress box is up to take the Cancel click.
  if (!work.wait(platform::InputWhileWaiting::Held, script ? 0 : kProgressDelayMs)) {
    progress.show();
    work.wait(platform::InputWhileWaiting::Taken);
  }
  if (!complete)
    return std::nullopt;
  return results;
}

} // namespace zeblo::ui
