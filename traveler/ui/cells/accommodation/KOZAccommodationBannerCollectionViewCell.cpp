#include "traveler/ui/cells/accommodation/KOZAccommodationBannerCollectionViewCell.h"

#include "platform/sdk/Tallyra.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/cells/support/CellOutlets.h"

namespace {

std::shared_ptr<UIImageView> bannerImageOutlet(const KOZAccommodationBannerCollectionViewCell& cell) {
    return koz_cells::outlet(cell.bannerImageView, "KOZAccommodationBannerCollectionViewCell", "bannerImageView");
}

}  // namespace

KOZAccommodationBannerCollectionViewCellModel::KOZAccommodationBannerCollectionViewCellModel(
    std::shared_ptr<KOZBannerProtocol> banner, std::int64_t from)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZAccommodationBannerCollectionViewCell>()),
      banner(std::move(banner)), from(from) {}

std::optional<std::string> KOZAccommodationBannerCollectionViewCellModel::imageUrlString() const {
    if (!banner) return std::nullopt;
    auto photos = banner->photos();
    if (photos.empty() || !photos.front()) return std::nullopt;
    auto urls = photos.front()->urls();
    return urls ? urls->iosMedium() : std::nullopt;
}

std::optional<URL> KOZAccommodationBannerCollectionViewCellModel::linkUrl() const {
    if (!banner) return std::nullopt;
    return URL::fromString(banner->link());
}

std::int64_t KOZAccommodationBannerCollectionViewCellModel::bannerID() const { return banner ? banner->ID() : 0; }

std::shared_ptr<UICollectionViewCell> KOZAccommodationBannerCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZAccommodationBannerCollectionViewCell>(collectionView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZAccommodationBannerCollectionViewCell::buildInterface() {
    auto image = std::make_shared<UIImageView>(contentView()->bounds());
    // The tap recogniser sits on the picture, which takes no touches unless told.
    image->setUserInteractionEnabled(true);
    image->setClipsToBounds(true);
    addFilling(contentView(), image);
    bannerImageView = image;
}

void KOZAccommodationBannerCollectionViewCell::awakeFromNib() {
    KOZCollectionViewCell2::awakeFromNib();
    auto tap = std::make_shared<UITapGestureRecognizer>();
    std::weak_ptr<UIView> weak = sharedView();
    tap->addTarget([weak](UIGestureRecognizer&) {
        if (auto cell = std::dynamic_pointer_cast<KOZAccommodationBannerCollectionViewCell>(weak.lock()))
            cell->tappedInBanner();
    });
    bannerImageOutlet(*this)->addGestureRecognizer(tap);
}

void KOZAccommodationBannerCollectionViewCell::setModel(std::optional<KOZAccommodationBannerCollectionViewCellModel> model) {
    model_ = std::move(model);
    if (!model_) return;
    ext::load(*bannerImageOutlet(*this), model_->imageUrlString());
}

void KOZAccommodationBannerCollectionViewCell::tappedInBanner() {
    if (!model_) return;
    auto link = model_->linkUrl();
    if (!link) return;
    const auto id = model_->bannerID();
    KOZStatistics2::EventBuilder::click_banner(KOZStatistics2::Screen::offerlist_accommodation.identifier(),
                                               StatPropertyValue::lodge_main, id)
        .post();
    const auto channel = model_->from == 0 ? QxChannel::HOTEL : QxChannel::LODGING;
    KOZStatistics::event(KOZStatistics::event::clickBanner{std::string(channel), id}).post();
    // Banner links come from the server: only the application's own links
    // open, and one no route knows opens nothing.
    if (link->scheme() == "koz") (void)navigator().openURL(*link);
}
