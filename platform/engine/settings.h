#pragma once
// How a component declares the settings a scene file may give it, one line per field:
//
//   static void DeclareSettings(Engine::Settings<Timer>& s) {
//       s.Field("Seconds", &Timer::seconds).Field("Label", &Timer::label);
//   }
//
// A setting of type Ref<GameObject> (or Ref<SomeComponent>) is written in the file as a path
// relative to the object that carries the component ("../Landscape/Timer"); it is resolved
// once the whole file is built.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/json_values.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace Engine {

// What a setting reader may need besides the value: where it stands, and a way to finish
// references once the tree exists.
struct SettingContext {
    // Held by reference, and copies of the context still point to the same objects. Deferred
    // closures keep such copies, so the object and the file name must outlive the deferred run.
    GameObject& object;
    const std::string& file;
    std::vector<std::function<void()>>& deferred;
};

struct SettingField {
    std::string name;
    std::string typeName;
    // False when the value does not have the declared type.
    std::function<bool(Component&, const nlohmann::json&, SettingContext&)> read;
};

// Left without a definition, so declaring a field of an unsupported type fails to compile instead
// of failing at load.
template <class V, class = void>
struct SettingTraits;

void WarnUnresolved(const SettingContext& context, const std::string& path);

// A list of minimum…maximum numbers, each of which a float holds.
[[nodiscard]] bool IsNumberList(const nlohmann::json& value, std::size_t minimum,
                                std::size_t maximum);

// Plain values read as any resource field is (json_values.h).
template <class V>
struct SettingTraits<V, std::enable_if_t<std::is_arithmetic_v<V> || std::is_enum_v<V> ||
                                         std::is_same_v<V, std::string>>> {
    static constexpr const char* kName = JsonValue<V>::kName;
    static bool Read(const nlohmann::json& v, V& out, SettingContext&) {
        return JsonValue<V>::Read(v, out);
    }
};

template <>
struct SettingTraits<Vector2> {
    static constexpr const char* kName = "[x, y]";
    static bool Read(const nlohmann::json& v, Vector2& out, SettingContext&);
};

template <>
struct SettingTraits<Vector3> {
    static constexpr const char* kName = "[x, y, z]";
    static bool Read(const nlohmann::json& v, Vector3& out, SettingContext&);
};

template <>
struct SettingTraits<Color> {
    static constexpr const char* kName =
        "colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] from 0 to 1)";
    static bool Read(const nlohmann::json& v, Color& out, SettingContext&);
};

template <>
struct SettingTraits<nlohmann::json> {
    static constexpr const char* kName = "JSON";
    static bool Read(const nlohmann::json& v, nlohmann::json& out, SettingContext&) {
        out = v;
        return true;
    }
};

template <class T>
struct SettingTraits<std::vector<T>> {
    static constexpr const char* kName = "list";
    // All or nothing: one refused element keeps the whole default list. References of the
    // elements read before it are forgotten with the list they would have filled; those of a
    // list that is kept move with its storage.
    static bool Read(const nlohmann::json& v, std::vector<T>& out, SettingContext& context) {
        if (!v.is_array()) return false;
        std::vector<T> read(v.size());
        const std::size_t deferredBefore = context.deferred.size();
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!SettingTraits<T>::Read(v[i], read[i], context)) {
                context.deferred.resize(deferredBefore);
                return false;
            }
        }
        out = std::move(read);
        return true;
    }
};

template <class T>
struct SettingTraits<Ref<T>> {
    static constexpr const char* kName = "object path";
    static bool Read(const nlohmann::json& v, Ref<T>& out, SettingContext& context) {
        // Null is a valid way to give no reference: the field keeps its value and no warning
        // follows.
        if (v.is_null()) return true;
        if (!v.is_string()) return false;
        GameObject* from = &context.object;
        // Captures the address of the field, not a copy, so the component must neither move nor be
        // destroyed before the closure runs. Success here only means that the value is a string;
        // whether the path leads anywhere shows later.
        context.deferred.push_back([&out, from, path = v.get<std::string>(), context] {
            GameObject* target = from->ResolvePath(path);
            if constexpr (std::is_same_v<T, GameObject>) {
                out = target;
            } else {
                // A missing object and an object without the wanted component both end as null,
                // and both give the warning below.
                out = target != nullptr ? target->GetComponent<T>() : nullptr;
            }
            if (!out) WarnUnresolved(context, path);
        });
        return true;
    }
};

template <class C>
class Settings {
public:
    // Keeps a reference to the list, which must outlive this object.
    explicit Settings(std::vector<SettingField>& fields) : fields_(fields) {}

    template <class V, class Owner>
    requires std::is_base_of_v<Owner, C> Settings& Field(std::string name, V Owner::*member) {
        fields_.push_back(
            {std::move(name), SettingTraits<V>::kName,
             [member](Component& component, const nlohmann::json& value, SettingContext& context) {
                 return SettingTraits<V>::Read(value, static_cast<C&>(component).*member, context);
             }});
        return *this;
    }

private:
    std::vector<SettingField>& fields_;
};

}  // namespace Engine
