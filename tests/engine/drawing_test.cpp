/*
 * Checks how scenes built from markup are painted, batched, placed in the atlas, drawn by the GL
 * backend and hit by the pointer. A test builds nodes through the fixture, runs frames where time
 * has to pass, and then looks at one of several stages: the quads or batches of the draw list, the
 * pixels captured from it, or the graphic under a screen point. A change to a node shows only in
 * the list of the next Paint, so tests that change the scene paint again before they compare.
 */
#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include <cstring>

#include "engine/core/errors.hpp"
#include "engine/core/random.hpp"
#include "engine/drawing_fixture.hpp"
#include "engine/platform/gl_surface.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/hit_test.hpp"
#include "engine/ui/text.hpp"

namespace engine {
namespace {

using testing::ElementsAre;

// Gives an empty string where nothing is hit, so a miss can be expected in the same way as a name.
std::string NameAt(Vec2 screenPoint) {
    const Ref<Graphic> graphic = GraphicAt(screenPoint);
    return graphic ? graphic->Name() : "";
}

// Only its size matters here: it claims room in the atlas without any art being loaded.
class BlankPicture final : public Picture {
public:
    BlankPicture(int width, int height) : Picture(width, height) {}
    Bitmap MakePixels() const override { return {PixelWidth(), PixelHeight()}; }
};

class PixelTest : public DrawingTest {
protected:
    /// The colours at points given in canvas units from the middle, as "rgb" with one hexadecimal digit a channel.
    std::vector<std::string> ColorsAt(std::initializer_list<Vec2> points) {
        const Bitmap shot = TakeScreenshot(painter.Paint());
        std::vector<std::string> colors;
        for (const Vec2& point : points) {
            // OnScreen counts y from the bottom, while row 0 of the shot is the top one. On the
            // 384 by 216 screen the middle, (0, 0), becomes column 192 and row 107. Points must
            // stay inside the screen, since the pixel is looked up without a range check.
            const auto& pixel = shot.At(ToInt(OnScreen(point).x), shot.Height() - 1 - ToInt(OnScreen(point).y));
            // Keeping the upper four bits lets small rounding differences pass: 76 is 0x4c and
            // reads as 4.
            colors.push_back(fmt::format("{:x}{:x}{:x}", pixel[0] >> 4, pixel[1] >> 4, pixel[2] >> 4));
        }
        return colors;
    }
};

// The layer outranks the order: Item has order 99 and still comes first. Nested has order 9 but
// does not override sorting, so it keeps its scene place, whereas Raised overrides it and moves
// behind Sparks and Nested in the list. Overlay comes last although it stands first in the scene
// and names the Background layer.
TEST_F(DrawingTest, SortsByOverlayLayerOrderAndThenSceneOrder) {
    // Each one's red channel is its expected place.
    Build(R"(
        <Node name="Overlay" size="9"><Canvas renderMode="Overlay" sortingLayer="Background"/><Image color="#080000"/></Node>
        <Node name="Curtain"><SpriteRenderer sprite="Ui/Art/Star" sortingLayer="Curtain" color="#070000"/></Node>
        <Node name="Hud"><Image color="#020000"/><Canvas/>
          <Node name="Raised" size="9"><Canvas overrideSorting="true"/><Image color="#050000"/></Node>
          <Node name="Sparks"><ParticleSystem burst="1" startColor="#030000"/></Node>
          <Node name="Nested" size="9"><Canvas sortingOrder="9"/><Image color="#040000"/></Node>
          <Node name="Off" size="9" active="false"><Image/></Node>
          <Node name="Disabled" size="9"><Canvas enabled="false"/><Image/></Node>
          <Node name="Clear" size="9"><Image color="#fff0"/></Node>
          <Node name="Away" size="9" pos="2000 0"><Image/></Node>
        </Node>
        <Node name="Over"><SpriteRenderer sprite="Ui/Art/Star" sortingLayer="UI" sortingOrder="1" color="#060000"/></Node>
        <Node name="Item"><SpriteRenderer sprite="Ui/Art/Star" sortingLayer="Game" sortingOrder="99" color="#010000"/></Node>
        <Node name="NoCanvas" size="9"><Image/></Node>)");
    Frames(1);
    std::vector<int> places;
    // Nodes that must not be drawn have no place number in their colour, so a quad from the
    // inactive, disabled, fully transparent, off-screen or canvasless one would add an entry and
    // fail the match.
    for (const auto& quad : painter.Paint().Quads()) places.push_back(quad[0].color[0]);
    EXPECT_THAT(places, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(DrawingTest, ItemsWithTheirOwnCanvasesShareOneDrawCall) {
    std::string nodes =
        "<Node name='Backdrop'><SpriteRenderer sprite='Images/Board/Backdrop' sortingOrder='-1'/></Node>";
    for (int item = 0; item < 60; ++item) {
        // Neighbours differ in sprite, and every second one has a material, so a batch that broke
        // on either would break at each item.
        nodes += fmt::format(R"(
            <Node name="Item{}"><SpriteRenderer sprite="Images/LockBox{}" material="{}"/>
              <Node name="Clock" size="99" scale="0.01"><Canvas renderMode="World" sortingLayer="Default"/>
                <Image fillMethod="Radial" fillAmount="0.3"/><Text text="{}" outlineWidth="3"/>
              </Node>
            </Node>)",
                             item, item % 3 + 1, item % 2 ? "Materials/LockedMat" : "", item);
    }
    Build(nodes);
    // Two batches must hold the backdrop as well as the sprite, radial image and text of all 60
    // items, which leaves no room for a break between items.
    EXPECT_EQ(painter.Paint().Batches().size(), 2u);
}

TEST_F(DrawingTest, TheAtlasKeepsPicturesApartAndWinsBackTheRoomOfUnusedOnes) {
    Atlas& atlas = Atlas::Shared();
    atlas.BeginFrame();
    // The fixed seed gives the same sizes in each run, so a failure can be repeated.
    RandomStream random(7);
    std::vector<std::shared_ptr<Picture>> pictures;
    std::vector<std::pair<const Texture*, Rect>> places;
    // The vector keeps the pictures alive, so none of the places compared below may be handed out
    // again.
    while (atlas.PageCount() < 3) {
        pictures.push_back(std::make_shared<BlankPicture>(random.Range(1, 400), random.Range(1, 400)));
        const TextureRegion region = atlas.Place(*pictures.back());
        // The region's corners may come in either vertical order, so they are sorted before the
        // overlap test.
        const Rect rect{glm::min(region.lowerLeft, region.upperRight), glm::max(region.lowerLeft, region.upperRight)};
        const Texture& page = *region.texture;
        // The strict comparisons demand a free margin on all four sides of the page.
        ASSERT_TRUE(rect.min.x > 0 && rect.min.y > 0 && rect.max.x < page.width && rect.max.y < page.height);
        for (const auto& [texture, other] : places) ASSERT_FALSE(texture == region.texture && other.Overlaps(rect));
        places.emplace_back(region.texture, rect);
    }
    // Only the first picture is placed in these frames. The others still exist, so it is the lack
    // of use, not their destruction, that has to free their room.
    for (int frame = 0; frame < 400; ++frame) {
        atlas.BeginFrame();
        atlas.Place(*pictures.front());
    }
    EXPECT_EQ(atlas.PageCount(), 1u);

    auto big = std::make_shared<BlankPicture>(1920, 1080);
    // The weak pointer watches the texture without owning it. It must expire with the picture, so
    // nothing else, the atlas included, may keep a texture of this size alive.
    const std::weak_ptr texture = atlas.Place(*big).texture->weak_from_this();
    big.reset();
    EXPECT_TRUE(texture.expired());
}

// Compares the same scene before and after the growth, byte by byte, so the gem's pixels must
// survive and its texture coordinates must fit the new page height.
TEST_F(DrawingTest, APageGrowsWithoutLosingWhatItHolds) {
    BuildCanvas(R"(<Node name="Gem" size="600"><Image sprite="Images/Currency/HARD"/></Node>)");
    GlSurface surface(GlSurface::Kind::Offscreen, "", 1, 1);
    GlBackend& backend = surface.Backend();
    const Bitmap before = backend.Capture(painter.Paint());

    // A reference, not a copy: the loop below watches the height of this very texture and ends
    // when it grows.
    const Texture& page = *Atlas::Shared().Place(*Resources().Load<Sprite>("Images/Currency/HARD")).texture;
    const int height = page.height;
    ASSERT_LT(height, page.width) << "a page starts with what the first pictures need";
    std::vector<std::shared_ptr<Picture>> others;
    while (page.height == height) {
        others.push_back(std::make_shared<BlankPicture>(300, 300));
        Atlas::Shared().Place(*others.back());
    }
    // Without this the backend could keep what it had already drawn, and the grown page would not
    // be read at all.
    backend.ForgetPicture();
    const Bitmap after = backend.Capture(painter.Paint());
    EXPECT_EQ(std::memcmp(&before.At(0, 0), &after.At(0, 0), sizeof(Bitmap::Pixel) * after.Width() * after.Height()),
              0);
}

TEST_F(DrawingTest, TheWindowShowsThePictureAsItWasDrawn) {
    BuildCanvas(R"(
        <Node name="Glass" pos="-700 350" size="600 400"><Image color="#ff000080"/></Node>
        <Node name="Gem" pos="300 -100" size="400"><Image sprite="Images/Currency/HARD"/></Node>)");
    GlSurface surface(GlSurface::Kind::Offscreen, "", Screen::Size().x, Screen::Size().y);
    GlBackend& backend = surface.Backend();
    const Bitmap picture = backend.Capture(painter.Paint());
    backend.Show({0, 0, picture.Width(), picture.Height()});

    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    Bitmap shown(picture.Width(), picture.Height());
    // GL counts rows from the bottom, so row 0 goes into the last row of the bitmap, which starts
    // at the top.
    for (int y = 0; y < shown.Height(); ++y)
        glReadPixels(0, y, shown.Width(), 1, GL_RGBA, GL_UNSIGNED_BYTE, &shown.At(0, shown.Height() - 1 - y));
    int differences = 0;
    for (int y = 0; y < shown.Height(); ++y) {
        for (int x = 0; x < shown.Width(); ++x) {
            const auto& [r, g, b, a] = shown.At(x, y);
            // The alpha read from the window is ignored, but the captured picture must be opaque
            // everywhere to match the 255.
            differences += Bitmap::Pixel{r, g, b, 255} != picture.At(x, y);
        }
    }
    EXPECT_EQ(differences, 0);
    // Glass reaches from -1000 to -400 across and from 150 to 550 up. It covers the upper left
    // corner but not the lower left one, so a flipped picture would be noticed.
    EXPECT_NE(picture.At(0, 0), picture.At(0, picture.Height() - 1)) << "upside down would look the same";
}

// The settings travel inside the PNG's own bytes, which is why a text search finds the border. Bad
// input must end in an Error, whether it is another format, a file cut short or a malformed
// number.
TEST_F(DrawingTest, SpritesReadTheirSettingsAndRefuseOtherFiles) {
    const auto backdrop = Resources().Load<Sprite>("Images/Board/Backdrop");
    EXPECT_NEAR(backdrop->Size().y, 1080, 2) << "whatever its density";
    const std::string png = *Resources().Read("Ui/Art/Panel");
    EXPECT_GT(Sprite(png).GetBorder().left, 0);

    EXPECT_THROW(Sprite("<svg/>"), Error);
    EXPECT_THROW(Sprite(png.substr(0, 20)), Error);
    // "border=" has seven characters, so this replaces the first character of the value in a copy
    // of the file.
    EXPECT_THROW(Sprite(std::string(png).replace(png.find("border=") + 7, 1, "x")), Error);
    EXPECT_THROW(Sprite(png.substr(0, 200)).MakePixels(), Error);
}

TEST_F(DrawingTest, ACanvasFollowsTheCameraAndTheScreen) {
    const Ref<Node> root = Build(R"(
        <Node name="Hud"><Canvas/><Node name="Corner" anchor="top-right" pivot="top-right" size="108"><Image/></Node></Node>
        <Node name="Camera" pos="3 1"><Camera orthographicSize="20"/></Node>)");
    // The camera's height of 1 plus its half height of 20 puts the top edge of the canvas at 21.
    EXPECT_NEAR(root->Find("Hud/Corner")->Position().y, 21, 0.001f) << "though the camera wakes later";

    Screen::SetSize({400, 300});
    Camera::Main()->GetNode().SetPosition({-50, 8});
    // At 300 pixels for 1080 units, the size of 108 is 30 pixels, so Corner spans 370 to 400
    // across and 270 to 300 up. No frame runs after the change: the hit test itself must see the
    // new screen and camera.
    EXPECT_EQ(NameAt({371, 271}), "Corner");
    EXPECT_EQ(NameAt({369, 271}), "");
}

// Transparency does not stop a hit: Back has a clear colour and Cover a group alpha of 0, and both
// are found. Shrunk is last in the scene but has scale 0, so it must not catch a single point.
TEST_F(DrawingTest, ThePointerHitsTheFrontmostTargetThatMasksAndGroupsAllow) {
    const Ref<Node> root = BuildCanvas(R"(
        <Node name="Back" anchor="stretch"><Image color="#0000"/></Node>
        <Node name="List" pos="-500 0" size="200"><RectMask/>
          <Node name="Row" size="600 50"><Image/><Text text="A label"/></Node>
          <Node name="Free" pos="0 300" size="50"><Image maskable="false"/></Node>
        </Node>
        <Node name="Hole" pos="500 0" size="100"><Image raycastTarget="false"/><Mask inverse="true"/>
          <Node name="Cover" size="400"><CanvasGroup alpha="0"/><Image/></Node>
        </Node>
        <Node name="Diamond" size="200" rotation="45"><Image/></Node>
        <Node name="Shrunk" size="5000" scale="0"><Image/></Node>)");
    // List shows only -600 to -400, so Row, though 600 wide, is missed at -700. Free ignores that
    // mask. Hole's inverse mask blocks Cover from 450 to 550 but not at 600. The turned Diamond
    // reaches 141 units along each axis: (130, 0) lies inside it, while (90, 90), which an
    // unturned square would contain, lies outside.
    const std::pair<Vec2, std::string> cases[] = {{{-500, 0}, "Row"}, {{-700, 0}, "Back"}, {{-500, 300}, "Free"},
                                                  {{500, 0}, "Back"}, {{600, 0}, "Cover"}, {{130, 0}, "Diamond"},
                                                  {{90, 90}, "Back"}};
    for (const auto& [point, name] : cases) EXPECT_EQ(NameAt(OnScreen(point)), name) << point.x << " " << point.y;

    root->GetComponentInChildren<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(NameAt(OnScreen({600, 0})), "Back");
}

// Disc's image is fully transparent and still has to mask, so a mask's shape may not depend on its
// colour's alpha.
TEST_F(PixelTest, MasksNestInvertAndLeaveNothingForTheNextMask) {
    BuildCanvas(R"(
        <Node name="Disc" size="800"><Image sprite="Ui/Art/Circle" color="#fff0"/><Mask/>
          <Node name="Blue" size="2000"><Image color="#00f"/></Node>
          <Node name="Hole" size="200"><Image/><Mask inverse="true" showMaskGraphic="false"/>
            <Node name="Red" size="2000 300"><Image color="#f00"/></Node>
          </Node>
        </Node>
        <Node name="Second" pos="300 300" size="200"><Image fillAmount="0.1" fillReversed="true"/><Mask/>
          <Node name="Green" size="2000"><Image color="#0f0"/></Node>
        </Node>
        <Node name="Clip" pos="-700 0" size="100"><RectMask/><Node name="White" size="300"><Image/></Node></Node>)");
    // Red shows at (200, 0), inside the disc and outside the hole, but not at (500, 0), beyond the
    // disc's radius of 400. Second spans 200 to 400 on both axes, and its reversed fill of 0.1
    // leaves a strip of 20 units: (390, 390) is green, and (230, 230) stays blue. Clip ends 50
    // units from its middle, between the last two points.
    EXPECT_THAT(ColorsAt({{0, 0}, {200, 0}, {-370, 370}, {500, 0}, {230, 230}, {390, 390}, {-700, 30}, {-700, 70}}),
                ElementsAre("00f", "f00", "000", "000", "00f", "0f0", "fff", "000"));
}

TEST_F(PixelTest, FillsGradientsGroupsAndMaterialsColourTheRightPixels) {
    Resources().Override("Grey", "<Material grey='1'/>");
    BuildCanvas(R"(
        <Node name="Clock" pos="-600 0" size="400"><Image fillMethod="Radial" fillAmount="0.4"/></Node>
        <Node name="Sky" size="200 800"><Image topColor="#f00" bottomColor="#00f"/></Node>
        <Node name="Group" pos="300 0"><CanvasGroup alpha="0.6"/>
          <Node name="Inner" size="100"><CanvasGroup alpha="0.5"/><Image color="#0f0"/></Node>
        </Node>
        <Node name="Gem" pos="600 0" size="200"><Image sprite="Images/Currency/HARD" material="Grey"/></Node>)");
    // A fill of 0.4 covers 144 degrees. Clockwise from the top, the first four points lie at about
    // 45, 124, 162 and 315 degrees, so two are white and two black. The nested groups multiply,
    // 0.6 * 0.5 = 0.3, which turns a green of 255 into about 76, the digit 4.
    EXPECT_THAT(ColorsAt({{-500, 100}, {-450, -100}, {-550, -150}, {-700, 100}, {0, 390}, {0, -390}, {300, 0}}),
                ElementsAre("fff", "fff", "000", "000", "f00", "00f", "040"));
    const std::string gem = ColorsAt({{600, 0}})[0];
    // Grey means three equal digits; black is ruled out because a gem that was not drawn would
    // pass too.
    EXPECT_TRUE(gem != "000" && gem == std::string(3, gem[0])) << gem;
}

// Counts pure white pixels along one row with and without the outline. The counts are equal only
// if no letter's outline is painted over the white of another letter.
TEST_F(PixelTest, NoOutlineCoversANeighbouringLetter) {
    const Ref<Node> root = BuildCanvas(R"(
        <Node name="Label" size="1900 900"><Text text="IIII" fontSize="600" outlineColor="#f00" outlineWidth="130"/></Node>)");
    const auto colorsAlongTheMiddle = [&] {
        const Bitmap shot = TakeScreenshot(painter.Paint());
        // The pair starts at zero for both counts, and blended edge pixels add to neither.
        std::pair<int, int> whiteAndRed;
        for (int x = 0; x < shot.Width(); ++x) {
            whiteAndRed.first += shot.At(x, 108) == Bitmap::Pixel{255, 255, 255, 255};
            whiteAndRed.second += shot.At(x, 108) == Bitmap::Pixel{255, 0, 0, 255};
        }
        return whiteAndRed;
    };
    const auto [white, red] = colorsAlongTheMiddle();
    root->GetComponentInChildren<Text>()->outlineWidth = 0;
    EXPECT_EQ(colorsAlongTheMiddle(), std::pair(white, 0));
    // Without these two checks, a text that drew nothing would pass.
    EXPECT_GT(white, 50);
    EXPECT_GT(red, 50);
}

TEST_F(DrawingTest, DrawingOnlyWhatChangedGivesThePictureOfDrawingAll) {
    const Ref<Node> root = BuildCanvas(R"(
        <Node name="Glass" size="700 500"><Image color="#ffffff80"/></Node>
        <Node name="Red" pos="100 0" size="200 200"><Image color="#ff0000c0"/></Node>
        <Node name="Label" pos="-500 300" size="400 100"><Text text="10" fontSize="80"/></Node>
        <Node name="Mask" pos="500 -300" size="300 300" rotation="30">
          <Image/><Mask/>
          <Node name="Blue" size="600 100"><Image color="#0000ff"/></Node>
        </Node>)");
    const Ref<Node> red = root->Find("Red");
    // Each change works on the scene the earlier ones left, so their order matters. The empty one
    // covers a frame in which nothing moved, and the last one changes the size of the picture
    // itself.
    const std::function<void()> changes[] = {
        [] {},
        [&] {
            red->SetAnchoredPosition({-233, 117});
        },
        [&] { red->SetAsFirstSibling(); },
        [&] { red->SetActive(false); },
        [&] { root->Find("Label")->GetComponent<Text>()->text = "9"; },
        [&] {
            root->Find("Mask")->SetSize({200, 200});
        },
        [&] { root->Find("Mask/Blue")->SetLocalRotation(45); },
        [] {
            Screen::SetSize({320, 240});
        },
    };
    GlSurface surface(GlSurface::Kind::Offscreen, "", 1, 1);
    GlBackend& backend = surface.Backend();
    // Gives the backend a first picture, so that the first change already has something to be
    // patched onto.
    backend.Play(painter.Paint());
    for (const auto& change : changes) {
        SCOPED_TRACE(&change - changes);
        change();
        const DrawList& list = painter.Paint();
        const Bitmap patched = backend.Capture(list);
        // The list has just been drawn, so playing it again must report that nothing was left to
        // do. This has to come before ForgetPicture, which would make everything new.
        EXPECT_FALSE(backend.Play(list));
        backend.ForgetPicture();
        const Bitmap whole = backend.Capture(list);
        EXPECT_EQ(
            std::memcmp(&patched.At(0, 0), &whole.At(0, 0), sizeof(Bitmap::Pixel) * whole.Width() * whole.Height()), 0);
    }
}

TEST_F(DrawingTest, ParticlesKeepTheirRateAndLeaveTheGamesChanceAlone) {
    const auto system =
        Build("<ParticleSystem rate='10' looping='true' lifetime='5' speed='1 2' burst='3' startDelay='1'/>")
            ->GetComponent<ParticleSystem>();
    Random::Seed(3);
    Frames(59);
    EXPECT_EQ(system->ParticleCount(), 0);
    // With frames of a sixtieth of a second, 59 end just before the delay of 1 s. The 153 frames
    // in all are 2.55 s, or 1.55 s of playing: 15 particles at 10 a second plus two bursts of 3.
    // None has reached its lifetime of 5 s.
    Frames(94);
    EXPECT_EQ(system->ParticleCount(), 15 + 2 * 3);
    // The speed range needs random numbers, yet the game's stream must still be at its first value
    // after the seed.
    EXPECT_EQ(Random::Value(), RandomStream(3).Value());

    system->Stop();
    // Stopping ends the emission, not the particles: the youngest live for almost 5 s more, so the
    // system still plays after 4 s and is done after 6.
    Frames(4, 1);
    EXPECT_TRUE(system->IsPlaying());
    Frames(2, 1);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(DrawingTest, AnEffectDestroysItselfOnlyAfterAllOfItHasPlayed) {
    const Ref<Node> effect = Build(R"(
        <ParticleSystem burst="5" lifetime="0.2" playOnEnable="false" destroyWhenDone="true"/>
        <Node name="Smoke"><ParticleSystem burst="1" lifetime="1" playOnEnable="false"/></Node>)");
    // An effect that has not been started has no particles either, and must not take that for
    // being done.
    Frames(90);
    effect->GetComponent<ParticleSystem>()->Play();
    // The root's own particles are gone after 0.2 s, but Smoke, started along with it, lives for 1
    // s. 55 frames are about 0.92 s and 65 about 1.08 s.
    Frames(55);
    EXPECT_TRUE(effect);
    Frames(10);
    EXPECT_FALSE(effect);
}

TEST_F(DrawingTest, ATrailDoesNotBridgeAPauseAndFadesAway) {
    const auto trail = Build("<TrailRenderer time='1'/>")->GetComponent<TrailRenderer>();
    for (const float x : {0.0f, 1.0f, 2.0f, 5.0f, 6.0f}) {
        // Nothing is emitted at x = 2, so the trail consists of the pieces from 0 to 1 and from 5
        // to 6.
        trail->emitting = x != 2;
        trail->GetNode().SetPosition({x, 0});
        Frames(1);
    }
    const auto quads = painter.Paint().Quads();
    EXPECT_FALSE(quads.empty());
    // Opposite corners give the length of a piece. A bridge over the pause would be longer than 1.
    for (const auto& quad : quads) EXPECT_FLOAT_EQ(quad[2].position.x - quad[0].position.x, 1);
    Frames(70);
    EXPECT_TRUE(painter.Paint().Quads().empty());
}

} // namespace
} // namespace engine
