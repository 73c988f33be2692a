/*
 * Keeps a save as a flat list of named texts, found by linear search, and turns it into an
 * indented JSON array and back.
 */
#include "framework/save/data_full.hpp"

namespace qb {

void DataFull::ChangeData(const std::string& controller, std::string data) {
    if (controller.empty()) return Log::Error("Why do you want save null controller");
    const auto found = std::ranges::find(m_Data, controller, &JsonObjectRepository::ObjectType);
    JsonObjectRepository& entry = found != m_Data.end() ? *found : m_Data.emplace_back();
    // An empty text is stored as absent; GetData answers it like a missing entry.
    entry = {controller, data.empty() ? std::nullopt : std::optional(std::move(data))};
}

std::string DataFull::GetData(const std::string& controller) const {
    const auto found = std::ranges::find(m_Data, controller, &JsonObjectRepository::ObjectType);
    return found != m_Data.end() ? found->Object.value_or("") : "";
}

std::string DataFull::ToJson() const { return WriteJson(ToValue(m_Data), JsonStyle::Indented); }

void DataFull::AddFromJson(std::string_view json) {
    const Value list = ParseJson(json);
    if (!list.IsList()) throw Error("the save holds no list of records");
    // The whole list is converted before the first ChangeData, so a malformed entry throws while
    // m_Data is untouched. Of two entries with one name the later wins.
    for (const auto& entry : FromValue<std::vector<JsonObjectRepository>>(list)) {
        ChangeData(entry.ObjectType, entry.Object.value_or(""));
    }
}

} // namespace qb
