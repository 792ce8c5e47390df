#pragma once
// Identity of engine objects (scene objects and components) and weak references to them.
// An id is an index into a process-wide slot table plus a generation: when the object dies its
// slot's generation moves on, so every reference to it reads as none from then on.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Engine {

class Object;

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live object

    [[nodiscard]] bool IsNone() const { return generation == 0; }
    [[nodiscard]] std::uint64_t Packed() const {
        return (std::uint64_t{generation} << 32U) | index;
    }
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

namespace ObjectRegistry {
[[nodiscard]] ObjectId Register(Object* object);
void Unregister(ObjectId id);
[[nodiscard]] Object* Find(ObjectId id);
[[nodiscard]] std::size_t LiveCount();
}  // namespace ObjectRegistry

class Object {
public:
    Object() : id_(ObjectRegistry::Register(this)) {}
    virtual ~Object() { ObjectRegistry::Unregister(id_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] ObjectId Id() const { return id_; }

private:
    ObjectId id_;
};

// A weak reference: never keeps its target alive and reads as none once the target is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): reads like a pointer
    Ref(T* target) : id_(target != nullptr ? target->Id() : ObjectId{}) {}  // NOLINT
    Ref(T& target) : id_(target.Id()) {}                                    // NOLINT
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT

    [[nodiscard]] T* Get() const {
        Object* found = ObjectRegistry::Find(id_);
        return found != nullptr ? static_cast<T*>(found) : nullptr;
    }
    [[nodiscard]] ObjectId Id() const { return id_; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() { id_ = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    ObjectId id_;
};

}  // namespace Engine
