#include "platform/ReportPdf.h"

#include "platform/PrintedPagesPainter.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <cstdio>
#include <memory>
#include <optional>

namespace zeblo::platform {

namespace {

constexpr double kMarginMm = 15;

// Qt's notes about the session it finds (no runtime folder, no session bus) are no business
// of a tool's user; what goes wrong with the PDF itself is reported as a failure.
void dropNotes(QtMsgType type, const QMessageLogContext &, const QString &message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// A GUI application on the offscreen platform, with the arguments it keeps for its lifetime.
class OffscreenApplication {
public:
  OffscreenApplication() : previousHandler_(qInstallMessageHandler(dropNotes)) {
    application_.emplace(argc_, argv_);
  }
  ~OffscreenApplication() {
    application_.reset();
    qInstallMessageHandler(previousHandler_);
  }
  OffscreenApplication(const OffscreenApplication &) = delete;
  OffscreenApplication &operator=(const OffscreenApplication &) = delete;

private:
  QtMessageHandler previousHandler_;
  int argc_ = 3;
  char name_[6] = "zeblo";
  char option_[10] = "-platform";
  char platform_[10] = "offscreen";
  char *argv_[4] = {name_, option_, platform_, nullptr};
  std::optional<QGuiApplication> application_;
};

// The fonts of a PDF need a GUI application, and a display must not: where none runs yet, one is
// made on the offscreen platform for the time of one PDF.
std::unique_ptr<OffscreenApplication> applicationForFonts() {
  if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
    return nullptr;
  return std::make_unique<OffscreenApplication>();
}

QPageSize localePaper() {
  return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                      : QPageSize::A4);
}

} // namespace

Outcome<std::string> reportPdf(const PrintedReport &report) {
  const std::unique_ptr<OffscreenApplication> application = applicationForFonts();
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator("ZEBLO");
    writer.setTitle(QString::fromLatin1(report.header.title.c_str()));
    writer.setPageLayout(QPageLayout(localePaper(), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
    if (!paintReport(report, writer))
      return Outcome<std::string>::failure(Message{"The PDF file could not be made.", "Export PDF"});
  }
  return Outcome<std::string>::success(std::string(bytes.constData(), size_t(bytes.size())));
}

} // namespace zeblo::platform
