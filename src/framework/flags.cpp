/*
 * Forwards flag lookups to one shared reader, which must be set before the first lookup.
 */
#include "framework/flags.hpp"

#include "framework/prelude.hpp"

namespace qb::Flags {
namespace {

// Made on first use, so even a static initialiser may call SetReader.
Reader& Current() {
    static Reader reader;
    return reader;
}

} // namespace

void SetReader(Reader reader) { Current() = std::move(reader); }

int GetInt(std::string_view key, int fallback) {
    if (!Current()) throw Error("The flags sheet has no reader");
    return Current()(key, fallback);
}

} // namespace qb::Flags
