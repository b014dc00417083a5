#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/Context.h"
#include "platform/services/Services.h"

namespace gptest {

// Installs a new `Client` (a fake, say) as the service client of its kind in `context`, which
// keeps it from then on, and returns it. A client that answers in the context's scene is made
// with the context before `args`.
//
//   gptest::FakeGamesServices& games = gptest::InstallClient<gptest::FakeGamesServices>(world.scene.GetContext());
template <class Client, class... Args>
Client& InstallClient(platform::Context& context, Args&&... args) {
  std::unique_ptr<Client> client;
  if constexpr (std::is_constructible_v<Client, platform::Context&, Args...>) {
    client = std::make_unique<Client>(context, std::forward<Args>(args)...);
  } else {
    client = std::make_unique<Client>(std::forward<Args>(args)...);
  }
  Client& installed = *client;
  context.Get<platform::Services>().Install(std::move(client));
  return installed;
}

}  // namespace gptest
