#pragma once

#include "platform/foundation/values/Geometry.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/request/core/KOZParameters.h"
#include "traveler/ui/base/KOZBaseViewModel.h"
#include "traveler/ui/base/KOZPaging.h"
#include "traveler/ui/cells/carousel/offer_list/KOZOfferListFilterButtonCellViewModel.h"
#include "traveler/ui/cells/filter_bar_list/KOZFilterBarListSection.h"
#include "traveler/ui/cells/generic/KOZPagedTable.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZPaginationProtocol;
class TableViewSection;

// What the view models of the offer lists under a pinned filter bar (hot
// deals, guesthouses) share: the list's query, the five sections of
// KOZFilterBarListSection, the chip row (made once from the subclass's
// chips, then updated from the query), the handlers the screen fills for
// the date and sort chips, the steps every answer takes on the rows, and
// the paging of the list.
//
// Its pages follow KOZPaging: a first page (a refresh, a filter, an order)
// replaces whatever is under way, whose answer is then dropped; a next page
// goes out once, never past the total pages; a repeated or empty next page
// ends paging and takes the load-more row away. A failed next page gives
// its number back to the query and is asked again only after resumeMore()
// (the screen calls it when the traveller drags the list) or a refresh, so
// a failing server never gets a loop of requests and alerts. The subclass
// sends the request and builds the rows of an answer.
//
// A choice (an order, dates, a category, a place) is applied only by its
// answer: the query and the subclass's choices as the rows show them are
// kept at every first page answered (and before the first one goes out),
// and a first page that fails puts them back before its failure is
// handled, so the bar, the chips and a later ask (the heal's, a pull) read
// what the rows show, never a choice that did not load.
//
// Made with KOZBaseViewModel::make(); the chips, the load-more row and the
// request completion hold the model weakly but for the 0.01 s scroll after
// a first page. Main thread only.
class KOZFilterBarListViewModel : public KOZBaseViewModel, public KOZBaseViewModelProtocol {
public:
    using Section = KOZFilterBarListSection;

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

    // `refresh` asks for page 1, `isMore` for the page after the last one
    // shown when the paging rule lets one go out, neither for page 1. A
    // first page shows the loading state; the query names the page asked.
    // A first page whose question is the one already on its way sends
    // nothing: that one's answer serves it.
    void requestPage(bool refresh = false, bool isMore = false);
    // Lets the load-more row ask again after a failed next page.
    void resumeMore();
    // Whether a request of this list is under way.
    bool isRequesting() const { return paging_.isLoading(); }
    // The failure of the last answer, none once a request goes out again.
    const std::optional<KOZErrorData>& loadFailure() const { return loadFailure_; }

protected:
    explicit KOZFilterBarListViewModel(std::shared_ptr<Parameters::OfferList> query);

    // Sends the request of `ask` (the query already names its page); its
    // answer goes to pageCompletion().
    virtual void sendPage(const KOZPaging::Ask& ask) = 0;
    // The completion of the request of `ask`: an answer the paging rule
    // takes in goes to `process` with whether it is a first page, a failed
    // one after its page number went back to the query.
    template <class Model, class Answer>
    std::function<void(const KOZRequestResult<Answer>&)> pageCompletion(
        const KOZPaging::Ask& ask, void (Model::*process)(const KOZRequestResult<Answer>&, bool));

    std::shared_ptr<TableViewSection> section(Section which) const;
    // The subclass's own choices beside the query (a place, an area): kept
    // as the rows show them, and put back when a first page fails.
    virtual void keepShownChoices() {}
    virtual void restoreShownChoices() {}
    // What a first page asks as it stands now (the query and the
    // subclass's own keys): two asks of the same question are one request.
    virtual Variant::Map firstPageQuestion() const { return parameter->dictionary(); }
    // The chips of a new chip row, in the order they show.
    virtual KOZOfferListFilterButtonCellViewModel::Items makeChips() = 0;
    // A failed answer: the request layer's alert when it has none of its
    // own, or, for a first page failed over rows shown, a toast of the
    // failure's words where no alert says it; the failure of a first page
    // kept for the screen to say (a further page's the load-more row says
    // and heals), the chips back to the choices shown, the loading over,
    // the rows shown again.
    void showFailure(const KOZErrorData& error);
    // A first page: title, banner, offer and load-more rows go, and the
    // title row comes back with `title` and its spacing.
    void startFirstPage(std::string title, CGFloat top, CGFloat bottom);
    // The list back at its top: at once its offset, and after 0.01 s its
    // first row, when it has one.
    void scrollToTopSoon();
    // One load-more row while pages remain, none otherwise; drawn, it asks
    // for the next page when the paging rule lets it.
    void updateMoreRow();

private:
    void keepShown();
    void restoreShown();

    KOZPaging paging_;
    std::optional<KOZErrorData> loadFailure_;
    // The query the rows show: the last first page answered, else the first asked.
    std::optional<Parameters::OfferList> shownQuery_;
    // The question of the first page on its way, if one is.
    std::optional<Variant::Map> firstUnderWay_;
};

template <class Model, class Answer>
std::function<void(const KOZRequestResult<Answer>&)> KOZFilterBarListViewModel::pageCompletion(
    const KOZPaging::Ask& ask, void (Model::*process)(const KOZRequestResult<Answer>&, bool)) {
    std::weak_ptr<Model> weak = std::static_pointer_cast<Model>(shared_from_this());
    return [weak, ask, process](const KOZRequestResult<Answer>& result) {
        auto self = weak.lock();
        if (!self) return;
        const auto read = [](const Answer& answer) { return pagingAnswer(answer.pagination(), answer.offers().size()); };
        KOZFilterBarListViewModel& list = *self;
        if (!admitPage(list, list.paging_, ask, result, read, rawValue(Section::more))) return;
        // A failed first page applied nothing: the choices the rows show
        // come back. A failed page gives its number back: the query names
        // the page shown.
        if (!result && ask.isFirst()) list.restoreShown();
        if (!result) list.parameter->setPage(list.paging_.shownPage());
        ((*self).*process)(result, ask.isFirst());
        if (result && ask.isFirst()) list.keepShown();
    };
}
