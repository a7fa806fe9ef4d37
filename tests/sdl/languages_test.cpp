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
#include "platform/ui/Widgets.h"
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
            if (backend->MeasureText(line, l.pointSize, text.Bold()).x > box.x + 0.5f || l.height > box.y + 0.5f)
                return o.Path() + " (" + text.TextId() + "): \"" + line + "\" at " + std::to_string(l.pointSize) +
                       " pt in " + std::to_string(int(box.x)) + " x " + std::to_string(int(box.y)) + "\n";
        }
        return "";
    }
    // The album's cover, in its closed panel.
    rt::GameObject* Cover() {
        rt::GameObject* found = nullptr;
        for (const auto& root : engine->Roots())
            Walk(*root, [&](rt::GameObject& o) { if (o.Path() == "Canvas/AlbumPanel/Cover") found = &o; });
        return found;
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
                        if (rt::Text* label = o.FindInChildren<rt::Text>(true)) {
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

// The magazine cover's lines, drawn by the game over the art: where the album draws the girl on the cover, and
// its side margins (cover pixels from the top left, as in the art contract).
struct CoverBox {
    float x0, y0, x1, y1;
};
constexpr float CoverW = 560, CoverH = 720, CoverMargin = 22;
constexpr CoverBox GirlArea{180, 205, 360, 680};

// What of a cover line lies under the girl, past a margin, or breaks into a second line; "" when nothing.
std::string MisplacedCoverLine(rt::GameObject& cover, rt::GameObject& line, rt::Text& text) {
    const rt::Rect c = rt::ObjectGuiRect(cover, 720), r = rt::ObjectGuiRect(line, 720);
    const float scale = CoverW / c.w;
    const rt::TextLayout& l = text.Layout();
    // The drawn block in cover pixels: aligned in its box horizontally, centred vertically.
    const float bx0 = (r.x - c.x) * scale, bx1 = bx0 + r.w * scale, cy = (r.y - c.y + r.h / 2) * scale;
    const float w = l.width, h = l.height;
    CoverBox b{bx0, cy - h / 2, bx0 + w, cy + h / 2};
    if (text.Alignment() == rt::TextAlign::Right) b = {bx1 - w, b.y0, bx1, b.y1};
    if (text.Alignment() == rt::TextAlign::Center) b = {(bx0 + bx1 - w) / 2, b.y0, (bx0 + bx1 + w) / 2, b.y1};
    std::string out;
    const std::string what = line.Path() + " \"" + text.GetText() + "\" at " + std::to_string(l.pointSize) + " pt [" +
                             std::to_string(int(b.x0)) + ".." + std::to_string(int(b.x1)) + " x " + std::to_string(int(b.y0)) +
                             ".." + std::to_string(int(b.y1)) + "]";
    if (b.x0 < CoverMargin - 0.5f || b.x1 > CoverW - CoverMargin + 0.5f || b.y0 < 0 || b.y1 > CoverH)
        out += what + " runs past the cover's margins\n";
    if (b.x0 < GirlArea.x1 && GirlArea.x0 < b.x1 && b.y0 < GirlArea.y1 && GirlArea.y0 < b.y1)
        out += what + " lies under the girl\n";
    if (l.lines.size() != 1) out += what + " breaks into " + std::to_string(l.lines.size()) + " lines\n";
    return out;
}

TEST_F(Languages, NoCoverLineLiesUnderTheGirlOrPastTheMarginsInAnyLanguage) {
    for (const std::string& code : rt::Texts::Languages()) {
        SCOPED_TRACE(code);
        rt::Texts::SetLanguage(code);
        ASSERT_TRUE(engine->Scenes().LoadNow("DressUp").Ok());
        engine->Frame();
        rt::GameObject* cover = Cover();
        ASSERT_NE(cover, nullptr);
        std::string problems;
        int lines = 0;
        for (const char* style : {"school", "classy", "rock", "retro"}) {
            rt::GameObject* group = cover->FindChild(std::string("revista-") + style);
            ASSERT_NE(group, nullptr) << style;
            Walk(*group, [&](rt::GameObject& o) {
                if (rt::Text* text = o.GetComponent<rt::Text>()) {
                    ++lines;
                    EXPECT_EQ(text->TextId().rfind(std::string("cover.") + style + ".", 0), 0u) << o.Path();
                    problems += MisplacedCoverLine(*cover, o, *text);
                }
            });
        }
        EXPECT_EQ(lines, 4 * 6);
        EXPECT_EQ(problems, "");
    }
    // The check bites: a line moved onto the girl, and one too long for its column, are both reported.
    rt::Texts::SetLanguage("en");
    rt::GameObject* cover = Cover();
    rt::GameObject* line = cover->FindChild("revista-school")->FindChild("Line6");
    rt::Text* text = line->GetComponent<rt::Text>();
    const rt::Vec3 was = line->LocalPosition();
    line->SetLocalPosition({0, was.y, was.z});
    EXPECT_NE(MisplacedCoverLine(*cover, *line, *text).find("lies under the girl"), std::string::npos);
    line->SetLocalPosition(was);
    EXPECT_EQ(MisplacedCoverLine(*cover, *line, *text), "");
    text->SetText("SUPERCALIFRAGILISTIC EXPIALIDOCIOUS SUPERCALIFRAGILISTIC EXPIALIDOCIOUS");
    EXPECT_NE(MisplacedCoverLine(*cover, *line, *text).find("breaks into 2 lines"), std::string::npos);
}

}  // namespace
