#pragma once

#include <string>

namespace engine {

/// A sound as Ogg Vorbis: `Resources().Load<AudioClip>("Sounds/tap")`.
class AudioClip {
public:
    /// Throws when the bytes are not Ogg Vorbis.
    explicit AudioClip(std::string bytes);

    /// In seconds; known with or without a sound device.
    float Length() const { return m_Length; }
    const std::string& Bytes() const { return m_Bytes; }

private:
    std::string m_Bytes;
    float m_Length;
};

} // namespace engine
