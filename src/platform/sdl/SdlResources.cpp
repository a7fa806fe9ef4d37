#include "platform/sdl/SdlResources.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "platform/sdl/SdlDrawList.h"

namespace rt {

// A cut without a positive size stands for the whole picture, so readers of the cut need no
// special case.
SdlTexture::SdlTexture(SDL_Texture* texture, int w, int h, std::shared_ptr<bool> alive, SpriteCut cut, bool opaque)
    : id(NextTextureId()), texture(texture), w(w), h(h), cut(cut.w > 0 && cut.h > 0 ? cut : SpriteCut{0, 0, w, h}),
      opaque(opaque), rendererAlive(std::move(alive)) {}

namespace {

// Pictures are decoded into the byte order red, green, blue, alpha: the order GL keeps an RGBA texture
// in, so that making the texture copies the pixels instead of reordering each one (six times faster on
// the software rasteriser). It is also the order PNG pixels come in.
constexpr Uint32 DecodedFormat = SDL_PIXELFORMAT_RGBA32;

// Whether every pixel of a decoded surface is fully opaque (checked on the decoding thread).
bool AllOpaque(const SDL_Surface* s) {
    const Uint32 mask = s->format->Amask;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & mask) != mask) return false;
    }
    return true;
}

}  // namespace

SdlTexture::SdlTexture(int w, int h, std::shared_ptr<bool> alive, SpriteCut cut, std::function<void(SdlTexture&)> make)
    : id(NextTextureId()), texture(nullptr), w(w), h(h), cut(cut), opaque(false), rendererAlive(std::move(alive)),
      make(std::move(make)) {}

SdlTexture::~SdlTexture() {
    // SDL frees a renderer's textures together with it, and a sprite may be held longer than that;
    // the shared flag prevents a second destroy.
    if (texture && rendererAlive && *rendererAlive) SDL_DestroyTexture(texture);
}

void SdlTexture::Made() const {
    if (!make) return;
    // Taken first: making it may ask for it again.
    const std::function<void(SdlTexture&)> now = std::move(make);
    make = nullptr;
    now(const_cast<SdlTexture&>(*this));
}

void SdlTexture::Fill(SDL_Texture* pixels, bool allOpaque) {
    make = nullptr;
    texture = pixels;
    opaque = allOpaque;
}

SdlResources::SdlResources(SDL_Renderer* renderer, std::vector<std::string> roots, bool audioOpen,
                           std::shared_ptr<bool> rendererAlive, bool uncut)
    : renderer(renderer), files(std::move(roots)), audioOpen(audioOpen), rendererAlive(std::move(rendererAlive)),
      uncut(uncut) {
    // Must finish before the worker starts, because Decode reads the cut tables without a lock.
    ReadCuts();
    worker = std::thread([this] { WorkerLoop(); });
}

SdlResources::~SdlResources() {
    *alive = false;
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
        queue.clear();
    }
    changed.notify_all();
    worker.join();
    std::unique_lock<std::mutex> lock(mutex);
    // A scene loader still decoding finishes its picture first.
    changed.wait(lock, [this] { return decoding.empty(); });
    for (auto& [path, d] : decoded)
        if (d.surface) SDL_FreeSurface(d.surface);
}

// Fills one table per root, so the root index that Locate gives in Decode picks the matching one.
// An entry is x, y, width and height of the kept part, then the full width and height: 10, 20,
// 100, 50, 200, 100 keeps a 100 x 50 part of a 200 x 100 picture.
void SdlResources::ReadCuts() {
    cuts.assign(files.Roots().size(), {});
    fullSizes.assign(files.Roots().size(), {});
    for (std::size_t i = 0; i < files.Roots().size(); ++i) {
        const std::filesystem::path file = std::filesystem::path(files.Roots()[i]) / "Sprites/trims.json";
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        std::ifstream in(file, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        std::string error;
        const std::optional<Value> v = ParseValue(ss.str(), &error);
        const Value* list = v ? v->Find("sprites") : nullptr;
        if (!list || !list->IsObject()) {
            // Without the list every sprite of that root draws as it is stored: cut ones at the wrong place.
            Log::Error("sprite cuts \"" + file.string() + "\" unreadable: " + (error.empty() ? "no \"sprites\"" : error));
            continue;
        }
        for (const auto& [path, entry] : list->Members()) {
            if (!entry.IsArray() || entry.Items().size() != 6) continue;
            int n[6];
            bool ok = true;
            for (int k = 0; k < 6; ++k) {
                const Value& item = entry.Items()[static_cast<std::size_t>(k)];
                // Once one number fails, ok stays false and the rest become 0, so no out-of-range
                // number is ever cast to int.
                ok = ok && item.IsNumber() && item.AsNumber() >= 0 && item.AsNumber() <= ResourceFiles::MaxSpriteSide;
                n[k] = ok ? static_cast<int>(item.AsNumber()) : 0;
            }
            // The kept part must have an area and lie inside the full picture: with the numbers
            // above, 10 + 100 <= 200 and 20 + 50 <= 100. A rejected entry leaves its sprite
            // treated as uncut.
            if (!ok || n[2] <= 0 || n[3] <= 0 || n[0] + n[2] > n[4] || n[1] + n[3] > n[5]) continue;
            cuts[i][path] = {n[0], n[1], n[2], n[3]};
            fullSizes[i][path] = {n[4], n[5]};
        }
    }
}

SdlResources::Decoded SdlResources::Decode(const std::string& path) const {
    Decoded d;
    std::size_t root = 0;
    const std::string file = files.Locate(path, ".png", &root);
    if (file.empty()) {
        d.missing = true;
        return d;
    }
    // The header is checked first: a hostile size would cost seconds and gigabytes of decoding.
    if (d.problem = ResourceFiles::PngProblem(file); !d.problem.empty()) return d;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        d.problem = IMG_GetError();
        return d;
    }
    d.surface = SDL_ConvertSurfaceFormat(loaded, DecodedFormat, 0);
    SDL_FreeSurface(loaded);
    if (!d.surface) {
        d.problem = SDL_GetError();
        return d;
    }
    d.fullW = d.surface->w;
    d.fullH = d.surface->h;
    d.opaque = AllOpaque(d.surface);
    const auto cut = cuts[root].find(path);
    // A file that does not match its entry (replaced by hand, say) is taken as it is.
    if (cut == cuts[root].end() || cut->second.w != d.surface->w || cut->second.h != d.surface->h) return d;
    const auto [fullW, fullH] = fullSizes[root].at(path);
    if (!uncut) {
        d.cut = cut->second;
        d.fullW = fullW;
        d.fullH = fullH;
        return d;
    }
    SDL_Surface* full = SDL_CreateRGBSurfaceWithFormat(0, fullW, fullH, 32, DecodedFormat);
    if (!full) return d;
    SDL_FillRect(full, nullptr, 0);
    SDL_SetSurfaceBlendMode(d.surface, SDL_BLENDMODE_NONE);
    SDL_Rect at{cut->second.x, cut->second.y, cut->second.w, cut->second.h};
    SDL_BlitSurface(d.surface, nullptr, full, &at);
    SDL_FreeSurface(d.surface);
    d.surface = full;
    d.opaque = AllOpaque(full);
    d.fullW = fullW;
    d.fullH = fullH;
    return d;
}

void SdlResources::DecodeAhead(const std::string& path) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        // A path that is cached, decoded or in progress is skipped, so duplicates in the queue
        // cost next to nothing. The claim in decoding is made under the same lock, so two threads
        // cannot both pass this check for one path.
        if (stopping || cachedPaths.count(path) || decoded.count(path) || decoding.count(path)) return;
        decoding.insert(path);
    }
    Decoded d = Decode(path);
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Both changes happen under one lock; otherwise a waiting LoadSprite could find the path
        // in neither place and decode it again.
        decoding.erase(path);
        decoded[path] = d;
    }
    changed.notify_all();
}

// Decodes on the calling thread and returns once none of the paths is in progress anywhere.
void SdlResources::Predecode(const std::vector<std::string>& paths) {
    for (const std::string& p : paths) DecodeAhead(p);
    // Another thread may still be on one of them.
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [&] {
        for (const std::string& p : paths)
            if (decoding.count(p)) return false;
        return true;
    });
}

void SdlResources::PredecodeLater(const std::vector<std::string>& paths) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (const std::string& p : paths) queue.push_back(p);
    }
    changed.notify_all();
}

void SdlResources::WorkerLoop() {
    std::unique_lock<std::mutex> lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return stopping || !queue.empty(); });
        if (stopping) {
            // A refused picture left SDL's error text in this thread's storage, which SDL frees only
            // for threads of its own.
            SDL_TLSCleanup();
            return;
        }
        const std::string path = queue.front();
        queue.pop_front();
        lock.unlock();
        DecodeAhead(path);
        lock.lock();
    }
}

template <class Use>
auto SdlResources::WithPixels(const std::string& path, Use use) {
    Decoded d;
    bool ahead = false;
    {
        std::unique_lock<std::mutex> lock(mutex);
        // Waiting for a picture already on its way beats decoding it a second time.
        changed.wait(lock, [&] { return !decoding.count(path); });
        if (auto it = decoded.find(path); it != decoded.end()) {
            d = it->second;
            decoded.erase(it);
            ahead = true;
        } else {
            decoding.insert(path);
        }
    }
    if (ahead) {
        ++predecodedHits;
        return use(d);
    }
    d = Decode(path);
    ++inlineDecodes;
    // The mark is lifted once use has made the texture, however it returns.
    struct Lift {
        SdlResources& r;
        const std::string& path;
        ~Lift() {
            {
                std::lock_guard<std::mutex> lock(r.mutex);
                r.decoding.erase(path);
            }
            r.changed.notify_all();
        }
    } lift{*this, path};
    return use(d);
}

Sprite SdlResources::LoadSprite(const std::string& path) {
    if (auto it = sprites.find(path); it != sprites.end()) return it->second;
    if (Sprite s = Waiting(path)) return s;
    return WithPixels(path, [&](Decoded& d) { return Upload(path, d); });
}

// Takes over d's surface and frees it whether or not the texture can be made. A failed sprite is
// not cached, so the next request decodes it afresh.
Sprite SdlResources::Upload(const std::string& path, Decoded& d) {
    if (d.missing) {
        files.LogMissingOnce("sprite", path);
        return {};
    }
    if (!d.surface) {
        files.LogOnce("refused:" + path, "unreadable sprite \"" + path + "\": " + d.problem);
        return {};
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, d.surface);
    const int w = d.surface->w, h = d.surface->h;
    SDL_FreeSurface(d.surface);
    if (!tex) {
        files.LogOnce("refused:" + path, "unreadable sprite \"" + path + "\": " + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    const SpriteCut cut = d.cut.w > 0 ? d.cut : SpriteCut{0, 0, w, h};
    // The texture has the stored size while the sprite reports the full one: in the example above,
    // 100 x 50 pixels uploaded for a 200 x 100 sprite.
    Sprite s(path, std::make_shared<SdlTexture>(tex, d.fullW, d.fullH, rendererAlive, cut, d.opaque));
    sprites[path] = s;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Mirrors the keys of sprites under the mutex, so decoding threads can check them without
        // touching the cache itself.
        cachedPaths.insert(path);
    }
    return s;
}

Sprite SdlResources::Waiting(const std::string& path) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Only a picture queued for the decoding thread (a scene being built at once queued it) or being
        // decoded there now: its pixels come when it is first drawn, so what the first frame does not show
        // is decoded on that thread and made a texture after the present, and building the scene never
        // waits for a decode.
        if (decoded.count(path) || (!decoding.count(path) && std::find(queue.begin(), queue.end(), path) == queue.end()))
            return {};
    }
    std::size_t root = 0;
    const std::string file = files.Locate(path, ".png", &root);
    // A missing or refused picture is told at once, as ever.
    if (file.empty() || !ResourceFiles::PngProblem(file).empty()) return {};
    const auto [w, h] = ResourceFiles::PngSize(file);
    int fullW = w, fullH = h;
    SpriteCut cut{0, 0, w, h};
    // As Decode lays it out (a file that does not match its entry is taken as it is).
    if (const auto c = cuts[root].find(path); c != cuts[root].end() && c->second.w == w && c->second.h == h) {
        std::tie(fullW, fullH) = fullSizes[root].at(path);
        if (!uncut) cut = c->second;
        else cut = {0, 0, fullW, fullH};
    }
    std::weak_ptr<bool> resourcesAlive = alive;
    Sprite s(path, std::make_shared<SdlTexture>(fullW, fullH, rendererAlive, cut,
                                                [this, path, resourcesAlive](SdlTexture& t) {
                                                    if (auto a = resourcesAlive.lock(); a && *a) Make(t, path);
                                                }));
    // Not among the cached paths until it has its pixels: the decoding thread is still to decode it.
    sprites[path] = s;
    return s;
}

void SdlResources::Make(SdlTexture& texture, const std::string& path) {
    WithPixels(path, [&](Decoded& d) { Fill(texture, path, d); });
}

void SdlResources::Fill(SdlTexture& texture, const std::string& path, Decoded& d) {
    SDL_Texture* tex = nullptr;
    if (d.missing) {
        files.LogMissingOnce("sprite", path);
    } else if (!d.surface) {
        files.LogOnce("refused:" + path, "unreadable sprite \"" + path + "\": " + d.problem);
    } else {
        tex = SDL_CreateTextureFromSurface(renderer, d.surface);
        SDL_FreeSurface(d.surface);
        d.surface = nullptr;
        if (!tex) files.LogOnce("refused:" + path, "unreadable sprite \"" + path + "\": " + SDL_GetError());
        else SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
    texture.Fill(tex, tex && d.opaque);
    std::lock_guard<std::mutex> lock(mutex);
    cachedPaths.insert(path);
}

std::size_t SdlResources::UploadAhead(double budgetSeconds) {
    const Uint64 start = SDL_GetPerformanceCounter();
    const double ticks = budgetSeconds * static_cast<double>(SDL_GetPerformanceFrequency());
    const auto waiting = [](const auto& e) { return e.second.surface != nullptr; };
    for (bool first = true;; first = false) {
        std::string path;
        Decoded d;
        double pixels = 0;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Missing and unreadable pictures stay for LoadSprite, which logs them when they are asked for.
            auto it = std::find_if(decoded.begin(), decoded.end(), waiting);
            if (it == decoded.end()) return 0;
            const auto left = [&] { return static_cast<std::size_t>(std::count_if(decoded.begin(), decoded.end(), waiting)); };
            if (budgetSeconds <= 0) return left();
            // The next picture waits for another frame when what it would take, at the pace uploads have
            // gone so far, does not fit in what is left: one big picture is not put on a frame already spent.
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start);
            pixels = static_cast<double>(it->second.surface->w) * it->second.surface->h;
            if (!first && spent + pixels * ticksPerPixel > ticks) return left();
            path = it->first;
            d = it->second;
            decoded.erase(it);
        }
        const Uint64 before = SDL_GetPerformanceCounter();
        if (auto it = sprites.find(path); it != sprites.end()) {
            auto* t = dynamic_cast<SdlTexture*>(it->second.Texture().get());
            if (t && t->Waiting()) {
                Fill(*t, path, d);
                ++uploadedAhead;
            } else {
                SDL_FreeSurface(d.surface);
                continue;
            }
        } else if (Upload(path, d)) {
            ++uploadedAhead;
        }
        // The slowest pace seen of late (it eases back a little with every upload).
        const double pace = static_cast<double>(SDL_GetPerformanceCounter() - before) / std::max(1.0, pixels);
        ticksPerPixel = std::max(pace, ticksPerPixel * 0.9);
    }
}

// Counts four bytes per stored pixel, so the example sprite adds 20,000 bytes, not the 80,000 of
// its full size.
std::size_t SdlResources::CachedSpriteBytes() const {
    std::size_t bytes = 0;
    for (const auto& [path, s] : sprites)
        if (auto* t = dynamic_cast<SdlTexture*>(s.Texture().get()))
            bytes += static_cast<std::size_t>(t->Cut().w) * static_cast<std::size_t>(t->Cut().h) * 4;
    return bytes;
}

std::vector<std::pair<std::uint64_t, std::string>> SdlResources::SpriteFiles() const {
    std::vector<std::pair<std::uint64_t, std::string>> out;
    for (const auto& [path, s] : sprites)
        if (auto* t = dynamic_cast<SdlTexture*>(s.Texture().get())) out.emplace_back(t->id, files.Locate(path, ".png"));
    return out;
}

std::optional<std::string> SdlResources::LoadText(const std::string& path) { return files.ReadText(path); }

AudioClip SdlResources::LoadAudio(const std::string& path) {
    if (auto it = sounds.find(path); it != sounds.end()) return it->second;
    const std::string file = files.Locate(path, ".wav");
    // The length is read from the file itself, so a clip has its duration even with audio closed,
    // when its chunk is null.
    const float seconds = file.empty() ? 0.f : ResourceFiles::WavSeconds(file);
    if (file.empty() || seconds <= 0) {
        files.LogMissingOnce("sound", path);
        return {};
    }
    Mix_Chunk* chunk = audioOpen ? Mix_LoadWAV(file.c_str()) : nullptr;
    if (audioOpen && !chunk) Log::Info("unreadable sound \"" + path + "\": " + Mix_GetError());
    AudioClip clip(path, std::make_shared<SdlAudioData>(chunk, seconds));
    sounds[path] = clip;
    return clip;
}

void SdlResources::ReleaseUnused() {
    std::lock_guard<std::mutex> lock(mutex);
    for (auto it = sprites.begin(); it != sprites.end();) {
        // A count of one is the cache's own reference, so nobody else holds the sprite. Its path
        // leaves cachedPaths too, or DecodeAhead would go on skipping it.
        if (it->second.Texture().use_count() <= 1) {
            cachedPaths.erase(it->first);
            it = sprites.erase(it);
        } else {
            ++it;
        }
    }
    // Surfaces decoded ahead but not yet uploaded go as well; a later LoadSprite decodes them
    // again.
    for (auto& [path, d] : decoded)
        if (d.surface) SDL_FreeSurface(d.surface);
    decoded.clear();
    for (auto it = sounds.begin(); it != sounds.end();) {
        if (it->second.Data().use_count() <= 1) it = sounds.erase(it);
        else ++it;
    }
}

}  // namespace rt
