// The saves read the flags sheet through the framework's reader, which is this one.

#include "content/resources/balance_master.hpp"
#include "framework/flags.hpp"

namespace qb {
namespace {

[[maybe_unused]] const bool kReaderSet = (Flags::SetReader([](std::string_view key, int fallback) {
                                              return BalanceMaster::GetFlagsConfig()->GetInt(key, fallback);
                                          }),
                                          true);

} // namespace
} // namespace qb
