/*
 * Implements the scene tree node: activation, sibling order, reparenting, lookup by name or path,
 * transforms and attaching components. Each object stores only its local position, rotation and
 * scale; world values are worked out on request by recursing through the parents, so moving a
 * parent needs no update of its children. Activity in the hierarchy is cached instead, and must be
 * refreshed when an object or its ancestors change. The world owns the list of roots and is told
 * of activation changes and new components.
 */
#include "platform/engine/game_object.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace Engine {

namespace {

// Brings an angle into one positive turn: 450 becomes 90. fmod keeps the sign of its input, so -90
// stays -90 there and the added turn makes it 270.
float NormalizedDegrees(float degrees) {
    float result = std::fmod(degrees, 360.0f);
    if (result < 0.0f) result += 360.0f;
    return result;
}

// A zero scale flattens an axis and cannot be undone, so the inverse gives 0 there instead of
// infinity or NaN.
float SafeDivide(float value, float by) {
    return by == 0.0f ? 0.0f : value / by;
}

// Empty parts are dropped, so "/Dialog//OkButton" gives "Dialog" and "OkButton". The parts are
// views into the caller's text and must not outlive it.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (!part.empty()) parts.push_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

}  // namespace

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // The cached flag still holds the state from before the change, which lets the world compare
    // old and new.
    world_->OnActivationChanged(*this, activeInHierarchy_);
}

// Reads the parent's cached flag and does not touch the children, so a subtree has to be refreshed
// from the top down.
void GameObject::UpdateActiveInHierarchy() {
    activeInHierarchy_ = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
}

GameObject& GameObject::Root() {
    GameObject* object = this;
    while (object->parent_ != nullptr) object = object->parent_;
    return *object;
}

GameObject* GameObject::Child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

std::size_t GameObject::SiblingIndex() const {
    if (parent_ == nullptr) {
        for (std::size_t i = 0; i < world_->RootCount(); ++i)
            if (&world_->RootAt(i) == this) return i;
        return 0;
    }
    for (std::size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return i;
    return 0;
}

void GameObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = parent_ != nullptr ? parent_->children_ : world_->roots_;
    const std::size_t from = SiblingIndex();
    // An index past the end means the last place. The list holds at least this object, so the
    // subtraction does not wrap.
    index = std::min(index, siblings.size() - 1);
    if (from == index) return;
    auto owned = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    // The index is the final place, counted after the removal: moving A to 2 in [A, B, C] leaves
    // [B, C], then gives [B, C, A].
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

void GameObject::SetAsLastSibling() {
    const auto& siblings = parent_ != nullptr ? parent_->children_ : world_->roots_;
    SetSiblingIndex(siblings.size() - 1);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* object = parent_; object != nullptr; object = object->parent_)
        if (object == &ancestor) return true;
    return false;
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_) return;
    // Either case would close a loop in the tree, and the walks up through parent_ would never
    // end.
    if (parent == this || (parent != nullptr && parent->IsChildOf(*this))) {
        Log().warn("'{}' cannot become a child of its own descendant '{}'", name_, parent->name_);
        return;
    }
    // The world values depend on the current parent, so they are taken before the move.
    const Vector3 position = Position();
    const float rotation = Rotation();
    const Vector3 scale = LossyScale();
    const bool wasActive = activeInHierarchy_;
    // The new parent differs from the old one, so this object is not yet in the target list and
    // the list's size is the index just past its end.
    world_->Adopt(world_->Detach(*this), parent,
                  parent != nullptr ? parent->children_.size() : world_->roots_.size());
    if (keepWorld) {
        const Vector3 parentScale = ParentScale();
        localScale_ = {SafeDivide(scale.x, parentScale.x), SafeDivide(scale.y, parentScale.y),
                       SafeDivide(scale.z, parentScale.z)};
        SetRotation(rotation);
        SetPosition(position);
    }
    world_->OnActivationChanged(*this, wasActive);
}

// Takes the first child with a matching name at each step and does not go back to try a later one
// with the same name. An empty path finds nothing.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* object = this;
    for (std::string_view part : SplitPath(path)) {
        const auto found = std::find_if(object->children_.begin(), object->children_.end(),
                                        [&](const auto& child) { return child->name_ == part; });
        if (found == object->children_.end()) return nullptr;
        object = found->get();
    }
    return object == this ? nullptr : const_cast<GameObject*>(object);
}

GameObject* GameObject::FindInChildren(std::string_view name, Inactive inactive) const {
    for (const auto& child : children_) {
        // An inactive child is skipped together with its whole subtree.
        if (inactive == Inactive::Skip && !child->activeInHierarchy_) continue;
        if (child->name_ == name) return child.get();
        if (GameObject* found = child->FindInChildren(name, inactive)) return found;
    }
    return nullptr;
}

// Walks the path one part at a time, with atScene marking the step above a root, where object is
// null. From a root named A, "../B" goes up to the scene and then finds the root B. A leading '/'
// starts at this object's own root, so the next name is one of that root's children.
GameObject* GameObject::ResolvePath(std::string_view path) {
    if (path.empty()) return nullptr;
    // Above a root stands the scene itself, whose children are the roots.
    GameObject* object = path.front() == '/' ? &Root() : this;
    bool atScene = false;
    auto byName = [](const auto& siblings, std::string_view name) -> GameObject* {
        const auto found = std::find_if(siblings.begin(), siblings.end(), [&](const auto& sibling) {
            return sibling->name_ == name;
        });
        return found == siblings.end() ? nullptr : found->get();
    };
    for (std::string_view part : SplitPath(path)) {
        if (part == ".") continue;
        if (atScene) {
            if (part == "..") return nullptr;
            object = byName(world_->roots_, part);
            atScene = false;
        } else if (part == "..") {
            atScene = object->parent_ == nullptr;
            object = object->parent_;
            continue;
        } else {
            object = byName(object->children_, part);
        }
        if (object == nullptr) return nullptr;
    }
    // A path that ends at the scene itself names no object.
    return atScene ? nullptr : object;
}

std::string GameObject::PathFromRoot() const {
    return parent_ == nullptr ? name_ : parent_->PathFromRoot() + "/" + name_;
}

float GameObject::ParentRotation() const {
    return parent_ == nullptr ? 0.0f : parent_->Rotation();
}

Vector3 GameObject::ParentScale() const {
    return parent_ == nullptr ? Vector3{1.0f, 1.0f, 1.0f} : parent_->LossyScale();
}

// Applies scale, then rotation, then translation, and hands the result to the parent. With scale
// 2, rotation 90 and position (5, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vector3 GameObject::TransformPoint(Vector3 local) const {
    const Vector2 turned =
        Rotated({local.x * localScale_.x, local.y * localScale_.y}, localRotation_);
    const Vector3 inParent{turned.x + localPosition_.x, turned.y + localPosition_.y,
                           local.z * localScale_.z + localPosition_.z};
    return parent_ == nullptr ? inParent : parent_->TransformPoint(inParent);
}

// Undoes TransformPoint in the opposite order: the ancestors first, then translation, rotation and
// scale. Axes with zero scale come back as 0.
Vector3 GameObject::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = parent_ == nullptr ? world : parent_->InverseTransformPoint(world);
    const Vector2 turned =
        Rotated({inParent.x - localPosition_.x, inParent.y - localPosition_.y}, -localRotation_);
    return {SafeDivide(turned.x, localScale_.x), SafeDivide(turned.y, localScale_.y),
            SafeDivide(inParent.z - localPosition_.z, localScale_.z)};
}

Vector3 GameObject::Position() const {
    // The local position is already in the parent's space, so the object's own rotation and scale
    // play no part.
    return parent_ == nullptr ? localPosition_ : parent_->TransformPoint(localPosition_);
}

void GameObject::SetPosition(Vector3 position) {
    localPosition_ = parent_ == nullptr ? position : parent_->InverseTransformPoint(position);
}

float GameObject::Rotation() const {
    return NormalizedDegrees(ParentRotation() + localRotation_);
}

void GameObject::SetRotation(float degrees) {
    // Inverse of Rotation: to face 10 under a parent at 350, the difference of -340 is stored as
    // 20.
    localRotation_ = NormalizedDegrees(degrees - ParentRotation());
}

// Multiplies the scales axis by axis up the tree, without taking rotation into account.
Vector3 GameObject::LossyScale() const {
    const Vector3 parent = ParentScale();
    return {parent.x * localScale_.x, parent.y * localScale_.y, parent.z * localScale_.z};
}

Vector2 GameObject::TransformDirection(Vector2 local) const {
    return Rotated(local, Rotation());
}

Vector2 GameObject::InverseTransformDirection(Vector2 world) const {
    return Rotated(world, -Rotation());
}

// The owner is set and the component listed before the world hears of it, so it can already be
// reached through its object. While the object is being built, awaken is overridden to false. The
// returned reference survives later additions, since a growing list moves only the owning
// pointers.
Component& GameObject::Attach(std::unique_ptr<Component> component, bool awaken) {
    component->owner_ = this;
    Component& attached = *component;
    components_.push_back(std::move(component));
    world_->OnAttached(attached, awaken && !building_);
    return attached;
}

}  // namespace Engine
