#include "traveler/features/accommodation/KOZAccommodationListViewController.h"

#include "platform/sdk/Tallyra.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/lists/UICollectionView.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/accommodation/KOZAccommodationListViewModel.h"
#include "traveler/features/accommodation/KOZKoreanLodgeViewController.h"
#include "traveler/models/catalogue/KOZOffersParent.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/ui/cells/accommodation/KOZAccommodationBannerCollectionViewCell.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/cells/insetable/KOZFullButtonCollectionViewCell.h"
#include "traveler/ui/cells/insetable/KOZFullLabelCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZSmallProductCollectionViewCell.h"

KOZAccommodationListViewController::~KOZAccommodationListViewController() = default;

void KOZAccommodationListViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    collectionView = std::make_shared<UICollectionView>(view()->bounds(), layout);
    addFilling(view(), collectionView);
    ext::register_<KOZFullLabelCollectionViewCell>(*collectionView);
    ext::register_<KOZAccommodationBannerCollectionViewCell>(*collectionView);
    ext::register_<KOZSmallProductCollectionViewCell>(*collectionView);
    ext::register_<KOZFullButtonCollectionViewCell>(*collectionView);
    collectionView->setDelegate(std::dynamic_pointer_cast<UICollectionViewDelegateFlowLayout>(shared_from_this()));
    initializeViewModel();
    if (viewModel) viewModel->requestAccommodation(false, false);
}

void KOZAccommodationListViewController::initializeViewModel() {
    if (!viewParam || !collectionView) return;
    viewModel = KOZAccommodationListViewModel::make(*viewParam, collectionView);
    std::weak_ptr<KOZAccommodationListViewController> weak =
        std::dynamic_pointer_cast<KOZAccommodationListViewController>(shared_from_this());
    viewModel->updateStateHandlerBlock = [weak](RequestState newState) {
        auto self = weak.lock();
        if (!self) return;
        self->state = newState;
        if (newState == RequestState::loaded && self->requestCompleteHandler && self->viewModel)
            self->requestCompleteHandler(self->viewModel->country, self->viewModel->city);
    };
    viewModel->presentHandler = [weak](const Handler::Present& request) {
        const auto& more = std::get<Handler::Present::moreHotels>(request.value);
        auto self = weak.lock();
        auto city = more.parent ? more.parent->city() : nullptr;
        const std::string cityName = city ? city->name().value_or("") : std::string();
        using Click = KOZStatistics::click;
        Click(Click::offerlistV3{Click::OfferlistV3(Click::OfferlistV3::clickHotelsOfCity{
                  std::string(QxChannel::OFFER_LIST), city ? city->keyName() : std::string()})})
            .post();
        navigator().present(KOZWebLink(WebViewType::customUrl{more.url, cityName + " 호텔 예약"}));
    };
    viewModel->pushHandler = [weak](const Handler::Push& request) {
        const auto& more = std::get<Handler::Push::moreLodging>(request.value);
        auto self = weak.lock();
        auto navigation = self ? self->navigationController() : nullptr;
        if (!navigation) return;
        auto lodges = std::make_shared<KOZKoreanLodgeViewController>();
        lodges->viewParam = KOZKoreanLodgeViewParam{more.country, more.city, std::nullopt};
        lodges->hidesBottomBarWhenPushed = true;
        navigation->pushViewController(lodges, true);
    };
}

void KOZAccommodationListViewController::refresh() {
    if (viewModel) viewModel->requestAccommodation(true, false);
}

std::optional<CGSize> KOZAccommodationListViewController::sizeForItemAt(UICollectionView&, UICollectionViewLayout&,
                                                                        const IndexPath& indexPath) {
    const CGFloat width = SCREEN_WIDTH();
    auto item = viewModel && viewModel->dataSource ? viewModel->dataSource->item(indexPath) : nullptr;
    if (std::dynamic_pointer_cast<KOZFullLabelCollectionViewCellModel>(item)) return CGSize{width, 64};
    if (std::dynamic_pointer_cast<KOZAccommodationBannerCollectionViewCellModel>(item))
        return CGSize{width, 80 * width / 375};
    if (std::dynamic_pointer_cast<KOZSmallProductCollectionViewCellHotelModel>(item))
        return CGSize{(width - 48) / 2, 186};
    if (std::dynamic_pointer_cast<KOZSmallProductCollectionViewCellOfferModel>(item))
        return CGSize{(width - 48) / 2, 212};
    if (std::dynamic_pointer_cast<KOZFullButtonCollectionViewCellModel>(item)) return CGSize{width, 48};
    return CGSize{0, 0};
}

std::optional<UIEdgeInsets> KOZAccommodationListViewController::insetForSectionAt(UICollectionView&,
                                                                                  UICollectionViewLayout&, int section) {
    auto item = viewModel && viewModel->dataSource ? viewModel->dataSource->item(IndexPath(0, section)) : nullptr;
    if (std::dynamic_pointer_cast<KOZSmallProductCollectionViewCellHotelModel>(item) ||
        std::dynamic_pointer_cast<KOZSmallProductCollectionViewCellOfferModel>(item))
        return UIEdgeInsets{16, 16, 0, 16};
    if (std::dynamic_pointer_cast<KOZFullButtonCollectionViewCellModel>(item)) return UIEdgeInsets{16, 0, 16, 0};
    return UIEdgeInsets{};
}

std::optional<CGFloat> KOZAccommodationListViewController::minimumLineSpacingForSectionAt(UICollectionView&,
                                                                                         UICollectionViewLayout&,
                                                                                         int section) {
    auto known = KOZAccommodationListViewModel::section(section);
    return known ? KOZAccommodationListViewModel::lineSpacing(*known) : 0;
}
