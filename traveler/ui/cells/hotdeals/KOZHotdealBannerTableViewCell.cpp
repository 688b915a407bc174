#include "traveler/ui/cells/hotdeals/KOZHotdealBannerTableViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/catalogue/KOZBannerInOffers.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/ui/cells/support/CellActions.h"
#include "traveler/ui/cells/support/CellConstraints.h"

KOZHotdealBannerTableViewCellModel::KOZHotdealBannerTableViewCellModel(
    std::vector<std::shared_ptr<KOZBannerInOffersProtocol>> banners, bool needUseSecontPhoto,
    TouchHandler touchButtonHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZHotdealBannerTableViewCell>()), banners(std::move(banners)),
      needUseSecontPhoto(needUseSecontPhoto), touchButtonHandler(std::move(touchButtonHandler)) {}

std::optional<std::string> KOZHotdealBannerTableViewCellModel::imageURL(std::size_t page) const {
    if (page >= banners.size() || !banners[page]) return std::nullopt;
    const auto photos = banners[page]->photos();
    if (photos.empty()) return std::nullopt;
    const auto& photo = (needUseSecontPhoto && photos.size() > 1) ? photos[1] : photos[0];
    const auto urls = photo ? photo->urls() : nullptr;
    return urls ? urls->medium() : std::nullopt;
}

std::shared_ptr<UITableViewCell> KOZHotdealBannerTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                     const IndexPath& indexPath) {
    auto cell = dequeue<KOZHotdealBannerTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZHotdealBannerTableViewCell::buildInterface() {
    auto content = contentView();
    auto image = std::make_shared<UIImageView>();
    auto button = std::make_shared<UIButton>();
    button->setAccessibilityIdentifier("hotdeal.banner");
    addFilling(content, image);
    addFilling(content, button);
    sizeConstraint(image, NSLayoutAttribute::height, 200);
    connectAction(*this, *button, &KOZHotdealBannerTableViewCell::bannerTapAction);
    bannerImageView = image;
    bannerButton = button;
}

void KOZHotdealBannerTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
}

void KOZHotdealBannerTableViewCell::configureWithModel(const KOZHotdealBannerTableViewCellModel& model) {
    model_ = model;
    currentPage_ = 0;
    if (auto image = bannerImageView.lock()) ext::load(*image, model.imageURL(0));
}

void KOZHotdealBannerTableViewCell::showPage(std::size_t page) {
    if (!model_ || page >= model_->banners.size()) return;
    currentPage_ = page;
    if (auto image = bannerImageView.lock()) ext::load(*image, model_->imageURL(page));
}

void KOZHotdealBannerTableViewCell::bannerTapAction(UIControl&) {
    if (!model_ || !model_->touchButtonHandler || currentPage_ >= model_->banners.size()) return;
    model_->touchButtonHandler(model_->banners[currentPage_]);
}
