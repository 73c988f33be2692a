#pragma once

#include "framework/save/migrations.hpp"

namespace qb {

/// The role of a component that owns one saved record. The record is named after the component's node.
class IDataController {
public:
    /// Hands over the record, in every scene's data stage. The controller keeps this very object and edits it.
    virtual void Load(std::shared_ptr<BaseData> data) = 0;
    /// Whether Load can take this record; a file may hold one of any class.
    virtual bool CanLoad(const BaseData& data) const = 0;
    /// Null when the record has no migration.
    virtual std::shared_ptr<qb::AllBrigesConfig> AllBrigesConfig() const = 0;
    /// Reads the record's entry of the whole save. When it throws, the record comes from its own file.
    virtual std::shared_ptr<BaseData> ParseData(const std::string& json) = 0;
    virtual std::shared_ptr<BaseData> CreateNewData() = 0;
    /// Smaller loads first.
    virtual int LoadOrder() const = 0;
    virtual std::shared_ptr<BaseData> GetData() const = 0;

protected:
    ~IDataController() = default;
};

/// For a data controller that brings its record up to date just before every full save.
class IDataWithSavePrepare {
public:
    virtual void PrepareToSave() = 0;

protected:
    ~IDataWithSavePrepare() = default;
};

/// For a data controller that checks its changed record just before the autosave writes it.
class IDataControllerValidatable {
public:
    virtual void ValidateSave() = 0;

protected:
    ~IDataControllerValidatable() = default;
};

/// All that a usual data controller needs: `class Pocket : public Controller<Pocket>, public
/// DataController<PocketData>`. One with a migration lists this base in its DESCRIBE, and its scene sets
/// `allBrigesConfig="Migrations/Pocket"`.
template <class Record>
class DataController : public IDataController {
public:
    /// Throws before the data stage.
    Record& Data() const { return Require(m_Data, "the controller's record"); }
    bool HasData() const { return m_Data != nullptr; }

    void Load(std::shared_ptr<BaseData> data) override {
        m_Data = std::dynamic_pointer_cast<Record>(data);
        AtDataLoaded();
    }
    bool CanLoad(const BaseData& data) const override { return dynamic_cast<const Record*>(&data) != nullptr; }
    std::shared_ptr<qb::AllBrigesConfig> AllBrigesConfig() const override { return m_AllBrigesConfig; }
    std::shared_ptr<BaseData> ParseData(const std::string& json) override {
        return json.empty() ? CreateNewData() : BaseData::DeserializeFromJson<Record>(json);
    }
    std::shared_ptr<BaseData> CreateNewData() override { return std::make_shared<Record>(); }
    int LoadOrder() const override { return 0; }
    std::shared_ptr<BaseData> GetData() const override { return m_Data; }

protected:
    ~DataController() = default;

    /// Runs when the record has arrived. In the start scene that happens again if the player picks the server's save.
    virtual void AtDataLoaded() {}

    std::shared_ptr<Record> m_Data;

private:
    std::shared_ptr<qb::AllBrigesConfig> m_AllBrigesConfig;

    DESCRIBE(DataController, (), m_AllBrigesConfig)
};

} // namespace qb
