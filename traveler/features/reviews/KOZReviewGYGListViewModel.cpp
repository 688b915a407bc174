#include "traveler/features/reviews/KOZReviewGYGListViewModel.h"

#include "traveler/features/reviews/rows/KOZReviewGYGCell.h"
#include "traveler/features/reviews/rows/KOZSimpleInfoLabelCell.h"
#include "traveler/models/common/KOZReviews.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

void KOZReviewGYGListViewModel::setupTableViewSection(const std::shared_ptr<UITableView>& tableView) {
    tableViewDataSource = TableViewDataSource::make(tableView);
    tableViewDataSource->removeAllSections();
    tableViewDataSource->addSection(static_cast<int>(Section::topInfo));
    tableViewDataSource->addSection(static_cast<int>(Section::reviews));
    tableViewDataSource->reloadData();
    updateNewValue();
}

void KOZReviewGYGListViewModel::updateNewValue() {
    if (!tableViewDataSource) return;
    if (auto section = tableViewDataSource->section(static_cast<int>(Section::topInfo)))
        section->append(std::make_shared<KOZSimpleInfoLabelModel>(
            std::string("이 상품을 사용해 본 전 세계 여행자들의 후기입니다.")));
    addReviewModels(istanbulReviews);
    tableViewDataSource->reloadData();
}

void KOZReviewGYGListViewModel::addReviewModels(const std::vector<std::shared_ptr<KOZIstanbulReviewProtocol>>& reviews) {
    if (!tableViewDataSource) return;
    if (auto section = tableViewDataSource->section(static_cast<int>(Section::reviews)))
        for (const auto& review : reviews) section->append(std::make_shared<KOZReviewGYGModel>(review));
    tableViewDataSource->reloadData();
}
