// The PlayBox's ticket list (control 104): a read-only list of the ticket lines in a fixed
// font, one item per ticket. The user scrolls it, selects lines with the mouse or the keyboard
// and copies them (Ctrl+C, Ctrl+Insert or the context menu), as from a read-only text field.
#pragma once

#include <QListView>

namespace zeblo::ui {

class TicketListModel;

class TicketListView : public QListView {
  Q_OBJECT
public:
  TicketListView(TicketListModel &model, QWidget *parent);

  // Copies the selected lines to the clipboard, each ending in a line feed.
  void copySelection();
  // The lines the list shows, each ending in a line feed.
  QString text() const;

private:
  TicketListModel &model_;
};

} // namespace zeblo::ui
