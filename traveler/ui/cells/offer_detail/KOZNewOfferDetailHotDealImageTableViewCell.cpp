/*
 * Shows an offer's pictures as table rows whose height is settled before a picture loads. The
 * model's constructor turns the position into margins and the declared size into a height; the
 * cell later copies the model, starts the load and puts the same margins into its constraints. Row
 * height and constraints must agree, because the picture gets whatever height the margins leave.
 */
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailHotDealImageTableViewCell.h"

#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/catalogue/KOZOfferHotDeal.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/ui/cells/support/CellConstraints.h"

#include <cmath>

namespace {
// The room above the first picture and below the last.
constexpr CGFloat kDescriptiveImageMargin = 10;
}  // namespace

KOZNewOfferDetailHotDealImageTableViewModel::HotDealImagePosition KOZNewOfferDetailHotDealImageTableViewModel::position(
    std::size_t index, std::size_t count) {
    if (index == 0) return HotDealImagePosition::first;
    // Adding to the index, rather than subtracting from the unsigned count, keeps a count of 0
    // from wrapping round.
    if (index + 1 == count) return HotDealImagePosition::last;
    return HotDealImagePosition::middle;
}

KOZNewOfferDetailHotDealImageTableViewModel::KOZNewOfferDetailHotDealImageTableViewModel(
    std::shared_ptr<KOZDescriptiveImageProtocol> descriptiveImage, HotDealImagePosition position)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewOfferDetailHotDealImageTableViewCell>()),
      TableViewHeightable(UITableViewAutomaticDimension), descriptiveImage(std::move(descriptiveImage)) {
    topMargin_ = position == HotDealImagePosition::first ? kDescriptiveImageMargin : 0;
    bottomMargin_ = position == HotDealImagePosition::last ? kDescriptiveImageMargin : 0;
    // The margins must be set first, since the height adds them. A first picture declared 800 by
    // 1200 on a screen 375 wide has ratio 1.5 and height 562.5 + 10 = 572.5. ratio() reads the
    // member, not the parameter of the same name, which has been moved from.
    height = SCREEN_WIDTH() * ratio() + topMargin_ + bottomMargin_;
}

std::optional<std::string> KOZNewOfferDetailHotDealImageTableViewModel::imageUrl() const {
    const auto urls = descriptiveImage ? descriptiveImage->urls() : nullptr;
    return urls ? urls->medium() : std::nullopt;
}

CGFloat KOZNewOfferDetailHotDealImageTableViewModel::ratio() const {
    if (!descriptiveImage) return 0;
    const auto dimensions = descriptiveImage->dimensions();
    if (dimensions.empty() || !dimensions.front()) return 0;
    const auto width = static_cast<CGFloat>(dimensions.front()->width());
    const auto height = static_cast<CGFloat>(dimensions.front()->height());
    // Written as negations so that a NaN size fails too.
    if (!(width > 0) || !(height > 0)) return 0;
    const CGFloat ratio = height / width;
    return std::isfinite(ratio) ? ratio : 0;
}

std::shared_ptr<UITableViewCell> KOZNewOfferDetailHotDealImageTableViewModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewOfferDetailHotDealImageTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZNewOfferDetailHotDealImageTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    auto image = std::make_shared<UIImageView>();
    // Aspect fill can draw beyond the view when the picture's real shape differs from the declared
    // one, hence the clipping.
    image->setContentMode(UIViewContentMode::scaleAspectFill);
    image->setClipsToBounds(true);
    image->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->addSubview(image);
    pinConstraint(image, A::left, content, A::left);
    pinConstraint(content, A::right, image, A::right);
    topMarginConstraint = pinConstraint(image, A::top, content, A::top);
    botomMarginConstraint = pinConstraint(content, A::bottom, image, A::bottom);
    hotdealImageView = image;
}

void KOZNewOfferDetailHotDealImageTableViewCell::configureWithModel(
    const KOZNewOfferDetailHotDealImageTableViewModel& model) {
    model_ = model;
    selectionStyle = UITableViewCellSelectionStyle::none;
    if (auto image = hotdealImageView.lock()) ext::load(*image, model_->imageUrl(), nullptr, true);
    // A reused cell still holds the margins of its last picture, so a 0 has to be written as well.
    setConstant(topMarginConstraint, model_->topMargin());
    setConstant(botomMarginConstraint, model_->bottomMargin());
}
