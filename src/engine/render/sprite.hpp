#pragma once

#include <string>
#include <string_view>

#include "engine/render/picture.hpp"

namespace engine {

/// Nine-slice margins, in canvas units.
struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Border&) const = default;
};

/// A PNG picture with the settings that the packer wrote into it: `Resources().Load<Sprite>("Ui/Art/panel")`.
/// Loading reads only the file's header.
class Sprite final : public Picture {
public:
    /// Throws when the bytes are not a PNG file or its settings are malformed.
    explicit Sprite(std::string png);
    static std::shared_ptr<Sprite> Decode(std::string png) { return std::make_shared<Sprite>(std::move(png)); }

    /// In canvas units, which are the units that it was drawn in.
    Vec2 Size() const { return Vec2{PixelWidth(), PixelHeight()} / m_Density; }
    const Border& GetBorder() const { return m_Border; }
    /// 0..1 from the lower left.
    Vec2 Pivot() const { return m_Pivot; }
    /// Whether it was drawn to be tiled.
    bool Repeats() const { return m_Repeats; }

    // As a SpriteRenderer shows it, in world units around its pivot.
    float CanvasUnitsPerWorldUnit() const { return m_Units; }
    Vec2 WorldSize() const { return Size() / m_Units; }
    Rect Bounds() const { return {-m_Pivot * WorldSize(), (1.0f - m_Pivot) * WorldSize()}; }

    Bitmap MakePixels() const override;

private:
    void ReadSetting(std::string_view setting);

    std::string m_Png;
    Border m_Border;
    Vec2 m_Pivot{0.5f, 0.5f};
    float m_Units = 100;
    float m_Density = 1;
    bool m_Repeats = false;
};

} // namespace engine
