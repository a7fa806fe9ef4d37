/*
 * Converts JSON values to numbers and short descriptions, and parses text into a tree whose
 * repeated keys are merged at every depth. A conversion that does not fit gives nullopt instead of
 * throwing, so callers have to test the result.
 */
#include "platform/core/Value.h"

#include <cmath>
#include <limits>
#include <unordered_map>

#include "platform/core/JsonRecords.h"

namespace rt {
namespace {

// Works from the leaves up and maps each key to its index in merged: a=1, b=2, a=3 becomes a=3,
// b=2.
void MergeRepeatedKeys(Value& v) {
    for (Value& item : v.Items()) MergeRepeatedKeys(item);
    auto& members = v.Members();
    std::unordered_map<std::string, std::size_t> first;
    std::vector<std::pair<std::string, Value>> merged;
    merged.reserve(members.size());
    for (auto& [key, value] : members) {
        MergeRepeatedKeys(value);
        // The map copies the key, which must happen before the key is moved into merged.
        auto [it, fresh] = first.emplace(key, merged.size());
        if (fresh)
            merged.emplace_back(std::move(key), std::move(value));
        else
            merged[it->second].second = std::move(value);
    }
    members = std::move(merged);
}

}  // namespace

std::optional<std::int64_t> Value::ToInteger() const {
    if (kind == Kind::Number) {
        // Below this limit a double holds whole numbers exactly. NaN fails the first test, since
        // it differs from itself, and infinity fails the second.
        if (std::floor(number) != number || std::fabs(number) > 9.0e15) return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (kind == Kind::String && !text.empty()) {
        try {
            std::size_t used = 0;
            const long long n = std::stoll(text, &used);
            // The whole string must be consumed: "12" gives 12, but "12px" gives nothing.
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

std::optional<float> Value::ToFloat() const {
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
            // The text has six decimals: 2.500000 becomes 2.5, and 3.000000 becomes "3." before
            // the point goes. The point also protects the zeros of 100.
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
        Value v = json::Parse(text);
        MergeRepeatedKeys(v);
        return v;
    } catch (const json::JsonError& e) {
        // The caller may pass null when it does not want the message.
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace rt
