/*
 * Shows offers as a horizontal strip of cards and reports taps and wishes to analytics. The model
 * dequeues a cell and hands itself over; configureWithModel stores a copy when the model asks for
 * an update, and bind fills the data source from that copy. Later taps look the offer up in the
 * same copy. buildInterface has to run before awakeFromNib, which needs the strip to make the data
 * source.
 */
#include "traveler/features/home/rows/KOZMainV2OffersTableViewCell.h"

#include "platform/sdk/Tallyra.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/home/rows/KOZHomeOfferAnalytics.h"
#include "traveler/features/home/rows/KOZHomeRowSupport.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/ui/cells/cards/KOZSmallCardCollectionViewCellModels.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"

KOZMainV2OffersTableViewCellModel::KOZMainV2OffersTableViewCellModel(
    std::vector<std::shared_ptr<KOZOfferLeastProtocol>> offers, SelectHandler didSelectOfferHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZMainV2OffersTableViewCell>()), offers(std::move(offers)),
      didSelectOfferHandler(std::move(didSelectOfferHandler)) {}

std::shared_ptr<UITableViewCell> KOZMainV2OffersTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                     const IndexPath& indexPath) {
    auto cell = dequeue<KOZMainV2OffersTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZMainV2OffersTableViewCell::KOZMainV2OffersTableViewCell() : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 262}) {}

void KOZMainV2OffersTableViewCell::buildInterface() {
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->scrollDirection = UICollectionViewScrollDirection::horizontal;
    layout->itemSize = CGSize{160, 230};
    layout->minimumLineSpacing = 8;
    layout->sectionInset = UIEdgeInsets{0, 16, 0, 16};
    // 16 points above the strip, its 230 and 16 below add up to the cell's 262. The strip is
    // exactly as tall as an item, so the cards form a single row.
    auto strip = std::make_shared<UICollectionView>(CGRect{0, 16, bounds().size.width, 230}, layout);
    strip->showsHorizontalScrollIndicator = false;
    contentView()->addSubview(strip);
    collectionView = strip;
    strip->setDelegate(std::dynamic_pointer_cast<UICollectionViewDelegate>(shared_from_this()));
    ext::register_<KOZSmallCardCollectionViewCell>(*strip);
}

void KOZMainV2OffersTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setupDataSource();
}

void KOZMainV2OffersTableViewCell::setupDataSource() {
    collectionViewDataSource = CollectionViewDataSource::make(collectionView.lock());
}

void KOZMainV2OffersTableViewCell::layoutSubviews() {
    KOZTableViewCell::layoutSubviews();
    stretchToContentWidth(collectionView, *contentView());
}

void KOZMainV2OffersTableViewCell::configureWithModel(const KOZMainV2OffersTableViewCellModel& value) {
    // Without the flag the cards, the scroll offset and `model_` all stay as they were, so taps
    // still match the cards on show.
    if (!value.isNeededUpdate) return;
    model_ = value;
    bind();
}

// Dereferences `model_` without a check, so it must be called after a model has been stored, as
// configureWithModel does.
void KOZMainV2OffersTableViewCell::bind() {
    auto strip = collectionView.lock();
    // A refreshed model starts at the left edge, without animation. Clearing the flag touches the
    // stored copy, not the const model passed in.
    if (model_->refreshed) {
        if (strip) strip->setContentOffset(CGPoint{}, false);
        model_->refreshed = false;
    }
    if (collectionViewDataSource) {
        collectionViewDataSource->removeAllSections();
        auto section = collectionViewDataSource->addSection(0);
        // Null offers get a card too, which keeps each row equal to its index in `offers` for
        // didSelectItemAt.
        for (const auto& offer : model_->offers)
            section->append(std::make_shared<KOZSmallCardCollectionViewCellOfferModel>(
                offer, [](std::shared_ptr<KOZOfferLeastProtocol> item, bool wished) {
                    postHomeWishAdded(StatPropertyValue::recent_offer, item, wished);
                }));
    }
    if (strip) strip->reloadData();
    model_->didUpdateItems();
}

void KOZMainV2OffersTableViewCell::didSelectItemAt(UICollectionView&, const IndexPath& indexPath) {
    if (!model_ || indexPath.row < 0 || indexPath.row >= static_cast<int>(model_->offers.size())) return;
    const auto offer = model_->offers[static_cast<std::size_t>(indexPath.row)];
    // A null offer has no ID or type to report, so the tap ends here with no event and no handler
    // call.
    if (!offer) return;
    KOZStatistics2::EventBuilder::select_offer(KOZStatistics2::Screen::home.identifier(), StatPropertyValue::recent_offer,
                                               offer->ID(), homeItemCategory(*offer), offer->type())
        .post();
    // The handler runs between the two analytics posts. `offer` is a shared_ptr copy, so its ID
    // can still be read for the click afterwards.
    if (model_->didSelectOfferHandler) model_->didSelectOfferHandler(offer);
    using Click = KOZStatistics::click;
    Click(Click::mainV2{Click::MainTypeV2::recentViewedOffer{offer->ID(), std::string(QxChannel::MAIN_RECENT)}}).post();
}
