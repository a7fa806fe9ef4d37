// Frame cost of the engine drawing 30 large alpha sprites against a bare SDL2 loop drawing the same
// textures with the same renderer, measured in one run and printed as a ratio.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/core/Log.h"
#include "platform/ui/Widgets.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlResources.h"

namespace {

// The scene in main and the bare loop both take their counts from these two, and main divides by 3
// * Frames = 720, so a change here keeps the two figures comparable.
constexpr int Sprites = 30;
constexpr int Frames = 240;
const char* const SpritePath = "Sprites/Backgrounds/bg-menu";  // 1280 x 720 with alpha blending on

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Draws like the engine's render phase would, without any engine: the baseline.
double BareLoop(rt::SdlBackend& backend, SDL_Texture* texture) {
    SDL_Renderer* r = backend.NativeRenderer();
    SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1280, 720);
    // This modulation stays on the texture, which the engine's sprite uses too, so it is put back
    // to 255 after the timed loop. 200 matches the 200 / 255 alpha that main gives the images.
    SDL_SetTextureAlphaMod(texture, 200);
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < Frames; ++f) {
        SDL_SetRenderTarget(r, target);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (int i = 0; i < Sprites; ++i) {
            // The last sprite, i = 29, starts at (232, 116) and ends at (1232, 716), so all 30
            // boxes lie wholly inside the 1280 x 720 target and none is clipped.
            const SDL_FRect dst{static_cast<float>(i * 8), static_cast<float>(i * 4), 1000, 600};
            SDL_RenderCopyF(r, texture, nullptr, &dst);
        }
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderCopy(r, target, nullptr, nullptr);
        SDL_RenderPresent(r);
    }
    const double s = Seconds(std::chrono::steady_clock::now() - start);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_DestroyTexture(target);
    return s;
}

double EngineLoop(rt::Engine& engine) {
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < Frames; ++f) engine.Frame();
    return Seconds(std::chrono::steady_clock::now() - start);
}

}  // namespace

int main() {
    // The final 0 keeps a driver the caller has already chosen. Both variables must be set before
    // the backend starts SDL.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    rt::Log::SetEcho(false);
    rt::SdlOptions so;
    so.headless = true;
    so.resourceRoots = {DRESSUP_GEN_DIR};
    std::string error;
    auto backend = rt::SdlBackend::Create(so, error);
    if (!backend) {
        std::fprintf(stderr, "frame_bench: %s\n", error.c_str());
        return 1;
    }
    rt::EngineOptions eo;
    eo.deterministic = true;
    eo.pace = false;
    // The engine gets a raw pointer to the backend. Declared after it, the engine is destroyed
    // first.
    rt::Engine engine(eo, backend.get());
    const rt::Sprite sprite = engine.GetResources().LoadSprite(SpritePath);
    // A null texture and one of another type both come out of the cast as null, so one test covers
    // both.
    auto* texture = dynamic_cast<rt::SdlTexture*>(sprite.Texture().get());
    if (!texture) {
        std::fprintf(stderr, "frame_bench: no sprite \"%s\" (build the content first)\n", SpritePath);
        return 1;
    }
    for (int i = 0; i < Sprites; ++i) {
        rt::GameObject* o = engine.CreateObject("Sprite" + std::to_string(i));
        // Positions are box centres with y upwards, while the bare loop uses top left corners with
        // y downwards. For i = 0 the corner (0, 0) becomes (0 + 500, 720 - 0 - 300) = (500, 420).
        o->SetPosition({static_cast<float>(i * 8 + 500), static_cast<float>(720 - i * 4 - 300), 0});
        o->SetSize({1000, 600});
        auto* img = o->AddComponent<rt::Image>();
        img->SetSprite(sprite);
        img->SetColor({1, 1, 1, 200.f / 255.f});
    }
    // Warm both paths up (shader compilation, texture upload), then alternate to share any drift.
    engine.Frame();
    BareLoop(*backend, texture->Get());
    double bare = 0, ours = 0;
    for (int round = 0; round < 3; ++round) {
        bare += BareLoop(*backend, texture->Get());
        ours += EngineLoop(engine);
    }
    const double bareMs = bare * 1000 / (3 * Frames), oursMs = ours * 1000 / (3 * Frames);
    std::printf("renderer %s, %d sprites of 1000x600 with alpha\n", backend->RendererName().c_str(), Sprites);
    std::printf("bare SDL2 loop: %.3f ms a frame\n", bareMs);
    std::printf("engine frame:   %.3f ms a frame\n", oursMs);
    std::printf("ratio engine / bare: %.2f (aim: 1.30 or less)\n", oursMs / bareMs);
    return 0;
}
