// The resource module: libzeblo.so loaded once by name, from which the windows take their
// dialog templates and the images of their buttons and pointers.
#pragma once

#include "platform/DialogTemplate.h"

#include <QByteArray>
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <cstdint>
#include <optional>

namespace zeblo::platform {

// "ZEBLO" (string 384) names libzeblo.so.
QString libraryFileName(const QString &name);

class ResourceModule {
public:
  ResourceModule() = default;
  ~ResourceModule();
  ResourceModule(const ResourceModule &) = delete;
  ResourceModule &operator=(const ResourceModule &) = delete;

  // Loads the library by name: first as the dynamic linker finds it (the program's rpath
  // $ORIGIN), then from the program's own folder. False (see errorString) when neither works.
  bool load(const QString &name);
  // Loads the library file at path.
  bool loadFile(const QString &path);
  bool isLoaded() const { return handle_ != nullptr; }
  QString errorString() const { return error_; }

  std::optional<QByteArray> find(uint32_t type, uint32_t id) const;
  // The template of dialog id; nullopt when it is missing or malformed.
  std::optional<DialogTemplate> dialog(int id) const;
  // Images (SVG) rendered at the given size; null when missing.
  QPixmap image(uint32_t type, int id, QSize size) const;
  QIcon icon(int id) const;      // a button image: the 42 x 42 icon of id
  QCursor pointer(int id) const; // a pointer image, hot spot in its centre; the arrow when missing

private:
  using FindFunction = int (*)(uint32_t, uint32_t, const void **, uint32_t *);
  void *handle_ = nullptr;
  FindFunction find_ = nullptr;
  QString error_;
};

} // namespace zeblo::platform
