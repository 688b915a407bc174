// The offer list page's header menus: the theme list's category and sort
// chips, the guide tours' kind chips, and what an answer sets in them.

#include "traveler/features/offer_list/KOZOfferListV3ViewController.h"

#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/features/offer_list/KOZOfferListV3ViewControllerSupport.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/catalogue/KOZOffers.h"
#include "traveler/models/catalogue/KOZOffersParent.h"
#include "traveler/models/common/KOZLandmark.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/ui/cells/carousel/offer_list/KOZOfferListFilterButtonCellViewModel.h"
#include "traveler/ui/cells/carousel/offer_list/KOZOfferListGuideTourOptionButtonCellViewModel.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

#include <iterator>
#include <string>
#include <string_view>

using namespace offer_list_page;

// Does nothing until the page has a model. Otherwise each branch picks where the category list
// comes from and how far the answer's parent block may rewrite the query's list type; the rows go
// out last, through one updateContents call shared by all branches.
void KOZOfferListV3ViewController::updateData() {
    if (!viewModel) return;
    auto& query = *viewModel->parameter();
    const auto& answer = viewModel->offers;
    std::optional<std::vector<std::shared_ptr<KOZClassificationProtocol>>> categories;
    const auto& type = query.listType();
    // These lists keep the type they were asked with. Only this branch refreshes the guide-tour
    // chips, and only when the query is a guide-tour one.
    if (type.is<OfferListType::offerListTab>() || type.is<OfferListType::nearby>() ||
        type.is<OfferListType::offerListLandmark>()) {
        if (answer) categories = answer->themeCategories();
        if (offerListPageIsGuideTour(query)) updateGuideTourHeaderMenuCell();
    } else if (type.is<OfferListType::themeOfferList>()) {
        auto parent = viewModel->offersParent;
        // A parent block without a theme leaves the type alone, so the query keeps the theme it
        // was asked with.
        if (parent && parent->theme()) {
            auto changed = type;
            changed.setOfferList(parent->theme());
            query.setListType(changed);
        }
        if (answer) categories = answer->themeCategories();
    } else {
        // Unlike the theme branch, this one writes unconditionally: without a parent block both
        // country and city in the list type become null.
        auto parent = viewModel->offersParent;
        auto changed = type;
        changed.setOfferList(parent ? parent->country() : nullptr, parent ? parent->city() : nullptr);
        query.setListType(changed);
        if (answer) categories = answer->categories();
    }
    // Stays unset when there is no answer, which lets updateContents tell "no answer" from an
    // answer whose offer list is empty.
    std::optional<std::vector<std::shared_ptr<KOZOfferLeastProtocol>>> list;
    if (answer) list = answer->offers();
    updateContents(list, answer ? answer->banners() : std::nullopt, categories,
                   answer ? answer->landmarks() : std::nullopt);
}

namespace {

// The title is the chip's text and the value is the code that goes into the query and the
// statistics event.
struct OfferListPageTourChip {
    std::string_view title;
    std::string_view value;
};
// The order matters. Chips are matched to these entries by position, and index 0 must stay the "no
// filter" entry: the code lookup falls back to it, choosing it clears the query's tour filter, and
// restoring it sets a null tour.
constexpr OfferListPageTourChip kOfferListPageTourChips[] = {
    {"전체", "all"},
    {"그룹 투어", "group"},
    {"단독 프라이빗 투어", "private"},
};

// Which chip a guide-tour code selects: "group" and "private" in any letter
// case, anything else the first ("all").
std::size_t offerListPageTourChipIndex(const std::string& code) {
    // Starts at 1 because entry 0 is the fallback and needs no comparison. "Private", for example,
    // fails against "group" at 1 and matches at 2, so 2 is returned.
    for (std::size_t index = 1; index < std::size(kOfferListPageTourChips); ++index)
        if (ext::equalsIgnoreCase(code, std::string(kOfferListPageTourChips[index].value))) return index;
    return 0;
}

// A query without a tour choice gives an empty code, which matches neither "group" nor "private"
// and so selects the first chip.
std::string offerListPagePrivateTourCode(const OfferListQuery& query) {
    auto tour = offerListPageClassification(query, OfferListGet::privateTour);
    return tour ? tour->code() : std::string();
}

}  // namespace

// Takes the selection from the query, then either re-marks the chips of the existing row or builds
// the row on first use. Needs both the menu section and the model.
void KOZOfferListV3ViewController::updateGuideTourHeaderMenuCell() {
    auto menu = section(Section::headerMenu);
    if (!menu || !viewModel) return;
    const std::size_t selected = offerListPageTourChipIndex(offerListPagePrivateTourCode(*viewModel->parameter()));
    // The row is recognised by its type at the front of the section; an empty section or another
    // kind of row there gives null and leads to a new row.
    auto row = menu->items.empty()
                   ? nullptr
                   : std::dynamic_pointer_cast<KOZOfferListGuideTourOptionButtonCellViewModel>(menu->items.front());
    if (row) {
        // Bounded by both the table and the row, since the two are paired by index alone.
        for (std::size_t index = 0; index < std::size(kOfferListPageTourChips) && index < row->items.size(); ++index)
            if (auto chip = std::dynamic_pointer_cast<KOZOfferListGuideTourOptionButton>(row->items[index]))
                chip->update(index == selected);
        row->updateModel();
    } else {
        KOZOfferListGuideTourOptionButtonCellViewModel::Items chips;
        for (std::size_t index = 0; index < std::size(kOfferListPageTourChips); ++index) {
            const std::string title(kOfferListPageTourChips[index].title);
            const std::string value(kOfferListPageTourChips[index].value);
            // The handler owns copies of the title and value, as the loop's strings are gone by
            // the time of a tap. If the page has gone too, the tap is still counted, but without
            // country and city.
            chips.push_back(std::make_shared<KOZOfferListGuideTourOptionButton>(
                title, title, index == selected, [weak = weakSelf(), title, value] {
                    if (auto self = weak.lock()) self->chooseGuideTour(title, value);
                    else KOZStatistics::event(KOZStatistics::event::applyTourFilter{value, std::nullopt, std::nullopt}).post();
                }));
        }
        menu->append(std::make_shared<KOZOfferListGuideTourOptionButtonCellViewModel>(std::move(chips)));
    }
    if (dataSource) dataSource->reloadData();
}

// Changes the query first and then asks for page 1. The tapped chip is not marked here; the
// selection is read back from the query when the menu is next updated.
void KOZOfferListV3ViewController::chooseGuideTour(const std::string& title, const std::string& value) {
    std::optional<std::string> countryKey, cityKey;
    if (viewModel) {
        auto [country, city] = viewModel->getCountryCity();
        if (country) countryKey = country->keyName();
        if (city) cityKey = city->keyName();
    }
    // Posted before the model check, so a tap on a page without a model is counted too, with both
    // place keys unset.
    KOZStatistics::event(KOZStatistics::event::applyTourFilter{value, countryKey, cityKey}).post();
    if (!viewModel) return;
    auto& query = *viewModel->parameter();
    // "all" is never stored as a filter value; choosing it removes the tour filter from the query.
    if (value == kOfferListPageTourChips[0].value) {
        query.clear(OfferListQuery::ClearParameterType::privateTour);
    } else {
        query.update(OfferListQuery::UpdateParameterType::privateTour{KOZClassification::make(title, value)});
    }
    setState(RequestState::isLoading);
    viewModel->refresh([weak = weakSelf()](const KOZOfferListV3ViewModel::Result& result) {
        // An answer whose request was replaced must leave the loading state, the query and the
        // container's hook alone, so this check comes before all of them.
        if (offerListPageWasReplaced(result)) return;
        auto self = weak.lock();
        if (!self) return;
        // Set after a failure as well, so that the loading state ends either way.
        self->setState(RequestState::loaded);
        if (!self->viewModel) return;
        // The chips still show the kind the last answer listed; the query
        // goes back to it so that what the container is told matches.
        if (!result) self->restoreShownGuideTour();
        if (self->parameterUpdateHandler) self->parameterUpdateHandler(self->viewModel->parameter());
    });
}

// The caller must have checked the model, which is dereferenced here unguarded. Without a
// guide-tour row there is nothing to read the selection from, and the query stays as it is.
void KOZOfferListV3ViewController::restoreShownGuideTour() {
    auto menu = section(Section::headerMenu);
    auto row = menu && !menu->items.empty()
                   ? std::dynamic_pointer_cast<KOZOfferListGuideTourOptionButtonCellViewModel>(menu->items.front())
                   : nullptr;
    if (!row) return;
    // With no chip selected this stays 0, which counts as "all". Example: "private" is shown, the
    // user taps "group" and the request fails; chip 2 is still selected, so the query goes from
    // "group" back to "private".
    std::size_t shown = 0;
    for (std::size_t index = 0; index < row->items.size() && index < std::size(kOfferListPageTourChips); ++index)
        if (row->items[index]->isSelected) shown = index;
    auto& query = *viewModel->parameter();
    if (shown == 0) {
        query.setPrivateTour(nullptr);
    } else {
        query.setPrivateTour(KOZClassification::make(std::string(kOfferListPageTourChips[shown].title),
                                                     std::string(kOfferListPageTourChips[shown].value)));
    }
}

// Same reuse-or-build scheme as the guide-tour menu, but the chips are told apart by type instead
// of position, because the category chip may be absent.
void KOZOfferListV3ViewController::updateThemeHeaderMenuCell() {
    auto menu = section(Section::headerMenu);
    if (!menu || !viewModel) return;
    auto query = viewModel->parameter();
    const std::string order(query->ordering().getText());
    auto row = menu->items.empty()
                   ? nullptr
                   : std::dynamic_pointer_cast<KOZOfferListFilterButtonCellViewModel>(menu->items.front());
    // Capturing the page directly is fine here because this lambda runs only inside this method.
    // The tap handler it creates outlives the call and therefore holds the page weakly.
    auto categoryChip = [this, query] {
        return std::make_shared<KOZOfferListFilterCategoryButton>(query, [weak = weakSelf()] {
            if (auto self = weak.lock()) self->presentCategory();
        });
    };
    if (row) {
        bool hasCategoryChip = false;
        for (const auto& chip : row->items) {
            if (auto category = std::dynamic_pointer_cast<KOZOfferListFilterCategoryButton>(chip)) {
                category->update(query);
                hasCategoryChip = true;
            } else if (auto sort = std::dynamic_pointer_cast<KOZOfferListFilterSortButton>(chip)) {
                sort->update(order);
            }
        }
        // Categories that arrive with a later answer still get their chip.
        if (!hasCategoryChip && !viewModel->categories.empty()) row->items.insert(row->items.begin(), categoryChip());
        // Comes after the insertion so that the row's model also covers a chip just added.
        row->updateModel();
    } else {
        KOZOfferListFilterButtonCellViewModel::Items chips;
        // The sort chip is always built; the category chip only when the model has categories to
        // offer.
        if (!viewModel->categories.empty()) chips.push_back(categoryChip());
        chips.push_back(std::make_shared<KOZOfferListFilterSortButton>(order, [weak = weakSelf()] {
            if (auto self = weak.lock()) self->showSortingView();
        }));
        menu->append(std::make_shared<KOZOfferListFilterButtonCellViewModel>(std::move(chips)));
    }
    if (dataSource) dataSource->reloadData();
}

// Null until the page has a model, and also while the model holds no parent block.
std::shared_ptr<KOZOffersParent> KOZOfferListV3ViewController::offersParent() const {
    return viewModel ? viewModel->offersParent : nullptr;
}
