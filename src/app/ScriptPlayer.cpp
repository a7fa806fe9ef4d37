#include "app/ScriptPlayer.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

#include "platform/Button.h"
#include "platform/Dropdown.h"
#include "platform/Engine.h"
#include "platform/FileText.h"
#include "platform/Image.h"
#include "platform/LinkText.h"
#include "platform/Log.h"
#include "platform/Png.h"
#include "platform/Scenes.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "platform/Widgets.h"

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

// Words each command takes after its name: minimum and maximum.
struct Shape {
    const char* name;
    std::size_t min, max;
};
const Shape Shapes[] = {{"tap", 1, 2},   {"drag", 3, 5},  {"key", 1, 1},        {"wait", 1, 1},
                        {"frames", 1, 1}, {"focus", 1, 1}, {"pause", 1, 1},      {"scene", 1, 1},
                        {"screenshot", 1, 1}, {"expect", 2, 4}, {"quit", 0, 0}};

// "drag X Y DX DY [FRAMES]" starts at a point; "drag PATH DX DY [FRAMES]" at an object.
bool DragFromPoint(const std::vector<std::string>& w) {
    double d = 0;
    return w.size() >= 5 && ToNumber(w[1], d) && ToNumber(w[2], d);
}

std::string Validate(const std::vector<std::string>& w) {
    const Shape* shape = nullptr;
    for (const Shape& s : Shapes)
        if (w[0] == s.name) shape = &s;
    if (!shape) return "unknown command \"" + w[0] + "\"";
    const std::size_t n = w.size() - 1;
    if (n < shape->min || n > shape->max) return "wrong number of words for \"" + w[0] + "\"";
    double d = 0;
    bool b = false;
    if (w[0] == "tap" && n == 2 && (!ToNumber(w[1], d) || !ToNumber(w[2], d))) return "tap takes PATH or X Y";
    if (w[0] == "drag") {
        const std::size_t first = DragFromPoint(w) ? 3 : 2;  // the word of DX
        if (!ToNumber(w[first], d) || !ToNumber(w[first + 1], d) || n > first + 2)
            return "drag takes PATH DX DY [FRAMES] or X Y DX DY [FRAMES]";
        if (n == first + 2 && (!ToNumber(w[n], d) || d < 1 || d != std::floor(d)))
            return "drag FRAMES is a whole number of 1 or more";
    }
    if (w[0] == "focus" && w[1] != "lost" && w[1] != "gained") return "focus takes lost or gained";
    if (w[0] == "pause" && w[1] != "on" && w[1] != "off") return "pause takes on or off";
    if (w[0] == "key" && w[1] != "back" && w[1] != "home" && w[1] != "menu") return "key takes back, home or menu";
    if (w[0] == "wait" && (!ToNumber(w[1], d) || d < 0)) return "wait takes seconds of 0 or more";
    if (w[0] == "frames" && (!ToNumber(w[1], d) || d < 1 || d != std::floor(d))) return "frames takes a whole number of 1 or more";
    if (w[0] == "expect") {
        const std::string& what = w[1];
        if (what == "active" || what == "inactive") {
            if (n != 2) return "expect " + what + " takes PATH";
        } else if (what == "text" || what == "sprite") {
            if (n != 3) return "expect " + what + " takes PATH \"VALUE\"";
        } else if (what == "enabled") {
            if (n != 4 || !ToBool(w[4], b)) return "expect enabled takes PATH COMPONENT true|false";
        } else if (what == "interactable") {
            if (n != 3 || !ToBool(w[3], b)) return "expect interactable takes PATH true|false";
        } else if (what == "value") {
            if (n != 3 || !ToNumber(w[3], d)) return "expect value takes PATH NUMBER";
        } else {
            return "unknown check \"" + what + "\"";
        }
    }
    return "";
}

}  // namespace

bool ScriptPlayer::Load(const std::string& file, std::string& error) {
    std::string why;
    const auto text = rt::ReadFileText(file, rt::MaxTextFileBytes, why);
    if (!text) {
        error = "cannot read the script \"" + file + "\": " + why;
        return false;
    }
    return Parse(*text, error);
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
    engine.SetInputHook([this](rt::InputState& input) { OnInput(input); });
    engine.SetEndOfFrameHook([this] { OnEndOfFrame(); });
}

void ScriptPlayer::Fail(int line, const std::string& message) {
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
        const std::size_t first = DragFromPoint(w) ? 3 : 2;
        if (first == 3) {
            double x = 0, y = 0;
            ToNumber(w[1], x);
            ToNumber(w[2], y);
            from = {static_cast<float>(x), static_cast<float>(y)};
        } else if (!pointerAt(w[1], from)) {
            return true;
        }
        double dx = 0, dy = 0, frames = 10;
        ToNumber(w[first], dx);
        ToNumber(w[first + 1], dy);
        if (w.size() == first + 3) ToNumber(w[first + 2], frames);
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
    if (cmd == "key") {
        input.keysDown.insert(w[1] == "back" ? rt::Key::Back : w[1] == "home" ? rt::Key::Home : rt::Key::Menu);
        return true;
    }
    if (cmd == "focus") {
        input.focused = w[1] == "gained";
        input.focusChanged = true;
        return true;
    }
    if (cmd == "pause") {
        input.paused = w[1] == "on";
        input.pauseChanged = true;
        return true;
    }
    if (cmd == "scene") {
        if (!engine.Scenes().LoadScene(w[1])) Fail(c.line, "no scene \"" + w[1] + "\" in the build list");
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
    rt::GameObject* any = FindAny(path);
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
    if (what == "text") {
        std::string actual;
        bool found = true;
        if (auto* t = any->GetComponent<rt::Text>()) actual = t->GetText();
        else if (auto* l = any->GetComponent<rt::LinkText>()) actual = l->PlainText();
        else if (auto* d = any->GetComponent<rt::Dropdown>(); d && !d->Options().empty())
            actual = d->Options()[static_cast<std::size_t>(d->Value())];
        else found = false;
        if (!found) Fail(c.line, "\"" + path + "\" shows no text");
        else if (actual != w[3]) Fail(c.line, "text of \"" + path + "\" is \"" + actual + "\", expected \"" + w[3] + "\"");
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
    if (!rt::WritePng(file, engine.GetBackend().CaptureScreen()))
        Fail(pendingScreenshotLine, "cannot write the screenshot \"" + file + "\"");
}

}  // namespace app
