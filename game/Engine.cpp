/*
 * Gives the engine's interface bodies that mostly do nothing: the pool is empty, the base delay is
 * 2 for every argument, and the message table knows only "Play".
 */
#include "game/Engine.h"

#include "game/Ball.h"
#include "platform/base/Exceptions.h"

namespace game {

void Engine::Play() {}
void Engine::Continue() {}
void Engine::Stop(int) {}
void Engine::Abort() {}
void Engine::CreateWind(int) {}
void Engine::CreateBall(int) {}
// Throws because it must return a reference and has no ball to refer to.
Ball& Engine::CreateBall(BallId, int) { throw platform::NotImplementedException(); }
std::vector<BallId> Engine::Pool(int) { return {}; }
float Engine::BaseDelay(int) { return 2; }
void Engine::Awake() {}
void Engine::Start() {}
void Engine::Update() {}
void Engine::OnApplicationPause(bool) {}
void Engine::OnApplicationQuit() {}
const platform::MessageTable& Engine::Messages() const {
  static const auto table = platform::MessageTable::Of<Engine>({{"Play", &Engine::Play}});
  return table;
}
void Engine::SlideStage(float) {}
void Engine::ScheduleFollowUp(BallId, int) {}

}  // namespace game
