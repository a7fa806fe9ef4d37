// Preloaded into the programs the start rows time (ours and the bare ones alike): at the end of the first
// SDL_RenderPresent it writes the monotonic clock, in nanoseconds, to the file BENCH_FIRST_PRESENT names.
// The time from launch to that moment is what a player waits for the first picture, whatever the
// program does on its way out.
#include <dlfcn.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const Present real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    if (real) real(renderer);
    static bool told = false;
    if (told) return;
    told = true;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (const char* file = std::getenv("BENCH_FIRST_PRESENT"))
        if (FILE* out = std::fopen(file, "w")) {
            std::fprintf(out, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fclose(out);
        }
}
