#pragma once

#include <set>

#include "board/model/gi_config.hpp"
#include "content/resources/event_number.hpp"
#include "drive/content_overlay.hpp"
#include "engine/core/xml.hpp"
#include "engine/storage/bundle.hpp"
#include "shop/sheet/listing_items.hpp"

namespace qb {

struct CharacterState;
struct DialogsRoomConfig;
struct RoomObjectConfig;
struct RoomObjectsConfig;
struct TaskConfig;
struct TasksRoomConfig;

/// Reads all the content with the game's own parsers, and lists what is wrong with it as "file:row: fault".
/// The game must have been started, so that its resources are open.
class CSVTable;

class ContentCheck {
public:
    explicit ContentCheck(const ContentOverlay& content);

    const std::vector<std::string>& Faults() const { return m_Faults; }
    /// A resource as the project's source holds it, before the game is started.
    static std::string SourceOf(std::string_view resource);

private:
    /// "balance/QB Balance - Items:12".
    using Place = std::string;

    struct File {
        std::string name, text;

        /// The first line on which the text occurs. A "\n" in front makes it the beginning of a line.
        Place At(std::string_view part) const;
        Place Line(std::size_t line) const { return fmt::format("{}:{}", name, line); }
        /// The first line of a table, from its title row ("Boxes,,," or "Daily{Period:1d},,,") on, on which the
        /// text occurs; the title's line without one.
        Place InTable(std::string_view table, std::string_view part) const;
        /// The line of a table's data row, counted from 0; the file when it has no such table.
        Place DataRow(const CSVTable& table, std::size_t row) const;
    };

    /// Gives whether it holds.
    bool Expect(bool holds, const Place& place, std::string_view fault);
    /// An item that exists; a key of the first level is also looked for as it is written at the place, after all.
    void ExpectItem(const GIKey& key, const Place& place);
    void ExpectText(const std::string& key, const Place& place);
    void ExpectAsset(const AssetSource& source, const std::string& name, const Place& place);
    /// Runs the check on a bundle's file; a missing file, or one that its parser refuses, is a fault.
    void Open(const std::string& bundle, const std::string& name, const std::function<void(const File&)>& check);
    void OpenBalance(std::string_view sheet, const std::function<void(const File&)>& check);
    Bundle& BundleOf(const std::string& name);

    void ReadTexts(const File& sheet);

    // The balance sheets.
    void CheckBalance();
    void CheckItems(const File& sheet);
    void CheckMerge(const GIConfig& item, bool isTop, const Place& place);
    void CheckProducers(const GIConfig& item, const Place& place);
    void CheckTimedModules(const GIConfig& item, const Place& place);
    void CheckItemTexts(const GIConfig& item, const Place& place);
    void CheckConstants(const File& sheet);
    void CheckBubbles(const File& sheet);
    void CheckField(const File& sheet);
    void CheckLevels(const File& sheet);
    /// The guests' orders, which no room's sheet holds.
    void CheckGuestOrders(const File& sheet);
    void CheckFindMe(const File& sheet);
    void CheckRecipes(const File& recipeSheet, const File& idSheet);
    void CheckDailyChests(const File& drawSheet, const File& cohortSheet);
    void CheckDailyTasks(const File& sheet);
    void CheckDailyBonus(const File& sheet);
    void CheckShop(const File& sheet);
    /// Leaves out the listings that name an unknown item, as the game does, and gives them.
    using LeaveOut = std::function<std::vector<UnknownItem>(const ListingItems::Exists&)>;
    /// Every item that a listing of the sheet names, found as the game finds them: an unknown one is a fault, and so
    /// is a chain that a cell names without a level.
    void CheckListedItems(const File& sheet, const LeaveOut& leaveOut);
    /// A table that its section shows whole has a listing view for each of its rows.
    void CheckListingViews(const File& sheet);
    /// Every sheet of every bundle.
    void CheckNoNegativeNumbers();
    void CheckFeatureWords();

    // The festivals: their sheets, definitions, boards and art.
    /// Each festival that the schedule takes in turn, which the constants count.
    void CheckEvents();
    void CheckEvent(EventNumber event);
    void CheckEventShop(EventNumber event);

    // The rooms, in the order of the story.
    void CheckRoom(int room);
    void CheckObject(const RoomObjectConfig& object, const Place& place);
    void CheckHolidayRooms();
    void CheckDressing(const RoomObjectsConfig& objects, const Place& place);
    void CheckOrders(const File& sheet, const TasksRoomConfig& orders, const RoomObjectsConfig& objects);
    void CheckOrdersCanBeFilled(const File& sheet, const TasksRoomConfig& orders);
    void CheckDialogs(const File& sheet, const DialogsRoomConfig& dialogs, int orderCount);
    void CheckSpeaker(const CharacterState& side, std::set<int>& onStage, const Place& place);
    /// All that a player who owns these items can make as often as they like.
    std::set<GIKey> EndlessSupply(const std::set<GIKey>& owned) const;
    /// The story's flash sale draws from every item with a value: none of a chain that only a holiday or a festival
    /// uses. After the rooms, whose rewards the story owns.
    void CheckSaleItems();
    /// A key without its level reads as level 1, silently: each first level that `ExpectItem` met in a bundle's sheet
    /// is written there with its level, whichever sheet it is.
    void CheckLevelsAreWritten();

    // Scenes, templates, and the names that the code itself asks for.
    void CheckTemplate(const std::string& name);
    void CheckNamesIn(const File& file, const XmlElement& element);
    void CheckTapsAreHeard(const File& file, const Node& loaded);
    void CheckSources();
    /// Names, step ids, items and jumps of the lessons, and the migration's list of them.
    void CheckLessons();
    void CheckLessonStep(const File& file, const std::string& lesson, const XmlElement& step, bool isLast);

    const ContentOverlay& m_Content;
    std::map<std::string, std::shared_ptr<Bundle>> m_Bundles;
    std::set<std::string> m_TextKeys;
    GIBigConfig m_Items;
    /// Where `ExpectItem` met each chain's first level.
    std::set<std::pair<Place, std::string>> m_FirstLevels;
    /// The festivals that take turns, found by `CheckEvents`.
    std::vector<EventNumber> m_Events;
    /// The first board's free items, and the rewards of the rooms checked so far.
    std::set<GIKey> m_Owned;
    std::vector<std::string> m_Faults;
};

} // namespace qb
