/*
 * Holds the play-script language to its documentation and to its exact error messages. The command
 * and check tables of ScriptPlayer are looked up in the text of SCRIPTS.md, so a new entry fails
 * until it is documented. Separately, small scripts go through Parse, which reports success and
 * fills in a message. No frame is run here: these tests cover the checking of a script, not its
 * effect.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/ScriptPlayer.h"
#include "platform/core/Engine.h"

namespace {

// A file that cannot be opened gives an empty string, which the caller rejects before searching
// it.
std::string ScriptsDoc() {
    std::ifstream in(std::string(DRESSUP_CONTENT_DIR) + "/../docs/SCRIPTS.md");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The player and its checker read one table; the documentation's table must list all of it.
TEST(ScriptCommands, EveryCommandAndCheckIsDocumented) {
    const std::string doc = ScriptsDoc();
    ASSERT_FALSE(doc.empty());
    // The search text stops after the name without a closing backtick, because a command's
    // arguments may follow inside the same code span.
    for (const auto& entry : app::ScriptPlayer::Commands())
        EXPECT_NE(doc.find(std::string("| `") + entry.name), std::string::npos) << entry.name;
    // The space after the name keeps a longer name that merely begins the same way from counting
    // as a match.
    for (const auto& entry : app::ScriptPlayer::Expectations())
        EXPECT_NE(doc.find(std::string("`expect ") + entry.what + " "), std::string::npos) << entry.what;
}

TEST(ScriptCommands, TheCheckerAcceptsWhatTheTableAllowsAndNamesTheLineOfWhatItRefuses) {
    rt::Engine engine;
    struct Case {
        const char* text;
        const char* error;  // "" when the script is accepted
    } cases[] = {
        {"tap Canvas/Go\ntap 10 20\ndrag Canvas/Go 5 -5 3\nwheel Canvas/Go -3\nwheel Canvas/Go 1.5\nkey back\nkey fullscreen\nwait 0.5\nframes 2\nscreenshot a.png\nquit", ""},
        {"expect active A\nexpect text A \"x y\"\nexpect enabled A Image true\nexpect value A 0.5", ""},
        {"focus lost\npress \"OK\"\nchoose A \"1990\"\nclose-ad\nawait banner visible\nexpect option A 0 \"x\"", ""},
        {"frames 1\nhop A", "script line 2: unknown command \"hop\""},
        {"tap", "script line 1: wrong number of words for \"tap\""},
        {"tap 10 y", "script line 1: tap takes PATH or X Y, each from -100000 to 100000"},
        {"drag A 1 2 0", "script line 1: drag FRAMES is a whole number from 1 to 1440"},
        {"wheel A 101", "script line 1: wheel takes PATH NOTCHES, from -100 to 100"},
        {"wheel A", "script line 1: wrong number of words for \"wheel\""},
        {"key escape", "script line 1: key takes back, home, menu, fullscreen, undo, redo, tab, shift-tab, left, right, up, down, enter or space"},
        {"key undo", ""},
        {"key redo", ""},
        {"wait -1", "script line 1: wait takes seconds from 0 to 3600"},
        {"frames 1.5", "script line 1: frames takes a whole number from 1 to 86400"},
        {"expect colour A", "script line 1: unknown check \"colour\""},
        {"await banner shown", "script line 1: expect banner takes visible or hidden"},
        {"focus away", "script line 1: focus takes lost or gained"},
        {"expect logged \"x\" -1", "script line 1: expect logged takes \"TEXT\" COUNT, COUNT from 0 to 1000000"},
        {"expect requests child-directed true\nexpect requests npa false", ""},
        {"expect requests npa yes", "script line 1: expect requests takes child-directed|npa true|false"},
        {"expect requests tag true", "script line 1: expect requests takes child-directed|npa true|false"},
        {"expect active A B", "script line 1: expect active takes PATH"},
        {"expect enabled A Image maybe", "script line 1: expect enabled takes PATH COMPONENT true|false"},
        {"expect value A high", "script line 1: expect value takes PATH NUMBER"},
        {"tap \"open", "script line 1: unclosed quote"},
    };
    for (const Case& c : cases) {
        // A new player for each case keeps the steps of one script out of the next.
        app::ScriptPlayer player(engine);
        std::string error;
        // Parse must succeed exactly when no error is expected; the next check compares the whole
        // message, so any rewording has to be made here too.
        EXPECT_EQ(player.Parse(c.text, error), std::string(c.error).empty()) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

}  // namespace
