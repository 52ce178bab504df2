/*
 * Builds Qt menus from a tree of MenuItem and later finds their entries by id. itemAction and
 * buildMenu call each other, one round for each submenu level. Every action carries its id as a
 * property, so the find, enable and check functions need only the finished menu and no table
 * beside it.
 */
#include "platform/Menu.h"

#include "platform/Text.h"
#include "platform/Window.h"

#include <QMenu>
#include <QMenuBar>

namespace zeblo::platform {

namespace {

constexpr char kIdProperty[] = "zebloMenuId";

QAction *itemAction(QWidget *parent, const MenuItem &item, Window *receiver) {
  QAction *action = nullptr;
  // Submenu entries decide first, then empty text makes a separator; what remains is a command.
  if (!item.items.empty()) {
    auto *submenu = new QMenu(mnemonicText(item.text), parent);
    buildMenu(submenu, item.items, receiver);
    action = submenu->menuAction();
  } else {
    action = new QAction(mnemonicText(item.text), parent);
    if (item.text.isEmpty()) {
      action->setSeparator(true);
    } else if (receiver) {
      // The id is copied because the lambda outlives item. The connection ends with parent, but
      // receiver is a plain pointer and must live as long as the menu can be used. Without a
      // receiver, choosing the item sends nothing.
      int id = item.id;
      QObject::connect(action, &QAction::triggered, parent, [receiver, id] { receiver->onCommand(id); });
    }
  }
  // Headings get their id too, which lets them be disabled like items.
  action->setProperty(kIdProperty, item.id);
  action->setEnabled(!item.disabled);
  if (item.checked) {
    action->setCheckable(true);
    action->setChecked(true);
  }
  return action;
}

void addItems(QWidget *parent, const std::vector<MenuItem> &items, Window *receiver) {
  for (const MenuItem &item : items)
    parent->addAction(itemAction(parent, item, receiver));
}

// Searches actions depth first; parents collects the submenu headings on the way.
QAction *search(const QWidget *menu, int id, std::vector<QAction *> *parents) {
  for (QAction *action : menu->actions()) {
    // Separators have id 0 by default and must not answer a search for 0.
    if (action->isSeparator())
      continue;
    // A heading is tested before its contents, and the first of several equal ids wins.
    if (menuItemId(action) == id)
      return action;
    if (QMenu *submenu = action->menu()) {
      // Pushed before going down and popped after a miss, so a hit leaves exactly the path. With
      // item 5 in Recent in File, parents ends as File, Recent; for Recent itself it holds File
      // alone.
      if (parents)
        parents->push_back(action);
      if (QAction *found = search(submenu, id, parents))
        return found;
      if (parents)
        parents->pop_back();
    }
  }
  return nullptr;
}

} // namespace

void buildMenu(QMenuBar *bar, const std::vector<MenuItem> &items, Window *receiver) {
  addItems(bar, items, receiver);
}

void buildMenu(QMenu *menu, const std::vector<MenuItem> &items, Window *receiver) {
  addItems(menu, items, receiver);
}

// An action that was not built here has no such property and also gives 0.
int menuItemId(const QAction *action) { return action ? action->property(kIdProperty).toInt() : 0; }

QAction *findMenuItem(const QWidget *menu, int id) { return menu ? search(menu, id, nullptr) : nullptr; }

bool enableMenuItem(const QWidget *menu, int id, bool enabled) {
  QAction *action = findMenuItem(menu, id);
  if (action)
    action->setEnabled(enabled);
  return action != nullptr;
}

bool checkMenuItem(const QWidget *menu, int id, bool checked) {
  QAction *action = findMenuItem(menu, id);
  if (action) {
    // A mark needs a checkable action, and buildMenu makes only the initially checked items
    // checkable.
    action->setCheckable(true);
    action->setChecked(checked);
  }
  return action != nullptr;
}

bool isMenuItemEnabled(const QWidget *menu, int id) {
  std::vector<QAction *> parents;
  QAction *action = menu ? search(menu, id, &parents) : nullptr;
  if (!action || !action->isEnabled())
    return false;
  // Disabling a heading leaves the actions inside it enabled, so the path has to be checked as
  // well.
  for (QAction *parent : parents)
    if (!parent->isEnabled())
      return false;
  return true;
}

} // namespace zeblo::platform
