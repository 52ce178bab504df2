// The dialog host and the Draw Range Selector: corrections and beeps, hidden not closed, the
// registry of ten, the Game Information view with the game-editing lock and its position.
#include "EditingFixture.h"
#include "statistics/ui/RangeSelectorDialog.h"

#include <QToolButton>

using namespace zeblo;
using namespace zeblo::test;

class TestDialogHost : public QObject {
  Q_OBJECT
private:
  ui::RangeSelectorDialog *openSelector(EditingFixture &f) {
    test::pressCommand(f.box(), "rangeSelector");
    return ui::rangeSelectorOf(*f.host);
  }
  static int value(ui::RangeSelectorDialog *d, int id) { return d->spin(id)->currentValue(); }

private slots:
  void rangeSelectorCorrectsAndBeeps() {
    EditingFixture f;
    f.openGame(sixOf49(40));
    ui::RangeSelectorDialog *d = openSelector(f);
    QVERIFY(d && d->isVisible());
    QCOMPARE(d->windowTitle(), QStringLiteral("Draw Range Selector"));
    QCOMPARE(value(d, 311), 40);
    QCOMPARE(value(d, 312), 25);
    QCOMPARE(value(d, 314), 40);
    QCOMPARE(d->controlText(313), QStringLiteral("1"));
    QCOMPARE(d->controlText(161), QStringLiteral("January"));

    // Lowering "End" below "Total Draws to Use" starts the range at draw 1.
    d->spin(314)->setValue(30);
    QCOMPARE(f.statistics->drawRange().range(), (DrawRange{30, 30, 25}));
    QCOMPARE(d->controlText(165), QStringLiteral("2"));
    QCOMPARE(d->controlText(164), QStringLiteral("February"));
    QVERIFY(f.beeps.beeps.isEmpty());

    // "Tracking" above "Total Draws to Use" raises it (to the end draw here), without a beep.
    d->spin(311)->setValue(26);
    d->spin(312)->setValue(28);
    QCOMPARE(f.statistics->drawRange().range(), (DrawRange{30, 28, 28}));
    QVERIFY(f.beeps.beeps.isEmpty());

    // A value below 10 is corrected to 10 with the beep.
    d->spin(314)->setMinimum(1);
    d->spin(314)->setValue(5);
    QCOMPARE(value(d, 314), 10);
    QCOMPARE(f.statistics->drawRange().range().endDraw, 10u);
    QCOMPARE(f.statistics->drawRange().range().drawsToUse, 10u);
    QCOMPARE(f.beeps.beeps, (QList<std::pair<int, int>>{{885, 50}}));

    // Quit hides it; Close and Escape do nothing; the next request shows the same window.
    d->close();
    QVERIFY(d->isVisible());
    d->button(319)->click();
    QVERIFY(!d->isVisible());
    QCOMPARE(openSelector(f), d);
    QVERIFY(d->isVisible());

    // It goes with the game.
    QPointer<QWidget> guard(d);
    f.program->closeGame();
    QVERIFY(!ui::rangeSelectorOf(*f.host));
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
  }

  void aShortGameKeepsTheRangeWithinItsDraws() {
    EditingFixture f;
    f.openGame(sixOf49(7));
    ui::RangeSelectorDialog *d = openSelector(f);
    QVERIFY(d);
    QCOMPARE(f.statistics->drawRange().range(), (DrawRange{7, 7, 7}));
    QCOMPARE(d->spin(314)->maximum(), 7);
    QCOMPARE(d->spin(312)->minimum(), 7);
    d->spin(311)->setValue(3);
    QCOMPARE(f.statistics->drawRange().range().drawsToUse, 7u);
    QCOMPARE(d->controlText(313), QStringLiteral("1"));
  }

  void theRegistryHoldsTenDialogs() {
    EditingFixture f;
    f.openGame(sixOf49(12));
    QList<QWidget *> opened;
    for (int i = 0; i < 10; ++i) {
      QWidget *w = f.host->openStatsDialog(f.box().client(), 3136);
      QVERIFY(w);
      opened.append(w);
    }
    QVERIFY(f.host->registry().full());
    QVERIFY(!f.host->openStatsDialog(f.box().client(), 3450)); // refused, nothing written
    QVERIFY(!f.program->editingLock.held());
    for (int i = 0; i < 10; ++i)
      QCOMPARE(f.host->registry().entries()[size_t(i)].window.data(), opened[i]);
    f.host->closeStatsDialog(opened[4]);
    QVERIFY(!f.host->registry().entries()[4].window);
    QVERIFY(f.host->openStatsDialog(f.box().client(), 3450));
    QCOMPARE(f.host->registry().entries()[4].command, uint16_t(3450));
  }

  void theViewLocksEditingAndKeepsItsPosition() {
    EditingFixture f;
    f.openGame(sixOf49(12));
    test::pressCommand(f.box(), "viewGame");
    auto *view = qobject_cast<platform::TemplateDialog *>(f.host->handle(DialogHandle::GameInfoView));
    QVERIFY(view);
    QCOMPARE(view->windowTitle(), QStringLiteral("Game Information (View)"));
    QVERIFY(f.program->editingLock.held());
    QVERIFY(!f.box().isButtonEnabled(406));
    QCOMPARE(view->spin(172)->minimum(), 49);
    QCOMPARE(view->spin(172)->maximum(), 49);
    QVERIFY(!view->button(175)->isEnabled());

    test::pressCommand(f.box(), "viewGame"); // brought to the front, not opened twice
    QCOMPARE(f.host->handle(DialogHandle::GameInfoView), view);

    view->move(120, 90);
    const QPoint moved = view->pos();
    view->button(188)->click(); // Cancel closes it
    QVERIFY(!f.program->editingLock.held());
    QVERIFY(f.box().isButtonEnabled(406));
    QVERIFY(!f.host->handle(DialogHandle::GameInfoView));

    test::pressCommand(f.box(), "viewGame");
    QWidget *again = f.host->handle(DialogHandle::GameInfoView);
    QVERIFY(again && again != view);
    QCOMPARE(again->pos(), moved);
  }
};

QTEST_MAIN(TestDialogHost)
#include "tst_dialoghost.moc"
