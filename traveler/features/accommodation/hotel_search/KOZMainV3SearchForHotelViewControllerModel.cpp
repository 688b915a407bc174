/*
 * Fills the destination table with its recent and popular sections and follows one hotel query at
 * a time, keeping the latest query and its answer so that a repeat costs no request. The table is
 * filled before make() hands the model out, and reload() runs the same fill again. search() raises
 * a request number for each new query, and an answer that comes back with an older number is
 * dropped. Callbacks that ask for the same unanswered query collect in one list and are called
 * together when it ends, in success or failure.
 */
#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelViewControllerModel.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelHeadTableViewCell.h"
#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelLocationTableViewCell.h"
#include "traveler/models/search/KOZHotelsSearch.h"
#include "traveler/request/endpoints/KOZRequestSearch.h"
#include "traveler/services/KOZHotelSearchState.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

#include <algorithm>

namespace {

using HotelRowKind = KOZMainV3SearchForHotelLocationTableViewCellModel::SearchItemType;

// Passes on an answer that is already held, on a later main-queue turn, so the caller of search()
// finishes its own work first. The queued block shares ownership of the answer, which therefore
// outlives a newer query replacing it in the model.
void answerHotelSearchLater(KOZMainV3SearchForHotelViewControllerModel::CompleteHandler handler,
                            std::shared_ptr<KOZHotelsSearch> answer) {
    if (!handler) return;
    DispatchQueue::main().async([handler = std::move(handler), answer = std::move(answer)] { handler(answer); });
}

}  // namespace

std::shared_ptr<KOZMainV3SearchForHotelViewControllerModel> KOZMainV3SearchForHotelViewControllerModel::make(
    const std::shared_ptr<UITableView>& tableView,
    std::optional<std::vector<std::shared_ptr<KOZExternalHotelInfoProtocol>>> popularHotels) {
    // The constructor is protected, out of reach of std::make_shared, hence the plain new. The
    // shared owner must exist before search() runs, which takes a weak pointer to the model.
    auto model = std::shared_ptr<KOZMainV3SearchForHotelViewControllerModel>(new KOZMainV3SearchForHotelViewControllerModel());
    model->dataSource = TableViewDataSource::make(tableView);
    model->popularHotels = std::move(popularHotels).value_or(std::vector<std::shared_ptr<KOZExternalHotelInfoProtocol>>{});
    model->initializeDataSource();
    return model;
}

std::vector<KOZSearchHotelModel> KOZMainV3SearchForHotelViewControllerModel::getRecentlySearchQueries() const {
    return KOZHotelSearchState::recentDestinations();
}

void KOZMainV3SearchForHotelViewControllerModel::initializeDataSource() {
    dataSource->removeAllSections();
    const auto recents = getRecentlySearchQueries();
    if (!recents.empty()) {
        std::vector<std::shared_ptr<TableViewCellModel>> rows{
            std::make_shared<KOZMainV3SearchForHotelHeadTableViewCellModel>(MainV3SearchForHotelItemType::recently)};
        // The cap counts destinations, not the heading: nine recent ones give seven rows, two give
        // three.
        const auto count = std::min(recents.size(), MAX_POPULAR_CITY_COUNT);
        for (std::size_t i = 0; i < count; ++i)
            rows.push_back(std::make_shared<KOZMainV3SearchForHotelLocationTableViewCellModel>(recents[i],
                                                                                               HotelRowKind::recentSearch));
        dataSource->addSection(std::make_shared<TableViewSection>(static_cast<int>(Section::recently), std::move(rows)));
    }
    std::vector<std::shared_ptr<TableViewCellModel>> populars;
    // Null entries are skipped, and the heading goes in front only once a destination was found,
    // so a list of nothing but nulls adds no section.
    for (const auto& info : popularHotels) {
        if (!info) continue;
        populars.push_back(std::make_shared<KOZMainV3SearchForHotelLocationTableViewCellModel>(
            KOZSearchHotelModel::fromHotelInfo(*info), HotelRowKind::popularCity));
    }
    if (!populars.empty()) {
        populars.insert(populars.begin(),
                        std::make_shared<KOZMainV3SearchForHotelHeadTableViewCellModel>(MainV3SearchForHotelItemType::populars));
        dataSource->addSection(std::make_shared<TableViewSection>(static_cast<int>(Section::populars), std::move(populars)));
    }
    dataSource->reloadData();
    // The scroll to the top waits for the next main-queue turn after the reload; the weak pointer
    // lets the table go away before then.
    std::weak_ptr<UITableView> table = dataSource->tableView();
    DispatchQueue::main().async([table] {
        if (auto shown = table.lock()) shown->setContentOffset(CGPoint{0, 0}, true);
    });
}

void KOZMainV3SearchForHotelViewControllerModel::search(const std::string& query, CompleteHandler completeHandler) {
    // The traveller's words stay out of the log: only their length.
    KOZLog("search hotel query length: ", query.size());
    // Nothing is reset here: an earlier query still in flight stays the current one and will still
    // call its callbacks.
    if (query.empty()) return;
    const std::string cleaned = ext::validHotelSearchQuery(query).value_or("");
    if (cleaned.empty()) {
        // Nothing searchable is left: the server is not asked, and the
        // answer is an empty list, so the results say there is nothing.
        ++requestNumber_;
        // Takes the place of the earlier query, so typing that one again sends a new request
        // instead of matching it.
        requestedQuery = cleaned;
        answered_ = true;
        lastFailure_.reset();
        lastAnswer_ = makeModel<KOZHotelsSearch>(JSON::object({{"hotel_queries", JSON::array()}}));
        // Callbacks waiting for the replaced query are dropped without being called; the same
        // happens below when a new query is sent.
        waiting_.clear();
        answerHotelSearchLater(std::move(completeHandler), lastAnswer_);
        return;
    }
    if (requestedQuery && *requestedQuery == cleaned) {
        // The same query again: its answer, once there.
        if (answered_) answerHotelSearchLater(std::move(completeHandler), lastAnswer_);
        else if (completeHandler) waiting_.push_back(std::move(completeHandler));
        return;
    }
    requestedQuery = cleaned;
    answered_ = false;
    lastAnswer_ = nullptr;
    lastFailure_.reset();
    waiting_.clear();
    if (completeHandler) waiting_.push_back(std::move(completeHandler));
    const auto number = ++requestNumber_;
    std::weak_ptr<KOZMainV3SearchForHotelViewControllerModel> weak = weak_from_this();
    KOZRequest::accommodations::hotels::search::get(
        cleaned, [weak, number](const KOZRequestResult<KOZHotelsSearch>& result) {
            auto self = weak.lock();
            // If query 1 is slow and query 2 was sent meanwhile, the answer to 1 finds
            // requestNumber_ at 2 and stops here, leaving the newer query's state alone.
            if (!self || number != self->requestNumber_) return;
            // The list is emptied before any callback runs, so one that calls search() again can
            // add to waiting_ without disturbing the loop below.
            auto handlers = std::exchange(self->waiting_, {});
            std::shared_ptr<KOZHotelsSearch> answer = result ? *result : nullptr;
            if (result) {
                self->answered_ = true;
                self->lastAnswer_ = answer;
            } else {
                // A failure is not remembered: the same text may be tried again.
                self->requestedQuery.reset();
                // Set before the callbacks run, since one that is handed null reads the reason
                // through lastFailure().
                self->lastFailure_ = result.error();
            }
            for (auto& handler : handlers) handler(answer);
        });
}
