// printf-style text that grows to whatever the format produces: nothing is ever cut off.
#pragma once

#include <string>

namespace zeblo {

// Appends printf-style text to `text`.
void appendFormatted(std::string &text, const char *format, ...) __attribute__((format(printf, 2, 3)));

// printf-style text as a string.
std::string formatText(const char *format, ...) __attribute__((format(printf, 1, 2)));

} // namespace zeblo
