// A JSON value: what the JSON reader returns, scene fields are set from, and operations take as argument.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

class Value {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Value() = default;
    static Value Bool(bool b) { Value v; v.kind = Kind::Bool; v.boolean = b; return v; }
    static Value Number(double n) { Value v; v.kind = Kind::Number; v.number = n; return v; }
    // A number read from text: literal is kept so integers can be checked exactly (JsonRecords.h).
    static Value Number(double n, std::string literal) { Value v = Number(n); v.text = std::move(literal); return v; }
    static Value String(std::string s) { Value v; v.kind = Kind::String; v.text = std::move(s); return v; }
    static Value Array(std::vector<Value> items = {}) { Value v; v.kind = Kind::Array; v.items = std::move(items); return v; }
    static Value Object() { Value v; v.kind = Kind::Object; return v; }

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsNumber() const { return kind == Kind::Number; }
    bool IsString() const { return kind == Kind::String; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    bool AsBool() const { return boolean; }
    double AsNumber() const { return number; }
    const std::string& AsString() const { return text; }
    // The number as written in the text it was read from; empty for a number made in code.
    const std::string& NumberLiteral() const { return text; }
    const std::vector<Value>& Items() const { return items; }
    std::vector<Value>& Items() { return items; }
    const std::vector<std::pair<std::string, Value>>& Members() const { return members; }
    std::vector<std::pair<std::string, Value>>& Members() { return members; }

    // Object member by key, or nullptr. The JSON reader keeps a key that appears twice twice; the last counts.
    const Value* Find(std::string_view key) const {
        for (auto it = members.rbegin(); it != members.rend(); ++it) if (it->first == key) return &it->second;
        return nullptr;
    }
    void Set(std::string key, Value v) {
        for (auto& [k, old] : members) if (k == key) { old = std::move(v); return; }
        members.emplace_back(std::move(key), std::move(v));
    }

    // Numbers, and strings holding a whole number (as template substitution produces), as integers.
    std::optional<std::int64_t> ToInteger() const;
    std::optional<double> ToDouble() const;
    // A number within float range as a float; nullopt for anything else, so no cast overflows.
    std::optional<float> ToFloat() const;
    // Short description for error messages: "a string", "the number 2.5", ...
    std::string Describe() const;

private:
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<Value> items;
    std::vector<std::pair<std::string, Value>> members;
};

// Parses JSON text (json::Parse, JsonRecords.h) into a Value for scenes and clips: a key that appears twice
// in an object keeps its first place and takes its last value. nullopt and an error message on bad text.
std::optional<Value> ParseValue(const std::string& text, std::string* error);

}  // namespace rt
