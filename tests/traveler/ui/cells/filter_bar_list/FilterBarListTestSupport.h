#pragma once

#include "platform/json/JSON.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/filter_bar_list/KOZFilterBarListViewModel.h"
#include "traveler/ui/cells/hotdeals/KOZHeaderTitleTableViewCell.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The view model of a list under a pinned bar without a server, for the
// tests of the base screen and view model.
namespace filter_bar_list_test {

// An answer of a list under a pinned bar, as the paging reads it: the page
// it says it is, the total pages and its offers.
class FakeListPage {
public:
    FakeListPage(std::int64_t page, std::int64_t total, std::vector<int> offers)
        : pagination_(makeModel<KOZPagination>(*JSON::parse("{\"current_page\": " + std::to_string(page) +
                                                            ", \"total_pages\": " + std::to_string(total) + "}"))),
          offers_(std::move(offers)) {}
    std::shared_ptr<KOZPaginationProtocol> pagination() const { return pagination_; }
    const std::vector<int>& offers() const { return offers_; }

private:
    std::shared_ptr<KOZPaginationProtocol> pagination_;
    std::vector<int> offers_;
};

// A list whose requests a test answers by hand: each page sent waits in
// `sent` with its completion; an answer taken in is journaled as "first
// 1,2" or "next 3" (its offers) or "failed", and its offers become rows.
class FakeListModel : public KOZFilterBarListViewModel {
public:
    FakeListModel()
        : KOZFilterBarListViewModel(std::make_shared<Parameters::OfferList>(Parameters::OfferList::ListType::hotdeal{})) {}

    struct Sent {
        std::int64_t page;
        std::function<void(const KOZRequestResult<FakeListPage>&)> answer;
    };
    std::vector<Sent> sent;
    std::vector<std::string> taken;

    // The completion is taken out first: taking the answer in may send more.
    void answer(std::size_t index, std::int64_t page, std::int64_t total, std::vector<int> offers) {
        auto completion = sent.at(index).answer;
        completion(std::make_shared<FakeListPage>(page, total, std::move(offers)));
    }
    void fail(std::size_t index) {
        auto completion = sent.at(index).answer;
        completion(std::unexpected(KOZErrorData(500, "실패")));
    }
    std::size_t rows(Section which) const { return section(which)->items.size(); }
    void takeIn(const KOZRequestResult<FakeListPage>& result, bool firstPage) {
        if (!result) {
            taken.push_back("failed");
            showFailure(result.error());
            return;
        }
        if (!*result) {
            taken.push_back("nothing");
            setState(RequestState::loaded);
            return;
        }
        std::string offers;
        if (firstPage) startFirstPage("목록", 0, 0);
        for (int offer : (*result)->offers()) {
            offers += (offers.empty() ? "" : ",") + std::to_string(offer);
            section(Section::contents)->append(std::make_shared<KOZHeaderTitleTableViewCellModel>(std::to_string(offer)));
        }
        taken.push_back((firstPage ? "first " : "next ") + offers);
        updateMoreRow();
        setState(RequestState::loaded);
        dataSource->reloadData();
    }

protected:
    void sendPage(const KOZPaging::Ask& ask) override {
        sent.push_back({ask.page, pageCompletion(ask, &FakeListModel::takeIn)});
    }
    KOZOfferListFilterButtonCellViewModel::Items makeChips() override { return {}; }
};

}  // namespace filter_bar_list_test
