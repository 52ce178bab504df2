/*
 * Feeds a list view with ticket lines taken from the document's current image. The row count is
 * kept in rows_ and refreshed by a full model reset whenever tickets change, a file opens or the
 * file closes, while data() formats a line on request and textOf() joins lines for copying.
 */
#include "playbox/ui/TicketListModel.h"

#include "playbox/core/TicketListText.h"
#include "playbox/ui/TicketDocument.h"

#include <algorithm>

namespace zeblo::ui {

TicketListModel::TicketListModel(const TicketDocument &tickets, unsigned cageCount, QObject *parent)
    : QAbstractListModel(parent), tickets_(tickets), cageCount_(cageCount) {
  for (auto signal : {&TicketDocument::ticketsChanged, &TicketDocument::opened, &TicketDocument::closed})
    connect(&tickets_, signal, this, &TicketListModel::reload);
  rows_ = int(listedTicketCount(tickets_.image()));
}

void TicketListModel::reload() {
  // The reset makes views drop their old indexes, selection included.
  beginResetModel();
  rows_ = int(listedTicketCount(tickets_.image()));
  endResetModel();
}

int TicketListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : rows_; }

QVariant TicketListModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= rows_ || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
    return {};
  return QString::fromLatin1(ticketListLine(tickets_.image(), size_t(index.row()), cageCount_));
}

QString TicketListModel::textOf(const QModelIndexList &rows) const {
  QModelIndexList sorted = rows;
  // A selection may come in the order it was picked: rows 5, 2, 3 are copied as 2, 3, 5.
  std::sort(sorted.begin(), sorted.end(),
            [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
  QString text;
  for (const QModelIndex &row : sorted)
    text += data(row).toString() + QLatin1Char('\n');
  return text;
}

} // namespace zeblo::ui
