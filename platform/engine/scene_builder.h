#pragma once
// Builds scene objects from scene and template files.
//
// A scene file ("Scenes/<name>") is {"name": ..., "children": [objects]}; a template file is
// one object. An object entry has "name", "tag", "layer", "active", "persistent" (scenes only),
// "transform" {"position", "rotation", "scale"} or "rect" {"anchorMin", "anchorMax",
// "offsetMin", "offsetMax", "pivot", "size", "position"}, "components" [{"type": ..., "enabled":
// ..., settings by name}] and "children". An entry with "template" builds that template and then
// applies its own fields, components and children; a template that includes itself is left
// out. Everything wrong in a file is reported in
// one log line naming the file; the rest still loads. No life moment runs until the whole tree
// is built and its references are resolved.
#include <deque>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
class World;

class SceneBuilder {
public:
    explicit SceneBuilder(World& world) : world_(world) {}

    void BuildScene(std::string_view sceneName);
    GameObject* Instantiate(std::string_view templateName, GameObject* parent);

private:
    GameObject* BuildEntry(const nlohmann::json& entry, GameObject* parent, const std::string& file,
                           int depth);
    GameObject* BuildTemplate(std::string_view templateName, GameObject* parent,
                              const std::string& referrer, int depth);
    bool MayInclude(const std::string& file, const std::string& referrer, int depth);
    const nlohmann::json* LoadDocument(const std::string& name, const std::string& referrer,
                                       const char* kind);
    void ApplyFields(GameObject& object, const nlohmann::json& entry, const std::string& file);
    void ApplyTransform(GameObject& object, const nlohmann::json& transform,
                        const std::string& file);
    void ApplyRect(GameObject& object, const nlohmann::json& rect, const std::string& file);
    void AddComponent(GameObject& object, const nlohmann::json& entry, const std::string& file);

    World& world_;
    std::vector<std::function<void()>> deferred_;
    std::deque<std::string> files_;       // stable: deferred readers refer to these names
    std::vector<std::string> including_;  // the templates being built, outermost first
    bool refusedInclusion_ = false;
};

}  // namespace Engine
