// Every value the preferences writer stores reads back as itself, the float and int edges included.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "platform/core/JsonRecords.h"
#include "platform/desktop/FilePreferences.h"
#include "platform/memory/MemoryDataFolder.h"

namespace rt::desktop {
namespace {

// Compares floats by their bit pattern, because == takes 0.f and -0.f as equal and would let a
// lost sign through. memcpy is the defined way to read the bits; a pointer cast would break the
// aliasing rules.
std::uint32_t Bits(float f) {
    std::uint32_t b = 0;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

TEST(PreferencesRoundTrip, FloatEdgesReadBackBitForBit) {
    using L = std::numeric_limits<float>;
    // 16777217 is 2^24 + 1, which a float cannot hold, so that literal is already 16777216.f when
    // it is stored; the case checks that such a value is not changed again.
    const float cases[] = {
        L::max(), -L::max(), L::min(), -L::min(), L::denorm_min(), -L::denorm_min(),
        std::nextafter(L::min(), 0.f),  // the largest denormal
        std::nextafter(L::max(), 0.f), 0.f, -0.f, 1.f, -1.f, 0.1f, 1.f / 3.f, 16777216.f, 16777217.f, 1e-30f,
    };
    for (const float value : cases) {
        memory::MemoryDataFolder folder;
        {
            FilePreferences prefs(folder);
            prefs.SetFloat("V", value);
            ASSERT_TRUE(prefs.Save());
            // Save leaves the write pending in the folder. Without this call Files() could still
            // be empty, and begin()->second below would read past its end.
            folder.FinishWrites();
        }
        const std::string text = folder.Files().begin()->second;
        FilePreferences again(folder);
        ASSERT_TRUE(again.HasKey("V")) << value << " written as " << text;
        // The default 7.f is not among the cases, so a value that was not read cannot pass for the
        // right one.
        EXPECT_EQ(Bits(again.GetFloat("V", 7.f)), Bits(value)) << value << " written as " << text;
        EXPECT_EQ(folder.Files().size(), 1u) << "nothing was set aside for " << text;
    }
}

TEST(PreferencesRoundTrip, IntEdgesReadBack) {
    using L = std::numeric_limits<std::int32_t>;
    // The lowest value, -2147483648, has no positive twin in 32 bits, so a reader that parses the
    // digits first and negates afterwards would fail on it.
    for (const std::int32_t value : {L::min(), L::min() + 1, -1, 0, 1, L::max() - 1, L::max()}) {
        memory::MemoryDataFolder folder;
        {
            FilePreferences prefs(folder);
            prefs.SetInt("V", value);
            ASSERT_TRUE(prefs.Save());
            folder.FinishWrites();
        }
        FilePreferences again(folder);
        EXPECT_EQ(again.GetInt("V", 7), value) << folder.Files().begin()->second;
    }
}

TEST(PreferencesRoundTrip, FloatTextsJustPastTheLargestFloatAreStillRefused) {
    struct Case {
        const char* text;
        bool ok;
    };
    // The largest float is about 3.40282347e38 and the next step would be 2^128, about
    // 3.40282367e38. The halfway point is near 3.40282357e38: 3.40282356e38 lies below it and
    // rounds down, 3.4028236e38 lies above it and rounds to infinity.
    const Case cases[] = {
        {"3.4028235e+38", true},   // the writer's text of the largest float
        {"3.40282356e38", true},   // rounds down to it
        {"3.4028236e38", false},   // rounds to infinity
        {"1e39", false},
        {"-3.4028235e38", true},
        {"1e-50", true},           // underflows to 0, as before
        {"1e400", false},
    };
    for (const Case& c : cases) {
        // Parsed outside the try, so a text the parser itself refuses fails the test instead of
        // counting as a refusal by ToFloat.
        const Value n = json::Parse(c.text);
        bool ok = true;
        try {
            const float f = json::ToFloat(n, "v");
            EXPECT_TRUE(std::isfinite(f)) << c.text;
        } catch (const json::JsonError&) {
            ok = false;
        }
        EXPECT_EQ(ok, c.ok) << c.text;
    }
}

}  // namespace
}  // namespace rt::desktop
