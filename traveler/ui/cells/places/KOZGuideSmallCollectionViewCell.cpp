/*
 * Fills a small carousel tile from a guide that may be null. The model dequeues a tile and hands
 * itself over; the tile stores a copy and then writes the photo, badge, name, city and spacing
 * from it. The views are owned by the content view and reached through weak fields, which
 * buildInterface has to set before the first configuration. A separate static helper measures a
 * name, so a line count can be had without a tile.
 */
#include "traveler/ui/cells/places/KOZGuideSmallCollectionViewCell.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/ui/cells/support/CellOutlets.h"

namespace {
constexpr std::string_view kGuideSmallTile = "KOZGuideSmallCollectionViewCell";
}  // namespace

KOZGuideSmallCollectionViewCellModel::KOZGuideSmallCollectionViewCellModel(std::shared_ptr<KOZGuideProtocol> guide,
                                                                           bool isOneLine)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZGuideSmallCollectionViewCell>()), guide(std::move(guide)),
      isOneLine(isOneLine) {}

std::shared_ptr<UICollectionViewCell> KOZGuideSmallCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZGuideSmallCollectionViewCell>(collectionView, indexPath);
    cell->configure(*this);
    return cell;
}

// The measured height is compared with 15 points, and exactly 15 still counts as one line: a
// height of 15 gives 1, a height of 16 gives 2, and a height of 45 also gives 2. The width of 82
// and the medium 12 font have to match the name label made in buildInterface, or the count would
// no longer describe what the label draws.
int KOZGuideSmallCollectionViewCell::nameLabelLineCount(std::string_view name) {
    return ext::height(name, 82, ext::font::medium(12)) > 15 ? 2 : 1;
}

void KOZGuideSmallCollectionViewCell::buildInterface() {
    const auto content = contentView();
    auto photo = std::make_shared<UIImageView>(CGRect{11, 0, 64, 64});
    // The badge sits in the photo's lower right corner: 55 + 20 equals the photo's right edge, 11
    // + 64, and 44 + 20 equals its bottom edge, 64.
    auto badge = std::make_shared<UIImageView>(CGRect{55, 44, 20, 20});
    badge->setImage(UIImage::named("icKozunaGuideBadge"));
    auto name = std::make_shared<UILabel>(CGRect{2, 70, 82, 30});
    name->setFont(ext::font::medium(12));
    name->setNumberOfLines(2);
    auto city = std::make_shared<UILabel>(CGRect{2, 100, 82, 14});
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{photo, badge, name, city})
        content->addSubview(view);
    // Ties the city's top to the name's bottom with no gap, as the frames do: 70 + 30 = 100. It is
    // kept in a field because updateViews sets its constant again.
    auto bottom = std::make_shared<NSLayoutConstraint>(city, NSLayoutAttribute::top, NSLayoutRelation::equal, name,
                                                       NSLayoutAttribute::bottom, 1, 0);
    NSLayoutConstraint::activate({bottom});
    profileImageView = photo;
    kozunaguideImageView = badge;
    nameLabel = name;
    cityNameLabel = city;
    nameLabelConstraintBottom = bottom;
}

void KOZGuideSmallCollectionViewCell::awakeFromNib() {
    KOZCollectionViewCell2::awakeFromNib();
    contentView()->setTranslatesAutoresizingMaskIntoConstraints(false);
}

void KOZGuideSmallCollectionViewCell::configure(const KOZGuideSmallCollectionViewCellModel& item) {
    model = item;
    updateViews(item);
}

void KOZGuideSmallCollectionViewCell::updateViews(const KOZGuideSmallCollectionViewCellModel& item) {
    // The weak fields are empty until buildInterface has stored the views, so these lookups depend
    // on it having run.
    auto photo = koz_cells::outlet(profileImageView, kGuideSmallTile, "profileImageView");
    auto badge = koz_cells::outlet(kozunaguideImageView, kGuideSmallTile, "kozunaguideImageView");
    auto name = koz_cells::outlet(nameLabel, kGuideSmallTile, "nameLabel");
    auto city = koz_cells::outlet(cityNameLabel, kGuideSmallTile, "cityNameLabel");
    auto bottom = koz_cells::outlet(nameLabelConstraintBottom, kGuideSmallTile, "nameLabelConstraintBottom");
    const auto& guide = item.guide;
    std::optional<std::string> url;
    // A null guide, a guide without a profile image or an image without addresses leaves the url
    // unset instead of being dereferenced.
    if (const auto image = guide ? guide->profileImage() : nullptr)
        if (const auto urls = image->urls()) url = urls->medium();
    // Called with an unset url too, so that a reused tile does not keep the previous guide's
    // photo.
    ext::load(*photo, url);
    // Both states are written: the badge shows for a guide whose flag is true, and a null guide
    // hides it.
    badge->setHidden(!(guide && guide->kozunaGuide()));
    name->setText(guide ? guide->name() : std::string());
    city->setText(guide ? guide->locationTitle().value_or("") : std::string());
    bottom->setConstant(0);
}
