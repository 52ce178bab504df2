// The draw list of the GameBox: the lines of the current game in the list font from the first
// visible line and column on, or the background bitmap while no game is shown. It holds the
// scroll state and the font; the GameBox places it, scrolls it and takes its keys and pointer.
#pragma once

#include "shell/core/DrawListScroll.h"

#include <QFont>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <vector>

namespace zeblo::ui {

class DrawListView : public QWidget {
  Q_OBJECT
public:
  // lines: the display lines of the current game, drawLineSize bytes each.
  DrawListView(const std::vector<char> &lines, QWidget *parent);

  DrawListScroll &scroll() { return scroll_; }
  const DrawListScroll &scroll() const { return scroll_; }

  void setListFont(const QFont &font);
  QFont listFont() const { return font_; }
  int lineHeight() const { return lineHeight_; }
  int charWidth() const { return charWidth_; }
  int visibleLines() const { return height() / lineHeight_; }

  void setBackground(const QPixmap &background) { background_ = background; }
  void setBackgroundMode(bool on) { backgroundMode_ = on; }
  bool backgroundMode() const { return backgroundMode_; }
  // Whether the lines are painted: a game is shown, there is room, and no background.
  bool showsLines() const { return scroll_.topLine > 0 && !rect().isEmpty() && !backgroundMode_; }

  // The lines on screen (for assistive technology): the first (1-based), how many, the text of
  // line n read aloud (its fields separated by single blanks) and where it is drawn.
  int firstShownLine() const { return showsLines() ? scroll_.topLine : 0; }
  int shownLineCount() const;
  QString lineText(int line) const;
  QRect lineRect(int line) const;
  // Tells assistive technology that the line at the top is the current one (the client beneath
  // has the focus and the list scrolled, or the focus arrived).
  void announceTopLine();

  // Called (after the paint) when a paint pulled the top line back to a full last page.
  std::function<void()> topLineCorrected;

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  void paintLines(QPainter &painter);

  const std::vector<char> &lines_;
  DrawListScroll scroll_;
  QFont font_;
  int lineHeight_ = 15;
  int charWidth_ = 8;
  QPixmap background_;
  bool backgroundMode_ = true;
};

} // namespace zeblo::ui
