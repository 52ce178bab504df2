// A message for the user as the core reports it: the windows show it as a message box, the
// command-line tool prints its title and text.
#pragma once

#include <string>

namespace zeblo {

enum class MessageIcon { Error, Warning, Information };
enum class MessageButtons { Ok, Cancel, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct Message {
  std::string text;
  std::string title;
  MessageIcon icon = MessageIcon::Error;
  MessageButtons buttons = MessageButtons::Ok;

  bool operator==(const Message &) const = default;
};

} // namespace zeblo
