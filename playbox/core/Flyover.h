// The flyover line of the PlayBox: the text shown while the pointer is over a control of the
// PlayBox or one of its tool windows, and the pointer alternation on each change of text.
#pragma once

#include <string>

namespace zeblo {

// The states some texts depend on.
struct FlyoverContext {
  bool alternateSet = false;   // Winners Circle "Alternate"
  bool inclusiveSet = true;    // Bucket "Inclusive"
  bool builderRandom = true;   // Ticket Builder "Random" selected
  unsigned selectorMode = 335; // manual ticket selector mode (335, 336, 337)
};

// The text of control id; empty for a control without one.
std::string flyoverText(int id, const FlyoverContext &context);

// Alternates the two flyover pointers (390, 391): each change of text switches to the other.
class FlyoverLine {
public:
  // True when the text changed (the line is then updated). A new non-empty text switches the
  // pointer; an empty text leaves it (the normal pointer shows there).
  bool show(const std::string &text);
  const std::string &text() const { return text_; }
  int pointerId() const { return pointer_; }

private:
  std::string text_;
  int pointer_ = 391;
};

} // namespace zeblo
