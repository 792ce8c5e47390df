/*
 * Turns a component's field declarations into a table of named readers and converts JSON values
 * into typed members. Settings::Field picks a SettingTraits specialization by the member's type
 * and stores a type-erased reader in the caller's list. Running that reader with a component, a
 * value and a SettingContext writes the member at once. References are the exception: their reader
 * queues a closure in the context's deferred list, to be run once the objects that paths may name
 * exist.
 */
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
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/game_object.h"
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

template <>
struct SettingTraits<bool> {
    static constexpr const char* kName = "bool";
    static bool Read(const nlohmann::json& v, bool& out, SettingContext&) {
        if (!v.is_boolean()) return false;
        out = v.get<bool>();
        return true;
    }
};

template <class N>
struct SettingTraits<N, std::enable_if_t<std::is_arithmetic_v<N> && !std::is_same_v<N, bool>>> {
    static constexpr const char* kName = std::is_integral_v<N> ? "integer" : "number";
    static bool Read(const nlohmann::json& v, N& out, SettingContext&) {
        // A number field also takes a whole number such as 3, but an integer field refuses 2.5 and
        // even 3.0, because JSON stores those as floating point.
        if (!v.is_number() || (std::is_integral_v<N> && !v.is_number_integer())) return false;
        out = v.get<N>();
        return true;
    }
};

template <class E>
struct SettingTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr const char* kName = "integer";
    static bool Read(const nlohmann::json& v, E& out, SettingContext&) {
        if (!v.is_number_integer()) return false;
        // Goes through the underlying type, since the file holds the enumerator's number and not
        // its name.
        out = static_cast<E>(v.get<std::underlying_type_t<E>>());
        return true;
    }
};

template <>
struct SettingTraits<std::string> {
    static constexpr const char* kName = "string";
    static bool Read(const nlohmann::json& v, std::string& out, SettingContext&) {
        if (!v.is_string()) return false;
        out = v.get<std::string>();
        return true;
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
    static constexpr const char* kName = "colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] from 0 to 1)";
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
    static bool Read(const nlohmann::json& v, std::vector<T>& out, SettingContext& context) {
        if (!v.is_array()) return false;
        // The list gets its full size before any element is read. Reference readers keep the
        // address of their element, and growing the vector afterwards would move the elements away
        // from under them. A bad element stops the reading with the list already replaced.
        out.assign(v.size(), T{});
        for (std::size_t i = 0; i < v.size(); ++i)
            if (!SettingTraits<T>::Read(v[i], out[i], context)) return false;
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

    // Owner may be a base of C, because a pointer to an inherited member has the base's type. This
    // lets a class declare inherited fields in its own table.
    template <class V, class Owner>
        requires std::is_base_of_v<Owner, C>
    Settings& Field(std::string name, V Owner::*member) {
        fields_.push_back({std::move(name), SettingTraits<V>::kName,
                           [member](Component& component, const nlohmann::json& value, SettingContext& context) {
                               // The cast is unchecked: the reader must be given a component that
                               // really is a C.
                               return SettingTraits<V>::Read(value, static_cast<C&>(component).*member, context);
                           }});
        return *this;
    }

private:
    std::vector<SettingField>& fields_;
};

}  // namespace Engine
