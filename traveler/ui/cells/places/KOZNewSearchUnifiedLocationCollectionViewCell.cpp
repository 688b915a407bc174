/*
 * Turns a place, either a city with its country or a country alone, into a card with a picture and
 * styled text. The model holds the place and two text styles and works out the text and picture
 * address on request; the card asks for them at each configuration, after storing its copy of the
 * model. Unlike a checked lookup, the card's update skips a view that is gone.
 */
#include "traveler/ui/cells/places/KOZNewSearchUnifiedLocationCollectionViewCell.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"

namespace {

// The two styles of a model differ in font alone; sharing colour and alignment here keeps a city
// and its country looking like one block.
TextStyle locationCardStyle(const UIFont& font) {
    TextStyle style;
    style.font = font;
    style.color = ColorName::white.color();
    style.alignment = NSTextAlignment::center;
    return style;
}

}  // namespace

KOZNewSearchUnifiedLocationCollectionViewCellModel::KOZNewSearchUnifiedLocationCollectionViewCellModel(
    KOZLocationType type)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZNewSearchUnifiedLocationCollectionViewCell>()),
      type_(std::move(type)), bigStyle(locationCardStyle(ext::font::bold(18))),
      smallStyle(locationCardStyle(ext::font::semiBold(12))) {}

std::shared_ptr<UICollectionViewCell> KOZNewSearchUnifiedLocationCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewSearchUnifiedLocationCollectionViewCell>(collectionView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZNewSearchUnifiedLocationCollectionViewCellModel::LocationNameAndImageUrl
KOZNewSearchUnifiedLocationCollectionViewCellModel::locationNameAndImageUrl() const {
    // The city case is tried first, then the country case; a type that is neither gives empty text
    // and no picture address, which clears a reused card.
    if (const auto* city = type_.cityWithCountry()) {
        // The line break belongs to the country's run, so it carries the small style. City "Lyon"
        // with country "France" gives "Lyon" in the big style, then a break and "France" in the
        // small one.
        const std::string country = "\n" + city->countryName;
        return {TextStyle::join({{city->cityName, bigStyle}, {country, smallStyle}}), city->imageUrl};
    }
    if (const auto* place = type_.country()) return {bigStyle.apply(place->name), place->imageUrl};
    return {NSAttributedString(""), std::nullopt};
}

KOZNewSearchUnifiedLocationCollectionViewCell::KOZNewSearchUnifiedLocationCollectionViewCell()
    : KOZCollectionViewCell2(CGRect{0, 0, 120, 120}) {}

void KOZNewSearchUnifiedLocationCollectionViewCell::buildInterface() {
    auto image = std::make_shared<UIImageView>(contentView()->bounds());
    image->setContentMode(UIViewContentMode::scaleAspectFill);
    image->setClipsToBounds(true);
    contentView()->addSubview(image);
    imageView = image;

    // Centred in the 120-point card: 8 + 104 + 8 across and 36 + 48 + 36 down. Two lines are
    // allowed because a city's text contains a line break.
    auto label = std::make_shared<UILabel>(CGRect{8, 36, 104, 48});
    label->setNumberOfLines(2);
    contentView()->addSubview(label);
    locationLabel = label;
}

void KOZNewSearchUnifiedLocationCollectionViewCell::configureWithModel(
    const KOZNewSearchUnifiedLocationCollectionViewCellModel& value) {
    model_ = value;
    updateSubviews(value);
}

void KOZNewSearchUnifiedLocationCollectionViewCell::updateSubviews(
    const KOZNewSearchUnifiedLocationCollectionViewCellModel& value) {
    auto derived = value.locationNameAndImageUrl();
    // Locking yields null when the view was never built or has been released; the label and the
    // picture are then skipped independently of each other.
    if (auto label = locationLabel.lock()) label->setAttributedText(derived.text);
    if (auto image = imageView.lock()) ext::load(*image, derived.imageUrl);
}
