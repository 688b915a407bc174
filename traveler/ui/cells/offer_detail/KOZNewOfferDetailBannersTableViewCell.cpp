#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailBannersTableViewCell.h"

#include "platform/foundation/url/URL.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "traveler/ui/cells/offer_detail/internal/KOZOfferDetailLinks.h"

KOZNewOfferDetailBannersModel::KOZNewOfferDetailBannersModel(std::vector<std::shared_ptr<KOZBannerProtocol>> banners)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewOfferDetailBannersTableViewCell>()), banners(std::move(banners)) {}

std::shared_ptr<UITableViewCell> KOZNewOfferDetailBannersModel::cellForTableView(UITableView& tableView,
                                                                                 const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewOfferDetailBannersTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZNewOfferDetailBannerCollectionViewModel::KOZNewOfferDetailBannerCollectionViewModel(
    const std::shared_ptr<KOZBannerProtocol>& banner)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZNewOfferDetailBannerCollectionViewCell>()) {
    if (!banner) return;
    const auto photos = banner->photos();
    const auto urls = photos.empty() || !photos.front() ? nullptr : photos.front()->urls();
    imageUrl = urls ? urls->iosMedium() : std::nullopt;
    link = banner->link();
    bannerId = banner->ID();
}

std::shared_ptr<UICollectionViewCell> KOZNewOfferDetailBannerCollectionViewModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewOfferDetailBannerCollectionViewCell>(collectionView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZNewOfferDetailBannerCollectionViewCell::KOZNewOfferDetailBannerCollectionViewCell() = default;

void KOZNewOfferDetailBannerCollectionViewCell::buildInterface() {
    auto image = std::make_shared<UIImageView>(bounds());
    image->setTag(TAG_IMAGEVIEW);
    image->setContentMode(UIViewContentMode::scaleAspectFill);
    image->setClipsToBounds(true);
    addSubview(image);
    setBackgroundColor(ColorName::clear.color());
}

void KOZNewOfferDetailBannerCollectionViewCell::layoutSubviews() {
    UICollectionViewCell::layoutSubviews();
    // The picture fills the page at whatever size the strip gives it.
    if (auto image = viewWithTag(TAG_IMAGEVIEW)) image->setFrame(bounds());
}

void KOZNewOfferDetailBannerCollectionViewCell::configureWithModel(
    const KOZNewOfferDetailBannerCollectionViewModel& model) {
    model_ = model;
    auto image = std::dynamic_pointer_cast<UIImageView>(viewWithTag(TAG_IMAGEVIEW));
    if (!image) return;
    ext::load(*image, model_->imageUrl);
}

void KOZNewOfferDetailBannersTableViewCell::buildInterface() {
    auto flow = std::make_shared<UICollectionViewFlowLayout>();
    flow->scrollDirection = UICollectionViewScrollDirection::horizontal;
    flow->minimumLineSpacing = 0;
    flow->minimumInteritemSpacing = 0;
    const CGFloat width = SCREEN_WIDTH();
    const CGFloat height = std::round(width * 100 / 375);
    auto strip = std::make_shared<UICollectionView>(CGRect{0, 0, width, height}, flow);
    strip->isPagingEnabled = true;
    strip->showsHorizontalScrollIndicator = false;
    strip->setAccessibilityIdentifier("offerDetail.banners");
    contentView()->addSubview(strip);
    makeConstraints(strip, [&](ConstraintMaker& make) {
        make.edges.equalToSuperview();
        make.height.equalTo(height);
    });
    strip->setDelegate(std::dynamic_pointer_cast<UICollectionViewDelegate>(shared_from_this()));
    collectionView = strip;
}

void KOZNewOfferDetailBannersTableViewCell::configureWithModel(const KOZNewOfferDetailBannersModel& model) {
    model_ = model;
    auto strip = collectionView.lock();
    if (!strip) return;
    collectionViewDataSource = CollectionViewDataSource::make(strip);
    auto section = collectionViewDataSource->addSection(0);
    for (const auto& banner : model_->banners)
        section->append(std::make_shared<KOZNewOfferDetailBannerCollectionViewModel>(banner));
    strip->scrollsToTop = false;
    strip->registerCell(
        [] {
            auto cell = std::make_shared<KOZNewOfferDetailBannerCollectionViewCell>();
            cell->buildInterface();
            return cell;
        },
        ext::reuseIdentifier<KOZNewOfferDetailBannerCollectionViewCell>());
    strip->reloadData();
}

std::optional<CGSize> KOZNewOfferDetailBannersTableViewCell::sizeForItemAt(UICollectionView& strip,
                                                                           UICollectionViewLayout&, const IndexPath&) {
    return strip.bounds().size;
}

void KOZNewOfferDetailBannersTableViewCell::didSelectItemAt(UICollectionView& strip, const IndexPath& indexPath) {
    auto page = std::dynamic_pointer_cast<KOZNewOfferDetailBannerCollectionViewCell>(strip.cellForItem(indexPath));
    if (!page || !page->model()) return;
    const auto& item = *page->model();
    // Banner links come from the server: only the web and the application's own
    // links are opened.
    const auto url = koz_offer_detail::openableLink(item.link, true);
    if (!url) {
        KOZLog("banner " + std::to_string(item.bannerId) + " has no link to open: " +
               koz_log::redactedLink(item.link.value_or("")));
        return;
    }
    using Click = KOZStatistics::click;
    Click(Click::offerDetail{Click::OfferDetailType::bannerOffer{item.bannerId}}).post();
    KOZStatistics2::EventBuilder::click_banner(KOZStatistics2::Screen::offer_detail.identifier(),
                                               StatPropertyValue::main, item.bannerId)
        .post();
    (void)navigator().openURL(*url);  // a link no route knows opens nothing
}
