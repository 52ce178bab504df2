// Single-byte texts of the program and its files, shown as Latin-1.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <string>

namespace zeblo::platform {

QString fromLatin1(const std::string &text);
// A fixed-size text field: up to its first NUL byte, never past size bytes.
QString fromLatin1Field(const char *field, size_t size);
// Characters outside Latin-1 become '?', so the result always has one byte per character.
std::string toLatin1(const QString &text);

// "~Open" (mnemonic marked by '~') as Qt writes it ("&Open"); a literal '&' is doubled.
QString mnemonicText(const QString &text);

} // namespace zeblo::platform
