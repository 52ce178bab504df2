/*
 * Checks which environment variable decides the profile folder: ZEBLO_CONFIG_DIR as it stands,
 * then XDG_CONFIG_HOME with /zeblo, then HOME with /.config/zeblo.
 */
#include "platform/ProfileLocation.h"

#include <QtTest>

class TestProfileLocation : public QObject {
  Q_OBJECT
private slots:
  void folderFollowsTheEnvironment_data() {
    QTest::addColumn<QByteArray>("override");
    QTest::addColumn<QByteArray>("xdg");
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QString>("expected");
    QTest::newRow("override wins") << QByteArray("/tmp/o") << QByteArray("/tmp/x") << QByteArray("/h")
                                   << QString("/tmp/o");
    QTest::newRow("xdg") << QByteArray() << QByteArray("/tmp/x") << QByteArray("/h")
                         << QString("/tmp/x/zeblo");
    QTest::newRow("home") << QByteArray() << QByteArray() << QByteArray("/h") << QString("/h/.config/zeblo");
  }
  void folderFollowsTheEnvironment() {
    QFETCH(QByteArray, override);
    QFETCH(QByteArray, xdg);
    QFETCH(QByteArray, home);
    QFETCH(QString, expected);
    // The variables are set even when empty, so an empty one must be passed over like an unset
    // one: the "xdg" row has an empty override and still expects /tmp/x/zeblo.
    qputenv("ZEBLO_CONFIG_DIR", override);
    qputenv("XDG_CONFIG_HOME", xdg);
    qputenv("HOME", home);
    QCOMPARE(zeblo::platform::profileFolder(), expected);
    QCOMPARE(zeblo::platform::profilePath(), expected + "/PMZEBLO.INI");
  }
};

QTEST_GUILESS_MAIN(TestProfileLocation)
#include "tst_profilelocation.moc"
