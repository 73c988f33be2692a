/*
 * Turns the text of a sheet cell into items: a key, then optional blocks that give the item its
 * module states. ParseGIData splits the cell, passes each block to the parser of its kind and
 * attaches the state that comes back. A producer's block holds a queue of further items, written
 * either in counted groups or as a plain list.
 */
#include "board/sheets/item_text.hpp"

#include <algorithm>

#include "board/model/module_datas.hpp"
#include "content/csv/scripted_cell.hpp"

namespace qb::ParsingExtentions {
namespace {

using State = std::shared_ptr<ModuleDatas::Base>;

constexpr int kDefaultPrice = 5;
/// A mistyped count must not use up the memory.
constexpr int kLongestQueue = 10000;
constexpr std::string_view kPause = "pause";

/// The fallback is for a missing parameter, and one without a value is 0; every number of an item's states is at least
/// 0, and a value that is none is a fault.
int Number(const ScriptedBlock& block, std::string_view name, int fallback) {
    return block.Number<int>(name, Ranges::kAtLeast0, block.HasKey(name) ? 0 : fallback);
}

State ParseLocked(const ScriptedBlock& block) {
    const auto locked = std::make_shared<ModuleDatas::Locked>();
    locked->strength = Number(block, "Strength", 1);
    locked->blocksWisible = Number(block, "BlockVisible", 0) > 0;
    // -1: the web is not for sale.
    locked->unlockPrice = block.Number<int>("Price", Range::AtLeast(-1), block.HasKey("Price") ? 0 : kDefaultPrice);
    return locked;
}

State ParseBubble(const ScriptedBlock& block) {
    const GIKey rest = GIKey::Parse(block.TryGetValue<std::string>("InBubble").value_or("Coin3"));
    return ModuleDatas::Bubble::Create(Number(block, "Time", 60), Number(block, "Price", kDefaultPrice), rest);
}

State ParseRewind(const ScriptedBlock& block) {
    const auto rewind = std::make_shared<ModuleDatas::Rewind>();
    rewind->currentTimeRewind = static_cast<float>(Number(block, "ValueRewind", 300));
    return rewind;
}

/// "[Egg1;2,pause,Egg2;3,pause]": keys with counts, in groups that a pause closes. Null for a queue of another form.
State TryParseGroupedQueue(std::string text) {
    // Brackets and spaces go wherever they stand, so "[Egg1;2, pause]" reads the same as
    // "Egg1;2,pause".
    std::erase_if(text, [](char letter) { return letter == '[' || letter == ']' || letter == ' '; });

    GIDataList queue;
    std::vector<int> groups;
    int groupSize = 0;
    for (const std::string_view element : ParseValue::Split(text, ',')) {
        if (element == kPause) {
            // Closes the group and starts the next count from 0. The example above gives a queue
            // of five items and the groups 2 and 3.
            groups.push_back(std::exchange(groupSize, 0));
            continue;
        }
        const auto keyAndCount = ParseValue::Split(element, ';');
        // An element that is neither a pause nor a key with one count means the plain form. Null
        // makes ParseClickSpawn read the whole text again as a list, so "Egg1,Egg2" ends here at
        // its first element.
        if (keyAndCount.size() != 2) return nullptr;
        const GIKey key = GIKey::Parse(keyAndCount[0]);
        const auto count = ParseInteger(keyAndCount[1]);
        // Compared with the room left before anything is added, so a huge count neither overflows
        // a sum nor fills the memory. With 9999 items queued, a count of 2 exceeds the room of 1
        // and throws.
        if (count > kLongestQueue - std::ssize(queue)) throw Error("a DropQueue holds at most {} items", kLongestQueue);
        for (auto left = count; left > 0; --left, ++groupSize) queue.push_back(GIData::Create(key));
    }
    // Without a pause the whole queue is one group, which also ensures that the front read below
    // exists.
    if (groups.empty()) groups.push_back(groupSize);

    const auto producer = std::make_shared<ModuleDatas::ClickSpawn>();
    producer->dropQueue = std::move(queue);
    producer->contains = groups.front();
    // The first group is the current amount, and the later ones wait here in order; for groups 2
    // and 3 that leaves just 3.
    producer->m_DropQueueAmount.emplace(groups.begin() + 1, groups.end());
    return producer;
}

State ParseClickSpawn(const ScriptedBlock& block) {
    const std::string text = Require(block.TryGetValue<std::string>("DropQueue"), "the DropQueue of a #ClickSpawn");
    if (State grouped = TryParseGroupedQueue(text)) return grouped;

    const auto producer = std::make_shared<ModuleDatas::ClickSpawn>();
    producer->dropQueue = ParseGIDataList(ParseValue::GenericList<std::string>(text));
    producer->contains = Number(block, "Amount", 0);
    return producer;
}

State ParseGIDataBlock(const ScriptedBlock& block) {
    // The kind may stand anywhere in the block's name, and the first match in the order below
    // wins. A block that matches none yields null, and ParseGIData passes over it.
    const auto is = [&](std::string_view kind) { return block.Name().find(kind) != std::string::npos; };
    if (is("#Locked")) return ParseLocked(block);
    if (is("#Bubble")) return ParseBubble(block);
    if (is("#ClickSpawn")) return ParseClickSpawn(block);
    if (is("#Rewind")) return ParseRewind(block);
    return nullptr;
}

} // namespace

std::shared_ptr<GIData> ParseGIData(std::string_view text) {
    const ScriptedCell cell(text, '|', ':');
    if (cell.Name().empty()) return GIData::GetEmpty();

    auto data = GIData::Create(GIKey::Parse(cell.Name()));
    for (const ScriptedBlock& block : cell.GetAllBlocks()) {
        if (State state = ParseGIDataBlock(block)) data->modules.push_back(std::move(state));
    }
    return data;
}

GIDataList ParseGIDataList(const std::vector<std::string>& keys) {
    GIDataList items;
    // These texts are keys alone; no blocks are split off, so the items get no states here.
    for (const std::string& key : keys) items.push_back(GIData::Create(GIKey::Parse(key)));
    return items;
}

WeightedItems ParseGIDataWeightList(const WeightList<std::string>& texts) {
    WeightedItems items;
    for (const auto& [text, weight] : texts) {
        if (!Ranges::kAtLeast0.Holds(weight)) throw Error("the weight of {} is not {}", text, Ranges::kAtLeast0.Name());
        // Here each text is read in full, so a weighted item can carry states. A weight of 0
        // passes the check above and stays in the pool.
        items.push_back({ParseGIData(text), weight});
    }
    return items;
}

} // namespace qb::ParsingExtentions

namespace qb::TableRowExtentions {

std::string ColumnName(std::string_view column) { return std::string(column); }

std::string ColumnName(std::string_view group, std::string_view column) { return fmt::format("{}/{}", group, column); }

} // namespace qb::TableRowExtentions
