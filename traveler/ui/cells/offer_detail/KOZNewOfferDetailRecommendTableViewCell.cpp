/*
 * Shows a titled, sideways scrolling strip of offer or hotel cards and handles taps on them. The
 * model holds one of three kinds of list and derives title, cards, bottom space and tap behaviour
 * from it. The cell turns the model's cards into section 0 of its data source and sends a tapped
 * row number back to the model, which looks up the entry, posts analytics and then calls the
 * handler or opens a web page. This rests on cards and list entries having the same order. The
 * views must exist before the data source is made, and that before a model can be shown.
 */
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailRecommendTableViewCell.h"

#include "platform/sdk/Tallyra.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/models/accommodation/KOZHotel.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/ui/cells/cards/KOZSmallCardCollectionViewCell.h"
#include "traveler/ui/cells/cards/KOZSmallCardCollectionViewCellModels.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "traveler/ui/cells/offer_detail/internal/KOZOfferDetailLinks.h"
#include "traveler/ui/cells/support/CellConstraints.h"

namespace {

// The height serves as card height, as the strip's first frame and as its height constraint. These
// must agree, or the cards no longer fit the strip in one line.
constexpr CGFloat kRecommendCardWidth = 160;
constexpr CGFloat kRecommendCardHeight = 250;

// Gives null for an index past the end as well as for a null entry, so callers need one test for
// both. With three entries, index 3 gives null.
template <class List>
auto recommendEntry(const List& list, std::size_t index) -> typename List::value_type {
    return index < list.size() ? list[index] : nullptr;
}

}  // namespace

using Recommend = KOZNewOfferDetailRecommendModel;

Recommend::KOZNewOfferDetailRecommendModel(CellType type, DidSelectHandler didSelectHandler,
                                           WishActionCompleteHandler wishActionCompleteHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewOfferDetailRecommendTableViewCell>()),
      didSelectHandler(std::move(didSelectHandler)), wishActionCompleteHandler(std::move(wishActionCompleteHandler)),
      type(std::move(type)) {}

CGFloat Recommend::bottomSpace() const {
    // Each kind in the variant needs its own bottomSpace member; a new kind without one does not
    // compile.
    return std::visit([](const auto& kind) { return kind.bottomSpace; }, type.value);
}

std::string Recommend::title() const {
    if (std::holds_alternative<CellType::offer>(type.value)) return "이 상품을 본 여행자가 함께 본 상품";
    if (const auto* hotel = std::get_if<CellType::hotel>(&type.value)) return hotel->cityName.value_or("") + " 추천 숙소";
    // Reached for guideOffers. A kind added to the variant without its own test above would get
    // this title too.
    return "등록된 상품";
}

// Makes new card models on each call and skips no entry, so card n stands for entry n.
// didSelectItem depends on that when it turns a row number back into an entry. The model does not
// store the cards, so the offer cards can hold it without forming an ownership cycle.
std::vector<std::shared_ptr<CollectionViewCellModel>> Recommend::cardModels() {
    std::vector<std::shared_ptr<CollectionViewCellModel>> cards;
    if (const auto* offers = std::get_if<CellType::offer>(&type.value)) {
        // The card reports its wish change through this model, which it keeps.
        auto self = sharedSelf<Recommend>();
        for (const auto& offer : offers->offers)
            cards.push_back(std::make_shared<KOZSmallCardCollectionViewCellRecommendedOfferModel>(
                offer, [self](std::shared_ptr<KOZOfferLeastProtocol> wished, bool onList) {
                    // The handler is looked up when the wish changes, not when the card is made,
                    // so one assigned in between is the one that runs.
                    if (self && self->wishActionCompleteHandler) self->wishActionCompleteHandler(std::move(wished), onList);
                }));
    } else if (const auto* hotels = std::get_if<CellType::hotel>(&type.value)) {
        for (const auto& hotel : hotels->hotels)
            cards.push_back(std::make_shared<KOZSmallCardCollectionViewCellHotelModel>(hotel));
    } else if (const auto* guide = std::get_if<CellType::guideOffers>(&type.value)) {
        for (const auto& offer : guide->offers)
            cards.push_back(std::make_shared<KOZSmallCardCollectionViewCellOfferModel>(offer));
    }
    return cards;
}

void Recommend::didSelectItem(std::size_t index) {
    using Click = KOZStatistics::click;
    if (const auto* kind = std::get_if<CellType::offer>(&type.value)) {
        const auto offer = recommendEntry(kind->offers, index);
        if (!offer) return;
        // The channel picks the event. For none and offerList nothing is posted, but the handler
        // below still runs.
        if (kind->channel == CellPosition::offerRecommend) {
            Click(Click::offerDetail{Click::OfferDetailType::clickOffer{offer->ID()}}).post();
        } else if (kind->channel == CellPosition::wishlist) {
            Click(Click::wishlist{Click::WishlistType::offer{offer->ID(), std::string(QxChannel::WISHLIST_RECOMMEND)}})
                .post();
        }
        // Runs after the event is posted, because the handler may change the screen this row
        // belongs to.
        if (didSelectHandler) didSelectHandler(offer);
    } else if (const auto* kind = std::get_if<CellType::hotel>(&type.value)) {
        const auto hotel = recommendEntry(kind->hotels, index);
        // A missing hotel or link ends the tap here, which also makes the later dereferences of
        // the link valid.
        if (!hotel || !hotel->linkUrl()) return;
        // The hotel's page comes from the server: only web addresses are opened.
        if (!koz_offer_detail::openableLink(hotel->linkUrl(), false)) {
            KOZLog("hotel " + std::to_string(hotel->hotelID()) + " has no web page to open: " +
                   koz_log::redactedLink(*hotel->linkUrl()));
            return;
        }
        // Posted after the link check, so a refused link counts as no selection. Missing country
        // or city keys are sent as empty strings. Hotel taps do not reach didSelectHandler; the
        // page is presented from here.
        KOZStatistics2::EventBuilder::select_hotel(KOZStatistics2::Screen::offer_detail.identifier(),
                                                   StatPropertyValue::popular_hotel, hotel->hotelID(),
                                                   kind->countryKeyName.value_or(""), kind->cityKeyName.value_or(""))
            .post();
        ::present(KOZWebLink(WebViewType::customUrl{*hotel->linkUrl(), kind->cityName}));
    } else if (const auto* kind = std::get_if<CellType::guideOffers>(&type.value)) {
        const auto offer = recommendEntry(kind->offers, index);
        if (!offer) return;
        Click(Click::offerDetail{Click::OfferDetailType::clickOffer{offer->ID()}}).post();
        if (didSelectHandler) didSelectHandler(offer);
    }
}

std::shared_ptr<UITableViewCell> Recommend::cellForTableView(UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewOfferDetailRecommendTableViewCell>(tableView, indexPath);
    cell->selectionStyle = UITableViewCellSelectionStyle::none;
    cell->configureWithModel(sharedSelf<Recommend>());
    return cell;
}

void KOZNewOfferDetailRecommendTableViewCell::buildInterface() {
    auto title = std::make_shared<UILabel>();
    // A long title takes a second line on a narrow screen.
    title->setNumberOfLines(0);
    title->setFont(ext::font::bold(18));
    title->setTextColor(ColorName::gray800.color());
    auto flow = std::make_shared<UICollectionViewFlowLayout>();
    flow->scrollDirection = UICollectionViewScrollDirection::horizontal;
    // Card n starts at 16 + n * (160 + 8) points. The third one therefore starts at 352, and on a
    // screen 375 points wide its first 23 points show at the edge. In a horizontal flow the line
    // spacing is the gap between neighbouring columns.
    flow->itemSize = CGSize{kRecommendCardWidth, kRecommendCardHeight};
    flow->minimumLineSpacing = 8;
    flow->sectionInset = UIEdgeInsets{0, 16, 0, 16};
    auto strip = std::make_shared<UICollectionView>(CGRect{0, 0, SCREEN_WIDTH(), kRecommendCardHeight}, flow);
    strip->showsHorizontalScrollIndicator = false;
    contentView()->addSubview(title);
    contentView()->addSubview(strip);
    makeConstraints(title, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(24);
        make.left.equalToSuperview().offset(16);
        make.right.equalToSuperview().offset(-16);
    });
    makeConstraints(strip, [&](ConstraintMaker& make) {
        make.top.equalTo(title->bottomAnchor()).offset(16);
        make.left.right().equalToSuperview();
        // A collection view has no height of its own to offer, so without this the row's automatic
        // height could not be worked out.
        make.height.equalTo(kRecommendCardHeight);
    });
    // content.bottom = strip.bottom + the space below the strip.
    collectionViewBottomSpaceConstraint =
        pinConstraint(contentView(), NSLayoutAttribute::bottom, strip, NSLayoutAttribute::bottom);
    titleLabel = title;
    collectionView = strip;
    // The system scrolls to the top on a status bar tap only when a single visible scroll view
    // allows it. Leaving this on would get in the way of the table around the strip.
    strip->scrollsToTop = false;
    ext::register_<KOZSmallCardCollectionViewCell>(*strip);
    // shared_from_this needs a cell that a shared pointer already owns, so buildInterface cannot
    // be called from the constructor.
    strip->setDelegate(std::dynamic_pointer_cast<UICollectionViewDelegate>(shared_from_this()));
}

void KOZNewOfferDetailRecommendTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setupDataSource();
}

void KOZNewOfferDetailRecommendTableViewCell::setupDataSource() {
    // Needs the strip from buildInterface. Until this has run, setModel stores a model but shows
    // nothing.
    dataSource = CollectionViewDataSource::make(collectionView.lock());
}

void KOZNewOfferDetailRecommendTableViewCell::setModel(std::shared_ptr<KOZNewOfferDetailRecommendModel> model) {
    if (!model) return;
    // Compared before model_ is overwritten. Asking for existing sections as well means that a
    // model stored before the data source was ready is still drawn the next time it is set.
    const bool same = model == model_ && dataSource && !dataSource->sections().empty();
    model_ = std::move(model);
    if (same || !dataSource) return;
    // A new model, also on a reused row, replaces the title and every card.
    contentView()->setBackgroundColor(ColorName::white.color());
    auto strip = collectionView.lock();
    if (strip) strip->setBackgroundColor(ColorName::white.color());
    if (auto label = titleLabel.lock()) label->setText(model_->title());
    // The old cards go first, then section 0 is filled, and the reload comes last so that the
    // strip asks for its counts once the data is complete.
    dataSource->removeAllSections();
    auto section = dataSource->addSection(0);
    for (auto& card : model_->cardModels()) section->append(std::move(card));
    if (strip) strip->reloadData();
}

void KOZNewOfferDetailRecommendTableViewCell::configureWithModel(
    std::shared_ptr<KOZNewOfferDetailRecommendModel> model) {
    setModel(std::move(model));
    // The parameter has been moved from, so model_ is read instead. The space is set even when the
    // model is unchanged and its cards were kept.
    if (model_) setConstant(collectionViewBottomSpaceConstraint, model_->bottomSpace());
    contentView()->layoutIfNeeded();
}

void KOZNewOfferDetailRecommendTableViewCell::didSelectItemAt(UICollectionView&, const IndexPath& indexPath) {
    // A negative row would turn into a huge number in the cast below. Rows past the end are caught
    // by the model.
    if (!model_ || indexPath.row < 0) return;
    // The model is held for the call: the handler may replace the screen's sections.
    auto model = model_;
    model->didSelectItem(static_cast<std::size_t>(indexPath.row));
}
