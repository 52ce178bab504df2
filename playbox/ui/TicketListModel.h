// The PlayBox's ticket list as a list model over the ticket document: one row per ticket, its
// line made when the view asks for it (playbox/core/TicketListText), so that a file of tens of
// thousands of tickets is shown without laying out its whole text. The model follows the
// document's signals.
#pragma once

#include <QAbstractListModel>

namespace zeblo::ui {

class TicketDocument;

class TicketListModel : public QAbstractListModel {
  Q_OBJECT
public:
  // cageCount: the game's cages, which decide where a ticket's separators are.
  TicketListModel(const TicketDocument &tickets, unsigned cageCount, QObject *parent = nullptr);

  int rowCount(const QModelIndex &parent = QModelIndex()) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  // The text of the rows, lines ending in a line feed, as the list's copy gives it.
  QString textOf(const QModelIndexList &rows) const;

private:
  void reload();

  const TicketDocument &tickets_;
  unsigned cageCount_;
  int rows_ = 0;
};

} // namespace zeblo::ui
