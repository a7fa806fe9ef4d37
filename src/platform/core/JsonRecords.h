// JSON text of plain records: compact writing in declaration order and a strict, bounded reader.
// This is the project's one JSON reader and writer: save files, preferences, settings, scenes and clips.
//
// Why our own and not a library: a damaged or hostile save file must cost bounded time and memory
// (limits on size and depth below), every error must name its line and column or its field path for the
// log, integers must be checked exactly from their literal (a number keeps its text), and the parsed tree
// is the rt::Value that scene fields are set from, so there is one tree type and no conversion between
// two. It is held to the public JSONTestSuite corpus (test ParserAgreesWithTheConformanceCorpus in
// tests/core/JsonRecords_test.cpp, label unit, so every CI run plays it).
//
// A record lists its fields once, in the order they are written:
//     struct TCharacter { std::array<int32_t, 10> IDP{}; template <class V> void Reflect(V& v) { v("IDP", IDP); } };
// Field types: bool, int32_t, float, std::string, std::vector<X>, std::array<X, N>, nested records
// and std::shared_ptr<Record>, where X is any field type.
//
// Reading rules (Deserialize):
// - the text must be one JSON value, an object for the record, with nothing but whitespace after it;
// - a key the record does not have is ignored; a key the text lacks keeps the field's construction value;
//   when a key appears twice, the last one counts;
// - int32_t takes only a plain integer (no fraction, no exponent) from -2147483648 to 2147483647;
//   float takes any number within float range; bool only true or false; string only a string;
// - std::vector is replaced by the text's list; std::array takes at most N items, missing trailing
//   items keep their construction value, more than N is an error;
// - std::shared_ptr<R> is made fresh from R's construction and then read; null is an error;
// - limits: at most 1 MiB of text and 64 levels of nested arrays and objects.
// Every failure throws JsonError with the line, column or field path of the problem.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Value.h"

namespace rt::json {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Limits {
    std::size_t maxDepth = 64;
    std::size_t maxBytes = 1u << 20;
};

// Parses one JSON text (RFC 8259, UTF-8, no byte-order mark). Throws JsonError.
Value Parse(std::string_view text, const Limits& limits = {});

const char* KindName(Value::Kind kind);
// Number conversions; path names the field in the error.
std::int32_t ToInt32(const Value& node, const std::string& path);
float ToFloat(const Value& node, const std::string& path);

// Compact JSON text builder; commas are placed by the builder.
class Writer {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view key);
    void Int(std::int64_t value);
    // Shortest text that reads back as the same float. Throws JsonError for NaN and infinities.
    void Float(float value);
    void Bool(bool value);
    // Throws JsonError for text that is not valid UTF-8.
    void String(std::string_view value);
    std::string Take() { return std::move(out); }

private:
    void Separate();
    std::string out;
    bool needComma = false;
};

namespace detail {

struct ProbeVisitor {
    template <class F>
    void operator()(const char*, F&) {}
};

template <class T>
concept Record = std::is_class_v<T> && requires(T& t, ProbeVisitor& v) { t.Reflect(v); };

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

template <class T>
void WriteValue(Writer& w, const T& value, const std::string& path);

struct WriteVisitor {
    Writer& w;
    const std::string& path;
    template <class F>
    void operator()(const char* key, F& field) {
        w.Key(key);
        WriteValue(w, static_cast<const F&>(field), path.empty() ? std::string(key) : path + "." + key);
    }
};

template <class R>
void WriteRecord(Writer& w, const R& record, const std::string& path) {
    w.BeginObject();
    WriteVisitor visitor{w, path};
    // Reflect is written once for reading and writing; writing only reads the fields.
    const_cast<R&>(record).Reflect(visitor);
    w.EndObject();
}

template <class T>
void WriteValue(Writer& w, const T& value, const std::string& path) {
    if constexpr (std::is_same_v<T, bool>) {
        w.Bool(value);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        w.Int(value);
    } else if constexpr (std::is_same_v<T, float>) {
        w.Float(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        w.String(value);
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        w.BeginArray();
        std::size_t i = 0;
        for (const auto& item : value) {
            WriteValue(w, item, path + "[" + std::to_string(i++) + "]");
        }
        w.EndArray();
    } else if constexpr (IsShared<T>::value) {
        if (!value) {
            throw JsonError("cannot write an empty record reference at " + path);
        }
        WriteValue(w, *value, path);
    } else if constexpr (Record<T>) {
        WriteRecord(w, value, path);
    } else {
        static_assert(sizeof(T) == 0, "field type not supported by rt::json");
    }
}

[[noreturn]] void TypeMismatch(const Value& node, const char* expected, const std::string& path);
[[noreturn]] void TooManyItems(std::size_t have, std::size_t max, const std::string& path);

template <class T>
void ReadValue(const Value& node, T& value, const std::string& path);

struct ReadVisitor {
    const Value& node;
    const std::string& path;
    template <class F>
    void operator()(const char* key, F& field) {
        if (const Value* member = node.Find(key)) {
            ReadValue(*member, field, path.empty() ? std::string(key) : path + "." + key);
        }
    }
};

template <class R>
void ReadRecord(const Value& node, R& record, const std::string& path) {
    if (node.GetKind() != Value::Kind::Object) {
        TypeMismatch(node, "an object", path);
    }
    ReadVisitor visitor{node, path};
    record.Reflect(visitor);
}

template <class T>
void ReadValue(const Value& node, T& value, const std::string& path) {
    if constexpr (std::is_same_v<T, bool>) {
        if (node.GetKind() != Value::Kind::Bool) {
            TypeMismatch(node, "true or false", path);
        }
        value = node.AsBool();
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        value = ToInt32(node, path);
    } else if constexpr (std::is_same_v<T, float>) {
        value = ToFloat(node, path);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (node.GetKind() != Value::Kind::String) {
            TypeMismatch(node, "a string", path);
        }
        value = node.AsString();
    } else if constexpr (IsVector<T>::value) {
        if (node.GetKind() != Value::Kind::Array) {
            TypeMismatch(node, "an array", path);
        }
        T result;
        result.reserve(node.Items().size());
        for (std::size_t i = 0; i < node.Items().size(); ++i) {
            typename T::value_type item{};
            ReadValue(node.Items()[i], item, path + "[" + std::to_string(i) + "]");
            result.push_back(std::move(item));
        }
        value = std::move(result);
    } else if constexpr (IsArray<T>::value) {
        if (node.GetKind() != Value::Kind::Array) {
            TypeMismatch(node, "an array", path);
        }
        if (node.Items().size() > value.size()) {
            TooManyItems(node.Items().size(), value.size(), path);
        }
        T result = value;
        for (std::size_t i = 0; i < node.Items().size(); ++i) {
            ReadValue(node.Items()[i], result[i], path + "[" + std::to_string(i) + "]");
        }
        value = result;
    } else if constexpr (IsShared<T>::value) {
        using Target = typename T::element_type;
        auto fresh = std::make_shared<Target>();
        ReadValue(node, *fresh, path);
        value = std::move(fresh);
    } else if constexpr (Record<T>) {
        ReadRecord(node, value, path);
    } else {
        static_assert(sizeof(T) == 0, "field type not supported by rt::json");
    }
}

}  // namespace detail

// Compact text of the record: no whitespace, keys in declaration order. Throws JsonError for a
// float that is not finite, a string that is not UTF-8 or an empty record reference.
template <class T>
    requires detail::Record<T>
std::string Serialize(const T& record) {
    Writer w;
    detail::WriteRecord(w, record, "");
    return w.Take();
}

// The record read from an already parsed value by the rules at the top of this file; path names
// it in errors. Lets a reader take the good parts of a partly damaged text. Throws JsonError.
template <class T>
    requires detail::Record<T> && std::default_initializable<T>
T FromValue(const Value& node, const std::string& path = "") {
    T record{};
    detail::ReadRecord(node, record, path);
    return record;
}

// The record read from text by the rules at the top of this file. Throws JsonError.
template <class T>
    requires detail::Record<T> && std::default_initializable<T>
T Deserialize(std::string_view text, const Limits& limits = {}) {
    Value root = Parse(text, limits);
    T record{};
    detail::ReadRecord(root, record, "");
    return record;
}

}  // namespace rt::json
