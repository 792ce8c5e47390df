/*
 * Keeps a tree of scene objects and drives their components through awake, enable, start, update,
 * disable and destroy. Attaching a component queues its Start and, when its object is active,
 * enables it at once; each frame then starts what is waiting, updates what has started and runs
 * the engine steps and routines in between. Destroy only marks and queues, while DestroyPending
 * makes the last calls and frees the memory. The flat component list and the queues refer to
 * objects that the tree owns, so entries must leave the list before their memory goes.
 */
#include "platform/engine/world.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/engine/scene_builder.h"

namespace Engine {

World::World(Resources& resources, const ComponentRegistry& registry, std::uint64_t seed)
    : resources_(resources), registry_(registry), random_(seed), routines_(clock_) {}

// Objects are torn down here in the body, while the services, clock and routines are still alive,
// so OnDestroy can use them. Destroy only queues, which leaves roots_ unchanged during the loop.
World::~World() {
    routines_.StopAll();
    for (auto& root : roots_) Destroy(*root);
    DestroyPending();
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& created = *object;
    Adopt(std::move(object), parent, parent != nullptr ? parent->children_.size() : roots_.size());
    // Must follow Adopt, which sets the parent.
    created.UpdateActiveInHierarchy();
    return created;
}

// Marks the whole subtree at once but queues only its top; a second call for any marked object
// does nothing.
void World::Destroy(GameObject& object) {
    if (object.destroyRequested_) return;
    std::vector<GameObject*> subtree{&object};
    while (!subtree.empty()) {
        GameObject* next = subtree.back();
        subtree.pop_back();
        next->destroyRequested_ = true;
        for (auto& component : next->components_) component->destroyRequested_ = true;
        for (auto& child : next->children_) subtree.push_back(child.get());
    }
    pendingObjectDestroy_.emplace_back(object);
}

void World::Destroy(Component& component) {
    if (component.destroyRequested_) return;
    component.destroyRequested_ = true;
    pendingComponentDestroy_.emplace_back(component);
}

void World::DontDestroyOnLoad(GameObject& object) {
    // ChangeScene looks at the persistent flag of roots only, so the object has to become one.
    if (object.parent_ != nullptr) object.SetParent(nullptr, true);
    object.persistent_ = true;
}

GameObject* World::Find(std::string_view name, Inactive inactive) const {
    for (const auto& root : roots_) {
        // Skipping an inactive root skips its whole tree, since nothing below it can be active.
        if (inactive == Inactive::Skip && !root->activeInHierarchy_) continue;
        if (root->name_ == name) return root.get();
        if (GameObject* found = root->FindInChildren(name, inactive)) return found;
    }
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

// Walks depth first with an explicit stack, pushing in reverse so that the first sibling is popped
// first. With roots A and B and a child C under A, the order is A, C, B. An inactive or destroyed
// object cuts off everything below it.
std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    std::vector<GameObject*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        if (!object->activeInHierarchy_ || object->destroyRequested_) continue;
        if (object->tag_ == tag) found.push_back(object);
        for (auto it = object->children_.rbegin(); it != object->children_.rend(); ++it)
            stack.push_back(it->get());
    }
    return found;
}

bool World::IsFindable(const Component& component, Inactive inactive) {
    if (component.destroyRequested_) return false;
    return inactive == Inactive::Include || component.IsActiveAndEnabled();
}

// The Start is queued even when awaken is false; such a component is enabled later, by Awaken or
// by a change of activation.
void World::OnAttached(Component& component, bool awaken) {
    components_.push_back(&component);
    pendingStart_.emplace_back(component);
    if (awaken && component.Owner().activeInHierarchy_) Enable(component);
}

void World::Enable(Component& component) {
    if (component.destroyRequested_) return;
    // Awake runs once, even for a disabled component, as long as its object is being activated.
    // The flag is set first so that a nested Enable cannot call it again.
    if (!component.awoken_) {
        component.awoken_ = true;
        component.Awake();
    }
    // Tested after Awake, which may have switched the component or its object off. enableCalled_
    // pairs each OnEnable with one OnDisable.
    if (component.enabled_ && !component.enableCalled_ && component.Owner().activeInHierarchy_) {
        component.enableCalled_ = true;
        component.OnEnable();
    }
}

void World::Disable(Component& component) {
    if (component.enableCalled_) {
        component.enableCalled_ = false;
        component.OnDisable();
    }
}

void World::OnActivationChanged(GameObject& object, bool wasActive) {
    object.UpdateActiveInHierarchy();
    // Switching on a child of an inactive parent changes nothing in the hierarchy, so its subtree
    // is left alone.
    if (object.activeInHierarchy_ == wasActive) return;
    // Objects still being built get no life moments here; Awaken gives them once the tree is
    // complete.
    if (!object.building_) {
        // Index loops: a life moment may add components or children while we walk.
        for (std::size_t i = 0; i < object.components_.size(); ++i) {
            Component& component = *object.components_[i];
            if (object.activeInHierarchy_) {
                Enable(component);
            } else {
                Disable(component);
                routines_.StopOwnedBy(component);
            }
        }
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        GameObject& child = *object.children_[i];
        // The child's stored flag still holds its old state here; the call recomputes it and
        // compares the two.
        OnActivationChanged(child, child.activeInHierarchy_);
    }
}

// Hands ownership to the caller and makes no life calls. The object must be in its parent's list,
// or in roots_ when it has no parent.
std::unique_ptr<GameObject> World::Detach(GameObject& object) {
    auto& siblings = object.parent_ != nullptr ? object.parent_->children_ : roots_;
    const auto found = std::find_if(siblings.begin(), siblings.end(),
                                    [&](const auto& sibling) { return sibling.get() == &object; });
    std::unique_ptr<GameObject> owned = std::move(*found);
    siblings.erase(found);
    object.parent_ = nullptr;
    return owned;
}

void World::Adopt(std::unique_ptr<GameObject> object, GameObject* parent, std::size_t index) {
    object->parent_ = parent;
    auto& siblings = parent != nullptr ? parent->children_ : roots_;
    // An index past the end appends: 9 among 3 siblings becomes 3.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(object));
}

void World::Awaken(GameObject& root) {
    std::vector<GameObject*> subtree{&root};
    // The list grows while it is walked, which puts parents before children. Every building_ flag
    // is cleared before the first Awake, so an Awake that switches another object of the tree
    // triggers its life moments.
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        subtree[i]->building_ = false;
        for (auto& child : subtree[i]->children_) subtree.push_back(child.get());
    }
    for (GameObject* object : subtree) {
        object->UpdateActiveInHierarchy();
        if (!object->activeInHierarchy_) continue;
        for (std::size_t i = 0; i < object->components_.size(); ++i)
            Enable(*object->components_[i]);
    }
}

void World::RunPendingStarts() {
    // A Start may create components; those start in this same pass.
    std::vector<Ref<Component>> waiting;
    // Components that are not active yet go to waiting instead of back into the queue, which would
    // keep this loop from ending. They are looked at again on the next call, even if a later Start
    // in this pass enables them.
    while (!pendingStart_.empty()) {
        std::vector<Ref<Component>> batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (const Ref<Component>& reference : batch) {
            Component* component = reference.Get();
            if (component == nullptr || component->started_ || component->destroyRequested_)
                continue;
            if (!component->IsActiveAndEnabled()) {
                waiting.push_back(reference);
                continue;
            }
            component->started_ = true;
            component->Start();
        }
    }
    pendingStart_ = std::move(waiting);
}

void World::ForEachLive(void (*call)(Component&)) {
    // The count is fixed first: if there are 10 components and an Update adds an 11th, that one is
    // not visited in this pass. Indexing stays valid when the vector grows.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *components_[i];
        if (component.started_ && component.IsActiveAndEnabled()) call(component);
    }
}

void World::Frame(double unscaledSeconds) {
    inFrame_ = true;
    clock_.Advance(unscaledSeconds);
    RunPendingStarts();
    RunFrameSteps(FramePhase::BeforeUpdate);
    ForEachLive([](Component& component) { component.Update(); });
    RunFrameSteps(FramePhase::AfterUpdate);
    routines_.ResumeFrameWaits();
    ForEachLive([](Component& component) { component.LateUpdate(); });
    RunFrameSteps(FramePhase::AfterLateUpdate);
    routines_.ResumeEndOfFrameWaits();
    // Runs after the last routines, so what they destroy is freed in this same frame.
    DestroyPending();
    inFrame_ = false;
    if (sceneRequested_) {
        sceneRequested_ = false;
        ChangeScene(requestedScene_);
    }
}

void World::RunFrameSteps(FramePhase phase) {
    // The size is read again each time, so a step added for the running phase still runs in this
    // pass.
    for (std::size_t i = 0; i < frameSteps_.size(); ++i)
        if (frameSteps_[i].first == phase) frameSteps_[i].second();
}

// Reaches disabled components too, provided they have awoken.
void World::ApplicationPause(bool paused) {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (components_[i]->awoken_ && !components_[i]->destroyRequested_)
            components_[i]->OnApplicationPause(paused);
}

void World::ApplicationQuit() {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (components_[i]->awoken_ && !components_[i]->destroyRequested_)
            components_[i]->OnApplicationQuit();
}

void World::TearDown(Component& component) {
    // A component can be reached through its own request and through its object's; the flag lets
    // OnDestroy run once. Disable comes first so that OnDisable precedes OnDestroy, and a
    // component that never awoke gets neither.
    if (component.tornDown_) return;
    component.tornDown_ = true;
    Disable(component);
    routines_.StopOwnedBy(component);
    if (component.awoken_) component.OnDestroy();
}

void World::TearDown(GameObject& object) {
    // Children go first, so a parent's OnDestroy runs after those of its whole subtree.
    for (std::size_t i = 0; i < object.children_.size(); ++i) TearDown(*object.children_[i]);
    for (std::size_t i = 0; i < object.components_.size(); ++i) TearDown(*object.components_[i]);
}

void World::DestroyPending() {
    // Life moments first (they may destroy more), then memory, so no walk sees freed objects.
    std::vector<GameObject*> objects;
    std::vector<Component*> components;
    while (!pendingObjectDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        // The queues are moved into locals because OnDestroy may queue more, which the next round
        // picks up.
        auto objectBatch = std::move(pendingObjectDestroy_);
        auto componentBatch = std::move(pendingComponentDestroy_);
        pendingObjectDestroy_.clear();
        pendingComponentDestroy_.clear();
        for (auto& reference : objectBatch)
            if (GameObject* object = reference.Get()) {
                TearDown(*object);
                objects.push_back(object);
            }
        for (auto& reference : componentBatch)
            if (Component* component = reference.Get();
                component != nullptr && !component->Owner().destroyRequested_) {
                TearDown(*component);
                components.push_back(component);
            }
    }
    if (objects.empty() && components.empty()) return;
    // The test reads each component, so it must run before any of them is freed.
    std::erase_if(components_,
                  [](const Component* component) { return component->destroyRequested_; });
    for (Component* component : components) {
        auto& owned = component->Owner().components_;
        std::erase_if(owned, [&](const auto& candidate) { return candidate.get() == component; });
    }
    // An object may sit inside another destroyed one; free only the outermost.
    std::erase_if(objects, [](const GameObject* object) {
        return object->parent_ != nullptr && object->parent_->destroyRequested_;
    });
    // If P and its child C were both queued, only P is left here, and freeing it frees C.
    for (GameObject* object : objects) Detach(*object).reset();
}

void World::LoadScene(std::string name) {
    // During a frame the request waits for its end; of several, the last one wins.
    if (inFrame_) {
        requestedScene_ = std::move(name);
        sceneRequested_ = true;
        return;
    }
    ChangeScene(name);
}

void World::ChangeScene(const std::string& name) {
    for (auto& root : roots_)
        if (!root->persistent_) Destroy(*root);
    // The old scene is gone before the new one is built, and its OnDestroy calls still see the old
    // scene name.
    DestroyPending();
    sceneName_ = name;
    SceneBuilder(*this).BuildScene(name);
}

GameObject* World::Instantiate(std::string_view templateName, GameObject* parent) {
    return SceneBuilder(*this).Instantiate(templateName, parent);
}

}  // namespace Engine
