// The build step that makes PMZEBLO.HLP from the help sources and refuses what the help reader
// cannot show as written.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zeblo::platform {

// Writes the library made of sources (in this order) to output; 0 on success, else 1 with one
// "<source>:<line>: <what>" line per problem on errors, and nothing written.
int buildHelpLibrary(const std::string &output, const std::vector<std::string> &sources,
                     std::ostream &errors);

} // namespace zeblo::platform
