#include "platform/services/ServiceAnswers.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/base/Guard.h"
#include "platform/core/Scene.h"

namespace platform {

void ServiceAnswers::Later(Context& context, std::function<void()> answer) {
  if (Scene* scene = context.CurrentScene()) {
    scene->System<ServiceAnswers>().Post(std::move(answer));
  } else {
    Guarded(answer);
  }
}

void ServiceAnswers::Post(std::function<void()> answer) {
  _pending.push_back({_scene.Clock().FrameCount(), std::move(answer)});
}

void ServiceAnswers::LateFrame(float) {
  // Posted in frame order, so the due ones lead; those posted in this frame (also by the
  // answers that run now) wait for the next one.
  const std::int64_t frame = _scene.Clock().FrameCount();
  const auto firstWaiting = std::find_if(_pending.begin(), _pending.end(),
                                         [frame](const Pending& pending) { return pending.postedInFrame >= frame; });
  std::vector<Pending> due(std::make_move_iterator(_pending.begin()), std::make_move_iterator(firstWaiting));
  _pending.erase(_pending.begin(), firstWaiting);
  for (Pending& pending : due) Guarded(pending.answer);
}

}  // namespace platform
