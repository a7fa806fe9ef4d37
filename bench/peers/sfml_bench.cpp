// The dress-up screen's draw list (written by `table_bench export DIR`) drawn by SFML 2.5 at the window's
// size, the canvas scale applied per draw, frame after frame, each frame waited for to its end (one pixel
// read back); prints "peer SFML median p99" in ms.
#include <SFML/Graphics.hpp>
#include <SFML/OpenGL.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The fields stand in the order of the columns in draws.txt. A file of "-" marks a plain filled
// rectangle without a picture.
struct Draw {
    std::string file;
    float x, y, w, h, angle, cx, cy;
    int r, g, b, a;
};

// Sorts its own copy and interpolates between the two nearest values. With 240 times and q = 0.99,
// at is 236.61, so the result lies 61% of the way from v[236] to v[237]. The list must hold at
// least one value.
double Quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    const double at = q * static_cast<double>(v.size() - 1);
    const std::size_t lo = static_cast<std::size_t>(at), hi = std::min(v.size() - 1, lo + 1);
    return v[lo] + (v[hi] - v[lo]) * (at - static_cast<double>(lo));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: sfml_bench DIR [FRAMES]\n");
        return 2;
    }
    const std::string dir = argv[1];
    const int frames = argc > 2 ? std::atoi(argv[2]) : 240;
    std::ifstream in(dir + "/draws.txt");
    int w = 0, h = 0, cw = 0, ch = 0;
    in >> w >> h >> cw >> ch;
    std::vector<Draw> draws;
    Draw d;
    while (in >> d.file >> d.x >> d.y >> d.w >> d.h >> d.angle >> d.cx >> d.cy >> d.r >> d.g >> d.b >> d.a) draws.push_back(d);
    const float sx = static_cast<float>(w) / static_cast<float>(cw), sy = static_cast<float>(h) / static_cast<float>(ch);
    sf::RenderWindow window(sf::VideoMode(static_cast<unsigned>(w), static_cast<unsigned>(h)), "peer bench",
                            sf::Style::Titlebar | sf::Style::Close);
    window.setVerticalSyncEnabled(false);
    std::map<std::string, std::unique_ptr<sf::Texture>> textures;
    std::vector<sf::Sprite> sprites;
    std::vector<sf::RectangleShape> rects;
    // Sprites and rectangles live in separate lists, so this one keeps the drawing order across
    // both. The complement makes rectangle 0 into -1, which cannot be confused with sprite 0.
    std::vector<int> kinds;  // index into sprites (>= 0) or ~index into rects
    for (const Draw& e : draws) {
        const sf::Color colour(static_cast<sf::Uint8>(e.r), static_cast<sf::Uint8>(e.g), static_cast<sf::Uint8>(e.b),
                               static_cast<sf::Uint8>(e.a));
        if (e.file == "-") {
            sf::RectangleShape r({e.w * sx, e.h * sy});
            r.setPosition(e.x * sx, e.y * sy);
            r.setFillColor(colour);
            rects.push_back(r);
            kinds.push_back(~static_cast<int>(rects.size() - 1));
            continue;
        }
        // Draws of the same file share one texture. SFML sprites keep a pointer to their texture,
        // so it must stay alive at a fixed address until the last frame.
        auto& t = textures[e.file];
        if (!t) {
            t = std::make_unique<sf::Texture>();
            if (!t->loadFromFile(dir + "/" + e.file)) return 1;
            t->setSmooth(true);
        }
        sf::Sprite s(*t);
        const float kx = e.w * sx / static_cast<float>(t->getSize().x), ky = e.h * sy / static_cast<float>(t->getSize().y);
        // SFML takes the origin in unscaled texture pixels, so the pivot is divided by the scale.
        // A 100 pixel picture drawn 200 wide at sx = 1.5 has kx = 3, and cx = 50 becomes origin
        // 25, or 75 window pixels. Adding the pivot to the position keeps an unrotated picture's
        // corner at e.x * sx.
        s.setOrigin(e.cx * sx / kx, e.cy * sy / ky);
        s.setPosition(e.x * sx + e.cx * sx, e.y * sy + e.cy * sy);
        s.setScale(kx, ky);
        s.setRotation(e.angle);
        s.setColor(colour);
        sprites.push_back(s);
        kinds.push_back(static_cast<int>(sprites.size() - 1));
    }
    std::vector<double> times;
    // The first ten frames are drawn but not recorded, which keeps first-use costs out of the
    // quantiles.
    for (int f = 0; f < frames + 10; ++f) {
        sf::Event ev;
        while (window.pollEvent(ev)) {
        }
        const auto start = std::chrono::steady_clock::now();
        window.clear(sf::Color::Black);
        for (int k : kinds) {
            if (k >= 0) window.draw(sprites[static_cast<std::size_t>(k)]);
            else window.draw(rects[static_cast<std::size_t>(~k)]);
        }
        window.display();
        unsigned char pixel[4];
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        if (f >= 10) times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::printf("peer\tSFML 2.5\t%.4f\t%.4f\n", Quantile(times, 0.5), Quantile(times, 0.99));
    return 0;
}
