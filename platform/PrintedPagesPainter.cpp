/*
 * Paints a report page by page on any paged device. The page is first split into header, body and
 * footer; the body's size and the widest line then decide the font and how many columns and rows
 * fit, and layOutPages cuts the lines to that format. Only then does painting begin. All measuring
 * is done against the device, since a point size covers a different number of units on each.
 */
#include "platform/PrintedPagesPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>

#include <cmath>

namespace zeblo::platform {

namespace {

constexpr double kLargestBodyPoints = 10;
constexpr double kSmallestBodyPoints = 7;
constexpr double kHeaderPoints = 9;

QString latin1(const std::string &text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

// The pitch must be fixed because bodyLayout derives the columns from the width of a single '0'.
QFont bodyFont(double points) {
  QFont font;
  font.setFamilies({"Liberation Mono", "DejaVu Sans Mono", "monospace"});
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSizeF(points);
  return font;
}

QFont headerFont() {
  QFont font;
  font.setFamilies({"Liberation Sans", "DejaVu Sans", "sans-serif"});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(kHeaderPoints);
  return font;
}

// Where the parts of a page go, in the device's units, inside its margins.
struct PageAreas {
  QRectF header, body, footer;
};

PageAreas pageAreas(QPagedPaintDevice &device) {
  const QRectF page(0, 0, device.width(), device.height());
  // Header and footer each take two text lines. On a page 1000 units high with a line spacing of
  // 20, each band is 40 and the body gets 920.
  const double band = QFontMetricsF(headerFont(), &device).lineSpacing() * 2;
  PageAreas areas;
  areas.header = QRectF(page.left(), page.top(), page.width(), band);
  areas.footer = QRectF(page.left(), page.bottom() - band, page.width(), band);
  areas.body = QRectF(page.left(), areas.header.bottom(), page.width(), page.height() - 2 * band);
  return areas;
}

// The largest body font in which the widest line fits, and the room it leaves.
struct BodyLayout {
  QFont font;
  PageFormat format;
};

BodyLayout bodyLayout(const PrintedReport &report, QPagedPaintDevice &device, const QRectF &body) {
  const unsigned widest = widestLine(report.lines);
  BodyLayout layout;
  // Goes down in half points: 10, 9.5 and so on to 7. If even 7 is too wide the loop runs out with
  // that font still set, and the wrapping is left to layOutPages.
  for (double points = kLargestBodyPoints; points >= kSmallestBodyPoints; points -= 0.5) {
    layout.font = bodyFont(points);
    if (QFontMetricsF(layout.font, &device).horizontalAdvance(QChar('0')) * widest <= body.width())
      break;
  }
  const QFontMetricsF metrics(layout.font, &device);
  // Rounded down so that no partial column or row counts: a width of 600 at 6.3 for each character
  // gives 95 columns.
  layout.format.columns = unsigned(std::floor(body.width() / metrics.horizontalAdvance(QChar('0'))));
  layout.format.linesPerPage = unsigned(std::floor(body.height() / metrics.lineSpacing()));
  return layout;
}

void paintHeader(QPainter &painter, const PrintHeader &header, const QRectF &area) {
  painter.setFont(headerFont());
  // The three texts share the upper half of the band, with the rule at its middle; the lower half
  // is the gap above the body.
  const QRectF line(area.left(), area.top(), area.width(), area.height() / 2);
  painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, latin1(header.gameFile));
  painter.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter, latin1(header.title));
  painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, latin1(header.date));
  painter.drawLine(QPointF(area.left(), line.bottom()), QPointF(area.right(), line.bottom()));
}

void paintFooter(QPainter &painter, unsigned page, unsigned pages, const QRectF &area) {
  painter.setFont(headerFont());
  // Uses the lower half, so the gap lies between the body and the page number.
  const QRectF line(area.left(), area.center().y(), area.width(), area.height() / 2);
  painter.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter,
                   QString::fromStdString(pageNumberText(page, pages)));
}

void paintRows(QPainter &painter, const PrintedPage &page, const QFont &font, const QRectF &area) {
  painter.setFont(font);
  const QFontMetricsF metrics(font, painter.device());
  // drawText with a point takes the baseline, so the first row starts one ascent below the top
  // edge.
  double baseline = area.top() + metrics.ascent();
  for (const std::string &row : page.rows) {
    painter.drawText(QPointF(area.left(), baseline), latin1(row));
    baseline += metrics.lineSpacing();
  }
}

} // namespace

bool paintReport(const PrintedReport &report, QPagedPaintDevice &device) {
  const PageAreas areas = pageAreas(device);
  const BodyLayout layout = bodyLayout(report, device, areas.body);
  const std::vector<PrintedPage> pages = layOutPages(report.lines, layout.format);
  QPainter painter;
  if (!painter.begin(&device))
    return false;
  for (size_t i = 0; i < pages.size(); ++i) {
    // The device begins on its first page; newPage() is needed only between pages, and a failure
    // there gives up the rest.
    if (i > 0 && !device.newPage())
      return false;
    paintHeader(painter, report.header, areas.header);
    // Each paint function sets its own font, because the header and footer change the painter's.
    paintRows(painter, pages[i], layout.font, areas.body);
    paintFooter(painter, unsigned(i + 1), unsigned(pages.size()), areas.footer);
  }
  return painter.end();
}

} // namespace zeblo::platform
