/*
 * Builds a link by cutting the pattern at '<' and '>'; a pattern without both comes back whole,
 * even when an id is given.
 */
#include "traveler/app/routes/KOZIdRoute.h"

std::string idRouteLink(std::string_view pattern, const std::optional<std::string>& id) {
    const auto open = pattern.find('<');
    const auto close = pattern.find('>', open);
    if (open == std::string_view::npos || close == std::string_view::npos) return std::string(pattern);
    // Searching backwards from '<' finds the slash before the placeholder, which is dropped too.
    if (!id) return std::string(pattern.substr(0, pattern.rfind('/', open)));
    return std::string(pattern.substr(0, open)) + *id + std::string(pattern.substr(close + 1));
}
