/*
 * Builds throwaway folder trees and checks that FindContent picks a usable pair of content and art
 * folders from a list of layouts. Each layout holds two paths, joined to the executable's folder
 * when relative, and a flag that is handed back with the match. A place counts when its content
 * folder holds settings.json and its art folder exists. The tests cover an install, a build tree,
 * incomplete places and an absolute layout, and compare whole path strings, so results must come
 * back with their ".." steps resolved.
 */
#include "app/ContentPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "desktop/TempFolder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// A tree with a game laid out as installed (prefix/bin, prefix/share/dressup) and one as built.
struct Trees {
    // Owns the folder on disk, so a Trees object has to outlive each lookup made in it.
    rt::test::TempFolder tmp;
    std::string Make(const std::string& content, const std::string& generated) {
        fs::create_directories(tmp.File(content));
        fs::create_directories(tmp.File(generated));
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before a lookup runs.
        std::ofstream(tmp.File(content) + "/settings.json") << "{}";
        return tmp.path;
    }
};

const std::vector<ContentLayout> Layouts = {{"../share/dressup/content", "../share/dressup/art", true},
                                            {"../../../content", "../content", false}};

TEST(ContentPaths, TheInstalledLayoutComesFirstAndPathsAreResolvedFromTheExecutable) {
    Trees t;
    t.Make("prefix with space/share/dressup/content", "prefix with space/share/dressup/art");
    fs::create_directories(t.tmp.File("prefix with space/bin"));
    std::string tried;
    const auto found = FindContent(t.tmp.File("prefix with space/bin"), Layouts, tried);
    ASSERT_TRUE(found) << tried;
    EXPECT_EQ(found->content, t.tmp.File("prefix with space/share/dressup/content"));
    EXPECT_EQ(found->generated, t.tmp.File("prefix with space/share/dressup/art"));
    EXPECT_TRUE(found->installed);
}

TEST(ContentPaths, ABuildTreeIsFoundWhereNoInstallIs) {
    Trees t;
    t.Make("checkout/content", "checkout/build/release/content");
    fs::create_directories(t.tmp.File("checkout/build/release/src"));
    std::string tried;
    const auto found = FindContent(t.tmp.File("checkout/build/release/src"), Layouts, tried);
    ASSERT_TRUE(found) << tried;
    // From checkout/build/release/src, "../../../content" climbs three folders to
    // checkout/content, while "../content" stops at checkout/build/release/content.
    EXPECT_EQ(found->content, t.tmp.File("checkout/content"));
    EXPECT_EQ(found->generated, t.tmp.File("checkout/build/release/content"));
    EXPECT_FALSE(found->installed);
}

TEST(ContentPaths, ContentWithoutSettingsOrArtDoesNotCountAndEveryPlaceTriedIsNamed) {
    Trees t;
    fs::create_directories(t.tmp.File("p/share/dressup/content"));  // no settings.json
    // This folder does have settings.json, but no layout points at it, so it must not be picked
    // up.
    t.Make("p/share/dressup/other", "p/share/dressup/other");
    fs::create_directories(t.tmp.File("p/bin"));
    std::string tried;
    EXPECT_FALSE(FindContent(t.tmp.File("p/bin"), Layouts, tried));
    EXPECT_NE(tried.find(t.tmp.File("p/share/dressup/content")), std::string::npos) << tried;
    // The separator shows that more than one place was listed, not just the first.
    EXPECT_NE(tried.find(", "), std::string::npos) << tried;
    // settings.json there, but no art: still not a game.
    std::ofstream(t.tmp.File("p/share/dressup/content/settings.json")) << "{}";
    EXPECT_FALSE(FindContent(t.tmp.File("p/bin"), Layouts, tried));
}

TEST(ContentPaths, AnAbsoluteLayoutIsTakenAsItIs) {
    Trees t;
    t.Make("data/content", "data/art");
    std::string tried;
    const auto found =
        FindContent("/nowhere/bin", {{t.tmp.File("data/content"), t.tmp.File("data/art")}}, tried);
    ASSERT_TRUE(found) << tried;
    EXPECT_EQ(found->content, t.tmp.File("data/content"));
}

TEST(ContentPaths, TheExecutableFolderIsThatOfTheRunningTest) {
    EXPECT_EQ(fs::path(ExecutableFolder(nullptr)), fs::canonical("/proc/self/exe").parent_path());
}

}  // namespace
}  // namespace app
