#pragma once

#include "platform/foundation/url/URL.h"

#include <optional>
#include <string>

// A banner's link from an answer, as an address the application may open:
// one of its own scheme, http or https. Anything else (empty, unparsable,
// script, file) gives none.
std::optional<URL> openableBannerLink(const std::string& link);

// Opens a banner's link through the navigator when openableBannerLink
// accepts it. Returns whether it opened.
bool openBannerLink(const std::string& link);
