// The one argument a scene-bound operation takes, and how it is read from a scene value.
#pragma once

#include <cmath>
#include <limits>
#include <string>

#include "platform/core/Value.h"

namespace rt {

enum class ArgKind { None, Int, Float, Bool, String, Enum };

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

}  // namespace rt
