// The chain of Field, Op and their variants with which a component type lists what scenes may set and call.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/ArgOf.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/TypeInfo.h"

namespace rt {

// Appends an entry to a TypeInfo with each call and returns itself so that calls chain. An entry
// wraps a member pointer or function in a closure that receives a plain Component and casts it
// statically to C. Nothing checks that cast at run time, so an entry may be called only on a
// component that really is a C.
template <class C>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info(info) {}

    // T is deduced from the member pointer and selects the FieldCodec, whose result and error
    // message are passed on unchanged.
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
                 // The position in names becomes the stored value: with names Left and Right, the
                 // string "Right" stores 1. The enumerators must therefore run from 0 without
                 // gaps, in the same order as names. Numbers are refused here, unlike in EnumOp.
                 for (std::size_t i = 0; i < names.size(); ++i) {
                     if (v.IsString() && v.AsString() == names[i]) {
                         static_cast<C&>(c).*member = static_cast<E>(i);
                         return true;
                     }
                 }
                 // Reached only when no name matched, so the field still has its former value.
                 err = "expected one of the names of " + std::to_string(names.size()) + " values, got " + v.Describe();
                 return false;
             }});
        return *this;
    }
    // A field set through a custom setter.
    TypeBuilder& CustomField(const std::string& name,
                             std::function<bool(C&, const Value&, LoadContext&, std::string&)> set) {
        // The setter is copied into the entry and carries the whole contract: it must return false
        // and fill err when the value does not fit.
        info.fields.push_back({name, [set](Component& c, const Value& v, LoadContext& ctx, std::string& err) {
                                   return set(static_cast<C&>(c), v, ctx, err);
                               }});
        return *this;
    }

    // The argument value is ignored, whatever the scene passes.
    TypeBuilder& Op(const std::string& name, void (C::*method)()) {
        info.operations.push_back({name, ArgKind::None, {}, [method](Component& c, const Value&) {
                                       (static_cast<C&>(c).*method)();
                                   }});
        return *this;
    }
    // The reference and const are stripped from A, so ArgOf is looked up for the plain type, which
    // gives both the advertised kind and the conversion.
    template <class A>
    TypeBuilder& Op(const std::string& name, void (C::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        info.operations.push_back({name, ArgOf<Arg>::kind, {}, [method](Component& c, const Value& v) {
                                       (static_cast<C&>(c).*method)(ArgOf<Arg>::From(v));
                                   }});
        return *this;
    }
    // A method taking a const reference matches the overload above too, but this one is more
    // specialised and wins. A temporary made by From lasts only until the method returns, so the
    // method must not keep the reference.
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
        // The names are stored twice: in the entry, where they can be listed, and in the closure,
        // which needs them for each call.
        info.operations.push_back({name, ArgKind::Enum, names, [method, names](Component& c, const Value& v) {
                                       int index = -1;
                                       for (std::size_t i = 0; i < names.size(); ++i)
                                           if (v.IsString() && v.AsString() == names[i]) index = static_cast<int>(i);
                                       // A number is tried only when no name matched. With three
                                       // names, 2 or the string "2" selects the last one, while 3,
                                       // -1 and 1.5 leave index at -1 and the call is dropped.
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
        // The kind is recorded as given and not checked against fn, which receives the raw value
        // and must convert it itself.
        info.operations.push_back({name, kind, {}, [fn](Component& c, const Value& v) { fn(static_cast<C&>(c), v); }});
        return *this;
    }

private:
    // Entries capture nothing of the builder, so it may be a temporary, but the TypeInfo must
    // outlive it.
    TypeInfo& info;
};

}  // namespace rt
