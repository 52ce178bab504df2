#include "shell/ui/CommandRegistry.h"

namespace zeblo::ui {

void CommandRegistry::add(int id, Handler handler) { handlers_[id] = std::move(handler); }

void CommandRegistry::remove(int id) { handlers_.erase(id); }

bool CommandRegistry::run(int id) const {
  auto found = handlers_.find(id);
  if (found == handlers_.end() || !found->second)
    return false;
  // A copy: the handler may replace or remove its own registration while it runs.
  Handler handler = found->second;
  handler();
  return true;
}

} // namespace zeblo::ui
