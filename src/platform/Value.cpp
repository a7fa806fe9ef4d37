#include "platform/Value.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/JsonRecords.h"

namespace rt {
namespace {

Value Convert(const json::Node& n) {
    switch (n.kind) {
        case json::Node::Kind::Null: return Value();
        case json::Node::Kind::Bool: return Value::Bool(n.boolean);
        case json::Node::Kind::Number: {
            double d = 0;  // the parser has checked the literal; from_chars ignores the C locale
            std::from_chars(n.text.data(), n.text.data() + n.text.size(), d);
            return Value::Number(d);
        }
        case json::Node::Kind::String: return Value::String(n.text);
        case json::Node::Kind::Array: {
            Value out = Value::Array();
            out.Items().reserve(n.items.size());
            for (const json::Node& item : n.items) out.Items().push_back(Convert(item));
            return out;
        }
        case json::Node::Kind::Object: {
            Value out = Value::Object();
            for (const auto& m : n.members) out.Set(m.first, Convert(m.second));
            return out;
        }
    }
    return Value();
}

}  // namespace

std::optional<std::int64_t> Value::ToInteger() const {
    if (kind == Kind::Number) {
        // Up to this limit a double holds whole numbers exactly and the cast cannot overflow. 3.0
        // gives 3, while 3.5, NaN and infinities give nullopt.
        if (std::floor(number) != number || std::fabs(number) > 9.0e15) return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (kind == Kind::String && !text.empty()) {
        try {
            std::size_t used = 0;
            const long long n = std::stoll(text, &used);
            // The whole string must be used: "12abc" stops after 2 characters and is refused. Text
            // that is no number, or is out of range, throws and also ends in nullopt.
            if (used == text.size()) return n;
        } catch (...) {
        }
    }
    return std::nullopt;
}

// Number values pass unchanged, even infinite ones; strings follow ToInteger's whole-string rule.
std::optional<double> Value::ToDouble() const {
    if (kind == Kind::Number) return number;
    if (kind == Kind::String && !text.empty()) {
        try {
            std::size_t used = 0;
            const double d = std::stod(text, &used);
            if (used == text.size()) return d;
        } catch (...) {
        }
    }
    return std::nullopt;
}

std::optional<float> Value::ToFloat() const {
    // The range is checked before the cast, since casting a double beyond float's range is
    // undefined.
    if (kind != Kind::Number || !std::isfinite(number) ||
        std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(number);
}

std::string Value::Describe() const {
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Bool: return boolean ? "true" : "false";
        case Kind::Number: {
            std::string s = std::to_string(number);
            // to_string writes six decimals, so 2.500000 becomes 2.5. For 100.000000 the trimming
            // stops at the point, which goes next, leaving 100.
            s.erase(s.find_last_not_of('0') + 1);
            if (!s.empty() && s.back() == '.') s.pop_back();
            return "the number " + s;
        }
        case Kind::String: return "the string \"" + text + "\"";
        case Kind::Array: return "an array of " + std::to_string(items.size());
        case Kind::Object: return "an object";
    }
    return "?";
}

std::optional<Value> ParseValue(const std::string& text, std::string* error) {
    try {
        return Convert(json::Parse(text));
    } catch (const json::JsonError& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace rt
