// The game file a ticket file belongs to, for opening a ticket file by itself (pmzeblo's command
// line, a ticket file opened from the desktop): the game's file name its header records, looked
// up in the ticket file's own folder.
#pragma once

#include "base/Outcome.h"

#include <string>

namespace zeblo {

// Whether the file is meant as a ticket file: its name ends in ".PLA" (any case) or it holds the
// ticket signature at offset 549.
bool looksLikeTicketFile(const std::string &path);

// The path of the ticket file's game: its folder followed by the recorded game file name. Refused
// with the PlayBox's "Play file is invalid or is for another game." when the file is no ticket
// file, when the recorded name is empty, holds a path separator or "..", or names no file there;
// a file that cannot be read gets the message of Play Open.
Outcome<std::string> gameFileOfTicketFile(const std::string &ticketPath);

} // namespace zeblo
