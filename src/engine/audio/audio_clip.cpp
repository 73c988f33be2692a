#include "engine/audio/audio_clip.hpp"

#include <cstdint>

#include "engine/core/errors.hpp"

namespace engine {
namespace {

std::uint64_t LittleEndianAfter(std::string_view bytes, std::size_t marker, std::size_t offset, std::size_t size) {
    if (marker == bytes.npos || marker + offset + size > bytes.size()) throw Error("the sound is not Ogg Vorbis");
    std::uint64_t value = 0;
    while (size > 0) value = value << 8 | static_cast<unsigned char>(bytes[marker + offset + --size]);
    return value;
}

/// The first header holds the sample rate, and the last page the number of samples up to its end.
float LengthOf(std::string_view bytes) {
    using namespace std::literals;
    const auto sampleRate = LittleEndianAfter(bytes, bytes.find("\x01vorbis"), 12, 4);
    const auto samples = LittleEndianAfter(bytes, bytes.rfind("OggS\0"sv), 6, 8);
    if (sampleRate == 0) throw Error("the sound has no sample rate");
    return static_cast<float>(samples) / static_cast<float>(sampleRate);
}

} // namespace

AudioClip::AudioClip(std::string bytes) : m_Bytes(std::move(bytes)), m_Length(LengthOf(m_Bytes)) {}

} // namespace engine
