#include "traveler/features/reviews/rows/KOZRegistReviewReservationInfoCell.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZReviewNew.h"
#include "traveler/models/places/KOZGuide.h"

KOZRegistReviewReservationInfoModel::KOZRegistReviewReservationInfoModel(
    std::shared_ptr<KOZReviewNewProtocol> reviewNew)
    : TableViewCellModel(std::string(kKOZRegistReviewReservationInfoCell)), reviewNew(std::move(reviewNew)) {}

std::shared_ptr<UITableViewCell> KOZRegistReviewReservationInfoModel::cellForTableView(UITableView& tableView,
                                                                                       const IndexPath& indexPath) {
    auto cell = dequeue<KOZRegistReviewReservationInfoCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZRegistReviewReservationInfoModel>());
    return cell;
}

KOZRegistReviewReservationInfoCell::KOZRegistReviewReservationInfoCell()
    : KOZSeparatorTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 84}) {}

void KOZRegistReviewReservationInfoCell::buildInterface() {
    auto content = contentView();
    const CGFloat textLeft = 20 + 44 + 12;
    const CGFloat textWidth = bounds().size.width - textLeft - 20;
    auto picture = std::make_shared<UIImageView>(CGRect{20, 20, 44, 44});
    picture->layer().cornerRadius = 22;
    picture->layer().masksToBounds = true;
    content->addSubview(picture);
    profileImageView = picture;
    auto name = std::make_shared<UILabel>(CGRect{textLeft, 20, textWidth, 18});
    name->setFont(ext::font::regular(13));
    name->setTextColor(ColorName::gray600.color());
    content->addSubview(name);
    offerInfoLabel = name;
    auto title = std::make_shared<UILabel>(CGRect{textLeft, 40, textWidth, 24});
    title->setFont(ext::font::semiBold(16));
    title->setTextColor(ColorName::gray800.color());
    title->setNumberOfLines(2);
    content->addSubview(title);
    reservationTitleLabel = title;
}

void KOZRegistReviewReservationInfoCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    // One physical pixel across the whole screen, not the base's inset line.
    bottomSeparatorFrame = CGRect{0, 0, SCREEN_WIDTH(), 1.0 / UIWindow::screenScale()};
}

void KOZRegistReviewReservationInfoCell::configureWithModel(
    const std::shared_ptr<KOZRegistReviewReservationInfoModel>& value) {
    model = value;
    const auto reviewNew = value ? value->reviewNew : nullptr;
    const auto guide = reviewNew ? reviewNew->guide() : nullptr;
    const auto offer = reviewNew ? reviewNew->offer() : nullptr;
    const auto photo = guide ? guide->profileImage() : nullptr;
    const auto urls = photo ? photo->urls() : nullptr;
    if (auto picture = profileImageView.lock())
        ext::load(*picture, urls ? urls->small() : std::nullopt, PLACEHOLDER_PROFILE_BIG(), true);
    if (auto name = offerInfoLabel.lock()) name->setText(guide ? guide->name() : std::string());
    if (auto title = reservationTitleLabel.lock()) title->setText(offer ? offer->title() : std::string());
}
