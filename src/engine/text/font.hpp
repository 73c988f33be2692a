#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/picture.hpp"

namespace engine {

/// One letter's shape, as a distance field.
class Glyph : public Picture {
public:
    /// The field's resolution.
    static constexpr float kPixelsPerEm = 64;

    /// The box around the ink, in ems from the pen.
    const Rect& Ink() const { return m_Ink; }

protected:
    Glyph(const Rect& ink, int pixelWidth, int pixelHeight) : Picture(pixelWidth, pixelHeight), m_Ink(ink) {}

private:
    Rect m_Ink;
};

/// A character as the font sets it among its neighbours, in ems.
struct ShapedCharacter {
    /// Null for a blank. Glyphs live as long as their font.
    const Glyph* glyph = nullptr;
    Vec2 offset{};
    float advance = 0;
};

/// A typeface, good for every size.
class Font {
public:
    /// Takes a TrueType file's bytes; throws when they are something else.
    explicit Font(std::string bytes);
    ~Font();

    /// The game's font.
    static const Font& Main();

    /// Kerns the text. There are no ligatures: the result has one entry for each character.
    std::vector<ShapedCharacter> Shape(std::u32string_view text) const;

private:
    class Face;
    std::unique_ptr<Face> m_Face;
};

} // namespace engine
