// Menus from resource tables keyed by ids. Item texts are written as the resources write them:
// '~' marks the mnemonic and the text after '\t' is the shortcut shown (the keys themselves come
// from the accelerator table). Items, submenu headings included, are enabled and disabled by id.
#pragma once

#include <QString>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace zeblo::platform {

class Window;

struct MenuItem {
  MenuItem() = default; // a separator
  MenuItem(int itemId, QString itemText, std::vector<MenuItem> submenu = {}, bool startsDisabled = false)
      : id(itemId), text(std::move(itemText)), items(std::move(submenu)), disabled(startsDisabled) {}
  // An item that starts disabled.
  static MenuItem disabledItem(int id, QString text) { return MenuItem(id, std::move(text), {}, true); }

  int id = 0;
  QString text;                // empty for a separator
  std::vector<MenuItem> items; // a submenu when not empty
  bool disabled = false;
  bool checked = false;

  static MenuItem separator() { return MenuItem{}; }
};

// Fills the menu bar (or a pop-up menu); choosing an item sends its id to receiver's onCommand.
void buildMenu(QMenuBar *bar, const std::vector<MenuItem> &items, Window *receiver);
void buildMenu(QMenu *menu, const std::vector<MenuItem> &items, Window *receiver);

// The action of the item or submenu heading with this id, searched in submenus too.
QAction *findMenuItem(const QWidget *menu, int id);
// False when there is no item with this id.
bool enableMenuItem(const QWidget *menu, int id, bool enabled);
bool checkMenuItem(const QWidget *menu, int id, bool checked);
// True when the item exists and it and every submenu heading above it are enabled.
bool isMenuItemEnabled(const QWidget *menu, int id);
// The id of a menu item's action (0 for none).
int menuItemId(const QAction *action);

} // namespace zeblo::platform
