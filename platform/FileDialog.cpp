/*
 * Asks the user for a file to open or save, or takes the answer from a script when one is active.
 * runFileDialog checks for a script first, so no window appears under one; otherwise it splits the
 * initial path into folder and name and sets up a Qt dialog with them. Scripts register themselves
 * on construction and restore the previous one on destruction, so they nest and must end in
 * reverse order.
 */
#include "platform/FileDialog.h"

#include "platform/HelpKey.h"
#include "platform/Text.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

namespace zeblo::platform {

namespace {

FileDialogScript *activeScript = nullptr;

bool isPattern(const QString &name) { return name.contains(u'*') || name.contains(u'?'); }

void abortTest(const FileDialogRequest &request) {
  qFatal("File dialog that no test script answers: title \"%s\", initial path \"%s\"",
         qPrintable(request.title), qPrintable(request.initialPath));
}

} // namespace

// "/tmp/a.zeb" gives "/tmp", "/a.zeb" gives "/", and a bare name gives an empty string, which
// leaves the dialog's own folder in place.
QString initialFolder(const QString &initialPath) {
  qsizetype slash = initialPath.lastIndexOf(u'/');
  if (slash < 0)
    return QString();
  return slash == 0 ? QStringLiteral("/") : initialPath.left(slash);
}

// Without a slash lastIndexOf returns -1, so mid(0) keeps the whole text. A path ending in a slash
// gives "*".
QString initialName(const QString &initialPath) {
  QString name = initialPath.mid(initialPath.lastIndexOf(u'/') + 1);
  return name.isEmpty() ? QStringLiteral("*") : name;
}

std::optional<QString> runFileDialog(QWidget *owner, const FileDialogRequest &request) {
  if (FileDialogScript *script = FileDialogScript::active())
    return script->take(request);

  QFileDialog dialog(owner, request.title);
  // The help button below is added to the dialog's own button box, which only Qt's widget dialog
  // has.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::DontConfirmOverwrite); // the caller asks about the path it writes
  dialog.setWindowModality(Qt::ApplicationModal);
  bool open = request.mode == FileDialogMode::Open;
  dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (!request.okText.isEmpty())
    dialog.setLabelText(QFileDialog::Accept, mnemonicText(request.okText));
  QString folder = initialFolder(request.initialPath);
  if (!folder.isEmpty())
    dialog.setDirectory(folder);
  // A pattern becomes the first name filter, with "*" as the alternative; a plain name is
  // preselected instead.
  QString name = initialName(request.initialPath);
  if (isPattern(name))
    dialog.setNameFilters({name, QStringLiteral("*")});
  else
    dialog.selectFile(name);
  if (request.help) {
    if (auto *buttons = dialog.findChild<QDialogButtonBox *>()) {
      QPushButton *help = buttons->addButton(QDialogButtonBox::Help);
      // Capturing request by reference works because exec returns before the caller's request can
      // go away.
      QObject::connect(help, &QPushButton::clicked, &dialog, [&request] { request.help(); });
    }
    answerHelpKey(&dialog, [&request] { request.help(); });
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return QFileInfo(dialog.selectedFiles().front()).absoluteFilePath();
}

FileDialogScript::FileDialogScript(std::initializer_list<std::optional<QString>> answers)
    : unscripted_(abortTest), previous_(activeScript) {
  for (const std::optional<QString> &answer : answers)
    answers_.push_back(Answer{answer.has_value(), answer.value_or(QString())});
  activeScript = this;
}

FileDialogScript::~FileDialogScript() { activeScript = previous_; }

FileDialogScript *FileDialogScript::active() { return activeScript; }

std::optional<QString> FileDialogScript::take(const FileDialogRequest &request) {
  // Recorded before the answer is looked up, so requests without an answer are kept too.
  requests_.append(request);
  if (answers_.empty()) {
    unscripted_(request);
    // Reached only if unscripted_ returns; the default handler, abortTest, ends the process.
    return std::nullopt;
  }
  Answer answer = answers_.front();
  answers_.pop_front();
  // An answer given as nullopt stands for a cancelled dialog.
  if (!answer.ok)
    return std::nullopt;
  return answer.path;
}

} // namespace zeblo::platform
