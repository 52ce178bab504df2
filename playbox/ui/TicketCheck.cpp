#include "playbox/ui/TicketCheck.h"

#include "engine/ZebloEngine.h"
#include "platform/Pointers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <algorithm>
#include <cstring>

namespace zeblo::ui {

namespace {

TicketCheckScript *activeScript = nullptr;

// About this many ticket-draw pairs go to the engine at a time.
constexpr uint64_t kPairsPerGroup = 2'000'000;
constexpr qint64 kPumpMilliseconds = 30;

struct Pump {
  QElapsedTimer sinceEvents;
};

// The engine's busy hook: every 400 pairs it lets the windows paint and take the Cancel click,
// at most every 30 ms.
void busyHook(ZebloWindow, int32_t event, void *context) {
  auto *pump = static_cast<Pump *>(context);
  if (event != ZEBLO_BUSY_PUMP || pump->sinceEvents.elapsed() < kPumpMilliseconds)
    return;
  if (TicketCheckScript *script = TicketCheckScript::active())
    ++script->pumps;
  QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  pump->sinceEvents.restart();
}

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
  const unsigned perGroup = unsigned(std::clamp<uint64_t>(kPairsPerGroup / std::max(draws, 1u), 1, 65535));
  // Room for one group's pairs; only the hits are kept.
  std::vector<CompareResult> groupResults(size_t(std::min(perGroup, std::max(tickets, 1u))) * draws);
  std::vector<CompareResult> results;
  TicketCheckScript *script = TicketCheckScript::active();

  QProgressDialog progress(QStringLiteral("Checking %1 tickets against %2 draws...").arg(tickets).arg(draws),
                           QStringLiteral("Cancel"), 0, int(tickets), owner);
  progress.setWindowTitle(QStringLiteral("Check Tickets"));
  progress.setWindowModality(Qt::ApplicationModal);
  progress.setMinimumDuration(script ? 0 : 400);
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  if (script && tickets > perGroup) {
    progress.show();
    ++script->progressShown;
  }

  Pump pump;
  pump.sinceEvents.start();
  ZebloSetBusyHook(busyHook, &pump);
  platform::WaitPointer wait;
  int groups = 0;
  bool cancelled = false;
  for (unsigned first = 0; first < tickets && !cancelled; first += perGroup) {
    const unsigned n = std::min(perGroup, tickets - first);
    std::vector<uint8_t> group = ticketGroup(*request.tickets, first, n);
    uint32_t written =
        TicketCompare(engineOwner, reinterpret_cast<const TicketFileImage *>(group.data()), request.game,
                      groupResults.data(), request.minHits, request.endDraw, request.startDraw, request.mode);
    for (uint32_t k = 0; k < written; ++k) {
      CompareResult hit = groupResults[k];
      hit.ticketNumber += first;
      results.push_back(hit);
    }
    ++groups;
    progress.setValue(int(first + n));
    QCoreApplication::processEvents();
    if (script) {
      script->groups = groups;
      if (script->cancelAfterGroups >= 0 && groups >= script->cancelAfterGroups && first + n < tickets)
        progress.cancel();
    }
    cancelled = progress.wasCanceled() && first + n < tickets;
  }
  ZebloSetBusyHook(nullptr, nullptr);
  if (cancelled)
    return std::nullopt;
  return results;
}

} // namespace zeblo::ui
