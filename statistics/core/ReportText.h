// Formatted appends for the statistics reports.
#pragma once

#include <string>

namespace zeblo {

// Appends printf-style text to `text`.
void appendFormatted(std::string &text, const char *format, ...) __attribute__((format(printf, 2, 3)));

} // namespace zeblo
