/*
 * Shows an image across the screen in a table row whose height follows from the image's
 * proportions. The model reduces the given size to a ratio once, and height() combines it with the
 * screen width and insets on each call. The cell needs buildInterface(), then awakeFromNib(), then
 * setModel(): the first makes the view, the second its constraints, and the third only updates
 * those constraints and starts the image load.
 */
#include "traveler/ui/cells/insetable/KOZInsetableFullImageTableViewCell.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"

#include <cmath>

namespace {
// Height over width; 0 for a size that has no usable ratio.
CGFloat aspectRatio(CGSize size) {
    // Written as a negation so that a NaN width is turned away too, along with zero and negative
    // ones.
    if (!(size.width > 0)) return 0;
    const CGFloat ratio = size.height / size.width;
    // Catches a height that is negative, infinite or NaN. A size of 320 by 160 passes and gives
    // 0.5.
    return std::isfinite(ratio) && ratio > 0 ? ratio : 0;
}
}  // namespace

KOZInsetableFullImageTableViewCellModel::KOZInsetableFullImageTableViewCellModel(std::optional<std::string> imageUrl,
                                                                                 CGSize size,
                                                                                 std::optional<CGFloat> cornerRadius,
                                                                                 const UIEdgeInsets& inset)
    : TableViewCellModel(ext::reuseIdentifier<KOZInsetableFullImageTableViewCell>()), Insetable(inset),
      ratio(aspectRatio(size)), imageUrl(std::move(imageUrl)), cornerRadius(cornerRadius) {}

CGFloat KOZInsetableFullImageTableViewCellModel::height() const {
    // For a screen 375 wide, insets of 16 on both sides and a ratio of 0.5, this is (375 - 32) *
    // 0.5 = 171.5. Top and bottom insets aren't part of it; the edge constraints add them around
    // the image.
    return (SCREEN_WIDTH() - inset.left - inset.right) * ratio;
}

std::shared_ptr<UITableViewCell> KOZInsetableFullImageTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                           const IndexPath& indexPath) {
    auto cell = dequeue<KOZInsetableFullImageTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZInsetableFullImageTableViewCell::buildInterface() {
    auto view = std::make_shared<UIImageView>();
    view->setContentMode(UIViewContentMode::scaleAspectFill);
    contentView()->addSubview(view);
    fullImageView = view;
}

void KOZInsetableFullImageTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    if (auto view = fullImageView.lock()) {
        // Creates the edge and height constraints that setModel() later updates, so the same edges
        // and height have to be named in both places.
        makeConstraints(view, [](ConstraintMaker& make) {
            make.edges.equalToSuperview().inset(UIEdgeInsets{}).priority(ConstraintPriority::required);
            make.height.equalTo(200).priority(ConstraintPriority::required);
        });
    }
}

void KOZInsetableFullImageTableViewCell::setModel(std::optional<KOZInsetableFullImageTableViewCellModel> model) {
    // An empty model is ignored: the earlier model, image and layout stay.
    if (!model) return;
    model_ = std::move(model);
    auto view = fullImageView.lock();
    if (!view) return;
    ext::load(*view, model_->imageUrl);
    const auto inset = model_->inset;
    const auto height = model_->height();
    ::updateConstraints(view, [&](ConstraintMaker& make) {
        make.edges.equalToSuperview().inset(inset).priority(ConstraintPriority::required);
        make.height.equalTo(height).priority(ConstraintPriority::required);
    });
    // Without a radius the layer keeps its earlier value, but masking goes off, so that leftover
    // radius no longer cuts the image's corners.
    if (model_->cornerRadius) view->layer().cornerRadius = *model_->cornerRadius;
    view->layer().masksToBounds = model_->cornerRadius.has_value();
}
