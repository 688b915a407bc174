/*
 * Provides two rows of the course page: a photo and the closing footer. The photo's model hands
 * itself to a dequeued cell, which keeps it and loads its address into an image view made once in
 * buildInterface(). The footer carries no data, so its model returns the cell without a configure
 * step.
 */
#include "traveler/features/offer_detail/rows/KOZNewOfferDetailCourseImageTableViewCell.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"

KOZNewOfferDetailCourseImageTableViewModel::KOZNewOfferDetailCourseImageTableViewModel(std::string urlString)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewOfferDetailCourseImageTableViewCell>()),
      imageUrl(std::move(urlString)) {}

std::shared_ptr<UITableViewCell> KOZNewOfferDetailCourseImageTableViewModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewOfferDetailCourseImageTableViewCell>(tableView, indexPath);
    cell->configure(sharedSelf<KOZNewOfferDetailCourseImageTableViewModel>());
    return cell;
}

KOZNewOfferDetailCourseImageTableViewCell::KOZNewOfferDetailCourseImageTableViewCell()
    : KOZNewOfferDetailTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 200}) {}

void KOZNewOfferDetailCourseImageTableViewCell::buildInterface() {
    selectionStyle = UITableViewCellSelectionStyle::none;
    // Insets of 52 on the left and 16 on the right make up the 68, so a 375-point row gives a
    // photo 307 wide. Vertically, 8 + 184 + 8 fills the row's 200 points.
    auto image = std::make_shared<UIImageView>(CGRect{52, 8, bounds().size.width - 68, 184});
    image->setContentMode(UIViewContentMode::scaleAspectFill);
    // Aspect fill lets a photo overflow the view's frame; clipping cuts that off and also makes
    // the rounded corners apply to the picture.
    image->setClipsToBounds(true);
    image->layer().cornerRadius = 4;
    contentView()->addSubview(image);
    courseImageView = image;
}

void KOZNewOfferDetailCourseImageTableViewCell::configure(
    const std::shared_ptr<KOZNewOfferDetailCourseImageTableViewModel>& newModel) {
    model = newModel;
    // With a null model nothing is loaded, and the image view stays as it was.
    if (!model) return;
    if (auto image = courseImageView.lock()) ext::load(*image, model->imageUrl);
}

KOZNewOfferDetailCourseFooterTableViewModel::KOZNewOfferDetailCourseFooterTableViewModel()
    : TableViewCellModel(ext::reuseIdentifier<KOZNewOfferDetailCourseFooterTableViewCell>()) {}

// Lets the caller choose the reuse identifier, and so a different registered cell, as well as the
// initial selection.
KOZNewOfferDetailCourseFooterTableViewModel::KOZNewOfferDetailCourseFooterTableViewModel(std::string reuseIdentifier,
                                                                                         bool selected)
    : TableViewCellModel(std::move(reuseIdentifier), selected) {}

std::shared_ptr<UITableViewCell> KOZNewOfferDetailCourseFooterTableViewModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    return cell(tableView, indexPath);
}

KOZNewOfferDetailCourseFooterTableViewCell::KOZNewOfferDetailCourseFooterTableViewCell()
    : KOZNewOfferDetailTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 25}) {}

void KOZNewOfferDetailCourseFooterTableViewCell::buildInterface() {
    selectionStyle = UITableViewCellSelectionStyle::none;
    // Same x, width and colour as the line of the timeline entries, and as tall as the row, so the
    // timeline runs on through the footer without a break.
    auto line = std::make_shared<UIView>(CGRect{27, 0, 1, 25});
    line->setBackgroundColor(ColorName::gray300.color());
    contentView()->addSubview(line);
}
