/*
 * Draws the last row of a paged list, which either asks for the next page or reports that the last
 * request failed. Each time the table wants the cell, the model checks for a failure, runs its
 * handler if there is none, and then sets the cell to spinner or words. Building the cell must
 * come before that for either to appear, as the cell reaches both through weak references.
 */
#include "traveler/features/search/rows/KOZNewSearchMoreIndicatorTableViewCell.h"

#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"

KOZNewSearchMoreIndicatorTableViewCellModel::KOZNewSearchMoreIndicatorTableViewCellModel(
    std::function<void()> willShowHandler, std::function<bool()> failed)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewSearchMoreIndicatorTableViewCell>()),
      willShowHandler(std::move(willShowHandler)), failed(std::move(failed)) {}

std::shared_ptr<UITableViewCell> KOZNewSearchMoreIndicatorTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewSearchMoreIndicatorTableViewCell>(tableView, indexPath);
    // Read once, before the handler runs, so the same answer decides both whether to ask and what
    // to draw. A missing `failed` counts as no failure.
    const bool says = failed && failed();
    if (!says && willShowHandler) willShowHandler();
    cell->showFailure(says);
    return cell;
}

void KOZNewSearchMoreIndicatorTableViewCell::showFailure(bool says) {
    sayLoadMoreFailure(indicator.lock().get(), failureLabel.lock().get(), says);
}

KOZNewSearchMoreIndicatorTableViewCell::KOZNewSearchMoreIndicatorTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), layoutHeight}) {}

void KOZNewSearchMoreIndicatorTableViewCell::buildInterface() {
    // Centred in the row: at width 375 it starts at 177.5, and 18 points lie above and below its
    // 20 within the height of 56.
    auto spinner = std::make_shared<UIActivityIndicatorView>(CGRect{bounds().size.width / 2 - 10, 18, 20, 20});
    spinner->color = ColorName::gray500.color();
    contentView()->addSubview(spinner);
    indicator = spinner;
    failureLabel = addLoadMoreFailureLabel(*contentView(), 13, 24);
}

void KOZNewSearchMoreIndicatorTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
}
