// The program's settings in the profile: the screen and version check at start-up, the closing
// message and the reset of all window positions.
#pragma once

#include "shell/core/ProfileStore.h"

#include <cstdint>
#include <optional>

namespace zeblo {

inline constexpr const char *kProfileApplication = "PMZEBLO";
inline constexpr const char *kPositionsApplication = "PMZEBLOSWP";
// Keys of the positions application: the GameBox frame's position and the draw list's font.
inline constexpr const char *kGameBoxPositionKey = "SWPF";
inline constexpr const char *kListFontKey = "FONT";
inline constexpr uint32_t kProgramVersion = 1010;

std::optional<uint32_t> readU32(const ProfileStore &store, const char *application, const char *key);
void writeU32(ProfileStore &store, const char *application, const char *key, uint32_t value);

// Reads the screen size and version stored at the last start, stores the current screen size,
// and throws away every window position and the font when the screen or version changed or
// anything was missing. Returns the stored version (0 when there was none).
uint32_t checkScreenAndVersion(ProfileStore &store, uint32_t screenWidth, uint32_t screenHeight);

// A profile written by a later release refuses to run.
inline bool versionAccepted(uint32_t storedVersion) { return storedVersion <= kProgramVersion; }
void storeProgramVersion(ProfileStore &store);

// The closing confirmation is asked unless the key "CLOSEMSG" exists.
bool closingMessageWanted(const ProfileStore &store);
void setClosingMessageWanted(ProfileStore &store, bool wanted);

void forgetWindowPositions(ProfileStore &store);

} // namespace zeblo
