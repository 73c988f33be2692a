/*
 * Cuts a translated string into the title and text of a notification.
 */
#include "services/notifications/push_info.hpp"

namespace qb {

PushText PushText::FromPair(std::string_view pair) {
    const std::size_t slash = pair.find('/');
    if (slash == std::string_view::npos) return {std::string(pair), ""};
    const std::string_view rest = pair.substr(slash + 1);
    // "Hi/Come back/x" gives "Hi" and "Come back"; without a second slash the rest is kept whole.
    return {std::string(pair.substr(0, slash)), std::string(rest.substr(0, rest.find('/')))};
}

} // namespace qb
