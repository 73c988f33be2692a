/*
 * Checks how rooms are decorated: choosing, paying for, saving and changing an object's look, and
 * whether objects and their boards can be seen and tapped. The fixtures offer an object as a
 * delivery would, answer the chooser, and count the callbacks that report a finished delivery. The
 * content tests walk through rooms, looks and screen widths, and compare world positions and
 * sampled sprite pixels with the rectangles of the heads-up buttons. The holiday fixture swaps in
 * a small room of its own, so that prices, advertisements and the three object behaviours can be
 * tested apart from the shipped content. Screen width and clock are set before the room is
 * entered.
 */
#include "board/field/play_type_master.hpp"
#include "economy/currency/hard_currency_controller.hpp"
#include "engine/render/screen.hpp"
#include "meta/orders/order_sheet.hpp"
#include "meta/orders/tasks_mirror_controller.hpp"
#include "services/ads/local_ad_provider.hpp"
#include "services/outside_services.hpp"
#include "support/analytics_log.hpp"
#include "support/room_test.hpp"

namespace qb {
namespace {

using enum RoomObjectSkin;
using testing::ElementsAre;
using testing::Field;

TEST(RoomObjectConfigTest, ALookThatOneLayerLacksIsBlankThereAndUnusableAsAWhole) {
    const RoomObjectConfig lamp{
        .views = {{.skinInfos = {{State1, "stand"}, {State2, "tripod", {1, 2}}}}, {.skinInfos = {{State1, "shade"}}}}};
    EXPECT_THAT(lamp.GetSkinInfoList(State1), ElementsAre(Field(&RoomObjectSkinInfo::spriteName, "stand"),
                                                          Field(&RoomObjectSkinInfo::spriteName, "shade")));
    // The second layer has no State2, so asking for the whole look throws. Asking layer by layer
    // does not: the layer without it answers with no sprite and a zero offset.
    EXPECT_THROW(lamp.GetSkinInfoList(State2), Error);
    EXPECT_TRUE(lamp.views[0].GetSpriteName(State2) == "tripod" && lamp.views[0].GetOffset(State2) == Vec2(1, 2));
    EXPECT_TRUE(!lamp.views[1].GetSpriteName(State2) && lamp.views[1].GetOffset(State2) == Vec2());
}

class DecorationTest : public RoomTest {
protected:
    /// Opens the chooser as a delivery does.
    void Offer(std::string_view name) {
        // The callback runs when a look is accepted, so the counter tells a delivery from a cancel
        // or a later change of look.
        Decoration().ActivateRoomObjectSelection(name, {kNoOwner, [this] { ++deliveries; }});
        Play(0.5);
    }
    void Answer(std::string_view button) {
        Tap(fmt::format("Frame/{}", button));
        // Leaves the chooser time to slide out, as it takes no taps while it does. A test of that
        // moment has to tap without this helper.
        Play(0.6);
    }
    void TapObject(std::string_view name) {
        Tap(PixelOf(ObjectNamed(name).Views().at(0)->GetNode().Position()));
        Play(0.5);
    }
    static auto PictureOf(std::string_view name) { return ObjectNamed(name).Views().at(0)->Renderer()->sprite; }
    float RoomY() { return FindNode("World/Room")->Position().y; }

    /// Every board, fitted anew, stands on the screen, apart from the others and clear of the heads-up buttons.
    void ExpectBoardsApartAndOnScreen() {
        std::vector<std::string> names;
        for (const auto& [name, object] : Decoration().AllRoomObjects()) names.push_back(name);
        Decoration().FitBords(names);
        std::vector<Vec2> placed;
        for (const std::string& name : names) {
            const Vec2 place = ObjectNamed(name).Bord()->GetNode().Position();
            // The position is pushed 5% away from the origin before the check. A board at x = 6 is
            // tested at 6.3, which keeps a margin to the screen's edge.
            EXPECT_TRUE(Screen::WorldRect().Contains(place * 1.05f)) << name;
            for (const Vec2& other : placed) EXPECT_GE(glm::distance(place, other), 1) << name;
            placed.push_back(place);
        }
        ExpectBoardsClearOfTheButtons(names);
    }
    void ExpectBoardsClearOfTheButtons(const std::vector<std::string>& names) {
        std::vector<std::pair<std::string, Rect>> buttons;
        for (const auto& button : FindNode("Canvas/Hud")->GetComponentsInChildren<Button>()) {
            buttons.emplace_back(button->GetNode().Path(), button->GetNode().WorldRect());
        }
        for (const std::string& name : names) {
            const Node& bord = ObjectNamed(name).Bord()->GetNode();
            const Vec2 place = bord.Position();
            // Half the collider's size on either side of the board's position gives the area that
            // must not meet a button. Touching the button with the frame of the board is enough to
            // fail.
            const Vec2 reach = bord.GetComponent<BoxCollider>()->size / 2.0f;
            for (const auto& [button, rect] : buttons) {
                EXPECT_FALSE(rect.Overlaps({place - reach, place + reach})) << name << " is under " << button;
            }
        }
    }

    /// A picture that a layer draws: its opaque pixels that touch, sampled every few screen pixels.
    struct Patch {
        Rect box;
        // Counts samples, not pixels of the sprite. The figures below count samples as well, so
        // they can be compared with it.
        int pixels = 0;
        /// Off the screen or under a button.
        int hidden = 0;
        // Samples on the screen, even if under a button. Zero marks a patch wholly off the screen,
        // which is excused.
        int seen = 0;
        std::string under;
    };

    /// A layer's patches but for specks and those as wide as the room's wall or floor.
    static std::vector<Patch> PatchesOf(const SpriteRenderer& layer,
                                        const std::vector<std::pair<std::string, Rect>>& buttons) {
        const Rect screen = Screen::WorldRect();
        // The world length of three screen pixels, so a sample stands for about nine pixels
        // whatever the width of the screen.
        const float step = 3 * screen.Width() / Screen::Size().x;
        const Rect bounds = layer.WorldBounds();
        const int columns = static_cast<int>(std::ceil(bounds.Width() / step));
        const int rows = static_cast<int>(std::ceil(bounds.Height() / step));
        const Bitmap pixels = layer.sprite->MakePixels();
        const Rect local = layer.LocalBounds();
        // Samples are placed in the world but the bitmap is read in the sprite's own space, so the
        // inverse transform undoes the layer's position, scale and rotation.
        const Affine toLocal = layer.GetNode().LocalToWorld().Inverse();
        const auto worldAt = [&](int cell) {
            return bounds.min + (Vec2{cell % columns, cell / columns} + 0.5f) * step;
        };
        std::vector<bool> opaque(static_cast<std::size_t>(columns * rows));
        for (int cell = 0; cell < columns * rows; ++cell) {
            const Vec2 share = (toLocal.Point(worldAt(cell)) - local.min) / local.Size();
            // The world bounds of a turned sprite are larger than the sprite, so some grid points
            // fall outside the picture and have no pixel to read.
            if (share.x < 0 || share.x >= 1 || share.y < 0 || share.y >= 1) continue;
            const int x = static_cast<int>(share.x * static_cast<float>(pixels.Width()));
            // World y grows upwards while bitmap rows count from the top, hence 1 - share.y. At
            // share.y = 0 this gives the full height, one row too many, which the min below brings
            // back to the last row.
            const int y = static_cast<int>((1 - share.y) * static_cast<float>(pixels.Height()));
            opaque[static_cast<std::size_t>(cell)] = pixels.At(x, std::min(y, pixels.Height() - 1))[3] > 128;
        }
        std::vector<Patch> patches;
        std::vector<int> stack;
        for (int first = 0; first < columns * rows; ++first) {
            if (!opaque[static_cast<std::size_t>(first)]) continue;
            Patch patch{.box = {worldAt(first), worldAt(first)}};
            // A point is cleared as it goes onto the stack, not when it is taken off. Otherwise
            // several neighbours could push it again and it would be counted more than once.
            opaque[static_cast<std::size_t>(first)] = false;
            stack.assign(1, first);
            while (!stack.empty()) {
                const int cell = stack.back();
                stack.pop_back();
                const Vec2 world = worldAt(cell);
                patch.box = {glm::min(patch.box.min, world), glm::max(patch.box.max, world)};
                ++patch.pixels;
                bool hidden = !screen.Contains(world);
                for (const auto& [path, rect] : buttons) {
                    if (!rect.Contains(world)) continue;
                    hidden = true;
                    // Adds the button's path once, however many samples lie under it.
                    if (patch.under.find(path) == std::string::npos)
                        patch.under += (patch.under.empty() ? "" : ", ") + path;
                }
                patch.hidden += hidden ? 1 : 0;
                patch.seen += screen.Contains(world) ? 1 : 0;
                const int x = cell % columns;
                for (const int dx : {-1, 0, 1}) {
                    for (const int dy : {-columns, 0, columns}) {
                        const int next = cell + dx + dy;
                        // The test on x stops a step from wrapping into another row. With 10
                        // columns, cell 19 plus 1 is cell 20, which lies at the far side of the
                        // next row. The test on next guards the top and bottom of the grid.
                        if (x + dx < 0 || x + dx >= columns || next < 0 || next >= columns * rows ||
                            !opaque[static_cast<std::size_t>(next)])
                            continue;
                        opaque[static_cast<std::size_t>(next)] = false;
                        stack.push_back(next);
                    }
                }
            }
            // A leaf or a speck is too small to miss; a patch a third of the screen wide is the room's frame.
            const float area = static_cast<float>(patch.pixels) * step * step;
            // At 1280 by 720 a thousandth of the screen is about 922 pixels. With nine to a
            // sample, a patch needs at least 103 samples to be kept.
            if (area > screen.Width() * screen.Height() / 1000 && patch.box.Width() < screen.Width() / 3)
                patches.push_back(std::move(patch));
        }
        return patches;
    }

    /// Each look installed on every object in turn: every picture of it is seen whole (see
    /// NothingThatARoomShowsHidesUnderTheSideButtons).
    void ExpectEveryLookClearOfTheButtons(std::string_view room) {
        std::vector<std::pair<std::string, Rect>> buttons;
        for (const auto& button : FindNode("Canvas/Hud")->GetComponentsInChildren<Button>())
            buttons.emplace_back(button->GetNode().Path(), button->GetNode().WorldRect());
        for (const RoomObjectSkin look : {State1, State2, State3}) {
            // All objects get the look before the frame runs, so the layers are measured together
            // with the whole room dressed alike.
            for (const auto& [name, object] : Decoration().AllRoomObjects()) {
                object->SetSkin(look, true);
                object->SetStatus(RoomObjectTaskStatus::TaskCompleted);
            }
            Frames(1);
            for (const auto& [name, object] : Decoration().AllRoomObjects()) {
                for (const auto& view : object->Views()) {
                    // A hidden layer or one that is blank in this look draws nothing, and there is
                    // no sprite to sample.
                    if (!view->GetNode().IsActive() || !view->Renderer()->sprite) continue;
                    for (const Patch& patch : PatchesOf(*view->Renderer(), buttons)) {
                        // The tenth is a whole-number division: a patch of 105 samples may have 10
                        // hidden, and 11 fail.
                        EXPECT_TRUE(patch.seen == 0 || patch.hidden <= patch.pixels / 10)
                            << room << ", " << name << " in " << EnumName(look) << ": the patch around ("
                            << patch.box.Center().x << ", " << patch.box.Center().y << ") is "
                            << 100 * patch.hidden / patch.pixels << "% hidden"
                            << (patch.under.empty() ? "" : ", under " + patch.under);
                    }
                }
            }
        }
    }

    int deliveries = 0;
};

TEST_F(DecorationTest, ALookIsPreviewedThenInstalledAndCanBeChangedLater) {
    EnterRoom();
    TapObject("Fireplace");
    // The fireplace has not been delivered yet, so it must not react.
    EXPECT_FALSE(FindNode("LookChooser")) << "an object that is not installed took a tap";

    Offer("Table");
    EXPECT_TRUE(ObjectNamed("Table").IsVisible());
    // The room slides up to make space for the chooser, and a cancel has to bring it back to 0 and
    // hide the previewed object.
    EXPECT_GT(RoomY(), 1);
    Answer("Cancel");
    EXPECT_FALSE(ObjectNamed("Table").IsVisible());
    EXPECT_EQ(RoomY(), 0);

    Offer("Fireplace");
    Tap("Look3");
    // A preview changes the picture but not the skin, which changes on Accept.
    EXPECT_EQ(ObjectNamed("Fireplace").Skin(), Default);
    Answer("Accept");
    EXPECT_EQ(ObjectNamed("Fireplace").Skin(), State3);

    const auto installed = PictureOf("Fireplace");
    TapObject("Fireplace");
    Tap("Look2");
    EXPECT_NE(PictureOf("Fireplace"), installed);
    // With the chooser open, a tap on the object lands beside the panel. It acts as a cancel, so
    // the picture of the installed look must return.
    Tap(PixelOf(ObjectNamed("Fireplace").Views().at(0)->GetNode().Position()));
    Play(1);
    EXPECT_EQ(PictureOf("Fireplace"), installed) << "a tap beside the panel did not cancel";
    EXPECT_FALSE(FindNode("LookChooser"));

    TapObject("Fireplace");
    Tap("Look2");
    Answer("Accept");
    // Changing the look of an installed object is no delivery, so the count stays at the 1 from
    // its first installation.
    EXPECT_EQ(deliveries, 1);
    EXPECT_TRUE(CanTap("SwitchSceneButton"));
    ReloadScene();
    EXPECT_EQ(ObjectNamed("Fireplace").Skin(), State2);
}

TEST_F(DecorationTest, ATapOnTheInterfaceDoesNotReachTheWallBehindIt) {
    options.width = 1680;
    EnterRoom();
    // An installed wall takes taps. Without this status the test would pass even if the tap went
    // through the counter.
    ObjectNamed("Walls").SetStatus(RoomObjectTaskStatus::TaskCompleted);
    Tap("Counters/Soft");
    Play(0.5);
    EXPECT_FALSE(FindNode("LookChooser"));
}

TEST_F(DecorationTest, TheWidestScreenShowsTheRoomsWholeHeightAndPansAsFarAsAnother) {
    std::vector<std::pair<float, float>> scaleAndPan;
    for (const int width : {1280, 1680}) {
        options.width = width;
        Restart();
        EnterRoom();
        Offer("Table");
        // The pan is read while the chooser is open, since a cancel returns it to 0. Scale and pan
        // must agree exactly between the two widths.
        scaleAndPan.emplace_back(FindNode("World/Room")->LocalScale().x, RoomY());
        Answer("Cancel");
    }
    EXPECT_EQ(scaleAndPan.at(0), scaleAndPan.at(1));
}

TEST_F(DecorationTest, AnObjectHighOnTheWallIsFramedAboveTheChooserNotUnderTheCeiling) {
    EnterRoom();
    Offer("Window");
    Play(0.5);
    const Rect view = Screen::WorldRect();
    const float chooserTop = FindNode("LookChooser")->WorldRect().max.y;
    const float objectY = ObjectNamed("Window").Views().at(0)->GetNode().Position().y;
    // The object belongs halfway between the chooser's top edge and the top of the screen: with
    // those at -2 and 5, it would stand at 1.5.
    EXPECT_NEAR(objectY, (chooserTop + view.max.y) / 2, 0.05f);
    // The downward pan has a limit, so that framing a high object does not pull the room's upper
    // end too far into view.
    EXPECT_GE(RoomY(), -1.8f);
    Answer("Cancel");
}

TEST_F(DecorationTest, TheChooserIsDeafWhileItSlidesOut) {
    EnterRoom();
    Offer("Window");
    // The taps follow one another without a pause. The first Accept settles it, and the second
    // Accept, Look3 and Cancel must be ignored while the panel leaves.
    for (const char* button : {"Look2", "Frame/Accept", "Frame/Accept", "Look3", "Frame/Cancel"}) Tap(button);
    EXPECT_EQ(deliveries, 1);
    EXPECT_EQ(ObjectNamed("Window").Skin(), State2);

    Offer("Table");
    // The other way round: once cancelled, a late Accept must not deliver.
    for (const char* button : {"Frame/Cancel", "Frame/Accept"}) Tap(button);
    EXPECT_EQ(deliveries, 1);
}

TEST_F(DecorationTest, BoardsFittedWhileTheRoomIsPannedStayOnTheirObjects) {
    EnterRoom();
    Offer("Table");
    Decoration().FitBords({"Painting"});
    const RoomObject& painting = ObjectNamed("Painting");
    // Compared in local space, which moves with the room. A board fitted in world space without
    // regard to the pan would be off by the pan's height.
    EXPECT_LT(glm::distance(painting.Bord()->GetNode().LocalPosition(), painting.Config().bordPosition), 0.01);
}

TEST_F(DecorationTest, AnObjectAddedByAnUpdateKeepsItsLook) {
    AllowError("BUILD ROOM >>> Table not found");
    EnterRoom();
    // Removing the entry imitates a record saved before the object existed. The reload must add it
    // again, or the look chosen below could not be saved.
    std::erase_if(Decoration().Data().TryGetRoom()->AllObjects,
                  [](const auto& data) { return data->RoomObjectName == "Table"; });
    ReloadScene();
    Offer("Table");
    Tap("Look2");
    Answer("Accept");
    ReloadScene();
    EXPECT_EQ(ObjectNamed("Table").Skin(), State2);
}

TEST_F(DecorationTest, ARoomNamedByTheRecordIsEnteredWithoutInheritingTheOldRoomsObjects) {
    EnterRoom();
    Decoration().AddDataRoomCheat(1);
    // Counted before the reload. A larger number afterwards would mean that objects of the first
    // room had been added to the new room's record.
    const std::size_t objects = Decoration().Data().GetActiveRoom().AllObjects.size();
    ReloadScene();
    EXPECT_EQ(SelectRoomController::ActiveRoomID(), 1);
    EXPECT_EQ(Decoration().Data().TryGetRoom()->AllObjects.size(), objects);
}

TEST_F(DecorationTest, AnEarlySaveWithThreeRoomsMovesToTheLastOfThemOnce) {
    const auto standInFirstRoom = [this] {
        SwitchRoom(0);
        ReloadScene();
    };
    EnterRoom();
    for (const int room : {1, 2}) SwitchRoom(room);
    // Clearing the flag lets the move happen again in this run. The first reload then goes to room
    // 2 and sets the flag, so the second one stays in room 0.
    BridgeFlags::SetFlag("fixes", "Room_change_from_1.1.0", "1.6.0", 0);
    standInFirstRoom();
    EXPECT_EQ(SelectRoomController::ActiveRoomID(), 2);
    standInFirstRoom();
    EXPECT_EQ(SelectRoomController::ActiveRoomID(), 0);
}

TEST_F(DecorationTest, RoomsInOneAssetAreFoundByTheirPlace) {
    SetResource("Rooms", R"(<RoomObjectsBigConfig><roomConfigs>
        <Room/><Room><configs><Object roName="Lamp"/></configs></Room>
    </roomConfigs></RoomObjectsBigConfig>)");
    OpenScene("");
    const auto rooms = Resources().Load<RoomObjectsBigConfig>("Rooms");
    EXPECT_TRUE(rooms->GetRoomConfig(1)->GetConfigByName("Lamp"));
    // Places count from 0, so two rooms give 0 and 1. Asking for place 2 throws and does not
    // return an empty room.
    EXPECT_ANY_THROW(rooms->GetRoomConfig(2));
}

TEST_F(DecorationTest, ABrokenRoomOffersARestartAndKeepsWhatWasBuilt) {
    for (const char* error : {"cannot be built", "NoInternet", "not found"}) AllowError(error);
    // The second Crates repeats a name and stops the building. The first one stays, and Window,
    // which comes after the fault, is not reached, so one object remains.
    content.Replace("story0", "_RoomConfig", R"(<RoomObjectsConfig><configs>
        <RoomObjectConfig roName="Crates"/><RoomObjectConfig roName="Crates"/><RoomObjectConfig roName="Window"/>
    </configs></RoomObjectsConfig>)");
    // The game is started from the menu by script, because this room does not get as far as the
    // usual way in expects.
    Script(
        "until buttons.path has PlayButton\n tap PlayButton\n until scene == Meta\n until buttons.path has "
        "NoInternetWindow");
    EXPECT_EQ(Decoration().AllRoomObjects().size(), 1);
}

class RoomContentTest : public DecorationTest, public testing::WithParamInterface<int> {
protected:
    /// The share of the screen in which a tap goes to each object.
    static std::map<std::string, double> TapShares() {
        // 60 by 60 points, each in the middle of its square, cover the screen. One point is worth
        // 1/3600 of it.
        constexpr int kSteps = 60;
        std::map<std::string, double> shares;
        for (int step = 0; step < kSteps * kSteps; ++step) {
            Ref<RoomObjectView> front;
            for (const auto& collider :
                 CollidersAt(Screen::WorldRect().At((Vec2{step % kSteps, step / kSteps} + 0.5f) / float{kSteps}))) {
                const auto view = collider->GetComponent<RoomObjectView>();
                // Where several objects overlap, the tap goes to the one with the highest click
                // order, so only that one gets the point.
                if (view && view->IsRayClickEnable() &&
                    (!front || view->GetRayClickOrder() > front->GetRayClickOrder()))
                    front = view;
            }
            if (front)
                shares[front->GetNode().GetComponentInParent<RoomObject>()->RoomObjectName()] +=
                    1.0 / (kSteps * kSteps);
        }
        return shares;
    }

    static void ExpectEveryObjectWithinReach(RoomObjectSkin look) {
        for (const auto& [name, object] : Decoration().AllRoomObjects()) {
            object->SetSkin(look, true);
            object->SetStatus(RoomObjectTaskStatus::TaskCompleted);
        }
        // Measured after all objects have the look and are installed, as an object can cover its
        // neighbour. An object that no point reached is missing from the map, and the lookup below
        // adds it with 0, which fails the check.
        auto shares = TapShares();
        for (const auto& [name, object] : Decoration().AllRoomObjects()) {
            if (!object->IsClickAllown()) continue;
            EXPECT_TRUE(object->Config().GetIcon(look) && object->Config().taskImage) << name;
            // A share of 0.003 is 10.8 of the 3600 points, so an object needs at least 11.
            EXPECT_GT(shares[name], 0.003) << name << " in " << EnumName(look);
        }
    }
};

TEST_P(RoomContentTest, EveryBoardAndEveryLookOfEveryRoomCanBeTapped) {
    options.width = GetParam();
    EnterRoom();
    for (int room = 0; room < SelectRoomController::LastInConfigRoom(); ++room) {
        SCOPED_TRACE(room);
        SwitchRoom(room);
        // The boards are checked first, because the look checks mark all objects as completed.
        ExpectBoardsApartAndOnScreen();
        for (const RoomObjectSkin look : {State1, State2, State3}) ExpectEveryObjectWithinReach(look);
    }
}
// The room is drawn under the heads-up buttons at the screen's sides, and its walls, floor and railings run beneath
// them by design. What stands in the room, a wall's pictures among it, is seen whole: each picture that a layer of a
// restored look draws, a patch of opaque pixels, lies at most a tenth under the buttons or off the screen, unless it
// is wholly off the screen. The buttons are those of a player with the day's gift, an offer and a festival.
TEST_P(RoomContentTest, NothingThatARoomShowsHidesUnderTheSideButtons) {
    options.width = GetParam();
    SetConstant("StartEventsAfterTasksSum", "0");
    EnterRoom();
    // The festival adds its button to the screen, so measuring has to wait until it runs.
    WaitUntil([this] { return State()["event"]["status"] == Value("inProgress"); }, "the festival");
    for (const char* button : {"DailyBonus", "RightRow/SmartInapp"})
        FindNode("Canvas/Hud")->Find(button)->SetActive(true);
    Play(1);
    for (int room = 0; room < SelectRoomController::LastInConfigRoom(); ++room) {
        SwitchRoom(room);
        ExpectEveryLookClearOfTheButtons(fmt::format("room {}", room));
    }
}
// At a height of 720 these are the shapes 4:3, 16:9 and 7:3.
INSTANTIATE_TEST_SUITE_P(ScreenWidths, RoomContentTest, testing::Values(960, 1280, 1680));

/// A shipped holiday on a screen of that width, at 720 high.
struct HolidayScreen {
    Holidays holiday;
    // A moment within the holiday. The test sets its clock to it before the game starts.
    DateTime inside;
    int width;
};

// GoogleTest finds this by its name and argument types and uses it to describe a failing row;
// otherwise it would print the raw bytes.
void PrintTo(const HolidayScreen& row, std::ostream* out) { *out << EnumName(row.holiday) << " at " << row.width; }

class HolidayRoomContentTest : public DecorationTest, public testing::WithParamInterface<HolidayScreen> {
protected:
    /// From the story's room, by the holiday's button, past the holiday room's introduction.
    void EnterTheHolidaysRoom() {
        Script(R"(tap HolidayButton/Button
            until window == HolidayWindow
            play 1
            tap Start/Open
            until holiday.playing == true
            play 2
            tap SkipDialog
            play 3)");
    }
};

// The holiday's offers button comes below the shop just after the room opens, and the way back to the story stands in
// the corner: the boards on show, and every board when fitted anew, keep clear of both.
TEST_P(HolidayRoomContentTest, EveryBoardOfTheHolidaysRoomStandsClearOfTheButtons) {
    options.width = GetParam().width;
    now = GetParam().inside;
    EnterRoom();
    EnterTheHolidaysRoom();
    // Without the offer's button there would be nothing for the boards to keep clear of, and the
    // test would pass for nothing.
    ASSERT_TRUE(FindNode("Canvas/Hud/RightRow/SmartInapp")) << "the holiday's offer is not on show";
    std::vector<std::string> shown;
    for (const auto& [name, object] : Decoration().AllRoomObjects()) {
        if (object->Bord()->GetNode().IsActive()) shown.push_back(name);
    }
    ASSERT_FALSE(shown.empty());
    // The boards on show are measured where the game put them. This has to come first, because the
    // next check fits them all anew and moves them.
    ExpectBoardsClearOfTheButtons(shown);
    ExpectBoardsApartAndOnScreen();
}

// The holiday's room, and every story room while the holiday runs, each with the holiday's offer on show, and the
// story's with the day's gift and a festival too: what the rooms show is seen whole beside the holiday's buttons.
TEST_P(HolidayRoomContentTest, NothingThatItsRoomOrAStoryRoomShowsHidesUnderTheButtons) {
    options.width = GetParam().width;
    now = GetParam().inside;
    SetConstant("StartEventsAfterTasksSum", "0");
    EnterRoom();
    WaitUntil([this] { return State()["event"]["status"] == Value("inProgress"); }, "the festival");
    // Shows the named buttons whatever their own conditions are, then gives the layout a second to
    // settle. The tests name different buttons for the holiday's room and the story's.
    const auto showSideButtons = [this](std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) FindNode("Canvas/Hud")->Find(button)->SetActive(true);
        Play(1);
    };
    EnterTheHolidaysRoom();
    showSideButtons({"RightRow/SmartInapp"});
    ExpectEveryLookClearOfTheButtons(fmt::format("the room of {}", EnumName(GetParam().holiday)));

    // The same button leads back to the story once the holiday's room is open.
    Script(R"(tap HolidayButton/Button
        until holiday.playing == false
        play 3)");
    showSideButtons({"DailyBonus", "RightRow/SmartInapp"});
    // The holiday's own button must be there, or the story rooms would be measured without it.
    ASSERT_TRUE(CanTap("HolidayButton/Button"));
    for (int room = 0; room < SelectRoomController::LastInConfigRoom(); ++room) {
        SwitchRoom(room);
        ExpectEveryLookClearOfTheButtons(fmt::format("story room {} in {}", room, EnumName(GetParam().holiday)));
    }
}

std::vector<HolidayScreen> EveryHolidayScreen() {
    std::vector<HolidayScreen> rows;
    for (const int width : {960, 1280, 1680}) {
        rows.push_back({Holidays::xmas, DateTime::From({2026, 12, 20, 10}), width});
        rows.push_back({Holidays::halloween, DateTime::From({2026, 10, 25, 10}), width});
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(ScreenWidths, HolidayRoomContentTest, testing::ValuesIn(EveryHolidayScreen()),
                         [](const testing::TestParamInfo<HolidayScreen>& info) {
                             // The suffix must be unique and made of letters, digits and
                             // underscores, so it joins the holiday and the width, as in
                             // xmasAt960.
                             return fmt::format("{}At{}", EnumName(info.param.holiday), info.param.width);
                         });

/// The second holiday, with a lantern to install, leaves to clear and a fence that is only scenery.
class HolidayRoomTest : public DecorationTest {
protected:
    // The content is replaced before the room is entered, so the game reads the small room and its
    // two orders from the start. The holiday's data must then exist before the mode is switched,
    // and the reload builds the holiday's room from both.
    HolidayRoomTest() {
        // Inside the shipped Halloween.
        now = DateTime::From({2026, 10, 25, 10});
        for (const char* trace : {"BuyInstalledObject", "TryGetCurrentRoomObject", "buy cheto"}) AllowError(trace);
        std::string objects;
        // The three objects stand two units apart, so a tap meant for one does not land on
        // another.
        for (const auto& [name, behaviour, x] :
             {std::tuple{"Lantern", "Normal", 0}, {"Leaves", "Trash", 2}, {"Fence", "Static", 4}}) {
            objects += fmt::format(R"(
                <RoomObjectConfig roName="{}" behaviour="{}" bordPosition="0 2" iconNames="crates_icon, crates_icon, crates_icon"><views>
                  <View position="{} 0" points="-1 -1, 1 -1, 0 1"><skinInfos>
                    <Look skin="Default" spriteName="crates"/><Look skin="State1"/><Look skin="State2"/><Look skin="State3"/>
                  </skinInfos></View>
                </views></RoomObjectConfig>)",
                                   name, behaviour, x);
        }
        content.Replace("halloween", "_RoomConfig",
                        "<RoomObjectsConfig><configs>" + objects + "</configs></RoomObjectsConfig>");
        // The story's dialogues stand in for the holiday's, which gives the introduction that is
        // skipped at the end.
        content.Replace("halloween", "QB Balance - DialogsHoliday(halloween)", content.Read("story0", "DialogsCSV"));
        content.Replace("halloween", "QB Balance - TasksHoliday(halloween)",
                        HolidayOrderSheet("30,0,lantern,Lantern,,,,,,,,,Tools3,1,,,,\n"
                                          ",1,leaves,Leaves,,,,,,,,,Tools2,1,,,,\n"));
        EnterRoom();
        Decoration().AddDataRoomHoliday(Holidays::halloween);
        PlayTypeMaster::SetHoliday();
        ReloadScene();
        SkipDialog("Intro");
    }

    void Offer(std::string_view name, std::string_view order = {}) {
        // The order defaults to the object's own name. Fence has no order in the sheet, so a test
        // that offers it has to name another object's.
        const auto box = TasksMirrorController::Instance()->GetHolidayTasksBoxByName(order.empty() ? name : order);
        Decoration().ActivateRoomObjectSelection(box, name, {kNoOwner, [this] { ++deliveries; }});
        Play(0.5);
    }
    void Take(std::string_view look) {
        Tap(look);
        Answer("Accept");
    }
    static HardCurrencyController& Crystals() { return *HardCurrencyController::Instance(); }
};

TEST_F(HolidayRoomTest, TheThirdLookIsPaidForOnceAndOnlyAPaymentIsReported) {
    EXPECT_FALSE(FindNode("RoomsButton"));
    Crystals().SetValue(30);
    Offer("Lantern");
    Take("Look3");
    // The crystals drop below the price of 30 while the question is already open. The payment must
    // check the balance again on Yes and deliver nothing.
    Crystals().SetValue(29);
    Tap("ConfirmationWindow/Body/Yes");
    Play(1);
    EXPECT_EQ(deliveries, 0);

    Crystals().SetValue(35);
    Take("Look3");
    Tap("ConfirmationWindow/Body/Yes");
    Play(1);
    EXPECT_EQ(deliveries, 1);
    // Once paid for, the third look can be left and taken again. The balance stays at 35 - 30 = 5,
    // and one payment is reported.
    for (const char* look : {"Look1", "Look3"}) {
        TapObject("Lantern");
        Take(look);
    }
    EXPECT_EQ(ObjectNamed("Lantern").Skin(), State3);
    EXPECT_EQ(Crystals().Value(), 5);
    EXPECT_THAT(test::SentJson(*this, "crystal_spent"),
                ElementsAre(R"({"value":30,"type":"furniture","furniture_id":"lantern"})"));
}

TEST_F(HolidayRoomTest, TooFewCrystalsCloseTheChooser) {
    Crystals().SetValue(29);
    Offer("Lantern");
    Take("Look3");
    // One crystal short of the price: the preview is taken down as after a cancel, and the 29
    // crystals stay untouched.
    EXPECT_FALSE(FindNode("LookChooser") || ObjectNamed("Lantern").IsVisible());
    EXPECT_EQ(Crystals().Value(), 29);
}

TEST_F(HolidayRoomTest, TheSecondLookNeedsAnAdvertisementAndItsRefusalBlocksNothingElse) {
    device->reachability = NetworkReachability::NotReachable;
    Offer("Lantern");
    Tap("Look2");
    // Without a network there is no advertisement to show, so Accept is dead for this look. Leaves
    // has no such condition and can still be delivered.
    EXPECT_FALSE(CanTap("Frame/Accept"));
    Answer("Cancel");
    Offer("Leaves");
    Answer("Accept");
    EXPECT_EQ(deliveries, 1);

    device->reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    Offer("Lantern");
    Take("Look2");
    // The count is still the 1 from Leaves, as the look is handed over when the advertisement has
    // run to its end and not when Accept is tapped.
    EXPECT_EQ(deliveries, 1);
    Skip(5);
    Play(1);
    EXPECT_EQ(deliveries, 2);
    EXPECT_EQ(ObjectNamed("Lantern").Skin(), State2);
}

TEST_F(HolidayRoomTest, AFailedAdvertisementIsExplainedAndTheChooserWaitsForAnotherTry) {
    // The reference cast throws if another provider is in use, so the test cannot go on with a
    // script that nobody reads.
    auto& network = dynamic_cast<LocalAdProvider&>(*Outside().ads).script;
    network.failsToDisplay = true;
    Offer("Lantern");
    Take("Look2");
    Tap("AdsErrorWindow/Body/Ok");
    WaitGone("AdsErrorWindow");
    EXPECT_EQ(deliveries, 0);

    network.failsToDisplay = false;
    Skip(10);
    // The look is not picked again: the chooser stayed open with Look2 chosen, and Accept alone
    // starts the second try.
    Answer("Accept");
    Skip(5);
    EXPECT_EQ(deliveries, 1);
    EXPECT_EQ(ObjectNamed("Lantern").Skin(), State2);
}

TEST_F(HolidayRoomTest, SceneryOutlivesACancelAndTheStoryRoomOutlivesTheHoliday) {
    Offer("Fence", "Lantern");
    Answer("Cancel");
    // Static scenery was standing before the offer, so a cancel must not hide it as it hides a
    // previewed object.
    EXPECT_TRUE(ObjectNamed("Fence").IsVisible());

    PlayTypeMaster::SetStory();
    ReloadScene();
    EXPECT_EQ(Dialog(), "");
    // Crates belongs to the story's room and not to the small holiday one, so finding it shows
    // that the story's room was built again.
    EXPECT_TRUE(Decoration().GetRoomObject("Crates"));
}

} // namespace
} // namespace qb
