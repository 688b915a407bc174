// The city wish list's table: its sections built from the view model's
// state, the rows' handlers, and the style constants of its blocks.
#include "traveler/features/wishlist/KOZWishListViewController.h"

#include "platform/json/JSON.h"
#include "platform/text/PercentEncoding.h"
#include "platform/ui/controls/UIRefreshControl.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/wishlist/KOZWishListViewModel.h"
#include "traveler/features/wishlist/KOZWishlistTopInfoCell.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/models/wishlist/KOZWishList.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableCollectionTableViewCell.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableHorizontalLabelWithButtonTableViewCell.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableSeparatorTableViewCell.h"
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCellModel.h"
#include "traveler/ui/cells/places/KOZSmallProductCollectionViewCell.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

namespace {

using Rows = std::vector<std::shared_ptr<TableViewCellModel>>;

// The city page a wished city's "상품 더보기" opens. Its key name goes into
// the link as one encoded segment, so a key holding "/", "?" or "#" cannot
// turn the link into another route; the route reads the key itself from
// this object.
class KOZWishCityPageLink final : public KOZResponse, public virtual KOZCityBasicProtocol {
public:
    // An encoding that yields nothing would leave the bare "://cities/" here, so callers test the
    // key with isUsableCityKey() before they build this link.
    std::string deeplink() const override {
        auto encoded = text::addingPercentEncoding(keyName(), text::URLCharacterSet::urlHostAllowed);
        return std::string(KOZUNA_SCHEME) + "://cities/" + encoded.value_or("");
    }
};

// Whether a key name can name a city page at all.
bool isUsableCityKey(const std::string& keyName) {
    // "." and ".." come through percent-encoding unchanged and would read as relative path
    // segments, so they are refused by name. The last test runs the same encoding as deeplink(),
    // so a key accepted here always has an encoded form there.
    return !keyName.empty() && keyName != "." && keyName != ".." &&
           text::addingPercentEncoding(keyName, text::URLCharacterSet::urlHostAllowed).has_value();
}

// An offer without a category gives an empty code, so the events can pass it on without a test of
// their own.
std::string categoryCode(const KOZOfferLeastProtocol& offer) {
    auto category = offer.categoryInfo();
    return category ? category->code() : std::string();
}

// Both kinds of offer row share this, told apart by sectionName. Callers post only when the new
// state is wished, never when a wish is taken back.
void postAddToWishlist(std::string_view sectionName, const KOZOfferLeastProtocol& offer) {
    KOZStatistics2::EventBuilder::add_to_wishlist(KOZStatistics2::Screen::wishlist.identifier(),
                                                  std::string(sectionName), std::nullopt, offer.ID(),
                                                  categoryCode(offer), offer.type())
        .post();
}

}  // namespace

// ---- Styles ------------------------------------------------------------------

const UIEdgeInsets& KOZWishListViewController::RegistCalendar::Inset::separator() {
    // Insets run top, left, bottom, right. Like the other styles here, the value is a local
    // static: it is built at the first call and the returned reference stays valid from then on.
    static const UIEdgeInsets inset{0, 16, 0, 16};
    return inset;
}

// The lambda runs once, at the first call: the font makes a style, and the colour is then laid
// over that style.
const TextStyle& KOZWishListViewController::RecommendTrips::Font::title() {
    static const TextStyle style = [] {
        auto made = ext::textStyle::font(ext::font::bold(15));
        return ext::textStyle::colorName(made, ColorName::gray800);
    }();
    return style;
}

const TextStyle& KOZWishListViewController::RecommendTrips::Button::title() {
    static const TextStyle style = [] {
        auto made = ext::textStyle::font(ext::font::semiBold(13));
        return ext::textStyle::colorName(made, ColorName::blue600);
    }();
    return style;
}

const CGSize& KOZWishListViewController::RecommendTrips::Button::size() {
    // Width first, then height: the button takes 91 by 52 points of the title row.
    static const CGSize size{91, 52};
    return size;
}

const UIEdgeInsets& KOZWishListViewController::RecommendTrips::Inset::title() {
    static const UIEdgeInsets inset{0, 16, 0, 0};
    return inset;
}

const UIEdgeInsets& KOZWishListViewController::RecommendTrips::Inset::collectionView() {
    static const UIEdgeInsets inset{0, 0, 0, 0};
    return inset;
}

// Equal to the height in CollectionViewCell::itemSize(), with no vertical inset in
// Inset::collectionView(), so one line of cards fills the row. Change the two heights together.
CGFloat KOZWishListViewController::RecommendTrips::CollectionView::height() { return 212; }

const CGSize& KOZWishListViewController::RecommendTrips::CollectionViewCell::itemSize() {
    static const CGSize size{160, 212};
    return size;
}

CGFloat KOZWishListViewController::RecommendTrips::CollectionViewCell::itemSpacing() { return 8; }

// ---- Sections ----------------------------------------------------------------

void KOZWishListViewController::updateDataSource() {
    if (!viewModel) return;
    // Only `loaded` rebuilds the table. Loading and notLoaded leave the present rows alone, so a
    // refresh does not blank the list while its answer is on the way.
    switch (viewModel->requestState()) {
    case RequestState::isLoading: startIndicator(); break;
    case RequestState::loaded:
        stopIndicator();
        refreshControl->endRefreshing();
        // display() only adds sections, so the old ones have to go first.
        dataSource->removeAllSections();
        display();
        showLoadFailure();
        tellListedCount();
        // Both branches use the same key: a failed further page leaves a retry under it, and a
        // pass without such a failure reports the key as answered. The retry goes through
        // resumePaging(), as the load-more row does.
        if (viewModel->furtherPageFailed()) {
            heal_.failed("wishCity.nextPage", [this] {
                if (viewModel) viewModel->resumePaging();
            });
        } else {
            heal_.answered("wishCity.nextPage");
        }
        break;
    case RequestState::notLoaded:
        stopIndicator();
        refreshControl->endRefreshing();
        break;
    }
}

void KOZWishListViewController::tellListedCount() {
    // Without the flag, the initial 0 of wishlistsCount would be told as a real count. The view
    // model is used unchecked because updateDataSource() has already tested it.
    if (!listedHandler || !viewModel->hasWishlistsCount) return;
    const auto& cityInfo = viewModel->cityInfo;
    // No city is told as -1, not 0, because 0 can be a city's own id: display() tests for it.
    listedHandler(cityInfo ? cityInfo->ID() : -1, viewModel->wishlistsCount);
}

// Rows already shown stay over a failed reload, the wished offers or the
// recommended trips beside none, and the standard alert says why; with
// neither, the failure's words take their place.
void KOZWishListViewController::showLoadFailure() {
    const bool nothingShown = viewModel->offers.items.empty() && !viewModel->recommendItems.isEnabled();
    // Runs on every loaded pass, successful ones included; the failure handed over is then empty.
    loadFailureView_->update(viewModel->loadFailure(), nothingShown);
}

// Builds sections 0 (travel dates), 1 (wished offers) and 2 (recommended trips) from the view
// model. All three are added even when they have no rows, so their numbers stay fixed. Row
// handlers outlive this call and hold the controller weakly, so the rows do not keep it alive.
void KOZWishListViewController::display() {
    KOZLog("displayInitialize");
    auto weak = weakSelf();
    const auto& cityInfo = viewModel->cityInfo;

    Rows calendar;
    // The fourth argument is true only for a city whose id is 0; with no city at all it is false.
    calendar.push_back(std::make_shared<KOZWishlistTopInfoCellModel>(
        cityInfo ? cityInfo->name() : std::nullopt, viewModel->wishedTravelDate.travelBeginAt,
        viewModel->wishedTravelDate.travelEndAt, cityInfo && cityInfo->ID() == 0,
        [weak] {
            // Only the action needs the controller; the click is counted either way.
            if (auto self = weak.lock()) self->dateButtonAction();
            using Click = KOZStatistics::click;
            Click(Click::wishlist{Click::WishlistType(Click::WishlistType::wishlistCalendarView{})}).post();
        },
        [weak] {
            if (auto self = weak.lock()) self->moreButtonAction();
        }));
    calendar.push_back(std::make_shared<KOZInsetableSeparatorTableViewCellModel>(
        0.5, ColorName::gray200, ColorName::white, RegistCalendar::Inset::separator()));
    dataSource->addSection(std::make_shared<TableViewSection>(0, calendar));

    Rows contents;
    for (const auto& least : viewModel->offers.items) {
        // An entry that is null or is not a KOZOffer gets no row, so this section can have fewer
        // rows than offers.items has entries.
        auto offer = std::dynamic_pointer_cast<KOZOffer>(least);
        if (!offer) continue;
        contents.push_back(std::make_shared<KOZCountryCityOfferTableViewCellModel>(
            OfferList::OfferAttributes(offer), KOZCountryCityOfferTableViewCellModel::ViewType::offerList(true),
            [weak](const std::shared_ptr<KOZOfferLeastProtocol>& changed, bool wished) {
                // The event is for a new wish only, while reportUnwishedOffers() runs after a
                // change in either direction. The event needs nothing from the controller, so it
                // does not depend on the weak reference.
                if (wished && changed) postAddToWishlist(StatPropertyValue::wishlist, *changed);
                if (auto self = weak.lock()) self->reportUnwishedOffers();
            }));
    }
    if (viewModel->hasMorePages()) {
        // A failed page says so in the row's place until it is asked again.
        auto more = std::make_shared<KOZMoreTableViewModel>(true);
        // A question rather than a stored flag: the row gets the paging state of the moment it
        // asks, not the one it was built with.
        more->failed = [weak] {
            auto self = weak.lock();
            return self && self->viewModel && self->viewModel->furtherPageFailed();
        };
        more->resume = [weak] {
            // The model asks the page itself when it is due.
            if (auto self = weak.lock(); self && self->viewModel) self->viewModel->resumePaging();
            return false;
        };
        contents.push_back(std::move(more));
    }
    // The load-more row counts as content too, so a list holding nothing else still gets the gap
    // above the recommended trips.
    const bool hasContents = !contents.empty();
    dataSource->addSection(std::make_shared<TableViewSection>(1, contents));

    Rows recommend;
    if (viewModel->recommendItems.isEnabled()) {
        // The clear separator serves as a gap, with 24 points below it, and is needed only when
        // rows stand above it.
        if (hasContents) {
            recommend.push_back(std::make_shared<KOZInsetableSeparatorTableViewCellModel>(
                0.5, ColorName::clear, ColorName::white, UIEdgeInsets{0, 16, 24, 16}));
        }
        HorizontalLabelWithButtonTableViewCellAttributes buttonAttributes(
            HorizontalLabelWithButtonTableViewCellAttributes::text{RecommendTrips::Button::title().apply("상품 더보기")},
            RecommendTrips::Button::size());
        recommend.push_back(std::make_shared<KOZInsetableHorizontalLabelWithButtonTableViewCellModel>(
            RecommendTrips::Font::title().apply(viewModel->recommendItems.title), buttonAttributes,
            RecommendTrips::Inset::title(), ColorName::gray60.color(), [weak] {
                KOZLog("buttonAttributes");
                auto self = weak.lock();
                // The city is read at the tap, not when the row is built, so a city set in between
                // is the one opened.
                auto info = self ? self->viewModel->cityInfo : nullptr;
                auto name = info ? info->name() : std::nullopt;
                // This return comes before the event, so a tap that can open no city page is not
                // counted as entering one.
                if (!info || !name || !isUsableCityKey(info->keyName())) return;
                auto country = info->country();
                KOZStatistics2::EventBuilder::enter_newcity(
                    KOZStatistics2::Screen::wishlist.identifier(), StatPropertyValue::wishlist,
                    StatPropertyValue::more_trip, country ? country->keyName() : std::string(), info->keyName())
                    .post();
                // The link is a model read from JSON, so the city is handed over as a small record
                // with its key and name. The key goes in unencoded, since deeplink() encodes it
                // itself.
                JSON value = JSON::object({{"key_name", info->keyName()}});
                value.set("name", *name);
                if (auto link = makeModel<KOZWishCityPageLink>(value)) (void)navigator().push(*link);
            }));
        std::vector<std::shared_ptr<CollectionViewCellModel>> cards;
        for (const auto& offer : viewModel->recommendItems.offers) {
            // This handler captures nothing: a wish changed on a card only posts the event and
            // does not reach the controller.
            cards.push_back(std::make_shared<KOZSmallProductCollectionViewCellOfferModel>(
                offer, KOZSmallProductCollectionViewCellOfferModel::SubInformationType::offerTypeCityName,
                [](const std::shared_ptr<KOZOfferLeastProtocol>& changed, bool wished) {
                    if (wished && changed) postAddToWishlist(StatPropertyValue::with_tour, *changed);
                }));
        }
        // The cards are given a fixed size of 160 by 212 with 8 points between them, so two cards
        // and their gap take 328 points of width.
        recommend.push_back(std::make_shared<KOZInsetableCollectionTableViewCellModel>(
            CollectionViewCellAttributes(std::move(cards),
                                         CollectionViewCellAttributes::statical{RecommendTrips::CollectionViewCell::itemSize()},
                                         RecommendTrips::CollectionViewCell::itemSpacing()),
            RecommendTrips::CollectionView::height(), UIEdgeInsets{0, 16, 0, 16}, RecommendTrips::Inset::collectionView(),
            ColorName::gray60.color(),
            [weak](const std::shared_ptr<CollectionViewCellModel>&, const IndexPath& indexPath) {
                auto self = weak.lock();
                if (!self) return;
                // The offers are looked up at the tap, and a reload may have replaced them since
                // the cards were made. With three offers, rows 0 to 2 pass the test below and row
                // 3 is dropped.
                const auto& offers = self->viewModel->recommendItems.offers;
                // A position the carousel no longer has is ignored.
                if (indexPath.row < 0 || indexPath.row >= static_cast<int>(offers.size())) return;
                // Copying the shared pointer keeps the offer alive through the event and the
                // navigation, even if the list is replaced meanwhile. It is used without a null
                // test because the RecommendItems constructor leaves null offers out.
                const auto offer = offers[static_cast<std::size_t>(indexPath.row)];
                KOZStatistics2::EventBuilder::select_offer(KOZStatistics2::Screen::wishlist.identifier(),
                                                           StatPropertyValue::with_tour, offer->ID(),
                                                           categoryCode(*offer), offer->type())
                    .post();
                (void)navigator().push(*offer);
            }));
    }
    dataSource->addSection(std::make_shared<TableViewSection>(2, recommend));
    // The reload comes after the last section, so the table never reads a half-built set.
    tableView_->reloadData();
}
