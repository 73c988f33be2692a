#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "board/model/module_configs.hpp"
#include "board/model/module_datas.hpp"
#include "board/sheets/item_text.hpp"
#include "content/csv/csv_table.hpp"

namespace qb {

class GameItem;

using ModulePtr = std::shared_ptr<const ModuleConfigs::Base>;

/// A row of the Items sheet under one module's column group.
struct ModuleCells {
    const TableRow& row;
    std::string_view group;
    /// What a merge of the row's item may put in a bubble, from the bubble list.
    const WeightedItems& bubbles;

    template <class T>
    T Get(std::string_view column, T fallback = {}) const {
        return row.GetValue<T>(group, column, fallback);
    }
    template <class T>
    T Number(std::string_view column, Range range, T fallback) const {
        return row.Number<T>(group, column, range, fallback);
    }
    bool Flag(std::string_view column) const { return Get<bool>(column); }
    std::string Text(std::string_view column) const { return Get<std::string>(column); }
    ItemPattern Item(std::string_view column) const { return TableRowExtentions::ParseGIData(row, group, column); }
    GIDataList Items(std::string_view column) const { return TableRowExtentions::ParseGIDataList(row, group, column); }
    WeightedItems Pool(std::string_view column) const {
        return TableRowExtentions::ParseGIDataWeightList(row, group, column);
    }
};

/// What the info panel says of an item for one of its modules; nothing where the module leaves it to the others.
using ModuleInfo = std::function<std::optional<std::string>(const GameItem& item)>;

/// The kind of an item module as the Items sheet and the info panel know it. A module defines its kind beside its
/// controller (`ItemModule`, below), and the sheet's reader, the info panel and the content check walk the kinds.
struct ItemModuleKind {
    GIModuleType type = GIModuleType::Merge;
    /// Its column group in the Items sheet. A sheet without the group reads as if no item had the module.
    std::string_view group;
    /// The module of a row, or null where the row's item has none.
    std::function<ModulePtr(const ModuleCells& cells)> read;
    /// The whole of what the info panel says of an item; the first kind, by type, that says something speaks.
    ModuleInfo info;
    /// Where no kind speaks: what a tap on the item does, said before the item's place in its chain.
    ModuleInfo use;
    /// The texts that an item with the module needs: "{0}" is the item's key, "{1}" its chain.
    std::vector<std::string_view> texts;
};

namespace ItemModules {

/// Called as the program starts, before `main`, in whatever order the files come.
void Add(ItemModuleKind kind);
/// Every kind, by type: the order in which a row's modules are read and the info panel asks them.
const std::vector<ItemModuleKind>& All();
/// Crystals for each second of a timer skipped, where a row names no price.
inline constexpr float kDefaultSecPrice = 0.015f;
/// The groups of the Items sheet that are an item's own, not a module's.
inline constexpr std::array<std::string_view, 3> kItemGroups{"Key", "Value", "Base"};

} // namespace ItemModules

/// The reading that two kinds of producer share.
void ReadProducer(const ModuleCells& cells, ModuleConfigs::Producer& producer);

/// An item module of a column group whose column "In" switches it on; its other columns are read only then, by `read`.
/// Defined at namespace scope in the module's own .cpp, it registers the kind as the program starts:
///
///     const ItemModule<ModuleConfigs::Sell> kSell("Sell", [](const ModuleCells& cells, auto& sell) { ... });
template <class Config>
class ItemModule {
public:
    using Read = void (*)(const ModuleCells& cells, Config& config);

    /// What the info panel says of an item with the module (`ItemModuleKind`).
    struct Texts {
        ModuleInfo info;
        ModuleInfo use;
        std::vector<std::string_view> texts;
    };

    /// A group of no other columns than "In".
    ItemModule(std::string_view group, Texts texts) : ItemModule(group, Read{}, std::move(texts)) {}
    explicit ItemModule(std::string_view group, Read read, Texts texts = {}) {
        ItemModules::Add({Config::kType, group,
                          [read](const ModuleCells& cells) -> ModulePtr {
                              if (!cells.Flag("In")) return nullptr;
                              const auto module = std::make_shared<Config>();
                              if (read) read(cells, *module);
                              return module;
                          },
                          std::move(texts.info), std::move(texts.use), std::move(texts.texts)});
    }
    /// For a group whose other columns also decide whether a row has the module: `read` gives it, or null.
    ItemModule(std::string_view group, std::function<ModulePtr(const ModuleCells& cells)> read, Texts texts = {}) {
        ItemModules::Add({Config::kType, group, std::move(read), std::move(texts.info), std::move(texts.use),
                          std::move(texts.texts)});
    }
};

} // namespace qb
