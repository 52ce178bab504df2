#include "base/Version.h"

namespace zeblo {

std::string_view versionString() { return ZEBLO_VERSION; }

} // namespace zeblo
