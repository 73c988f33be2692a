#pragma once

#include <map>
#include <string>

namespace qb {

/// What a scene file may name: every registered component, by its kind (the family it derives from, such as the
/// lessons' activators or the windows), with the fields that a file sets, their types, and the first sentence of the
/// class's comment. `quillbrook-drive --describe` prints it.
std::string DescribeComponents();

/// The first sentence of each class's comment in the sources, by its registered name. Made by the build.
const std::map<std::string, std::string, std::less<>>& ClassComments();

} // namespace qb
