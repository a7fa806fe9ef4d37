/*
 * Parses JSON text into a Value tree, converts number nodes to int32 and float, and builds JSON
 * text piece by piece. Reading is a recursive descent: Parse makes one Parser per text, and its
 * methods advance a shared position, each starting where the last one stopped. Number nodes carry
 * their source text, and the conversions work from that text rather than from the stored double.
 * Writer appends to one string in call order and carries a comma flag from call to call. Both
 * directions use the same UTF-8 check.
 */
#include "platform/core/JsonRecords.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace rt::json {
namespace {

// Length of the UTF-8 sequence at s[i], or 0 when it is not well formed (overlong forms,
// surrogates and code points above U+10FFFF included).
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
    // Bytes are read as unsigned because plain char may be signed, and a negative value would
    // break the comparisons and shifts below.
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    if (c < 0x80) {
        return 1;
    }
    std::size_t len = 0;
    std::uint32_t cp = 0;
    // The lead byte's high bits give the length and its low bits start the code point. C3 A9 has
    // length 2 and starts with 3; the loop then makes (3 << 6) | 0x29 = 0xE9. A lone continuation
    // byte (80 to BF) matches no branch and gives 0.
    if ((c & 0xE0) == 0xC0) {
        len = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    // Has to come before the loop, which reads up to i + len - 1 without a bounds check of its
    // own.
    if (i + len > s.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return 0;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Smallest code point that needs each length, indexed by len. C0 80 decodes to 0, which is
    // below 0x80, so this overlong form is refused.
    static constexpr std::uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return len;
}

// Expects a code point up to U+10FFFF that is not a surrogate and does not check for it; String
// settles that before calling. U+20AC takes the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Good for one text: pos starts at 0 and is not reset between calls. The text is held as a view,
// so it must outlive the parser. Errors leave by exception through Fail, so no method returns a
// partial result.
class Parser {
public:
    Parser(std::string_view text, const Limits& limits) : text(text), limits(limits) {}

    Value Document() {
        // Checked before any character is looked at, so an oversized text costs no parsing. A text
        // of exactly maxBytes is accepted.
        if (text.size() > limits.maxBytes) {
            throw JsonError("JSON text of " + std::to_string(text.size()) + " bytes exceeds the limit of " +
                            std::to_string(limits.maxBytes) + " bytes");
        }
        SkipSpace();
        if (AtEnd()) {
            Fail("no value (empty text)");
        }
        Value root = Element(0);
        SkipSpace();
        if (!AtEnd()) {
            Fail("unexpected text after the end of the value");
        }
        return root;
    }

private:
    // Finds line and column by rescanning the text up to pos, so successful parsing pays nothing
    // for tracking them. Both count from 1, and the column counts bytes, so a two-byte character
    // moves it by 2. Callers should leave pos at the place to be reported.
    [[noreturn]] void Fail(const std::string& what) const {
        std::size_t line = 1, column = 1;
        for (std::size_t i = 0; i < pos && i < text.size(); ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        throw JsonError("JSON error at line " + std::to_string(line) + ", column " + std::to_string(column) +
                        ": " + what);
    }

    bool AtEnd() const { return pos >= text.size(); }
    // Does no bounds check; callers test AtEnd first or already know that a character is there.
    char Peek() const { return text[pos]; }

    void SkipSpace() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) {
            ++pos;
        }
    }

    void Expect(char c, const char* what) {
        SkipSpace();
        if (AtEnd()) {
            Fail(std::string("text ends where ") + what + " was expected");
        }
        if (Peek() != c) {
            Fail(std::string("expected ") + what);
        }
        ++pos;
    }

    // Picks the reader from the first character and leaves pos just after the value. depth is the
    // number of arrays and objects already open around it.
    Value Element(std::size_t depth) {
        SkipSpace();
        if (AtEnd()) {
            Fail("text ends where a value was expected");
        }
        char c = Peek();
        if (c == '{' || c == '[') {
            // Checked before recursing, which also bounds the call stack. With maxDepth 2, [[1]]
            // passes and the third bracket of [[[1]]] fails; plain values add no level.
            if (depth + 1 > limits.maxDepth) {
                Fail("nesting deeper than " + std::to_string(limits.maxDepth) + " levels");
            }
            return c == '{' ? Object(depth + 1) : Array(depth + 1);
        }
        if (c == '"') return Value::String(String());
        if (c == '-' || (c >= '0' && c <= '9')) {
            std::string literal = Number();
            double d = 0;  // the literal is checked; from_chars ignores the C locale
            std::from_chars(literal.data(), literal.data() + literal.size(), d);
            return Value::Number(d, std::move(literal));
        }
        if (Literal("true")) return Value::Bool(true);
        if (Literal("false")) return Value::Bool(false);
        if (Literal("null")) return Value();
        Fail("unexpected character where a value was expected");
    }

    // Moves pos only on a match, so Element can try one word after another. Near the end substr
    // gives a shorter view, which simply compares unequal. What follows the word is left to the
    // caller: "truex" fails there on the x.
    bool Literal(std::string_view word) {
        if (text.substr(pos, word.size()) == word) {
            pos += word.size();
            return true;
        }
        return false;
    }

    // Entered with pos on the opening brace, with depth already counting this object.
    Value Object(std::size_t depth) {
        Value node = Value::Object();
        ++pos;
        SkipSpace();
        // The empty object is handled only here, before the loop. After a comma the loop insists
        // on a quote, so {"a":1,} is an error.
        if (!AtEnd() && Peek() == '}') {
            ++pos;
            return node;
        }
        for (;;) {
            SkipSpace();
            if (AtEnd() || Peek() != '"') {
                Fail(AtEnd() ? "text ends inside an object" : "expected a string key");
            }
            std::string key = String();
            Expect(':', "':' after a key");
            // Members are appended in text order and repeated keys are all kept, so choosing
            // between duplicates is left to the lookup.
            node.Members().emplace_back(std::move(key), Element(depth));
            SkipSpace();
            if (AtEnd()) {
                Fail("text ends inside an object");
            }
            if (Peek() == ',') {
                ++pos;
                continue;
            }
            if (Peek() == '}') {
                ++pos;
                return node;
            }
            Fail("expected ',' or '}' in an object");
        }
    }

    Value Array(std::size_t depth) {
        Value node = Value::Array();
        ++pos;
        SkipSpace();
        if (!AtEnd() && Peek() == ']') {
            ++pos;
            return node;
        }
        for (;;) {
            // After a comma this expects a value again, so the closing bracket in [1,] is refused
            // by Element.
            node.Items().push_back(Element(depth));
            SkipSpace();
            if (AtEnd()) {
                Fail("text ends inside an array");
            }
            if (Peek() == ',') {
                ++pos;
                continue;
            }
            if (Peek() == ']') {
                ++pos;
                return node;
            }
            Fail("expected ',' or ']' in an array");
        }
    }

    // Walks the JSON number grammar and returns the exact characters it covered. The caller has
    // already seen a minus sign or a digit, so the first Peek is within the text.
    std::string Number() {
        std::size_t start = pos;
        auto digits = [&] {
            std::size_t from = pos;
            while (!AtEnd() && Peek() >= '0' && Peek() <= '9') {
                ++pos;
            }
            return pos - from;
        };
        if (Peek() == '-') {
            ++pos;
        }
        if (AtEnd()) {
            Fail("text ends inside a number");
        }
        // A leading zero ends the integer part. For 01 the literal is "0", and the 1 left behind
        // makes the caller fail.
        if (Peek() == '0') {
            ++pos;
        } else if (digits() == 0) {
            Fail("a number needs a digit");
        }
        if (!AtEnd() && Peek() == '.') {
            ++pos;
            if (digits() == 0) {
                Fail("a number needs a digit after '.'");
            }
        }
        if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
            ++pos;
            if (!AtEnd() && (Peek() == '+' || Peek() == '-')) {
                ++pos;
            }
            if (digits() == 0) {
                Fail("a number needs a digit in its exponent");
            }
        }
        return std::string(text.substr(start, pos - start));
    }

    std::uint32_t Hex4() {
        // One check covers all four reads in the loop, which does not test for the end again.
        if (pos + 4 > text.size()) {
            Fail("text ends inside a \\u escape");
        }
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            char c = text[pos++];
            v <<= 4;
            if (c >= '0' && c <= '9') {
                v |= static_cast<std::uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                v |= static_cast<std::uint32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                v |= static_cast<std::uint32_t>(c - 'A' + 10);
            } else {
                Fail("a \\u escape needs four hex digits");
            }
        }
        return v;
    }

    std::string String() {
        ++pos;
        std::string out;
        for (;;) {
            if (AtEnd()) {
                Fail("text ends inside a string");
            }
            unsigned char c = static_cast<unsigned char>(Peek());
            if (c == '"') {
                ++pos;
                return out;
            }
            if (c < 0x20) {
                Fail("control character inside a string");
            }
            if (c == '\\') {
                ++pos;
                if (AtEnd()) {
                    Fail("text ends inside an escape");
                }
                char e = text[pos++];
                switch (e) {
                    case '"': out += '"'; break;
                    case '\\': out += '\\'; break;
                    case '/': out += '/'; break;
                    case 'b': out += '\b'; break;
                    case 'f': out += '\f'; break;
                    case 'n': out += '\n'; break;
                    case 'r': out += '\r'; break;
                    case 't': out += '\t'; break;
                    case 'u': {
                        std::uint32_t cp = Hex4();
                        if (cp >= 0xD800 && cp <= 0xDBFF) {
                            if (text.substr(pos, 2) != "\\u") {
                                Fail("unpaired surrogate in a \\u escape");
                            }
                            pos += 2;
                            std::uint32_t low = Hex4();
                            if (low < 0xDC00 || low > 0xDFFF) {
                                Fail("unpaired surrogate in a \\u escape");
                            }
                            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                            Fail("unpaired surrogate in a \\u escape");
                        }
                        AppendUtf8(out, cp);
                        break;
                    }
                    default:
                        // Steps back onto the unknown letter so that the reported column points at
                        // it and not past it.
                        --pos;
                        Fail("unknown escape in a string");
                }
                continue;
            }
            std::size_t len = Utf8SequenceLength(text, pos);
            if (len == 0) {
                Fail("invalid UTF-8 inside a string");
            }
            out.append(text.substr(pos, len));
            pos += len;
        }
    }

    std::string_view text;
    Limits limits;
    std::size_t pos = 0;
};

std::string Where(const std::string& path) { return path.empty() ? "the top level" : path; }

// The number as written in the text; a number made in code is written out the shortest exact way.
std::string NumberText(const Value& node) {
    if (!node.NumberLiteral().empty()) return node.NumberLiteral();
    // The shortest exact form of a double needs at most 24 characters, such as
    // -2.2250738585072014e-308, so 32 are enough.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, node.AsNumber());
    return ec == std::errc() ? std::string(buffer, end) : std::string("nan");
}

}  // namespace

Value Parse(std::string_view text, const Limits& limits) { return Parser(text, limits).Document(); }

// The names carry their article because they are placed directly after "got " in error messages.
const char* KindName(Value::Kind kind) {
    switch (kind) {
        case Value::Kind::Null: return "null";
        case Value::Kind::Bool: return "a boolean";
        case Value::Kind::Number: return "a number";
        case Value::Kind::String: return "a string";
        case Value::Kind::Array: return "an array";
        case Value::Kind::Object: return "an object";
    }
    return "a value";
}

std::int32_t ToInt32(const Value& node, const std::string& path) {
    if (node.GetKind() != Value::Kind::Number) {
        detail::TypeMismatch(node, "an integer", path);
    }
    const std::string literal = NumberText(node);
    // Fractions and exponents are refused by their spelling, even when the value is whole: 1.0 and
    // 1e2 are both errors.
    if (literal.find_first_of(".eE") != std::string::npos) {
        throw JsonError("expected an integer at " + Where(path) + ", got " + literal);
    }
    std::int32_t value = 0;
    const char* first = literal.data();
    const char* last = first + literal.size();
    auto [end, ec] = std::from_chars(first, last, value);
    // Told apart from bad syntax so the message can say so: 2147483648 is out of range, while
    // -2147483648 still fits.
    if (ec == std::errc::result_out_of_range) {
        throw JsonError("integer out of range at " + Where(path) + ": " + literal);
    }
    if (ec != std::errc() || end != last) {
        throw JsonError("expected an integer at " + Where(path) + ", got " + literal);
    }
    return value;
}

float ToFloat(const Value& node, const std::string& path) {
    if (node.GetKind() != Value::Kind::Number) {
        detail::TypeMismatch(node, "a number", path);
    }
    const std::string literal = NumberText(node);
    // Read as a double first so that tiny numbers are accepted: 1e-50 is a normal double and
    // becomes 0 in the cast below.
    double value = 0;
    const char* first = literal.data();
    const char* last = first + literal.size();
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range || (ec == std::errc() && !std::isfinite(value))) {
        throw JsonError("number out of range at " + Where(path) + ": " + literal);
    }
    if (ec != std::errc() || end != last) {
        throw JsonError("expected a number at " + Where(path) + ", got " + literal);
    }
    // The cast is made only within float range, because casting a double beyond it is undefined.
    // Larger values are parsed again straight from the text.
    if (std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max())) {
        return static_cast<float>(value);
    }
    // The shortest text of the largest float ("3.4028235e+38") lies just above it as a double but
    // rounds to it as a float; only what rounds to infinity is out of range.
    float rounded = 0;
    auto [fend, fec] = std::from_chars(first, last, rounded);
    if (fec != std::errc() || fend != last || !std::isfinite(rounded)) {
        throw JsonError("number out of range at " + Where(path) + ": " + literal);
    }
    return rounded;
}

// Called before each value or key. The flag is set after a value and cleared after an opening
// bracket or a key, so BeginObject, Key a, Int 1, Key b, Int 2, EndObject gives {"a":1,"b":2}.
void Writer::Separate() {
    if (needComma) {
        out += ',';
    }
    needComma = true;
}

void Writer::BeginObject() {
    Separate();
    out += '{';
    needComma = false;
}

// No Separate here, since a closing bracket takes no comma. The flag is set even for an empty
// object, because the object is itself a value that the next one must be separated from.
void Writer::EndObject() {
    out += '}';
    needComma = true;
}

void Writer::BeginArray() {
    Separate();
    out += '[';
    needComma = false;
}

void Writer::EndArray() {
    out += ']';
    needComma = true;
}

// Goes through String to get the comma, quotes and escapes, then clears the flag so that the value
// follows the colon directly.
void Writer::Key(std::string_view key) {
    String(key);
    out += ':';
    needComma = false;
}

void Writer::Int(std::int64_t value) {
    Separate();
    out += std::to_string(value);
}

void Writer::Float(float value) {
    // JSON has no spelling for NaN or infinity. The test precedes Separate, so a refused value
    // leaves the output and the flag untouched.
    if (!std::isfinite(value)) {
        throw JsonError("cannot write a float that is not finite");
    }
    Separate();
    char buffer[32];
    // Formatted as a float, not widened to double: 0.1f is written as 0.1 and not as
    // 0.10000000149011612.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
}

void Writer::Bool(bool value) {
    Separate();
    out += value ? "true" : "false";
}

void Writer::String(std::string_view value) {
    Separate();
    out += '"';
    for (std::size_t i = 0; i < value.size();) {
        unsigned char c = static_cast<unsigned char>(value[i]);
        // Non-ASCII text is checked and copied unescaped, one whole sequence at a time. The
        // continue skips the ++i below, as i has already moved past it.
        if (c >= 0x80) {
            std::size_t len = Utf8SequenceLength(value, i);
            if (len == 0) {
                throw JsonError("cannot write a string that is not valid UTF-8");
            }
            out.append(value.substr(i, len));
            i += len;
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20) {
                    static const char hex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

namespace detail {

// Does not return, so the conversions above can go on after the call as if the kind were right. An
// empty path reads as "the top level".
void TypeMismatch(const Value& node, const char* expected, const std::string& path) {
    throw JsonError(std::string("expected ") + expected + " at " + Where(path) + ", got " + KindName(node.GetKind()));
}

void TooManyItems(std::size_t have, std::size_t max, const std::string& path) {
    throw JsonError("too many items at " + Where(path) + ": " + std::to_string(have) + ", at most " +
                    std::to_string(max));
}

}  // namespace detail

}  // namespace rt::json
