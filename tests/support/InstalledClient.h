#pragma once

#include <memory>
#include <utility>

#include "platform/services/Services.h"

namespace gptest {

// Installs a new `Client` (a fake, say) as the process's service client of its kind while it
// lives, and puts the previous one back when it goes.
template <class Client>
class InstalledClient {
 public:
  template <class... Args>
  explicit InstalledClient(Args&&... args) {
    auto client = std::make_unique<Client>(std::forward<Args>(args)...);
    _client = client.get();
    _previous = platform::Services::Install(std::move(client));
  }
  ~InstalledClient() { platform::Services::Install(std::move(_previous)); }
  InstalledClient(const InstalledClient&) = delete;
  InstalledClient& operator=(const InstalledClient&) = delete;

  Client& operator*() const noexcept { return *_client; }
  Client* operator->() const noexcept { return _client; }

 private:
  Client* _client;
  decltype(platform::Services::Install(std::unique_ptr<Client>())) _previous;
};

}  // namespace gptest
