/*
 * Parses version texts, passes a loaded record through its controller's optional migration step,
 * and keeps the marks of one-time fixes in the preferences. The base step only logs and returns
 * the record, so a subclass overrides Brige to change it.
 */
#include "framework/save/migrations.hpp"

#include <array>
#include <charconv>

#include "engine/core/parse.hpp"
#include "engine/storage/prefs.hpp"

namespace qb {
namespace {

std::string FlagKey(std::string_view group, std::string_view flag, std::string_view version) {
    return fmt::format("Bridges_{}_{}_{}", group, flag, version);
}

/// A part of a version: its number, or 0 where it is not one.
int VersionPart(std::string_view text) {
    text = Trimmed(text);
    // std::from_chars accepts a minus but no plus, so one plus is dropped here. "+-5" keeps its
    // plus and therefore fails as a number, giving 0.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole part must be a number within int: "12" gives 12, while "3b", an empty part and an
    // overflow give 0.
    return error == std::errc() && stop == end ? number : 0;
}

} // namespace

REGISTER(BinaryBrigeConfig);

VersionStruct VersionStruct::Parse(std::string_view text) {
    std::array<int, 3> parts{};
    for (int& part : parts) {
        const auto dot = text.find('.');
        part = VersionPart(text.substr(0, dot));
        text = dot == text.npos ? std::string_view() : text.substr(dot + 1);
    }
    return {parts[0], parts[1], parts[2]};
}

std::shared_ptr<BaseData> BinaryBrigeConfig::Brige(std::shared_ptr<BaseData> data) {
    Log::Info("SetBrige {}", ClassName(*this));
    return data;
}

std::shared_ptr<BaseData> BrigeMaster::SetBrigeFromBinary(std::shared_ptr<BaseData> data,
                                                          const std::shared_ptr<AllBrigesConfig>& config) {
    return config && config->binaryBrigeConfig ? config->binaryBrigeConfig->Brige(std::move(data)) : data;
}

void BridgeFlags::SetFlag(std::string_view group, std::string_view flag, std::string_view version, int value) {
    Prefs::SetInt(FlagKey(group, flag, version), value);
}

bool BridgeFlags::GetFlag(std::string_view group, std::string_view flag, std::string_view version) {
    return Prefs::GetInt(FlagKey(group, flag, version)) == 1;
}

} // namespace qb
