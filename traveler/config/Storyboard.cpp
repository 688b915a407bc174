#include "traveler/config/Storyboard.h"

#include <array>

namespace {

// The storyboard files, in case order.
constexpr std::array<std::string_view, 12> kFiles{
    "Tutorial",
    "Main",
    "Main_v2",
    "Common",
    "Reservation",
    "Profile",
    "Ask",
    "NewSearch",
    "OfferDetail",
    "OfferList",
    "Search",
    "Wishlist",
};

}  // namespace

std::string_view Storyboard::filename() const { return kFiles[static_cast<std::size_t>(caseValue())]; }

namespace ext {

UIStoryboard storyboard(Storyboard name) { return UIStoryboard(std::string(name.filename())); }

}  // namespace ext
