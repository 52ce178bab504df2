#include "shell/core/Version.h"

#include <cstring>
#include <iostream>

namespace {

constexpr const char *kUsage = "usage: zeblo [--help] [--version] COMMAND [ARGS]\n";

} // namespace

int main(int argc, char *argv[]) {
  if (argc < 2) {
    std::cerr << kUsage;
    return 2;
  }
  if (std::strcmp(argv[1], "--version") == 0) {
    std::cout << "zeblo " << zeblo::versionString() << '\n';
    return 0;
  }
  if (std::strcmp(argv[1], "--help") == 0) {
    std::cout << kUsage;
    return 0;
  }
  std::cerr << "zeblo: unknown command '" << argv[1] << "'\n" << kUsage;
  return 2;
}
