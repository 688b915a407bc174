#include "traveler/ui/base/KOZBaseViewModel.h"

#include "platform/ui/lists/CellModelTableDataSource.h"

void KOZBaseViewModel::attach(const std::shared_ptr<UITableView>& tableView) {
    dataSource = std::make_shared<CellModelTableDataSource>(tableView);
    setupDataSource();
}

void KOZBaseViewModel::setState(RequestState state) {
    state_ = state;
    if (auto handler = updateStateHandlerBlock) handler(state);
}
