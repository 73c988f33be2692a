#include "engine/render/atlas.hpp"

#include <algorithm>
#include <bit>

#include "engine/core/run_state.hpp"

namespace engine {
namespace {

constexpr int kLevels = 4;
// One texel of the smallest level: cells are aligned to it and padded by it, so no level mixes two pictures.
constexpr int kMargin = 1 << (kLevels - 1);
// Fifteen padded item icons across. A page starts as tall as its first row and doubles to a square as rows are added,
// for a texture's memory is costly to set up, and the start screen needs only a little of it.
constexpr int kPageSize = 15 * (256 + 2 * kMargin);
constexpr int kLargestSharedSide = 1280;
constexpr int kLargestSharedArea = 420 * 420;
// Starting afresh decodes every visible picture again, so it must stay rare.
constexpr int kLeastFramesBetweenFreshStarts = 300;

class WhitePicture final : public Picture {
public:
    WhitePicture() : Picture(kMargin, kMargin) {}
    Bitmap MakePixels() const override { return {PixelWidth(), PixelHeight(), {255, 255, 255, 255}}; }
};

RunState<Atlas> g_Shared;

// Glyphs outlive a run, so no edition may come twice in the process.
int NewEdition() {
    static int latest = 0;
    return ++latest;
}

int CellSize(int pixels) { return (pixels + kMargin - 1) / kMargin * kMargin + 2 * kMargin; }

bool IsBig(const Picture& picture) {
    return std::max(picture.PixelWidth(), picture.PixelHeight()) > kLargestSharedSide ||
           picture.PixelWidth() * picture.PixelHeight() > kLargestSharedArea;
}

std::shared_ptr<Texture> MakeTexture(int width, int height, bool repeats) {
    auto texture = std::make_shared<Texture>();
    texture->width = width;
    texture->height = height;
    texture->levels = std::min<int>(kLevels, std::bit_width(static_cast<unsigned>(std::max(width, height))));
    texture->repeats = repeats;
    return texture;
}

TextureRegion WholeTexture(std::shared_ptr<Texture>& texture, const Picture& picture, bool repeats) {
    if (!texture) {
        texture = MakeTexture(picture.PixelWidth(), picture.PixelHeight(), repeats);
        texture->patches.push_back({picture.weak_from_this(), 0, 0, texture->width, texture->height, 0});
    }
    return {texture.get(), {0, texture->height}, {texture->width, 0}};
}

} // namespace

Atlas::Atlas() : m_White(std::make_shared<WhitePicture>()), m_Edition(NewEdition()) {}

Atlas& Atlas::Shared() { return *g_Shared; }

void Atlas::BeginFrame() {
    if (m_FramesSinceFreshStart == 0) m_PagesNeeded = std::max<std::size_t>(1, m_Pages.size());
    if (m_FramesSinceFreshStart < kLeastFramesBetweenFreshStarts) {
        ++m_FramesSinceFreshStart;
    } else if (m_Pages.size() > m_PagesNeeded) {
        m_Pages.clear();
        m_Shelves.clear();
        m_Edition = NewEdition();
        m_FramesSinceFreshStart = 0;
    }
}

TextureRegion Atlas::PlaceRepeating(const Picture& picture) {
    return WholeTexture(picture.m_RepeatingTexture, picture, true);
}

void Atlas::Assign(const Picture& picture) {
    picture.m_Region = IsBig(picture) ? WholeTexture(picture.m_OwnTexture, picture, false) : Pack(picture);
    picture.m_AtlasEdition = m_Edition;
}

TextureRegion Atlas::Pack(const Picture& picture) {
    const int width = CellSize(picture.PixelWidth());
    const int height = CellSize(picture.PixelHeight());
    Shelf& shelf = ShelfFor(width, height);
    shelf.page->patches.push_back({picture.weak_from_this(), shelf.usedWidth, shelf.y, width, height, kMargin});

    const auto coordinates = [&](int x, int y) { return Vec2{shelf.usedWidth + kMargin + x, shelf.y + kMargin + y}; };
    const TextureRegion region{shelf.page, coordinates(0, picture.PixelHeight()), coordinates(picture.PixelWidth(), 0)};
    shelf.usedWidth += width;
    return region;
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : m_Shelves) {
        const bool wastesLittle = 2 * shelf.height <= 3 * height;
        if (height <= shelf.height && wastesLittle && shelf.usedWidth + width <= kPageSize) return shelf;
    }
    int y = m_Shelves.empty() ? kPageSize : m_Shelves.back().y + m_Shelves.back().height;
    if (y + height > kPageSize) {
        m_Pages.push_back(MakeTexture(kPageSize, height, false));
        y = 0;
    }
    Texture& page = *m_Pages.back();
    if (y + height > page.height) page.height = std::min(kPageSize, std::max(y + height, 2 * page.height));
    return m_Shelves.emplace_back(Shelf{&page, y, height, 0});
}

} // namespace engine
