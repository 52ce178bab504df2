/*
 * Keeps the installer's two dialog layouts as text and turns the requested one into a
 * DialogTemplate, parsing it anew on each call.
 */
#include "install/ui/InstallTemplates.h"

namespace zeblo::install {

namespace {

// In dialog units, origin at the bottom left.
const char *const kChooseTemplate =
    "DIALOG \"ZEBLO Install\" 0 0 230 112 FONT \"10.Tms Rmn\" STYLE TITLEBAR|SYSMENU|BORDER\n"
    "CONTROL STATIC 1001 \"ZEBLO will be installed into the directory\" 8 96 214 9 CENTER\n"
    "CONTROL STATIC 1002 \"displayed in the Entry Field below.\" 8 87 214 9 CENTER\n"
    "CONTROL STATIC 1003 \"Modify this Entry Field if another\" 8 78 214 9 CENTER\n"
    "CONTROL STATIC 1004 \"path is desired.\" 8 69 214 9 CENTER\n"
    "CONTROL STATIC 1005 \"Select install when ready.\" 8 56 214 9 CENTER\n"
    "CONTROL ENTRY 101 \"\" 12 34 206 11 TABSTOP\n"
    "CONTROL PUSHBUTTON 105 \"Install\" 22 8 52 15 DEFAULT|TABSTOP\n"
    "CONTROL PUSHBUTTON 107 \"Cancel\" 89 8 52 15 TABSTOP\n"
    "CONTROL PUSHBUTTON 109 \"Help\" 156 8 52 15 HELP|TABSTOP\n";

// Heights count from the bottom, so the rows at 66, 52 and 38 run downwards, 14 units apart, with
// the buttons below them at 8. Labels end at 6 + 52 = 58, and the fields start 4 units further
// right at 62.
const char *const kCopyTemplate =
    "DIALOG \"Program Installation\" 0 0 300 86 FONT \"10.Tms Rmn\" STYLE TITLEBAR|SYSMENU|BORDER\n"
    "CONTROL STATIC 1101 \"From Path :\" 6 66 52 9 RIGHT\n"
    "CONTROL ENTRY 111 \"\" 62 66 230 9 READONLY\n"
    "CONTROL STATIC 1102 \"To Path :\" 6 52 52 9 RIGHT\n"
    "CONTROL ENTRY 113 \"\" 62 52 230 9 READONLY\n"
    "CONTROL STATIC 1103 \"Installing :\" 6 38 52 9 RIGHT\n"
    "CONTROL ENTRY 115 \"\" 62 38 230 9 READONLY\n"
    "CONTROL PUSHBUTTON 119 \"Start\" 78 8 56 15 DEFAULT|TABSTOP\n"
    "CONTROL PUSHBUTTON 121 \"Cancel\" 166 8 56 15 TABSTOP\n";

} // namespace

// An id other than kChooseDialog gets the copy dialog.
platform::DialogTemplate installDialogTemplate(int id) {
  QString error;
  std::optional<platform::DialogTemplate> parsed = platform::parseDialogTemplate(
      QByteArray(id == kChooseDialog ? kChooseTemplate : kCopyTemplate), &error);
  // A mistake in the template text stops a debug build here with the parser's message; where Qt's
  // assertions are disabled, the caller gets an empty template instead.
  Q_ASSERT_X(parsed, "installDialogTemplate", qPrintable(error));
  return parsed ? *parsed : platform::DialogTemplate{};
}

} // namespace zeblo::install
