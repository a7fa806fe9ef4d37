// Registration of component types: the fields a scene file may set and the operations it may bind.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sprite.h"
#include "platform/Value.h"

namespace rt {

// What field setters need while a scene is loaded: objects by path, resources.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    // Object by path from the scene's roots ("Canvas/Panel"); nullptr if there is none.
    virtual GameObject* ResolveObject(const std::string& path) = 0;
    virtual Resources& GetResources() = 0;
};

// One bound call: a scene event (click, value change, animation event) runs it.
struct Binding {
    Handle<GameObject> target;
    std::string component;  // registered type name, or "" for the object's own operations
    std::string operation;
    Value argument;         // null when the operation takes none, or when the event passes its own value
    bool passEventValue = false;
};

// A list of bindings that an event fires in order.
class EventBindings {
public:
    void Add(Binding b) { bindings.push_back(std::move(b)); }
    const std::vector<Binding>& All() const { return bindings; }
    bool Empty() const { return bindings.empty(); }
    // Runs every binding; a binding whose target is gone logs and is skipped. eventValue is passed to
    // bindings that take the event's value (slider, toggle, drop-down).
    void Invoke(const Value& eventValue = Value()) const;

private:
    std::vector<Binding> bindings;
};

enum class ArgKind { None, Int, Float, Bool, String, Enum };

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::vector<std::string> enumNames;
    std::function<void(Component&, const Value&)> call;
};

struct FieldInfo {
    std::string name;
    // Sets the field from a scene value; false and a message in error when the value does not fit.
    std::function<bool(Component&, const Value&, LoadContext&, std::string& error)> set;
};

struct TypeInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> make;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    const FieldInfo* Field(const std::string& n) const;
    const OperationInfo* Operation(const std::string& n) const;
};

// Converts a scene value to a field of type T.
template <class T, class = void>
struct FieldCodec;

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
template <>
struct FieldCodec<Handle<GameObject>> {
    static bool Set(Handle<GameObject>& out, const Value& v, LoadContext&, std::string& err);
};

// Component references are written "Path/To/Object:TypeName" (or just the path: first component of type C).
Component* ResolveComponentRef(const Value& v, LoadContext& ctx, std::string& err, const char* wanted,
                               const std::function<bool(Component*)>& fits);

template <class C>
struct FieldCodec<Handle<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static bool Set(Handle<C>& out, const Value& v, LoadContext& ctx, std::string& err) {
        if (v.IsNull()) {
            out.Reset();
            return true;
        }
        Component* c = ResolveComponentRef(v, ctx, err, typeid(C).name(),
                                           [](Component* x) { return dynamic_cast<C*>(x) != nullptr; });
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
        std::vector<T> items(v.Items().size());
        bool ok = true;
        for (std::size_t i = 0; i < items.size(); ++i) {
            std::string e;
            if (!FieldCodec<T>::Set(items[i], v.Items()[i], ctx, e)) {
                AddItemError(err, i, e);
                ok = false;
            }
        }
        out = std::move(items);
        return ok;
    }
};

template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
    static bool Set(std::array<T, N>& out, const Value& v, LoadContext& ctx, std::string& err) {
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

template <class T>
struct ArgOf;
template <>
struct ArgOf<int> {
    static constexpr ArgKind kind = ArgKind::Int;
    static int From(const Value& v) { return static_cast<int>(v.ToInteger().value_or(0)); }
};
template <>
struct ArgOf<float> {
    static constexpr ArgKind kind = ArgKind::Float;
    // Values beyond float range (refused when a scene is loaded) give 0 rather than an overflowing cast.
    static float From(const Value& v) {
        const double d = v.ToDouble().value_or(0);
        return std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()) ? static_cast<float>(d) : 0.f;
    }
};
template <>
struct ArgOf<bool> {
    static constexpr ArgKind kind = ArgKind::Bool;
    static bool From(const Value& v) { return v.IsBool() ? v.AsBool() : v.ToInteger().value_or(0) != 0; }
};
template <>
struct ArgOf<std::string> {
    static constexpr ArgKind kind = ArgKind::String;
    static std::string From(const Value& v) { return v.IsString() ? v.AsString() : std::string(); }
};

template <class C>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info(info) {}

    template <class T>
    TypeBuilder& Field(const std::string& name, T C::*member) {
        info.fields.push_back({name, [member](Component& c, const Value& v, LoadContext& ctx, std::string& err) {
                                   return FieldCodec<T>::Set(static_cast<C&>(c).*member, v, ctx, err);
                               }});
        return *this;
    }
    // An enumeration field written by member name; names[i] is the value i.
    template <class E>
    TypeBuilder& EnumField(const std::string& name, E C::*member, std::vector<std::string> names) {
        info.fields.push_back(
            {name, [member, names](Component& c, const Value& v, LoadContext&, std::string& err) {
                 for (std::size_t i = 0; i < names.size(); ++i) {
                     if (v.IsString() && v.AsString() == names[i]) {
                         static_cast<C&>(c).*member = static_cast<E>(i);
                         return true;
                     }
                 }
                 err = "expected one of the names of " + std::to_string(names.size()) + " values, got " + v.Describe();
                 return false;
             }});
        return *this;
    }
    // A field set through a custom setter.
    TypeBuilder& CustomField(const std::string& name,
                             std::function<bool(C&, const Value&, LoadContext&, std::string&)> set) {
        info.fields.push_back({name, [set](Component& c, const Value& v, LoadContext& ctx, std::string& err) {
                                   return set(static_cast<C&>(c), v, ctx, err);
                               }});
        return *this;
    }

    TypeBuilder& Op(const std::string& name, void (C::*method)()) {
        info.operations.push_back({name, ArgKind::None, {}, [method](Component& c, const Value&) {
                                       (static_cast<C&>(c).*method)();
                                   }});
        return *this;
    }
    template <class A>
    TypeBuilder& Op(const std::string& name, void (C::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        info.operations.push_back({name, ArgOf<Arg>::kind, {}, [method](Component& c, const Value& v) {
                                       (static_cast<C&>(c).*method)(ArgOf<Arg>::From(v));
                                   }});
        return *this;
    }
    template <class A>
    TypeBuilder& Op(const std::string& name, void (C::*method)(const A&)) {
        info.operations.push_back({name, ArgOf<A>::kind, {}, [method](Component& c, const Value& v) {
                                       (static_cast<C&>(c).*method)(ArgOf<A>::From(v));
                                   }});
        return *this;
    }
    // An operation with one enumeration argument written by member name.
    template <class E>
    TypeBuilder& EnumOp(const std::string& name, void (C::*method)(E), std::vector<std::string> names) {
        info.operations.push_back({name, ArgKind::Enum, names, [method, names](Component& c, const Value& v) {
                                       int index = -1;
                                       for (std::size_t i = 0; i < names.size(); ++i)
                                           if (v.IsString() && v.AsString() == names[i]) index = static_cast<int>(i);
                                       if (auto n = v.ToInteger(); index < 0 && n && *n >= 0 &&
                                                                   *n < static_cast<std::int64_t>(names.size()))
                                           index = static_cast<int>(*n);
                                       if (index < 0) return;  // a member the enumeration does not have
                                       (static_cast<C&>(c).*method)(static_cast<E>(index));
                                   }});
        return *this;
    }
    // An operation given as a function of the component and the argument value.
    TypeBuilder& CustomOp(const std::string& name, ArgKind kind, std::function<void(C&, const Value&)> fn) {
        info.operations.push_back({name, kind, {}, [fn](Component& c, const Value& v) { fn(static_cast<C&>(c), v); }});
        return *this;
    }

private:
    TypeInfo& info;
};

class Registry {
public:
    static Registry& Global();

    // Registers C under name; every type also gets the operation "SetEnabled" (bool).
    template <class C>
    TypeBuilder<C> Register(const std::string& name) {
        TypeInfo& info = Add(name, [] { return std::unique_ptr<Component>(std::make_unique<C>()); });
        names[std::type_index(typeid(C))] = name;
        info.fields.clear();
        info.operations.clear();
        TypeBuilder<C> builder(info);
        builder.CustomOp("SetEnabled", ArgKind::Bool, [](C& c, const Value& v) { c.SetEnabled(ArgOf<bool>::From(v)); });
        return builder;
    }
    const TypeInfo* Find(const std::string& name) const;
    // The registered name of a component's dynamic type, or "" when it is not registered.
    std::string NameOf(const Component& c) const;
    std::vector<std::string> Names() const;
    // Operations every object has: "SetActive" (bool), "Destroy".
    struct ObjectOperationInfo {
        std::string name;
        ArgKind arg = ArgKind::None;
        std::function<void(GameObject&, const Value&)> call;
    };
    static const ObjectOperationInfo* ObjectOperation(const std::string& name);

private:
    TypeInfo& Add(const std::string& name, std::function<std::unique_ptr<Component>()> make);
    std::map<std::string, TypeInfo> types;
    std::map<std::type_index, std::string> names;
};

// Registers the runtime's own component types (scene control and whatever the backend adds).
void RegisterRuntimeTypes();

}  // namespace rt
