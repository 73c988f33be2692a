/*
 * Writes a record's described fields as indented JSON text.
 */
#include "framework/save/base_data.hpp"

namespace qb {

std::string BaseData::ToJson() const { return WriteJson(WriteObject(*this, Format::Json), JsonStyle::Indented); }

} // namespace qb
