#pragma once

#include "board/model/gi_key.hpp"
#include "board/model/module_types.hpp"
#include "board/model/point.hpp"

namespace qb {

namespace ModuleDatas {

/// The saved state of one module of one item. The kinds are in module_datas.hpp.
class Base : public Object {
public:
    virtual GIModuleType ModuleType() const = 0;
    /// A state for another item. It shares nothing with this one.
    virtual std::shared_ptr<Base> Copy() const = 0;

    DESCRIBE(Base, ())
};

} // namespace ModuleDatas

/// One item as it is saved, on a board, in a queue or in storage. A live item edits this very object. The items that
/// sheets describe are const: Copy one to put it into play.
struct GIData : ModuleList<ModuleDatas::Base> {
    GIKey key;
    Point coordinates;

    /// An item without module states.
    static std::shared_ptr<GIData> Create(GIKey key, Point coordinates = {});
    static std::shared_ptr<GIData> GetEmpty() { return Create({}); }
    /// A plain key, without module states: how sheets that sell items name them.
    static std::shared_ptr<GIData> Parse(std::string_view text) { return Create(GIKey::Parse(text)); }

    std::shared_ptr<GIData> Copy() const { return CopyAt(coordinates); }
    std::shared_ptr<GIData> CopyAt(Point point) const;

    /// Whether it names no item at all.
    bool Empty() const { return key.collection.empty() || key.id == 0; }
    bool IsOverrided() const { return !modules.empty(); }

    /// The state of this class, which is added if the item has none yet.
    template <class T>
    std::shared_ptr<T> GetOrAddModule() {
        if (!HasModule<T>()) modules.push_back(std::make_shared<T>());
        return GetModule<T>();
    }

    DESCRIBE(GIData, (), key, coordinates, modules)
};

using GIDataList = std::vector<std::shared_ptr<GIData>>;

} // namespace qb
