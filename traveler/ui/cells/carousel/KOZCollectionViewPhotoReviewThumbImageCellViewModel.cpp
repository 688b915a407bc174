/*
 * Shows reviews as a grid of square thumbnails inside one table row. The square's side is worked
 * out from the screen width, and the row height, the flow layout and the size answers all derive
 * from it, so they agree. Items are built one per review in list order, which lets a tap go from
 * its row number straight back to the review, then to the statistics and the photo viewer.
 */
#include "traveler/ui/cells/carousel/KOZCollectionViewPhotoReviewThumbImageCellViewModel.h"

#include "platform/sdk/Tallyra.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/lists/UICollectionView.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/ui/base/KOZPhotoDetailScreen.h"
#include "traveler/ui/cells/places/KOZPhotoThumbnailCollectionViewCell.h"
#include "traveler/extensions/ui/ColorName.h"

KOZCollectionViewPhotoReviewThumbImageCellViewModel::KOZCollectionViewPhotoReviewThumbImageCellViewModel(
    std::optional<std::string> countryKeyName, std::string countryName, Reviews reviews, SelectHandler selectHandler)
    : KOZBaseCollectionViewTableViewCellProtocol(
          carouselIdentifier<KOZCollectionViewPhotoReviewThumbImageCellViewModel>()),
      countryName(std::move(countryName)), countryKeyName(std::move(countryKeyName)), reviews(std::move(reviews)),
      selectHandler(std::move(selectHandler)) {
    // The spacing must be set before side() is first used, because the side is computed from it.
    // The width and height here are only starting values: setupCollectionView() replaces both with
    // the side.
    itemSpacing = 1;
    itemHeight = 184;
    itemWidth = 0;
}

// Three squares in a row have two gaps between them, hence the spacing times 2. On a screen 320
// wide this gives (320 - 2) / 3 = 106. The 2 is tied to three per row and has to change together
// with itemsPerRow().
CGFloat KOZCollectionViewPhotoReviewThumbImageCellViewModel::side() const {
    return (SCREEN_WIDTH() - itemSpacing * 2) / itemsPerRow();
}

CGFloat KOZCollectionViewPhotoReviewThumbImageCellViewModel::collectionViewHeight() const {
    const int count = static_cast<int>(reviews.size());
    // Rounds up so that a part-filled last row counts as a whole one: 7 reviews give 7 / 3 = 2,
    // plus 1 for the remainder, so 3 rows. With a side of 106 the height is 318 + 3 = 321. No
    // reviews give a height of 0.
    const int rows = count / itemsPerRow() + (count % itemsPerRow() ? 1 : 0);
    return side() * rows + rows * itemSpacing;
}

void KOZCollectionViewPhotoReviewThumbImageCellViewModel::setupCollectionView(UICollectionView& collectionView) {
    ext::register_<KOZPhotoThumbnailCollectionViewCell>(collectionView);
    becomeDelegate(collectionView);
    collectionView.setBackgroundColor(ColorName::white.color());
    collectionView.setContentInset({});
    itemWidth = side();
    itemHeight = itemWidth;
    // The grid wraps downwards, so it sets up its own vertical flow instead of calling
    // setupStrip(), which makes the flow horizontal. A layout of another type is left as it is.
    if (auto flow = std::dynamic_pointer_cast<UICollectionViewFlowLayout>(collectionView.collectionViewLayout())) {
        flow->scrollDirection = UICollectionViewScrollDirection::vertical;
        flow->minimumInteritemSpacing = 1;
        flow->minimumLineSpacing = 1;
        flow->sectionInset = {};
        flow->itemSize = CGSize{itemWidth, itemHeight};
    }
}

void KOZCollectionViewPhotoReviewThumbImageCellViewModel::updateModel() {
    if (!dataSource) return;
    std::vector<std::shared_ptr<CollectionViewCellModel>> items;
    // A null review still gets an item, so item numbers stay equal to positions in `reviews`,
    // which the tap handler relies on.
    for (const auto& review : reviews) items.push_back(std::make_shared<KOZPhotoThumbnailCollectionViewCellModel>(review));
    replaceItems(std::move(items));
}

std::optional<CGSize> KOZCollectionViewPhotoReviewThumbImageCellViewModel::sizeForItemAt(UICollectionView&,
                                                                                         UICollectionViewLayout&,
                                                                                         const IndexPath&) {
    return CGSize{side(), side()};
}

std::optional<UIEdgeInsets> KOZCollectionViewPhotoReviewThumbImageCellViewModel::insetForSectionAt(
    UICollectionView&, UICollectionViewLayout&, int) {
    // The insets are zero here, and must stay so for three to fit: 3 × 106 + 2 already fills a
    // width of 320.
    return sectionInsets();
}

std::optional<CGFloat> KOZCollectionViewPhotoReviewThumbImageCellViewModel::minimumLineSpacingForSectionAt(
    UICollectionView&, UICollectionViewLayout&, int) {
    return itemSpacing;
}

void KOZCollectionViewPhotoReviewThumbImageCellViewModel::didSelectItemAt(UICollectionView&,
                                                                          const IndexPath& indexPath) {
    const auto* found = element(reviews, indexPath);
    // Stops on a row outside the list and also on a null entry within it.
    if (!found || !*found) return;
    const auto& review = *found;
    const KOZStatistics2::Screen screen(KOZStatistics2::Screen::Case::new_country);
    // Both events go out before the viewer is made, so a tap is counted even when no viewer can be
    // opened.
    KOZStatistics2::EventBuilder::select_review(screen.identifier(), StatPropertyValue::tourlist, review->offerID())
        .post();
    using Click = KOZStatistics::click;
    Click(Click::countryCity{Click::CountryCity::clickReview{std::string(QxProp::COUNTRY), review->offerID()}})
        .post();

    KOZPhotoDetailSetup setup;
    setup.countryKeyName = countryKeyName;
    setup.countryName = countryName;
    // The offer can be absent; the viewer then opens with the setup's offer ID left at its
    // default.
    if (auto offer = review->offer()) setup.offerID = offer->ID();
    setup.reviews = reviews;
    // The viewer receives the whole review list, so the tapped row serves directly as its starting
    // index.
    setup.index = indexPath.row;
    setup.totalCount = 0;
    auto controller = makePhotoDetailScreen(setup);
    if (!controller) return;
    if (auto top = UIApplication::topMostViewController()) KOZPresenter::present(controller, top, true);
}
