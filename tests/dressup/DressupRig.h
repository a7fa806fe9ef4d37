// A deterministic 24 fps headless engine and a dressed-character view with its preview, bursts and bubble.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "app/RegisterGame.h"
#include "dressup/CharacterInit.h"
#include "dressup/LoadCharacterDressup.h"
#include "dressup/LookTools.h"
#include "dressup/Messege.h"
#include "dressup/ParticlesCharacter.h"
#include "dressup/PlayAnimation.h"
#include "dressup/SelectMenuScript.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/ui/Button.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/ui/ParticleSystem.h"

// The base for tests that need a running engine: SetUp builds a fresh one, BuildDoll puts the
// character view and its helpers into it, and Frames moves time on. The engine, the registered
// statics and the character records are set up anew for each test, so one test's outfit does not
// reach the next.
class DressupTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override { Stop(); }

    void Start(rt::Backend* backend = nullptr) {
        rt::Log::SetEcho(false);
        rt::EngineOptions o;
        o.deterministic = true;
        o.pace = false;
        // The fixed seed makes random choices repeat from run to run, which tests that compare
        // exact results depend on.
        o.seed = 20240517u;
        o.resourceRoots = {DRESSUP_GEN_DIR, DRESSUP_CONTENT_DIR "/text"};
        o.contentRoots = {DRESSUP_CONTENT_DIR};
        engine = std::make_unique<rt::Engine>(o, backend);
        engine->SetTargetFrameRate(24);
        app::RegisterGameTypes();
        rt::Registry::Global().ResetStatics();
        // Filled last, after the statics are reset. Each slot gets a record of its own, so a
        // change to one girl does not show in another.
        for (auto& record : CharacterInit::Personaje) record = std::make_shared<TCharacter>();
    }
    void Stop() {
        // The engine goes before the statics are reset, so its objects are destroyed while the
        // class-wide state they may use is still there. Calling Stop again is harmless, as reset
        // on an empty pointer does nothing.
        engine.reset();
        rt::Registry::Global().ResetStatics();
        rt::Log::SetEcho(true);
    }
    // A fresh engine and class-wide state for the next case of a table.
    void Restart() {
        Stop();
        // Starts without a backend: one passed to an earlier Start is not carried over. Pointers
        // in a Doll built before are dead from here on.
        Start();
    }
    void Frames(int n) {
        for (int k = 0; k < n; ++k) engine->Frame();
    }
    // Frames a wait of this many seconds takes at 24 fps (a frame ends the wait once the sum reaches it).
    static int FramesFor(double seconds) { return static_cast<int>(std::ceil(seconds * 24.0 - 1e-6)); }

    // The view with children 0..9 (each an image), the preview, the bursts and the bubble.
    struct Doll {
        // The Doll holds bare pointers to objects that live in the engine. It can be copied freely
        // but must not be used after Stop or Restart.
        rt::GameObject* view = nullptr;
        LoadCharacterDressup* dressup = nullptr;
        rt::GameObject* preview = nullptr;
        PlayAnimation* pick = nullptr;
        ParticlesCharacter* bursts = nullptr;
        std::array<rt::ParticleSystem*, 8> systems{};
        rt::GameObject* bubble = nullptr;
        Messege* messege = nullptr;
        rt::Image* lips = nullptr;

        rt::Image* Layer(int child) const { return view->Child(child)->GetComponent<rt::Image>(); }
        // "<sprite path after Sprites/DRESSUP/>" plus " off" for a disabled layer.
        std::string LayerText(int child) const {
            // For example, a disabled image with the sprite Sprites/DRESSUP/Hair/3 gives "Hair/3
            // off", and an enabled image without a sprite path gives "-".
            const rt::Image* image = Layer(child);
            std::string path = image->GetSprite().Path();
            const std::string prefix = "Sprites/DRESSUP/";
            if (path.rfind(prefix, 0) == 0) path = path.substr(prefix.size());
            if (path.empty()) path = "-";
            return image->Enabled() ? path : path + " off";
        }
        // The burst entries whose emission is on.
        std::string Bursts() const {
            // Entries 0 and 3 emitting give "03". With eight entries each index is one digit, so
            // the text needs no separator.
            std::string out;
            for (int e = 0; e < 8; ++e)
                if (systems[e]->Emission()) out += std::to_string(e);
            return out;
        }
        void ClearBursts() const {
            for (auto* s : systems) s->SetEmission(false);
        }
    };

    Doll BuildDoll(bool drawOnStart = false) {
        Doll d;
        rt::GameObject* canvas = engine->CreateObject("Canvas");
        d.view = engine->CreateObject("Doll", canvas);
        // The order of creation sets the child index that Layer and LayerText take: L0 is child 0
        // and L9 is child 9.
        for (int c = 0; c < 10; ++c) engine->CreateObject("L" + std::to_string(c), d.view)->AddComponent<rt::Image>();

        d.preview = engine->CreateObject("Preview", canvas);
        // The preview's image, its player and its three children start switched off, so whatever a
        // test later finds on was turned on by the code under test.
        d.preview->AddComponent<rt::Image>()->SetEnabled(false);
        d.preview->AddComponent<rt::Button>();
        auto* player = d.preview->AddComponent<rt::AnimationPlayer>();
        player->SetState("Default", "dressup-itempick-default");
        player->SetState("ItemPick", "dressup-itempick");
        player->SetEnabled(false);
        for (const char* name : {"Glow", "Item", "Sparkle"}) {
            rt::GameObject* child = engine->CreateObject(name, d.preview);
            child->AddComponent<rt::Image>();
            child->SetActive(false);
        }
        d.pick = d.preview->AddComponent<PlayAnimation>();
        d.pick->Personaj = d.view;

        rt::GameObject* part = engine->CreateObject("Bursts", canvas);
        for (int e = 0; e < 8; ++e) {
            rt::GameObject* o = engine->CreateObject("P" + std::to_string(e), part);
            d.systems[e] = o->AddComponent<rt::ParticleSystem>();
        }
        d.bursts = part->AddComponent<ParticlesCharacter>();
        // Same index on both sides, so the digits from Bursts() are the indices into Particles.
        for (int e = 0; e < 8; ++e) d.bursts->Particles[e] = d.systems[e];

        d.bubble = engine->CreateObject("Bubble", canvas);
        auto* bubblePlayer = d.bubble->AddComponent<rt::AnimationPlayer>();
        for (int k = 1; k <= 5; ++k)
            bubblePlayer->SetState("AnimText" + std::to_string(k), "dressup-bubble" + std::to_string(k));
        bubblePlayer->SetEnabled(false);
        d.lips = engine->CreateObject("Buze", d.bubble)->AddComponent<rt::Image>();
        d.lips->SetEnabled(false);
        d.messege = d.bubble->AddComponent<Messege>();
        d.messege->Buze = d.lips;
        // Hidden once its parts are in place; showing it is left to the code under test.
        d.bubble->SetActive(false);

        // Added last, when the preview, the bursts and the bubble it is linked to exist. Its
        // fields are set before the frame below runs, so the first frame finds the links complete.
        d.dressup = d.view->AddComponent<LoadCharacterDressup>();
        d.dressup->CC = drawOnStart;
        d.dressup->Anim = d.preview;
        d.dressup->Part = part;
        d.dressup->TextBubble = d.bubble;
        Frames(1);
        return d;
    }

    std::unique_ptr<rt::Engine> engine;
};
