#include "playbox/ui/TicketListView.h"

#include "playbox/ui/TicketListModel.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

namespace zeblo::ui {

namespace {
constexpr int kLayoutBatch = 500;
}

TicketListView::TicketListView(TicketListModel &model, QWidget *parent) : QListView(parent), model_(model) {
  setModel(&model_);
  // Every line has the height of the font: the view measures one, not tens of thousands. The
  // lines are placed a batch at a time while events are processed, so that a new list shows
  // its first screenful at once and a large file keeps no one waiting.
  setUniformItemSizes(true);
  setLayoutMode(QListView::Batched);
  setBatchSize(kLayoutBatch);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTextElideMode(Qt::ElideNone);
  QFont fixed(QStringLiteral("Monospace"));
  fixed.setStyleHint(QFont::TypeWriter);
  setFont(fixed);
  setAccessibleName(tr("Tickets"));

  auto *copy = new QAction(tr("&Copy"), this);
  copy->setShortcuts(QKeySequence::Copy);
  copy->setShortcutContext(Qt::WidgetShortcut);
  connect(copy, &QAction::triggered, this, &TicketListView::copySelection);
  auto *all = new QAction(tr("Select &All"), this);
  all->setShortcut(QKeySequence::SelectAll);
  all->setShortcutContext(Qt::WidgetShortcut);
  connect(all, &QAction::triggered, this, &QAbstractItemView::selectAll);
  addActions({copy, all});
  setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TicketListView::copySelection() {
  const QModelIndexList rows = selectionModel()->selectedIndexes();
  if (!rows.isEmpty())
    QGuiApplication::clipboard()->setText(model_.textOf(rows));
}

QString TicketListView::text() const {
  QModelIndexList rows;
  for (int r = 0; r < model_.rowCount(); ++r)
    rows.append(model_.index(r));
  return model_.textOf(rows);
}

} // namespace zeblo::ui
