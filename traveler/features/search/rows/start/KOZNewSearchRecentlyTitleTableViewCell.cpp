/*
 * Builds the heading above the recent searches: a fixed label in a cell that takes no data. The
 * model only dequeues the cell and turns its highlight off, so a reused cell is right as it
 * stands.
 */
#include "traveler/features/search/rows/start/KOZNewSearchRecentlyTitleTableViewCell.h"

#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

KOZNewSearchRecentlyTitleTableViewCellModel::KOZNewSearchRecentlyTitleTableViewCellModel()
    : TableViewCellModel(ext::reuseIdentifier<KOZNewSearchRecentlyTitleTableViewCell>()) {}

// Lets a caller choose the reuse identifier; cellForTableView still asks for this file's cell
// class, so the identifier has to lead to a cell of that type.
KOZNewSearchRecentlyTitleTableViewCellModel::KOZNewSearchRecentlyTitleTableViewCellModel(std::string reuseIdentifier,
                                                                                         bool selected)
    : TableViewCellModel(std::move(reuseIdentifier), selected) {}

std::shared_ptr<UITableViewCell> KOZNewSearchRecentlyTitleTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewSearchRecentlyTitleTableViewCell>(tableView, indexPath);
    cell->selectionStyle = UITableViewCellSelectionStyle::none;
    return cell;
}

KOZNewSearchRecentlyTitleTableViewCell::KOZNewSearchRecentlyTitleTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 48}) {}

void KOZNewSearchRecentlyTitleTableViewCell::buildInterface() {
    // The label starts 20 points down and ends at 40 of the 48 points, leaving 8 below, so the
    // heading sits nearer to the rows it introduces than to what is above.
    auto label = std::make_shared<UILabel>(CGRect{16, 20, bounds().size.width - 32, 20});
    label->setText(std::string("최근 검색어"));
    label->setFont(ext::font::semiBold(14));
    label->setTextColor(ColorName::gray800.color());
    contentView()->addSubview(label);
    // A weak reference for reaching the label later; the content view is what keeps it alive.
    titleLabel = label;
}
