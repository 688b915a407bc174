#include "traveler/features/search/rows/KOZNewSearchMoreIndicatorTableViewCell.h"

#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"

KOZNewSearchMoreIndicatorTableViewCellModel::KOZNewSearchMoreIndicatorTableViewCellModel(
    std::function<void()> willShowHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewSearchMoreIndicatorTableViewCell>()),
      willShowHandler(std::move(willShowHandler)) {}

std::shared_ptr<UITableViewCell> KOZNewSearchMoreIndicatorTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewSearchMoreIndicatorTableViewCell>(tableView, indexPath);
    if (willShowHandler) willShowHandler();
    if (auto spinner = cell->indicator.lock()) spinner->startAnimating();
    return cell;
}

KOZNewSearchMoreIndicatorTableViewCell::KOZNewSearchMoreIndicatorTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), layoutHeight}) {}

void KOZNewSearchMoreIndicatorTableViewCell::buildInterface() {
    auto spinner = std::make_shared<UIActivityIndicatorView>(CGRect{bounds().size.width / 2 - 10, 18, 20, 20});
    spinner->color = ColorName::gray500.color();
    contentView()->addSubview(spinner);
    indicator = spinner;
}

void KOZNewSearchMoreIndicatorTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
}
