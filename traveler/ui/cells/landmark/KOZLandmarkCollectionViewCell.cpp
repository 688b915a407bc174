/*
 * Shows a landmark as a photo with a caption beneath it. The item dequeues a tile and passes
 * itself on; the tile keeps that shared item, picks the picture address, starts the load and
 * writes the caption. buildInterface has to run first, because configuring reaches the views
 * through weak outlets and skips those that are empty. The static line count lets a caller measure
 * a caption without a tile.
 */
#include "traveler/ui/cells/landmark/KOZLandmarkCollectionViewCell.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/extensions/ui/UILabelExtensions.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"

KOZLandmarkCollectionViewCellModel::KOZLandmarkCollectionViewCellModel(std::string title,
                                                                       std::optional<std::string> photoUrl,
                                                                       std::shared_ptr<KOZPhotoProtocol> photo,
                                                                       bool isOneLine)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZLandmarkCollectionViewCell>()), title(std::move(title)),
      photoUrl(std::move(photoUrl)), photo(std::move(photo)), isOneLine(isOneLine) {}

std::shared_ptr<UICollectionViewCell> KOZLandmarkCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZLandmarkCollectionViewCell>(collectionView, indexPath);
    cell->configureWithModel(sharedSelf<KOZLandmarkCollectionViewCellModel>());
    return cell;
}

// The "#", the width of 120 and the font match what buildInterface and configureWithModel give the
// label. Change them together, or the count no longer fits the caption drawn. A measured height of
// exactly 20 still counts as one line.
int KOZLandmarkCollectionViewCell::nameLabelLineCount(std::string_view name) {
    return ext::height("#" + std::string(name), 120, ext::font::medium(14)) > 20 ? 2 : 1;
}

void KOZLandmarkCollectionViewCell::buildInterface() {
    auto content = contentView();
    auto image = std::make_shared<UIImageView>(CGRect{0, 0, 120, 80});
    auto label = std::make_shared<UILabel>(CGRect{0, 84, 120, 20});
    label->setFont(ext::font::medium(14));
    label->setNumberOfLines(2);
    // Without this the label's frame would become constraints of its own and clash with the three
    // below. The image keeps its plain frame.
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->addSubview(image);
    content->addSubview(label);
    using A = NSLayoutAttribute;
    // Ties the caption to the bottom of the content view; no constraint here fixes its top.
    auto bottom = std::make_shared<NSLayoutConstraint>(content, A::bottom, NSLayoutRelation::equal, label, A::bottom, 1, 0);
    // The name wraps at the item's width, the width its line count is measured at.
    auto leading = std::make_shared<NSLayoutConstraint>(label, A::leading, NSLayoutRelation::equal, content, A::leading, 1, 0);
    auto trailing =
        std::make_shared<NSLayoutConstraint>(content, A::trailing, NSLayoutRelation::equal, label, A::trailing, 1, 0);
    NSLayoutConstraint::activate({bottom, leading, trailing});
    imageView = image;
    titleLabel = label;
    titleLabelConstraintBottom = bottom;
}

void KOZLandmarkCollectionViewCell::configureWithModel(const std::shared_ptr<KOZLandmarkCollectionViewCellModel>& item) {
    if (!item) return;
    model = item;
    if (auto image = imageView.lock()) {
        // A photo record replaces the item's address even when it has no medium picture: the
        // result is then empty and photoUrl is not used as a fallback.
        std::optional<std::string> url = item->photoUrl;
        if (item->photo) {
            auto urls = item->photo->urls();
            url = urls ? urls->medium() : std::nullopt;
        }
        ext::load(*image, url);
    }
    if (auto label = titleLabel.lock()) ext::setAttributedString(*label, "#" + item->title, 2);
    if (auto bottom = titleLabelConstraintBottom.lock()) bottom->setConstant(0);
}
