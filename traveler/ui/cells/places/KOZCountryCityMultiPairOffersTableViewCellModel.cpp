#include "traveler/ui/cells/places/KOZCountryCityMultiPairOffersTableViewCellModel.h"

#include "platform/ui/lists/UICollectionView.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/models/places/KOZCityNew.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "traveler/ui/cells/places/KOZCountryCityMultiPairOffersCollectionViewCell.h"

#include <algorithm>
#include <cmath>

namespace {

// A simple best-seller row is as high as its one page of popular offers.
CGFloat multiPairRowHeight(const MultiPairOffersViewType& viewType) {
    const auto* best = std::get_if<MultiPairOffersViewType::cityBestSeller>(&viewType.value);
    if (!best || !best->isSimpleMode) return 297;
    const auto popular = best->experiences ? best->experiences->popular() : std::nullopt;
    const std::size_t count = popular ? popular->size() : 0;
    if (count == 1) return 89;
    if (count == 2) return 170;
    return 251;
}

}  // namespace

KOZCountryCityMultiPairOffersTableViewCellModel::KOZCountryCityMultiPairOffersTableViewCellModel(
    MultiPairOffersViewType viewType, SelectOfferHandler selectOfferHandler, SelectMoreHandler selectMoreHandler)
    : KOZBaseCollectionViewTableViewCellProtocol(carouselIdentifier<KOZCountryCityMultiPairOffersTableViewCellModel>()),
      selectOfferHandler_(std::move(selectOfferHandler)), selectMoreHandler_(std::move(selectMoreHandler)),
      viewType_(std::move(viewType)) {
    headerReferenceSize = CGSize{16, 0};
    footerReferenceSize = CGSize{16, 0};
    itemSpacing = 13;
    itemHeight = 297;
    itemWidth = 0;
    cellViewHeight_ = multiPairRowHeight(viewType_);
}

void KOZCountryCityMultiPairOffersTableViewCellModel::setupCollectionView(UICollectionView& collectionView) {
    ext::register_<KOZCountryCityMultiPairOffersCollectionViewCell>(collectionView);
    becomeDelegate(collectionView);
    collectionView.setBackgroundColor(ColorName::white.color());
    collectionView.setContentInset(UIEdgeInsets{0, 0, 0, 8});
    collectionView.showsHorizontalScrollIndicator = false;
    collectionView.decelerationRate = UIScrollView::decelerationRateFast;
    itemWidth = SCREEN_WIDTH() - 16 - 25;
    itemHeight = cellViewHeight_;
    updateCollectionViewLayout(collectionView);
}

void KOZCountryCityMultiPairOffersTableViewCellModel::updateModel() {
    if (!dataSource) return;
    auto section = std::make_shared<CollectionViewSection>(0);
    for (auto& block : datas())
        section->append(std::make_shared<KOZCountryCityMultiPairOffersCollectionViewCellModel>(
            std::move(block.name), std::move(block.parameterKey), std::move(block.moreTitle), std::move(block.offers),
            selectOfferHandler_, selectMoreHandler_));
    dataSource->addSection(section);
}

int KOZCountryCityMultiPairOffersTableViewCellModel::pageCount() const {
    if (!dataSource || dataSource->sections().empty()) return 0;
    return static_cast<int>(dataSource->sections().back()->items.size());
}

void KOZCountryCityMultiPairOffersTableViewCellModel::scrollViewWillBeginDragging(UIScrollView& scrollView) {
    // A reused cell keeps the strip where an earlier row left it: the flick
    // to come starts from the page the strip shows, not from a page it no
    // longer shows.
    const float pitch = static_cast<float>(itemWidth + itemSpacing);
    const int count = pageCount();
    if (pitch <= 0 || count == 0) return;
    const float nearest = std::round(static_cast<float>(scrollView.contentOffset().x) / pitch);
    currentPage = static_cast<int>(std::clamp(nearest, 0.0f, static_cast<float>(count - 1)));
}

void KOZCountryCityMultiPairOffersTableViewCellModel::scrollViewWillEndDragging(UIScrollView& scrollView,
                                                                              CGPoint velocity,
                                                                              CGPoint& targetContentOffset) {
    const float pitch = static_cast<float>(itemWidth + itemSpacing);
    if (pitch <= 0) return;
    const float x = static_cast<float>(targetContentOffset.x);
    const float content = static_cast<float>(scrollView.contentSize().width);
    float page = 0;
    if (velocity.x == 0) {
        page = std::floor((x - pitch / 2) / pitch) + 1;
    } else {
        const float base = static_cast<float>(velocity.x > 0 ? currentPage + 1 : currentPage - 1);
        page = std::max(base, 0.0f);
        if (page > content / pitch) page = std::ceil(content / pitch) - 1;
    }
    const int p = static_cast<int>(page);
    // No page there (or none before the first): the strip rests where its
    // own deceleration takes it.
    if (p < 0 || p >= pageCount()) return;
    currentPage = p;
    const CGPoint point{static_cast<CGFloat>(pitch * static_cast<float>(p)), targetContentOffset.y};
    KOZLog("page = " + std::to_string(currentPage) + ", point=(" + koz_log::real(point.x) + ", " +
           koz_log::real(point.y) + ")");
    targetContentOffset = point;
}
