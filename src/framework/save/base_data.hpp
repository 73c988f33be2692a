#pragma once

#include "framework/prelude.hpp"

namespace qb {

/// The base of every saved record. Its controller edits it in place and marks it; the DataManager writes it.
/// A record class needs `DESCRIBE(PocketData, (BaseData), fields...)` and `REGISTER(PocketData)`. Files store the
/// registered name, so renaming the class loses saves.
class BaseData : public Object {
public:
    static constexpr StoredName kStoredNames[]{{"hasChanges", "HasChanges"}, {"savedVersion", "SavedVersion"}};

    /// Asks the next autosave to write this record.
    BaseData& MarkData() {
        hasChanges = true;
        return *this;
    }
    bool HasChanges() const { return hasChanges; }
    void SetHasChanges(bool value) { hasChanges = value; }

    /// The application's version at the last save; none for a record that was never saved.
    const std::optional<std::string>& SavedVersion() const { return savedVersion; }
    void SetSavedVersion(std::string version) { savedVersion = std::move(version); }

    // The form that the whole save holds. Reading throws on a text that is no T.
    std::string ToJson() const;
    template <class T>
    static std::shared_ptr<T> DeserializeFromJson(std::string_view json) {
        return FromValue<std::shared_ptr<T>>(ParseJson(json));
    }

private:
    bool hasChanges = true;
    std::optional<std::string> savedVersion;

    DESCRIBE(BaseData, (), hasChanges, savedVersion)
};

} // namespace qb
