// The program's own resources (resources/program): the string table, menu 1, accelerator table 1,
// the help tables, the "Product information" dialog template and the bitmaps 304 and 387 with
// the frame icon, read from the program's Qt resource file.
#pragma once

#include "platform/Accelerators.h"
#include "platform/Menu.h"

#include <QByteArray>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace zeblo::ui {

// Ids of the program's string table.
namespace programstring {
constexpr int GameFilePattern = 1; // "*.ZEB"
constexpr int ProgramName = 3;     // "PMZEBLO"
constexpr int HelpLibrary = 9;     // "PMZEBLO.HLP"
constexpr int OpenTitle = 10;      // "Open"
constexpr int OpenButton = 11;     // "~Open"
constexpr int HelpTitle = 12;      // "Zeblo Help"
constexpr int SaveAsTitle = 13;    // "SaveAs"
constexpr int SaveButton = 14;     // "Save"
constexpr int ImportTitle = 20;    // "Import"
constexpr int ExportTitle = 26;    // "Export"
constexpr int GameBoxTitle = 72;   // "The GameBox"
constexpr int EngineLibrary = 384; // "ZEBLO", the name libzeblo.so is loaded by
} // namespace programstring

// A string of the program's string table; nullopt when there is none with this id.
std::optional<QString> loadProgramString(int id);
// The text of a string the program cannot run without (its absence is a build fault).
QString programString(int id);

std::vector<platform::MenuItem> loadMenu(int id);
std::vector<platform::Accelerator> loadAccelerators(int id);

struct HelpTableEntry {
  int frameId = 0;
  int subtable = 0;
  int extendedPanel = 0;
};
struct HelpTables {
  std::vector<HelpTableEntry> table;       // help table 1000
  std::map<int, std::map<int, int>> items; // subtable id -> item id -> panel
};
HelpTables loadHelpTables();

QByteArray loadDialogTemplateText(int id);

// The program's bitmaps by id (304 background, 387 banner) as SVG documents, and renderings.
QByteArray loadBitmapSvg(int id);
QPixmap renderBitmap(int id, const QSize &size = QSize(), qreal devicePixelRatio = 1.0);
QIcon frameIcon();

// Parsers of the resource scripts, for the loaders above and for tests.
std::map<int, QString> parseStringTable(const QString &text);
std::vector<platform::MenuItem> parseMenu(const QString &text);
std::vector<platform::Accelerator> parseAccelerators(const QString &text);
HelpTables parseHelpTables(const QString &text);

} // namespace zeblo::ui
