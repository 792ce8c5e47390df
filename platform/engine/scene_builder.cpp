/*
 * Builds object trees from JSON scene and template documents. BuildEntry does the main work: it
 * creates an object or has BuildTemplate build one from another file, lays the entry's own fields
 * and components over it, and recurses into the children. BuildScene and Instantiate start that
 * recursion, then run the steps collected in deferred_ and awaken the roots last. Bad input is
 * warned about and left out while the rest goes on building. including_ holds the chain of
 * templates being built, which MayInclude uses to stop cycles.
 */
#include "platform/engine/scene_builder.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/settings.h"
#include "platform/engine/world.h"

namespace Engine {

namespace {

// Depth counts templates, not plain children, and a depth equal to the limit still passes. A
// template named in a scene file starts at depth 1, so the one at depth 17 is the first refused;
// Instantiate starts at 0.
constexpr int kMaxTemplateDepth = 16;

using Json = nlohmann::json;

// Appending to a deque leaves references to its elements valid, so the returned name can be passed
// down through a build that adds more names.
const std::string& Remember(std::deque<std::string>& files, std::string name) {
    files.push_back(std::move(name));
    return files.back();
}

// Reads [x, y], or also [x, y, z] for a three-part vector. A missing z keeps the value that out
// came in with: [1, 2] read over (0, 0, 5) gives (1, 2, 5), so callers fill out beforehand. When
// the shape is wrong, out stays untouched.
template <class V>
bool ReadInto(const Json& value, V& out) {
    if constexpr (std::is_same_v<V, Vector2>) {
        if (!IsNumberList(value, 2, 2)) return false;
        out = {value[0].get<float>(), value[1].get<float>()};
    } else {
        if (!IsNumberList(value, 2, 3)) return false;
        out = {value[0].get<float>(), value[1].get<float>(),
               value.size() == 3 ? value[2].get<float>() : out.z};
    }
    return true;
}

}  // namespace

void SceneBuilder::BuildScene(std::string_view sceneName) {
    const std::string& file = Remember(files_, "Scenes/" + std::string(sceneName));
    const Json* scene = LoadDocument(file, file, "scene");
    if (scene == nullptr) return;
    std::vector<GameObject*> roots;
    if (auto children = scene->find("children"); children != scene->end() && children->is_array()) {
        for (const Json& entry : *children)
            if (GameObject* root = BuildEntry(entry, nullptr, file, 0)) roots.push_back(root);
    } else {
        Log().warn("{}: a scene needs a \"children\" list of objects", file);
    }
    // Held back until the whole tree stands, so a step can count on objects that come later in the
    // file. Clearing the list keeps the next build from running the same steps again.
    for (auto& resolve : deferred_) resolve();
    deferred_.clear();
    // A separate pass, so that no root is awakened while a later one still has deferred steps to
    // run.
    for (GameObject* root : roots) world_.Awaken(*root);
}

GameObject* SceneBuilder::Instantiate(std::string_view templateName, GameObject* parent) {
    GameObject* root = BuildTemplate(templateName, parent, std::string(templateName), 0);
    if (root == nullptr) return nullptr;
    // A root named "Enemy" becomes "Enemy(Clone)"; its children keep their names.
    root->SetName(root->Name() + "(Clone)");
    for (auto& resolve : deferred_) resolve();
    deferred_.clear();
    world_.Awaken(*root);
    return root;
}

const Json* SceneBuilder::LoadDocument(const std::string& name, const std::string& referrer,
                                       const char* kind) {
    Resources& resources = world_.GetResources();
    // Resources::Json returns null without a word for a missing file, so the search is made here
    // first, with the same endings, to warn with the name of the referring file.
    if (!resources.Locate(name, {".json", ""})) {
        Log().warn("{}: the {} \"{}\" is missing", referrer, kind, name);
        return nullptr;
    }
    const Json* document = resources.Json(name);  // a file that does not parse is reported there
    if (document != nullptr && !document->is_object()) {
        Log().warn("{}: the {} \"{}\" is not a JSON object", referrer, kind, name);
        return nullptr;
    }
    return document;
}

GameObject* SceneBuilder::BuildTemplate(std::string_view templateName, GameObject* parent,
                                        const std::string& referrer, int depth) {
    const std::string& file = Remember(files_, std::string(templateName));
    if (!MayInclude(file, referrer, depth)) return nullptr;
    const Json* entry = LoadDocument(file, referrer, "template");
    if (entry == nullptr) return nullptr;
    // Entered in normalized form, so "A\B" and "A/B" count as one template. The name is taken off
    // after the build, which lets siblings use the same template; only one that is still being
    // built makes a cycle.
    including_.push_back(Resources::NormalizedName(file));
    GameObject* object = BuildEntry(*entry, parent, file, depth);
    including_.pop_back();
    return object;
}

// A template that includes itself, directly or through others, would build without end; so
// would one nested past any sensible depth. Either is said once per load.
bool SceneBuilder::MayInclude(const std::string& file, const std::string& referrer, int depth) {
    const std::string name = Resources::NormalizedName(file);
    // When A includes B and B includes A, the list holds A and B as A is asked for again, and the
    // second A is refused before its document is loaded.
    const bool cycle = std::find(including_.begin(), including_.end(), name) != including_.end();
    if (!cycle && depth <= kMaxTemplateDepth) return true;
    if (!refusedInclusion_) {
        refusedInclusion_ = true;
        if (cycle)
            Log().warn("{}: the template \"{}\" includes itself; that inclusion is left out",
                       referrer, file);
        else
            Log().warn("{}: templates nest deeper than {} levels; the deeper ones are left out",
                       referrer, kMaxTemplateDepth);
    }
    return false;
}

// An entry that names a template starts from that template's built object. Fields given here
// overwrite the template's, so a "name" of "Boss" replaces "Enemy", while components and children
// are added to those the template brought.
GameObject* SceneBuilder::BuildEntry(const Json& entry, GameObject* parent, const std::string& file,
                                     int depth) {
    if (!entry.is_object()) {
        Log().warn("{}: an object entry is not a JSON object", file);
        return nullptr;
    }
    GameObject* object = nullptr;
    if (auto templateName = entry.find("template"); templateName != entry.end()) {
        if (!templateName->is_string()) {
            Log().warn("{}: \"template\" must be a resource name", file);
            return nullptr;
        }
        object = BuildTemplate(templateName->get<std::string>(), parent, file, depth + 1);
        if (object == nullptr) return nullptr;
    } else {
        object = &world_.CreateObject("GameObject", parent);  // its name is one of the fields
        object->building_ = true;
    }
    ApplyFields(*object, entry, file);
    if (auto components = entry.find("components"); components != entry.end()) {
        if (components->is_array()) {
            for (const Json& component : *components) AddComponent(*object, component, file);
        } else {
            Log().warn("{}: \"components\" of '{}' must be a list", file, object->PathFromRoot());
        }
    }
    if (auto children = entry.find("children"); children != entry.end()) {
        if (children->is_array()) {
            // Plain nesting keeps the depth; a child goes deeper only by naming a template. One
            // that fails is skipped without stopping its siblings.
            for (const Json& child : *children) BuildEntry(child, object, file, depth);
        } else {
            Log().warn("{}: \"children\" of '{}' must be a list", file, object->PathFromRoot());
        }
    }
    return object;
}

void SceneBuilder::ApplyFields(GameObject& object, const Json& entry, const std::string& file) {
    auto warnType = [&](const char* field, const char* expected) {
        Log().warn("{}: \"{}\" of '{}' must be {}", file, field, object.PathFromRoot(), expected);
    };
    // The name first, so that warnings about the other fields can name the object.
    if (auto name = entry.find("name"); name != entry.end()) {
        if (name->is_string())
            object.SetName(name->get<std::string>());
        else
            warnType("name", "a string");
    }
    for (const auto& [key, value] : entry.items()) {
        if (key == "name") {
            continue;
        } else if (key == "tag") {
            if (value.is_string())
                object.SetTag(value.get<std::string>());
            else
                warnType("tag", "a string");
        } else if (key == "layer") {
            if (value.is_string())
                object.SetLayer(value.get<std::string>());
            else
                warnType("layer", "a string");
        } else if (key == "active") {
            if (value.is_boolean())
                object.activeSelf_ = value.get<bool>();
            else
                warnType("active", "true or false");
        } else if (key == "persistent") {
            // Only an object without a parent can persist; for a child, true is quietly stored as
            // false.
            if (value.is_boolean())
                object.persistent_ = value.get<bool>() && object.Parent() == nullptr;
            else
                warnType("persistent", "true or false");
        } else if (key == "transform") {
            ApplyTransform(object, value, file);
        } else if (key == "rect") {
            ApplyRect(object, value, file);
        } else if (key != "template" && key != "components" && key != "children") {
            Log().warn("{}: '{}' has an unknown field \"{}\"", file, object.PathFromRoot(), key);
        }
    }
    // activeSelf_ is written directly above, so the state that depends on it is brought up to date
    // here, once the fields are in.
    object.UpdateActiveInHierarchy();
}

void SceneBuilder::ApplyTransform(GameObject& object, const Json& transform,
                                  const std::string& file) {
    auto warn = [&](const char* field) {
        Log().warn("{}: transform \"{}\" of '{}' has the wrong type", file, field,
                   object.PathFromRoot());
    };
    if (!transform.is_object()) return warn("transform");
    for (const auto& [key, value] : transform.items()) {
        if (key == "position") {
            // Starting from the current position lets a two-number list keep the object's z.
            Vector3 position = object.LocalPosition();
            if (ReadInto(value, position))
                object.SetLocalPosition(position);
            else
                warn("position");
        } else if (key == "rotation") {
            float rotation = 0.0f;
            if (JsonValue<float>::Read(value, rotation))
                object.SetLocalRotation(rotation);
            else
                warn("rotation");
        } else if (key == "scale") {
            Vector3 scale = object.LocalScale();
            // A single number is tried first and scales evenly: 2 gives (2, 2, 2), while [2, 3]
            // sets x and y and keeps z.
            if (float uniform = 0.0f; JsonValue<float>::Read(value, uniform)) {
                object.SetLocalScale({uniform, uniform, uniform});
            } else if (ReadInto(value, scale)) {
                object.SetLocalScale(scale);
            } else {
                warn("scale");
            }
        } else {
            Log().warn("{}: transform of '{}' has an unknown field \"{}\"", file,
                       object.PathFromRoot(), key);
        }
    }
}

void SceneBuilder::ApplyRect(GameObject& object, const Json& rect, const std::string& file) {
    auto warn = [&](const std::string& field) {
        Log().warn("{}: rect \"{}\" of '{}' must be [x, y]", file, field, object.PathFromRoot());
    };
    if (!rect.is_object()) return warn("rect");
    RectTransform& target = object.AddRect();
    // This Json type iterates its keys in sorted order, not file order. Anchors, offsets and pivot
    // are therefore in place before "position" and then "size" go through their setters, however
    // the file lists them.
    for (const auto& [key, value] : rect.items()) {
        Vector2 point;
        // The value is checked before the key, so an unknown field with a badly shaped value gets
        // the shape warning alone.
        if (!ReadInto(value, point)) {
            warn(key);
            continue;
        }
        if (key == "anchorMin")
            target.anchorMin = point;
        else if (key == "anchorMax")
            target.anchorMax = point;
        else if (key == "offsetMin")
            target.offsetMin = point;
        else if (key == "offsetMax")
            target.offsetMax = point;
        else if (key == "pivot")
            target.pivot = point;
        else if (key == "size")
            target.SetSizeDelta(point);
        else if (key == "position")
            target.SetAnchoredPosition(point);
        else
            Log().warn("{}: rect of '{}' has an unknown field \"{}\"", file, object.PathFromRoot(),
                       key);
    }
}

void SceneBuilder::AddComponent(GameObject& object, const Json& entry, const std::string& file) {
    const std::string where = object.PathFromRoot();
    // The order of these tests matters: indexing a const Json needs an object that has the key,
    // since reading a missing one is undefined.
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
        Log().warn("{}: a component of '{}' has no \"type\"", file, where);
        return;
    }
    const std::string typeName = entry["type"].get<std::string>();
    const ComponentType* type = world_.Registry().Find(typeName);
    if (type == nullptr) {
        Log().warn("{}: '{}' names the unknown component type \"{}\"", file, where, typeName);
        return;
    }
    Component& component = object.Attach(world_.Registry().Create(*type), false);
    // Passes deferred_ to the setting readers, so that one which cannot finish yet can leave a
    // step to run after the tree is built.
    SettingContext context{object, file, deferred_};
    for (const auto& [key, value] : entry.items()) {
        if (key == "type") continue;
        // Taken before the setting lookup, so a setting that a component type declares as
        // "enabled" would not be reached from a file.
        if (key == "enabled") {
            if (value.is_boolean())
                component.enabled_ = value.get<bool>();
            else
                Log().warn("{}: \"enabled\" of {} on '{}' must be true or false", file, typeName,
                           where);
            continue;
        }
        // An unknown setting or a rejected value costs one warning, and the remaining settings are
        // still read.
        const SettingField* setting = type->FindSetting(key);
        if (setting == nullptr) {
            Log().warn("{}: {} on '{}' has no setting \"{}\"", file, typeName, where, key);
        } else if (!setting->read(component, value, context)) {
            Log().warn("{}: setting \"{}\" of {} on '{}' must be {}", file, key, typeName, where,
                       setting->typeName);
        }
    }
}

}  // namespace Engine
