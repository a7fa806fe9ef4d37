/*
 * Plays a text script into the engine as pointer, key and window input, and checks what the game
 * shows. Parse tests each line against a table of commands, so mistakes in wording are found
 * before a command runs. Attach hooks the player into the engine; from then on OnInput serves one
 * frame at a time and OnEndOfFrame writes screenshots. Checks have a table of their own and report
 * through Fail, which ends the run, except while RunAwait is only trying one. The script has to be
 * loaded before the first frame, since an empty command list quits at once.
 */
#include "app/ScriptPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>

#include "platform/core/AudioOutput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinkText.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/Services.h"
#include "platform/services/Png.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Widgets.h"
#include "platform/desktop/DialogOverlay.h"
#include "platform/desktop/TestAdsSdk.h"

namespace app {
namespace {

// Splits a line into words; "double quoted" words may hold spaces and \" or \\.
bool SplitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        // A # begins a comment only where a word could start: in "tap a#b" it belongs to the word,
        // in "tap a #b" the rest is dropped.
        if (line[i] == '#') break;
        std::string w;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                // A backslash takes the next character as it stands, so \n gives the letter n, not
                // a line break. As the line's last character it is kept as text, and the quote
                // then counts as unclosed.
                if (line[i] == '\\' && i + 1 < line.size()) {
                    w += line[i + 1];
                    i += 2;
                } else if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    w += line[i++];
                }
            }
            if (!closed) {
                error = "unclosed quote";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') w += line[i++];
        }
        // An empty quoted word is pushed too, so a check can name an empty text. Since a closing
        // quote ends the word, "a"b makes two words.
        words.push_back(std::move(w));
    }
    return true;
}

// The number has to use up the whole word: "12px" stops after 2 of 4 characters and fails. stod
// throws on a word without a number or one out of range, which also gives false, and isfinite
// turns away inf and nan. out may have been changed even when the result is false.
bool ToNumber(const std::string& s, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

// Takes only the exact lower-case words; on others out keeps its value.
bool ToBool(const std::string& s, bool& out) {
    if (s == "true") out = true;
    else if (s == "false") out = false;
    else return false;
    return true;
}

// Upper bounds of what a script may ask for, so a hostile or mistyped number cannot hang the game
// or grow its memory without end.
constexpr double MaxFrames = 24 * 60 * 60;   // frames N: an hour at 24 frames a second
constexpr double MaxWaitSeconds = 60 * 60;   // wait SECONDS: an hour
constexpr double MaxDragFrames = 24 * 60;    // drag ... FRAMES: a minute
constexpr double MaxCoordinate = 100000;     // tap X Y and drag DX DY, in pixels either way
constexpr double MaxCheckedCount = 1000000;  // expect option INDEX, options COUNT, logged COUNT
constexpr double MaxWheelNotches = 100;      // wheel PATH NOTCHES, either way
// This is 1048576 bytes; Load compares the file's size with it before reading.
constexpr std::uintmax_t MaxScriptBytes = 1u << 20;

// Goes by the value and not the spelling, so "10.0" and "1e3" count as whole. The Run methods read
// the word with ToNumber again and get the same value.
bool WholeInRange(const std::string& s, double min, double max) {
    double d = 0;
    return ToNumber(s, d) && d >= min && d <= max && d == std::floor(d);
}

bool CoordinateInRange(const std::string& s) {
    double d = 0;
    return ToNumber(s, d) && std::abs(d) <= MaxCoordinate;
}

// Prints a limit without decimals; to_string on the double itself would give 100000.000000.
std::string Whole(double d) { return std::to_string(static_cast<long long>(d)); }

// Built from the limit, so the messages follow when MaxCoordinate is changed.
const std::string Pixels = "from -" + Whole(MaxCoordinate) + " to " + Whole(MaxCoordinate);

// For commands where the number of words is all there is to check. As with the other checks, an
// empty string means accepted and other text is the error to report.
std::string CheckNothing(const std::vector<std::string>&) { return ""; }

// A single word is a path, and whether that object exists shows only when the tap runs. Two words
// have to be coordinates.
std::string CheckTap(const std::vector<std::string>& w) {
    if (w.size() == 3 && (!CoordinateInRange(w[1]) || !CoordinateInRange(w[2])))
        return "tap takes PATH or X Y, each " + Pixels;
    return "";
}

// "drag X Y DX DY [FRAMES]" starts at a point; "drag PATH DX DY [FRAMES]" at an object.
bool DragFromPoint(const std::vector<std::string>& w) {
    // The number of words does not settle it: "drag Box 10 20 5" has five as well, but Box is no
    // number. With four, as in "drag 10 20 30", the 10 is taken as a path.
    double d = 0;
    return w.size() >= 5 && ToNumber(w[1], d) && ToNumber(w[2], d);
}

std::string CheckDrag(const std::vector<std::string>& w) {
    const bool fromPoint = DragFromPoint(w);
    const std::size_t first = fromPoint ? 3 : 2;  // the word of DX
    // The command table allows five words after the name, which only the point form can fill. A
    // path with five is turned away here.
    if (w.size() > first + 3) return "drag takes PATH DX DY [FRAMES] or X Y DX DY [FRAMES]";
    if (fromPoint && (!CoordinateInRange(w[1]) || !CoordinateInRange(w[2]) || !CoordinateInRange(w[3]) ||
                      !CoordinateInRange(w[4])))
        return "drag takes X Y DX DY [FRAMES], each " + Pixels;
    if (!CoordinateInRange(w[first]) || !CoordinateInRange(w[first + 1]))
        return "drag takes PATH DX DY [FRAMES], DX and DY each " + Pixels;
    if (w.size() == first + 3 && !WholeInRange(w[first + 2], 1, MaxDragFrames))
        return "drag FRAMES is a whole number from 1 to " + Whole(MaxDragFrames);
    return "";
}

std::string CheckWheel(const std::vector<std::string>& w) {
    double d = 0;
    return ToNumber(w[2], d) && std::abs(d) <= MaxWheelNotches
               ? ""
               : "wheel takes PATH NOTCHES, from -" + Whole(MaxWheelNotches) + " to " + Whole(MaxWheelNotches);
}

// Apart from fullscreen, a name added here needs an entry in RunKey's map too, because at() throws
// when it finds none.
std::string CheckKey(const std::vector<std::string>& w) {
    const std::string& k = w[1];
    for (const char* known : {"back", "home", "menu", "fullscreen", "undo", "redo", "tab", "shift-tab", "left", "right",
                              "up", "down", "enter", "space"})
        if (k == known) return "";
    return "key takes back, home, menu, fullscreen, undo, redo, tab, shift-tab, left, right, up, down, enter or space";
}

std::string CheckWait(const std::vector<std::string>& w) {
    double d = 0;
    return ToNumber(w[1], d) && d >= 0 && d <= MaxWaitSeconds ? "" : "wait takes seconds from 0 to " + Whole(MaxWaitSeconds);
}

// The least is 1, because the frame that runs the command counts as the first.
std::string CheckFrames(const std::vector<std::string>& w) {
    return WholeInRange(w[1], 1, MaxFrames) ? "" : "frames takes a whole number from 1 to " + Whole(MaxFrames);
}

std::string CheckFocus(const std::vector<std::string>& w) {
    return w[1] == "lost" || w[1] == "gained" ? "" : "focus takes lost or gained";
}

std::string CheckPause(const std::vector<std::string>& w) {
    return w[1] == "on" || w[1] == "off" ? "" : "pause takes on or off";
}

// The tests from here on index the words without asking how many there are. CheckExpect compares
// the count first and calls them only when it fits.
bool AnyWords(const std::vector<std::string>&) { return true; }
bool LastIsBool(const std::vector<std::string>& w) {
    bool b = false;
    return ToBool(w.back(), b);
}
bool LastIsNumber(const std::vector<std::string>& w) {
    double d = 0;
    return ToNumber(w.back(), d);
}
// Words are counted after the command: in "expect option List 2 Red" the third is w[3], the 2.
bool ThirdIsCount(const std::vector<std::string>& w) { return WholeInRange(w[3], 0, MaxCheckedCount); }
bool SecondIsCount(const std::vector<std::string>& w) { return WholeInRange(w[2], 0, MaxCheckedCount); }
bool BannerState(const std::vector<std::string>& w) { return w[2] == "visible" || w[2] == "hidden"; }
bool RequestTag(const std::vector<std::string>& w) {
    bool b = false;
    return (w[2] == "child-directed" || w[2] == "npa") && ToBool(w[3], b);
}
bool CountAndVolume(const std::vector<std::string>& w) {
    double v = 0;
    return WholeInRange(w[3], 0, MaxCheckedCount) && ToNumber(w[4], v) && v >= 0 && v <= 1;
}

}  // namespace

// A row holds the name, the fewest and most words after it, the check made at load and the method
// that plays it. Validate and Execute both find commands here, so a new one needs just a row and
// its two functions. expect and await share CheckExpect and so take the same checks.
const std::vector<ScriptPlayer::CommandEntry>& ScriptPlayer::Commands() {
    static const std::vector<CommandEntry> table = {
        {"tap", 1, 2, CheckTap, &ScriptPlayer::RunTap},
        {"drag", 3, 5, CheckDrag, &ScriptPlayer::RunDrag},
        {"wheel", 2, 2, CheckWheel, &ScriptPlayer::RunWheel},
        {"key", 1, 1, CheckKey, &ScriptPlayer::RunKey},
        {"wait", 1, 1, CheckWait, &ScriptPlayer::RunWait},
        {"frames", 1, 1, CheckFrames, &ScriptPlayer::RunFrames},
        {"screenshot", 1, 1, CheckNothing, &ScriptPlayer::RunScreenshot},
        {"expect", 2, 4, CheckExpect, &ScriptPlayer::RunExpect},
        {"quit", 0, 0, CheckNothing, &ScriptPlayer::RunQuit},
        {"focus", 1, 1, CheckFocus, &ScriptPlayer::RunFocus},
        {"drop", 1, 1, CheckNothing, &ScriptPlayer::RunDrop},
        {"pause", 1, 1, CheckPause, &ScriptPlayer::RunPause},
        {"scene", 1, 1, CheckNothing, &ScriptPlayer::RunScene},
        {"press", 1, 1, CheckNothing, &ScriptPlayer::RunPress},
        {"choose", 2, 2, CheckNothing, &ScriptPlayer::RunChoose},
        {"close-ad", 0, 0, CheckNothing, &ScriptPlayer::RunCloseAd},
        {"await", 2, 4, CheckExpect, &ScriptPlayer::RunAwait},
    };
    return table;
}

// The count in a row includes the check's own name but not the command, so "expect active PATH" is
// 2. The lookup says what CheckExpectation does with the next word: None takes it for something
// other than a path, Optional hands on null when no object is found, and Required fails then.
// Methods in Required rows use the object without a null test, so their lookup must not be
// loosened.
const std::vector<ScriptPlayer::ExpectSpec>& ScriptPlayer::Expectations() {
    using L = Lookup;
    const std::string upTo = Whole(MaxCheckedCount);
    static const std::vector<ExpectSpec> table = {
        {"active", 2, "expect active takes PATH", AnyWords, L::Optional, &ScriptPlayer::ExpectActive},
        {"inactive", 2, "expect inactive takes PATH", AnyWords, L::Optional, &ScriptPlayer::ExpectActive},
        {"text", 3, "expect text takes PATH \"VALUE\"", AnyWords, L::Required, &ScriptPlayer::ExpectText},
        {"sprite", 3, "expect sprite takes PATH \"VALUE\"", AnyWords, L::Required, &ScriptPlayer::ExpectSprite},
        {"enabled", 4, "expect enabled takes PATH COMPONENT true|false", LastIsBool, L::Required,
         &ScriptPlayer::ExpectEnabled},
        {"interactable", 3, "expect interactable takes PATH true|false", LastIsBool, L::Required,
         &ScriptPlayer::ExpectInteractable},
        {"value", 3, "expect value takes PATH NUMBER", LastIsNumber, L::Required, &ScriptPlayer::ExpectValue},
        {"option", 4, "expect option takes PATH INDEX \"TEXT\", INDEX from 0 to " + upTo, ThirdIsCount, L::Required,
         &ScriptPlayer::ExpectOption},
        {"options", 3, "expect options takes PATH COUNT, COUNT from 0 to " + upTo, ThirdIsCount, L::Required,
         &ScriptPlayer::ExpectOption},
        {"absent", 2, "expect absent takes PATH", AnyWords, L::Optional, &ScriptPlayer::ExpectAbsent},
        {"banner", 2, "expect banner takes visible or hidden", BannerState, L::None, &ScriptPlayer::ExpectBanner},
        {"logged", 3, "expect logged takes \"TEXT\" COUNT, COUNT from 0 to " + upTo, ThirdIsCount, L::None,
         &ScriptPlayer::ExpectLogged},
        {"requests", 3, "expect requests takes child-directed|npa true|false", RequestTag, L::None,
         &ScriptPlayer::ExpectRequests},
        {"contains", 3, "expect contains takes PATH \"VALUE\"", AnyWords, L::Required, &ScriptPlayer::ExpectText},
        {"played", 4, "expect played takes \"CLIP\" COUNT VOLUME, COUNT from 0 to " + upTo + ", VOLUME from 0 to 1",
         CountAndVolume, L::None, &ScriptPlayer::ExpectPlayed},
        {"dialog", 3, "expect dialog takes \"TITLE\" \"MESSAGE\"", AnyWords, L::None, &ScriptPlayer::ExpectDialog},
        {"dialogs", 2, "expect dialogs takes COUNT, from 0 to " + upTo, SecondIsCount, L::None, &ScriptPlayer::ExpectDialog},
    };
    return table;
}

const ScriptPlayer::CommandEntry* ScriptPlayer::FindCommand(const std::string& name) {
    for (const CommandEntry& entry : Commands())
        if (name == entry.name) return &entry;
    return nullptr;
}

const ScriptPlayer::ExpectSpec* ScriptPlayer::FindExpectation(const std::string& what) {
    for (const ExpectSpec& entry : Expectations())
        if (what == entry.what) return &entry;
    return nullptr;
}

// Validate has already made sure of at least two words after the command, so w[1] exists. The
// usage text doubles as the error for a wrong count and for words that do not fit.
std::string ScriptPlayer::CheckExpect(const std::vector<std::string>& w) {
    const ExpectSpec* entry = FindExpectation(w[1]);
    if (!entry) return "unknown check \"" + w[1] + "\"";
    if (w.size() - 1 != entry->words || !entry->fits(w)) return entry->usage;
    return "";
}

// Parse skips lines without words, so w[0] exists. The count is tested before the command's own
// check, since those checks read words by index.
std::string ScriptPlayer::Validate(const std::vector<std::string>& w) {
    const CommandEntry* entry = FindCommand(w[0]);
    if (!entry) return "unknown command \"" + w[0] + "\"";
    const std::size_t n = w.size() - 1;
    if (n < entry->minWords || n > entry->maxWords) return "wrong number of words for \"" + w[0] + "\"";
    return entry->check(w);
}

bool ScriptPlayer::Load(const std::string& file, std::string& error) {
    // With an error code, status reports a missing file through its result instead of throwing.
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) {
        error = "cannot read the script \"" + file + "\": no such file";
        return false;
    }
    // On some systems a folder can be opened as a stream and reads as nothing, which would pass
    // for an empty script.
    if (!std::filesystem::is_regular_file(status)) {
        error = "cannot read the script \"" + file + "\": it is " +
                (std::filesystem::is_directory(status) ? "a folder" : "not a regular file");
        return false;
    }
    // A file of exactly the limit is still read. When the size cannot be found out, this test is
    // passed over and opening the file decides.
    if (const auto size = std::filesystem::file_size(file, ec); !ec && size > MaxScriptBytes) {
        error = "cannot read the script \"" + file + "\": " + std::to_string(size) + " bytes, more than the " +
                std::to_string(MaxScriptBytes) + " a script may have";
        return false;
    }
    // Binary mode leaves line ends as they are; SplitWords treats a carriage return as a space, so
    // both common kinds of line end work.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the script \"" + file + "\"";
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), error);
}

// Stops at the first bad line. The lines before it are then already in commands, so the script
// must not be played after a false result.
bool ScriptPlayer::Parse(const std::string& text, std::string& error) {
    commands.clear();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counts blank and comment lines as well, so messages give the number an editor shows.
        ++number;
        std::vector<std::string> words;
        std::string err;
        if (!SplitWords(line, words, err)) {
            error = "script line " + std::to_string(number) + ": " + err;
            return false;
        }
        if (words.empty()) continue;
        err = Validate(words);
        if (!err.empty()) {
            error = "script line " + std::to_string(number) + ": " + err;
            return false;
        }
        commands.push_back({number, std::move(words)});
    }
    return true;
}

void ScriptPlayer::Attach() {
    // `expect logged` counts the lines of this run.
    rt::Log::StartCapture();
    // Both hooks hold a bare this: the player must outlive the engine's last call of them and must
    // not be moved.
    engine.SetInputHook([this](rt::InputState& input) { OnInput(input); });
    engine.SetEndOfFrameHook([this] { OnEndOfFrame(); });
}

// Ends the run but not the calling method, which has to return by itself. While RunAwait is
// probing, the message is only noted, so a check that does not hold yet costs nothing.
void ScriptPlayer::Fail(int line, const std::string& message) {
    if (probing) {
        probeFailure = message;
        return;
    }
    failed = true;
    failure = "script line " + std::to_string(line) + ": " + message;
    std::cerr << failure << "\n";
    rt::Log::Write(rt::LogLevel::Error, failure);
    // Stops OnInput from running further commands in this frame; RequestQuit alone would not end
    // its loop.
    finished = true;
    engine.RequestQuit();
}

// A path with a slash starts at a root of that name; a bare name is searched depth first through
// the roots, and the first match wins.
rt::GameObject* ScriptPlayer::FindAny(const std::string& path) const {
    // Unlike Engine::Find this also sees inactive objects, so "expect inactive" can tell a hidden
    // object from a missing one.
    const auto slash = path.find('/');
    if (slash != std::string::npos) {
        const std::string first = path.substr(0, slash), rest = path.substr(slash + 1);
        // Roots may share a name, so the search goes on until one of them holds the rest of the
        // path.
        for (const auto& r : engine.Roots())
            if (r->Name() == first && !r->Destroying())
                if (rt::GameObject* o = r->FindPath(rest)) return o;
        return nullptr;
    }
    std::function<rt::GameObject*(rt::GameObject&)> walk = [&](rt::GameObject& o) -> rt::GameObject* {
        // An object on its way out is skipped along with its children, so a bare name counts as
        // absent by then.
        if (o.Destroying()) return nullptr;
        if (o.Name() == path) return &o;
        for (const auto& c : o.Children())
            if (rt::GameObject* f = walk(*c)) return f;
        return nullptr;
    };
    for (const auto& r : engine.Roots())
        if (rt::GameObject* f = walk(*r)) return f;
    return nullptr;
}

// A frame serves just one of these, in this order: a batch of scheduled events, a frame of
// waiting, or commands up to the first that returns true. So the release of a tap comes a frame
// after its press, and the next command only after that.
void ScriptPlayer::OnInput(rt::InputState& input) {
    if (finished) return;
    if (!scheduled.empty()) {
        for (const auto& e : scheduled.front()) {
            input.pointer.push_back(e);
            input.pointerPosition = e.position;
        }
        scheduled.pop_front();
        return;
    }
    if (waitFrames > 0) {
        --waitFrames;
        return;
    }
    // The small margin keeps the rounding left by repeated subtraction from costing an extra
    // frame.
    if (waitSeconds > 1e-6) {
        waitSeconds -= engine.DeltaTimeExact();
        return;
    }
    while (next < commands.size() && !finished) {
        // next moves on before the command runs; RunPress and RunAwait rely on this when they step
        // back to be run again.
        const Command& c = commands[next++];
        if (Execute(c, input)) return;
    }
    // Not reached in a frame that a command has used up. The last command's scheduled events,
    // waits and screenshot are therefore finished before the run ends.
    if (next >= commands.size() && !finished) {
        finished = true;
        engine.RequestQuit();
    }
}

bool ScriptPlayer::Execute(const Command& c, rt::InputState& input) {
    // Every command was validated when the script was loaded, so it is in the table.
    return (this->*FindCommand(c.words[0])->run)(c, input);
}

// Presses now and queues the release for a later frame. It goes to the end of the queue, so a
// caller can add further events behind it, as RunChoose does.
void ScriptPlayer::TapAt(rt::Vec2 at, rt::InputState& input) {
    input.pointer.push_back({rt::PointerEvent::Type::Down, at});
    input.pointerPosition = at;
    scheduled.push_back({{rt::PointerEvent::Type::Up, at}});
}

// Gui rectangles count y from the top and pointer positions from the bottom: on a screen 720 high,
// y 100 becomes 620.
rt::Vec2 ScriptPlayer::FromGui(float x, float y) const {
    return {x, static_cast<float>(engine.ScreenHeight()) - y};
}

// Only an active object can be pointed at, hence Engine::Find and not FindAny. On false the run
// has already failed, and callers return true to end the frame. Only the centre is handed on; that
// something covers it is not noticed here.
bool ScriptPlayer::PointerAt(const Command& c, const std::string& path, rt::Vec2& at) {
    rt::GameObject* o = engine.Find(path);
    if (!o) {
        Fail(c.line, "no active object \"" + path + "\" to " + c.words[0]);
        return false;
    }
    at = rt::ObjectQuad(*o).center;
    return true;
}

bool ScriptPlayer::RunTap(const Command& c, rt::InputState& input) {
    using rt::PointerEvent;
    const auto& w = c.words;
    rt::Vec2 at;
    if (w.size() == 3) {
        double x = 0, y = 0;
        // The words were tested at load, so ToNumber's result is not asked for again in the Run
        // methods.
        ToNumber(w[1], x);
        ToNumber(w[2], y);
        at = {static_cast<float>(x), static_cast<float>(y)};
    } else if (!PointerAt(c, w[1], at)) {
        return true;
    }
    input.pointer.push_back({PointerEvent::Type::Down, at});
    input.pointerPosition = at;
    scheduled.push_back({{PointerEvent::Type::Up, at}});
    return true;
}

bool ScriptPlayer::RunWheel(const Command& c, rt::InputState& input) {
    rt::Vec2 at;
    if (!PointerAt(c, c.words[1], at)) return true;
    double notches = 0;
    ToNumber(c.words[2], notches);
    // One event is the whole turn of the wheel, so nothing is queued for later frames.
    rt::PointerEvent e{rt::PointerEvent::Type::Wheel, at};
    e.wheel = static_cast<float>(notches);
    input.pointer.push_back(e);
    input.pointerPosition = at;
    return true;
}

bool ScriptPlayer::RunDrag(const Command& c, rt::InputState& input) {
    using rt::PointerEvent;
    const auto& w = c.words;
    rt::Vec2 from;
    const std::size_t first = DragFromPoint(w) ? 3 : 2;
    if (first == 3) {
        double x = 0, y = 0;
        ToNumber(w[1], x);
        ToNumber(w[2], y);
        from = {static_cast<float>(x), static_cast<float>(y)};
    } else if (!PointerAt(c, w[1], from)) {
        return true;
    }
    // Without FRAMES the drag moves for ten frames.
    double dx = 0, dy = 0, frames = 10;
    ToNumber(w[first], dx);
    ToNumber(w[first + 1], dy);
    if (w.size() == first + 3) ToNumber(w[first + 2], frames);
    input.pointer.push_back({PointerEvent::Type::Down, from});
    input.pointerPosition = from;
    const int n = static_cast<int>(frames);
    rt::Vec2 at = from;
    for (int i = 1; i <= n; ++i) {
        // Each position is reckoned from the start, not from the one before, so rounding does not
        // add up and the last step has f = 1. With DX 100 and 10 frames the moves lie 10, 20 and
        // so on up to 100 from the start.
        const float f = static_cast<float>(i) / static_cast<float>(n);
        at = {from.x + static_cast<float>(dx) * f, from.y + static_cast<float>(dy) * f};
        scheduled.push_back({{PointerEvent::Type::Move, at}});
    }
    // The release comes a frame after the last move and at the same place, so a drag of 10 moves
    // takes 12 frames in all.
    scheduled.push_back({{PointerEvent::Type::Up, at}});
    return true;
}

bool ScriptPlayer::RunKey(const Command& c, rt::InputState& input) {
    const std::string& k = c.words[1];
    if (k == "fullscreen") {
        // F11: the window itself switches; the game sees no key.
        engine.GetBackend().ToggleFullscreen();
        return true;
    }
    static const std::map<std::string, rt::Key> keys = {
        {"back", rt::Key::Back},   {"home", rt::Key::Home},         {"menu", rt::Key::Menu},
        {"undo", rt::Key::Undo},   {"redo", rt::Key::Redo},
        {"tab", rt::Key::Tab},     {"shift-tab", rt::Key::TabBack}, {"left", rt::Key::Left},
        {"right", rt::Key::Right}, {"up", rt::Key::Up},             {"down", rt::Key::Down},
        {"enter", rt::Key::Activate}, {"space", rt::Key::Activate}};
    input.keysDown.insert(keys.at(k));
    return true;
}

bool ScriptPlayer::RunWait(const Command& c, rt::InputState&) {
    double s = 0;
    ToNumber(c.words[1], s);
    // The frame that runs the command counts towards the wait. At 0.1 seconds a frame, "wait 0.3"
    // leaves 0.2, two more frames use that up, and the next command runs in the one after. A wait
    // shorter than a frame goes below zero, which OnInput takes as over.
    waitSeconds = s - engine.DeltaTimeExact();
    return true;
}

bool ScriptPlayer::RunFrames(const Command& c, rt::InputState&) {
    double n = 1;
    ToNumber(c.words[1], n);
    // This frame is the first: "frames 3" leaves 2 to sit out, and "frames 1" lets the next
    // command run in the very next frame.
    waitFrames = static_cast<int>(n) - 1;
    return true;
}

bool ScriptPlayer::RunScreenshot(const Command& c, rt::InputState&) {
    // Only noted here, since the frame is not drawn yet; OnEndOfFrame writes it. Returning true
    // keeps later commands out of this frame, so no second request can replace the first. The line
    // is kept for a failure reported after the command is over.
    pendingScreenshot = c.words[1];
    pendingScreenshotLine = c.line;
    return true;
}

bool ScriptPlayer::RunQuit(const Command&, rt::InputState&) {
    // Commands after quit are not run, even if the engine goes on for another frame.
    finished = true;
    engine.RequestQuit();
    return true;
}

bool ScriptPlayer::RunDrop(const Command& c, rt::InputState& input) {
    // The name is passed on unchecked, so a script can also drop a file that does not exist.
    input.dropped.push_back(c.words[1]);
    return true;
}

bool ScriptPlayer::RunFocus(const Command& c, rt::InputState& input) {
    input.focusChanged = true;
    // CheckFocus let only two words through, so what is not "gained" is "lost".
    input.focused = c.words[1] == "gained";
    return true;
}

bool ScriptPlayer::RunPause(const Command& c, rt::InputState& input) {
    input.pauseChanged = true;
    input.paused = c.words[1] == "on";
    return true;
}

bool ScriptPlayer::RunScene(const Command& c, rt::InputState&) {
    // The frame ends whether or not the scene is found, so the next command does not run in the
    // frame that asked for the change.
    if (!engine.Scenes().LoadScene(c.words[1])) Fail(c.line, "no scene \"" + c.words[1] + "\" in the build list");
    return true;
}

bool ScriptPlayer::RunPress(const Command& c, rt::InputState& input) {
    const std::string& wanted = c.words[1];
    // A dialog covers the scene, so its buttons come first. One not drawn yet (the first of the run, in the
    // frame it appears) has no place on screen to tap: the press waits for that frame to be drawn, as a
    // player sees the dialog before tapping it.
    if (dialogs && dialogs->Top() && !dialogs->Measured()) {
        // OnInput has already moved past this command; stepping back makes it run again in the
        // next frame.
        --next;
        return true;
    }
    if (dialogs && dialogs->Top()) {
        const rt::DialogContent& content = dialogs->Top()->Content();
        const auto layout = dialogs->CurrentLayout();
        for (std::size_t i = 0; i < layout.buttons.size(); ++i) {
            // Buttons and codes run in parallel, and the code picks the text. A code other than
            // Positive is read as the negative button.
            const std::string& label =
                layout.codes[i] == rt::DialogButton::Positive ? content.positiveText : content.negativeText;
            if (label != wanted) continue;
            const rt::Rect& r = layout.buttons[i];
            TapAt(FromGui(r.x + r.w / 2, r.y + r.h / 2), input);
            return true;
        }
        // While a dialog is up the scene's buttons are not tried, even if one has this label.
        Fail(c.line, "the dialog on screen has no button \"" + wanted + "\"");
        return true;
    }
    rt::GameObject* found = nullptr;
    engine.VisitActive([&](rt::GameObject& o) {
        auto* button = o.GetComponent<rt::Button>();
        if (!button) return true;
        auto* label = o.FindInChildren<rt::Text>();
        if (label && label->GetText() == wanted) found = &o;
        // The visit goes on while true is returned, so the first button with this label wins. Only
        // the one Text that FindInChildren gives is compared.
        return found == nullptr;
    });
    if (!found) {
        Fail(c.line, "no active button labelled \"" + wanted + "\"");
        return true;
    }
    TapAt(rt::ObjectQuad(*found).center, input);
    return true;
}

bool ScriptPlayer::RunChoose(const Command& c, rt::InputState& input) {
    const auto& w = c.words;
    rt::GameObject* o = engine.Find(w[1]);
    auto* list = o ? o->GetComponent<rt::Dropdown>() : nullptr;
    if (!list) {
        Fail(c.line, o ? "\"" + w[1] + "\" has no Dropdown" : "no active object \"" + w[1] + "\" to choose in");
        return true;
    }
    const auto& options = list->Options();
    // When two options read the same, the first is chosen.
    const auto it = std::find(options.begin(), options.end(), w[2]);
    if (it == options.end()) {
        Fail(c.line, "\"" + w[1] + "\" offers no option \"" + w[2] + "\"");
        return true;
    }
    // As a player does it: a tap opens the list, a tap on the option chooses it.
    const rt::Vec2 at = rt::ObjectQuad(*o).center;
    // Asked for before the list is open, so it has to give the place the option will have once it
    // is.
    const rt::Rect r = list->OptionRect(static_cast<int>(it - options.begin()));
    const rt::Vec2 option = FromGui(r.x + r.w / 2, r.y + r.h / 2);
    TapAt(at, input);
    // Queued behind the release from TapAt: the four events fall in four successive frames, and
    // the list has its opening tap complete before the option is pressed.
    scheduled.push_back({{rt::PointerEvent::Type::Down, option}});
    scheduled.push_back({{rt::PointerEvent::Type::Up, option}});
    return true;
}

bool ScriptPlayer::RunCloseAd(const Command& c, rt::InputState& input) {
    // Without test ads the result is empty as well, so the script fails with the message below.
    const auto r = ads ? ads->CloseButton() : std::nullopt;
    if (!r) {
        Fail(c.line, "no full-screen test ad with a close button is showing");
        return true;
    }
    TapAt(FromGui(r->x + r->w / 2, r->y + r->h / 2), input);
    return true;
}

bool ScriptPlayer::RunExpect(const Command& c, rt::InputState&) {
    // A failed check stops the script although false is returned, because Fail sets finished and
    // OnInput's loop tests it. Several checks in a row look at the same frame.
    CheckExpectation(c);
    // A check looks at the frame; it never uses one up.
    return false;
}

bool ScriptPlayer::RunAwait(const Command& c, rt::InputState&) {
    // Something another thread brings (a loaded ad) arrives after a number of frames that depends on
    // the machine: the check is tried once a frame until it holds.
    probing = true;
    // A message left from the last try would make a check that now holds look failed.
    probeFailure.clear();
    CheckExpectation(c);
    // Switched off before Fail can be called below, which would otherwise only note the message
    // and let the run go on.
    probing = false;
    if (probeFailure.empty()) {
        // The count is shared by all await commands, so both ways out set it back to 0. On success
        // the next command runs in this same frame, as after expect.
        awaitedFrames = 0;
        return false;
    }
    if (++awaitedFrames > AwaitFrames) {
        awaitedFrames = 0;
        Fail(c.line, "still after " + std::to_string(AwaitFrames) + " frames: " + probeFailure);
        return true;
    }
    // An unpaced frame of a still screen takes next to no time; the other thread gets at least a
    // millisecond a frame, so 720 frames always outlast its answer.
    if (awaitNap) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Steps back so that the same await is tried again in the next frame.
    --next;
    return true;
}

// Unknown checks were refused at load, so entry is not null, and each row asks for at least two
// words, so words[2] exists.
void ScriptPlayer::CheckExpectation(const Command& c) {
    const ExpectSpec* entry = FindExpectation(c.words[1]);
    const std::string& path = c.words[2];
    rt::GameObject* any = entry->lookup == Lookup::None ? nullptr : FindAny(path);
    if (entry->lookup == Lookup::Required && !any) {
        Fail(c.line, "no object \"" + path + "\"");
        return;
    }
    (this->*entry->run)(c, any);
}

void ScriptPlayer::ExpectAbsent(const Command& c, rt::GameObject* any) {
    // An inactive object still exists: FindAny sees it, and the check fails.
    if (any) Fail(c.line, "\"" + c.words[2] + "\" exists");
}

void ScriptPlayer::ExpectBanner(const Command& c, rt::GameObject*) {
    // Without test ads the banner counts as hidden.
    const bool drawn = ads && ads->BannerDrawn();
    if (drawn != (c.words[2] == "visible")) Fail(c.line, std::string("the test banner is ") + (drawn ? "visible" : "hidden"));
}

void ScriptPlayer::ExpectRequests(const Command& c, rt::GameObject*) {
    const std::vector<rt::desktop::RecordedAdRequest> requests =
        ads ? ads->Requests() : std::vector<rt::desktop::RecordedAdRequest>{};
    // With an empty list the loop below would pass without having looked at a single request, so
    // this is a failure of its own.
    if (requests.empty()) {
        Fail(c.line, "no ad request recorded");
        return;
    }
    bool want = false;
    ToBool(c.words[3], want);
    const bool childDirected = c.words[2] == "child-directed";
    // Each request recorded so far has to agree; the first that does not is reported, counted from
    // 1.
    for (std::size_t k = 0; k < requests.size(); ++k) {
        const auto& r = requests[k];
        bool has = r.childDirected;
        if (!childDirected) {
            has = false;
            // Only npa with the value 1 counts; another value is the same as having no npa at all.
            for (const auto& [key, value] : r.extras) has = has || (key == "npa" && value == "1");
        }
        if (has != want) {
            Fail(c.line, "ad request " + std::to_string(k + 1) + " of " + std::to_string(requests.size()) + " (" +
                             r.format + " " + r.unitId + ") " + (has ? "is" : "is not") +
                             (childDirected ? " child-directed" : " non-personalised (npa=1)"));
            return;
        }
    }
}

// Serves both "dialog", which compares title and message of the top one in full, and "dialogs",
// which counts them. Without a dialog overlay the count is 0, so "expect dialogs 0" then holds.
void ScriptPlayer::ExpectDialog(const Command& c, rt::GameObject*) {
    const rt::AlertDialog* top = dialogs ? dialogs->Top() : nullptr;
    if (c.words[1] == "dialogs") {
        double want = 0;
        ToNumber(c.words[2], want);
        const std::size_t count = dialogs ? dialogs->Count() : 0;
        if (count != static_cast<std::size_t>(want))
            Fail(c.line, std::to_string(count) + " dialogs on screen, expected " + c.words[2]);
    } else if (!top) {
        Fail(c.line, "no dialog is on screen");
    } else if (top->Content().title != c.words[2] || top->Content().message != c.words[3]) {
        Fail(c.line, "the dialog on screen reads \"" + top->Content().title + "\" \"" + top->Content().message + "\"");
    }
}

void ScriptPlayer::ExpectLogged(const Command& c, rt::GameObject*) {
    const std::string& start = c.words[2];
    double want = 0;
    ToNumber(c.words[3], want);
    int count = 0;
    // Counts lines that begin with the text, not those that merely contain it. The number has to
    // match exactly, so a line logged once too often fails as well.
    for (const auto& e : rt::Log::Captured())
        if (e.line.compare(0, start.size(), start) == 0) ++count;
    if (count != static_cast<int>(want))
        Fail(c.line, std::to_string(count) + " lines logged starting \"" + start + "\", expected " + c.words[3]);
}

// Serves "option" and "options". The index starts at 0: with three options, 3 is already outside.
// That test has to stay ahead of the comparison, which reads the list at the index.
void ScriptPlayer::ExpectOption(const Command& c, rt::GameObject* any) {
    const auto& w = c.words;
    const std::string& path = w[2];
    auto* list = any->GetComponent<rt::Dropdown>();
    double n = 0;
    ToNumber(w[3], n);
    if (!list) {
        Fail(c.line, "\"" + path + "\" has no Dropdown");
    } else if (w[1] == "options") {
        if (list->Options().size() != static_cast<std::size_t>(n))
            Fail(c.line, "\"" + path + "\" offers " + std::to_string(list->Options().size()) + " options, expected " + w[3]);
    } else if (static_cast<std::size_t>(n) >= list->Options().size()) {
        Fail(c.line, "\"" + path + "\" has no option " + w[3]);
    } else if (list->Options()[static_cast<std::size_t>(n)] != w[4]) {
        Fail(c.line, "option " + w[3] + " of \"" + path + "\" is \"" + list->Options()[static_cast<std::size_t>(n)] +
                         "\", expected \"" + w[4] + "\"");
    }
}

// Engine::Find tells whether the object is active and FindAny whether it exists at all. A missing
// object therefore fails both checks, where "inactive" might seem to hold.
void ScriptPlayer::ExpectActive(const Command& c, rt::GameObject* any) {
    const std::string& what = c.words[1];
    const std::string& path = c.words[2];
    const bool active = engine.Find(path) != nullptr;
    if (what == "active" && !active) Fail(c.line, any ? "\"" + path + "\" is inactive" : "no object \"" + path + "\"");
    if (what == "inactive" && active) Fail(c.line, "\"" + path + "\" is active");
    if (what == "inactive" && !any) Fail(c.line, "no object \"" + path + "\"");
}

void ScriptPlayer::ExpectText(const Command& c, rt::GameObject* any) {
    const auto& w = c.words;
    const std::string& path = w[2];
    std::string actual;
    bool found = true;
    // The first kind found decides: Text, then LinkText, then the chosen option of a Dropdown. A
    // Dropdown without options counts as showing no text, since its value would have nothing to
    // point at.
    if (auto* t = any->GetComponent<rt::Text>()) actual = t->GetText();
    else if (auto* l = any->GetComponent<rt::LinkText>()) actual = l->PlainText();
    else if (auto* d = any->GetComponent<rt::Dropdown>(); d && !d->Options().empty())
        actual = d->Options()[static_cast<std::size_t>(d->Value())];
    else found = false;
    if (!found) Fail(c.line, "\"" + path + "\" shows no text");
    else if (w[1] == "text" && actual != w[3])
        Fail(c.line, "text of \"" + path + "\" is \"" + actual + "\", expected \"" + w[3] + "\"");
    else if (w[1] == "contains" && actual.find(w[3]) == std::string::npos)
        Fail(c.line, "text of \"" + path + "\" does not contain \"" + w[3] + "\"");
}

void ScriptPlayer::ExpectPlayed(const Command& c, rt::GameObject*) {
    const auto& w = c.words;
    double want = 0, volume = 0;
    ToNumber(w[3], want);
    ToNumber(w[4], volume);
    int count = 0;
    // Only the silent output keeps a record. With another one the cast gives null and the count
    // stays 0, so only a COUNT of 0 holds.
    if (const auto* audio = dynamic_cast<const rt::SilentAudioOutput*>(&engine.GetBackend().GetAudio()))
        for (const auto& p : audio->PlayedRecord())
            if (p.clip == w[2] && std::abs(p.volume - volume) <= 0.01) ++count;
    if (count != static_cast<int>(want))
        Fail(c.line, std::to_string(count) + " plays of \"" + w[2] + "\" at volume " + w[4] + ", expected " + w[3]);
}

void ScriptPlayer::ExpectSprite(const Command& c, rt::GameObject* any) {
    const auto& w = c.words;
    const std::string& path = w[2];
    auto* img = any->GetComponent<rt::Image>();
    // Compares the sprite's path, not its picture.
    const std::string actual = img ? img->GetSprite().Path() : "";
    if (!img) Fail(c.line, "\"" + path + "\" has no Image");
    else if (actual != w[3]) Fail(c.line, "sprite of \"" + path + "\" is \"" + actual + "\", expected \"" + w[3] + "\"");
}

void ScriptPlayer::ExpectEnabled(const Command& c, rt::GameObject* any) {
    const auto& w = c.words;
    const std::string& path = w[2];
    rt::Component* comp = any->GetComponentByName(w[3]);
    bool want = false;
    ToBool(w[4], want);
    if (!comp) Fail(c.line, "\"" + path + "\" has no " + w[3]);
    else if (comp->Enabled() != want)
        Fail(c.line, w[3] + " of \"" + path + "\" is " + (comp->Enabled() ? "enabled" : "disabled"));
}

void ScriptPlayer::ExpectInteractable(const Command& c, rt::GameObject* any) {
    const std::string& path = c.words[2];
    bool want = false;
    ToBool(c.words[3], want);
    bool actual = false;
    // The first of the three kinds found decides, so on an object with both Button and Toggle the
    // Button is asked.
    if (auto* b = any->GetComponent<rt::Button>()) actual = b->Interactable();
    else if (auto* s = any->GetComponent<rt::Slider>()) actual = s->Interactable();
    else if (auto* t = any->GetComponent<rt::Toggle>()) actual = t->Interactable();
    else {
        Fail(c.line, "\"" + path + "\" has no Button, Slider or Toggle");
        return;
    }
    if (actual != want) Fail(c.line, "\"" + path + "\" is " + (actual ? "interactable" : "not interactable"));
}

void ScriptPlayer::ExpectValue(const Command& c, rt::GameObject* any) {
    const std::string& path = c.words[2];
    double want = 0, actual = 0;
    ToNumber(c.words[3], want);
    // A Toggle counts as 1 or 0 and a Dropdown as the index of its chosen option, so one number
    // serves all three.
    if (auto* s = any->GetComponent<rt::Slider>()) actual = s->Value();
    else if (auto* t = any->GetComponent<rt::Toggle>()) actual = t->IsOn() ? 1 : 0;
    else if (auto* d = any->GetComponent<rt::Dropdown>()) actual = d->Value();
    else {
        Fail(c.line, "\"" + path + "\" has no Slider, Toggle or Dropdown");
        return;
    }
    // Slider values come from pointer positions: a thousandth is the same value.
    if (std::abs(actual - want) > 1e-3) {
        std::ostringstream msg;
        msg << "value of \"" << path << "\" is " << actual << ", expected " << want;
        Fail(c.line, msg.str());
    }
}

void ScriptPlayer::OnEndOfFrame() {
    if (pendingScreenshot.empty()) return;
    const std::string file = pendingScreenshot;
    // Cleared before the file is written, so a failed write is reported once and not tried again
    // each frame.
    pendingScreenshot.clear();
    std::error_code ec;
    const auto parent = std::filesystem::path(file).parent_path();
    // An error here is not looked at: without the folder the write below fails and reports it.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (!rt::Service<rt::Png>::Require().Write(file, engine.GetBackend().CaptureWindow()))
        Fail(pendingScreenshotLine, "cannot write the screenshot \"" + file + "\"");
}

}  // namespace app
