#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/sdl/SdlAudioOutput.h"

namespace {

// Sound that came on late (a browser's, after the first gesture): each looping voice goes on where frame time
// says it is, once, on its own channel; other voices are left as they are.
struct CatchUpCase {
    const char* name;
    bool loop;
    bool stoppedFirst;
    double played;               // frame time before the sound came on
    std::vector<std::string> lines;  // what catching up logs
};

class SdlAudioCatchUp : public ::testing::TestWithParam<CatchUpCase> {};

TEST_P(SdlAudioCatchUp, LoopsGoOnWhereFrameTimeSays) {
    const CatchUpCase& c = GetParam();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    rt::Log::SetEcho(false);
    rt::SdlAudioOutput output;
    if (!output.Open()) GTEST_SKIP() << "no dummy audio device here";
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&frequency, &format, &channels));
    // One second of sound, as a loaded clip holds it.
    std::vector<Uint8> samples(static_cast<std::size_t>(frequency) * channels * SDL_AUDIO_BITSIZE(format) / 8, 1);
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(samples.data(), static_cast<Uint32>(samples.size()));
    ASSERT_NE(chunk, nullptr);
    const rt::AudioClip clip("Audio/loop", std::make_shared<rt::SdlAudioData>(chunk, 1.f));
    const rt::AudioOutput::Voice voice = output.Play(clip, 0.5f, c.loop);
    ASSERT_NE(voice, 0u);
    if (c.stoppedFirst) output.Stop(voice);
    for (double t = 0; t + 1e-9 < c.played; t += 0.1) output.Advance(0.1);
    rt::Log::StartCapture();
    output.CatchUp();
    std::vector<std::string> lines;
    for (const rt::Log::Entry& e : rt::Log::StopCapture()) lines.push_back(e.line);
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(Mix_Playing(-1), output.IsPlaying(voice) ? 1 : 0) << "one channel for each voice, nothing doubled";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SdlAudioCatchUp,
    ::testing::Values(
        CatchUpCase{"LoopPartWay", true, false, 2.4, {"Sound came on: a looping sound goes on from 0.4 s"}},
        CatchUpCase{"LoopAtItsStart", true, false, 0, {}},
        CatchUpCase{"OneShotLeftToTheMixer", false, false, 0.4, {}},
        CatchUpCase{"StoppedLoop", true, true, 2.4, {}}),
    [](const ::testing::TestParamInfo<CatchUpCase>& info) { return std::string(info.param.name); });

}  // namespace
