/*
 * Turns help sources into one library file. It stops at the first source that cannot be read, but
 * reports the problems found by HelpLibrary::build together, and writes the output only once the
 * build has succeeded.
 */
#include "platform/HelpBuild.h"

#include "platform/AtomicFile.h"
#include "platform/HelpLibrary.h"

namespace zeblo::platform {

int buildHelpLibrary(const std::string &output, const std::vector<std::string> &sources,
                     std::ostream &errors) {
  std::vector<HelpSource> texts;
  for (const std::string &source : sources) {
    HelpSource text{QString::fromStdString(source), {}};
    if (!readWholeFile(text.name, text.text).ok) {
      errors << source << ": cannot be read\n";
      return 1;
    }
    texts.push_back(std::move(text));
  }
  QStringList problems;
  std::optional<QByteArray> library = HelpLibrary::build(texts, problems);
  // Printed before the result is tested, since a refused build explains itself only here.
  for (const QString &problem : problems)
    errors << problem.toStdString() << '\n';
  if (!library)
    return 1;
  if (!writeFileAtomically(QString::fromStdString(output), *library).ok) {
    errors << output << ": cannot be written\n";
    return 1;
  }
  return 0;
}

} // namespace zeblo::platform
