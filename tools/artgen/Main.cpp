/*
 * Turns the command line into one of two runs: drawing a contact sheet of the garments, or
 * generating the output files. Generation collects one list of jobs on the main thread, then lets
 * a pool of threads take them by a shared atomic index, with atomic tallies of files and failures.
 * The trim manifest and the stamp come after the pool has joined, and only if nothing failed. The
 * exit code is 0 for success, 1 for failed work and 2 for bad arguments.
 */
#include "Canvas.h"
#include "Doll.h"
#include "Garments.h"
#include "Jobs.h"
#include "Outfit.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

namespace artgen {
namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: artgen --out DIR [--stamp FILE] [--jobs N]\n"
                 "       artgen --contact-sheet FILE [--style N]\n");
}

// The canvas rows a category is cropped to on the contact sheet.
Box CategoryCrop(Category c) {
    switch (c) {
    case Category::Hair: return {80, 40, 240, 400};
    case Category::Dress: return {60, 200, 280, 560};
    case Category::Top: return {60, 200, 280, 300};
    case Category::Skirt: return {60, 360, 280, 400};
    case Category::Trousers: return {80, 360, 240, 420};
    case Category::Shoes: return {120, 560, 160, 240};
    case Category::Bag: return {20, 240, 200, 360};
    case Category::Necklace: return {130, 200, 140, 180};
    }
    // Reached by a value with no crop of its own, which then shows the whole doll.
    return {0, 0, doll::Width, doll::Height};
}

// One row per style and category with its twelve items over a faint doll, then each style's full look.
int ContactSheet(const std::string& file, int onlyStyle) {
    const int cell = 104, label = 150, gap = 4;
    const int styles = onlyStyle < 0 ? Wardrobe::StyleCount : 1;
    const int rows = styles * CategoryCount;
    const int dollW = 200, dollH = 400;
    // The width comes from the item grid alone: with twelve items it is 150 + 12 * 108 + 4 = 1450.
    // The row of full looks below has to fit within it.
    const int width = label + ItemCount * (cell + gap) + gap;
    const int height = rows * (cell + gap) + dollH + 60;
    Canvas sheet(width, height);
    cairo_t* cr = sheet.Cr();
    SetColour(cr, Hex(0xf4eef6));
    cairo_paint(cr);
    // Counts rows across styles and moves only when one is drawn, so a single chosen style still
    // starts at the top.
    int row = 0;
    for (int s = 0; s < Wardrobe::StyleCount; ++s) {
        if (onlyStyle >= 0 && s != onlyStyle) continue;
        // The body is drawn once per style and reused as the faint backdrop of each of its cells.
        Canvas ghost(doll::Width, doll::Height);
        doll::DrawBody(ghost.Cr(), s);
        for (int c = 1; c <= CategoryCount; ++c, ++row) {
            const double y = row * (cell + gap) + gap;
            const std::string name = std::string(Styles()[s].name) + " " + CategoryWord(Category(c));
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
            cairo_set_font_size(cr, 15);
            SetColour(cr, Hex(0x40304a));
            cairo_move_to(cr, 8, y + cell / 2.0);
            cairo_show_text(cr, name.c_str());
            const Box crop = CategoryCrop(Category(c));
            for (int item = 1; item <= ItemCount; ++item) {
                const double x = label + (item - 1) * (cell + gap);
                SetColour(cr, {1, 1, 1});
                cairo_rectangle(cr, x, y, cell, cell);
                cairo_fill(cr);
                // The smaller ratio fits the whole crop in the cell, and the translation centres
                // it. Hair, 240 x 400, gets min(0.433, 0.26) = 0.26, so it is 62.4 wide with 20.8
                // free on either side.
                const double sc = std::min(double(cell) / crop.w, double(cell) / crop.h);
                // Clips only ever shrink and transforms add up, so without the matching restore
                // the next cell would be drawn wrongly or not at all.
                cairo_save(cr);
                cairo_rectangle(cr, x, y, cell, cell);
                cairo_clip(cr);
                cairo_translate(cr, x + (cell - crop.w * sc) / 2 - crop.x * sc, y + (cell - crop.h * sc) / 2 - crop.y * sc);
                cairo_scale(cr, sc, sc);
                cairo_set_source_surface(cr, ghost.Surface(), 0, 0);
                cairo_paint_with_alpha(cr, 0.35);
                DrawGarment(cr, s, Category(c), item);
                cairo_restore(cr);
            }
        }
    }
    const double y = rows * (cell + gap) + 40;
    for (int s = 0; s < Wardrobe::StyleCount; ++s) {
        if (onlyStyle >= 0 && s != onlyStyle) continue;
        const int slot = onlyStyle >= 0 ? 0 : s;
        cairo_save(cr);
        cairo_translate(cr, label + slot * (dollW + 40), y);
        cairo_scale(cr, 0.5, 0.5);
        DrawDressedDoll(cr, s, SignatureOutfit(s));
        cairo_restore(cr);
    }
    sheet.Cr();
    cairo_surface_flush(sheet.Surface());
    if (cairo_surface_write_to_png(sheet.Surface(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "artgen: cannot write %s\n", file.c_str());
        return 1;
    }
    std::printf("artgen: contact sheet %s (%d x %d)\n", file.c_str(), width, height);
    return 0;
}

// Returns the process exit code. The job list must stay unchanged while workers run, since they
// index it without a lock.
int Generate(const std::string& out, const std::string& stamp, unsigned threads) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<Job> jobs;
    AddDressupJobs(jobs);
    AddUiJobs(jobs);
    AddWheelJobs(jobs);
    AddCoverJobs(jobs);
    AddAudioJobs(jobs);
    AddAlbumJobs(jobs);
    AddShellJobs(jobs);
    AddIconJobs(jobs);
    std::atomic<size_t> next{0};
    std::atomic<int> files{0};
    std::atomic<int> failures{0};
    auto worker = [&] {
        // The atomic increment hands each index to one worker only. Each worker stops at its first
        // index past the end, so 3 jobs and 2 threads leave the counter at 5.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            const int n = jobs[i].run(out);
            // A job that reports no files counts as failed, so a job with nothing to write must
            // not be added.
            if (n <= 0) ++failures;
            files += n;
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
    // Workers hold references to the locals above, so all must finish before those are read for
    // the result or go out of scope.
    for (auto& t : pool) t.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Skipped after any failed job; its own failure is added to the same count.
    if (failures == 0 && !WriteTrimManifest(out)) ++failures;
    if (failures > 0) {
        std::fprintf(stderr, "artgen: %d jobs failed\n", failures.load());
        return 1;
    }
    // Written last, so a failed job or manifest returns before an existing stamp is touched.
    if (!stamp.empty()) {
        std::ofstream s(stamp, std::ios::trunc);
        s << "artgen " << files.load() << " files\n";
        if (!s) {
            std::fprintf(stderr, "artgen: cannot write %s\n", stamp.c_str());
            return 1;
        }
    }
    std::printf("artgen: %d files in %.1f s\n", files.load(), seconds);
    return 0;
}

}  // namespace
}  // namespace artgen

int main(int argc, char** argv) {
    std::string out, stamp, sheet;
    int style = -1;
    // The library may report 0 when the core count is unknown; the floor of 2 covers that.
    unsigned threads = std::max(2u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option given last without its value matches no branch below and ends in the usage
        // text.
        const bool hasValue = i + 1 < argc;
        if (a == "--out" && hasValue) out = argv[++i];
        else if (a == "--stamp" && hasValue) stamp = argv[++i];
        else if (a == "--contact-sheet" && hasValue) sheet = argv[++i];
        else if (a == "--style" && hasValue) style = std::atoi(argv[++i]);
        else if (a == "--jobs" && hasValue) threads = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
        else {
            artgen::Usage();
            return 2;
        }
    }
    // The contact sheet takes precedence over --out, and a style out of range falls back to -1,
    // meaning all styles.
    if (!sheet.empty()) return artgen::ContactSheet(sheet, Wardrobe::IsStyle(style) ? style : -1);
    if (out.empty()) {
        artgen::Usage();
        return 2;
    }
    return artgen::Generate(out, stamp, threads);
}
