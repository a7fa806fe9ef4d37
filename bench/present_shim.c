/* Preloaded into a program (LD_PRELOAD) to time its frames from outside, with nothing of ours inside it:
 * every SDL_RenderPresent and SDL_GL_SwapWindow the program calls writes one line to the file named by
 * DRESSUP_PRESENT_LOG:
 *     <ns at the call> <ns when it returned> <ns slept by that thread since the last present> <process cpu ns>
 * The sleep is what the presenting thread spent in nanosleep/clock_nanosleep (a paced loop waiting for
 * its next frame), so that a frame's work can be told from its pacing; the processor time is that of every
 * thread of the process (the software rasteriser's too). */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static int logFd = -2;
static pid_t presenter = 0;
static int64_t slept = 0;
static __thread int inSleep = 0;

static int64_t Now(clockid_t clock) {
    struct timespec t;
    clock_gettime(clock, &t);
    return (int64_t)t.tv_sec * 1000000000 + t.tv_nsec;
}

static void Record(int64_t called, int64_t returned) {
    if (logFd == -2) {
        const char* path = getenv("DRESSUP_PRESENT_LOG");
        logFd = path && *path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
        presenter = gettid();
    }
    if (logFd < 0 || gettid() != presenter) return;
    char line[128];
    const int n = snprintf(line, sizeof line, "%lld %lld %lld %lld\n", (long long)called, (long long)returned,
                           (long long)slept, (long long)Now(CLOCK_PROCESS_CPUTIME_ID));
    slept = 0;
    if (n > 0 && write(logFd, line, (size_t)n) < 0) logFd = -1;
}

static void* Next(const char* name) {
    void* f = dlsym(RTLD_NEXT, name);
    if (!f) {
        fprintf(stderr, "present_shim: no %s to wrap\n", name);
        abort();
    }
    return f;
}

void SDL_RenderPresent(void* renderer) {
    static void (*real)(void*) = 0;
    if (!real) real = (void (*)(void*))Next("SDL_RenderPresent");
    const int64_t called = Now(CLOCK_MONOTONIC);
    real(renderer);
    Record(called, Now(CLOCK_MONOTONIC));
}

void SDL_GL_SwapWindow(void* window) {
    static void (*real)(void*) = 0;
    if (!real) real = (void (*)(void*))Next("SDL_GL_SwapWindow");
    const int64_t called = Now(CLOCK_MONOTONIC);
    real(window);
    Record(called, Now(CLOCK_MONOTONIC));
}

/* The presenting thread's sleeps, counted once (nanosleep may itself go through clock_nanosleep). */
static void CountSleep(int64_t from) {
    if (presenter && gettid() == presenter) slept += Now(CLOCK_MONOTONIC) - from;
}

int nanosleep(const struct timespec* want, struct timespec* left) {
    static int (*real)(const struct timespec*, struct timespec*) = 0;
    if (!real) real = (int (*)(const struct timespec*, struct timespec*))Next("nanosleep");
    const int outer = !inSleep++;
    const int64_t from = Now(CLOCK_MONOTONIC);
    const int r = real(want, left);
    if (outer) CountSleep(from);
    --inSleep;
    return r;
}

int clock_nanosleep(clockid_t clock, int flags, const struct timespec* want, struct timespec* left) {
    static int (*real)(clockid_t, int, const struct timespec*, struct timespec*) = 0;
    if (!real) real = (int (*)(clockid_t, int, const struct timespec*, struct timespec*))Next("clock_nanosleep");
    const int outer = !inSleep++;
    const int64_t from = Now(CLOCK_MONOTONIC);
    const int r = real(clock, flags, want, left);
    if (outer) CountSleep(from);
    --inSleep;
    return r;
}
