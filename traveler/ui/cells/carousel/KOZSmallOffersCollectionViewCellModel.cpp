#include "traveler/ui/cells/carousel/KOZSmallOffersCollectionViewCellModel.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "traveler/ui/cells/places/KOZSmallProductCollectionViewCell.h"
#include "traveler/extensions/ui/ColorName.h"

#include <array>

namespace {
constexpr std::array<std::string_view, 3> kIdentifierTexts{"recommend", "lodging", "hotdeal"};
}  // namespace

std::string_view KOZSmallOffersCollectionViewCellModel::Identifier::rawValue() const {
    return kIdentifierTexts[static_cast<std::size_t>(case_)];
}

std::optional<KOZSmallOffersCollectionViewCellModel::Identifier>
KOZSmallOffersCollectionViewCellModel::Identifier::fromRawValue(std::string_view text) {
    for (std::size_t i = 0; i < kIdentifierTexts.size(); ++i)
        if (kIdentifierTexts[i] == text) return Identifier(static_cast<Case>(i));
    return std::nullopt;
}

std::string KOZSmallOffersCollectionViewCellModel::identifier(Identifier kind) {
    return carouselIdentifier<KOZSmallOffersCollectionViewCellModel>() + std::string(kind.rawValue());
}

KOZSmallOffersCollectionViewCellModel::KOZSmallOffersCollectionViewCellModel(Identifier kind, Offers offers,
                                                                             bool needScrollToTop,
                                                                             TouchHandler touchHandler,
                                                                             WishHandler wishActionCompleteHandler)
    : KOZBaseCollectionViewTableViewCellProtocol(identifier(kind)), offers(std::move(offers)),
      touchHandler(std::move(touchHandler)), needScrollToTop(needScrollToTop),
      wishActionCompleteHandler(std::move(wishActionCompleteHandler)) {
    itemSpacing = 8;
    itemHeight = 201;
    itemWidth = 160;
}

std::shared_ptr<UITableViewCell> KOZSmallOffersCollectionViewCellModel::cellForTableView(UITableView& tableView,
                                                                                         const IndexPath& indexPath) {
    auto cell = dequeue<KOZBaseCollectionViewTableViewCell>(tableView, indexPath);
    cell->setHidden(false);
    cell->configureWithModel(sharedSelf<KOZBaseCollectionViewTableViewCellProtocol>());
    return cell;
}

void KOZSmallOffersCollectionViewCellModel::setupCollectionView(UICollectionView& collectionView) {
    ext::register_<KOZSmallProductCollectionViewCell>(collectionView);
    setupStrip(collectionView, ColorName::white.color());
}

void KOZSmallOffersCollectionViewCellModel::updateModel() {
    if (!dataSource) return;
    std::weak_ptr<KOZSmallOffersCollectionViewCellModel> weak = sharedSelf<KOZSmallOffersCollectionViewCellModel>();
    auto wishResult = [weak](const std::shared_ptr<KOZOfferLeastProtocol>& offer, bool wished) {
        if (auto self = weak.lock(); self && self->wishActionCompleteHandler)
            self->wishActionCompleteHandler(offer, wished);
        KOZLog("KOZStatisticsData test log 5555");
    };
    std::vector<std::shared_ptr<CollectionViewCellModel>> items;
    for (const auto& offer : offers)
        items.push_back(std::make_shared<KOZSmallProductCollectionViewCellOfferModel>(
            offer, KOZSmallProductCollectionViewCellOfferModel::SubInformationType::offerType, wishResult));
    replaceItems(std::move(items));
}

std::optional<CGSize> KOZSmallOffersCollectionViewCellModel::sizeForItemAt(UICollectionView&, UICollectionViewLayout&,
                                                                           const IndexPath&) {
    return CGSize{160, cellViewHeight};
}

std::optional<UIEdgeInsets> KOZSmallOffersCollectionViewCellModel::insetForSectionAt(UICollectionView&,
                                                                                     UICollectionViewLayout&, int) {
    return sectionInsets();
}

std::optional<CGFloat> KOZSmallOffersCollectionViewCellModel::minimumLineSpacingForSectionAt(UICollectionView&,
                                                                                            UICollectionViewLayout&,
                                                                                            int) {
    return 8;
}

void KOZSmallOffersCollectionViewCellModel::didSelectItemAt(UICollectionView&, const IndexPath& indexPath) {
    if (auto offer = element(offers, indexPath); offer && touchHandler) touchHandler(*offer);
}
