/*
 * Offers previous and next buttons under the results and passes the chosen direction on. The model
 * works out from its pagination which directions are open, and configureWithModel copies the model
 * and sets the buttons to match. A tap goes through one of two actions into report, which calls
 * the handler of the stored copy. The pagination object is shared with whoever supplied it, so the
 * model's answers follow its current values while the buttons keep the state of the last
 * configuration.
 */
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedPagingTableViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/ui/cells/support/CellActions.h"

KOZNewSearchUnifiedPagingTableViewCellModel::KOZNewSearchUnifiedPagingTableViewCellModel(
    std::shared_ptr<KOZPaginationProtocol> pagination, PagingHandler pagingHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewSearchUnifiedPagingTableViewCell>()),
      pagination(std::move(pagination)), pagingHandler(std::move(pagingHandler)) {}

bool KOZNewSearchUnifiedPagingTableViewCellModel::isEnablePrevButton() const {
    // Pages count from 1: page 1 of 3 gives false, page 2 gives true. The null check comes first,
    // so a missing pagination is not dereferenced.
    return pagination && pagination->currentPage() > 1;
}

bool KOZNewSearchUnifiedPagingTableViewCellModel::isEnableNextButton() const {
    // Page 2 of 3 gives true and page 3 of 3 false. With no results, say page 1 of 0, both this
    // and the previous check are false.
    return pagination && pagination->currentPage() < pagination->totalPages();
}

std::shared_ptr<UITableViewCell> KOZNewSearchUnifiedPagingTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewSearchUnifiedPagingTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZNewSearchUnifiedPagingTableViewCell::KOZNewSearchUnifiedPagingTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), layoutHeight}) {}

void KOZNewSearchUnifiedPagingTableViewCell::buildInterface() {
    const CGFloat width = bounds().size.width;
    // Gives both buttons the same look and adds them to the content view. It returns the shared
    // pointer because the fields are weak and the caller still has to connect the action.
    auto button = [this](const CGRect& frame, const std::string& title, const std::string& name) {
        auto made = std::make_shared<UIButton>(frame);
        made->setTitle(title, UIControlState::normal);
        made->setTitleColor(ColorName::gray800.color(), UIControlState::normal);
        // The paler disabled colour is the visible sign that no page lies in that direction.
        made->setTitleColor(ColorName::gray300.color(), UIControlState::disabled);
        if (auto label = made->titleLabel()) label->setFont(ext::font::medium(14));
        made->setAccessibilityIdentifier(name);
        contentView()->addSubview(made);
        return made;
    };
    // The pair sits around the row's centre with 16 points between: at a width of 375, previous
    // runs from 91.5 to 179.5 and next from 195.5 to 283.5. Height is 16 + 40 + 16 = 72.
    auto prev = button(CGRect{width / 2 - 96, 16, 88, 40}, "이전", "results.prev");
    auto next = button(CGRect{width / 2 + 8, 16, 88, 40}, "다음", "results.next");
    connectAction(*this, *prev, &KOZNewSearchUnifiedPagingTableViewCell::prevButtonAction);
    connectAction(*this, *next, &KOZNewSearchUnifiedPagingTableViewCell::nextButtonAction);
    prevButton = prev;
    nextButton = next;
}

void KOZNewSearchUnifiedPagingTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    // A tap beside the buttons leaves no highlight.
    selectionStyle = UITableViewCellSelectionStyle::none;
}

void KOZNewSearchUnifiedPagingTableViewCell::configureWithModel(const KOZNewSearchUnifiedPagingTableViewCellModel& value) {
    // The copy is what report reads at a tap, so a reused row must replace it together with the
    // button states.
    model = value;
    updateButton(value);
}

void KOZNewSearchUnifiedPagingTableViewCell::updateButton(const KOZNewSearchUnifiedPagingTableViewCellModel& value) {
    // Both states are set on every call, to true or false, so nothing is left over from the row's
    // earlier use.
    if (auto prev = prevButton.lock()) prev->setEnabled(value.isEnablePrevButton());
    if (auto next = nextButton.lock()) next->setEnabled(value.isEnableNextButton());
}

void KOZNewSearchUnifiedPagingTableViewCell::prevButtonAction(UIControl&) {
    report(KOZNewSearchUnifiedPagingTableViewCellModel::Paging::prev);
}

void KOZNewSearchUnifiedPagingTableViewCell::nextButtonAction(UIControl&) {
    report(KOZNewSearchUnifiedPagingTableViewCellModel::Paging::next);
}

void KOZNewSearchUnifiedPagingTableViewCell::report(KOZNewSearchUnifiedPagingTableViewCellModel::Paging direction) const {
    // The page range is not checked again here; a disabled button sends no tap, and that is what
    // keeps out directions without a page. Without a model or a handler the tap has no effect.
    if (model && model->pagingHandler) model->pagingHandler(direction);
}
