#pragma once

#include "traveler/ui/base/KOZViewController.h"

#include <cstdint>
#include <optional>
#include <string>

// The chat screen. Least form: the conversation it shows, by room, or by
// the guide when no room is given.
class KOZMessageDetailViewController : public KOZViewController {
public:
    KOZMessageDetailViewController() = default;
    std::optional<std::string> roomID;
    std::optional<std::int64_t> guideID;
    std::optional<std::string> guideName;
};
