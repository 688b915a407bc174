/*
 * Builds the row that offers to clear the recent searches: one fixed, right-aligned label and no
 * state. The model finds its cell by the cell class's reuse identifier and hands it back without
 * setting any data, so the text laid down in buildInterface is what the row shows.
 */
#include "traveler/features/search/rows/start/KOZNewSearchDeleteRecentlyTextsTableViewCell.h"

#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

KOZNewSearchDeleteRecentlyTextsTableViewCellModel::KOZNewSearchDeleteRecentlyTextsTableViewCellModel()
    : KOZNewSearchDeleteRecentlyTextsTableViewCellModel(ext::reuseIdentifier<KOZNewSearchDeleteRecentlyTextsTableViewCell>(),
                                                        false) {}

KOZNewSearchDeleteRecentlyTextsTableViewCellModel::KOZNewSearchDeleteRecentlyTextsTableViewCellModel(
    std::string reuseIdentifier, bool selected)
    : TableViewCellModel(std::move(reuseIdentifier), selected) {}

std::shared_ptr<UITableViewCell> KOZNewSearchDeleteRecentlyTextsTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewSearchDeleteRecentlyTextsTableViewCell>(tableView, indexPath);
    // Set at each dequeue, so a reused cell gets the style again whatever it had before.
    cell->selectionStyle = UITableViewCellSelectionStyle::none;
    return cell;
}

KOZNewSearchDeleteRecentlyTextsTableViewCell::KOZNewSearchDeleteRecentlyTextsTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 44}) {}

void KOZNewSearchDeleteRecentlyTextsTableViewCell::buildInterface() {
    setAccessibilityIdentifier("search.deleteAll");
    // The width is read from the bounds at build time, less 16 points on each side: a cell 375
    // wide gives a label of 343. Vertically 12 + 20 + 12 fills the 44 points of the constructor.
    auto label = std::make_shared<UILabel>(CGRect{16, 12, bounds().size.width - 32, 20});
    label->setText(std::string("최근 검색어 전체 삭제"));
    label->setFont(ext::font::regular(13));
    label->setTextColor(ColorName::gray600.color());
    label->setTextAlignment(NSTextAlignment::right);
    contentView()->addSubview(label);
}
