#pragma once

#include "framework/prelude.hpp"

namespace qb {

/// One entry of a whole save.
struct JsonObjectRepository {
    /// The record's name.
    std::string ObjectType;
    /// The record's JSON text, encoded; absent for an empty text.
    std::optional<std::string> Object;

    DESCRIBE(JsonObjectRepository, (), ObjectType, Object)
};

/// A whole save: an encoded copy of every record, in the order in which they first came.
class DataFull {
public:
    /// Adds or replaces an entry.
    void ChangeData(const std::string& controller, std::string data);
    /// Empty for a missing entry.
    std::string GetData(const std::string& controller) const;
    const std::vector<JsonObjectRepository>& GetRepositories() const { return m_Data; }

    // The form of the file and of the upload: a JSON array of the entries.
    std::string ToJson() const;
    /// Entries that the text lacks stay. Throws, changing nothing, on a text that is no such array.
    void AddFromJson(std::string_view json);

private:
    std::vector<JsonObjectRepository> m_Data;
};

} // namespace qb
