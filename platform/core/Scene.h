#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/core/ClassIndex.h"
#include "platform/core/Context.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneSystem.h"
#include "platform/input/Input.h"
#include "platform/time/GameClock.h"
#include "platform/time/RoutineScheduler.h"

namespace platform {

// Owns the game objects of one scene, its clocks, input state, routines and systems, and runs
// the scene's part of each frame (see GameLoop for the order). What belongs to the scene lives in
// it (its systems); what belongs to the process lives in the context it is made with.
class Scene {
 public:
  // A scene of `context`, which must outlive it.
  explicit Scene(Context& context);
  // A scene with a fresh context of its own, for tools and tests that play one scene alone.
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Context& GetContext() const noexcept { return _context; }
  // Makes this the context's current scene, the one its service clients show their screens in.
  void MakeCurrent() noexcept;

  GameObject& CreateObject(std::string name, Transform* parent = nullptr);

  // While one is open, new components get Awake and OnEnable only when the outermost scope
  // closes, so that whoever builds an object can set its fields first.
  class ConstructionScope {
   public:
    explicit ConstructionScope(Scene& scene) noexcept;
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

   private:
    Scene& _scene;
  };

  // The first component of type T on an active object, or nullptr.
  template <class T>
  T* FindObjectOfType() const {
    for (const Component* component : _components) {
      if (!component || component->_destroyPending || !component->Owner().ActiveInHierarchy()) continue;
      if (auto* match = dynamic_cast<T*>(const_cast<Component*>(component))) return match;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> found;
    for (const Component* component : _components) {
      if (!component || component->_destroyPending || !component->Owner().ActiveInHierarchy()) continue;
      if (auto* match = dynamic_cast<T*>(const_cast<Component*>(component))) found.push_back(match);
    }
    return found;
  }

  // The first active object named `name`, or nullptr.
  GameObject* FindObject(std::string_view name) const;
  const std::vector<std::unique_ptr<GameObject>>& Objects() const noexcept { return _objects; }

  // Destroys `object` with everything below it, or one component, at the end of the frame in
  // which `delaySeconds` of game time have passed (0: this frame).
  void Destroy(GameObject& object, float delaySeconds = 0);
  void Destroy(Component& component, float delaySeconds = 0);

  GameClock& Clock() noexcept { return _clock; }
  const GameClock& Clock() const noexcept { return _clock; }
  Input& GetInput() noexcept { return _input; }
  const Input& GetInput() const noexcept { return _input; }
  RoutineScheduler& Routines() noexcept { return _routines; }

  // Whether anything draws this scene (true unless told). A scene that nothing draws, such as
  // the headless sim's, leaves out the work whose only result is in the picture: animated
  // colours, particles, animators that only show (Animator::SetOnlyShows) and the like.
  bool Drawn() const noexcept { return _drawn; }
  void SetDrawn(bool drawn) noexcept { _drawn = drawn; }

  // The scene's system of class S, made on first use; a look-up every frame (the main camera,
  // say) costs an index (ClassIndex).
  template <class S>
  S& System() {
    if (S* existing = FindSystem<S>()) return *existing;
    auto made = std::make_unique<S>(*this);
    S& system = *made;
    _systemsByClass.Add(system);
    _systems.push_back(std::move(made));
    return system;
  }
  template <class S>
  S* FindSystem() const noexcept {
    return _systemsByClass.Find<S>();
  }
  const std::vector<std::unique_ptr<SceneSystem>>& Systems() const noexcept { return _systems; }

  // Frame phases, in the order GameLoop calls them.
  void RunStarts();
  void RunUpdates();
  void RunDestroys();
  void BroadcastApplicationPause(bool paused);
  void BroadcastApplicationQuit();

 private:
  friend class GameObject;
  friend class Transform;

  struct TimedDestroy {
    double due;
    Ref<GameObject> object;
    Ref<Component> component;
  };

  void Register(Component& component);
  void NotifyParentChanged(GameObject& object);
  void Awaken(Component& component);
  void DestroyNow(GameObject& object);
  void DestroyNow(Component& component);
  void ForgetObject(GameObject& object);
  static void MarkPending(GameObject& object);

  std::unique_ptr<Context> _ownContext;
  Context& _context;
  GameClock _clock;
  Input _input;
  std::vector<std::unique_ptr<SceneSystem>> _systems;
  // The same systems by their class.
  ClassIndex _systemsByClass;
  RoutineScheduler _routines{_clock};
  std::vector<std::unique_ptr<GameObject>> _objects;
  // Every live component in creation order; destroyed ones leave nullptr until compaction.
  std::vector<Component*> _components;
  // Those of them whose class has an Update, in the same order: the update phase visits only
  // these, so that the many components without one cost nothing in a frame.
  std::vector<Component*> _updating;
  // Components were destroyed since the lists above were last compacted.
  bool _componentsDestroyed = false;
  std::vector<Component*> _awaitingStart;
  std::vector<Component*> _awaitingAwake;
  std::vector<Ref<GameObject>> _pendingObjects;
  std::vector<Ref<Component>> _pendingComponents;
  std::vector<TimedDestroy> _timedDestroys;
  int _constructionDepth = 0;
  bool _tearingDown = false;
  bool _drawn = true;
};

// Shorthands for Scene::Destroy on the target's own scene.
void Destroy(GameObject& object, float delaySeconds = 0);
void Destroy(Component& component, float delaySeconds = 0);

}  // namespace platform
