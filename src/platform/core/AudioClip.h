// A loaded sound as the game holds it: shared, opaque backend data, its path and its length.
#pragma once

#include <memory>
#include <string>

namespace rt {

// Backend data of a loaded sound; opaque to the game.
class AudioData {
public:
    virtual ~AudioData() = default;
    virtual float LengthSeconds() const = 0;
};

class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string path, std::shared_ptr<AudioData> data) : path(std::move(path)), data(std::move(data)) {}
    explicit operator bool() const { return data != nullptr; }
    const std::string& Path() const { return path; }
    const std::shared_ptr<AudioData>& Data() const { return data; }
    float Length() const { return data ? data->LengthSeconds() : 0.f; }

private:
    std::string path;
    std::shared_ptr<AudioData> data;
};

}  // namespace rt
