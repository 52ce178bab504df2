/*
 * Keeps the program's settings as byte values in a ProfileStore, with numbers held as the raw
 * bytes of a uint32_t. checkScreenAndVersion compares the stored screen size and version with the
 * current ones, then returns the old version. It replaces the size but leaves VERSION as it was;
 * storeProgramVersion is the step that writes it.
 */
#include "shell/core/ProfileSettings.h"

#include <cstring>

namespace zeblo {

std::optional<uint32_t> readU32(const ProfileStore &store, const char *application, const char *key) {
  std::optional<ProfileBytes> bytes = store.read(application, key);
  // A value longer than four bytes is accepted and only its start is used; a shorter one counts as
  // missing.
  if (!bytes || bytes->size() < sizeof(uint32_t))
    return std::nullopt;
  uint32_t value;
  std::memcpy(&value, bytes->data(), sizeof value);
  return value;
}

void writeU32(ProfileStore &store, const char *application, const char *key, uint32_t value) {
  ProfileBytes bytes(sizeof value);
  std::memcpy(bytes.data(), &value, sizeof value);
  store.write(application, key, bytes);
}

uint32_t checkScreenAndVersion(ProfileStore &store, uint32_t screenWidth, uint32_t screenHeight) {
  std::optional<uint32_t> width = readU32(store, kProfileApplication, "XRIGHT");
  std::optional<uint32_t> height = width ? readU32(store, kProfileApplication, "YTOP") : std::nullopt;
  std::optional<uint32_t> version = height ? readU32(store, kProfileApplication, "VERSION") : std::nullopt;

  writeU32(store, kProfileApplication, "XRIGHT", screenWidth);
  writeU32(store, kProfileApplication, "YTOP", screenHeight);

  // The reads are chained, so a version implies that width and height were read too and may be
  // dereferenced.
  bool unchanged = version && *width == screenWidth && *height == screenHeight && *version == kProgramVersion;
  if (!unchanged)
    forgetWindowPositions(store);
  return version.value_or(0);
}

void storeProgramVersion(ProfileStore &store) {
  writeU32(store, kProfileApplication, "VERSION", kProgramVersion);
}

bool closingMessageWanted(const ProfileStore &store) {
  return !store.read(kProfileApplication, "CLOSEMSG").has_value();
}

void setClosingMessageWanted(ProfileStore &store, bool wanted) {
  if (wanted)
    store.removeKey(kProfileApplication, "CLOSEMSG");
  else
    store.write(kProfileApplication, "CLOSEMSG", ProfileBytes{'N', 'O', 0});
}

void forgetWindowPositions(ProfileStore &store) { store.removeApplication(kPositionsApplication); }

} // namespace zeblo
