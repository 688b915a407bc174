#pragma once

#include <memory>
#include <string>
#include <string_view>

class KOZOfferLeastProtocol;

// The item category analytics send for an offer: its category info's code,
// empty without one.
std::string homeItemCategory(const KOZOfferLeastProtocol& offer);

// Posts "add_to_wishlist" for the home screen and `section` when a card
// reports that `offer` is now wished; a removal posts nothing.
void postHomeWishAdded(std::string_view section, const std::shared_ptr<KOZOfferLeastProtocol>& offer, bool wished);
