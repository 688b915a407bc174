#include "traveler/features/accommodation/KOZAccommodationHomeBannerTableViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/ui/cells/support/CellActions.h"
#include "traveler/ui/cells/support/CellConstraints.h"

KOZAccommodationHomeBannerTableViewCellModel::KOZAccommodationHomeBannerTableViewCellModel(
    std::shared_ptr<KOZBannerProtocol> banner, UIEdgeInsets margins, TouchHandler touchHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZAccommodationHomeBannerTableViewCell>()), banner(std::move(banner)),
      margins(margins), touchHandler(std::move(touchHandler)) {}

std::shared_ptr<UITableViewCell> KOZAccommodationHomeBannerTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZAccommodationHomeBannerTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZAccommodationHomeBannerTableViewCell::buildInterface() {
    auto content = contentView();
    auto image = std::make_shared<UIImageView>();
    auto button = std::make_shared<UIButton>();
    addFilling(content, image);
    addFilling(content, button);
    sizeConstraint(image, NSLayoutAttribute::height, 100);
    connectAction(*this, *button, &KOZAccommodationHomeBannerTableViewCell::bannerTapAction);
    bannerImageView = image;
    bannerButton = button;
}

void KOZAccommodationHomeBannerTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
}

void KOZAccommodationHomeBannerTableViewCell::configureWithModel(const KOZAccommodationHomeBannerTableViewCellModel& model) {
    model_ = model;
    const auto& banner = model.banner;
    std::optional<std::string> picture;
    if (banner) {
        auto photos = banner->photos();
        auto urls = photos.empty() || !photos.front() ? nullptr : photos.front()->urls();
        if (urls) picture = urls->medium();
    }
    if (auto image = bannerImageView.lock()) ext::load(*image, picture);
    if (auto button = bannerButton.lock()) button->setTitle(banner ? banner->title() : std::string(), UIControlState::normal);
}

void KOZAccommodationHomeBannerTableViewCell::bannerTapAction(UIControl&) {
    if (model_ && model_->touchHandler && model_->banner) model_->touchHandler(model_->banner);
}
