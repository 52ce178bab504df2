// The PlayBox's ticket document on its own, and the ticket list the PlayBox shows through it.
#include "PlayBoxFixture.h"
#include "playbox/ui/TicketDocument.h"
#include "playbox/ui/TicketListModel.h"
#include "textio/core/TicketFile.h"

#include <QFile>
#include <QSignalSpy>
#include <functional>

using namespace zeblo;
using namespace zeblo::test;

namespace {

GameImage lotto() { return gameOf({SetRule{1, 6, 1, 49, 6, 6}}, 12); }

ui::BucketCages fullCage(const GameView &game) {
  BucketState bucket;
  fillBucketCage(bucket, game, 0);
  return bucket.cages;
}

} // namespace

class TestTicketDocument : public QObject {
  Q_OBJECT
private slots:
  // Every change of the tickets is announced once and marks the file changed; a refused change
  // announces nothing and changes nothing.
  void ticketsChangedOncePerChange() {
    EditingFixture f;
    platform::MessageBoxScript unexpected;
    f.openGame(lotto());
    ui::TicketDocument doc(*f.program, "GAME.ZEB");
    QVERIFY(doc.startNew(nullptr));
    const ui::BucketCages cages = fullCage(f.game().gameImage.view());
    struct Step {
      const char *what;
      std::function<bool()> change;
      unsigned ticketsAfter;
      int announced;
    };
    const Step steps[] = {
        {"ten at random", [&] { return doc.generate(nullptr, ui::GenerateMode::Random, 10, 6, {}, cages); },
         10, 1},
        {"one typed",
         [&] {
           return doc.generate(nullptr, ui::GenerateMode::Manual, 1, 6, {1, 2, 3, 4, 5, 6}, cages);
         },
         11, 1},
        {"ticket 3 altered",
         [&] {
           return doc.alter(nullptr, 3, 6, {7, 8, 9, 10, 11, 12});
         },
         11, 1},
        {"ticket 1 removed",
         [&] {
           doc.remove(1);
           return true;
         },
         10, 1},
        {"random from an empty Bucket (refused)",
         [&] {
           platform::MessageBoxScript refused{MessageAnswer::Ok};
           return !doc.generate(nullptr, ui::GenerateMode::Random, 5, 6, {}, ui::BucketCages{});
         },
         10, 0},
        {"cleared",
         [&] {
           doc.clear();
           return true;
         },
         0, 1},
    };
    for (const Step &step : steps) {
      QSignalSpy spy(&doc, &ui::TicketDocument::ticketsChanged);
      QVERIFY2(step.change(), step.what);
      QCOMPARE(spy.count(), step.announced);
      QCOMPARE(doc.ticketCount(), step.ticketsAfter);
      QVERIFY(doc.changed());
    }
  }

  // Saved and opened again, the file holds the same bytes; the changed flag follows the
  // file: set by a change or a comment edit, cleared by the save, clear after the open.
  void saveAndOpenRoundTrip() {
    EditingFixture f;
    platform::MessageBoxScript unexpected;
    f.openGame(lotto());
    ui::TicketDocument doc(*f.program, "GAME.ZEB");
    QVERIFY(doc.startNew(nullptr));
    QVERIFY(doc.changed()); // a new file was never written
    QVERIFY(doc.generate(nullptr, ui::GenerateMode::Random, 25, 6, {}, fullCage(f.game().gameImage.view())));
    doc.editComment("Friday");
    const QString path = f.path(QStringLiteral("FRIDAY.PLA"));
    {
      platform::FileDialogScript files{path};
      QVERIFY(doc.save(nullptr)); // unnamed: through Save As
    }
    QVERIFY(!doc.changed());
    QVERIFY(!doc.modified());
    const std::vector<uint8_t> saved = savedTicketBytes(doc.image());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QCOMPARE(written, QByteArray(reinterpret_cast<const char *>(saved.data()), qsizetype(saved.size())));

    doc.editComment("Saturday");
    QVERIFY(doc.modified() && !doc.changed());
    QSignalSpy closed(&doc, &ui::TicketDocument::closed), opened(&doc, &ui::TicketDocument::opened);
    {
      platform::MessageBoxScript no{MessageAnswer::No}; // "Save File?": the edit is dropped
      QVERIFY(doc.openPath(nullptr, path.toStdString()));
    }
    QCOMPARE(closed.count(), 1);
    QCOMPARE(opened.count(), 1);
    QVERIFY(!doc.modified());
    QCOMPARE(doc.ticketCount(), 25u);
    QCOMPARE(ticketComment(doc.image()), std::string("Friday"));
    QCOMPARE(savedTicketBytes(doc.image()), saved);
    QCOMPARE(doc.titlePath(), path.toStdString());
  }

  // After an import the PlayBox's list shows one line per ticket, as the ticket list text
  // words it, through its model.
  void listShowsTheImportedTickets() {
    PlayBoxFixture p;
    ui::PlayBox &play = p.open(lotto());
    const QString text = p.path(QStringLiteral("TICKETS.PAS"));
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("1 2 3 4 5 6\r\n7 8 9 10 11 12\r\n40 41 42 43 44 49\r\n");
    file.close();
    {
      platform::FileDialogScript files{text};
      play.onCommand(ui::playbox::Import);
    }
    QAbstractItemModel *model = play.ticketListField()->model();
    QCOMPARE(model->rowCount(), 3);
    const QStringList expected{QStringLiteral("  1)  1  2  3  4  5  6"),
                               QStringLiteral("  2)  7  8  9 10 11 12"),
                               QStringLiteral("  3) 40 41 42 43 44 49")};
    for (int row = 0; row < 3; ++row)
      QCOMPARE(model->data(model->index(row, 0)).toString(), expected[row]);
    QCOMPARE(play.totalLine(), QStringLiteral("Total Tickets [3]"));
    // Selected lines copy as the text field copied them.
    play.ticketListField()->selectAll();
    QCOMPARE(play.ticketListField()->text(), expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    // Clear Tickets empties the list.
    {
      platform::MessageBoxScript no{MessageAnswer::No};
      play.onCommand(ui::playbox::ClearTickets);
    }
    QCOMPARE(model->rowCount(), 0);
  }
};

QTEST_MAIN(TestTicketDocument)
#include "tst_ticketdocument.moc"
