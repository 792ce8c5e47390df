/*
 * DumpWorld takes one camera view and the layout service from the world and passes both down
 * through DumpObject, which calls itself for each child, so a whole dump is measured against the
 * same view. DumpObject writes the keys it has for any object first, then adds the optional ones.
 * Those are left out when there is nothing to tell, while "children" is there even for a leaf, as
 * an empty array.
 */
#include "app/object_dump.h"

#include "platform/engine/audio/audio_source.h"
#include "platform/engine/ui/interface_layout.h"
#include "platform/engine/view/camera.h"
#include "platform/engine/view/drawable.h"
#include "platform/engine/world.h"

namespace App {

namespace {

using Json = nlohmann::json;

Json Triple(Engine::Vector3 v) {
    return Json::array({v.x, v.y, v.z});
}

Json RectJson(const Engine::Rect& rect) {
    return Json::array({rect.x, rect.y, rect.width, rect.height});
}

// Fills only the keys still missing, so with several drawables the first one that has a value
// wins. "rect" and "text" may therefore come from different drawables.
void AddDrawing(Json& dumped, const Engine::GameObject& object, const Engine::CameraView& camera) {
    for (const Engine::Drawable* drawable : object.GetComponents<Engine::Drawable>()) {
        if (!dumped.contains("order")) dumped["order"] = drawable->SortingOrder();
        if (auto bounds = drawable->WindowBounds(camera); bounds && !dumped.contains("rect"))
            dumped["rect"] = RectJson(*bounds);
        if (auto text = drawable->ShownText(); text && !dumped.contains("text"))
            dumped["text"] = *text;
    }
}

// What each sound source holds and whether it plays, so a test can hear the music change.
void AddSounds(Json& dumped, const Engine::GameObject& object) {
    Json sounds = Json::array();
    for (const Engine::AudioSource* source : object.GetComponents<Engine::AudioSource>())
        sounds.push_back({{"clip", source->clip}, {"playing", source->IsPlaying()}});
    if (!sounds.empty()) dumped["sounds"] = std::move(sounds);
}

}  // namespace

Json DumpObject(const Engine::GameObject& object, const Engine::CameraView& camera,
                const Engine::InterfaceLayout& layout) {
    // Interface objects are placed by the layout, in window pixels; world objects by the camera.
    const std::optional<Engine::Rect> interfaceRect = layout.ScreenRectOf(object);
    Engine::Vector2 screen = camera.WorldToWindow(object.Position().XY());
    if (interfaceRect) {
        // The pivot is a fraction of the rectangle counted from its bottom, while window y grows
        // downwards, hence the 1 - pivot.y. With y 100, height 40 and pivot.y 0.25, the screen y
        // is 100 + 40 * 0.75 = 130. Without a RectTransform the centre is used.
        const Engine::RectTransform* rect = object.Rect();
        const Engine::Vector2 pivot = rect != nullptr ? rect->pivot : Engine::Vector2{0.5f, 0.5f};
        screen = {interfaceRect->x + interfaceRect->width * pivot.x,
                  interfaceRect->y + interfaceRect->height * (1.0f - pivot.y)};
    }
    Json dumped = {
        {"name", object.Name()},
        {"tag", object.Tag()},
        {"active", object.ActiveInHierarchy()},
        {"position", Triple(object.Position())},
        {"rotation", object.Rotation()},
        {"scale", Triple(object.LossyScale())},
        {"screen", Json::array({screen.x, screen.y})},
    };
    // Must come before AddDrawing, which keeps a "rect" already present: the layout's rectangle
    // takes precedence over a drawable's bounds.
    if (interfaceRect) dumped["rect"] = RectJson(*interfaceRect);
    AddDrawing(dumped, object, camera);
    AddSounds(dumped, object);
    Json components = Json::array();
    // Components with an empty type name are skipped, so positions in this list need not match
    // component indices.
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        if (const auto& type = object.ComponentAt(i).TypeName(); !type.empty())
            components.push_back(type);
    if (!components.empty()) dumped["components"] = std::move(components);
    Json children = Json::array();
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        children.push_back(DumpObject(*object.Child(i), camera, layout));
    dumped["children"] = std::move(children);
    return dumped;
}

Json DumpWorld(Engine::World& world, std::string_view name) {
    const Engine::CameraView camera = Engine::CameraView::Of(world);
    const auto& layout = world.Service<Engine::InterfaceLayout>();
    // A name gives a single object, no name gives an array, even for one root or none.
    if (!name.empty()) {
        const Engine::GameObject* found = world.Find(name, Engine::Inactive::Include);
        return found != nullptr ? DumpObject(*found, camera, layout) : Json();
    }
    Json roots = Json::array();
    for (std::size_t i = 0; i < world.RootCount(); ++i)
        roots.push_back(DumpObject(world.RootAt(i), camera, layout));
    return roots;
}

}  // namespace App
