#include "traveler/features/accommodation/KOZAccommodationHomeBannerTableViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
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
    using A = NSLayoutAttribute;
    auto content = contentView();
    auto image = std::make_shared<UIImageView>();
    image->setUserInteractionEnabled(true);
    content->addSubview(image);
    viewConstraintTop = pinConstraint(image, A::top, content, A::top);
    viewConstraintBottom = pinConstraint(content, A::bottom, image, A::bottom);
    pinConstraint(image, A::left, content, A::left);
    pinConstraint(content, A::right, image, A::right);
    sizeConstraint(image, A::height, 100);
    auto button = std::make_shared<UIButton>();
    addFilling(image, button);
    std::weak_ptr<UIView> weak = std::static_pointer_cast<UIView>(shared_from_this());
    button->addTarget(
        [weak](UIControl&) {
            if (auto cell = std::dynamic_pointer_cast<KOZAccommodationHomeBannerTableViewCell>(weak.lock()))
                cell->handTheBannerOn();
        },
        UIControlEvents::touchUpInside);
    bannerImageView = image;
    bannerButton = button;
}

void KOZAccommodationHomeBannerTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(true);
}

void KOZAccommodationHomeBannerTableViewCell::configureWithModel(const KOZAccommodationHomeBannerTableViewCellModel& model) {
    model_ = model;
    if (auto top = viewConstraintTop.lock()) top->setConstant(model.margins.top);
    if (auto bottom = viewConstraintBottom.lock()) bottom->setConstant(model.margins.bottom);
    const auto& banner = model.banner;
    std::optional<std::string> picture;
    if (banner) {
        auto photos = banner->photos();
        auto urls = photos.empty() || !photos.front() ? nullptr : photos.front()->urls();
        if (urls) picture = urls->iosMedium();
    }
    auto image = bannerImageView.lock();
    if (image) {
        ext::load(*image, picture);
        for (auto old = image->gestureRecognizers(); const auto& recognizer : old) image->removeGestureRecognizer(recognizer);
        auto tap = std::make_shared<UITapGestureRecognizer>();
        std::weak_ptr<UIView> weak = std::static_pointer_cast<UIView>(shared_from_this());
        tap->addTarget([weak](UIGestureRecognizer& sender) {
            if (auto cell = std::dynamic_pointer_cast<KOZAccommodationHomeBannerTableViewCell>(weak.lock()))
                cell->bannerTapAction(sender);
        });
        image->addGestureRecognizer(tap);
    }
    if (auto button = bannerButton.lock()) button->setTitle(banner ? banner->title() : std::string(), UIControlState::normal);
}

void KOZAccommodationHomeBannerTableViewCell::bannerTapAction(UIGestureRecognizer&) { handTheBannerOn(); }

void KOZAccommodationHomeBannerTableViewCell::handTheBannerOn() {
    if (model_ && model_->touchHandler && model_->banner) model_->touchHandler(model_->banner);
}
