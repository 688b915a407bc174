/*
 * Builds a heading, a show-all button and a strip of offer cards, and also a separate row with one
 * fixed message. The offers model dequeues its cell and passes itself to configureWithModel, which
 * stores a copy and refills the data source. Taps on cards and on the button go out through the
 * handlers in that copy, and card taps and wishes are also reported to analytics. buildInterface
 * must run before awakeFromNib, because the data source is made from the strip it creates. The
 * message row has no data and so no configuring step.
 */
#include "traveler/features/home/rows/KOZMainV2NearbyOffersTableViewCell.h"

#include "platform/sdk/Tallyra.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/home/rows/KOZHomeOfferAnalytics.h"
#include "traveler/features/home/rows/KOZHomeRowSupport.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/ui/cells/cards/KOZSmallCardCollectionViewCellModels.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"

KOZMainV2NearbyOffersTableViewCellModel::KOZMainV2NearbyOffersTableViewCellModel(
    std::vector<std::shared_ptr<KOZOfferLeastProtocol>> offers, SelectHandler selectOfferHandler,
    std::function<void()> moreButtonHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZMainV2NearbyOffersTableViewCell>()), offers(std::move(offers)),
      selectOfferHandler(std::move(selectOfferHandler)), moreButtonHandler(std::move(moreButtonHandler)) {}

std::shared_ptr<UITableViewCell> KOZMainV2NearbyOffersTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZMainV2NearbyOffersTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZMainV2NearbyOffersTableViewCell::KOZMainV2NearbyOffersTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 300}) {}

void KOZMainV2NearbyOffersTableViewCell::buildInterface() {
    const CGFloat width = bounds().size.width;
    // Starting at 16, the heading ends at width - 84, which leaves 4 points before the button at
    // width - 80. The button, 64 wide, ends at the 16-point right margin.
    auto heading = std::make_shared<UILabel>(CGRect{16, 16, width - 100, 24});
    heading->setFont(ext::font::semiBold(18));
    heading->setTextColor(ColorName::gray800.color());
    heading->setText(std::string("내 주변 투어·티켓"));
    contentView()->addSubview(heading);
    auto more = std::make_shared<UIButton>(CGRect{width - 80, 16, 64, 24});
    more->setTitle(std::string("전체보기"), UIControlState::normal);
    // Held weakly because the cell's view tree owns the button and the button owns the handler; a
    // strong reference here would keep the cell from ever being released.
    std::weak_ptr<UIView> weak = std::static_pointer_cast<UIView>(shared_from_this());
    more->addTarget(
        [weak](UIControl&) {
            if (auto cell = std::dynamic_pointer_cast<KOZMainV2NearbyOffersTableViewCell>(weak.lock()))
                cell->moreButtonAction();
        },
        UIControlEvents::touchUpInside);
    contentView()->addSubview(more);
    moreButton = more;

    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->scrollDirection = UICollectionViewScrollDirection::horizontal;
    layout->minimumLineSpacing = 8;
    auto strip = std::make_shared<UICollectionView>(CGRect{0, 52, width, 230}, layout);
    strip->showsHorizontalScrollIndicator = false;
    contentView()->addSubview(strip);
    // Connecting the outlet.
    collectionView = strip;
    // The cell acts as the strip's delegate, which is how taps and size requests reach
    // didSelectItemAt and sizeForItemAt below. shared_from_this needs a cell already owned by a
    // shared_ptr, so this can't move to the constructor.
    strip->setDelegate(std::dynamic_pointer_cast<UICollectionViewDelegate>(shared_from_this()));
    // An inset on the scroll content, not a narrower frame: the first and last cards rest 16
    // points in, yet cards can scroll right up to the screen's edges.
    strip->setContentInset(UIEdgeInsets{0, 16, 0, 16});
    ext::register_<KOZSmallCardCollectionViewCell>(*strip);
}

void KOZMainV2NearbyOffersTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    collectionViewDataSource = CollectionViewDataSource::make(collectionView.lock());
}

void KOZMainV2NearbyOffersTableViewCell::layoutSubviews() {
    KOZTableViewCell::layoutSubviews();
    // Comes after the base call, so that the content view has been laid out before the strip is
    // fitted to it.
    stretchToContentWidth(collectionView, *contentView());
}

void KOZMainV2NearbyOffersTableViewCell::configureWithModel(const KOZMainV2NearbyOffersTableViewCellModel& value) {
    model_ = value;
    if (collectionViewDataSource) {
        collectionViewDataSource->removeAllSections();
        auto section = collectionViewDataSource->addSection(0);
        // Every entry gets a card, null ones included, so a card's row equals its index in
        // `offers`. didSelectItemAt relies on that; skipping entries here would make it pick the
        // wrong offer.
        for (const auto& offer : model_->offers)
            section->append(std::make_shared<KOZSmallCardCollectionViewCellNearbyOfferModel>(
                offer, [](std::shared_ptr<KOZOfferLeastProtocol> item, bool wished) {
                    // The lambda captures nothing, so a card model that outlives this cell holds
                    // no reference back to it.
                    postHomeWishAdded(StatPropertyValue::search_instant, item, wished);
                }));
    }
    if (auto strip = collectionView.lock()) strip->reloadData();
}

void KOZMainV2NearbyOffersTableViewCell::moreButtonAction() {
    // Calling an empty std::function throws, so a model without a handler has to be caught here;
    // the button then does nothing.
    if (model_ && model_->moreButtonHandler) model_->moreButtonHandler();
}

std::optional<CGSize> KOZMainV2NearbyOffersTableViewCell::sizeForItemAt(UICollectionView& strip,
                                                                        UICollectionViewLayout&, const IndexPath&) {
    // The layout is given no item size in buildInterface, so this method decides it. The height
    // follows the strip: as built, a card is 170 by 230.
    return CGSize{170, strip.bounds().size.height};
}

void KOZMainV2NearbyOffersTableViewCell::didSelectItemAt(UICollectionView&, const IndexPath& indexPath) {
    // The row is checked while still signed, since a negative one would become a huge index in the
    // cast below. With 3 offers, rows 0 to 2 pass and row 3 is ignored.
    if (!model_ || indexPath.row < 0 || indexPath.row >= static_cast<int>(model_->offers.size())) return;
    // A shared_ptr copy, which keeps the offer alive for the click that is posted after the
    // handler has run.
    const auto offer = model_->offers[static_cast<std::size_t>(indexPath.row)];
    // A null offer isn't stopped here: the handler receives it as it is, and the click is then
    // posted with 0 as its ID.
    if (model_->selectOfferHandler) model_->selectOfferHandler(offer);
    using Click = KOZStatistics::click;
    Click(Click::mainV2{Click::MainTypeV2::recentViewedOffer{offer ? offer->ID() : 0,
                                                             std::string(QxChannel::MAIN_NEARBY)}})
        .post();
}

KOZMainV2NearbyForNotAgreeTableViewCellModel::KOZMainV2NearbyForNotAgreeTableViewCellModel()
    : TableViewCellModel(ext::reuseIdentifier<KOZMainV2NearbyForNotAgreeTableViewCell>()) {}

KOZMainV2NearbyForNotAgreeTableViewCellModel::KOZMainV2NearbyForNotAgreeTableViewCellModel(std::string reuseIdentifier,
                                                                                           bool selected)
    : TableViewCellModel(std::move(reuseIdentifier), selected) {}

std::shared_ptr<UITableViewCell> KOZMainV2NearbyForNotAgreeTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    return cell(tableView, indexPath);
}

KOZMainV2NearbyForNotAgreeTableViewCell::KOZMainV2NearbyForNotAgreeTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 120}) {}

void KOZMainV2NearbyForNotAgreeTableViewCell::buildInterface() {
    // The label is 72 points tall with 24 above it, which leaves 24 below in the 120-point cell. A
    // line count of 0 lifts the line limit, so the message can wrap.
    auto message = std::make_shared<UILabel>(CGRect{16, 24, bounds().size.width - 32, 72});
    message->setNumberOfLines(0);
    message->setFont(ext::font::regular(14));
    message->setTextColor(ColorName::gray600.color());
    message->setText(std::string("위치 정보 사용에 동의하시면 내 주변 투어·티켓을 보여드려요"));
    contentView()->addSubview(message);
}

void KOZMainV2NearbyForNotAgreeTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
}
