// Scene files cannot expand past the per-file bounds, and out-of-range numbers are errors, not casts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"

namespace {

// Counts the object itself and everything below it, so an object without children gives 1.
std::size_t CountObjects(const rt::GameObject& o) {
    std::size_t n = 1;
    for (const auto& c : o.Children()) n += CountObjects(*c);
    return n;
}

// What remains of a load once its engine is gone: the report and a plain count, with no pointers
// into the scene.
struct Loaded {
    rt::SceneReport report;
    std::size_t objects = 0;
};

Loaded Load(const std::string& text) {
    rt::EngineOptions o;
    o.deterministic = true;
    o.pace = false;
    // Each call gets its own engine, so objects from one text are never counted for another. The
    // engine ends with this function, which is why the objects are counted here.
    rt::Engine engine(o);
    Loaded out;
    out.report = engine.Scenes().LoadFromText(text, "bounds");
    for (const auto& r : engine.Roots()) out.objects += CountObjects(*r);
    return out;
}

// Searches the whole printed report, so the words may come from any of its errors. Tests that mean
// one particular error check the number of errors first.
bool Mentions(const rt::SceneReport& r, const std::string& words) {
    return r.ToString().find(words) != std::string::npos;
}

// The 120-byte file that would expand to a billion objects.
const char* const Bomb =
    R"({"objects":[{"name":"a","repeat":1000,"children":[{"name":"b","repeat":1000,"children":[{"name":"c","repeat":1000}]}]}]})";

TEST(SceneBounds, ThreeNestedRepeatsOfAThousandAreOneErrorAndNothingIsCopied) {
    // Holds the literal to the size its comment gives. Expanded it would be 1000 + 1000000 +
    // 1000000000 objects.
    ASSERT_EQ(std::string(Bomb).size(), 120u);
    const Loaded l = Load(Bomb);
    ASSERT_EQ(l.report.errors.size(), 1u) << l.report.ToString();
    // The single error names the outermost repeat, so the nested ones are not reported again for
    // the same overflow.
    EXPECT_TRUE(Mentions(l.report, "/a .repeat"));
    EXPECT_TRUE(Mentions(l.report, "more than " + std::to_string(rt::MaxSceneObjects) + " objects"));
    EXPECT_EQ(l.objects, 0u);
}

TEST(SceneBounds, ObjectsBeforeTheOverflowLoadAndTheRestOfTheFileIsLeftOut) {
    // Big needs 1000 * (1 + 11) = 12000 objects, over the bound, though neither repeat is too
    // large by itself. After would fit but comes later in the file, so it is left out as well.
    const Loaded l = Load(R"({"objects":[{"name":"First"},{"name":"Big","repeat":1000,"children":[{"name":"c","repeat":11}]},)"
                          R"({"name":"After"}]})");
    ASSERT_EQ(l.report.errors.size(), 1u) << l.report.ToString();
    EXPECT_TRUE(Mentions(l.report, "/Big .repeat"));
    EXPECT_EQ(l.objects, 1u) << "First loads; Big and After are left out";
}

TEST(SceneBounds, AFileJustUnderTheObjectBoundLoadsWhole) {
    // 1 + 9 * (1 + 1000) = 9010 objects fit; a tenth copy of B would pass 10000.
    const std::string fits =
        R"({"objects":[{"name":"Root","children":[{"name":"B${i}","repeat":9,"children":[{"name":"C","repeat":1000}]}]}]})";
    const Loaded l = Load(fits);
    EXPECT_TRUE(l.report.Ok()) << l.report.ToString();
    EXPECT_EQ(l.objects, 9010u);
    const std::string over =
        R"({"objects":[{"name":"Root","children":[{"name":"B${i}","repeat":10,"children":[{"name":"C","repeat":1000}]}]}]})";
    // Ten copies make 1 + 10 * 1001 = 10011 objects. B alone already needs 10010, yet the error
    // names Root, which has no repeat of its own.
    const Loaded o = Load(over);
    EXPECT_EQ(o.report.errors.size(), 1u) << o.report.ToString();
    EXPECT_TRUE(Mentions(o.report, "/Root .repeat")) << "the outermost node that does not fit is named";
    EXPECT_EQ(o.objects, 0u);
}

TEST(SceneBounds, LongStringsCopiedManyTimesPassTheCopyBound) {
    // 1000 copies of a 2000-byte string: two million bytes of copies from a 2 kB file.
    const std::string big(2000, 'x');
    // Only 1000 objects, well under the object bound, so it has to be the amount of copied data
    // that stops this file.
    const Loaded l = Load(R"({"objects":[{"name":"A","repeat":1000,"comment":")" + big + R"("}]})");
    ASSERT_EQ(l.report.errors.size(), 1u) << l.report.ToString();
    EXPECT_TRUE(Mentions(l.report, "values and bytes"));
    EXPECT_EQ(l.objects, 0u);
}

TEST(SceneBounds, RepeatNumbersAreRangeCheckedBeforeConversion) {
    struct Case {
        const char* repeat;
        bool ok;
        std::size_t objects;
    };
    // Converting a double such as 1e10 to an int that cannot hold it is undefined in C++, so the
    // value must be checked while it is still a double. A huge whole number is accepted for
    // columns, but a fraction is not, and a step has to fit a float.
    const Case cases[] = {
        {"3", true, 3},
        {"1000", true, 1000},
        {"0", false, 0},
        {"-1", false, 0},
        {"1001", false, 0},
        {"2.5", false, 0},
        {"1e10", false, 0},
        {"-1e300", false, 0},
        {"\"12\"", false, 0},
        {R"({"count":1e10})", false, 0},
        {R"({"count":4,"columns":1e10})", true, 4},
        {R"({"count":4,"columns":-1e300})", true, 4},
        {R"({"count":4,"columns":1.5})", false, 0},
        {R"({"count":4,"step":[1e300,0]})", false, 0},
        {R"({"count":4,"columns":2,"step":[10,0],"rowStep":[0,-10]})", true, 4},
    };
    for (const Case& c : cases) {
        // The repeat goes into the JSON as raw text, so strings, objects and exponents reach the
        // parser exactly as listed.
        const Loaded l = Load(std::string(R"({"objects":[{"name":"N","repeat":)") + c.repeat + "}]}");
        EXPECT_EQ(l.report.Ok(), c.ok) << c.repeat << ": " << l.report.ToString();
        // A bad repeat leaves the object out altogether; it does not fall back to a single copy.
        EXPECT_EQ(l.objects, c.objects) << c.repeat;
        if (!c.ok) {
            EXPECT_TRUE(Mentions(l.report, ".repeat")) << c.repeat << ": " << l.report.ToString();
        }
    }
}

TEST(SceneBounds, SubstitutionOffsetsOutsideTheRangeStayAsWritten) {
    rt::EngineOptions o;
    o.deterministic = true;
    rt::Engine engine(o);
    const auto report = engine.Scenes().LoadFromText(
        R"({"objects":[{"name":"P","children":[
            {"name":"a${i+1000000000}b${i-1000000000}c${i+1000000001}d${i+99999999999999999999}","repeat":2}]}]})",
        "subst");
    ASSERT_TRUE(report.Ok()) << report.ToString();
    const rt::GameObject* p = engine.Find("P");
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->Children().size(), 2u);
    // Copies count from 0, so the second has i = 1: 1 + 1000000000 = 1000000001 and 1 - 1000000000
    // = -999999999. An offset of 1000000001 is one past the range, and the twenty-digit one would
    // not fit 64 bits. Both stay as text, and the report still has no error.
    EXPECT_EQ(p->Children()[1]->Name(), "a1000000001b-999999999c${i+1000000001}d${i+99999999999999999999}");
}

TEST(SceneBounds, NumbersBeyondFloatRangeAreFieldErrors) {
    // The largest float is about 3.4028e38, so 3.5e38 is too large while 3.4e38 still fits with
    // either sign.
    const Loaded l = Load(R"({"objects":[
        {"name":"Pos","position":[1e39,0]},
        {"name":"Rot","rotation":-1e300},
        {"name":"Size","size":[10,3.5e38]},
        {"name":"Edge","position":[3.4e38,-3.4e38]}]})");
    EXPECT_EQ(l.report.errors.size(), 3u) << l.report.ToString();
    EXPECT_TRUE(Mentions(l.report, "Pos .position"));
    EXPECT_TRUE(Mentions(l.report, "Rot .rotation"));
    EXPECT_TRUE(Mentions(l.report, "Size .size"));
    EXPECT_FALSE(Mentions(l.report, "Edge"));
    // Unlike a bad repeat, a bad field costs only an error: all four objects are loaded.
    EXPECT_EQ(l.objects, 4u);
}

}  // namespace
