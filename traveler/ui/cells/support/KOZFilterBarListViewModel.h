#pragma once

#include "platform/foundation/values/Geometry.h"
#include "traveler/request/core/KOZParameters.h"
#include "traveler/ui/base/KOZBaseViewModel.h"
#include "traveler/ui/cells/carousel/offer_list/KOZOfferListFilterButtonCellViewModel.h"
#include "traveler/ui/cells/support/KOZHotdealsSection.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZErrorData;
class KOZPaginationProtocol;
class TableViewSection;

// What the view models of the offer lists under a pinned filter bar (hot
// deals, guesthouses) share: the list's query, the five sections of
// KOZHotdealsSection, the chip row (made once from the subclass's chips,
// then updated from the query), the handlers the screen fills for the date
// and sort chips, and the steps every answer takes on the rows. Requests and
// their paging are the subclass's.
//
// Made with KOZBaseViewModel::make(); the chips and the scroll after a first
// page hold the model weakly but for that 0.01 s scroll. Main thread only.
class KOZFilterBarListViewModel : public KOZBaseViewModel, public KOZBaseViewModelProtocol {
public:
    using Section = KOZHotdealsSection;

    std::shared_ptr<KOZPaginationProtocol> pagination;
    std::shared_ptr<Parameters::OfferList> parameter;
    std::function<void()> showCalendarViewHandler;
    std::function<void()> showSortingViewHandler;

    // Five empty sections, sorted 0 to 4.
    void setupDataSource() override;
    // Empties every section (they stay) and reloads.
    void updateNewValue() override;
    // Makes the chip row, or updates its chips from `parameter`.
    virtual void updateHeaderMenuCell();
    virtual void showCalendar();
    virtual void showSortingView();

protected:
    explicit KOZFilterBarListViewModel(std::shared_ptr<Parameters::OfferList> query);

    std::shared_ptr<TableViewSection> section(Section which) const;
    // The chips of a new chip row, in the order they show.
    virtual KOZOfferListFilterButtonCellViewModel::Items makeChips() = 0;
    // A failed answer: the request layer's alert when it has none of its
    // own, the loading over, the rows shown again.
    void showFailure(const KOZErrorData& error);
    // A first page: title, banner, offer and load-more rows go, and the
    // title row comes back with `title` and its spacing.
    void startFirstPage(std::string title, CGFloat top, CGFloat bottom);
    // After 0.01 s the list is back at its first row, when it has one.
    void scrollToTopSoon();
};
