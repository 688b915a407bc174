#include "traveler/ui/cells/insetable_rows/KOZInsetableBannerTableViewCell.h"

#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"

#include <cmath>

KOZInsetableBannerTableViewCellModel::KOZInsetableBannerTableViewCellModel(std::shared_ptr<KOZBanner> banner,
                                                                           CGFloat ratio, UIEdgeInsets inset,
                                                                           std::function<void()> handler)
    : TableViewCellModel(ext::reuseIdentifier<KOZInsetableBannerTableViewCell>()), Insetable(inset),
      handler(std::move(handler)), ratio(ratio), banner(std::move(banner)) {}

std::optional<std::string> KOZInsetableBannerTableViewCellModel::photoUrl() const {
    if (!banner) return std::nullopt;
    const auto photos = banner->photos();
    if (photos.empty() || !photos.front()) return std::nullopt;
    auto urls = photos.front()->urls();
    return urls ? urls->iosLarge() : std::nullopt;
}

std::shared_ptr<UITableViewCell> KOZInsetableBannerTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                        const IndexPath& indexPath) {
    auto cell = dequeue<KOZInsetableBannerTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZInsetableBannerTableViewCell::KOZInsetableBannerTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 45}) {}

void KOZInsetableBannerTableViewCell::buildInterface() {
    auto image = std::make_shared<UIImageView>(CGRect{0, 0, bounds().size.width, 45});
    // The tap recogniser sits on the image, which takes no touches unless told.
    image->setUserInteractionEnabled(true);
    contentView()->addSubview(image);
    bannerImageView = image;
}

void KOZInsetableBannerTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    auto image = bannerImageView.lock();
    if (!image) return;
    makeConstraints(image, [](ConstraintMaker& make) {
        make.height.equalTo(45);
        make.edges.equalToSuperview().inset(UIEdgeInsets{});
    });
    auto tap = std::make_shared<UITapGestureRecognizer>();
    std::weak_ptr<UIView> weak = std::static_pointer_cast<UIView>(shared_from_this());
    tap->addTarget([weak](UIGestureRecognizer&) {
        if (auto cell = std::dynamic_pointer_cast<KOZInsetableBannerTableViewCell>(weak.lock())) cell->tapped();
    });
    image->addGestureRecognizer(tap);
}

void KOZInsetableBannerTableViewCell::setModel(std::optional<KOZInsetableBannerTableViewCellModel> model) {
    model_ = std::move(model);
    const UIEdgeInsets inset = model_ ? model_->inset : UIEdgeInsets{};
    const CGFloat width = SCREEN_WIDTH() - inset.left - inset.right;
    bannerHeight_ = std::round(width * (model_ ? model_->ratio : 1));
    if (auto image = bannerImageView.lock()) ext::load(*image, model_ ? model_->photoUrl() : std::nullopt);
    updateConstraints();
}

void KOZInsetableBannerTableViewCell::updateConstraints() {
    if (model_) {
        if (auto image = bannerImageView.lock()) {
            const CGFloat height = bannerHeight_;
            const UIEdgeInsets inset = model_->inset;
            ::updateConstraints(image, [&](ConstraintMaker& make) { make.height.equalTo(height); });
            ::updateConstraints(image, [&](ConstraintMaker& make) { make.edges.equalToSuperview().inset(inset); });
            place();
        }
    }
    KOZTableViewCell::updateConstraints();
}

void KOZInsetableBannerTableViewCell::layoutSubviews() {
    KOZTableViewCell::layoutSubviews();
    place();
}

void KOZInsetableBannerTableViewCell::place() {
    auto image = bannerImageView.lock();
    if (!image) return;
    auto constant = [&](NSLayoutAttribute attribute, CGFloat fallback) {
        for (const auto& line : image->builderConstraints())
            for (const auto& made : line->layoutConstraints())
                if (made->isActive() && made->firstAttribute() == attribute) return made->constant();
        return fallback;
    };
    const CGFloat left = constant(NSLayoutAttribute::left, 0);
    const CGFloat right = -constant(NSLayoutAttribute::right, 0);
    const CGFloat width = std::max<CGFloat>(0, contentView()->bounds().size.width - left - right);
    image->setFrame(CGRect{left, constant(NSLayoutAttribute::top, 0), width, constant(NSLayoutAttribute::height, 45)});
}

void KOZInsetableBannerTableViewCell::tapped() {
    if (model_ && model_->handler) model_->handler();
}
