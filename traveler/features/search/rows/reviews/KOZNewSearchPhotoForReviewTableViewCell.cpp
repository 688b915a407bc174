/*
 * Shows one review photo as a full-width row with a thin line beneath it. The model finds the
 * photo's large address and hands itself to a dequeued cell, which keeps a copy and loads the
 * image. The content view owns the image view and the line, while the cell refers to them weakly
 * and checks each before use. buildInterface must run before awakeFromNib, which thins the line
 * through the constraint made there.
 */
#include "traveler/features/search/rows/reviews/KOZNewSearchPhotoForReviewTableViewCell.h"

#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"

namespace {

// The photo's frame inside the row: 16 in from the sides, the line below it.
constexpr CGFloat kReviewPhotoInset = 16;
constexpr CGFloat kReviewPhotoBottomSpace = 18;

}  // namespace

KOZNewSearchPhotoForReviewTableViewCellModel::KOZNewSearchPhotoForReviewTableViewCellModel(
    std::shared_ptr<KOZPhotoProtocol> photo)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewSearchPhotoForReviewTableViewCell>()), photo(std::move(photo)) {}

std::optional<std::string> KOZNewSearchPhotoForReviewTableViewCellModel::imageUrl() const {
    // A missing photo and a photo without addresses both end as no address.
    const auto urls = photo ? photo->urls() : nullptr;
    return urls ? urls->large() : std::nullopt;
}

std::shared_ptr<UITableViewCell> KOZNewSearchPhotoForReviewTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewSearchPhotoForReviewTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZNewSearchPhotoForReviewTableViewCell::KOZNewSearchPhotoForReviewTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), layoutHeight}) {}

void KOZNewSearchPhotoForReviewTableViewCell::buildInterface() {
    // In a row 375 wide the photo is 343 wide and 280 - 18 - 1 = 261 high, and the line sits at
    // 279.
    const CGFloat width = bounds().size.width;
    auto photo = std::make_shared<UIImageView>(
        CGRect{kReviewPhotoInset, 0, width - 2 * kReviewPhotoInset, layoutHeight - kReviewPhotoBottomSpace - 1});
    photo->setContentMode(UIViewContentMode::scaleAspectFill);
    // Aspect fill lets the image overflow its frame; unclipped, it would draw over the line and
    // the side insets.
    photo->setClipsToBounds(true);
    contentView()->addSubview(photo);
    photoImageView = photo;

    auto line = std::make_shared<UIView>(CGRect{kReviewPhotoInset, layoutHeight - 1, width - 2 * kReviewPhotoInset, 1});
    line->setBackgroundColor(ColorName::gray200.color());
    contentView()->addSubview(line);
    auto height = line->heightAnchor().constraintEqualToConstant(1);
    height->setActive(true);
    lineViewHeightConstraint = height;
}

void KOZNewSearchPhotoForReviewTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    // On a screen of scale 3 the line becomes a third of a point thick.
    if (auto height = lineViewHeightConstraint.lock()) height->setConstant(1.0 / UIWindow::screenScale());
}

void KOZNewSearchPhotoForReviewTableViewCell::configureWithModel(const KOZNewSearchPhotoForReviewTableViewCellModel& value) {
    model = value;
    // The call is made even without an address: skipping it would leave a reused cell with its
    // former photo.
    if (auto photo = photoImageView.lock()) ext::load(*photo, value.imageUrl());
}
