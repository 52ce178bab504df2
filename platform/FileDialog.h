// The file dialog for opening and for Save As: Qt's own (non-native) dialog with the caller's
// title, OK-button text, initial name ("directory/" + pattern or file name) and a Help button.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>

namespace zeblo::platform {

enum class FileDialogMode { Open, SaveAs };

struct FileDialogRequest {
  FileDialogMode mode = FileDialogMode::Open;
  QString title;
  QString okText;             // '~' marks the mnemonic, as in "~Open"
  QString initialPath;        // e.g. "/home/me/games/*.ZEB" or "/home/me/games/LOTTO.EXP"
  std::function<void()> help; // runs when Help is pressed; no Help button without it
};

// The chosen full path after OK; nullopt after Cancel.
std::optional<QString> runFileDialog(QWidget *owner, const FileDialogRequest &request);

// The folder and the file-name part of an initial path ("*.ZEB" when only a folder is given).
QString initialFolder(const QString &initialPath);
QString initialName(const QString &initialPath);

// Test hook, like MessageBoxScript: while an instance lives every file dialog is recorded and
// answered from the script (a path, or nullopt for Cancel); a dialog nobody scripted runs the
// unscripted handler (by default it aborts the test) and is cancelled.
class FileDialogScript {
public:
  using Handler = std::function<void(const FileDialogRequest &)>;

  FileDialogScript(std::initializer_list<std::optional<QString>> answers = {});
  ~FileDialogScript();
  FileDialogScript(const FileDialogScript &) = delete;
  FileDialogScript &operator=(const FileDialogScript &) = delete;

  void answer(const QString &path) { answers_.push_back(Answer{true, path}); }
  void cancel() { answers_.push_back(Answer{false, QString()}); }
  const QList<FileDialogRequest> &requests() const { return requests_; }
  int unanswered() const { return int(answers_.size()); }
  void setUnscriptedHandler(Handler handler) { unscripted_ = std::move(handler); }

  std::optional<QString> take(const FileDialogRequest &request);
  static FileDialogScript *active();

private:
  struct Answer {
    bool ok;
    QString path;
  };
  std::deque<Answer> answers_;
  QList<FileDialogRequest> requests_;
  Handler unscripted_;
  FileDialogScript *previous_;
};

} // namespace zeblo::platform
