/*
 * Fills the search table with what is shown before a search, and passes queries and answers
 * between the screen and the shared koz_search helpers. The stored recent searches decide which
 * sections are built, and a rebuild becomes visible only after the data source reloads. Typed
 * text, tapped rows and tapped keywords all end in the same search call, which works on one
 * remembered query. Answers return through processSearch to the results pager, and a refresh
 * clears that pager by delivering no answer.
 */
#include "traveler/features/search/KOZMainV2SearchViewModel.h"

#include "platform/ui/controllers/UISearchController.h"
#include "platform/ui/controls/UITextField.h"
#include "traveler/config/settings/KOZRecentSearches.h"
#include "traveler/features/search/internal/KOZUnifiedSearchRequest.h"
#include "traveler/features/search/rows/start/KOZNewSearchEmptyRecentlyTextsTableViewCell.h"
#include "traveler/features/search/rows/start/KOZNewSearchNearbyTableViewCell.h"
#include "traveler/features/search/rows/start/KOZNewSearchDeleteRecentlyTextsTableViewCell.h"
#include "traveler/features/search/rows/start/KOZNewSearchRecentlyTextTableViewCell.h"
#include "traveler/features/search/rows/start/KOZNewSearchRecentlyTitleTableViewCell.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

// Creation takes two steps because shared_from_this works only once a shared pointer owns the
// model; calling it from the constructor would throw.
std::shared_ptr<KOZMainV2SearchViewModel> KOZMainV2SearchViewModel::make(
    const std::shared_ptr<UITableView>& tableView, std::shared_ptr<UISearchController> resultSearchController,
    std::shared_ptr<UITextField> searchTextField) {
    auto model = std::make_shared<KOZMainV2SearchViewModel>(tableView, std::move(resultSearchController),
                                                            std::move(searchTextField));
    // The keyword row's handler holds the model weakly, so it is built once
    // the model is owned.
    model->updateDataSourceForEmptyResults();
    model->dataSource_->reloadData();
    return model;
}

// Leaves the table without sections; make() fills and reloads it.
KOZMainV2SearchViewModel::KOZMainV2SearchViewModel(const std::shared_ptr<UITableView>& tableView,
                                                   std::shared_ptr<UISearchController> resultSearchController,
                                                   std::shared_ptr<UITextField> searchTextField)
    : dataSource_(TableViewDataSource::make(tableView)), resultSearchController_(std::move(resultSearchController)),
      searchTextField_(std::move(searchTextField)) {}

KOZMainV2SearchViewModel::~KOZMainV2SearchViewModel() = default;

// The remembered query is dropped first, so the same text can be sent again after a refresh. The
// sections are rebuilt before the reload, which would otherwise show the old ones.
void KOZMainV2SearchViewModel::refresh() {
    requestedQuery_.reset();
    reloadResultSearchController(std::nullopt);
    updateDataSourceForEmptyResults();
    dataSource_->reloadData();
}

// Starts from no sections, so repeated calls do not pile up rows. With no stored searches the
// result is two sections, near-me and keywords. With three stored searches it is four: near-me,
// the title, one section of three rows, and delete-all.
void KOZMainV2SearchViewModel::updateDataSourceForEmptyResults() {
    dataSource_->removeAllSections();
    dataSource_->addSection(std::make_shared<TableViewSection>(
        0, std::vector<std::shared_ptr<TableViewCellModel>>{std::make_shared<KOZNewSearchNearbyTableViewCellModel>()}));
    recentlySearchWords_ = recentlySearches();
    if (recentlySearchWords_.empty()) {
        // The handler is stored in a row that this model's data source owns, so a strong pointer
        // would form a cycle and neither would be freed.
        std::weak_ptr<KOZMainV2SearchViewModel> weak =
            std::static_pointer_cast<KOZMainV2SearchViewModel>(shared_from_this());
        auto keywords = std::make_shared<KOZNewSearchEmptyRecentlyTextsTableViewCellModel>([weak](const std::string& text) {
            auto self = weak.lock();
            if (!self) return;
            if (self->searchRecommendTextHandler) self->searchRecommendTextHandler();
            self->searchForClick(text);
        });
        dataSource_->addSection(std::make_shared<TableViewSection>(
            0, std::vector<std::shared_ptr<TableViewCellModel>>{std::move(keywords)}));
        return;
    }
    dataSource_->addSection(std::make_shared<TableViewSection>(
        0, std::vector<std::shared_ptr<TableViewCellModel>>{
               std::make_shared<KOZNewSearchRecentlyTitleTableViewCellModel>()}));
    std::vector<std::shared_ptr<TableViewCellModel>> texts;
    // The rows keep the stored order; nothing is sorted or filtered here.
    for (const auto& word : recentlySearchWords_)
        texts.push_back(std::make_shared<KOZNewSearchRecentlyTextTableViewCellModel>(word));
    dataSource_->addSection(std::make_shared<TableViewSection>(0, std::move(texts)));
    dataSource_->addSection(std::make_shared<TableViewSection>(
        0, std::vector<std::shared_ptr<TableViewCellModel>>{
               std::make_shared<KOZNewSearchDeleteRecentlyTextsTableViewCellModel>()}));
}

std::vector<std::string> KOZMainV2SearchViewModel::recentlySearches() { return KOZRecentSearches::queries(); }

void KOZMainV2SearchViewModel::search() {
    if (searchTextField_) search(searchTextField_->text());
}

// Passing a pointer to requestedQuery_ lets the shared sender compare and update this model's last
// query in place. The owning pointer goes along for the callbacks and requires that a shared
// pointer already holds the model.
void KOZMainV2SearchViewModel::search(const std::string& query, std::optional<std::string> channel) {
    (void)koz_search::send(std::static_pointer_cast<KOZMainV2SearchViewModel>(shared_from_this()),
                           &KOZMainV2SearchViewModel::requestedQuery_, query, channel);
}

// Used when the query was tapped and not typed, so the field is filled here to match. The pager's
// view is revealed before the request goes out, so it is already visible when the answer arrives.
void KOZMainV2SearchViewModel::searchForClick(const std::string& query) {
    if (searchTextField_) searchTextField_->setText(query);
    if (resultSearchController_) {
        if (const auto& results = resultSearchController_->searchResultsController()) results->view()->setHidden(false);
    }
    search(query, std::string("N/A"));
}

void KOZMainV2SearchViewModel::processSearch(const SearchResult& result) { reloadResultSearchController(result); }

// An empty optional stands for no answer and clears the pager, which is how refresh() uses it.
void KOZMainV2SearchViewModel::reloadResultSearchController(const std::optional<SearchResult>& result) {
    koz_search::deliver(resultSearchController_.get(), result);
}
