#pragma once

#include <string>

// Opens a banner's link through the navigator when it is an address of the
// application's own scheme, http or https; anything else (empty, unparsable,
// script, file) opens nothing. Returns whether it opened.
bool openBannerLink(const std::string& link);
