// Registration of component types: the fields a scene file may set and the operations it may bind.
//
// Each component class registers in one function beside it; a folder's own function (RegisterDressupTypes() and
// the like) calls those of its folder, and RegisterGame calls one per folder once at start-up:
//     void RegisterWheelspeen() {
//         rt::Registry::Global()
//             .Register<Wheelspeen>("Wheelspeen")                         // the "type" scenes write
//             .Field("initialSpeedMin", &Wheelspeen::initialSpeedMin)     // any type of FieldCodec.h
//             .Field("Pers", &Wheelspeen::Pers)                           // an object path
//             .Op("StartSpin", &Wheelspeen::StartSpin);                   // no argument, or one (ArgOf.h)
//     }
// A scene then writes { "type": "Wheelspeen", "initialSpeedMin": 10, "Pers": "Canvas/Doll" } and binds
// an event to { "target": "Canvas/Wheel", "component": "Wheelspeen", "op": "StartSpin" }. EnumField,
// CustomField and CustomOp (TypeBuilder.h) cover enumerations and hand-written setters. Every type also
// gets "SetEnabled" (bool); every object has "SetActive" (bool) and "Destroy" (docs/SCENES.md).
//
// A class with class-wide state declares `static void ResetStatics()` (back to its initial values); its
// registration records it, and Registry::Global().ResetStatics() runs them all, so a test starts from the
// game's initial state with one call.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/ArgOf.h"
#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/Value.h"

namespace rt {

class Registry {
public:
    static Registry& Global();

    // Registers C under name, and C::ResetStatics when C has one; every type also gets the operation
    // "SetEnabled" (bool).
    template <class C>
    TypeBuilder<C> Register(const std::string& name) {
        TypeInfo& info = Add(name, [] { return std::unique_ptr<Component>(std::make_unique<C>()); });
        names[std::type_index(typeid(C))] = name;
        info.fields.clear();
        info.operations.clear();
        if constexpr (requires { C::ResetStatics(); }) AddReset(&C::ResetStatics);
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
    // Runs the ResetStatics of every registered type that has one, each once (a reset shared through a base
    // class too), in the order their types were first registered.
    void ResetStatics() const;

private:
    TypeInfo& Add(const std::string& name, std::function<std::unique_ptr<Component>()> make);
    void AddReset(void (*reset)());
    std::vector<void (*)()> resets;
    std::map<std::string, TypeInfo> types;
    std::map<std::type_index, std::string> names;
};

// Registers the runtime's own component types (scene control and whatever the backend adds).
void RegisterRuntimeTypes();

}  // namespace rt
