/*
 * Checks that each room can be shown, furnished and played through with the content it has.
 * CheckRoom reads a story bundle in steps that build on each other: the objects are needed to
 * judge the orders, and the number of orders tells which dialogs must exist.
 * CheckOrdersCanBeFilled plays the orders through in the sequence their requirements allow and
 * asks EndlessSupply what the player can make by then. What the player owns is kept in m_Owned
 * from one room to the next, so rooms must be checked in the order they are played. Holiday rooms
 * are checked only for their dressing and their width.
 */
#include "content/content_check.hpp"
#include "content/resources/holidays.hpp"
#include "meta/decoration/room_objects_config.hpp"
#include "meta/dialogs/dialog_config.hpp"
#include "meta/orders/task_config.hpp"
#include "meta/rooms/room_master.hpp"

namespace qb {
namespace {

/// The gates that count the first room's orders go up to 13; later rooms ask about reminders after their sixth.
constexpr int kFewestFirstOrders = 13, kFewestOrders = 6;
/// A room is furnished when the player first sees it: this many of its objects stand there from the start, shabby, and
/// take a new look with their order.
constexpr int kFewestDressedObjects = 5;
/// How far the widest screen (21:9) sees to each side of a room's middle, in world units: the room grows with the
/// screen up to 16:9 and no further, under a camera that sees 5 units up and down.
constexpr float kWidestHalfWidth = 21.0f / 9 * 5 / ((16.0f / 9 + 0.1f) / (4.0f / 3));

std::string StoryBundle(int room) { return fmt::format("story{}", room); }
// The line break and the commas tie the match to a whole row start: the text for order 1 begins
// "\n1," and so cannot match inside the row of order 11.
std::string RowOf(const TaskConfig& order) { return fmt::format("\n{},{},", order.Key.id, order.Name); }

} // namespace

void ContentCheck::CheckRoom(int room) {
    const std::string bundle = StoryBundle(room);
    for (const char* text : {"name", "info"})
        ExpectText(fmt::format("{}room/{}", room, text), "common/Localization(Common)");
    // A picture may lie in either place. For room 2 the preview is looked for as
    // DefaultRoomData/RoomsPreviews/Preview2 first, and then as Preview2 in the common bundle.
    for (const char* picture : {"Preview", "Character"}) {
        const std::string name = fmt::format("{}{}", picture, room);
        if (!Resources().Contains(fmt::format("DefaultRoomData/Rooms{}s/{}", picture, name))) {
            ExpectAsset(BundleOf("common"), name, "common");
        }
    }
    Open(bundle, "LocaleCSV", [this](const File& sheet) { ReadTexts(sheet); });

    // Filled by the next callback and read by the one for the orders, so the sheets must be opened
    // in this order.
    RoomObjectsConfig objects;
    Open(bundle, "_RoomConfig", [&](const File& file) {
        objects = *BundleOf(bundle).Load<RoomObjectsConfig>("_RoomConfig");
        for (const auto& object : objects.configs) {
            const Place place = file.At(fmt::format("roName=\"{}\"", object->roName));
            // A lookup by name gives back one object. If two share a name, at least one of them
            // gets the other back, and the pointers differ.
            Expect(objects.GetConfigByName(object->roName) == object, place,
                   "two objects are called " + object->roName);
            CheckObject(*object, place);
        }
        CheckDressing(objects, file.name);
    });
    TasksRoomConfig orders;
    Open(bundle, "TasksCSV", [&](const File& sheet) {
        orders = TasksParser::ParseCSV(sheet.text, room);
        CheckOrders(sheet, orders, objects);
        CheckOrdersCanBeFilled(sheet, orders);
    });
    Open(bundle, "DialogsCSV", [&](const File& sheet) {
        CheckDialogs(sheet, DialogsParser::ParseCSV(sheet.text, room), static_cast<int>(orders.Tasks.size()));
    });
}

void ContentCheck::CheckHolidayRooms() {
    for (const Holidays holiday : EnumValues<Holidays>()) {
        if (holiday == Holidays::None) continue;
        const std::string bundle(EnumName(holiday));
        Open(bundle, "_RoomConfig", [&](const File& file) {
            const auto objects = BundleOf(bundle).Load<RoomObjectsConfig>("_RoomConfig");
            CheckDressing(*objects, file.name);
            // What is always there, walls and floor, reaches the sides of the widest screen.
            float left = 0, right = 0;
            // Both edges start at the middle, 0, and move outwards. Objects that are neither
            // static nor preset are passed over, since the room must be wide enough without them.
            for (const auto& object : objects->configs) {
                if (!object->StaticBehaviour() && !object->PresetBehaviour()) continue;
                for (const RoomObjectViewInfo& view : object->views) {
                    const auto sprite = view.GetSpriteName(RoomObjectSkin::Default);
                    if (!sprite) continue;
                    const Rect bounds =
                        Require(RoomMaster::GetRoomObject(object->room, *sprite, Bundles::kStory), *sprite).Bounds();
                    // Bounds are relative to the layer's position: a layer at -6 whose sprite
                    // starts at -3 reaches -9, which is past the roughly 8.28 units needed.
                    left = std::min(left, view.position.x + bounds.min.x);
                    right = std::max(right, view.position.x + bounds.max.x);
                }
            }
            Expect(-left >= kWidestHalfWidth && right >= kWidestHalfWidth, file.name,
                   fmt::format("the room reaches {:.2f} and {:.2f} units from its middle, and the widest screen shows "
                               "{:.2f} to each side",
                               left, right, kWidestHalfWidth));
        });
    }
}

void ContentCheck::CheckDressing(const RoomObjectsConfig& objects, const Place& place) {
    using enum RoomObjectSkin;
    int dressed = 0;
    for (const auto& object : objects.configs) {
        if (!object->PresetBehaviour()) continue;
        // One layer that differs from the default look is enough, and it may be another layer for
        // each state. An object with one state drawn like the default in all its layers does not
        // count as dressed.
        const auto changes = [&](RoomObjectSkin look) {
            return std::ranges::any_of(object->views, [&](const RoomObjectViewInfo& view) {
                return view.GetSpriteName(Default) != view.GetSpriteName(look);
            });
        };
        if (changes(State1) && changes(State2) && changes(State3)) ++dressed;
    }
    Expect(dressed >= kFewestDressedObjects, place,
           fmt::format("{} objects stand in the room from the start and change with their orders; a room needs {}",
                       dressed, kFewestDressedObjects));
}

void ContentCheck::CheckObject(const RoomObjectConfig& object, const Place& place) {
    using enum RoomObjectSkin;
    const auto expectPicture = [&](const std::string& name) {
        Expect(BundleOf(StoryBundle(object.room)).Contains(name), place, "no sprite " + name);
    };
    // Static objects need no task picture, outline or icons, because CheckOrders lets no order
    // install them.
    if (object.behaviour != RoomObjectBehaviour::Static) {
        Expect(object.taskImage != nullptr, place, "no taskImage");
        // Three points are the fewest that enclose an area to tap.
        Expect(std::ranges::any_of(object.views, [](const auto& view) { return view.points.size() >= 3; }), place,
               "no layer has an outline to tap");
        // Trash may have any number of icons, but the sprites it does name must still exist.
        Expect(object.TrashBehaviour() || object.iconNames.size() == 3, place, "each of the three looks needs an icon");
    }
    std::ranges::for_each(object.iconNames, expectPicture);
    Expect(!object.views.empty(), place, "an object needs a layer");
    for (const RoomObjectViewInfo& view : object.views) {
        for (const RoomObjectSkin skin : {Default, State1, State2, State3}) {
            // Counting catches both a look that is missing and one given twice.
            Expect(std::ranges::count(view.skinInfos, skin, &RoomObjectSkinInfo::skin) == 1, place,
                   fmt::format("a layer needs the look {}, once", EnumName(skin)));
        }
        for (const RoomObjectSkinInfo& look : view.skinInfos) {
            // An empty name is allowed, so a layer can go without a sprite in some look.
            if (!look.spriteName.empty()) expectPicture(look.spriteName);
        }
    }
}

void ContentCheck::CheckOrders(const File& sheet, const TasksRoomConfig& orders, const RoomObjectsConfig& objects) {
    const int fewest = orders.RoomID == 0 ? kFewestFirstOrders : kFewestOrders;
    Expect(std::ssize(orders.Tasks) >= fewest, sheet.name, fmt::format("the room needs {} orders", fewest));
    std::set<std::string> installed;
    int id = 0;
    for (const auto& order : orders.Tasks) {
        const Place place = sheet.At(RowOf(*order));
        // The counter moves on with each row whatever its id, so one gap has the rows after it
        // reported as well: with ids 0, 1, 3, 4 both 3 and 4 fail.
        Expect(order->Key.id == id++, place, "ids must run from 0 without gaps or repeats");
        ExpectText(order->Name, place);
        const auto object = objects.GetConfigByName(order->RoomObject);
        Expect(object && object->behaviour != RoomObjectBehaviour::Static, place,
               "no object to install: " + order->RoomObject);
        // Together with the loop over the objects below, this pairs each object that is not static
        // with exactly one order.
        Expect(installed.insert(order->RoomObject).second, place, "another order installs " + order->RoomObject);
        for (const auto& reward : order->Rewards) ExpectItem(reward->key, place);
        std::set<GIKey> wanted;
        for (const ObjectiveInfo& objective : order->ObjectivesInfo) {
            ExpectItem(objective.item, place);
            Expect(wanted.insert(objective.item).second, place, objective.item.ToString() + " is asked for twice");
        }
        Expect(!wanted.empty(), place, "the order asks for nothing");
    }
    for (const auto& object : objects.configs) {
        Expect(object->behaviour == RoomObjectBehaviour::Static || installed.contains(object->roName), sheet.name,
               "no order installs " + object->roName);
    }
}

// An order can count only on the rewards of the orders that must come before it, whichever way the player goes.
void ContentCheck::CheckOrdersCanBeFilled(const File& sheet, const TasksRoomConfig& orders) {
    // Holds, by order id, what the player is sure to own once that order is delivered. An id in
    // the map also means that the order can be reached.
    std::map<int, std::set<GIKey>> ownedAfter;
    const auto isReached = [&](TaskKey key) { return ownedAfter.contains(key.id); };
    // Each pass reaches at least one more order while any can be reached, so as many passes as
    // orders are enough even if the sheet lists a chain backwards. If 0 needs 1 and 1 needs 2, the
    // passes reach 2, then 1, then 0.
    for (std::size_t pass = 0; pass < orders.Tasks.size(); ++pass) {
        for (const auto& order : orders.Tasks) {
            if (isReached(order->Key) || !std::ranges::all_of(order->RequiredTasks, isReached)) continue;
            // Starts from what earlier rooms left. The entry also marks the order as reached, so
            // later passes skip it and report nothing twice.
            std::set<GIKey>& owned = ownedAfter[order->Key.id] = m_Owned;
            // merge moves elements out of its source, so it gets a copy. Otherwise a second order
            // with the same requirement would find that set emptied.
            for (const TaskKey before : order->RequiredTasks) owned.merge(std::set(ownedAfter[before.id]));
            // Taken before this order's rewards are added, since they come too late to help fill
            // it.
            const std::set<GIKey> supply = EndlessSupply(owned);
            for (const ObjectiveInfo& objective : order->ObjectivesInfo) {
                Expect(supply.contains(objective.item), sheet.At(RowOf(*order)),
                       fmt::format("the player cannot make {} yet", objective.item));
            }
            for (const auto& reward : order->Rewards) owned.insert(reward->key);
        }
    }
    // Orders that require each other in a circle, or require an id that is not in the sheet, are
    // never reached and are named here.
    for (const auto& order : orders.Tasks) {
        Expect(isReached(order->Key), sheet.At(RowOf(*order)), "the order waits for one that can never be delivered");
    }
    // The room is done, so its sets may be emptied into m_Owned for the next one.
    for (auto& [id, owned] : ownedAfter) m_Owned.merge(owned);
}

// Finds the items the player can make without limit from single owned pieces. If an owned producer
// restores itself, drops B, and B merges into C, the result is B and C but not the producer, of
// which there is just one.
std::set<GIKey> ContentCheck::EndlessSupply(const std::set<GIKey>& owned) const {
    std::set<GIKey> supply;
    const std::function<void(const GIKey&, bool)> use = [&](const GIKey& key, bool isEndless) {
        const GIConfigPtr item = m_Items.GetConfig(key);
        // An unknown item ends the search. An endless one is followed only the first time it
        // enters the supply, which keeps producers that drop each other from recursing forever.
        if (!item || (isEndless && !supply.insert(key).second)) return;
        const auto useDrops = [&](const auto& producer, bool restores) {
            for (const auto& drop : producer.spawnPool) {
                // A producer that runs out still gives endless drops if it can itself be had
                // endlessly. A single one must restore itself.
                if (isEndless || restores) use(drop.value->key, true);
            }
        };
        if (const auto tapped = item->GetModule<ModuleConfigs::ClickSpawn>()) useDrops(*tapped, tapped->canRestore);
        if (const auto automatic = item->GetModule<ModuleConfigs::AutoSpawn>())
            useDrops(*automatic, automatic->CanRestore());
        const auto merge = item->GetModule<ModuleConfigs::Merge>();
        // Merging takes more than one piece, so a single owned item leads to no result.
        if (isEndless && merge && merge->canMerge) use(merge->mergeResult->key, true);
    };
    for (const GIKey& key : owned) use(key, false);
    return supply;
}

void ContentCheck::CheckDialogs(const File& sheet, const DialogsRoomConfig& dialogs, int orderCount) {
    std::vector<std::string> needed{DialogsRoomConfig::INTRO, DialogsRoomConfig::OUTRO};
    // Order ids run from 0 without gaps, as CheckOrders demands, so the count is enough to name
    // each order's dialog.
    for (int id = 0; id < orderCount; ++id) needed.push_back(DialogsRoomConfig::GetTaskDialogName(id));
    for (const std::string& name : needed) Expect(dialogs.GetDialog(name) != nullptr, sheet.name, "no dialog " + name);

    for (const DialogConfig& dialog : dialogs.dialogs) {
        // Starts empty for each dialog, so characters have to enter again in the next one.
        std::set<int> onStage;
        for (const Phrase& phrase : dialog.phrases) {
            const Place place = sheet.At(',' + phrase.key);
            ExpectText(phrase.key, place);
            Expect(!phrase.left.IsEmpty() || !phrase.right.IsEmpty(), place, "nobody speaks");
            CheckSpeaker(phrase.left, onStage, place);
            CheckSpeaker(phrase.right, onStage, place);
        }
    }
}

void ContentCheck::CheckSpeaker(const CharacterState& side, std::set<int>& onStage, const Place& place) {
    if (side.IsEmpty()) return;
    const auto [type, room] = side.characterKey;
    const bool isGuest = type == CharacterType::Customer1 || type == CharacterType::Customer2;
    // Guests belong to a room and are read from its own story bundle; the others are looked up
    // through RoomMaster.
    const auto character = isGuest ? BundleOf(StoryBundle(room)).Load<CharacterConfig>("_Character")
                                   : RoomMaster::GetCharacterConfig(type, room, Bundles::kStory);
    const auto& emotions = Require(character, EnumName(type)).emotions;
    ExpectText(character->characterNameKey, place);
    // The range is tested before the index is used. With 3 emotions, 0 to 2 are valid, and the one
    // chosen must also have a sprite.
    Expect(side.emotion >= 0 && side.emotion < std::ssize(emotions) && emotions[side.emotion].sprite, place,
           fmt::format("{} has no emotion {}", EnumName(type), side.emotion));
    // The character's type stays in the set until the dialog ends, so the motion is checked only
    // at the first appearance, and a missing entrance is reported once.
    const bool isNew = onStage.insert(static_cast<int>(type)).second;
    Expect(!isNew || side.motion == CharacterMotion::Enter || side.motion == CharacterMotion::Swap, place,
           fmt::format("{} has not entered", EnumName(type)));
}

} // namespace qb
