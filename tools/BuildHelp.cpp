// zeblo_build_help OUTPUT SOURCE...: joins the help sources into the help library PMZEBLO.HLP
// and refuses a source the help reader cannot show as written.
#include "platform/HelpBuild.h"

#include <iostream>

int main(int argc, char **argv) {
  if (argc < 3) {
    std::cerr << "usage: zeblo_build_help OUTPUT SOURCE...\n";
    return 2;
  }
  return zeblo::platform::buildHelpLibrary(argv[1], std::vector<std::string>(argv + 2, argv + argc),
                                           std::cerr);
}
