// The program's view of its profile: applications holding keys with byte values of any length.
// The platform layer provides the file behind it; tests use a map.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zeblo {

using ProfileBytes = std::vector<uint8_t>;

class ProfileStore {
public:
  virtual ~ProfileStore() = default;
  virtual std::optional<ProfileBytes> read(const std::string &application, const std::string &key) const = 0;
  virtual bool write(const std::string &application, const std::string &key, const ProfileBytes &value) = 0;
  virtual bool removeKey(const std::string &application, const std::string &key) = 0;
  virtual bool removeApplication(const std::string &application) = 0;
};

// A profile held in memory only.
class MemoryProfileStore : public ProfileStore {
public:
  std::optional<ProfileBytes> read(const std::string &application, const std::string &key) const override {
    auto found = values_.find({application, key});
    if (found == values_.end())
      return std::nullopt;
    return found->second;
  }
  bool write(const std::string &application, const std::string &key, const ProfileBytes &value) override {
    values_[{application, key}] = value;
    return true;
  }
  bool removeKey(const std::string &application, const std::string &key) override {
    return values_.erase({application, key}) > 0;
  }
  bool removeApplication(const std::string &application) override {
    std::erase_if(values_, [&](const auto &entry) { return entry.first.first == application; });
    return true;
  }

private:
  std::map<std::pair<std::string, std::string>, ProfileBytes> values_;
};

} // namespace zeblo
