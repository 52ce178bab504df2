// The plotting library of the charts (QCustomPlot, Debian's Qt 6 build) links with the windows
// and draws a bar chart with a line and a colour map offscreen, saved as PNG and PDF.
#include <qcustomplot.h>

#include <QTemporaryDir>
#include <QtTest>

class TestPlotLibrary : public QObject {
  Q_OBJECT
private slots:
  void drawsAndSavesACountChart() {
    QCustomPlot plot;
    plot.resize(400, 300);
    auto *bars = new QCPBars(plot.xAxis, plot.yAxis);
    bars->setData({1, 2, 3, 4, 5, 6}, {2, 3, 1, 1, 2, 1});
    QCPGraph *expected = plot.addGraph();
    expected->setData({0.5, 6.5}, {5.0 / 3, 5.0 / 3});
    auto *map = new QCPColorMap(plot.xAxis2, plot.yAxis2);
    map->data()->setSize(6, 2);
    map->data()->setCell(0, 0, 2);
    map->setGradient(QCPColorGradient::gpThermal);
    map->rescaleDataRange();
    plot.rescaleAxes();
    QCOMPARE(plot.yAxis->range().upper, 3.0);
    QTemporaryDir dir;
    QVERIFY(plot.savePng(dir.filePath("chart.png"), 400, 300));
    QVERIFY(plot.savePdf(dir.filePath("chart.pdf"), 400, 300));
    QImage png(dir.filePath("chart.png"));
    QCOMPARE(png.size(), QSize(400, 300));
    QVERIFY(QFileInfo(dir.filePath("chart.pdf")).size() > 0);
  }
};

QTEST_MAIN(TestPlotLibrary)
#include "tst_plotlibrary.moc"
