// Draw lists written by table_bench drawn by SFML 2.5 at the window's size, the canvas scale applied per
// draw, each frame waited for to its end (one pixel read back).
//   sfml_bench DIR [FRAMES]      the dress-up screen's list (`table_bench export DIR`) frame after frame;
//                                prints "peer SFML median p99" in ms
//   sfml_bench --busy W H Y      the busy session's frames in turns, a W x H window at (0, Y); driven by
//                                `table_bench busy-peers` through standard input and output ("play FILE"
//                                -> "done" and each frame's ms)
#include <SFML/Graphics.hpp>
#include <SFML/OpenGL.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One line of a draw list. The box and the pivot (cx, cy, measured from the box's top-left corner)
// are in canvas pixels. A file of "-" leaves texture null, and that null is what later picks a
// rectangle over a sprite. The pointer is borrowed from the map LoadTextures fills, which must
// outlive the draw.
struct Draw {
    std::string file;
    float x, y, w, h, angle, cx, cy;
    int r, g, b, a;
    const sf::Texture* texture = nullptr;
};

using Clock = std::chrono::steady_clock;

// Interpolates between the two nearest sorted values: for 1, 2, 3, 10 and q 0.5, at is 1.5, giving
// 2.5. Needs at least one value; v is a copy, so sorting leaves the caller's order alone.
double Quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    const double at = q * static_cast<double>(v.size() - 1);
    const std::size_t lo = static_cast<std::size_t>(at), hi = std::min(v.size() - 1, lo + 1);
    return v[lo] + (v[hi] - v[lo]) * (at - static_cast<double>(lo));
}

// False at the end of the list or on a malformed field: Idle takes that as the end, Busy as a
// failure.
bool ReadDraw(std::istream& in, Draw& d) {
    return static_cast<bool>(in >> d.file >> d.x >> d.y >> d.w >> d.h >> d.angle >> d.cx >> d.cy >> d.r >> d.g >>
                             d.b >> d.a);
}

// The pictures of draws, each loaded once, smoothed as ours are; false when one cannot be read.
bool LoadTextures(const std::string& dir, std::vector<Draw>& draws, std::map<std::string, std::unique_ptr<sf::Texture>>& textures) {
    for (Draw& e : draws) {
        if (e.file == "-") continue;
        // A new name gets an empty slot here, filled through the reference. Busy passes one map
        // for all its turns, so a picture from an earlier turn is not read again.
        auto& t = textures[e.file];
        if (!t) {
            t = std::make_unique<sf::Texture>();
            if (!t->loadFromFile(dir + "/" + e.file)) return false;
            t->setSmooth(true);
        }
        // Stays valid as the map grows, since the map owns the texture through a pointer.
        e.texture = t.get();
    }
    return true;
}

sf::Color ColourOf(const Draw& e) {
    return sf::Color(static_cast<sf::Uint8>(e.r), static_cast<sf::Uint8>(e.g), static_cast<sf::Uint8>(e.b),
                     static_cast<sf::Uint8>(e.a));
}

// SFML takes the origin in texture pixels, before scaling, so the pivot is divided by the scale. A
// 200-pixel-wide texture drawn 100 wide at sx 1.5 has kx 0.75; cx 50 becomes origin 100, which
// lands 75 window pixels in, the same as 50 * 1.5.
sf::Sprite SpriteOf(const Draw& e, float sx, float sy) {
    sf::Sprite s(*e.texture);
    const float kx = e.w * sx / static_cast<float>(e.texture->getSize().x);
    const float ky = e.h * sy / static_cast<float>(e.texture->getSize().y);
    s.setOrigin(e.cx * sx / kx, e.cy * sy / ky);
    // The position is where the origin lands, not the corner, hence the pivot added back.
    s.setPosition(e.x * sx + e.cx * sx, e.y * sy + e.cy * sy);
    s.setScale(kx, ky);
    s.setRotation(e.angle);
    s.setColor(ColourOf(e));
    return s;
}

sf::RectangleShape RectOf(const Draw& e, float sx, float sy) {
    sf::RectangleShape r({e.w * sx, e.h * sy});
    r.setPosition(e.x * sx, e.y * sy);
    r.setFillColor(ColourOf(e));
    return r;
}

// display() may return before the graphics card is done; the read needs the finished pixels, so it
// blocks until then. Callers stop their clock only after this.
void EndFrame(sf::RenderWindow& window) {
    window.display();
    unsigned char pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

int Idle(const std::string& dir, int frames) {
    std::ifstream in(dir + "/draws.txt");
    int w = 0, h = 0, cw = 0, ch = 0;
    in >> w >> h >> cw >> ch;
    std::vector<Draw> draws;
    Draw d;
    while (ReadDraw(in, d)) draws.push_back(d);
    const float sx = static_cast<float>(w) / static_cast<float>(cw), sy = static_cast<float>(h) / static_cast<float>(ch);
    sf::RenderWindow window(sf::VideoMode(static_cast<unsigned>(w), static_cast<unsigned>(h)), "peer bench",
                            sf::Style::Titlebar | sf::Style::Close);
    // Otherwise display() could wait for the screen's refresh and hide the cost of drawing.
    window.setVerticalSyncEnabled(false);
    // Sprites keep only a pointer to their texture, so this map must live as long as they do.
    std::map<std::string, std::unique_ptr<sf::Texture>> textures;
    if (!LoadTextures(dir, draws, textures)) return 1;
    std::vector<sf::Sprite> sprites;
    std::vector<sf::RectangleShape> rects;
    std::vector<int> kinds;  // index into sprites (>= 0) or ~index into rects
    for (const Draw& e : draws) {
        if (!e.texture) {
            rects.push_back(RectOf(e, sx, sy));
            // The complement keeps index 0 distinguishable: rectangle 0 is stored as -1, rectangle
            // 1 as -2. One list of kinds preserves the drawing order across both vectors.
            kinds.push_back(~static_cast<int>(rects.size() - 1));
        } else {
            sprites.push_back(SpriteOf(e, sx, sy));
            kinds.push_back(static_cast<int>(sprites.size() - 1));
        }
    }
    std::vector<double> times;
    // The first ten frames warm up untimed: 240 asked for means 250 drawn.
    for (int f = 0; f < frames + 10; ++f) {
        sf::Event ev;
        while (window.pollEvent(ev)) {
        }
        const auto start = Clock::now();
        window.clear(sf::Color::Black);
        for (int k : kinds) {
            if (k >= 0) window.draw(sprites[static_cast<std::size_t>(k)]);
            else window.draw(rects[static_cast<std::size_t>(~k)]);
        }
        EndFrame(window);
        if (f >= 10) times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::printf("peer\tSFML 2.5\t%.4f\t%.4f\n", Quantile(times, 0.5), Quantile(times, 0.99));
    return 0;
}

// Each frame's sprites are made as it is drawn, as a game moving its sprites sets them every frame.
int Busy(int w, int h, int y) {
    sf::RenderWindow window(sf::VideoMode(static_cast<unsigned>(w), static_cast<unsigned>(h)), "peer bench",
                            sf::Style::Titlebar | sf::Style::Close);
    window.setPosition({0, y});
    window.setVerticalSyncEnabled(false);
    std::map<std::string, std::unique_ptr<sf::Texture>> textures;
    std::printf("ready\tSFML 2.5\n");
    // Standard output is a pipe here and so buffered; without the flush the parent would keep
    // waiting for "ready".
    std::fflush(stdout);
    std::string line;
    // Ends when the parent closes the pipe, or at a line that is not a play command.
    while (std::getline(std::cin, line)) {
        if (line.rfind("play ", 0) != 0) break;
        const std::string file = line.substr(5);
        // The pictures lie beside the turn's file.
        const std::string dir = file.substr(0, file.find_last_of('/'));
        std::ifstream in(file);
        // fw and fh are only read past; the scale uses the window size from the command line.
        int cw = 0, ch = 0, fw = 0, fh = 0;
        std::size_t count = 0;
        in >> fw >> fh >> cw >> ch >> count;
        // The whole turn is parsed and its pictures loaded before any frame is timed.
        std::vector<std::vector<Draw>> frames(count);
        for (auto& frame : frames) {
            std::string word;
            std::size_t n = 0;
            if (!(in >> word >> n) || word != "frame") return 1;
            frame.resize(n);
            for (Draw& d : frame)
                if (!ReadDraw(in, d)) return 1;
            if (!LoadTextures(dir, frame, textures)) return 1;
        }
        const float sx = static_cast<float>(w) / static_cast<float>(cw), sy = static_cast<float>(h) / static_cast<float>(ch);
        // Sent as one line after the last frame, so no pipe write falls between timed frames. The
        // parent expects exactly one number per frame.
        std::string reply = "done";
        for (const auto& frame : frames) {
            sf::Event ev;
            while (window.pollEvent(ev)) {
            }
            const auto start = Clock::now();
            window.clear(sf::Color::Black);
            for (const Draw& e : frame) {
                if (e.texture) window.draw(SpriteOf(e, sx, sy));
                else window.draw(RectOf(e, sx, sy));
            }
            EndFrame(window);
            char ms[32];
            std::snprintf(ms, sizeof ms, "\t%.4f", std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            reply += ms;
        }
        std::printf("%s\n", reply.c_str());
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> a(argv + 1, argv + argc);
    if (a.size() == 4 && a[0] == "--busy")
        return Busy(std::atoi(a[1].c_str()), std::atoi(a[2].c_str()), std::atoi(a[3].c_str()));
    // A --busy with the wrong number of arguments ends here instead of being taken for a folder.
    if (a.empty() || a[0] == "--busy") {
        std::fprintf(stderr, "usage: sfml_bench DIR [FRAMES] | sfml_bench --busy W H Y\n");
        return 2;
    }
    return Idle(a[0], a.size() > 1 ? std::atoi(a[1].c_str()) : 240);
}
