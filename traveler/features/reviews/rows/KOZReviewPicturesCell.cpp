/*
 * Shows review photos as a horizontal strip inside one table row and opens a viewer when a photo
 * is tapped. The model carries the reviews and dequeues the cell, which copies the model in and
 * fills the strip from it. The order of calls matters: buildInterface makes the strip,
 * awakeFromNib gives it a data source and makes the cell its delegate, and only after that can
 * configureWithModel add thumbnails.
 */
#include "traveler/features/reviews/rows/KOZReviewPicturesCell.h"

#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/extensions/ui/Util.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/ui/base/KOZPhotoDetailScreen.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "traveler/ui/cells/reviews/KOZReviewPictureCollectionViewCell.h"

namespace {
constexpr CGFloat kReviewPicturesStripHeight = 96;
}  // namespace

KOZReviewPicturesModel::KOZReviewPicturesModel(std::vector<std::shared_ptr<KOZReviewProtocol>> photoReviews)
    : TableViewCellModel(ext::reuseIdentifier<KOZReviewPicturesCell>()), photoReviews(std::move(photoReviews)) {}

std::shared_ptr<UITableViewCell> KOZReviewPicturesModel::cellForTableView(UITableView& tableView,
                                                                          const IndexPath& indexPath) {
    auto cell = dequeue<KOZReviewPicturesCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZReviewPicturesCell::KOZReviewPicturesCell() : KOZSeparatorTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), layoutHeight}) {}

void KOZReviewPicturesCell::buildInterface() {
    auto flow = std::make_shared<UICollectionViewFlowLayout>();
    flow->scrollDirection = UICollectionViewScrollDirection::horizontal;
    flow->minimumLineSpacing = 8;
    flow->sectionInset = UIEdgeInsets{0, 20, 0, 20};
    // The strip is centred in the row: (120 - 96) / 2 leaves 12 points above and below it.
    auto strip = std::make_shared<UICollectionView>(
        CGRect{0, (layoutHeight - kReviewPicturesStripHeight) / 2, bounds().size.width, kReviewPicturesStripHeight},
        flow);
    strip->showsHorizontalScrollIndicator = false;
    contentView()->addSubview(strip);
    collectionView = strip;
}

void KOZReviewPicturesCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
    auto strip = collectionView.lock();
    // Without a strip no data source is made, and configureWithModel then stops after storing the
    // model.
    if (!strip) return;
    collectionViewDataSource = CollectionViewDataSource::make(strip);
    // A tap on the status bar scrolls the list, not the strip.
    strip->scrollsToTop = false;
    // The thumbnail class has to be registered before the first reload makes the strip ask for
    // cells.
    ext::register_<KOZReviewPictureCollectionViewCell>(*strip);
    // What the interface file connected: the strip's sizes and taps.
    strip->setDelegate(std::dynamic_pointer_cast<UICollectionViewDelegate>(shared_from_this()));
}

void KOZReviewPicturesCell::configureWithModel(const KOZReviewPicturesModel& value) {
    model = value;
    // Despite its name the flag means that the strip has been filled. It is set once and not
    // cleared here; without it each reuse of the row would add one more section of the same
    // photos.
    if (isSettingDataSource || !collectionViewDataSource) return;
    auto photos = std::make_shared<CollectionViewSection>(0);
    for (const auto& review : value.photoReviews)
        photos->append(std::make_shared<KOZReviewPictureCollectionViewModel>(review));
    collectionViewDataSource->addSection(photos);
    isSettingDataSource = true;
    if (auto strip = collectionView.lock()) strip->reloadData();
}

std::optional<CGSize> KOZReviewPicturesCell::sizeForItemAt(UICollectionView& strip, UICollectionViewLayout&,
                                                           const IndexPath&) {
    // The side follows the strip's actual height, so a strip 96 points high gives tiles of 96 by
    // 96.
    const CGFloat side = strip.bounds().size.height;
    return CGSize{side, side};
}

void KOZReviewPicturesCell::didSelectItemAt(UICollectionView& strip, const IndexPath& indexPath) {
    // A cell that was never configured passes no list at all, which differs from passing an empty
    // one. The tap ends quietly if there is no setup, no viewer or no controller to present from.
    const auto setup = photoStripViewerSetup(
        strip, indexPath, model ? std::optional(model->photoReviews) : std::nullopt);
    if (!setup) return;
    auto viewer = makePhotoDetailScreen(*setup);
    if (!viewer) return;
    if (auto top = Util::topViewController()) KOZPresenter::present(viewer, top, true);
}
