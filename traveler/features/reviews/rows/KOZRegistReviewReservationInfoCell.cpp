#include "traveler/features/reviews/rows/KOZRegistReviewReservationInfoCell.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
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
#include "traveler/ui/cells/support/CellConstraints.h"

namespace {

// The row's margin on every side, and the guide's round photo beside the texts.
constexpr CGFloat kReservationInfoMargin = 20;
constexpr CGFloat kReservationInfoPhotoSize = 44;
constexpr CGFloat kReservationInfoPhotoSpacing = 12;

}  // namespace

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
    using A = NSLayoutAttribute;
    auto content = contentView();
    const CGFloat textLeft = kReservationInfoMargin + kReservationInfoPhotoSize + kReservationInfoPhotoSpacing;
    const CGFloat textWidth = bounds().size.width - textLeft - kReservationInfoMargin;
    auto picture = std::make_shared<UIImageView>(CGRect{kReservationInfoMargin, kReservationInfoMargin, kReservationInfoPhotoSize, kReservationInfoPhotoSize});
    picture->layer().cornerRadius = kReservationInfoPhotoSize / 2;
    picture->layer().masksToBounds = true;
    content->addSubview(picture);
    profileImageView = picture;
    pinConstraint(picture, A::top, content, A::top, kReservationInfoMargin);
    pinConstraint(picture, A::left, content, A::left, kReservationInfoMargin);
    sizeConstraint(picture, A::width, kReservationInfoPhotoSize);
    sizeConstraint(picture, A::height, kReservationInfoPhotoSize);
    auto name = std::make_shared<UILabel>(CGRect{textLeft, kReservationInfoMargin, textWidth, 18});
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
    // The name and the title beside the photo, the title under the name on
    // up to two lines; the row holds the taller of the photo and the texts.
    pinConstraint(name, A::top, content, A::top, kReservationInfoMargin);
    pinConstraint(title, A::top, name, A::bottom, 2);
    for (const auto& text : {name, title}) {
        pinConstraint(text, A::left, picture, A::right, kReservationInfoPhotoSpacing);
        pinConstraint(content, A::right, text, A::right, kReservationInfoMargin);
    }
    for (const std::shared_ptr<UIView>& lowest : {std::shared_ptr<UIView>(picture), std::shared_ptr<UIView>(title)})
        NSLayoutConstraint::activate({std::make_shared<NSLayoutConstraint>(
            content, A::bottom, NSLayoutRelation::greaterThanOrEqual, lowest, A::bottom, 1, kReservationInfoMargin)});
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
