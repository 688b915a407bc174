#pragma once

#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZParameters.h"
#include "traveler/ui/cells/filter_bar_list/KOZFilterBarListViewModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class KOZCityProtocol;
class KOZClassificationProtocol;
class KOZHotdealsProtocol;
class KOZNameCodeProtocol;
class KOZOfferLeastProtocol;
class UITableViewCell;
class UIViewController;

// The view model of the hot-deal list: owns the list's query (page, order,
// category, dates, area), asks GET "/offers/hot-deal" one page at a time and
// turns each answer into the five sections of KOZFilterBarListSection: the
// title "에어텔", a banner pager (first pages with banners and offers), the
// row of date, category and sort chips (made once, then updated), the offer
// rows (later pages append) and the load-more row while pages remain.
//
// Its paging is the base's. Every answer ends the loading state, an answer
// without data included. A deep-link area code stays pending until an
// answer with data applies it to the chosen areas.
//
// Made with make(); the screen keeps it. The request completion, the
// load-more row and the chips hold it weakly. Main thread only.
class KOZHotdealsViewModel : public KOZFilterBarListViewModel {
public:
    static std::shared_ptr<KOZHotdealsViewModel> make(const std::shared_ptr<UITableView>& tableView);
    KOZHotdealsViewModel();

    std::vector<std::shared_ptr<KOZClassificationProtocol>> categories;
    const Parameters::OfferList::ListType& listType() const { return parameter->listType(); }
    std::shared_ptr<KOZNameCodeProtocol> selectedParentArea;
    std::shared_ptr<KOZNameCodeProtocol> selectedchildArea;
    std::vector<std::shared_ptr<KOZNameCodeProtocol>> rootAreas;
    std::vector<std::shared_ptr<KOZNameCodeProtocol>> childAreas;
    // A deep-link area code, sent by the next request without a chosen area.
    std::string area;
    // The sent deep-link code, kept until an answer with data applies it.
    std::string oldArea;

    std::function<void()> showCategoryViewHandler;
    // For the screen to act on an offer or a city tapped, a wish toggled and
    // a screen to present; the view model never calls them and the screen
    // sets none.
    std::function<void(const std::shared_ptr<KOZOfferLeastProtocol>&)> touchedHandler;
    std::function<void(const std::shared_ptr<KOZCityProtocol>&)> cityTouchedHandler;
    std::function<void(const std::shared_ptr<UITableViewCell>&, bool)> wishActionHandler;
    std::function<void(const std::shared_ptr<UIViewController>&)> presentViewController;

    // `firstPage` (the request's page 1) replaces the rows; a further page
    // appends to them, whatever page the answer says it is.
    virtual void processHotdealsResult(const KOZRequestResult<KOZHotdealsProtocol>& result, bool firstPage);
    // Reorders and asks for page 1.
    virtual void didSelect(Parameters::OfferList::OrderType ordering);

    // 0 is every category, k the category at k - 1 of `categories`; an index
    // out of that range is ignored.
    void completeCategory(std::size_t index);
    void completeSelect(std::optional<Parameters::OfferList::DateRange> dateRange);

protected:
    // GET "/offers/hot-deal" with the query and the area.
    void sendPage(const KOZPaging::Ask& ask) override;
    // Date, category and sort.
    KOZOfferListFilterButtonCellViewModel::Items makeChips() override;
    // The query and the area code sendPage() sends.
    Variant::Map firstPageQuestion() const override;
    // The areas the rows show (a deep link's pending area stays pending).
    void keepShownChoices() override;
    void restoreShownChoices() override;

private:
    // The area code the next request sends: the chosen sub-area, else the
    // chosen area, else a deep link's code still pending.
    std::string areaAsked() const;
    void applyPendingArea(const KOZHotdealsProtocol& answer);
    void appendOffers(const KOZHotdealsProtocol& answer);

    std::shared_ptr<KOZNameCodeProtocol> shownParentArea_;
    std::shared_ptr<KOZNameCodeProtocol> shownChildArea_;
};
