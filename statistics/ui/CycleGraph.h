// The number cycle graph: one bar per cycle on a black ground, a grid every two draws with
// labels every ten, lengths above 40 drawn 40 high with the real length written over them. The
// same code paints the window and the pictures saved from it (PNG or SVG).
#pragma once

#include "statistics/core/CycleLengths.h"

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

class QPainter;

namespace zeblo::ui {

struct CycleGraph {
  CycleLengths cycles;
  QColor colour = Qt::green;
  QPixmap bar;    // bitmap 466, stretched over every bar
  QPixmap marker; // the cycle's marker bitmap, over the first bar when the range starts with a hit
};

// Height in pixels of the strip at the top that holds the buttons (42) and the status line (20):
// the graph never draws into it beyond the pale strip right of the buttons.
inline constexpr int kCycleTopStrip = 62;
inline constexpr int kCycleButtonRow = 42;

// The graph as the window shows it, over the whole client of this size.
void paintCycleGraph(QPainter &painter, const QSize &size, const CycleGraph &graph);

// The picture "Save Graph..." writes for a client of clientSize: a caption (what the graph shows,
// wrapped when the width asks for it) over the graph at the window's scale, and nothing of the
// window's buttons and status line.
struct SavedGraphLayout {
  QSize size;            // of the whole picture
  int captionHeight = 0; // the graph starts below the caption
};
SavedGraphLayout savedGraphLayout(const QSize &clientSize, const QString &caption);
void paintSavedGraph(QPainter &painter, const QSize &clientSize, const CycleGraph &graph,
                     const QString &caption);

} // namespace zeblo::ui
