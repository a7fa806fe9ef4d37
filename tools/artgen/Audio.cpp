/*
 * Synthesises the game's music loop and two short effects from sine waves and noise, and writes
 * them as 16-bit WAV files. Each sound starts as a silent Stereo buffer, the instrument functions
 * add their samples on top of what is there, and WriteWav scales the sum to a common peak. Levels
 * inside one sound therefore matter only relative to each other, except in the music, where the
 * saturation step also depends on them. Noise starts from fixed seeds, so a run repeats the same
 * samples. AddAudioJobs only queues the work; the sounds are made when the jobs run.
 */
#include "Jobs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace artgen {
namespace {

constexpr int Rate = 44100;
constexpr double TwoPi = 6.283185307179586;

// Two channels of equal length that hold the running sum of the instruments. The length must not
// be zero, because Add takes the index modulo it.
struct Stereo {
    std::vector<float> l, r;
    explicit Stereo(size_t n) : l(n, 0.f), r(n, 0.f) {}
    size_t Size() const { return l.size(); }
    // Adds with wrap-around so the tail of a late note rings into the start of the loop.
    void Add(size_t i, double v, double pan) {
        // The last bar's pad starts at 37.5 s and rings for 2.9 s in a 40 s loop, so its final 0.4
        // s lands at the start and the loop joins without a gap.
        const size_t k = i % l.size();
        // A pan of 0 is fully left, 1 fully right, and 0.5 gives each side half of the value.
        l[k] += static_cast<float>(v * (1 - pan));
        r[k] += static_cast<float>(v * pan);
    }
};

// Xorshift generator with output from -1 to 1. The seed must not be zero, since the shifts would
// then give zero for ever.
struct Noise {
    uint32_t state;
    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return (state / 4294967295.0) * 2 - 1;
    }
};

// Note 69 is 440 Hz and twelve steps double the pitch, so 81 gives 880 Hz.
double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Returns false and prints the path when the file cannot be written. With stereo off, the two
// channels are averaged into one.
bool WriteWav(const std::string& outDir, const std::string& path, const Stereo& s, bool stereo) {
    const std::filesystem::path file = std::filesystem::path(outDir) / (path + ".wav");
    std::error_code ec;
    // The error code is not looked at, because a missing folder makes the open below fail and is
    // reported there.
    std::filesystem::create_directories(file.parent_path(), ec);
    // The tiny start value keeps the division below finite for a silent buffer.
    float peak = 1e-6f;
    for (size_t i = 0; i < s.Size(); ++i) peak = std::max({peak, std::fabs(s.l[i]), std::fabs(s.r[i])});
    const double gain = 0.85 / peak;
    const uint16_t channels = stereo ? 2 : 1;
    const uint32_t dataBytes = static_cast<uint32_t>(s.Size() * channels * 2);
    std::vector<char> bytes;
    // Appends the low n bytes of v, lowest byte first as WAV requires, whatever the byte order of
    // the machine.
    auto put = [&](uint32_t v, int n) {
        for (int k = 0; k < n; ++k) bytes.push_back(static_cast<char>((v >> (8 * k)) & 0xff));
    };
    bytes.insert(bytes.end(), {'R', 'I', 'F', 'F'});
    // The size field leaves out the 8 bytes before its end, so of the 44 header bytes 36 are
    // counted.
    put(36 + dataBytes, 4);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(16, 4);
    put(1, 2);
    put(channels, 2);
    put(Rate, 4);
    // Bytes per second, then bytes per frame: 176400 and 4 for stereo. Both must agree with the
    // channel count and the 16 bits.
    put(Rate * channels * 2, 4);
    put(channels * 2, 2);
    put(16, 2);
    bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
    put(dataBytes, 4);
    auto sample = [&](double v) {
        const double x = std::clamp(v * gain, -1.0, 1.0);
        // The loudest sample, 0.85, becomes 27852; its negative is stored in two's complement as
        // 0x9334, written 34 93.
        put(static_cast<uint16_t>(static_cast<int16_t>(std::lround(x * 32767))), 2);
    };
    for (size_t i = 0; i < s.Size(); ++i) {
        if (stereo) {
            sample(s.l[i]);
            sample(s.r[i]);
        } else {
            sample((s.l[i] + s.r[i]) * 0.5);
        }
    }
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!f) {
        std::fprintf(stderr, "artgen: cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}

// Soft electric-piano tone: a sine with a decaying octave and a little detune.
void Keys(Stereo& s, double t0, double dur, int note, double vel, double pan) {
    const double f = Midi(note);
    const size_t start = static_cast<size_t>(t0 * Rate);
    // Leaves 0.6 s for the release, in which the factor falls to exp(-5.4), under one hundredth,
    // so the cut at the end is not heard.
    const size_t n = static_cast<size_t>((dur + 0.6) * Rate);
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / Rate;
        // A 10 ms rise avoids a click at the start. The release factor is 1 at t = dur, so the
        // level does not jump there.
        const double env = std::min(1.0, t / 0.01) * std::exp(-t * 2.2) * (t < dur ? 1.0 : std::exp(-(t - dur) * 9));
        const double v = std::sin(TwoPi * f * t) + 0.35 * std::sin(TwoPi * 2 * f * t) * std::exp(-t * 6) +
                         0.15 * std::sin(TwoPi * f * 1.003 * t);
        s.Add(start + i, v * env * vel, pan);
    }
}

void Pad(Stereo& s, double t0, double dur, int note, double vel) {
    const double f = Midi(note);
    const size_t start = static_cast<size_t>(t0 * Rate);
    const size_t n = static_cast<size_t>((dur + 0.4) * Rate);
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / Rate;
        const double env = std::min(1.0, t / 0.35) * (t < dur ? 1.0 : std::exp(-(t - dur) * 8));
        const double a = std::sin(TwoPi * f * t) + 0.3 * std::sin(TwoPi * 2 * f * t);
        const double b = std::sin(TwoPi * f * 1.004 * t) + 0.3 * std::sin(TwoPi * 3 * f * t) * 0.3;
        // The two slightly detuned voices lean to opposite sides, which makes the pad sound wide.
        s.Add(start + i, a * env * vel, 0.3);
        s.Add(start + i, b * env * vel, 0.7);
    }
}

void Bass(Stereo& s, double t0, double dur, int note, double vel) {
    const double f = Midi(note);
    const size_t start = static_cast<size_t>(t0 * Rate);
    const size_t n = static_cast<size_t>((dur + 0.1) * Rate);
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / Rate;
        const double env = std::min(1.0, t / 0.005) * std::exp(-t * 3) * (t < dur ? 1.0 : std::exp(-(t - dur) * 30));
        const double v = std::sin(TwoPi * f * t) + 0.25 * std::sin(TwoPi * 2 * f * t);
        s.Add(start + i, v * env * vel, 0.5);
    }
}

void Kick(Stereo& s, double t0, double vel) {
    const size_t start = static_cast<size_t>(t0 * Rate);
    double phase = 0;
    for (size_t i = 0; i < static_cast<size_t>(0.35 * Rate); ++i) {
        const double t = double(i) / Rate;
        // The pitch falls from 138 Hz towards 48 Hz, so the phase is summed sample by sample;
        // sin(TwoPi * f * t) with a changing f would bend the pitch wrongly.
        phase += TwoPi * (48 + 90 * std::exp(-t * 30)) / Rate;
        s.Add(start + i, std::sin(phase) * std::exp(-t * 9) * vel, 0.5);
    }
}

// Subtracts a smoothed copy of the noise from the noise itself. At a brightness near 0 the copy
// follows closely and only a thin, quiet hiss is left; at 1 the copy stays at zero and the full
// noise passes. The generator is shared, so adding or moving a hit changes the noise of later
// ones.
void NoiseHit(Stereo& s, Noise& noise, double t0, double len, double decay, double vel, double pan, double brightness) {
    const size_t start = static_cast<size_t>(t0 * Rate);
    double low = 0;
    for (size_t i = 0; i < static_cast<size_t>(len * Rate); ++i) {
        const double t = double(i) / Rate;
        const double x = noise.Next();
        low += (x - low) * (1 - brightness);
        s.Add(start + i, (x - low) * std::exp(-t * decay) * vel, pan);
    }
}

bool Music(const std::string& out) {
    constexpr double Bpm = 96;
    constexpr double Beat = 60.0 / Bpm;
    constexpr int Bars = 16;
    // A beat lasts 0.625 s, so 16 bars of four beats make exactly 40 s.
    Stereo s(static_cast<size_t>(Bars * 4 * Beat * Rate));
    // C  G  Am F | C  G  F  G | Am F  C  G | F  G  C  C
    static const int roots[Bars] = {48, 43, 45, 41, 48, 43, 41, 43, 45, 41, 48, 43, 41, 43, 48, 48};
    static const int quality[Bars] = {0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};  // 0 major, 1 minor
    Noise noise{0x1234567u};
    for (int bar = 0; bar < Bars; ++bar) {
        const double t = bar * 4 * Beat;
        const int root = roots[bar];
        const int third = quality[bar] ? 3 : 4;
        // Root, third and fifth an octave up: for root 48 these are notes 60, 64 and 67.
        for (int n : {root + 12, root + 12 + third, root + 19}) Pad(s, t, 4 * Beat, n, 0.05);
        // Bass: root on 1 and 3, fifth pushing into the next bar.
        Bass(s, t, Beat * 1.5, root - 12, 0.32);
        Bass(s, t + 2 * Beat, Beat, root - 12, 0.28);
        // Five steps under the root is the fifth in the octave below, so root 48 gives 43.
        Bass(s, t + 3.5 * Beat, Beat * 0.5, root - 5, 0.22);
        // Broken-chord keys in eighths.
        static const int arp[8] = {0, 2, 1, 2, 0, 2, 1, 2};
        const int tones[3] = {root + 24, root + 24 + third, root + 31};
        for (int k = 0; k < 8; ++k) Keys(s, t + k * Beat / 2, Beat / 2, tones[arp[k]], 0.05, 0.35 + 0.3 * (k % 2));
        // Drums: kick on 1 and 3, soft snare on 2 and 4, hats on eighths.
        Kick(s, t, 0.5);
        Kick(s, t + 2 * Beat, 0.42);
        // An extra kick leads out of each group of four bars.
        if (bar % 4 == 3) Kick(s, t + 3.5 * Beat, 0.3);
        for (int b : {1, 3}) NoiseHit(s, noise, t + b * Beat, 0.2, 18, 0.16, 0.45, 0.2);
        for (int k = 0; k < 8; ++k) NoiseHit(s, noise, t + k * Beat / 2, 0.05, 70, k % 2 ? 0.05 : 0.035, 0.62, 0.05);
    }
    // A simple tune over the chords, phrase by phrase, in C major pentatonic.
    struct N { double beat; double len; int note; };
    static const N phrase1[] = {{0, 1, 76}, {1, 0.5, 79}, {1.5, 0.5, 81}, {2, 1.5, 79}, {4, 1, 74}, {5, 0.5, 76}, {5.5, 0.5, 79},
                                {6, 2, 74}, {8, 1, 72}, {9, 0.5, 76}, {9.5, 0.5, 79}, {10, 1.5, 81}, {12, 1, 79}, {13, 1, 76},
                                {14, 2, 74}};
    static const N phrase2[] = {{0, 1, 76}, {1, 0.5, 79}, {1.5, 0.5, 81}, {2, 1.5, 84}, {4, 1, 83}, {5, 1, 79}, {6, 2, 74},
                                {8, 1, 72}, {9, 0.5, 74}, {9.5, 0.5, 76}, {10, 1.5, 79}, {12, 1, 76}, {13, 1, 74}, {14, 2, 72}};
    for (int p = 0; p < 4; ++p) {
        const double t = p * 16 * Beat;
        // The phrases have different lengths, 15 and 14 notes, so this choice yields a plain
        // pointer and the count has to be picked separately.
        const auto& notes = (p % 2 == 0) ? phrase1 : phrase2;
        const size_t count = (p % 2 == 0) ? std::size(phrase1) : std::size(phrase2);
        for (size_t k = 0; k < count; ++k) {
            Keys(s, t + notes[k].beat * Beat, notes[k].len * Beat, notes[k].note, 0.14, 0.5);
        }
    }
    // Gentle saturation keeps peaks round.
    for (size_t i = 0; i < s.Size(); ++i) {
        // Runs on the finished mix, because the curve depends on the sum of all instruments: 0.5
        // becomes about 0.64 while 1.0 becomes only about 0.91.
        s.l[i] = static_cast<float>(std::tanh(s.l[i] * 1.5));
        s.r[i] = static_cast<float>(std::tanh(s.r[i] * 1.5));
    }
    return WriteWav(out, "Audio/music", s, true);
}

bool Click(const std::string& out) {
    Stereo s(static_cast<size_t>(0.06 * Rate));
    Noise noise{42u};
    for (size_t i = 0; i < s.Size(); ++i) {
        const double t = double(i) / Rate;
        // The upper tone and the noise die away first and leave the lower octave, which has faded
        // to under one hundredth by the end.
        const double v = std::sin(TwoPi * 1900 * t) * std::exp(-t * 160) + 0.5 * std::sin(TwoPi * 950 * t) * std::exp(-t * 90) +
                         0.15 * noise.Next() * std::exp(-t * 400);
        s.Add(i, v, 0.5);
    }
    return WriteWav(out, "Audio/click", s, false);
}

bool Shutter(const std::string& out) {
    Stereo s(static_cast<size_t>(0.32 * Rate));
    Noise noise{7u};
    // Two clacks 0.11 s apart, each a short thin hit over a longer, fuller and softer one. The
    // last ends at 0.29 s, inside the 0.32 s buffer, so nothing wraps to the start.
    NoiseHit(s, noise, 0.0, 0.06, 60, 0.9, 0.5, 0.1);
    NoiseHit(s, noise, 0.0, 0.12, 25, 0.25, 0.5, 0.6);
    NoiseHit(s, noise, 0.11, 0.08, 45, 0.8, 0.5, 0.15);
    NoiseHit(s, noise, 0.11, 0.18, 18, 0.2, 0.5, 0.7);
    for (size_t i = 0; i < static_cast<size_t>(0.03 * Rate); ++i) {
        const double t = double(i) / Rate;
        s.Add(i, 0.5 * std::sin(TwoPi * 2400 * t) * std::exp(-t * 200), 0.5);
        s.Add(i + static_cast<size_t>(0.11 * Rate), 0.4 * std::sin(TwoPi * 1800 * t) * std::exp(-t * 200), 0.5);
    }
    return WriteWav(out, "Audio/shutter", s, false);
}

}  // namespace

// The jobs return 1 for a file that was written and 0 for one that failed.
void AddAudioJobs(std::vector<Job>& jobs) {
    // The music is the longest job, so it goes first and runs beside the sprites.
    jobs.insert(jobs.begin(), Job{"Audio/music", [](const std::string& out) { return Music(out) ? 1 : 0; }});
    jobs.push_back({"Audio/click", [](const std::string& out) { return Click(out) ? 1 : 0; }});
    jobs.push_back({"Audio/shutter", [](const std::string& out) { return Shutter(out) ? 1 : 0; }});
}

}  // namespace artgen
