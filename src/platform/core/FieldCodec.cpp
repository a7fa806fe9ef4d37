/*
 * Converts scene values into typed fields and checks them on the way. Each Set returns true with
 * the field filled, or returns false with the reason in err. Sprites and sounds are loaded through
 * the context's resources, and object paths are resolved through the context too. Event bindings
 * are also checked against the registry, so a wrong component, operation or argument is reported
 * when the value is read and not when the event fires.
 */
#include "platform/core/FieldCodec.h"

#include <cmath>
#include <limits>

#include "platform/core/Registry.h"

namespace rt {

bool FieldCodec<int>::Set(int& out, const Value& v, LoadContext&, std::string& err) {
    auto n = v.ToInteger();
    // The range is checked before the cast: 3000000000 is above the int maximum of 2147483647 and
    // is refused instead of wrapping to a negative number.
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) {
        err = "expected an integer, got " + v.Describe();
        return false;
    }
    out = static_cast<int>(*n);
    return true;
}

bool FieldCodec<float>::Set(float& out, const Value& v, LoadContext&, std::string& err) {
    auto d = v.ToDouble();
    // Infinity and NaN are refused, and so is a finite double too large for a float, such as 1e39,
    // because casting it would be undefined.
    if (!d || !std::isfinite(*d) || std::fabs(*d) > static_cast<double>(std::numeric_limits<float>::max())) {
        err = "expected a number, got " + v.Describe();
        return false;
    }
    out = static_cast<float>(*d);
    return true;
}

bool FieldCodec<bool>::Set(bool& out, const Value& v, LoadContext&, std::string& err) {
    // No conversion is tried: a number or a string in place of a boolean is an error.
    if (!v.IsBool()) {
        err = "expected true or false, got " + v.Describe();
        return false;
    }
    out = v.AsBool();
    return true;
}

bool FieldCodec<std::string>::Set(std::string& out, const Value& v, LoadContext&, std::string& err) {
    if (!v.IsString()) {
        err = "expected a string, got " + v.Describe();
        return false;
    }
    out = v.AsString();
    return true;
}

bool FieldCodec<Color>::Set(Color& out, const Value& v, LoadContext&, std::string& err) {
    if (!v.IsArray() || (v.Items().size() != 3 && v.Items().size() != 4)) {
        err = "expected a colour [r, g, b] or [r, g, b, a], got " + v.Describe();
        return false;
    }
    // Alpha starts at 1, so [1, 0.5, 0] becomes the opaque colour (1, 0.5, 0, 1). The entries are
    // gathered here first, which leaves the field untouched when a later one is not a number.
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < v.Items().size(); ++i) {
        const auto n = v.Items()[i].ToFloat();
        if (!n) {
            err = "colour entries must be numbers";
            return false;
        }
        c[i] = *n;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

bool FieldCodec<Vec2>::Set(Vec2& out, const Value& v, LoadContext&, std::string& err) {
    // The size test comes before the indexing, so a short array is refused without reading past
    // its end.
    if (!v.IsArray() || v.Items().size() != 2 || !v.Items()[0].ToFloat() || !v.Items()[1].ToFloat()) {
        err = "expected [x, y], got " + v.Describe();
        return false;
    }
    out = {*v.Items()[0].ToFloat(), *v.Items()[1].ToFloat()};
    return true;
}

bool FieldCodec<Sprite>::Set(Sprite& out, const Value& v, LoadContext& ctx, std::string& err) {
    // Null is a valid value and clears the field.
    if (v.IsNull()) {
        out = {};
        return true;
    }
    if (!v.IsString()) {
        err = "expected a sprite path, got " + v.Describe();
        return false;
    }
    // The field is overwritten before the check, so a failed load leaves it holding the empty
    // result and not its former sprite.
    out = ctx.GetResources().LoadSprite(v.AsString());
    if (!out) {
        err = "no sprite at \"" + v.AsString() + "\"";
        return false;
    }
    return true;
}

bool FieldCodec<AudioClip>::Set(AudioClip& out, const Value& v, LoadContext& ctx, std::string& err) {
    if (v.IsNull()) {
        out = {};
        return true;
    }
    if (!v.IsString()) {
        err = "expected a sound path, got " + v.Describe();
        return false;
    }
    // As with sprites, a failed load replaces the former clip with the empty result.
    out = ctx.GetResources().LoadAudio(v.AsString());
    if (!out) {
        err = "no sound at \"" + v.AsString() + "\"";
        return false;
    }
    return true;
}

bool FieldCodec<Handle<GameObject>>::Set(Handle<GameObject>& out, const Value& v, LoadContext& ctx, std::string& err) {
    if (v.IsNull()) {
        out.Reset();
        return true;
    }
    if (!v.IsString()) {
        err = "expected an object path, got " + v.Describe();
        return false;
    }
    // The path has to resolve at this moment, so the object must already be known to the context.
    // The field keeps a handle to it, not the path.
    GameObject* o = ctx.ResolveObject(v.AsString());
    if (!o) {
        err = "no object at \"" + v.AsString() + "\"";
        return false;
    }
    out = Handle<GameObject>(o);
    return true;
}

// Appends to what is already there, so one message can list several bad items, as in "[0]: no
// object; [2]: no object".
void AddItemError(std::string& err, std::size_t index, const std::string& what) {
    if (!err.empty()) err += "; ";
    err += "[" + std::to_string(index) + "]: " + what;
}

// Finds a component from "path:Type": "Canvas/Panel:Button" gives the object Canvas/Panel and its
// first Button that passes fits. Without a type, the first component that passes fits is taken. A
// named type must pass fits as well, so a reference of the wrong kind ends in the error below.
Component* ResolveComponentRef(const Value& v, LoadContext& ctx, std::string& err, const char*,
                               const std::function<bool(Component*)>& fits) {
    if (!v.IsString()) {
        err = "expected \"path:Type\", got " + v.Describe();
        return nullptr;
    }
    const std::string& s = v.AsString();
    // The last colon splits the text, so a path may contain colons itself as long as a type
    // follows.
    const auto colon = s.rfind(':');
    const std::string path = colon == std::string::npos ? s : s.substr(0, colon);
    const std::string type = colon == std::string::npos ? "" : s.substr(colon + 1);
    GameObject* o = ctx.ResolveObject(path);
    if (!o) {
        err = "no object at \"" + path + "\"";
        return nullptr;
    }
    for (const auto& c : o->Components()) {
        if ((type.empty() || c->TypeName() == type) && fits(c.get())) return c.get();
    }
    err = "object \"" + path + "\" has no " + (type.empty() ? std::string("component of the right type") : type);
    return nullptr;
}

namespace {

// Tells whether a fixed argument suits an operation. An operation without an argument accepts only
// null, and an enumeration accepts only a string spelled exactly like one of names.
bool ArgFits(ArgKind kind, const std::vector<std::string>& names, const Value& v) {
    switch (kind) {
        case ArgKind::None: return v.IsNull();
        case ArgKind::Int: {
            // An argument that does not fit an int is refused rather than wrapped.
            const auto n = v.ToInteger();
            return n && *n >= std::numeric_limits<int>::min() && *n <= std::numeric_limits<int>::max();
        }
        case ArgKind::Float: {
            const auto d = v.ToDouble();
            // NaN fails this comparison and infinity exceeds the maximum, so neither needs a
            // separate test.
            return d && std::fabs(*d) <= static_cast<double>(std::numeric_limits<float>::max());
        }
        case ArgKind::Bool: return v.IsBool();
        case ArgKind::String: return v.IsString();
        case ArgKind::Enum:
            if (!v.IsString()) return false;
            for (const auto& n : names)
                if (n == v.AsString()) return true;
            return false;
    }
    return false;
}

// The words complete the "takes ..., got ..." message of a refused binding.
const char* KindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "no argument";
        case ArgKind::Int: return "an integer";
        case ArgKind::Float: return "a number";
        case ArgKind::Bool: return "true or false";
        case ArgKind::String: return "a string";
        case ArgKind::Enum: return "an enumeration name";
    }
    return "?";
}

}  // namespace

// A bad binding does not stop the rest: it is noted in err and skipped, while the good ones are
// still added in their order. False therefore means that at least one was refused, not that the
// list is empty.
bool FieldCodec<EventBindings>::Set(EventBindings& out, const Value& v, LoadContext& ctx, std::string& err) {
    if (!v.IsArray()) {
        err = "expected an array of bindings, got " + v.Describe();
        return false;
    }
    bool ok = true;
    // Only records the problem; the caller must follow it with continue, or the bad binding would
    // go on to be added.
    auto fail = [&](std::size_t i, const std::string& msg) {
        if (!err.empty()) err += "; ";
        err += "binding " + std::to_string(i) + ": " + msg;
        ok = false;
    };
    for (std::size_t i = 0; i < v.Items().size(); ++i) {
        const Value& b = v.Items()[i];
        if (!b.IsObject()) {
            fail(i, "expected an object");
            continue;
        }
        const Value* target = b.Find("target");
        const Value* comp = b.Find("component");
        const Value* op = b.Find("op");
        const Value* arg = b.Find("arg");
        const Value* pass = b.Find("passValue");
        if (!target || !target->IsString() || !op || !op->IsString()) {
            fail(i, "needs \"target\" and \"op\" strings");
            continue;
        }
        GameObject* t = ctx.ResolveObject(target->AsString());
        if (!t) {
            fail(i, "no object at \"" + target->AsString() + "\"");
            continue;
        }
        Binding binding;
        binding.target = Handle<GameObject>(t);
        binding.operation = op->AsString();
        // A missing "arg" becomes null, which is just what an operation without an argument
        // requires.
        binding.argument = arg ? *arg : Value();
        binding.passEventValue = pass && pass->IsBool() && pass->AsBool();
        ArgKind kind = ArgKind::None;
        std::vector<std::string> names;
        // A missing, empty or non-string component selects the object's own operations. Invoke
        // makes the same choice by testing for an empty name.
        if (comp && comp->IsString() && !comp->AsString().empty()) {
            binding.component = comp->AsString();
            const TypeInfo* type = Registry::Global().Find(binding.component);
            if (!type) {
                fail(i, "unknown component type \"" + binding.component + "\"");
                continue;
            }
            // A registered type is not enough; the target must carry such a component now.
            if (!t->GetComponentByName(binding.component)) {
                fail(i, "object \"" + target->AsString() + "\" has no " + binding.component);
                continue;
            }
            const OperationInfo* info = type->Operation(binding.operation);
            if (!info) {
                fail(i, binding.component + " has no operation \"" + binding.operation + "\"");
                continue;
            }
            kind = info->arg;
            names = info->enumNames;
        } else {
            const auto* info = Registry::ObjectOperation(binding.operation);
            if (!info) {
                fail(i, "objects have no operation \"" + binding.operation + "\"");
                continue;
            }
            kind = info->arg;
        }
        // With passEventValue the value is not known until the event fires, so only a fixed
        // argument can be checked here. An integer operation given the string "3" is refused at
        // this point.
        if (!binding.passEventValue && !ArgFits(kind, names, binding.argument)) {
            fail(i, std::string("operation \"") + binding.operation + "\" takes " + KindName(kind) + ", got " +
                        binding.argument.Describe());
            continue;
        }
        out.Add(std::move(binding));
    }
    return ok;
}

}  // namespace rt
