#pragma once

#include "framework/save/base_data.hpp"

namespace qb {

/// "1.12.3" as three numbers; a part that is missing or no number is 0.
struct VersionStruct {
    int Major = 0, Middle = 0, Minor = 0;

    static VersionStruct Parse(std::string_view text);
    auto operator<=>(const VersionStruct&) const = default;

    DESCRIBE(VersionStruct, (), Major, Middle, Minor)
};

/// A step for the JSON text of one version. Migration assets may list these; loading applies none of them.
struct BrigeConfig {
    VersionStruct version;

    DESCRIBE(BrigeConfig, (), version)
};

/// A controller's migration step. It sees the record at every load, whatever its source and age, and gives it back
/// changed in place or as an object of a newer class.
class BinaryBrigeConfig : public Object {
public:
    virtual std::shared_ptr<BaseData> Brige(std::shared_ptr<BaseData> data);

    DESCRIBE(BinaryBrigeConfig, ())
};

/// The migration asset of one data controller:
/// `<AllBrigesConfig><binaryBrigeConfig class="PocketBrige"/></AllBrigesConfig>`.
struct AllBrigesConfig {
    std::vector<BrigeConfig> brigeConfigs;
    std::shared_ptr<BinaryBrigeConfig> binaryBrigeConfig;

    DESCRIBE(AllBrigesConfig, (), brigeConfigs, binaryBrigeConfig)
};

namespace BrigeMaster {

/// Without an asset, or without a step in it, the record stays as it is.
std::shared_ptr<BaseData> SetBrigeFromBinary(std::shared_ptr<BaseData> data,
                                             const std::shared_ptr<AllBrigesConfig>& config);

} // namespace BrigeMaster

/// Marks of one-time fixes. They are preferences, so a fix does not run again when the records are replaced.
namespace BridgeFlags {

void SetFlag(std::string_view group, std::string_view flag, std::string_view version, int value);
/// Whether the mark is 1.
bool GetFlag(std::string_view group, std::string_view flag, std::string_view version);

} // namespace BridgeFlags
} // namespace qb
