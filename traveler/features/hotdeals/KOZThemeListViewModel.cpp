#include "traveler/features/hotdeals/KOZThemeListViewModel.h"

#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestCatalogue.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/cells/generic/KOZPagedTable.h"
#include "traveler/ui/cells/hotdeals/KOZThemeListTableViewCell.h"

std::optional<KOZThemeListViewModel::Section> KOZThemeListViewModel::section(int rawValue) {
    if (rawValue < 0 || rawValue >= static_cast<int>(allSections.size())) return std::nullopt;
    return allSections[static_cast<std::size_t>(rawValue)];
}

std::shared_ptr<KOZThemeListViewModel> KOZThemeListViewModel::make(const std::shared_ptr<UITableView>& tableView) {
    return KOZBaseViewModel::make<KOZThemeListViewModel>(tableView);
}

KOZThemeListViewModel::KOZThemeListViewModel() : pagination_(KOZPagination::make()) {}

void KOZThemeListViewModel::setupDataSource() {
    dataSource->removeAllSections();
    for (auto each : allSections) dataSource->addSection(static_cast<int>(each));
}

void KOZThemeListViewModel::updateNewValue() {
    for (const auto& each : dataSource->sections()) each->removeAll();
    dataSource->reloadData();
}

void KOZThemeListViewModel::requestThemes(bool more) {
    const auto ask = paging_.ask(more);
    if (!ask) return;
    setState(RequestState::isLoading);
    std::weak_ptr<KOZThemeListViewModel> weak = std::static_pointer_cast<KOZThemeListViewModel>(shared_from_this());
    KOZRequest::themes(ask->page, [weak, ask = *ask](const KOZRequestResult<KOZThemesProtocol>& result) {
        auto self = weak.lock();
        if (!self) return;
        const auto read = [](const KOZThemesProtocol& answer) {
            return pagingAnswer(answer.pagination(), answer.themes().size());
        };
        if (admitPage(*self, self->paging_, ask, result, read, static_cast<int>(Section::more)))
            self->processThemesResult(result, ask.isFirst());
    });
}

void KOZThemeListViewModel::processThemesResult(const KOZRequestResult<KOZThemesProtocol>& result, bool firstPage) {
    if (firstPage) loadFailure_ = result ? std::nullopt : std::optional<KOZErrorData>(result.error());
    setState(RequestState::loaded);
    if (!result) {
        KOZNetManager::showErrorAlertIfNeeded(result.error());
        dataSource->reloadData();
        return;
    }
    const auto answer = *result;
    if (!answer) return;
    pagination_ = answer->pagination();
    auto contents = dataSource->section(static_cast<int>(Section::contents));
    auto more = dataSource->section(static_cast<int>(Section::more));
    if (!contents || !more) return;
    if (firstPage) {
        contents->removeAll();
        more->removeAll();
    }
    for (const auto& theme : answer->themes()) contents->append(std::make_shared<KOZThemeListTableViewCellModel>(theme));
    std::weak_ptr<KOZThemeListViewModel> weak = std::static_pointer_cast<KOZThemeListViewModel>(shared_from_this());
    updateLoadMoreRow(
        *more, paging_.hasMore(),
        [weak] {
            if (auto self = weak.lock()) self->requestThemes(true);
        },
        pagingMayAsk(weak, &KOZThemeListViewModel::paging_));
    dataSource->reloadData();
}

void KOZThemeListViewModel::tableViewDidScroll() {
    if (paging_.resume()) requestThemes(true);
}
