#pragma once
// The running scene: owns every scene object, steps the frame and calls the life moments
// (see component.h for their order), keeps the routines, and loads scenes and templates.
//
// One frame: the clock advances; pending Starts run; Update on every active and enabled
// component in creation order; frame steps of engine systems (tweens, layout); routines whose
// waits ended resume; LateUpdate; end-of-frame routines; deferred destruction; a requested
// scene change. Structural changes asked for during the frame never free memory before its end.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/engine/game_clock.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/routine_scheduler.h"
#include "platform/engine/screen.h"

namespace Engine {

class ComponentRegistry;
class Resources;

// An engine system that lives as long as its world (tweens, gestures, drawing, audio).
class WorldService {
public:
    virtual ~WorldService() = default;
};

// Where an engine system's step runs within a frame.
enum class FramePhase {
    BeforeUpdate,     // after the pending Starts: input becomes gestures here
    AfterUpdate,      // tweens
    AfterLateUpdate,  // layout, before the end-of-frame routines
};

class World {
public:
    World(Resources& resources, const ComponentRegistry& registry, std::uint64_t seed);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Objects.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Makes the object (moved to the top of the tree) survive scene changes.
    void DontDestroyOnLoad(GameObject& object);
    [[nodiscard]] std::size_t RootCount() const { return roots_.size(); }
    [[nodiscard]] GameObject& RootAt(std::size_t index) const { return *roots_[index]; }
    // The first object with that name in the whole scene, depth first from the first root.
    [[nodiscard]] GameObject* Find(std::string_view name, Inactive inactive = Inactive::Skip) const;
    [[nodiscard]] GameObject* FindWithTag(std::string_view tag) const;
    [[nodiscard]] std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    [[nodiscard]] T* FindComponent(Inactive inactive = Inactive::Skip) const {
        for (Component* component : components_)
            if (auto* found = dynamic_cast<T*>(component);
                found != nullptr && IsFindable(*component, inactive))
                return found;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        for (Component* component : components_)
            if (auto* typed = dynamic_cast<T*>(component);
                typed != nullptr && IsFindable(*component, inactive))
                found.push_back(typed);
        return found;
    }

    // Frames and application life moments.
    void Frame(double unscaledSeconds = GameClock::kFixedStep);
    void ApplicationPause(bool paused);
    void ApplicationQuit();
    void AddFrameStep(FramePhase phase, std::function<void()> step) {
        frameSteps_.emplace_back(phase, std::move(step));
    }
    // The world's one instance of an engine system, made on first use as T(World&).
    template <class T>
    T& Service() {
        auto& slot = services_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<T>(*this);
        return static_cast<T&>(*slot);
    }

    // Scenes and templates.
    // Changes scene at the end of the current frame (at once when no frame is running).
    void LoadScene(std::string name);
    [[nodiscard]] const std::string& SceneName() const { return sceneName_; }
    // Builds a template; the root gets the template's name + "(Clone)". None when it is missing.
    GameObject* Instantiate(std::string_view templateName, GameObject* parent = nullptr);

    [[nodiscard]] GameClock& Clock() { return clock_; }
    [[nodiscard]] const GameClock& Clock() const { return clock_; }
    [[nodiscard]] Random& Rand() { return random_; }
    [[nodiscard]] RoutineScheduler& Routines() { return routines_; }
    [[nodiscard]] Screen& GetScreen() { return screen_; }
    [[nodiscard]] const Screen& GetScreen() const { return screen_; }
    [[nodiscard]] Resources& GetResources() const { return resources_; }
    [[nodiscard]] const ComponentRegistry& Registry() const { return registry_; }
    [[nodiscard]] bool InFrame() const { return inFrame_; }

private:
    friend class GameObject;
    friend class SceneBuilder;

    // Called by GameObject.
    void OnAttached(Component& component, bool awaken);
    void OnActivationChanged(GameObject& object, bool wasActive);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    void Adopt(std::unique_ptr<GameObject> object, GameObject* parent, std::size_t index);

    // Called by the scene builder once a tree is complete.
    void Awaken(GameObject& root);

    static bool IsFindable(const Component& component, Inactive inactive);
    void Enable(Component& component);
    void Disable(Component& component);
    void RunPendingStarts();
    void ForEachLive(void (*call)(Component&));
    void RunFrameSteps(FramePhase phase);
    void DestroyPending();
    void TearDown(GameObject& object);
    void TearDown(Component& component);
    void FreeDestroyed();
    void ChangeScene(const std::string& name);

    Resources& resources_;
    const ComponentRegistry& registry_;
    GameClock clock_;
    Random random_;
    RoutineScheduler routines_;
    Screen screen_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> components_;  // every attached component, in creation order
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<GameObject>> pendingObjectDestroy_;
    std::vector<Ref<Component>> pendingComponentDestroy_;
    // A deque: a step may make a service that adds its own step while the steps run.
    std::deque<std::pair<FramePhase, std::function<void()>>> frameSteps_;
    std::map<std::type_index, std::unique_ptr<WorldService>> services_;  // outlive the objects
    std::string sceneName_;
    std::string requestedScene_;
    bool sceneRequested_ = false;
    bool inFrame_ = false;
};

}  // namespace Engine
