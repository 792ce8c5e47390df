#pragma once
// A component of which one instance is active at a time, reached through Instance(). A second
// one destroys its own scene object at once, so a start scene that is loaded again does not
// make a second game manager.
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace Velmora::SceneObjects {

template <class T>
class Singleton : public Engine::Component {
public:
    [[nodiscard]] static T* Instance() { return instance_.Get(); }
    // Held weakly: the instance reads as gone once its object is destroyed.
    [[nodiscard]] static bool IsActive() { return instance_.Get() != nullptr; }
    // T's class name, as each singleton states it in its `TypeNameFull`.
    [[nodiscard]] static constexpr std::string_view TypeName() { return T::TypeNameFull; }

    virtual void GameSetup() {}
    virtual void SaveState() {}
    virtual void GameDestroy() {}

protected:
    Singleton() = default;

    [[nodiscard]] bool IsInstance() const { return instance_.Get() == this; }

    void Awake() override {
        if (IsActive()) {
            GetWorld().Destroy(Owner());
            return;
        }
        instance_ = static_cast<T*>(this);
        GameSetup();
    }
    void OnApplicationPause(bool /*paused*/) override {
        if (IsInstance()) SaveState();
    }
    void OnApplicationQuit() override {
        if (IsInstance()) SaveState();
    }
    void OnDestroy() override {
        if (!IsInstance()) return;
        SaveState();
        GameDestroy();
        instance_.Reset();
    }

private:
    inline static Engine::Ref<T> instance_;
};

// Survives scene changes.
template <class T>
class SingletonPersistant : public Singleton<T> {
public:
    void GameSetup() override {
        this->GetWorld().DontDestroyOnLoad(this->Owner());
        Singleton<T>::GameSetup();
    }
};

// Saves its state when it goes.
template <class T>
class SingletonSavedState : public Singleton<T> {
public:
    void GameDestroy() override { this->SaveState(); }
};

template <class T>
class SingletonPersistantSavedState : public SingletonSavedState<T> {
public:
    void GameSetup() override {
        this->GetWorld().DontDestroyOnLoad(this->Owner());
        SingletonSavedState<T>::GameSetup();
    }
};

}  // namespace Velmora::SceneObjects
