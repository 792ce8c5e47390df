/*
 * Implements small scene behaviours that find the components they work with at run time and skip
 * the work, or show a neutral value, where one is missing. Callbacks that may run later, for
 * clicks and finished tweens, hold an Engine::Ref to their component and test it before use.
 * RegisterDemoComponents ties the types to their names and has to run before a scene that uses
 * them is loaded.
 */
#include "app/demo_components.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/engine/animation/tweens.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/rendering/mesh_renderer.h"
#include "platform/engine/rendering/particle_system.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/world.h"

namespace App {

void DemoTapCounter::Start() {
    if (auto* button = Owner().GetComponent<Engine::Button>()) {
        Engine::Ref<DemoTapCounter> self = this;
        listener_ = button->OnClick().Add([self] {
            if (!self) return;
            ++self->taps_;
            if (Engine::Text* text = self->label.Get())
                text->SetText(fmt::format("Taps: {}", self->taps_));
        });
    }
}

void DemoTapCounter::OnDestroy() {
    // The button is looked up again, as it may be gone by now; the token from Start() picks out
    // this component's listener.
    if (auto* button = Owner().GetComponent<Engine::Button>()) button->OnClick().Remove(listener_);
}

void DemoEcho::Update() {
    Engine::Text* text = label.Get();
    if (text == nullptr) return;
    // Either the object or the component on it may be missing; the label then shows 0% or an empty
    // name.
    const Engine::Slider* sliderControl = slider ? slider->GetComponent<Engine::Slider>() : nullptr;
    const Engine::InputField* field = input ? input->GetComponent<Engine::InputField>() : nullptr;
    const std::string shown = fmt::format("Volume {:.0f}%   Name: {}",
                                          sliderControl ? sliderControl->Value() * 100 : 0.0f,
                                          field ? field->GetText() : std::string());
    // Update runs again and again, so the text is set only when it differs. A slider at 0.5 shows
    // "Volume 50%".
    if (text->GetText() != shown) text->SetText(shown);
}

void DemoBurstOnTap::OnTap(const Engine::Gesture&) {
    if (auto* particles = Owner().GetComponent<Engine::ParticleSystem>()) particles->Play();
}

void DemoPingPong::Start() {
    auto& object = Owner();
    // Taken anew in each round. The sequence ends back at home, so the next round starts from the
    // same place.
    const Engine::Vector3 home = object.LocalPosition();
    const Engine::Vector3 away{home.x + distance, home.y, home.z};
    Tween::Sequence sequence(Engine::TweenTarget(object));
    sequence.Append(Engine::Tracks::LocalMoveTo(object, away, seconds, Tween::Ease::OutBack))
        .Append(Engine::Tracks::LocalMoveTo(object, home, seconds, Tween::Ease::OutElastic));
    Engine::Ref<DemoPingPong> self = this;
    sequence.OnComplete([self] {
        // Calling Start() again makes the loop, with a round lasting twice the seconds setting. If
        // the component is inactive or disabled at this moment the loop ends, and nothing in this
        // class resumes it.
        if (self && self->IsActiveAndEnabled()) self->Start();
    });
    GetWorld().Service<Engine::Tweens>().Play(std::move(sequence));
}

void DemoStarMesh::Awake() {
    auto* renderer = Owner().GetComponent<Engine::MeshRenderer>();
    if (renderer == nullptr) return;
    Engine::Mesh mesh;
    mesh.vertices.push_back({0.0f, 0.0f});
    mesh.uv.push_back({0.5f, 0.5f});
    // Vertex 0 is the centre; vertices 1 to 10 go round in steps of 36 degrees, outer and inner by
    // turns. The first points straight up, at (0, radius), and the next lies at 126 degrees with
    // 0.45 of the radius.
    for (int i = 0; i < 10; ++i) {
        const float angle = Engine::kDegreesToRadians * (90.0f + 36.0f * static_cast<float>(i));
        const float r = i % 2 == 0 ? radius : radius * 0.45f;
        mesh.vertices.push_back({r * std::cos(angle), r * std::sin(angle)});
        // Leaves out r, so inner corners also take their texture point from the full circle.
        mesh.uv.push_back({0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)});
    }
    // A fan around the centre, where the remainder closes the ring: the last triangle is 0, 10, 1.
    for (int i = 0; i < 10; ++i) {
        mesh.triangles.push_back(0);
        mesh.triangles.push_back(1 + i);
        mesh.triangles.push_back(1 + (i + 1) % 10);
    }
    renderer->SetMesh(std::move(mesh));
}

void RegisterDemoComponents(Engine::ComponentRegistry& registry) {
    registry.Register<DemoTapCounter>("DemoTapCounter");
    registry.Register<DemoEcho>("DemoEcho");
    registry.Register<DemoBurstOnTap>("DemoBurstOnTap");
    registry.Register<DemoPingPong>("DemoPingPong");
    registry.Register<DemoStarMesh>("DemoStarMesh");
}

}  // namespace App
