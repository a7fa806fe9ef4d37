// The JSON reader on any text, and the writer's round trip: what is written reads back and writes the same.
#include <cstdint>
#include <string>
#include <string_view>

#include "looks/Serilizer.h"
#include "platform/core/JsonRecords.h"
#include "platform/core/Value.h"
#include "support/Check.h"

namespace {

// A record with every field kind the reader knows.
struct Inner {
    std::int32_t n = 0;
    float f = 0;
    // The visitor gets each field by name and by reference, so it can fill the record as well as
    // read it.
    template <class V>
    void Reflect(V& v) {
        v("n", n);
        v("f", f);
    }
};

struct AllKinds {
    bool b = false;
    std::int32_t i = 0;
    float f = 0;
    std::string s;
    std::vector<std::int32_t> list;
    std::array<float, 3> triple{};
    Inner inner;
    std::vector<std::shared_ptr<Inner>> refs;
    template <class V>
    void Reflect(V& v) {
        v("b", b);
        v("i", i);
        v("f", f);
        v("s", s);
        v("list", list);
        v("triple", triple);
        v("inner", inner);
        v("refs", refs);
    }
};

// Input the reader refuses ends the check early, since a refusal is a valid answer. Once a text is
// accepted, its written form has to be readable too. Only JsonError counts as a refusal: an
// exception of another type leaves the function.
template <class R>
void RoundTrip(std::string_view text) {
    R first;
    try {
        first = rt::json::Deserialize<R>(text);
    } catch (const rt::json::JsonError&) {
        return;
    }
    const std::string written = rt::json::Serialize(first);
    R second;
    try {
        second = rt::json::Deserialize<R>(written);
    } catch (const rt::json::JsonError& e) {
        // Printed before the check, because FUZZ_CHECK aborts and the offending text would be
        // lost.
        std::fprintf(stderr, "written text does not read back: %s\n%s\n", e.what(), written.c_str());
        FUZZ_CHECK(false);
    }
    // Compares the two written texts, not the input, which may be valid JSON with other spacing.
    // Comparing text also spares R an equality operator.
    FUZZ_CHECK(rt::json::Serialize(second) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The bytes carry no terminating zero, so the length must travel with the pointer.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        rt::json::Parse(text);
    } catch (const rt::json::JsonError&) {
    }
    std::string error;
    (void)rt::ParseValue(std::string(text), &error);
    RoundTrip<Serilizer>(text);
    RoundTrip<AllKinds>(text);
    return 0;
}
