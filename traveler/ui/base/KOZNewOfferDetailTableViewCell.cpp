#include "traveler/ui/base/KOZNewOfferDetailTableViewCell.h"

#include "traveler/extensions/ui/ColorName.h"

void KOZNewOfferDetailTableViewCell::awakeFromNib() {
    UITableViewCell::awakeFromNib();
    auto background = std::make_shared<UIView>();
    background->setBackgroundColor(ColorName::gray60.color());
    selectedBackgroundView = background;
}
