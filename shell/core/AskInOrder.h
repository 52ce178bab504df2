// Handlers that parts of the program add and take away again, asked in the order they were added
// until one gives the answer that ends the asking (a refusal to quit, a file taken).
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace zeblo {

template <class... Args> class AskInOrder {
public:
  using Handler = std::function<bool(Args...)>;

  // The key for remove.
  int add(Handler handler) {
    handlers_.emplace_back(nextKey_, std::move(handler));
    return nextKey_++;
  }
  void remove(int key) {
    std::erase_if(handlers_, [key](const auto &entry) { return entry.first == key; });
  }
  // True when a handler answered `ending`; the handlers after it are not asked.
  bool askUntil(bool ending, Args... args) const {
    auto handlers = handlers_; // a copy: a handler may add or remove handlers
    return std::any_of(handlers.begin(), handlers.end(),
                       [&](const auto &entry) { return entry.second(args...) == ending; });
  }

private:
  int nextKey_ = 1;
  std::vector<std::pair<int, Handler>> handlers_;
};

} // namespace zeblo
