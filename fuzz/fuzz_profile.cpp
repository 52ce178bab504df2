// Reads arbitrary bytes as a profile file. What the reader accepts must come back unchanged
// when it is written and read again, since every change rewrites the whole file.
#include "platform/Profile.h"

#include <cstddef>
#include <cstdint>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using zeblo::platform::Profile;
  std::optional<Profile::Contents> contents =
      Profile::parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
  if (!contents)
    return 0;
  std::optional<Profile::Contents> again = Profile::parse(Profile::serialize(*contents));
  if (!again || *again != *contents)
    __builtin_trap(); // a profile that does not survive its own save
  return 0;
}
