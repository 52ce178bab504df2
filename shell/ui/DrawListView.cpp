/*
 * Paints the display lines cell by cell and answers, for assistive technology, which lines are on
 * screen, what they read as and where they stand. The lines belong to the caller and are held by
 * reference, so a rebuilt list shows at the next paint. The scroll state is kept here but also
 * changed from outside through scroll(), which is why each paint clamps it again before drawing.
 */
#include "shell/ui/DrawListView.h"

#include "gamefile/core/DrawList.h"
#include "shell/ui/DrawListAccessible.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace zeblo::ui {

namespace {
constexpr int kMaxLineCharacters = 135;
constexpr int kLeftMargin = 4; // pixels between the list's edge and the first column
} // namespace

DrawListView::DrawListView(const std::vector<char> &lines, QWidget *parent) : QWidget(parent), lines_(lines) {
  // Keys, the pointer and the context menu go to the client window beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(false);
  setAccessibleName(tr("Draws"));
  installDrawListAccessibility(this);
}

int DrawListView::shownLineCount() const {
  if (!showsLines())
    return 0;
  const int available = std::min<int>(scroll_.lineCount, int(lines_.size() / drawLineSize));
  return std::clamp(available - scroll_.topLine + 1, 0, std::max(0, visibleLines()));
}

QString DrawListView::lineText(int line) const {
  if (line < 1 || size_t(line) > lines_.size() / drawLineSize)
    return QString();
  const char *text = lines_.data() + size_t(line - 1) * drawLineSize;
  // The search for the end stops at drawLineSize, so a line that fills its whole record without a
  // closing zero is not read past its end.
  return QString::fromLatin1(text, qsizetype(strnlen(text, drawLineSize))).simplified();
}

QRect DrawListView::lineRect(int line) const {
  const int row = line - scroll_.topLine;
  return QRect(0, row * lineHeight_, width(), lineHeight_);
}

void DrawListView::announceTopLine() { announceDrawLine(this, firstShownLine()); }

void DrawListView::setListFont(const QFont &font) {
  font_ = font;
  QFontMetrics metrics(font_);
  // Never 0, because visibleLines() divides by it.
  lineHeight_ = std::max(1, metrics.height());
  charWidth_ = drawListCharWidth(metrics.averageCharWidth(), metrics.horizontalAdvance(QLatin1Char('M')));
}

void DrawListView::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  if (backgroundMode_ && !background_.isNull())
    painter.drawPixmap(rect(), background_);
  else
    painter.fillRect(rect(), palette().base());
  if (!showsLines())
    return;
  const int before = scroll_.topLine;
  // A taller window can leave the top line too far down. The correction is reported through the
  // event queue, so that the scroll bar is not moved in the middle of a paint.
  scroll_.clampForPaint(visibleLines());
  if (before != scroll_.topLine && topLineCorrected)
    QMetaObject::invokeMethod(
        this, [this] { topLineCorrected(); }, Qt::QueuedConnection);
  paintLines(painter);
}

void DrawListView::paintLines(QPainter &painter) {
  if (lines_.empty())
    return;
  const QRect area = rect();
  painter.setFont(font_);
  painter.setPen(palette().color(QPalette::Text));
  QFontMetrics metrics(font_);
  const std::array<int, kDrawListCells> widths = drawListCellWidths(charWidth_);
  // Column 0 stands for no column chosen yet and is painted like column 1.
  const int first = std::max(1, scroll_.firstColumn);
  const size_t lineCount = std::min<size_t>(size_t(scroll_.lineCount), lines_.size() / drawLineSize);

  int y = area.top();
  for (size_t line = size_t(scroll_.topLine); line <= lineCount; ++line, y += lineHeight_) {
    // Only whole lines are drawn. bottom() is the last pixel inside the area, hence the 1: in 40
    // pixels from 0, lines of 15 start at 0 and 15, and a third would end at 45.
    if (y + lineHeight_ > area.bottom() + 1)
      break;
    const char *text = lines_.data() + (line - 1) * drawLineSize;
    int x = area.left() + kLeftMargin;
    int baseline = y + metrics.ascent();
    for (int column = first - 1; column < kMaxLineCharacters && text[column] != '\0'; ++column) {
      painter.drawText(QPoint(x, baseline), QString(QChar(uchar(text[column]))));
      // The first kDrawListCells columns have widths of their own; the columns after them advance
      // by the plain character width.
      x += column < kDrawListCells ? widths[size_t(column)] : charWidth_;
      if (x > area.right())
        break;
    }
  }
}

} // namespace zeblo::ui
