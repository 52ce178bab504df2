#include "statistics/ui/CycleGraph.h"

#include <QFontMetrics>
#include <QPainter>
#include <climits>

namespace zeblo::ui {

namespace {

constexpr int kButtonsWidth = 378; // nine buttons of 42 pixels
constexpr int kAxisLeft = 39;
constexpr int kFirstBar = 43;

QFont labelFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(11);
  return font;
}

QFont captionFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(13);
  font.setBold(true);
  return font;
}

constexpr int kCaptionMargin = 6;
constexpr int kCaptionFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

QRect captionTextRect(int width, int height) {
  return QRect(kCaptionMargin, kCaptionMargin, std::max(width - 2 * kCaptionMargin, 1),
               std::max(height - 2 * kCaptionMargin, 1));
}

// The grid, the bars and their labels in the part of the client below the buttons and the
// status line.
void paintBars(QPainter &painter, const QSize &size, const CycleGraph &graph) {
  const int w = size.width(), h = size.height();
  // Positions below are measured from the bottom edge, as the graph is drawn upwards.
  auto fromBottom = [h](int y) { return h - y; };
  if (w <= kFirstBar || h <= kCycleTopStrip)
    return;

  const CycleScale scale = cycleScale(graph.cycles, unsigned(w), unsigned(h));
  const int unit = int(scale.unit);
  const int top = h - kCycleTopStrip; // highest point of the graph, from the bottom
  painter.save();
  painter.setClipRect(QRect(0, kCycleTopStrip, w, h - kCycleTopStrip));
  painter.setFont(labelFont());
  const QFontMetrics metrics(painter.font());
  QPen pen(graph.colour);
  pen.setCosmetic(true);
  painter.setPen(pen);

  // Grid every two draws, labelled every ten; a label that would touch the one below it or
  // reach into the status line is left out.
  int labelTop = INT_MIN;
  for (int k = 2; k * unit < h - kCycleButtonRow && k <= int(kCycleCap); k += 2) {
    const int y = k * unit;
    if (y > top)
      break;
    painter.drawLine(kAxisLeft, fromBottom(y), w, fromBottom(y));
    if (k % 10 != 0)
      continue;
    const int baseline = y - 4;
    if (baseline - metrics.descent() <= labelTop || baseline + metrics.ascent() > top)
      continue;
    painter.drawText(1, fromBottom(baseline), QString::asprintf("%4u", unsigned(k)));
    labelTop = baseline + metrics.ascent();
  }

  // One bar per cycle; a length above 40 carries its real length above the bar.
  int x = kFirstBar;
  int labelRight = INT_MIN;
  const int barWidth = int(scale.barWidth);
  for (unsigned i = 0; i < scale.bars && barWidth > 0; ++i) {
    bool clipped = false;
    const int height = int(cycleBarHeight(graph.cycles, scale, i, clipped));
    if (height > 0) {
      const QRect bar(x, fromBottom(height), barWidth, height);
      if (!graph.bar.isNull())
        painter.drawPixmap(bar, graph.bar);
      painter.drawRect(bar.adjusted(0, 0, -1, -1));
    }
    if (clipped) {
      const QString text = QString::asprintf("%3u", unsigned(graph.cycles.length[i]));
      const int left = x - 6;
      const int baseline = std::min(int(kCycleCap) * unit + 6, top - metrics.ascent());
      if (left > labelRight) {
        painter.drawText(left, fromBottom(baseline), text);
        labelRight = left + metrics.horizontalAdvance(text) + 2;
      }
    }
    x += barWidth + int(scale.gap);
  }
  if (graph.cycles.startsWithAppearance && barWidth > 0 && !graph.marker.isNull())
    painter.drawPixmap(QRect(kFirstBar, fromBottom(unit), barWidth, unit), graph.marker);
  painter.restore();
}

} // namespace

void paintCycleGraph(QPainter &painter, const QSize &size, const CycleGraph &graph) {
  const int w = size.width(), h = size.height();
  painter.fillRect(QRect(0, 0, w, h), Qt::black);
  if (w > kButtonsWidth)
    painter.fillRect(QRect(kButtonsWidth, 0, w - kButtonsWidth, kCycleButtonRow), QColor(0xd4, 0xd4, 0xd4));
  paintBars(painter, size, graph);
}

SavedGraphLayout savedGraphLayout(const QSize &clientSize, const QString &caption) {
  const int width = std::max(clientSize.width(), 1);
  const QFontMetrics metrics(captionFont());
  const QRect text = metrics.boundingRect(captionTextRect(width, INT_MAX / 2), kCaptionFlags, caption);
  SavedGraphLayout layout;
  layout.captionHeight = text.height() + 2 * kCaptionMargin;
  layout.size = QSize(width, layout.captionHeight + std::max(clientSize.height() - kCycleTopStrip, 0));
  return layout;
}

void paintSavedGraph(QPainter &painter, const QSize &clientSize, const CycleGraph &graph,
                     const QString &caption) {
  const SavedGraphLayout layout = savedGraphLayout(clientSize, caption);
  painter.fillRect(QRect(QPoint(0, 0), layout.size), Qt::black);
  painter.save();
  painter.setFont(captionFont());
  painter.setPen(Qt::white);
  painter.drawText(captionTextRect(layout.size.width(), layout.captionHeight), kCaptionFlags, caption);
  painter.restore();
  // The graph's top edge (the bottom of the status line in the window) meets the caption.
  painter.save();
  painter.translate(0, layout.captionHeight - kCycleTopStrip);
  paintBars(painter, clientSize, graph);
  painter.restore();
}

} // namespace zeblo::ui
