#pragma once
// A scene object: a node of the scene tree with a transform, optional interface rectangle and
// components. Objects are made and destroyed through their World; destruction is deferred to
// the end of the frame.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/rect_transform.h"

namespace Engine {

class World;

enum class Inactive { Skip, Include };

class GameObject final : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    [[nodiscard]] World& GetWorld() const { return *world_; }
    [[nodiscard]] const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    [[nodiscard]] const std::string& Layer() const { return layer_; }
    void SetLayer(std::string layer) { layer_ = std::move(layer); }

    // Activation: an object is active in the hierarchy when it and all its ancestors are active.
    [[nodiscard]] bool ActiveSelf() const { return activeSelf_; }
    [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    [[nodiscard]] bool IsDestroyRequested() const { return destroyRequested_; }
    [[nodiscard]] bool IsPersistent() const { return persistent_; }

    // Tree.
    [[nodiscard]] GameObject* Parent() const { return parent_; }
    [[nodiscard]] GameObject& Root();
    [[nodiscard]] std::size_t ChildCount() const { return children_.size(); }
    [[nodiscard]] GameObject* Child(std::size_t index) const;
    [[nodiscard]] GameObject* FirstChild() const {
        return children_.empty() ? nullptr : children_.front().get();
    }
    [[nodiscard]] GameObject* LastChild() const {
        return children_.empty() ? nullptr : children_.back().get();
    }
    [[nodiscard]] std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Moves this object under a new parent (none: a root). With keepWorld the world position,
    // rotation and scale stay as they were; otherwise the local ones do.
    void SetParent(GameObject* parent, bool keepWorld = true);
    [[nodiscard]] bool IsChildOf(const GameObject& ancestor) const;

    // A descendant by a path of names separated by '/' ("Dialog/OkButton"), inactive included.
    [[nodiscard]] GameObject* FindChild(std::string_view path) const;
    // The first object named so in this subtree (itself excluded), depth first.
    [[nodiscard]] GameObject* FindInChildren(std::string_view name,
                                             Inactive inactive = Inactive::Include) const;
    // Resolves a reference path relative to this object: "..", ".", names, "/" for the root.
    [[nodiscard]] GameObject* ResolvePath(std::string_view path);
    [[nodiscard]] std::string PathFromRoot() const;

    // Transform.
    [[nodiscard]] Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    [[nodiscard]] float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    [[nodiscard]] Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }
    [[nodiscard]] Vector3 Position() const;
    void SetPosition(Vector3 position);
    [[nodiscard]] float Rotation() const;  // world z rotation, degrees counter-clockwise
    void SetRotation(float degrees);
    [[nodiscard]] Vector3 LossyScale() const;
    [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;
    [[nodiscard]] Vector2 TransformDirection(Vector2 local) const;  // rotation only
    [[nodiscard]] Vector2 InverseTransformDirection(Vector2 world) const;

    // Interface rectangle (objects of the interface have one).
    [[nodiscard]] RectTransform* Rect() { return rect_ ? &*rect_ : nullptr; }
    [[nodiscard]] const RectTransform* Rect() const { return rect_ ? &*rect_ : nullptr; }
    RectTransform& AddRect() { return rect_ ? *rect_ : rect_.emplace(); }

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    Component& Attach(std::unique_ptr<Component> component, bool awaken = true);
    [[nodiscard]] std::size_t ComponentCount() const { return components_.size(); }
    [[nodiscard]] Component& ComponentAt(std::size_t index) const { return *components_[index]; }

    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get());
                found != nullptr && !component->destroyRequested_)
                return found;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_)
            if (auto* typed = dynamic_cast<T*>(component.get());
                typed != nullptr && !component->destroyRequested_)
                found.push_back(typed);
        return found;
    }
    // This object and its descendants, depth first.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        if (inactive == Inactive::Skip && !activeInHierarchy_) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children_)
            if (T* found = child->GetComponentInChildren<T>(inactive)) return found;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(
        Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        CollectInChildren(found, inactive);
        return found;
    }
    // This object and its ancestors.
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const {
        for (const GameObject* object = this; object != nullptr; object = object->parent_)
            if (T* found = object->GetComponent<T>()) return found;
        return nullptr;
    }

private:
    friend class World;
    friend class SceneBuilder;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, Inactive inactive) const {
        if (inactive == Inactive::Skip && !activeInHierarchy_) return;
        for (T* own : GetComponents<T>()) found.push_back(own);
        for (const auto& child : children_) child->CollectInChildren(found, inactive);
    }
    void UpdateActiveInHierarchy();
    [[nodiscard]] float ParentRotation() const;
    [[nodiscard]] Vector3 ParentScale() const;

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    std::string layer_ = "Default";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool persistent_ = false;
    bool building_ = false;  // set while a scene or template builds it: no life moments yet
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vector3 localPosition_;
    float localRotation_ = 0.0f;
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    std::optional<RectTransform> rect_;
};

}  // namespace Engine
