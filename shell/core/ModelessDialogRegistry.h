// The registry of the modeless dialogs that the dialog host opened: ten entries of the command
// that opened a dialog and its window. An entry whose window is empty is free. The table never
// grows and nothing is ever written past its ten entries: a dialog that finds no free entry is
// not opened.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zeblo {

inline constexpr size_t kModelessDialogEntries = 10;

template <class Window> class ModelessDialogRegistry {
public:
  struct Entry {
    uint16_t command = 0;
    Window window{};
  };

  // The index of the entry taken, or -1 when every entry is in use (nothing is written then).
  int add(uint16_t command, Window window) {
    for (size_t i = 0; i < entries_.size(); ++i)
      if (!entries_[i].window) {
        entries_[i] = Entry{command, window};
        return int(i);
      }
    return -1;
  }

  // Frees the window's entry; false when the window is not in the table.
  bool remove(const Window &window) {
    int i = indexOf(window);
    if (i < 0)
      return false;
    entries_[size_t(i)] = Entry{};
    return true;
  }

  int indexOf(const Window &window) const {
    if (!window)
      return -1;
    for (size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].window == window)
        return int(i);
    return -1;
  }

  // The command of the dialog with this window; 0 for a window not in the table.
  uint16_t commandOf(const Window &window) const {
    int i = indexOf(window);
    return i < 0 ? 0 : entries_[size_t(i)].command;
  }

  bool full() const {
    for (const Entry &e : entries_)
      if (!e.window)
        return false;
    return true;
  }

  void clear() { entries_.fill(Entry{}); }
  const std::array<Entry, kModelessDialogEntries> &entries() const { return entries_; }

private:
  std::array<Entry, kModelessDialogEntries> entries_{};
};

} // namespace zeblo
