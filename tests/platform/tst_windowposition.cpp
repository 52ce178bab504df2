/*
 * Checks that window positions and fonts survive the trip through their fixed binary records, 36
 * and 56 bytes long. The window tests place, restore or save a QMainWindow and compare its frame
 * with the record, using a fixed desktop height to turn y counted from the bottom into Qt's y
 * counted from the top. Stored records pass through a Profile in a temporary folder, where each
 * test function has its own subfolder and so never meets another's records. Some tests set the
 * frame margins through DecorationOverride, so that the frame and the client area differ by known
 * amounts.
 */
#include "platform/FontDescription.h"
#include "platform/FrameDecoration.h"
#include "platform/Profile.h"
#include "platform/WindowPosition.h"

#include <QFontInfo>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QtTest>

using namespace zeblo::platform;

class TestWindowPosition : public QObject {
  Q_OBJECT
  static constexpr int kScreenHeight = 768;
  QTemporaryDir dir_;

private slots:
  // The fields are 32-bit little-endian in the order flags, cy, cx, y, x, with height before width
  // and y before x. For example 300 is 0x12c, stored as 2c 01 00 00, and -20 is stored as ec ff ff
  // ff.
  void recordHasTheSystemByteLayout() {
    WindowPositionRecord record;
    record.flags = kSwpMaximize | kSwpMove;
    record.cy = 300;
    record.cx = 553;
    record.y = 100;
    record.x = -20;
    QByteArray bytes = toBytes(record);
    QCOMPARE(bytes.size(), 36);
    // The explicit length is needed because the literal contains zero bytes, at which the
    // constructor would otherwise stop.
    QCOMPARE(bytes.left(20), QByteArray("\x02\x08\x00\x00"
                                        "\x2c\x01\x00\x00"
                                        "\x29\x02\x00\x00"
                                        "\x64\x00\x00\x00"
                                        "\xec\xff\xff\xff",
                                        20));
    QCOMPARE(windowPositionFromBytes(bytes), std::optional<WindowPositionRecord>(record));
    // Only exactly 36 bytes are accepted: 35 and 37 both give no record.
    QVERIFY(!windowPositionFromBytes(bytes.left(35)));
    QVERIFY(!windowPositionFromBytes(bytes + 'x'));
  }

  // x, y is the frame's lower-left corner on a desktop whose origin is at the bottom left.
  void placingUsesBottomLeftDesktopCoordinates() {
    QMainWindow window;
    WindowPositionRecord record;
    record.x = 20;
    record.y = 100;
    record.cx = 553;
    record.cy = 300;
    placeWindow(&window, record, kScreenHeight);
    QVERIFY(window.isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The frame's top is 768 - 100 - 300 = 368. The comparison is retried because a window system
    // may apply the geometry later.
    QTRY_COMPARE(window.frameGeometry(), QRect(20, kScreenHeight - 100 - 300, 553, 300));
    // The way back: the frame's bottom edge is at 368 + 300 = 668, and 768 - 668 gives y = 100
    // again.
    WindowPositionRecord back = queryWindowPosition(&window, kScreenHeight);
    QCOMPARE(back.x, 20);
    QCOMPARE(back.y, 100);
    QCOMPARE(back.cx, 553);
    QCOMPARE(back.cy, 300);
    QVERIFY(back.flags & kSwpShow);
  }

  void positionIsSavedAndRestoredUnderItsKey() {
    Profile profile;
    QVERIFY(profile.open(dir_.filePath("a/PMZEBLO.INI")));
    QMainWindow first;
    first.setGeometry(40, 50, 300, 200);
    first.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    QVERIFY(saveWindowPosition(&profile, &first, "PLAYSWP", kScreenHeight));
    QCOMPARE(profile.query(kWindowPositionApplication, "PLAYSWP")->size(), 36);

    QMainWindow second;
    QVERIFY(restoreWindowPosition(&profile, &second, "PLAYSWP", kScreenHeight));
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    QTRY_COMPARE(second.frameGeometry(), first.frameGeometry());
    QMainWindow third;
    // A key that was never saved returns false and must leave the window hidden, so the caller has
    // to show it itself.
    QVERIFY(!restoreWindowPosition(&profile, &third, "BUCKETSWP", kScreenHeight));
    QVERIFY(!third.isVisible());
    // A null profile is allowed and restores nothing.
    QVERIFY(!restoreWindowPosition(nullptr, &third, "PLAYSWP", kScreenHeight));
  }

  // A window closed while maximized keeps the position it had before: maximized and minimized
  // positions are never stored.
  void maximizedOrMinimizedPositionsAreNeverStored_data() {
    QTest::addColumn<int>("state");
    QTest::newRow("maximized") << int(Qt::WindowMaximized);
    QTest::newRow("minimized") << int(Qt::WindowMinimized);
  }
  void maximizedOrMinimizedPositionsAreNeverStored() {
    QFETCH(int, state);
    Profile profile;
    QVERIFY(profile.open(dir_.filePath("b/PMZEBLO.INI")));
    QMainWindow window;
    window.setGeometry(40, 50, 300, 200);
    window.show();
    QVERIFY(saveWindowPosition(&profile, &window, "SWPF", kScreenHeight));
    // A copy of the bytes taken while the window is normal, to be compared after the refused save.
    const QByteArray normal = *profile.query(kWindowPositionApplication, "SWPF");
    window.setWindowState(Qt::WindowState(state));
    // Makes sure that the state has really been taken on, so the refusal below is due to it.
    QVERIFY(queryWindowPosition(&window, kScreenHeight).flags & (kSwpMaximize | kSwpMinimize));
    QVERIFY(!saveWindowPosition(&profile, &window, "SWPF", kScreenHeight));
    QCOMPARE(*profile.query(kWindowPositionApplication, "SWPF"), normal);
  }

  // The record holds the frame with the window manager's decoration, which is known only once
  // the window is on the screen. Restored at every start, the window lands exactly on its record,
  // and saving it gives the same bytes again: it neither grows nor creeps.
  void restoredWindowLandsExactlyOnItsRecord_data() {
    QTest::addColumn<QMargins>("decoration");
    QTest::addColumn<bool>("moveBetweenStarts");
    // QMargins takes left, top, right, bottom: a 553 by 300 frame leaves a client area of 551 by
    // 275.
    QTest::newRow("title bar and borders") << QMargins(1, 20, 1, 5) << false;
    QTest::newRow("thick frame, moved each time") << QMargins(4, 30, 6, 8) << true;
    QTest::newRow("no decoration") << QMargins() << false;
  }
  void restoredWindowLandsExactlyOnItsRecord() {
    QFETCH(QMargins, decoration);
    QFETCH(bool, moveBetweenStarts);
    // Must outlive all windows of the loop, so that each start sees the same margins.
    DecorationOverride override(decoration);
    Profile profile;
    // The row's name in the path gives each row its own profile.
    QVERIFY(profile.open(dir_.filePath(QStringLiteral("c%1/PMZEBLO.INI").arg(QTest::currentDataTag()))));
    // The order is flags, cy, cx, y, x, so 300 is the height and 553 the width. The flags must be
    // those that a save writes for a normal visible window, because whole records are compared
    // below.
    WindowPositionRecord stored{kSwpSize | kSwpMove | kSwpShow, 300, 553, 100, 20, 0, 0, 0, 0};
    QVERIFY(profile.write(kWindowPositionApplication, "SWPF", toBytes(stored)));
    // Each pass is one program start with a new window. A frame wrongly counted in or out would
    // shift or resize the window, and later passes would add to the error.
    for (int start = 0; start < 3; ++start) {
      QMainWindow window;
      QVERIFY(restoreWindowPosition(&profile, &window, "SWPF", kScreenHeight));
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      QTRY_COMPARE(frameRectOf(&window), toQtRect({stored.x, stored.y, stored.cx, stored.cy}, kScreenHeight));
      QCOMPARE(window.size(), QSize(stored.cx, stored.cy).shrunkBy(decoration));
      if (moveBetweenStarts) {
        // Qt's y grows downwards and the record's upwards, so moving by -5 adds 5 to the stored y:
        // after the first pass the record holds x 27 and y 105.
        window.move(window.pos() + QPoint(7, -5));
        stored.x += 7;
        stored.y += 5;
      }
      QVERIFY(saveWindowPosition(&profile, &window, "SWPF", kScreenHeight));
      QCOMPARE(*profile.query(kWindowPositionApplication, "SWPF"), toBytes(stored));
    }
  }

  // A window already on the screen (its decoration known) is placed exactly at once.
  void windowOnTheScreenIsPlacedExactlyAtOnce() {
    DecorationOverride override(QMargins(2, 18, 2, 3));
    QMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    WindowPositionRecord record{0, 250, 400, 300, 60, 0, 0, 0, 0};
    placeWindow(&window, record, kScreenHeight);
    // Compared without retrying, since the placement must be complete when placeWindow returns.
    // The top is 768 - 300 - 250 = 218.
    QCOMPARE(frameRectOf(&window), QRect(60, kScreenHeight - 300 - 250, 400, 250));
    // The client area lies inside the margins: x 60 + 2, top 218 + 18, width 400 - 4 and height
    // 250 - 21.
    QCOMPARE(window.geometry(), QRect(62, kScreenHeight - 300 - 250 + 18, 396, 229));
    WindowPositionRecord back = queryWindowPosition(&window, kScreenHeight);
    QCOMPARE((QList<int>{back.x, back.y, back.cx, back.cy}), (QList<int>{60, 300, 400, 250}));
  }

  // Restore after Maximize returns the window to the place and size it had, and neither the
  // maximized nor the restored window changes the stored record.
  void restoreAfterMaximizeReturnsToTheFormerPlace() {
    DecorationOverride override(QMargins(1, 20, 1, 5));
    Profile profile;
    QVERIFY(profile.open(dir_.filePath("d/PMZEBLO.INI")));
    QMainWindow window;
    placeWindow(&window, WindowPositionRecord{0, 300, 553, 100, 20, 0, 0, 0, 0}, kScreenHeight);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(frameRectOf(&window).size(), QSize(553, 300));
    const QRect normal = frameRectOf(&window);
    QVERIFY(saveWindowPosition(&profile, &window, "SWPF", kScreenHeight));
    const QByteArray stored = *profile.query(kWindowPositionApplication, "SWPF");

    window.showMaximized();
    QTRY_VERIFY(window.isMaximized());
    // The state may change before the size does, so this waits until the client area is no longer
    // 551 by 275; the save below then meets the real maximized geometry.
    QTRY_VERIFY(window.size() != normal.size().shrunkBy(QMargins(1, 20, 1, 5)));
    QVERIFY(!saveWindowPosition(&profile, &window, "SWPF", kScreenHeight));
    // Full screen is refused like maximized, and going there straight from maximized must not lose
    // the normal place.
    window.showFullScreen();
    QTRY_VERIFY(window.isFullScreen());
    QVERIFY(!saveWindowPosition(&profile, &window, "SWPF", kScreenHeight));
    window.showNormal();
    QTRY_COMPARE(frameRectOf(&window), normal);
    QVERIFY(saveWindowPosition(&profile, &window, "SWPF", kScreenHeight));
    QCOMPARE(*profile.query(kWindowPositionApplication, "SWPF"), stored);
  }

  void fontDescriptionHasTheSystemByteLayout() {
    FontDescription description;
    description.selection = kFontBold;
    // 16 is the length of the name without its terminator.
    std::memcpy(description.faceName, "Liberation Serif", 16);
    description.maxBaselineExt = 17;
    description.aveCharWidth = 7;
    QByteArray bytes = toBytes(description);
    QCOMPARE(bytes.size(), 56);
    // Two 16-bit fields come first: the record length 56 (0x38), then the selection, here bold
    // (0x20).
    QCOMPARE(bytes.left(8), QByteArray("\x38\x00\x20\x00\x00\x00\x00\x00", 8));
    QCOMPARE(bytes.mid(8, 16), QByteArray("Liberation Serif"));
    QCOMPARE(bytes.mid(44, 4), QByteArray("\x11\x00\x00\x00", 4));
    QCOMPARE(bytes.mid(48, 4), QByteArray("\x07\x00\x00\x00", 4));
    QCOMPARE(bytes.mid(52, 4), QByteArray("\x00\x00\x02\x00", 4)); // type 0, font use 2
    QCOMPARE(fontDescriptionFromBytes(bytes), std::optional<FontDescription>(description));
    // The size must be exact, and the length field inside must agree with it: 55 bytes fail, and
    // so do 56 bytes that claim to be 40.
    QVERIFY(!fontDescriptionFromBytes(bytes.left(55)));
    bytes[0] = 40;
    QVERIFY(!fontDescriptionFromBytes(bytes));
  }

  // The stored description re-creates the same font.
  void fontDescriptionRecreatesTheFont_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::newRow("serif 16") << "Liberation Serif" << 16 << false << false;
    QTest::newRow("mono bold 13") << "Liberation Mono" << 13 << true << false;
    QTest::newRow("sans italic 22") << "Liberation Sans" << 22 << false << true;
  }
  void fontDescriptionRecreatesTheFont() {
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    FontDescription description = describeFont(font);
    QCOMPARE(description.recordLength, uint16_t(56));
    QCOMPARE(description.fontUse, uint16_t(2));
    QCOMPARE(description.maxBaselineExt, QFontMetrics(font).height());
    QFont recreated = fontFromDescription(description);
    // QFontInfo tells which font was really found, not which was asked for, so the two fonts are
    // compared as they would be drawn.
    QCOMPARE(QFontInfo(recreated).family(), QFontInfo(font).family());
    QCOMPARE(QFontMetrics(recreated).height(), QFontMetrics(font).height());
    QCOMPARE(QFontMetrics(recreated).averageCharWidth(), QFontMetrics(font).averageCharWidth());
    // Describing the re-created font gives an equal record, so repeated saving and loading does
    // not drift.
    QCOMPARE(describeFont(recreated), description);
  }

  // The names have the form size.face: the number before the dot is the point size, and the old
  // face names map to Liberation fonts, which must be installed for this to pass.
  void dialogFontIsATimesCompatibleSerif() {
    QFont font = presentationFont("10.Tms Rmn");
    QCOMPARE(QFontInfo(font).family(), QString("Liberation Serif"));
    QCOMPARE(font.pointSize(), 10);
    QCOMPARE(QFontInfo(presentationFont("8.Helv")).family(), QString("Liberation Sans"));
  }
};

// Unlike the guiless variant this creates a QApplication, without which no QMainWindow can be
// made.
QTEST_MAIN(TestWindowPosition)
#include "tst_windowposition.moc"
