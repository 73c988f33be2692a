#pragma once

#include <memory>
#include <string>

namespace engine {

/// A sound as Ogg Vorbis: `Resources().Load<AudioClip>("Sounds/tap")`.
class AudioClip {
public:
    /// Throws when the bytes are not Ogg Vorbis.
    explicit AudioClip(std::string bytes);
    static std::shared_ptr<AudioClip> Decode(std::string bytes) {
        return std::make_shared<AudioClip>(std::move(bytes));
    }

    /// In seconds; known with or without a sound device.
    float Length() const { return m_Length; }
    const std::string& Bytes() const { return m_Bytes; }

private:
    std::string m_Bytes;
    float m_Length;
};

} // namespace engine
