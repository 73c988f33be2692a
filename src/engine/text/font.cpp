/*
 * Shapes text with HarfBuzz and draws its glyphs from FreeType outlines, both reading the same
 * font bytes. Shaping looks up each glyph by its index and creates it on first use, with no more
 * than its ink box. The pixels come later, when MakePixels loads the outline again, cuts it into
 * short edges and hands them to the distance field. Font units become ems for the layout, and
 * field pixels for the tracing.
 */
#include "engine/text/font.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <cmath>
#include <mutex>
#include <set>
#include <unordered_map>

#include "engine/core/assets.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/text/distance_field.hpp"

namespace engine {
namespace {

// Cuts a glyph's curves into the short straight edges of its distance field.
class OutlineTracer {
public:
    OutlineTracer(float scale, Vec2 origin) : m_Scale(scale), m_Origin(origin) {}

    // Good for one call, as the edges are moved out. FreeType ends every contour back at its
    // start, so the edges form closed loops, as the winding test of the distance field needs.
    std::vector<Edge> Trace(FT_Outline& outline) {
        using Point = const FT_Vector*;
        FT_Outline_Funcs steps{};
        // FreeType takes plain function pointers, so the lambdas capture nothing and get the
        // tracer through the last argument. A result other than 0 would stop the walk.
        steps.move_to = [](Point to, void* self) { return Self(self).Move(to); };
        steps.line_to = [](Point to, void* self) { return Self(self).Curve({to}); };
        steps.conic_to = [](Point control, Point to, void* self) { return Self(self).Curve({control, to}); };
        steps.cubic_to = [](Point a, Point b, Point to, void* self) { return Self(self).Curve({a, b, to}); };
        FT_Outline_Decompose(&outline, &steps, this);
        return std::move(m_Edges);
    }

private:
    static constexpr float kLongestEdge = 1.5f;

    static OutlineTracer& Self(void* self) { return *static_cast<OutlineTracer*>(self); }

    // De Casteljau's method: each round replaces neighbouring points by the point at t between
    // them, until one is left. In one dimension, 0, 4, 4 at t = 0.5 become 2, 4 and then 3. The
    // points are taken by value because the rounds overwrite them.
    static Vec2 PointOnCurve(std::array<Vec2, 4> points, std::size_t degree, float t) {
        for (; degree > 0; --degree) {
            for (std::size_t i = 0; i < degree; ++i) points[i] += (points[i + 1] - points[i]) * t;
        }
        return points[0];
    }

    Vec2 ToField(const FT_Vector* point) const {
        return Vec2{static_cast<float>(point->x), static_cast<float>(point->y)} * m_Scale + m_Origin;
    }

    int Move(const FT_Vector* to) {
        m_Pen = ToField(to);
        return 0;
    }

    // Handles lines, quadratic and cubic curves alike: the pen is the first point, and the number
    // of controls is the degree.
    int Curve(std::initializer_list<const FT_Vector*> controls) {
        std::array<Vec2, 4> points{m_Pen};
        std::size_t degree = 0;
        float length = 0;
        for (const FT_Vector* control : controls) {
            points[++degree] = ToField(control);
            length += glm::distance(points[degree - 1], points[degree]);
        }
        // The path through the control points is at least as long as the curve, so it gives enough
        // pieces without measuring the curve itself. A length of 4 gives 2 + 1 = 3 pieces. A
        // length of 0 still gives one, whose ends are equal and which MakeDistanceField skips.
        const int pieces = static_cast<int>(length / kLongestEdge) + 1;
        for (int piece = 1; piece <= pieces; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(pieces);
            // The last piece ends on the given point itself, so that rounding leaves no gap before
            // the next curve.
            const Vec2 next = piece == pieces ? points[degree] : PointOnCurve(points, degree, t);
            m_Edges.push_back({m_Pen, next});
            m_Pen = next;
        }
        return 0;
    }

    float m_Scale;
    Vec2 m_Origin;
    Vec2 m_Pen{};
    std::vector<Edge> m_Edges;
};

// Gives the outline in font units, or null for a blank glyph or a failed load. It lies in the
// face's one glyph slot, so the next load on that face overwrites it.
FT_Outline* LoadOutline(FT_Face face, FT_UInt index) {
    const bool loaded = FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0;
    return loaded && face->glyph->outline.n_points > 0 ? &face->glyph->outline : nullptr;
}

// Holds the face and the index rather than the outline, and loads it anew for the pixels. GlyphAt
// creates one only after the same index gave an outline, which Trace relies on.
class OutlineGlyph final : public Glyph {
public:
    OutlineGlyph(FT_Face face, FT_UInt index, const Rect& ink)
        : Glyph(ink, FieldSize(ink.Width()), FieldSize(ink.Height())), m_Face(face), m_Index(index) {}

    Bitmap MakePixels() const override { return MakeDistanceField(Trace(), PixelWidth(), PixelHeight()); }

private:
    std::vector<Edge> Trace() const {
        // A face holds one loaded outline at a time.
        static std::mutex mutex;
        const std::scoped_lock lock(mutex);
        // Moves the lower left corner of the ink to (16, 16), which leaves room for the outside
        // distances. Ink that starts at 0.25 em, or 16 pixels, gets an origin of 0.
        const Vec2 origin = kFieldOutside - Ink().min * kPixelsPerEm;
        return OutlineTracer(kPixelsPerEm / m_Face->units_per_EM, origin).Trace(*LoadOutline(m_Face, m_Index));
    }

    // Ink half an em wide takes 32 pixels and a margin of 16 on both sides, 64 in all.
    static int FieldSize(float ems) { return static_cast<int>(std::ceil(ems * kPixelsPerEm + 2 * kFieldOutside)); }

    FT_Face m_Face;
    FT_UInt m_Index;
};

constexpr hb_feature_t Without(hb_tag_t feature) {
    return {feature, 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

// A ligature would draw several characters as one glyph and leave the entries of the others empty.
constexpr std::array kNoLigatures{Without(HB_TAG('l', 'i', 'g', 'a')), Without(HB_TAG('c', 'l', 'i', 'g'))};

} // namespace

// The font file as the two libraries hold it: one knows the outlines, the other the kerning.
class Font::Face {
public:
    explicit Face(std::string bytes) : m_Bytes(std::move(bytes)) {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        // Owned before the face is opened, so that the throw below releases it.
        m_Library.reset(library);
        const auto* data = reinterpret_cast<const FT_Byte*>(m_Bytes.data());
        if (FT_New_Memory_Face(library, data, static_cast<FT_Long>(m_Bytes.size()), 0, &m_Outlines) != 0)
            throw Error("The font file is damaged");

        hb_blob_t* blob = hb_blob_create(m_Bytes.data(), static_cast<unsigned>(m_Bytes.size()), HB_MEMORY_MODE_READONLY,
                                         nullptr, nullptr);
        hb_face_t* face = hb_face_create(blob, 0);
        m_Shaper.reset(hb_font_create(face));
        // The font keeps its own reference to the face, and the face to the blob, so these two
        // calls give up just the local ones.
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }

    std::vector<ShapedCharacter> Shape(std::u32string_view text) {
        hb_buffer_t* buffer = m_Buffer.get();
        const int length = static_cast<int>(text.size());
        hb_buffer_clear_contents(buffer);
        // Keeps the clusters at single characters, so that a glyph's cluster is the index of the
        // entry it belongs to.
        hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
        hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), length, 0, length);
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        // Fills in what is still unset, such as the script, and leaves the direction set above.
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(m_Shaper.get(), buffer, kNoLigatures.data(), kNoLigatures.size());

        unsigned count = 0;
        const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
        std::vector<ShapedCharacter> shaped(text.size());
        for (unsigned i = 0; i < count; ++i) {
            ShapedCharacter& character = shaped[glyphs[i].cluster];
            // Glyph 0 stands for a character that the font lacks. Its entry stays blank, with no
            // advance.
            if (glyphs[i].codepoint == 0) {
                ReportMissing(text[glyphs[i].cluster]);
                continue;
            }
            // A character may be set as several glyphs: their advances add up, but the first glyph
            // with an outline gives the shape and the offset.
            character.advance += ToEms(positions[i].x_advance);
            if (!character.glyph) {
                character.glyph = GlyphAt(glyphs[i].codepoint);
                character.offset = {ToEms(positions[i].x_offset), ToEms(positions[i].y_offset)};
            }
        }
        return shaped;
    }

private:
    float ToEms(long fontUnits) const { return static_cast<float>(fontUnits) / m_Outlines->units_per_EM; }

    // A blank glyph is remembered as null, so its outline is not looked for again. The pointer
    // returned stays good when the map grows, since the glyph lies outside the map's own storage.
    const Glyph* GlyphAt(FT_UInt index) {
        const auto [entry, isNew] = m_Glyphs.try_emplace(index);
        if (const FT_Outline* outline = isNew ? LoadOutline(m_Outlines, index) : nullptr) {
            FT_BBox box{};
            // This box also holds the curves' control points, so it can be larger than the ink but
            // does not cut it.
            FT_Outline_Get_CBox(outline, &box);
            const Rect ink{{ToEms(box.xMin), ToEms(box.yMin)}, {ToEms(box.xMax), ToEms(box.yMax)}};
            entry->second = std::make_shared<OutlineGlyph>(m_Outlines, index, ink);
        }
        return entry->second.get();
    }

    void ReportMissing(char32_t character) {
        if (character >= U' ' && m_Missing.insert(character).second)
            Log::Warning("The font has no character U+{:04X}", static_cast<std::uint32_t>(character));
    }

    // Both libraries read these bytes in place. Members are destroyed in reverse order, so the
    // bytes must stay declared before what reads them.
    std::string m_Bytes;
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> m_Library{nullptr, FT_Done_FreeType};
    // Owned by the library.
    FT_Face m_Outlines = nullptr;
    std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)> m_Shaper{nullptr, hb_font_destroy};
    std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> m_Buffer{hb_buffer_create(), hb_buffer_destroy};
    std::unordered_map<FT_UInt, std::shared_ptr<Glyph>> m_Glyphs;
    std::set<char32_t> m_Missing;
};

Font::Font(std::string bytes) : m_Face(std::make_unique<Face>(std::move(bytes))) {}

// Defined here because deleting a Face needs its full definition.
Font::~Font() = default;

const Font& Font::Main() {
    // Loaded at the first call. If that throws, the next call tries again.
    static const Font font = [] {
        auto bytes = Resources().Read("Fonts/Main");
        if (!bytes) throw Error("The resource Fonts/Main is missing");
        return Font(std::move(*bytes));
    }();
    return font;
}

std::vector<ShapedCharacter> Font::Shape(std::u32string_view text) const { return m_Face->Shape(text); }

} // namespace engine
