#pragma once

#include "traveler/ui/base/KOZViewController.h"

#include <optional>
#include <string>

// The search screen. Least form: it keeps the query a link hands it.
class KOZSearchViewController : public KOZViewController {
public:
    KOZSearchViewController() = default;
    // Searched when the screen opens; no other effect when set.
    std::optional<std::string> queryFromDeeplink;
};
