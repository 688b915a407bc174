#include "traveler/features/hotdeals/KOZThemeListViewModel.h"

#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestCatalogue.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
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
    // A further page is not asked for twice; page 1 replaces what is under way.
    if (more && requesting_) return;
    const std::int64_t page = more ? pagination_->currentPage() + 1 : 1;
    if (!more) moreQuiet_ = false;
    setState(RequestState::isLoading);
    requesting_ = true;
    const auto number = ++requestNumber_;
    std::weak_ptr<KOZThemeListViewModel> weak = std::static_pointer_cast<KOZThemeListViewModel>(shared_from_this());
    KOZRequest::themes(page, [weak, number, more](const KOZRequestResult<KOZThemesProtocol>& result) {
        auto self = weak.lock();
        if (!self || number != self->requestNumber_) return;
        self->requesting_ = false;
        if (!result && more) self->moreQuiet_ = true;
        self->processThemesResult(result);
    });
}

void KOZThemeListViewModel::processThemesResult(const KOZRequestResult<KOZThemesProtocol>& result) {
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
    const auto current = pagination_->currentPage();
    const auto total = pagination_->totalPages();
    if (current <= 1) {
        contents->removeAll();
        more->removeAll();
    }
    for (const auto& theme : answer->themes()) contents->append(std::make_shared<KOZThemeListTableViewCellModel>(theme));
    if (current < total && more->items.empty()) {
        std::weak_ptr<KOZThemeListViewModel> weak = std::static_pointer_cast<KOZThemeListViewModel>(shared_from_this());
        more->append(std::make_shared<KOZMoreTableViewModel>(
            true,
            [weak] {
                if (auto self = weak.lock()) self->requestThemes(true);
            },
            [weak] {
                auto self = weak.lock();
                return !self || self->requesting_ || self->moreQuiet_;
            }));
    }
    if (current == total) more->removeAll();
    dataSource->reloadData();
}

void KOZThemeListViewModel::tableViewDidScroll() { moreQuiet_ = false; }
