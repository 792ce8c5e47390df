#pragma once
// Whether the game's backend can be reached, as the program's probe last found it (asking also
// starts a new probe once the last answer has grown old). Instance is the last one created.
// EnableIfInternetAvailable shows one of its objects by that answer, asked again at each of its
// runs (RunOnState: e.g. periodically).
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/services/program_services.h"
#include "velmora/scene_objects/enable_disable_object.h"

class Reachability final : public Engine::Component {
public:
    static constexpr std::string_view TypeNameFull = "Reachability";

    [[nodiscard]] static Reachability* Instance() { return instance_.Get(); }

    [[nodiscard]] bool IsReachable() const {
        return GetWorld().Service<ProgramServices>().IsReachable();
    }

protected:
    void Awake() override { instance_ = this; }
    void OnDestroy() override {
        if (instance_.Get() == this) instance_.Reset();
    }

private:
    inline static Engine::Ref<Reachability> instance_;
};

class EnableIfInternetAvailable final : public Velmora::SceneObjects::EnableDisableObject {
protected:
    // Without a Reachability in the scene the program's probe answers alone.
    [[nodiscard]] bool IsConditionMet() const override {
        if (const Reachability* reachability = Reachability::Instance())
            return reachability->IsReachable();
        return GetWorld().Service<ProgramServices>().IsReachable();
    }
};
