#include "platform/PrintedPagesPainter.h"
#include "platform/ReportPdf.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace zeblo;

namespace {

// The PDF's text as `pdftotext -layout` reads it, each page ending with a form feed.
QString pdfText(const std::string &pdf) {
  QTemporaryDir dir;
  QFile file(dir.filePath("report.pdf"));
  if (!file.open(QIODevice::WriteOnly) || file.write(pdf.data(), qint64(pdf.size())) != qint64(pdf.size()))
    return {};
  file.close();
  QProcess reader;
  reader.start("pdftotext", {"-layout", file.fileName(), "-"});
  reader.waitForFinished();
  return QString::fromUtf8(reader.readAllStandardOutput());
}

QStringList nonEmptyLines(const QString &page) {
  QStringList lines;
  for (const QString &line : page.split('\n'))
    if (!line.trimmed().isEmpty())
      lines << line.trimmed();
  return lines;
}

PrintedReport reportOf(std::vector<std::string> lines) {
  return PrintedReport{{"GAME.ZEB", "Draw List", "2026/12/17"}, std::move(lines)};
}

} // namespace

class TestPrintedPages : public QObject {
  Q_OBJECT
private slots:
  // Wide lines get a smaller font before they are wrapped; wider ones than the smallest font
  // holds continue on the next row. Numbers stay in their columns.
  void linesFitTheWidthOfThePage_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("rows");
    QTest::newRow("narrow") << 40 << 1;
    QTest::newRow("shrunk to fit") << 110 << 1;
    QTest::newRow("wrapped") << 200 << 2;
  }
  void linesFitTheWidthOfThePage() {
    QFETCH(int, width);
    QFETCH(int, rows);
    std::string line;
    for (int i = 0; line.size() < size_t(width); ++i)
      line += std::to_string(i % 10) + "    ";
    line.resize(size_t(width));
    const Outcome<std::string> pdf = platform::reportPdf(reportOf({"first", line, "last"}));
    QVERIFY(pdf.ok());
    const QStringList lines = nonEmptyLines(pdfText(*pdf.value).section('\f', 0, 0));
    QCOMPARE(lines.size(), 4 + rows); // header, first, the line's rows, last, page number
    QCOMPARE(lines.at(1), QString("first"));
    QString joined;
    for (int r = 0; r < rows; ++r)
      joined += lines.at(2 + r);
    // A row may end on a blank that the reader drops: the digits count, in their order.
    QCOMPARE(joined.remove(' '), QString::fromStdString(line).remove(' '));
    QCOMPARE(lines.at(2 + rows), QString("last"));
    QCOMPARE(lines.last(), QString("Page 1 of 1"));
  }

  void everyPageCarriesTheHeaderAndItsNumber() {
    std::vector<std::string> lines;
    for (int i = 1; i <= 200; ++i)
      lines.push_back("line " + std::to_string(i));
    const Outcome<std::string> pdf = platform::reportPdf(reportOf(lines));
    QVERIFY(pdf.ok());
    QStringList pages = pdfText(*pdf.value).split('\f');
    pages.removeLast(); // after the last form feed
    QVERIFY(pages.size() >= 3);
    int next = 1;
    for (int p = 0; p < pages.size(); ++p) {
      const QStringList rows = nonEmptyLines(pages.at(p));
      QCOMPARE(rows.first().simplified(), QString("GAME.ZEB Draw List 2026/12/17"));
      QCOMPARE(rows.last(), QString("Page %1 of %2").arg(p + 1).arg(pages.size()));
      for (int r = 1; r < rows.size() - 1; ++r)
        QCOMPARE(rows.at(r), QString("line %1").arg(next++));
    }
    QCOMPARE(next, 201);
  }

  // The game's texts are Latin-1.
  void latin1TextsArePrintedAsSuch() {
    const Outcome<std::string> pdf = platform::reportPdf(reportOf({"Gl\xFC"
                                                                   "ck"}));
    QVERIFY(pdf.ok());
    QVERIFY(pdfText(*pdf.value).contains(QString::fromUtf8("Glück")));
  }
};

QTEST_MAIN(TestPrintedPages)
#include "tst_printedpages.moc"
