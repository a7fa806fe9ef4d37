// Every language on the game's own font: each character has a glyph, and each label fits its box at the size the
// text layout steps down to, in every scene and every language.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/RegisterGame.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/Texts.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "shell/GoToLink.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void Walk(rt::GameObject& o, const std::function<void(rt::GameObject&)>& visit) {
    visit(o);
    for (const auto& child : o.Children()) Walk(*child, visit);
}

class Languages : public ::testing::Test {
protected:
    void SetUp() override {
        app::RegisterGameTypes();
        rt::Log::SetEcho(false);
        rt::SdlOptions so;
        so.headless = true;
        so.resourceRoots = {DRESSUP_GEN_DIR, std::string(DRESSUP_CONTENT_DIR) + "/text"};
        std::string error;
        backend = rt::SdlBackend::Create(so, error);
        ASSERT_NE(backend, nullptr) << error;
        rt::EngineOptions eo;
        eo.deterministic = true;
        eo.pace = false;
        eo.contentRoots = {DRESSUP_CONTENT_DIR};
        eo.resourceRoots = so.resourceRoots;
        engine = std::make_unique<rt::Engine>(eo, backend.get());
        ASSERT_TRUE(engine->Scenes().LoadBuildList());
    }
    void TearDown() override {
        engine.reset();
        backend.reset();
        rt::Log::SetEcho(true);
    }
    // What does not fit: the label's path, language and sizes, one line each.
    std::string Overflow(rt::GameObject& o, rt::Text& text) {
        const rt::TextLayout& l = text.Layout();
        const rt::Vec2 box = o.Size();
        for (const std::string& line : l.lines) {
            if (backend->MeasureText(line, l.pointSize).x > box.x + 0.5f || l.height > box.y + 0.5f)
                return o.Path() + " (" + text.TextId() + "): \"" + line + "\" at " + std::to_string(l.pointSize) +
                       " pt in " + std::to_string(int(box.x)) + " x " + std::to_string(int(box.y)) + "\n";
        }
        return "";
    }
    std::unique_ptr<rt::SdlBackend> backend;
    std::unique_ptr<rt::Engine> engine;
};

TEST_F(Languages, TheFontDrawsEveryCharacterOfEveryLanguage) {
    for (const std::string& code : rt::Texts::Languages()) {
        SCOPED_TRACE(code);
        ASSERT_FALSE(rt::Texts::Ids(code).empty());
        for (const std::string& id : rt::Texts::Ids(code))
            EXPECT_EQ(backend->MissingGlyphs(*rt::Texts::Find(code, id)), "") << id;
        const std::string folder = std::string(DRESSUP_CONTENT_DIR) + "/text/Privacy Policy/" + (code == "en" ? "" : code + "/");
        for (const char* name : {"Underage", "Overage"}) {
            const std::string policy = ReadFile(folder + name + ".txt");
            ASSERT_FALSE(policy.empty()) << name;
            EXPECT_EQ(backend->MissingGlyphs(policy), "") << name;
        }
    }
    // The check bites: the font has no Chinese, and no glyph for a private-use character.
    EXPECT_EQ(backend->MissingGlyphs("a\xe6\xbc\xa2" "b\xee\x80\x80"), "\xe6\xbc\xa2\xee\x80\x80");
}

TEST_F(Languages, EveryLabelFitsItsBoxInEveryLanguageAtAReadableSize) {
    // Texts the code puts into a scene's labels, beside the ids the scenes give them.
    struct Later {
        const char* scene;
        const char* path;
        std::vector<std::string> ids;
    };
    const std::vector<Later> later = {
        {"Menu", "AgeGate/Notice/Message",
         {"age.missing.year", "age.missing.month", "age.missing.day", "age.missing.year_month", "age.missing.year_day",
          "age.missing.month_day", "age.missing.all"}},
        {"Menu", "Canvas/Rate/Question", {"rate.young.question"}},
        {"Menu", "Canvas/Rate/Sub", {"rate.young.sub"}},
    };
    int labels = 0;
    for (const std::string& code : rt::Texts::Languages()) {
        for (const char* scene : {"Menu", "Wheel", "DressUp"}) {
            SCOPED_TRACE(code + " " + scene);
            rt::Texts::SetLanguage(code);
            const rt::SceneReport report = engine->Scenes().LoadNow(scene);
            ASSERT_TRUE(report.Ok()) << report.ToString();
            engine->Frame();
            std::string overflows, small;
            for (const auto& root : engine->Roots()) {
                Walk(*root, [&](rt::GameObject& o) {
                    for (rt::Text* text : o.GetComponents<rt::Text>()) {
                        if (text->TextId().empty()) continue;
                        ++labels;
                        overflows += Overflow(o, *text);
                        // Stepped down, but never so far that a child cannot read it beside its neighbours.
                        if (text->Layout().pointSize * 2 < text->FontSize())
                            small += o.Path() + " at " + std::to_string(text->Layout().pointSize) + " pt\n";
                    }
                    if (o.GetComponent<GoToLink>()) {
                        if (rt::Text* label = o.GetComponentInChildren<rt::Text>(true)) {
                            label->SetTextId("grownup.hint");
                            overflows += Overflow(label->Object(), *label);
                        }
                    }
                    if (rt::Dropdown* list = o.GetComponent<rt::Dropdown>()) {
                        // Where the chosen option is drawn: the box less its padding and the arrow.
                        const float room = o.Size().x - 2 * std::min(16.f, o.Size().x * 0.05f) - o.Size().y * 0.5f;
                        for (const std::string& option : list->Options())
                            if (backend->MeasureText(option, list->FontSize()).x > room)
                                overflows += o.Path() + ": option \"" + option + "\"\n";
                    }
                });
            }
            for (const Later& l : later) {
                if (std::string(l.scene) != scene) continue;
                rt::GameObject* o = engine->Find(l.path);
                for (const auto& root : engine->Roots())
                    if (!o) Walk(*root, [&](rt::GameObject& g) { if (g.Path() == l.path) o = &g; });
                ASSERT_NE(o, nullptr) << l.path;
                rt::Text* text = o->GetComponent<rt::Text>();
                ASSERT_NE(text, nullptr) << l.path;
                for (const std::string& id : l.ids) {
                    text->SetTextId(id);
                    overflows += Overflow(*o, *text);
                }
            }
            EXPECT_EQ(overflows, "");
            EXPECT_EQ(small, "");
        }
    }
    EXPECT_GT(labels, 5 * 60);
}

}  // namespace
