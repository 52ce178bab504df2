/*
 * Turns F1 and direct requests into HTML pages in one reused help window. An event filter on the
 * whole application catches F1, works out an item id from the menu or focused control, and looks
 * up its panel in a table keyed by the frame's id. Panel number 0 means "none" throughout.
 * associate() must have succeeded before F1, context, general or keys help can answer, while the
 * index and panels asked for by number need no frame.
 */
#include "platform/HelpManager.h"

#include "platform/Control.h"
#include "platform/FrameWindow.h"
#include "platform/Menu.h"
#include "platform/Window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

namespace zeblo::platform {

// Two lookups in a row: with frame 5 on subtable 2 and item 101 mapped to 30 there, (5, 101) gives
// 30. An unknown frame, a subtable id without a subtable and an unlisted item all give 0.
int HelpTable::panelFor(int frameId, int itemId) const {
  auto frame = frames.find(frameId);
  if (frame == frames.end())
    return 0;
  auto subtable = subtables.find(frame->second.subtable);
  if (subtable == subtables.end())
    return 0;
  auto item = subtable->second.find(itemId);
  return item == subtable->second.end() ? 0 : item->second;
}

int HelpTable::extendedPanel(int frameId) const {
  auto frame = frames.find(frameId);
  return frame == frames.end() ? 0 : frame->second.extendedPanel;
}

HelpInstance::HelpInstance(HelpParameters parameters) : parameters_(std::move(parameters)) {}

// The window's buttons and links hold a plain pointer to this instance, so the window must not
// outlive it. window_ is null if the window is already gone, and deleting null does nothing.
HelpInstance::~HelpInstance() {
  qApp->removeEventFilter(this);
  delete window_;
}

std::unique_ptr<HelpInstance> HelpInstance::create(const HelpParameters &parameters) {
  std::unique_ptr<HelpInstance> instance(new HelpInstance(parameters));
  if (!instance->library_.load(parameters.libraryPath))
    return nullptr;
  return instance;
}

bool HelpInstance::associate(Window *frame) {
  if (!frame || !frame->widget())
    return false;
  // A refused frame returns above, so the earlier association stays in force.
  frame_ = frame;
  frameWidget_ = frame->widget();
  // The filter sits on the application because key presses go to child widgets, menus and dialogs
  // rather than to the frame. Associating again only changes the frame; there is still one filter.
  qApp->removeEventFilter(this);
  qApp->installEventFilter(this);
  return true;
}

// frameWidget_ clears itself when the widget is destroyed but frame_ does not, so a null widget is
// the sign not to touch frame_.
QWidget *HelpInstance::frameWidget() const { return frame_ ? frameWidget_.data() : nullptr; }

HelpWindow *HelpInstance::ensureWindow() {
  if (!window_)
    window_ = new HelpWindow(this, parameters_.title);
  // Done before show(), so that the window already has the right owner when it appears.
  window_->keepBeside(QApplication::activeModalWidget());
  window_->show();
  window_->raise();
  return window_;
}

bool HelpInstance::displayPanel(int panel) {
  const HelpPanel *found = library_.panel(panel);
  // An unknown number returns before anything changes: the window and shownPanel_ keep their
  // state.
  if (!found)
    return false;
  shownPanel_ = panel;
  ensureWindow()->showHtml(HelpLibrary::toHtml(*found));
  return true;
}

bool HelpInstance::showIndex() {
  QString html = QStringLiteral("<h2>Index</h2><ul>");
  std::vector<const HelpPanel *> panels;
  for (const auto &[number, panel] : library_.panels())
    panels.push_back(&panel);
  std::sort(panels.begin(), panels.end(), [](const HelpPanel *a, const HelpPanel *b) {
    return QString::localeAwareCompare(a->title, b->title) < 0;
  });
  // Each link reads like "panel:12", which the window's anchorClicked handler turns back into
  // displayPanel(12). Escaping makes a '<' or '&' in a title show as text.
  for (const HelpPanel *panel : panels)
    html += QStringLiteral("<li><a href=\"panel:%1\">%2</a></li>")
                .arg(panel->number)
                .arg(panel->title.toHtmlEscaped());
  html += QStringLiteral("</ul>");
  shownPanel_ = 0;
  ensureWindow()->showHtml(html);
  return true;
}

bool HelpInstance::showGeneralHelp() {
  if (!frame_ || !frameWidget_)
    return false;
  int panel = parameters_.table.extendedPanel(frameIdOf(frameWidget_));
  if (panel && displayPanel(panel))
    return true;
  // Reached when the table has no panel for the frame or the library lacks it. Telling the frame
  // counts as an answer, hence true.
  frame_->onExtendedHelpUndefined();
  return true;
}

bool HelpInstance::showKeysHelp() {
  if (!frame_ || !frameWidget_)
    return false;
  int panel = frame_->keysHelpPanel();
  return panel && displayPanel(panel);
}

bool HelpInstance::showUsingHelp() { return displayPanel(parameters_.usingHelpPanel); }

// Tries the table's panel, then the frame's own handler, then general help; the first that answers
// ends the search.
bool HelpInstance::contextHelp(int itemId) {
  if (!frame_ || !frameWidget_)
    return false;
  int panel = parameters_.table.panelFor(frameIdOf(frameWidget_), itemId);
  if (panel && displayPanel(panel))
    return true;
  if (frame_->onHelpSubitemNotFound(itemId))
    return true;
  return showGeneralHelp();
}

namespace {

// The widget that owns w's window: a menu's owner is the widget it pops up from.
QWidget *ownerOf(QWidget *w) {
  if (auto *menu = qobject_cast<QMenu *>(w))
    return menu->parentWidget();
  return w->parentWidget();
}

// Climbs from window to window. For a button in a dialog owned by the frame, the first round sees
// the dialog, the second the frame. It can match only if frame is itself a top-level window.
bool belongsTo(QWidget *w, const QWidget *frame) {
  for (; w; w = ownerOf(w->window()))
    if (w->window() == frame)
      return true;
  return false;
}

// The item F1 asks about: the highlighted menu item, or the focused control (or its nearest
// parent with an id).
int itemOf(QWidget *receiver) {
  if (auto *menu = qobject_cast<QMenu *>(receiver))
    return menuItemId(menu->activeAction());
  // An id of 0 counts as no id, so the unnumbered inner part of a control gets the id of the
  // control around it.
  for (QWidget *w = QApplication::focusWidget() ? QApplication::focusWidget() : receiver; w;
       w = w->parentWidget())
    if (int id = controlId(w))
      return id;
  return 0;
}

} // namespace

bool HelpInstance::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_F1)
    return false;
  auto *receiver = qobject_cast<QWidget *>(watched);
  QWidget *frame = frameWidget();
  // Key presses also pass through QWindow objects, which are not widgets; those go on untouched,
  // and the widget's own delivery is answered.
  if (!receiver || !frame || !belongsTo(receiver, frame))
    return false;
  // Another window of the frame's family (a dialog, a frame with help of its own) answers F1
  // itself (platform/HelpKey.h).
  if (receiver->window() != frame && !qobject_cast<QMenu *>(receiver) &&
      dynamic_cast<Window *>(receiver->window()))
    return false;
  contextHelp(itemOf(receiver));
  // Consumes the key, so it does not travel on to the receiver or its parents.
  return true;
}

HelpWindow::HelpWindow(HelpInstance *instance, const QString &title) : browser_(new QTextBrowser(this)) {
  setWindowTitle(title);
  // Closing only hides the window, which keeps its history for the next request.
  setAttribute(Qt::WA_DeleteOnClose, false);
  // Otherwise the browser would try to load "panel:12" as a document itself.
  browser_->setOpenLinks(false);
  connect(browser_, &QTextBrowser::anchorClicked, this, [instance](const QUrl &url) {
    if (url.scheme() == QLatin1String("panel"))
      instance->displayPanel(url.path().toInt());
  });
  auto *buttons = new QHBoxLayout;
  auto add = [&](const QString &text, auto action) {
    auto *button = new QPushButton(text, this);
    connect(button, &QPushButton::clicked, this, action);
    buttons->addWidget(button);
  };
  add(tr("&Back"), [this] { back(); });
  add(tr("&Index"), [instance] { instance->showIndex(); });
  add(tr("&General help"), [instance] { instance->showGeneralHelp(); });
  add(tr("&Keys help"), [instance] { instance->showKeysHelp(); });
  add(tr("&Using help"), [instance] { instance->showUsingHelp(); });
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(browser_);
  layout->addLayout(buttons);
  resize(520, 420);
}

void HelpWindow::keepBeside(QWidget *modal) {
  // A widget that was never shown has no windowHandle() until winId() creates the native window.
  winId(); // the window handle
  QWindow *owner = modal ? modal->window()->windowHandle() : nullptr;
  if (windowHandle()->transientParent() != owner)
    windowHandle()->setTransientParent(owner);
}

void HelpWindow::showHtml(const QString &html, bool remember) {
  if (remember)
    history_.push_back(html);
  browser_->setHtml(html);
}

QString HelpWindow::currentText() const { return browser_->toPlainText(); }

// The last entry is the page on screen. After A, B, C this drops C and shows B without storing it
// again, leaving A, B.
void HelpWindow::back() {
  if (history_.size() < 2)
    return;
  history_.pop_back();
  showHtml(history_.back(), false);
}

} // namespace zeblo::platform
