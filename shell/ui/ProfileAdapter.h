// The core's view of the profile (zeblo::ProfileStore) on the platform's profile file. Without an
// open profile every read finds nothing and every write is skipped.
#pragma once

#include "platform/Profile.h"
#include "shell/core/ProfileStore.h"

namespace zeblo::ui {

class ProfileAdapter : public ProfileStore {
public:
  explicit ProfileAdapter(platform::Profile &profile) : profile_(profile) {}

  std::optional<ProfileBytes> read(const std::string &application, const std::string &key) const override {
    std::optional<QByteArray> bytes =
        profile_.query(QString::fromLatin1(application), QString::fromLatin1(key));
    if (!bytes)
      return std::nullopt;
    return ProfileBytes(bytes->begin(), bytes->end());
  }
  bool write(const std::string &application, const std::string &key, const ProfileBytes &value) override {
    return profile_.write(QString::fromLatin1(application), QString::fromLatin1(key),
                          QByteArray(reinterpret_cast<const char *>(value.data()), qsizetype(value.size())));
  }
  bool removeKey(const std::string &application, const std::string &key) override {
    return profile_.remove(QString::fromLatin1(application), QString::fromLatin1(key));
  }
  bool removeApplication(const std::string &application) override {
    return profile_.removeApplication(QString::fromLatin1(application));
  }

private:
  platform::Profile &profile_;
};

} // namespace zeblo::ui
