// The port's table of Java members against the stand-in classes compiled from the documented API: each
// member found with its signature, the event numbers the same on both sides, and the README's table the
// code's table.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "android/JavaHarness.h"
#include "platform/android/Callbacks.h"
#include "platform/android/JavaApi.h"

namespace rt::test {
namespace {

using android::MemberKind;

// Looks each member up again on its own, so a mismatch is reported with its class, name and
// signature instead of only as a failed load.
TEST(Signatures, EveryMemberThePortCallsIsFoundWithItsSignature) {
    JNIEnv* e = HarnessEnv();
    ASSERT_TRUE(e);
    EXPECT_TRUE(android::JavaApiLoaded());
    for (const android::MemberSpec& m : android::JavaMembers()) {
        const char* owner = android::SpecOf(m.owner).name;
        jclass c = e->FindClass(owner);
        ASSERT_FALSE(android::Failed(e, owner)) << owner;
        // Starts false, so a kind that the switch does not handle counts as not found.
        bool found = false;
        switch (m.kind) {
            case MemberKind::Constructor:
            // A constructor is looked up like an instance method, under the name "<init>" that JNI
            // gives it.
            case MemberKind::Method: found = e->GetMethodID(c, m.name, m.signature) != nullptr; break;
            case MemberKind::StaticMethod: found = e->GetStaticMethodID(c, m.name, m.signature) != nullptr; break;
            case MemberKind::StaticField: found = e->GetStaticFieldID(c, m.name, m.signature) != nullptr; break;
        }
        // A failed lookup leaves a Java exception pending, which has to be dealt with before the
        // next FindClass. The result is not needed, since found already tells.
        android::Failed(e, "looking up");
        EXPECT_TRUE(found) << owner << "." << m.name << " " << m.signature;
        e->DeleteLocalRef(c);
    }
}

// The events cross between Java and C++ as plain numbers, so both sides must agree. The pairs are
// written out by hand: an event added to the port is compared only once it is added here too.
TEST(Signatures, TheEventNumbersAreThoseOfTheJavaSide) {
    JNIEnv* e = HarnessEnv();
    ASSERT_TRUE(e);
    const std::pair<const char*, android::Event> events[] = {
        {"RUN", android::Event::Run},           {"CLICK", android::Event::Click},
        {"DISMISS", android::Event::Dismiss},   {"INITIALIZED", android::Event::Initialized},
        {"REWARD", android::Event::Reward},     {"LOADED", android::Event::Loaded},
        {"FAILED_TO_LOAD", android::Event::FailedToLoad}, {"OPENED", android::Event::Opened},
        {"CLOSED", android::Event::Closed},     {"SHOWED", android::Event::Showed},
        {"FAILED_TO_SHOW", android::Event::FailedToShow},
    };
    jclass c = android::ClassOf(android::JavaClass::NativeCallback);
    ASSERT_TRUE(c);
    for (const auto& [name, event] : events) {
        jfieldID f = e->GetStaticFieldID(c, name, "I");
        ASSERT_TRUE(f) << name;
        EXPECT_EQ(e->GetStaticIntField(c, f), static_cast<int>(event)) << name;
    }
}

// Rows of the README's table: | `class` | `member` | `signature` |
TEST(Signatures, TheReadmeTableListsEveryMemberAndNoOther) {
    std::ifstream in(DRESSUP_SOURCE_DIR "/src/platform/android/README.md");
    ASSERT_TRUE(in) << "no README beside the port";
    std::stringstream text;
    text << in.rdbuf();
    const std::string readme = text.str();
    // Sets ignore order and repeats, so rows may stand in any order and a doubled row does not
    // fail.
    std::set<std::string> listed;
    std::istringstream lines(readme);
    for (std::string line; std::getline(lines, line);) {
        // A search from the end limited to position 0 is a test for the line's beginning. Headings
        // and separator rows have no backtick there and are skipped, while a row of another table
        // that began this way would be read as a member.
        if (line.rfind("| `", 0) != 0) continue;
        // The first three cells, each in backticks.
        std::string cells[3];
        std::size_t at = 0;
        bool whole = true;
        for (std::string& cell : cells) {
            // Each search begins behind the previous cell's closing backtick. In "| `a/B` | `run`
            // | `()V` |" the first cell opens at 2 and closes at 6, which gives "a/B", and the
            // next search starts at 7. The row is then listed as "a/B run ()V".
            const std::size_t open = line.find('`', at), close = open == std::string::npos ? open : line.find('`', open + 1);
            if (close == std::string::npos) {
                // A row with fewer than three complete cells fails the test and is not listed, so
                // its member is also reported as not in the README.
                whole = false;
                break;
            }
            cell = line.substr(open + 1, close - open - 1);
            at = close + 1;
        }
        EXPECT_TRUE(whole) << "a broken row: " << line;
        if (whole) listed.insert(cells[0] + " " + cells[1] + " " + cells[2]);
    }
    std::set<std::string> called;
    // The key must be joined exactly as the README's rows are, with single spaces, or nothing
    // would match.
    for (const android::MemberSpec& m : android::JavaMembers())
        called.insert(std::string(android::SpecOf(m.owner).name) + " " + m.name + " " + m.signature);
    // Comparing both ways names each difference, which a single comparison of the two sets would
    // not do as plainly.
    for (const std::string& m : called) EXPECT_TRUE(listed.count(m)) << "not in the README: " << m;
    for (const std::string& m : listed) EXPECT_TRUE(called.count(m)) << "in the README but not called: " << m;
}

}  // namespace
}  // namespace rt::test
