#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "desktop/TempFolder.h"
#include "platform/core/Log.h"
#include "platform/desktop/DesktopAppInfo.h"

namespace rt::desktop {
namespace {

using rt::test::TempFolder;

// A file that cannot be opened gives an empty string, because the iterator is at its end from the
// start. The refusal test relies on this: the log does not exist until the script has run once.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Puts a stand-in xdg-open first in PATH that appends its argv, one per line, to a log.
class StandInOpener {
public:
    StandInOpener() {
        std::ofstream script(tmp.File("xdg-open"));
        // One line per argument and a closing --end-- per call make a split address or an extra
        // launch visible in the log.
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"$OPENER_LOG\"\n"
                  "echo --end-- >> \"$OPENER_LOG\"\n";
        // Closing flushes the text before anything can run the script; a file still open for
        // writing may also be refused for execution.
        script.close();
        chmod(tmp.File("xdg-open").c_str(), 0755);
        const char* path = std::getenv("PATH");
        // Copied before setenv below, which may invalidate the pointer that getenv returned.
        savedPath = path ? path : "";
        setenv("PATH", (tmp.path + ":" + savedPath).c_str(), 1);
        setenv("OPENER_LOG", tmp.File("argv.log").c_str(), 1);
    }
    // This body runs before the members are destroyed, so PATH no longer names the folder when tmp
    // goes.
    ~StandInOpener() {
        setenv("PATH", savedPath.c_str(), 1);
        unsetenv("OPENER_LOG");
    }
    std::string Recorded() const { return Slurp(tmp.File("argv.log")); }

private:
    TempFolder tmp;
    std::string savedPath;
};

TEST(DesktopAppInfo, ReadsFactsFromTheContentSettings) {
    DesktopAppInfo info(DRESSUP_CONTENT_DIR "/settings.json");
    EXPECT_EQ(info.ProductName(), "Style Wheel Dress Up");
    EXPECT_EQ(info.Identifier(), "com.stylewheel.dressup");
    EXPECT_EQ(info.Version(), DRESSUP_VERSION);
    EXPECT_EQ(info.Language(), "en");
    EXPECT_FALSE(info.IsAndroid());
    const AppSettings s = info.Settings();
    EXPECT_EQ(s.storeHost, "https://apps.example.com");
    EXPECT_EQ(s.siteHost, "https://stylewheel.example.com");
    EXPECT_EQ(s.developerId, "Style+Wheel+Studio");
    EXPECT_EQ(s.adAppId, "adapp-prod-7730410");
    EXPECT_EQ(s.bannerUnitId, "adunit-prod-banner-1001");
    EXPECT_EQ(s.interstitialUnitId, "adunit-prod-interstitial-1002");
    EXPECT_EQ(s.rewardedUnitId, "adunit-prod-rewarded-1003");
    EXPECT_EQ(s.olderBannerUnitId, "adunit-prod-banner-older-1004");
    EXPECT_EQ(s.olderInterstitialUnitId, "adunit-prod-interstitial-older-1005");
    EXPECT_EQ(s.testBannerUnitId, "ca-app-pub-3940256099942544/6300978111");
    EXPECT_EQ(s.testInterstitialUnitId, "ca-app-pub-3940256099942544/1033173712");
    EXPECT_EQ(s.testRewardedUnitId, "ca-app-pub-3940256099942544/5224354917");
}

TEST(DesktopAppInfo, MissingOrDamagedSettingsAreLoggedAndLeaveFactsEmpty) {
    TempFolder tmp;
    std::ofstream(tmp.File("bad.json")) << "{\"productName\": 3}";
    // The second file is valid JSON with a number where a string belongs, so a wrong type must be
    // handled like a missing file: one log entry and an empty name.
    for (std::string path : {tmp.File("absent.json"), tmp.File("bad.json")}) {
        Log::StartCapture();
        DesktopAppInfo info(path);
        EXPECT_EQ(Log::StopCapture().size(), 1u) << path;
        EXPECT_EQ(info.ProductName(), "");
    }
}

TEST(DesktopAppInfo, ReachabilityCanBeForced) {
    EXPECT_TRUE(DesktopAppInfo("", true).InternetReachable());
    EXPECT_FALSE(DesktopAppInfo("", false).InternetReachable());
    DesktopAppInfo real("");
    // The real answer depends on the machine's network, so only two successive answers can be
    // compared.
    EXPECT_EQ(real.InternetReachable(), real.InternetReachable());
}

TEST(DesktopAppInfo, OpensHttpAddressesAsOneArgumentWithoutAShell) {
    StandInOpener opener;
    DesktopAppInfo info("");
    // A shell would act on the &, ;, $( ) and | in this address. Finding it unchanged on a single
    // log line shows it arrived as one plain argument.
    const std::string address = "https://apps.example.com/store/apps/details?id=com.x&hl=en;$(id)|x";
    ASSERT_TRUE(info.OpenUrl(address));
    // Both scripts append to the same log, so waiting here fixes the order of the two entries.
    info.WaitForOpeners();
    ASSERT_TRUE(info.OpenUrl("HTTP://stylewheel.example.com/privacy.html"));
    info.WaitForOpeners();
    EXPECT_EQ(opener.Recorded(), address + "\n--end--\nHTTP://stylewheel.example.com/privacy.html\n--end--\n");
}

TEST(DesktopAppInfo, RefusesOtherSchemesAndUnsafeCharactersWithoutStartingAnything) {
    StandInOpener opener;
    DesktopAppInfo info("");
    const std::string refused[] = {
        "file:///etc/passwd",
        "javascript:alert(1)",
        "intent://scan/#Intent;scheme=zxing;end",
        "ftp://example.com/",
        "https://",
        "https:///path",
        "http//example.com",
        "https://example.com/\"quoted\"",
        "https://example.com/'single'",
        "https://example.com/a b",
        "https://example.com/a\nb",
        "https://example.com/a\rb",
        "https://example.com/\ta",
        "https://example.com/a\\b",
        "https://example.com/`id`",
        "https://ex\xc3\xa4mple.com/",
        "",
        " https://example.com/",
        "-https://example.com/",
    };
    for (const std::string& address : refused) {
        Log::StartCapture();
        EXPECT_FALSE(info.OpenUrl(address)) << address;
        auto lines = Log::StopCapture();
        // An assertion rather than an expectation, since the next line indexes the first entry.
        // That entry must stay on one line even for the address that contains a newline.
        ASSERT_EQ(lines.size(), 1u) << address;
        EXPECT_EQ(lines[0].line.find('\n'), std::string::npos);
    }
    // Without this wait, an opener started by mistake might not have written yet and the empty log
    // would prove nothing.
    info.WaitForOpeners();
    EXPECT_EQ(opener.Recorded(), "");
}

TEST(DesktopAppInfo, QuitCallsTheWiredHandler) {
    DesktopAppInfo info("");
    int quits = 0;
    info.SetQuitHandler([&] { ++quits; });
    info.Quit();
    EXPECT_EQ(quits, 1);
}

// LC_ALL beats LC_MESSAGES, which beats LANG. The LANGUAGE list counts only if the winning locale
// is not C or POSIX: with LANG=de_DE.UTF-8 and LANGUAGE=pt_BR:ro:de, pt_BR is passed over and ro
// is returned, while pt_BR alone falls back to de_DE.UTF-8.
TEST(DesktopAppInfo, TheSystemsLanguageIsTheLocaleOfMessagesAndLanguageComesFirstUnlessThatLocaleIsC) {
    struct Case {
        std::map<std::string, std::string> env;
        const char* language;
    } cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "de_DE.UTF-8"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr_FR.UTF-8"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "es_ES.UTF-8"}}, "es_ES.UTF-8"},
        {{{"LANG", "C"}}, ""},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, ""},
        {{{"LANG", "POSIX"}}, ""},
        {{}, ""},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "pt_BR:ro:de"}}, "ro"},
        {{{"LC_ALL", "de_DE.UTF-8"}, {"LANGUAGE", "en"}}, "en"},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "pt_BR"}}, "de_DE.UTF-8"},
    };
    for (const Case& c : cases) {
        // The lookup mimics getenv, with null for an unset variable, so the real environment plays
        // no part. The returned pointer refers to text inside c.env, which outlives the call.
        const std::string got = DesktopAppInfo::SystemLanguageOf([&](const char* var) -> const char* {
            const auto it = c.env.find(var);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(got, c.language) << (c.env.empty() ? "nothing set" : c.env.begin()->second);
    }
}

}  // namespace
}  // namespace rt::desktop
