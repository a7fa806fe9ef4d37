#include "platform/core/Backend.h"

#include <algorithm>

namespace rt {

AudioOutput& Backend::GetAudio() {
    if (!fallbackAudio) fallbackAudio = std::make_unique<SilentAudioOutput>();
    return *fallbackAudio;
}

Vec2 Backend::MeasureText(const std::string& text, int pointSize, bool bold) {
    // Counts code points, not bytes, so accented words measure like plain ones.
    int glyphs = 0;
    for (unsigned char ch : text)
        if ((ch & 0xC0) != 0x80) ++glyphs;
    const float size = static_cast<float>(std::max(pointSize, 1));
    return {(bold ? 0.62f : 0.55f) * size * static_cast<float>(glyphs), 1.2f * size};
}

}  // namespace rt
