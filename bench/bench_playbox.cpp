// The PlayBox's file work beside the command-line tool's: "Save Wins" of a large ticket check
// (401,638 results) through the Winners Circle's command, against the report and atomic write of
// `zeblo tickets check -o`; and "Import" of 20,000 ticket lines through the PlayBox's command
// (the text read, the ticket file built and listed in the window), against the read, import and
// write of `zeblo tickets import`. The windows run on the offscreen platform with a profile of
// their own in a temporary folder; file dialogs and the questions on the way are answered
// through the platform's hooks. Each figure checks that the window made what the tool makes.
//
// With ZEBLO_BENCH_SHORT set (the CTest entry), small cases run once each: the checks of the
// figures without their times.
#include "app/AssembledProgram.h"
#include "base/FileIo.h"
#include "bench/RatioReporter.h"
#include "bench/ShortForm.h"
#include "gamefile/core/GameImage.h"
#include "platform/FileDialog.h"
#include "platform/HeldNotice.h"
#include "platform/MessageBox.h"
#include "playbox/core/TicketListText.h"
#include "playbox/ui/PlayBox.h"
#include "playbox/ui/PlayBoxCommands.h"
#include "playbox/ui/WinnersCircleWindow.h"
#include "shell/core/GameBoxCommands.h"
#include "shell/ui/DialogHost.h"
#include "shell/ui/GameBox.h"
#include "shell/ui/Program.h"
#include "textio/core/ImportText.h"
#include "textio/core/TicketFile.h"
#include "textio/core/TicketImport.h"
#include "textio/core/WinnersReport.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <memory>
#include <random>
#include <string>

using namespace zeblo;

namespace {

bool anyFailed = false;

void fail(benchmark::State &state, const char *why) {
  anyFailed = true;
  state.SkipWithError(why);
}

std::string readFile(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return file.readAll().toStdString();
}

void writeFile(const QString &path, const void *data, size_t size) {
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(static_cast<const char *>(data), qsizetype(size));
}

// A lotto 6 of 49 played twice a week, with draws numbers drawn at random.
GameImage lottoGame(unsigned draws) {
  GameImage game = std::move(*GameImage::createNew().value);
  GameHeader &h = game.header();
  h.daysPlayed = 0x12;
  h.sets[0] = SetRule{1, 6, 1, 49, 6, 6};
  std::strcpy(h.fileName, "LOTTO.ZEB");
  std::mt19937 rng(1994);
  for (unsigned k = 0; k < draws; ++k) {
    uint8_t n[6];
    for (unsigned p = 0; p < 6; ++p)
      n[p] = uint8_t(1 + (rng() % 49));
    game.appendDraw(1900 + k / 336, 1 + k / 28 % 12, 1 + k % 28, std::span<const uint8_t>(n, 6));
  }
  return game;
}

// Ticket lines of the import text: six numbers of 1 .. 49 each.
std::string ticketLines(unsigned count) {
  std::mt19937 rng(42);
  std::string text;
  for (unsigned t = 0; t < count; ++t) {
    for (unsigned p = 0; p < 6; ++p)
      text += std::to_string(1 + rng() % 49) + (p < 5 ? " " : "\r\n");
  }
  return text;
}

// The program with the PlayBox open on the lotto game.
struct Started {
  QTemporaryDir folder;
  std::unique_ptr<app::AssembledProgram> assembled;
  ui::Program *program = nullptr;
  platform::NoticeClock notices; // the saved notices wait for no timer here
  QString gamePath;

  Started() {
    qputenv("ZEBLO_CONFIG_DIR", folder.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", folder.filePath(QStringLiteral("data")).toLocal8Bit());
    gamePath = folder.filePath(QStringLiteral("LOTTO.ZEB"));
    GameImage game = lottoGame(2000);
    writeFile(gamePath, game.data(), game.usedLength());
    ui::ProgramOptions options;
    options.programPath = ZEBLO_BIN_DIR "/pmzeblo";
    options.helpLibraryPath = ZEBLO_BIN_DIR;
    options.screenSize = QSize(1024, 768);
    assembled = std::make_unique<app::AssembledProgram>(options);
    if (assembled->program.start({ZEBLO_BIN_DIR "/pmzeblo"})) {
      assembled.reset();
      return;
    }
    program = &assembled->program;
    platform::FileDialogScript files{gamePath};
    program->gameBox()->onCommand(command::Open);
    program->gameBox()->onCommand(command::PlayBox);
  }
  ~Started() {
    if (!program)
      return;
    platform::MessageBoxScript quiet; // the tickets left are not saved
    quiet.setUnscriptedHandler([](const platform::ShownMessage &) {});
    program->shutdown();
    assembled.reset();
  }
  ui::PlayBox *playBox() const { return assembled ? assembled->playBox.playBox() : nullptr; }
  QString path(const char *name) const { return folder.filePath(QString::fromLatin1(name)); }
};

// Results as a check of `tickets` tickets over draws 1 .. 2000 finds them, ticket by ticket.
std::vector<CompareResult> results(unsigned count, unsigned tickets) {
  std::vector<CompareResult> list(count);
  for (unsigned k = 0; k < count; ++k)
    list[k] = CompareResult{uint32_t(1 + uint64_t(k) * tickets / count), uint32_t(1 + k % 2000), 2 + k % 3};
  return list;
}

WinnersReportInput reportInput(const ui::PlayBox &box, const GameView &game,
                               const WinnersCircleState &state) {
  WinnersReportInput input;
  input.gameFileName = game.header().fileName;
  input.ticketFilePath = box.tickets().path();
  input.startDraw = state.startDraw;
  input.endDraw = state.endDraw;
  input.ticketCount = box.tickets().ticketCount();
  input.minimumHits = state.minHits;
  input.results = state.results;
  return input;
}

void BM_SaveWins(benchmark::State &state, unsigned count, bool window) {
  Started started;
  ui::PlayBox *box = started.playBox();
  if (!box)
    return fail(state, "the PlayBox did not open");
  WinnersCircleState &winners = box->winners();
  winners.results = results(count, 1300);
  winners.startDraw = 1;
  winners.endDraw = 2000;
  box->onCommand(ui::playbox::WinnersCircle);
  ui::WinnersCircleWindow *circle = box->winnersCircle();
  if (!circle)
    return fail(state, "the Winners Circle did not open");
  const QString wins = started.path("LOTTO.WIN");
  const std::string toolPath = started.path("TOOL.WIN").toStdString();
  platform::MessageBoxScript none;
  for (auto _ : state) {
    state.PauseTiming();
    QFile::remove(wins); // no overwrite question
    state.ResumeTiming();
    if (window) {
      platform::FileDialogScript files{wins};
      circle->onCommand(402);
    } else {
      Outcome<std::string> report =
          buildWinnersReport(reportInput(*box, started.program->game.gameImage.view(), winners));
      writeFileAtomically(toolPath, report.value->data(), report.value->size());
    }
  }
  const std::string written = readFile(window ? wins : QString::fromStdString(toolPath));
  Outcome<std::string> expected =
      buildWinnersReport(reportInput(*box, started.program->game.gameImage.view(), winners));
  if (!none.shown().isEmpty())
    fail(state, "a message box came up");
  else if (written != *expected.value)
    fail(state, "the report differs from the tool's");
}

void BM_ImportTickets(benchmark::State &state, unsigned lines, bool window) {
  Started started;
  ui::PlayBox *box = started.playBox();
  if (!box)
    return fail(state, "the PlayBox did not open");
  const QString textPath = started.path("TICKETS.PAS");
  const std::string text = ticketLines(lines);
  writeFile(textPath, text.data(), text.size());
  const GameView game = started.program->game.gameImage.view();
  const std::string toolPath = started.path("TOOL.PLA").toStdString();
  platform::MessageBoxScript boxes;
  for (auto _ : state) {
    if (window) {
      boxes.answer(MessageAnswer::No); // "Save File?" about the tickets imported before
      platform::FileDialogScript files{textPath};
      box->onCommand(ui::playbox::Import);
    } else {
      Outcome<std::string> read = readImportText(textPath.toStdString(), "Play Import");
      Outcome<TicketImage> imported = importTicketText(*read.value, game, "LOTTO.ZEB");
      writeTicketFile(toolPath, *imported.value);
    }
  }
  std::vector<uint8_t> expected = savedTicketBytes(*importTicketText(text, game, "LOTTO.ZEB").value);
  std::vector<uint8_t> made;
  if (window)
    made = savedTicketBytes(box->tickets().image());
  else
    readWholeFile(toolPath, made, kMaxTicketFileSize);
  if (made != expected)
    fail(state, "the ticket file differs from the tool's");
  else if (window && box->tickets().ticketCount() != lines)
    fail(state, "the window does not list the tickets");
}

void registerFigures(bool shortForm) {
  const unsigned wins = shortForm ? 2000 : 401638, lines = shortForm ? 200 : 20000;
  for (bool window : {true, false}) {
    const char *side = window ? "window" : "tool";
    auto *save =
        benchmark::RegisterBenchmark((std::string("BM_SaveWins/") + side).c_str(), BM_SaveWins, wins, window);
    auto *import = benchmark::RegisterBenchmark((std::string("BM_ImportTickets/") + side).c_str(),
                                                BM_ImportTickets, lines, window);
    for (benchmark::internal::Benchmark *b : {save, import})
      bench::timeInForm(b, shortForm);
  }
}

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  registerFigures(bench::shortFormWanted());
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return anyFailed ? 1 : 0;
}
