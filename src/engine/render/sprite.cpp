/*
 * Reads a sprite's size and settings straight from the PNG's chunks and keeps the file's bytes,
 * which are decoded afresh on each call of MakePixels. ReadSide checks the signature and header
 * before FindSettings walks the chunks, so the walk can count on starting at a chunk.
 */
#include "engine/render/sprite.hpp"

#include <cstdint>
#include <sstream>

#include "engine/core/errors.hpp"
#include "engine/platform/image_file.hpp"

namespace engine {
namespace {

using namespace std::string_view_literals;

// The file's signature, then the length and type of the header chunk, which starts with the width and the height.
constexpr std::string_view kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr std::size_t kSignatureSize = 8;
// A chunk is its length, its type, its data and a checksum.
constexpr std::size_t kChunkOverhead = 12;
constexpr std::string_view kSettingsChunk = "tEXtsprite\0"sv;
constexpr std::size_t kLargestSide = 8192;

// The bytes 0, 0, 1, 0 give 256. Without the cast, a byte from 0x80 up would turn negative where
// char is signed and spoil the higher bits.
std::size_t BigEndianAt(std::string_view bytes, std::size_t offset) {
    std::size_t value = 0;
    for (const char byte : bytes.substr(offset, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

int ReadSide(std::string_view png, int axis) {
    if (!png.starts_with(kPngStart) || png.size() < kPngStart.size() + 8) throw Error("a sprite must be a PNG file");
    const std::size_t side = BigEndianAt(png, kPngStart.size() + 4 * axis);
    if (side == 0 || side > kLargestSide) throw Error("a sprite cannot measure {} pixels", side);
    return static_cast<int>(side);
}

std::string_view FindSettings(std::string_view png) {
    for (std::size_t start = kSignatureSize; start + kChunkOverhead <= png.size();) {
        const std::size_t length = BigEndianAt(png, start);
        // The loop's condition keeps both offsets inside the file; a length that runs past the end
        // is cut short by substr.
        const std::string_view typeAndData = png.substr(start + 4, 4 + length);
        if (typeAndData.starts_with(kSettingsChunk)) return typeAndData.substr(kSettingsChunk.size());
        // Settings are found only ahead of the pixel data, which spares a walk through the rest of
        // the file.
        if (typeAndData.starts_with("IDAT")) break;
        start += length + kChunkOverhead;
    }
    return {};
}

} // namespace

// The base is built before m_Png, so both sides are read before the bytes are moved away.
Sprite::Sprite(std::string png) : Picture(ReadSide(png, 0), ReadSide(png, 1)), m_Png(std::move(png)) {
    for (std::string_view settings = FindSettings(m_Png); !settings.empty();) {
        // Settings look like "pivot=0.5 0;units=50". The last one needs no semicolon: find then
        // gives npos, substr takes the rest, and the min below keeps the removal within bounds.
        const std::string_view setting = settings.substr(0, settings.find(';'));
        ReadSetting(setting);
        settings.remove_prefix(std::min(settings.size(), setting.size() + 1));
    }
}

Bitmap Sprite::MakePixels() const { return DecodePng(m_Png); }

void Sprite::ReadSetting(std::string_view setting) {
    std::istringstream values{std::string(setting)};
    std::string name;
    std::getline(values, name, '=');
    if (name == "border") values >> m_Border.left >> m_Border.top >> m_Border.right >> m_Border.bottom;
    if (name == "pivot") values >> m_Pivot.x >> m_Pivot.y;
    if (name == "units") values >> m_Units;
    if (name == "density") values >> m_Density;
    if (name == "repeat") values >> std::boolalpha >> m_Repeats;
    // An unknown name is ignored, but an empty setting fails in getline and throws. Units and
    // density must be positive because the sizes are divided by them.
    if (!values || m_Units <= 0 || m_Density <= 0) throw Error("bad sprite setting \"{}\"", setting);
}

} // namespace engine
