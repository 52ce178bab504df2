/*
 * Opens a shared library at run time and serves its resources through the lookup function it
 * exports, ZebloFindResource. load or loadFile must succeed first; until then find yields nothing,
 * and the dialog and image methods, which get their bytes from find, return their empty or default
 * results. The library stays open until the destructor, because find_ points into it.
 */
#include "platform/ResourceModule.h"

#include "resources/engine/ZebloResources.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <dlfcn.h>

namespace zeblo::platform {

QString libraryFileName(const QString &name) { return QStringLiteral("lib%1.so").arg(name.toLower()); }

ResourceModule::~ResourceModule() {
  if (handle_)
    dlclose(handle_);
}

bool ResourceModule::loadFile(const QString &path) {
  // Once a library is loaded, further calls succeed without looking at the path.
  if (handle_)
    return true;
  // A path without a slash makes dlopen search the linker's folders, which the first attempt in
  // load relies on. RTLD_NOW makes unresolved symbols fail here and not at a later call.
  void *handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    error_ = QString::fromLocal8Bit(dlerror());
    return false;
  }
  auto find = reinterpret_cast<FindFunction>(dlsym(handle, "ZebloFindResource"));
  if (!find) {
    error_ = QStringLiteral("%1 has no resources").arg(path);
    dlclose(handle);
    return false;
  }
  // Both members are set only after both steps succeeded, so they are either both null or both
  // valid.
  handle_ = handle;
  find_ = find;
  error_.clear();
  return true;
}

bool ResourceModule::load(const QString &name) {
  QString file = libraryFileName(name);
  if (loadFile(file))
    return true;
  QString firstError = error_;
  // Next to the program, else in the installed private library folder.
  if (QCoreApplication::instance()) {
    // applicationDirPath needs an application object, hence the check around it.
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (loadFile(programFolder + u'/' + file) ||
        loadFile(programFolder + QStringLiteral("/../" ZEBLO_LIBRARY_DIR "/") + file))
      return true;
  }
  // The later attempts overwrote error_; the reason reported is that of the plain name.
  error_ = firstError;
  return false;
}

std::optional<QByteArray> ResourceModule::find(uint32_t type, uint32_t id) const {
  const void *data = nullptr;
  uint32_t size = 0;
  if (!find_ || !find_(type, id, &data, &size) || !data)
    return std::nullopt;
  // This constructor copies the bytes, so the result does not depend on the library staying
  // loaded.
  return QByteArray(static_cast<const char *>(data), qsizetype(size));
}

std::optional<DialogTemplate> ResourceModule::dialog(int id) const {
  std::optional<QByteArray> text = find(ZEBLO_RT_DIALOG, uint32_t(id));
  if (!text)
    return std::nullopt;
  QString error;
  std::optional<DialogTemplate> parsed = parseDialogTemplate(*text, &error);
  if (!parsed)
    qWarning("Dialog template %d is malformed: %s", id, qPrintable(error));
  return parsed;
}

QPixmap ResourceModule::image(uint32_t type, int id, QSize size) const {
  std::optional<QByteArray> svg = find(type, uint32_t(id));
  if (!svg)
    return QPixmap();
  QSvgRenderer renderer(*svg);
  if (!renderer.isValid())
    return QPixmap();
  QPixmap pixmap(size);
  // A new pixmap has undefined content, so it is cleared before the drawing goes on top.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  return pixmap;
}

QIcon ResourceModule::icon(int id) const {
  QPixmap pixmap = image(ZEBLO_RT_POINTER, id, QSize(42, 42));
  return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

QCursor ResourceModule::pointer(int id) const {
  QPixmap pixmap = image(ZEBLO_RT_POINTER, id, QSize(32, 32));
  return pixmap.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(pixmap);
}

} // namespace zeblo::platform
