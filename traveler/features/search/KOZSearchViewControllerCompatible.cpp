// The legacy search's display functions: every redraw empties the table's
// sections and builds them again from the view model's state.
#include "traveler/features/search/KOZSearchViewController.h"

#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/UICollectionView.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/search/legacy/KOZSearchSkeletonTableViewCell.h"
#include "traveler/features/search/legacy/KOZSearchViewControllerModel.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/cells/insetable/KOZInsetableLabelTableViewCell.h"
#include "traveler/ui/cells/insetable/KOZInsetableVerticalLabelWithImageCollectionViewCell.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableCollectionTableViewCell.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableHorizontalLabelWithIconTableViewCell.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableSeparatorTableViewCell.h"
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCellModel.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

namespace {

using LegacyRows = std::vector<std::shared_ptr<TableViewCellModel>>;
using LegacyItems = std::vector<std::shared_ptr<CollectionViewCellModel>>;

// The line's thickness of 0.5 and its gray200 colour are fixed here; callers pick the inset and
// the background. Rows before a search pass white, sections after a search pass gray60.
std::shared_ptr<KOZInsetableSeparatorTableViewCellModel> legacySeparator(UIEdgeInsets inset,
                                                                         const ColorName& background) {
    return std::make_shared<KOZInsetableSeparatorTableViewCellModel>(0.5, ColorName::gray200, background, inset);
}

// A title row carries neither an action name nor parameters: the two nullopt arguments take the
// places where the recent search rows pass "recentlySearchText" and their text.
std::shared_ptr<KOZInsetableLabelTableViewCellModel> legacyTitle(const std::string& title, const TextStyle& style,
                                                                 UIEdgeInsets inset) {
    return std::make_shared<KOZInsetableLabelTableViewCellModel>(style.apply(title), 0, std::nullopt, std::nullopt,
                                                                 inset);
}

}  // namespace

// Redraws the whole table from the view model's current state. Each display function appends its
// sections in ascending order from 0 and reloads the table itself, so this method reloads directly
// only for a state that has no display function.
void KOZSearchViewController::updateDataSource() {
    // The display functions use dataSource without checking it, so this guard covers them too.
    if (!dataSource) return;
    // Clearing comes before the state is looked at: the sections are numbered afresh from 0 on
    // each redraw, and displayEmpty adds none and counts on finding the list already empty.
    dataSource->removeAllSections();
    if (!viewModel) return;
    using State = KOZSearchViewControllerModel::SearchState;
    // The state is kept in a local for the whole method, so the result and initial pointers taken
    // from it below stay usable while the sections are built.
    const State state = viewModel->searchState();
    if (const auto* result = state.as<State::result>()) {
        displaySearchResult(result->suggestQueries, result->locations, result->findAccommodations, result->offers,
                            result->haveMoreOffers);
    } else if (const auto* initial = state.as<State::notSearch>()) {
        displayInitialize(initial->nearby, initial->recentlySearching, initial->popularLocations);
    } else if (state.is<State::resultIsEmpty>()) {
        displayEmpty();
    } else if (state.is<State::typing>()) {
        displaySkeleton();
    } else {
        // Nothing is drawn while a next page loads; the emptied list must not
        // leave the table showing rows it no longer holds.
        dataSource->reloadData();
    }
    // A failed query says why in place of the empty result's words.
    const bool failed = state.is<State::resultIsEmpty>() && viewModel->loadFailure();
    // This runs in every state, with failed false outside the empty result, so the failure view
    // also hears when a later redraw has moved on from a failed query.
    if (loadFailureView) loadFailureView->update(viewModel->loadFailure(), failed);
    // Must come after the state branches: for this same state displayEmpty has just shown the
    // empty view, and hiding it earlier would be undone there.
    if (failed && emptyResultView) emptyResultView->setHidden(true);
}

namespace {

// Jumps to the first row without animation. The row is looked for first because the first section
// may be missing or hold no rows. Callers reload before calling, so the counts belong to the new
// content.
void legacyScrollToTop(UITableView& table) {
    if (table.numberOfSections() > 0 && table.numberOfRows(0) > 0)
        table.scrollToRow(IndexPath(0, 0), UITableViewScrollPosition::top, false);
}

}  // namespace

// ---- Before a search

void KOZSearchViewController::displayInitialize(const KOZSearchStructure::NearBy& nearby,
                                                const KOZSearchStructure::RecentlySearching& recentlySearching,
                                                const KOZSearchStructure::PopularLocations& popularLocations) {
    KOZLog("displayInitialize");
    auto table = tableView.lock();
    // Once the table is gone the method stops before adding anything, which leaves the data source
    // with no sections.
    if (!table) return;
    if (emptyResultView) emptyResultView->setHidden(true);
    // displayEmpty and displaySkeleton switch scrolling off, so each state with real content has
    // to switch it on again.
    table->isScrollEnabled = true;

    HorizontalLabelWithIconTableViewCellAttributes nearbyAttributes(nearby.icon, Nearby::Font::title().apply(nearby.title),
                                                                    nearby.spacing);
    // Section 0 holds the nearby row whether or not there are recent searches or popular
    // destinations, so the scroll to the top at the end has a row to land on.
    dataSource->addSection(std::make_shared<TableViewSection>(
        0, LegacyRows{std::make_shared<KOZInsetableHorizontalLabelWithIconTableViewCellModel>(
               std::move(nearbyAttributes), 56, std::string(Nearby::Action::itemSelected), std::nullopt,
               Nearby::Inset::cell)}));

    LegacyRows recent;
    // Read once, so that the emptiness check, the loop's bound and the row texts all work on the
    // same list.
    const auto strings = recentlySearching.strings();
    if (!strings.empty()) {
        recent.push_back(legacySeparator(RecentlySearching::Inset::separator, ColorName::white));
        HorizontalLabelWithButtonTableViewCellAttributes button(
            HorizontalLabelWithButtonTableViewCellAttributes::text{
                RecentlySearching::Button::title().apply(recentlySearching.buttonTitle)},
            RecentlySearching::Button::size, RecentlySearching::Button::layer());
        // The screen owns the data source, which holds this row and its closure. A strong capture
        // of the screen would close a cycle and keep it alive, hence the weak one.
        recent.push_back(std::make_shared<KOZInsetableHorizontalLabelWithButtonTableViewCellModel>(
            RecentlySearching::Font::title().apply(recentlySearching.title), std::move(button),
            RecentlySearching::Inset::title, UIColor::white(), [weak = weakSelf()] {
                if (auto self = weak.lock()) self->removeAllSearchedTexts();
            }));
        // A separator goes before every text but the first. Three texts give seven rows in this
        // section: the leading separator, the title with its button, then text, separator, text,
        // separator, text.
        for (std::size_t at = 0; at < strings.size(); ++at) {
            if (at > 0) recent.push_back(legacySeparator(RecentlySearching::Inset::innerSeparator, ColorName::white));
            // The plain string travels with the row under "text", next to the action name and
            // apart from the styled label.
            recent.push_back(std::make_shared<KOZInsetableLabelTableViewCellModel>(
                RecentlySearching::Font::text().apply(strings[at]), 0,
                std::string(RecentlySearching::Action::itemSelected), Variant::Map{{"text", Variant(strings[at])}},
                RecentlySearching::Inset::text));
        }
    }
    // Added even with no rows, so that the popular destinations stay section 2 when there are no
    // recent searches.
    dataSource->addSection(std::make_shared<TableViewSection>(1, std::move(recent)));

    LegacyRows popular;
    const auto cities = popularLocations.locations();
    if (!cities.empty()) {
        popular.push_back(legacySeparator(PopularLocations::Inset::separator, ColorName::white));
        popular.push_back(legacyTitle(popularLocations.title, PopularLocations::Font::title(),
                                      PopularLocations::Inset::title));
        LegacyItems chips;
        for (const auto& city : cities) {
            // A missing city or one without a name still gets a chip, with empty text. The tap
            // below finds its city by position, so leaving a chip out would shift the ones after
            // it: in a list of three with the second missing, a tap on the third chip would arrive
            // as item 1 instead of 2.
            const std::string name = city ? city->name().value_or("") : std::string();
            // The chips carry no action of their own; taps on them arrive at the closure of the
            // collection row that holds them.
            chips.push_back(std::make_shared<KOZInsetableLabelCollectionViewCellModel>(
                PopularLocations::CollectionViewCell::font().apply(name), PopularLocations::CollectionViewCell::attributes(),
                std::nullopt, std::nullopt, PopularLocations::CollectionViewCell::inset));
        }
        CollectionViewCellAttributes grid(std::move(chips),
                                          CollectionViewCellAttributes::statical{PopularLocations::CollectionViewCell::itemSize()},
                                          PopularLocations::CollectionViewCell::itemSpacing,
                                          UICollectionViewScrollDirection::vertical);
        // The height is worked out from the number of cities because the chips wrap downwards; the
        // horizontal strips after a search use a constant height instead.
        popular.push_back(std::make_shared<KOZInsetableCollectionTableViewCellModel>(
            std::move(grid), PopularLocations::CollectionView::height(static_cast<int>(cities.size())),
            UIEdgeInsets{0, 16, 0, 16}, PopularLocations::Inset::collectionView, UIColor::white(),
            [weak = weakSelf(), popularLocations](const std::shared_ptr<CollectionViewCellModel>&,
                                                  const IndexPath& indexPath) {
                auto self = weak.lock();
                if (!self) return;
                // The list as it is at the tap; a chip past its end does nothing.
                const auto now = popularLocations.locations();
                // If the list has shrunk to four cities since it was drawn, a tap on item 5 ends
                // here.
                if (indexPath.item() < 0 || static_cast<std::size_t>(indexPath.item()) >= now.size()) return;
                self->tapped(now[static_cast<std::size_t>(indexPath.item())]);
            }));
    }
    dataSource->addSection(std::make_shared<TableViewSection>(2, std::move(popular)));

    // Reloading has to come before the scroll, which needs the table to know the sections just
    // added.
    table->reloadData();
    legacyScrollToTop(*table);
}

// Adds no sections: updateDataSource has emptied the list already, so the reload leaves a table
// without rows behind the empty view.
void KOZSearchViewController::displayEmpty() {
    KOZLog("displayEmpty");
    auto table = tableView.lock();
    if (!table) return;
    if (emptyResultView) emptyResultView->setHidden(false);
    // The offset is reset before scrolling is switched off, since the traveller could not drag a
    // table left part way down back to its top.
    table->setContentOffset(CGPoint{0, 0}, false);
    table->isScrollEnabled = false;
    table->reloadData();
}

// Shows one loading row in place of the previous content. Scrolling stays off until a state with
// content is displayed.
void KOZSearchViewController::displaySkeleton() {
    KOZLog("displaySkeleton");
    auto table = tableView.lock();
    if (!table) return;
    if (emptyResultView) emptyResultView->setHidden(true);
    table->isScrollEnabled = false;
    dataSource->addSection(
        std::make_shared<TableViewSection>(0, LegacyRows{std::make_shared<KOZSearchSkeletonTableViewCellModel>()}));
    table->reloadData();
    legacyScrollToTop(*table);
}

// ---- After a search

void KOZSearchViewController::displaySearchResult(const KOZSearchStructure::SuggestQueries& suggestQueries,
                                                  const KOZSearchStructure::Locations& locations,
                                                  const KOZSearchStructure::DoYouFindAccommodation& findAccommodations,
                                                  const KOZSearchStructure::Offers& offers, bool haveMoreOffers) {
    KOZLog("displaySearchResult");
    auto table = tableView.lock();
    if (!table) return;
    if (emptyResultView) emptyResultView->setHidden(true);
    table->isScrollEnabled = true;
    // Shared by the closures of the sections below, which are held by rows the screen itself owns
    // through its data source.
    const auto weak = weakSelf();

    // 0: the strip of suggested queries, led by its title.
    LegacyRows strip;
    if (suggestQueries.isEnabled()) {
        using Cell = SuggestQueries::CollectionViewCell;
        // items and sizes run in parallel: the size at an index belongs to the item at that index,
        // so each push to one needs a push to the other. Three queries give six of each: the
        // title, then query, separator, query, separator, query.
        LegacyItems items;
        std::vector<CGSize> sizes;
        const auto title = Cell::Font::title().apply(suggestQueries.leftTitle);
        items.push_back(std::make_shared<KOZInsetableLabelCollectionViewCellModel>(title, Cell::attributes(), std::nullopt,
                                                                                   std::nullopt, Cell::Inset::title));
        sizes.push_back(Cell::titleSize(title));
        for (std::size_t at = 0; at < suggestQueries.queries.size(); ++at) {
            if (at > 0) {
                items.push_back(std::make_shared<KOZInsetableSeparatorCollectionViewCellModel>(
                    ColorName::gray300, ColorName::white, Cell::Inset::separator));
                sizes.push_back(Cell::separatorSize);
            }
            const auto query = Cell::Font::query().apply(suggestQueries.queries[at]);
            items.push_back(std::make_shared<KOZInsetableLabelCollectionViewCellModel>(
                query, Cell::attributes(), std::nullopt, std::nullopt, Cell::Inset::item));
            sizes.push_back(Cell::itemSize(query));
        }
        CollectionViewCellAttributes attributes(std::move(items), CollectionViewCellAttributes::dynamic{{std::move(sizes)}},
                                                Cell::itemSpacing, UICollectionViewScrollDirection::horizontal);
        strip.push_back(std::make_shared<KOZInsetableCollectionTableViewCellModel>(
            std::move(attributes), SuggestQueries::CollectionView::height, UIEdgeInsets{0, 16, 0, 16},
            SuggestQueries::Inset::collectionView, UIColor::white(),
            [weak](const std::shared_ptr<CollectionViewCellModel>& item, const IndexPath& indexPath) {
                KOZLog("suggested query item " + std::to_string(indexPath.item()));
                // Item 0 is the title. It uses the same label model as the queries, so the cast
                // below would let it through and search for the title's words.
                if (indexPath.item() == 0) return;
                // Separators are items of the strip too, but of another model type, so a tap on
                // one ends at the failed cast.
                const auto label = std::dynamic_pointer_cast<KOZInsetableLabelCollectionViewCellModel>(item);
                if (!label) return;
                // The query is read back from the tapped label, which avoids converting an item
                // position, counted with title and separators, into a position in the list of
                // queries.
                if (auto self = weak.lock()) self->tapped(label->attributedText.string());
            }));
    }
    // Noted before the rows are moved into their section, because the vector can't be relied on to
    // hold them afterwards. The cards below need to know whether a strip stands above them.
    const bool hasStrip = !strip.empty();
    dataSource->addSection(std::make_shared<TableViewSection>(0, std::move(strip)));

    // 1: destination cards.
    LegacyRows cards;
    if (locations.isEnabled()) {
        using Cell = Locations::CollectionViewCell;
        // The gray band divides the cards from the strip, so it is left out when the cards open
        // the table.
        if (hasStrip) cards.push_back(legacySeparator(Locations::Inset::separator, ColorName::gray60));
        cards.push_back(legacyTitle(locations.title, Locations::Font::title(), Locations::Inset::title));
        LegacyItems items;
        for (const auto& entry : locations.items) {
            // Title and subtitle become one styled text, as each card takes a single text under
            // its image.
            const auto text = TextStyle::join({{entry.title, Cell::Font::title()}, {entry.subTitle, Cell::Font::subtitle()}});
            VerticalLabelWithImageCollectionViewCellAttributes attributes(
                VerticalLabelWithImageCollectionViewCellAttributes::ImageType::url{entry.imageUrl, Cell::imageHeight}, text,
                8.5, UIStackView::Alignment::leading, 0, std::nullopt, 2);
            items.push_back(
                std::make_shared<KOZInsetableVerticalLabelWithImageCollectionViewCellModel>(std::move(attributes)));
        }
        CollectionViewCellAttributes attributes(std::move(items), CollectionViewCellAttributes::statical{Cell::itemSize},
                                                Cell::itemSpacing, UICollectionViewScrollDirection::horizontal);
        cards.push_back(std::make_shared<KOZInsetableCollectionTableViewCellModel>(
            std::move(attributes), Locations::CollectionView::height, UIEdgeInsets{0, 16, 0, 16},
            Locations::Inset::collectionView, UIColor::white(),
            [weak, locations](const std::shared_ptr<CollectionViewCellModel>&, const IndexPath& indexPath) {
                // The closure holds its own copy of the locations, so a position is matched
                // against the list the cards were built from, even if the model has a newer one by
                // then. The popular destinations differ: they ask for their list again at the tap.
                if (indexPath.item() < 0 || static_cast<std::size_t>(indexPath.item()) >= locations.items.size()) return;
                const auto& entry = locations.items[static_cast<std::size_t>(indexPath.item())];
                // The destination's link goes into the log in redacted form.
                KOZLog("destination item " + std::to_string(indexPath.item()) + ": " +
                       koz_log::redactedLink(entry.location.deeplink()));
                if (auto self = weak.lock()) self->tapped(entry.location);
            }));
    }
    dataSource->addSection(std::make_shared<TableViewSection>(1, std::move(cards)));

    // 2: the accommodation prompt.
    LegacyRows prompt;
    if (findAccommodations.isEnabled) {
        prompt.push_back(legacySeparator(Locations::Inset::separator, ColorName::gray60));
        // This button gets a thin gray outline with slightly rounded corners; the one that clears
        // the recent searches uses the layer's defaults.
        HorizontalLabelWithButtonLayer layer;
        layer.borderWidth = 1;
        layer.borderColor = ColorName::gray300;
        layer.cornerRadius = 2;
        HorizontalLabelWithButtonTableViewCellAttributes button(
            HorizontalLabelWithButtonTableViewCellAttributes::text{
                DoYouFindAccommodations::Button::Font::title().apply(findAccommodations.buttonTitle)},
            DoYouFindAccommodations::Button::size, layer);
        prompt.push_back(std::make_shared<KOZInsetableHorizontalLabelWithButtonTableViewCellModel>(
            DoYouFindAccommodations::Font::title().apply(findAccommodations.title), std::move(button),
            DoYouFindAccommodations::Inset::item, UIColor::white(), [weak, findAccommodations] {
                const auto& page = findAccommodations.webview;
                // Without a page, its address or a location the tap does nothing, and no event is
                // posted either.
                if (!page || !page->url || !findAccommodations.location) return;
                KOZStatistics2::Event::make
                    .enter_hotel(KOZStatistics2::Screen::search_result.identifier(), StatPropertyValue::region,
                                 StatPropertyValue::search_hotel, std::nullopt, std::nullopt, *page->url)
                    .post();
                if (auto self = weak.lock()) self->moreHotels(page->title, *page->url, findAccommodations.location);
            }));
    }
    // Like the other three, this section is added even when empty, which keeps the offers at
    // section 3 whatever else is shown.
    dataSource->addSection(std::make_shared<TableViewSection>(2, std::move(prompt)));

    // 3: offers, every page loaded so far, and the load-more row.
    LegacyRows list;
    if (offers.isEnabled()) {
        // The band is drawn when suggested queries or destinations are enabled, so offers with
        // neither begin directly with their title.
        if (suggestQueries.isEnabled() || locations.isEnabled())
            list.push_back(legacySeparator(Offers::Inset::separator, ColorName::gray60));
        list.push_back(legacyTitle(offers.title, Offers::Font::title(), Offers::Inset::title));
        for (const auto& offer : offers.items) {
            // A missing offer can be skipped without harm to the others: each row carries its
            // offer's own number, not a position as the chips and cards do.
            if (!offer) continue;
            OfferList::OfferAttributes attributes(*offer);
            // Copied out before the call below moves attributes away. Arguments are evaluated in
            // no fixed order, so reading the number inside that call could come after the move.
            const std::int64_t offerID = attributes.offerID;
            // The wish callback just writes a log line. The row's tap is described by the "offer"
            // action and the offer's number, stored under "offer".
            list.push_back(std::make_shared<KOZCountryCityOfferTableViewCellModel>(
                std::move(attributes), KOZCountryCityOfferTableViewCellModel::ViewType::search,
                [](const std::shared_ptr<KOZOfferLeastProtocol>&, bool) { KOZLog("search offer wish"); }, true,
                std::string(Offers::Action::itemSelected), Variant::Map{{"offer", Variant(offerID)}}));
        }
        // The load-more row goes last, below every offer, and is added only while the state says
        // more offers remain.
        if (haveMoreOffers) {
            // A failed page says so in the loader's place until the next drag
            // or the heal asks it again.
            auto more = std::make_shared<KOZMoreTableViewModel>();
            // The row's closures need the model and not the screen. They hold it weakly, so a row
            // does not prolong the model's life.
            std::weak_ptr<KOZSearchViewControllerModel> model = viewModel;
            // The failure is asked for when the closure is called, not fixed when the row is
            // built. A model that is gone counts as not failed.
            more->failed = [model] {
                auto held = model.lock();
                return held && held->furtherPageFailed();
            };
            more->resume = [model] {
                // The model asks the page itself when it is due.
                if (auto held = model.lock()) held->resumePaging();
                return false;
            };
            list.push_back(std::move(more));
        }
    }
    dataSource->addSection(std::make_shared<TableViewSection>(3, std::move(list)));

    // Unlike the initial content and the loading row, this does not scroll to the top. The list is
    // rebuilt with every page loaded so far, and a jump would take the traveller away from the
    // offers being read.
    table->reloadData();
}
