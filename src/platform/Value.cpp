#include "platform/Value.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace rt {
namespace {

constexpr int MaxDepth = 64;

bool Convert(const nlohmann::json& j, Value& out, int depth, std::string* error) {
    if (depth > MaxDepth) {
        if (error) *error = "nesting deeper than " + std::to_string(MaxDepth);
        return false;
    }
    switch (j.type()) {
        case nlohmann::json::value_t::null: out = Value(); return true;
        case nlohmann::json::value_t::boolean: out = Value::Bool(j.get<bool>()); return true;
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float: out = Value::Number(j.get<double>()); return true;
        case nlohmann::json::value_t::string: out = Value::String(j.get<std::string>()); return true;
        case nlohmann::json::value_t::array: {
            out = Value::Array();
            for (const auto& item : j) {
                Value v;
                if (!Convert(item, v, depth + 1, error)) return false;
                out.Items().push_back(std::move(v));
            }
            return true;
        }
        case nlohmann::json::value_t::object: {
            out = Value::Object();
            for (auto it = j.begin(); it != j.end(); ++it) {
                Value v;
                if (!Convert(it.value(), v, depth + 1, error)) return false;
                out.Members().emplace_back(it.key(), std::move(v));
            }
            return true;
        }
        default:
            if (error) *error = "unsupported value";
            return false;
    }
}

}  // namespace

std::optional<std::int64_t> Value::ToInteger() const {
    if (kind == Kind::Number) {
        if (std::floor(number) != number || std::fabs(number) > 9.0e15) return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (kind == Kind::String && !text.empty()) {
        try {
            std::size_t used = 0;
            const long long n = std::stoll(text, &used);
            if (used == text.size()) return n;
        } catch (...) {
        }
    }
    return std::nullopt;
}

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

std::string Value::Describe() const {
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Bool: return boolean ? "true" : "false";
        case Kind::Number: {
            std::string s = std::to_string(number);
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
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false, true);
    if (j.is_discarded()) {
        if (error) *error = "not valid JSON";
        return std::nullopt;
    }
    Value v;
    if (!Convert(j, v, 0, error)) return std::nullopt;
    return v;
}

}  // namespace rt
