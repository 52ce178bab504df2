// pmzeblo started with a ticket file: the game the ticket file names, found beside it, opens in
// the GameBox and the PlayBox opens with those tickets; what cannot be opened is refused with the
// PlayBox's message and leaves the GameBox without a game.
#include "PlayBoxFixture.h"

#include "platform/Text.h"
#include "textio/core/TicketFile.h"

using namespace zeblo;
using namespace zeblo::test;

namespace {

// The program of pmzeblo's main() with the PlayBox plugged in, started with one argument.
struct StartedWith {
  explicit StartedWith(const QString &argument, const QTemporaryDir &folder) {
    qputenv("ZEBLO_CONFIG_DIR", folder.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", folder.filePath(QStringLiteral("data")).toLocal8Bit());
    ui::ProgramOptions options;
    options.programPath = ZEBLO_BIN_DIR "/pmzeblo";
    options.helpLibraryPath = ZEBLO_BIN_DIR;
    options.screenSize = QSize(1024, 768);
    assembled = std::make_unique<app::AssembledProgram>(options);
    program = &assembled->program;
    playBox = &assembled->playBox;
    if (program->start({ZEBLO_BIN_DIR "/pmzeblo", platform::toLatin1(argument)}))
      qFatal("the program did not start");
  }
  ~StartedWith() {
    platform::MessageBoxScript quiet;
    quiet.setUnscriptedHandler([](const platform::ShownMessage &) {});
    program->shutdown();
    assembled.reset();
  }
  std::unique_ptr<app::AssembledProgram> assembled;
  ui::Program *program = nullptr;
  ui::PlayBoxCommands *playBox = nullptr;
};

GameImage lottoNamed(const char *fileName) {
  GameImage game = gameOf({SetRule{1, 6, 1, 49, 6, 6}}, 12);
  std::strncpy(game.header().fileName, fileName, sizeof game.header().fileName - 1);
  return game;
}

void writeGame(const QString &path, const GameImage &game) {
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(reinterpret_cast<const char *>(game.data()), qsizetype(game.usedLength()));
}

// A ticket file for the game recorded as gameName, with one ticket 1 2 3 4 5 6.
void writeTickets(const QString &path, const GameImage &game, const char *gameName) {
  TicketImage image = newTicketImage(game.view(), "LOTTO.ZEB");
  auto &header = ticketHeader(image);
  std::memset(header.ticketGameName, 0, sizeof header.ticketGameName);
  std::strncpy(header.ticketGameName, gameName, sizeof header.ticketGameName - 1);
  header.ticketCount = 1;
  TicketRecord &ticket = *reinterpret_cast<TicketRecord *>(image.data() + ZEBLO_TICKETS_OFFSET);
  ticket.count = 6;
  for (uint8_t k = 0; k < 6; ++k)
    ticket.picks[k] = uint8_t(k + 1);
  setTicketComment(image, "Friday's tickets\n");
  writeTicketFile(platform::toLatin1(path), image);
}

} // namespace

class CommandLineTicketsTest : public QObject {
  Q_OBJECT

private slots:
  void opensTheGameAndThePlayBoxWithTheTickets() {
    QTemporaryDir folder;
    GameImage game = lottoNamed("LOTTO.ZEB");
    writeGame(folder.filePath("LOTTO.ZEB"), game);
    const QString tickets = folder.filePath("FRIDAY.PLA");
    writeTickets(tickets, game, "LOTTO.ZEB");

    platform::MessageBoxScript unexpected;
    StartedWith run(tickets, folder);
    QCOMPARE(QString::fromStdString(run.program->game.currentGamePath), folder.filePath("LOTTO.ZEB"));
    QVERIFY(run.program->game.loaded());
    ui::PlayBox *play = run.playBox->playBox();
    QVERIFY(play && play->isVisible());
    QCOMPARE(play->tickets().ticketCount(), 1u);
    QVERIFY2(play->windowTitle().endsWith("/FRIDAY.PLA"), qPrintable(play->windowTitle()));
    QVERIFY2(play->commentField()->toPlainText().startsWith("Friday's tickets"),
             qPrintable(play->commentField()->toPlainText()));
  }

  // Each refusal shows the PlayBox's message; no game is open afterwards.
  void refusesWhatCannotBeOpened_data() {
    QTest::addColumn<QString>("recorded");
    QTest::addColumn<QString>("gameFile");
    QTest::newRow("game not there") << "MISSING.ZEB"
                                    << "LOTTO.ZEB";
    QTest::newRow("a way out of the folder") << "../LOTTO.ZEB"
                                             << "LOTTO.ZEB";
    QTest::newRow("a path") << "sub/LOTTO.ZEB"
                            << "sub/LOTTO.ZEB";
  }
  void refusesWhatCannotBeOpened() {
    QFETCH(QString, recorded);
    QFETCH(QString, gameFile);
    QTemporaryDir folder;
    QDir(folder.path()).mkpath("games/sub");
    GameImage game = lottoNamed("LOTTO.ZEB");
    writeGame(folder.filePath(gameFile), game);
    writeGame(folder.filePath("games/" + gameFile), game);
    const QString tickets = folder.filePath("games/TICKETS.PLA");
    writeTickets(tickets, game, recorded.toLatin1().constData());

    platform::MessageBoxScript boxes{MessageAnswer::Ok};
    StartedWith run(tickets, folder);
    QCOMPARE(boxes.messages(), (QList<Message>{{"Play file is invalid or is for another game.",
                                                "Incorrect Play File!", MessageIcon::Error}}));
    QVERIFY(!run.program->game.loaded());
    QVERIFY(!run.playBox->playBox());
  }

  // The game is there but the ticket file belongs to another game of that name: the PlayBox
  // refuses it as its Open does, and starts a new ticket file.
  void aTicketFileOfAnotherGameIsRefusedByThePlayBox() {
    QTemporaryDir folder;
    GameImage game = lottoNamed("LOTTO.ZEB");
    writeGame(folder.filePath("OTHER.ZEB"), game);
    const QString tickets = folder.filePath("TICKETS.PLA");
    writeTickets(tickets, game, "OTHER.ZEB");

    platform::MessageBoxScript boxes{MessageAnswer::Ok};
    StartedWith run(tickets, folder);
    QCOMPARE(boxes.messages(), (QList<Message>{{"Play file is invalid or is for another game.",
                                                "Incorrect Play File!", MessageIcon::Error}}));
    QVERIFY(run.program->game.loaded());
    QCOMPARE(run.playBox->playBox()->tickets().ticketCount(), 0u);
    QCOMPARE(run.playBox->playBox()->windowTitle(), QString("The PlayBox - Untitled"));
  }

  // A game file on the command line still opens as a game.
  void aGameFileOpensAsBefore() {
    QTemporaryDir folder;
    writeGame(folder.filePath("LOTTO.ZEB"), lottoNamed("LOTTO.ZEB"));
    platform::MessageBoxScript unexpected;
    StartedWith run(folder.filePath("LOTTO.ZEB"), folder);
    QVERIFY(run.program->game.loaded());
    QVERIFY(!run.playBox->playBox());
  }
};

QTEST_MAIN(CommandLineTicketsTest)
#include "tst_commandlinetickets.moc"
