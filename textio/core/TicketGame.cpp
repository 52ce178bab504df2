/*
 * Recognises a ticket file by its suffix or signature and turns the game name in its header into a
 * path beside it. The two public functions judge separately: a file accepted for its suffix alone
 * can still be refused by gameFileOfTicketFile, which insists on the signature. Whether the
 * records fit the file is not examined here but in isTicketFileOf.
 */
#include "textio/core/TicketGame.h"

#include "base/FileIo.h"
#include "base/FileNames.h"
#include "textio/core/TicketFile.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <sys/stat.h>

namespace zeblo {

namespace {

bool hasTicketSuffix(const std::string &path) {
  std::string name = fileNameOf(path);
  size_t dot = name.find_last_of('.');
  if (dot == std::string::npos)
    return false;
  std::string suffix = name.substr(dot + 1);
  // Only the part behind the last dot counts: "week.old.pla" gives "PLA". The unsigned char
  // parameter matters because toupper is undefined for negative values.
  std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                 [](unsigned char c) { return char(std::toupper(c)); });
  return suffix == "PLA";
}

bool hasTicketSignature(const std::vector<uint8_t> &bytes) {
  if (bytes.size() < sizeof(TicketFileHeader))
    return false;
  const auto &header = *reinterpret_cast<const TicketFileHeader *>(bytes.data());
  return std::memcmp(header.ticketSignature, kTicketSignature, sizeof header.ticketSignature) == 0;
}

// A recorded name is a bare file name: never a path, never a way out of the folder.
bool isBareFileName(const std::string &name) {
  // The search for ".." covers the whole name, so "A..B" is refused as well.
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}

bool isRegularFile(const std::string &path) {
  struct stat info {};
  // stat follows symbolic links, so a link to a regular file passes while a folder does not.
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

bool looksLikeTicketFile(const std::string &path) {
  // The suffix decides without the file being opened, so even a missing file passes by its name.
  if (hasTicketSuffix(path))
    return true;
  std::vector<uint8_t> bytes;
  return readWholeFile(path, bytes, kMaxTicketFileSize).ok && hasTicketSignature(bytes);
}

Outcome<std::string> gameFileOfTicketFile(const std::string &ticketPath) {
  std::vector<uint8_t> bytes;
  FileResult read = readWholeFile(ticketPath, bytes, kMaxTicketFileSize);
  if (!read.ok && !read.tooLarge())
    return Outcome<std::string>::failure(
        Message{"Cannot open play file.", "Play Open", MessageIcon::Error, MessageButtons::Ok});
  if (!read.ok || !hasTicketSignature(bytes))
    return Outcome<std::string>::failure(invalidTicketFileMessage());
  const auto &header = *reinterpret_cast<const TicketFileHeader *>(bytes.data());
  std::string name(header.ticketGameName, strnlen(header.ticketGameName, sizeof header.ticketGameName));
  std::string gamePath = folderOf(ticketPath) + name;
  // The name is tested first, so a path built from a name with a separator never reaches stat.
  if (!isBareFileName(name) || !isRegularFile(gamePath))
    return Outcome<std::string>::failure(invalidTicketFileMessage());
  return Outcome<std::string>::success(gamePath);
}

} // namespace zeblo
