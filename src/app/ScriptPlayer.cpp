#include "app/ScriptPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

#include "platform/AudioOutput.h"
#include "platform/Button.h"
#include "platform/Dropdown.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/LinkText.h"
#include "platform/Log.h"
#include "platform/Png.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "platform/Widgets.h"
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
        if (line[i] == '#') break;
        std::string w;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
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
        words.push_back(std::move(w));
    }
    return true;
}

bool ToNumber(const std::string& s, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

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
constexpr std::uintmax_t MaxScriptBytes = 1u << 20;

bool WholeInRange(const std::string& s, double min, double max) {
    double d = 0;
    return ToNumber(s, d) && d >= min && d <= max && d == std::floor(d);
}

bool CoordinateInRange(const std::string& s) {
    double d = 0;
    return ToNumber(s, d) && std::abs(d) <= MaxCoordinate;
}

std::string Whole(double d) { return std::to_string(static_cast<long long>(d)); }

// Words each command takes after its name: minimum and maximum.
struct Shape {
    const char* name;
    std::size_t min, max;
};
const Shape Shapes[] = {{"tap", 1, 2},        {"drag", 3, 4},   {"key", 1, 1},      {"wait", 1, 1},
                        {"frames", 1, 1},     {"screenshot", 1, 1}, {"expect", 2, 4}, {"quit", 0, 0},
                        {"focus", 1, 1},      {"press", 1, 1},  {"choose", 2, 2},   {"close-ad", 0, 0},
                        {"await", 2, 4}};

std::string Validate(const std::vector<std::string>& w) {
    const Shape* shape = nullptr;
    for (const Shape& s : Shapes)
        if (w[0] == s.name) shape = &s;
    if (!shape) return "unknown command \"" + w[0] + "\"";
    const std::size_t n = w.size() - 1;
    if (n < shape->min || n > shape->max) return "wrong number of words for \"" + w[0] + "\"";
    double d = 0;
    bool b = false;
    const std::string pixels = "from -" + Whole(MaxCoordinate) + " to " + Whole(MaxCoordinate);
    if (w[0] == "tap" && n == 2 && (!CoordinateInRange(w[1]) || !CoordinateInRange(w[2])))
        return "tap takes PATH or X Y, each " + pixels;
    if (w[0] == "drag") {
        if (!CoordinateInRange(w[2]) || !CoordinateInRange(w[3])) return "drag takes PATH DX DY [FRAMES], DX and DY each " + pixels;
        if (n == 4 && !WholeInRange(w[4], 1, MaxDragFrames))
            return "drag FRAMES is a whole number from 1 to " + Whole(MaxDragFrames);
    }
    if (w[0] == "key" && w[1] != "back" && w[1] != "home" && w[1] != "menu" && w[1] != "fullscreen")
        return "key takes back, home, menu or fullscreen";
    if (w[0] == "wait" && (!ToNumber(w[1], d) || d < 0 || d > MaxWaitSeconds))
        return "wait takes seconds from 0 to " + Whole(MaxWaitSeconds);
    if (w[0] == "focus" && w[1] != "lost" && w[1] != "gained") return "focus takes lost or gained";
    if (w[0] == "frames" && !WholeInRange(w[1], 1, MaxFrames))
        return "frames takes a whole number from 1 to " + Whole(MaxFrames);
    if (w[0] == "expect" || w[0] == "await") {
        const std::string& what = w[1];
        if (what == "active" || what == "inactive") {
            if (n != 2) return "expect " + what + " takes PATH";
        } else if (what == "text" || what == "sprite" || what == "contains") {
            if (n != 3) return "expect " + what + " takes PATH \"VALUE\"";
        } else if (what == "enabled") {
            if (n != 4 || !ToBool(w[4], b)) return "expect enabled takes PATH COMPONENT true|false";
        } else if (what == "interactable") {
            if (n != 3 || !ToBool(w[3], b)) return "expect interactable takes PATH true|false";
        } else if (what == "value") {
            if (n != 3 || !ToNumber(w[3], d)) return "expect value takes PATH NUMBER";
        } else if (what == "option") {
            if (n != 4 || !WholeInRange(w[3], 0, MaxCheckedCount))
                return "expect option takes PATH INDEX \"TEXT\", INDEX from 0 to " + Whole(MaxCheckedCount);
        } else if (what == "options") {
            if (n != 3 || !WholeInRange(w[3], 0, MaxCheckedCount))
                return "expect options takes PATH COUNT, COUNT from 0 to " + Whole(MaxCheckedCount);
        } else if (what == "absent") {
            if (n != 2) return "expect absent takes PATH";
        } else if (what == "banner") {
            if (n != 2 || (w[2] != "visible" && w[2] != "hidden")) return "expect banner takes visible or hidden";
        } else if (what == "logged") {
            if (n != 3 || !WholeInRange(w[3], 0, MaxCheckedCount))
                return "expect logged takes \"TEXT\" COUNT, COUNT from 0 to " + Whole(MaxCheckedCount);
        } else if (what == "played") {
            if (n < 3 || !WholeInRange(w[3], 0, MaxCheckedCount) || (n == 4 && (!ToNumber(w[4], d) || d < 0 || d > 1)))
                return "expect played takes \"CLIP\" COUNT [VOLUME], COUNT from 0 to " + Whole(MaxCheckedCount) +
                       ", VOLUME from 0 to 1";
        } else {
            return "unknown check \"" + what + "\"";
        }
    }
    return "";
}

}  // namespace

bool ScriptPlayer::Load(const std::string& file, std::string& error) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) {
        error = "cannot read the script \"" + file + "\": no such file";
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = "cannot read the script \"" + file + "\": it is " +
                (std::filesystem::is_directory(status) ? "a folder" : "not a regular file");
        return false;
    }
    if (const auto size = std::filesystem::file_size(file, ec); !ec && size > MaxScriptBytes) {
        error = "cannot read the script \"" + file + "\": " + std::to_string(size) + " bytes, more than the " +
                std::to_string(MaxScriptBytes) + " a script may have";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the script \"" + file + "\"";
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), error);
}

bool ScriptPlayer::Parse(const std::string& text, std::string& error) {
    commands.clear();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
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
    engine.SetInputHook([this](rt::InputState& input) { OnInput(input); });
    engine.SetEndOfFrameHook([this] { OnEndOfFrame(); });
}

void ScriptPlayer::Fail(int line, const std::string& message) {
    if (probing) {
        probeFailure = message;
        return;
    }
    failed = true;
    failure = "script line " + std::to_string(line) + ": " + message;
    std::cerr << failure << "\n";
    rt::Log::Write(rt::LogLevel::Error, failure);
    finished = true;
    engine.RequestQuit();
}

rt::GameObject* ScriptPlayer::FindAny(const std::string& path) const {
    // Unlike Engine::Find this also sees inactive objects, so "expect inactive" can tell a hidden
    // object from a missing one.
    const auto slash = path.find('/');
    if (slash != std::string::npos) {
        const std::string first = path.substr(0, slash), rest = path.substr(slash + 1);
        for (const auto& r : engine.Roots())
            if (r->Name() == first && !r->Destroying())
                if (rt::GameObject* o = r->FindPath(rest)) return o;
        return nullptr;
    }
    std::function<rt::GameObject*(rt::GameObject&)> walk = [&](rt::GameObject& o) -> rt::GameObject* {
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
    if (waitSeconds > 1e-6) {
        waitSeconds -= engine.DeltaTimeExact();
        return;
    }
    while (next < commands.size() && !finished) {
        const Command& c = commands[next++];
        if (Execute(c, input)) return;
    }
    if (next >= commands.size() && !finished) {
        finished = true;
        engine.RequestQuit();
    }
}

void ScriptPlayer::TapAt(rt::Vec2 at, rt::InputState& input) {
    input.pointer.push_back({rt::PointerEvent::Type::Down, at});
    input.pointerPosition = at;
    scheduled.push_back({{rt::PointerEvent::Type::Up, at}});
}

rt::Vec2 ScriptPlayer::FromGui(float x, float y) const {
    return {x, static_cast<float>(engine.ScreenHeight()) - y};
}

bool ScriptPlayer::Execute(const Command& c, rt::InputState& input) {
    using rt::PointerEvent;
    const auto& w = c.words;
    const std::string& cmd = w[0];
    auto pointerAt = [&](const std::string& path, rt::Vec2& at) {
        rt::GameObject* o = engine.Find(path);
        if (!o) {
            Fail(c.line, "no active object \"" + path + "\" to " + cmd);
            return false;
        }
        at = rt::ObjectQuad(*o).center;
        return true;
    };
    if (cmd == "tap") {
        rt::Vec2 at;
        if (w.size() == 3) {
            double x = 0, y = 0;
            ToNumber(w[1], x);
            ToNumber(w[2], y);
            at = {static_cast<float>(x), static_cast<float>(y)};
        } else if (!pointerAt(w[1], at)) {
            return true;
        }
        input.pointer.push_back({PointerEvent::Type::Down, at});
        input.pointerPosition = at;
        scheduled.push_back({{PointerEvent::Type::Up, at}});
        return true;
    }
    if (cmd == "drag") {
        rt::Vec2 from;
        if (!pointerAt(w[1], from)) return true;
        double dx = 0, dy = 0, frames = 10;
        ToNumber(w[2], dx);
        ToNumber(w[3], dy);
        if (w.size() == 5) ToNumber(w[4], frames);
        input.pointer.push_back({PointerEvent::Type::Down, from});
        input.pointerPosition = from;
        const int n = static_cast<int>(frames);
        rt::Vec2 at = from;
        for (int i = 1; i <= n; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(n);
            at = {from.x + static_cast<float>(dx) * f, from.y + static_cast<float>(dy) * f};
            scheduled.push_back({{PointerEvent::Type::Move, at}});
        }
        scheduled.push_back({{PointerEvent::Type::Up, at}});
        return true;
    }
    if (cmd == "focus") {
        input.focusChanged = true;
        input.focused = w[1] == "gained";
        return true;
    }
    if (cmd == "press") {
        // A dialog covers the scene, so its buttons come first.
        if (dialogs && dialogs->Top()) {
            const rt::DialogContent& content = dialogs->Top()->Content();
            const auto layout = dialogs->CurrentLayout();
            for (std::size_t i = 0; i < layout.buttons.size(); ++i) {
                const std::string& label =
                    layout.codes[i] == rt::DialogButton::Positive ? content.positiveText : content.negativeText;
                if (label != w[1]) continue;
                const rt::Rect& r = layout.buttons[i];
                TapAt(FromGui(r.x + r.w / 2, r.y + r.h / 2), input);
                return true;
            }
            Fail(c.line, "the dialog on screen has no button \"" + w[1] + "\"");
            return true;
        }
        rt::GameObject* found = nullptr;
        engine.VisitActive([&](rt::GameObject& o) {
            auto* button = o.GetComponent<rt::Button>();
            if (!button) return true;
            auto* label = o.GetComponentInChildren<rt::Text>();
            if (label && label->GetText() == w[1]) found = &o;
            return found == nullptr;
        });
        if (!found) {
            Fail(c.line, "no active button labelled \"" + w[1] + "\"");
            return true;
        }
        TapAt(rt::ObjectQuad(*found).center, input);
        return true;
    }
    if (cmd == "choose") {
        rt::GameObject* o = engine.Find(w[1]);
        auto* list = o ? o->GetComponent<rt::Dropdown>() : nullptr;
        if (!list) {
            Fail(c.line, o ? "\"" + w[1] + "\" has no Dropdown" : "no active object \"" + w[1] + "\" to choose in");
            return true;
        }
        const auto& options = list->Options();
        const auto it = std::find(options.begin(), options.end(), w[2]);
        if (it == options.end()) {
            Fail(c.line, "\"" + w[1] + "\" offers no option \"" + w[2] + "\"");
            return true;
        }
        // As a player does it: a tap opens the list, a tap on the option chooses it.
        const rt::Vec2 at = rt::ObjectQuad(*o).center;
        const rt::Rect r = list->OptionRect(static_cast<int>(it - options.begin()));
        const rt::Vec2 option = FromGui(r.x + r.w / 2, r.y + r.h / 2);
        TapAt(at, input);
        scheduled.push_back({{rt::PointerEvent::Type::Down, option}});
        scheduled.push_back({{rt::PointerEvent::Type::Up, option}});
        return true;
    }
    if (cmd == "close-ad") {
        const auto r = ads ? ads->CloseButton() : std::nullopt;
        if (!r) {
            Fail(c.line, "no full-screen test ad with a close button is showing");
            return true;
        }
        TapAt(FromGui(r->x + r->w / 2, r->y + r->h / 2), input);
        return true;
    }
    if (cmd == "key") {
        if (w[1] == "fullscreen") {
            // F11: the window itself switches; the game sees no key.
            engine.GetBackend().ToggleFullscreen();
            return true;
        }
        input.keysDown.insert(w[1] == "back" ? rt::Key::Back : w[1] == "home" ? rt::Key::Home : rt::Key::Menu);
        return true;
    }
    if (cmd == "wait") {
        double s = 0;
        ToNumber(w[1], s);
        waitSeconds = s - engine.DeltaTimeExact();
        return true;
    }
    if (cmd == "frames") {
        double n = 1;
        ToNumber(w[1], n);
        waitFrames = static_cast<int>(n) - 1;
        return true;
    }
    if (cmd == "screenshot") {
        pendingScreenshot = w[1];
        pendingScreenshotLine = c.line;
        return true;
    }
    if (cmd == "await") {
        // Something another thread brings (a loaded ad) arrives after a number of frames that depends on
        // the machine: the check is tried once a frame until it holds.
        probing = true;
        probeFailure.clear();
        Check(c);
        probing = false;
        if (probeFailure.empty()) {
            awaitedFrames = 0;
            return false;
        }
        if (++awaitedFrames > AwaitFrames) {
            awaitedFrames = 0;
            Fail(c.line, "still after " + std::to_string(AwaitFrames) + " frames: " + probeFailure);
            return true;
        }
        --next;
        return true;
    }
    if (cmd == "quit") {
        finished = true;
        engine.RequestQuit();
        return true;
    }
    Check(c);
    return false;
}

bool ScriptPlayer::Check(const Command& c) {
    const auto& w = c.words;
    const std::string& what = w[1];
    const std::string& path = w[2];
    if (what == "logged") {
        double want = 0;
        ToNumber(w[3], want);
        int count = 0;
        for (const auto& e : rt::Log::Captured())
            if (e.line.compare(0, path.size(), path) == 0) ++count;
        if (count != static_cast<int>(want))
            Fail(c.line, std::to_string(count) + " lines logged starting \"" + path + "\", expected " + w[3]);
        return !failed;
    }
    if (what == "played") {
        double want = 0, volume = -1;
        ToNumber(w[3], want);
        if (w.size() > 4) ToNumber(w[4], volume);
        int count = 0;
        if (const auto* audio = dynamic_cast<const rt::SilentAudioOutput*>(&engine.GetBackend().GetAudio()))
            for (const auto& p : audio->PlayedRecord())
                if (p.clip == path && (volume < 0 || std::abs(p.volume - volume) <= 0.01)) ++count;
        if (count != static_cast<int>(want))
            Fail(c.line, std::to_string(count) + " plays of \"" + path + "\"" +
                             (volume < 0 ? std::string() : " at volume " + w[4]) + ", expected " + w[3]);
        return !failed;
    }
    if (what == "banner") {
        const bool drawn = ads && ads->BannerDrawn();
        if (drawn != (path == "visible")) Fail(c.line, std::string("the test banner is ") + (drawn ? "visible" : "hidden"));
        return !failed;
    }
    rt::GameObject* any = FindAny(path);
    if (what == "absent") {
        if (any) Fail(c.line, "\"" + path + "\" exists");
        return !failed;
    }
    if (what == "active" || what == "inactive") {
        const bool active = engine.Find(path) != nullptr;
        if (what == "active" && !active) Fail(c.line, any ? "\"" + path + "\" is inactive" : "no object \"" + path + "\"");
        if (what == "inactive" && active) Fail(c.line, "\"" + path + "\" is active");
        if (what == "inactive" && !any) Fail(c.line, "no object \"" + path + "\"");
        return !failed;
    }
    if (!any) {
        Fail(c.line, "no object \"" + path + "\"");
        return false;
    }
    if (what == "text" || what == "contains") {
        std::string actual;
        bool found = true;
        if (auto* t = any->GetComponent<rt::Text>()) actual = t->GetText();
        else if (auto* l = any->GetComponent<rt::LinkText>()) actual = l->PlainText();
        else if (auto* d = any->GetComponent<rt::Dropdown>(); d && !d->Options().empty())
            actual = d->Options()[static_cast<std::size_t>(d->Value())];
        else found = false;
        if (!found) Fail(c.line, "\"" + path + "\" shows no text");
        else if (what == "text" && actual != w[3])
            Fail(c.line, "text of \"" + path + "\" is \"" + actual + "\", expected \"" + w[3] + "\"");
        else if (what == "contains" && actual.find(w[3]) == std::string::npos)
            Fail(c.line, "text of \"" + path + "\" does not contain \"" + w[3] + "\"");
    } else if (what == "sprite") {
        auto* img = any->GetComponent<rt::Image>();
        const std::string actual = img ? img->GetSprite().Path() : "";
        if (!img) Fail(c.line, "\"" + path + "\" has no Image");
        else if (actual != w[3]) Fail(c.line, "sprite of \"" + path + "\" is \"" + actual + "\", expected \"" + w[3] + "\"");
    } else if (what == "enabled") {
        rt::Component* comp = any->GetComponentByName(w[3]);
        bool want = false;
        ToBool(w[4], want);
        if (!comp) Fail(c.line, "\"" + path + "\" has no " + w[3]);
        else if (comp->Enabled() != want)
            Fail(c.line, w[3] + " of \"" + path + "\" is " + (comp->Enabled() ? "enabled" : "disabled"));
    } else if (what == "interactable") {
        bool want = false;
        ToBool(w[3], want);
        bool actual = false;
        if (auto* b = any->GetComponent<rt::Button>()) actual = b->Interactable();
        else if (auto* s = any->GetComponent<rt::Slider>()) actual = s->Interactable();
        else if (auto* t = any->GetComponent<rt::Toggle>()) actual = t->Interactable();
        else {
            Fail(c.line, "\"" + path + "\" has no Button, Slider or Toggle");
            return false;
        }
        if (actual != want) Fail(c.line, "\"" + path + "\" is " + (actual ? "interactable" : "not interactable"));
    } else if (what == "option" || what == "options") {
        auto* list = any->GetComponent<rt::Dropdown>();
        double n = 0;
        ToNumber(w[3], n);
        if (!list) {
            Fail(c.line, "\"" + path + "\" has no Dropdown");
        } else if (what == "options") {
            if (list->Options().size() != static_cast<std::size_t>(n))
                Fail(c.line, "\"" + path + "\" offers " + std::to_string(list->Options().size()) + " options, expected " + w[3]);
        } else if (static_cast<std::size_t>(n) >= list->Options().size()) {
            Fail(c.line, "\"" + path + "\" has no option " + w[3]);
        } else if (list->Options()[static_cast<std::size_t>(n)] != w[4]) {
            Fail(c.line, "option " + w[3] + " of \"" + path + "\" is \"" + list->Options()[static_cast<std::size_t>(n)] +
                             "\", expected \"" + w[4] + "\"");
        }
    } else if (what == "value") {
        double want = 0, actual = 0;
        ToNumber(w[3], want);
        if (auto* s = any->GetComponent<rt::Slider>()) actual = s->Value();
        else if (auto* t = any->GetComponent<rt::Toggle>()) actual = t->IsOn() ? 1 : 0;
        else if (auto* d = any->GetComponent<rt::Dropdown>()) actual = d->Value();
        else {
            Fail(c.line, "\"" + path + "\" has no Slider, Toggle or Dropdown");
            return false;
        }
        // Slider values come from pointer positions: a thousandth is the same value.
        if (std::abs(actual - want) > 1e-3) {
            std::ostringstream msg;
            msg << "value of \"" << path << "\" is " << actual << ", expected " << want;
            Fail(c.line, msg.str());
        }
    }
    return !failed;
}

void ScriptPlayer::OnEndOfFrame() {
    if (pendingScreenshot.empty()) return;
    const std::string file = pendingScreenshot;
    pendingScreenshot.clear();
    std::error_code ec;
    const auto parent = std::filesystem::path(file).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (!rt::WritePng(file, engine.GetBackend().CaptureWindow()))
        Fail(pendingScreenshotLine, "cannot write the screenshot \"" + file + "\"");
}

}  // namespace app
