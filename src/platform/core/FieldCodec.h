// How a scene value becomes a component field, for every field type a scene may set.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/AudioClip.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/EventBindings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Math.h"
#include "platform/core/Sprite.h"
#include "platform/core/Value.h"

namespace rt {

// Converts a scene value to a field of type T.
template <class T, class = void>
struct FieldCodec;

// The primary template above is declared but never defined, so using a field type that has no
// specialization stops the build rather than failing while a scene loads.
template <>
struct FieldCodec<int> {
    static bool Set(int& out, const Value& v, LoadContext&, std::string& err);
};
template <>
struct FieldCodec<float> {
    static bool Set(float& out, const Value& v, LoadContext&, std::string& err);
};
template <>
struct FieldCodec<bool> {
    static bool Set(bool& out, const Value& v, LoadContext&, std::string& err);
};
template <>
struct FieldCodec<std::string> {
    static bool Set(std::string& out, const Value& v, LoadContext&, std::string& err);
};
template <>
struct FieldCodec<Color> {
    static bool Set(Color& out, const Value& v, LoadContext&, std::string& err);
};
template <>
struct FieldCodec<Vec2> {
    static bool Set(Vec2& out, const Value& v, LoadContext&, std::string& err);
};
template <>
struct FieldCodec<Sprite> {
    static bool Set(Sprite& out, const Value& v, LoadContext&, std::string& err);
};
template <>
struct FieldCodec<AudioClip> {
    static bool Set(AudioClip& out, const Value& v, LoadContext&, std::string& err);
};
template <>
struct FieldCodec<EventBindings> {
    static bool Set(EventBindings& out, const Value& v, LoadContext&, std::string& err);
};
// Needs its own specialization: GameObject does not derive from Component, so the component handle
// template below does not match it.
template <>
struct FieldCodec<Handle<GameObject>> {
    static bool Set(Handle<GameObject>& out, const Value& v, LoadContext&, std::string& err);
};

// Component references are written "Path/To/Object:TypeName" (or just the path: first component of type C).
Component* ResolveComponentRef(const Value& v, LoadContext& ctx, std::string& err, const char* wanted,
                               const std::function<bool(Component*)>& fits);

// Chosen for handles to Component itself or a class derived from it. C must be a complete type
// wherever this is used, because both is_base_of and dynamic_cast need its definition.
template <class C>
struct FieldCodec<Handle<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static bool Set(Handle<C>& out, const Value& v, LoadContext& ctx, std::string& err) {
        // Null is a valid value that clears the reference, so it counts as success and not as an
        // unresolved path.
        if (v.IsNull()) {
            out.Reset();
            return true;
        }
        // The lambda carries the type test, which lets the resolver stay an ordinary function that
        // knows nothing of C.
        Component* c = ResolveComponentRef(v, ctx, err, typeid(C).name(),
                                           [](Component* x) { return dynamic_cast<C*>(x) != nullptr; });
        // The field keeps its earlier target when the reference cannot be resolved.
        if (!c) return false;
        out = Handle<C>(dynamic_cast<C*>(c));
        return true;
    }
};

// Adds "[i]: what" to the list of problems of an array field.
void AddItemError(std::string& err, std::size_t index, const std::string& what);

template <class T>
struct FieldCodec<std::vector<T>> {
    static bool Set(std::vector<T>& out, const Value& v, LoadContext& ctx, std::string& err) {
        if (!v.IsArray()) {
            err = "expected an array, got " + v.Describe();
            return false;
        }
        // Items are built in a fresh list, so no old element survives a shorter scene array. T
        // must be default constructible, and bool does not work as T because vector<bool> elements
        // cannot bind to bool&.
        std::vector<T> items(v.Items().size());
        bool ok = true;
        for (std::size_t i = 0; i < items.size(); ++i) {
            std::string e;
            // A refused entry does not stop the loop, so one pass reports every bad index. If
            // entry 1 of three is refused, entries 0 and 2 are still converted.
            if (!FieldCodec<T>::Set(items[i], v.Items()[i], ctx, e)) {
                AddItemError(err, i, e);
                ok = false;
            }
        }
        // The list is stored even when entries failed, so false does not mean the field is
        // unchanged; only the non-array case above leaves it alone.
        out = std::move(items);
        return ok;
    }
};

template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
    static bool Set(std::array<T, N>& out, const Value& v, LoadContext& ctx, std::string& err) {
        // Too many entries are refused before anything is written; too few are accepted. Unlike
        // the vector codec this one writes in place: with N = 4 and two entries, out[2] and out[3]
        // keep the values they had.
        if (!v.IsArray() || v.Items().size() > N) {
            err = "expected an array of at most " + std::to_string(N) + " entries, got " + v.Describe();
            return false;
        }
        bool ok = true;
        for (std::size_t i = 0; i < v.Items().size(); ++i) {
            std::string e;
            if (!FieldCodec<T>::Set(out[i], v.Items()[i], ctx, e)) {
                AddItemError(err, i, e);
                ok = false;
            }
        }
        return ok;
    }
};

}  // namespace rt
