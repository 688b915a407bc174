/*
 * Builds the near-me row: a single label with fixed text, and a model that only supplies the cell.
 * Nothing passes from model to cell, so everything visible is set in buildInterface.
 */
#include "traveler/features/search/rows/start/KOZNewSearchNearbyTableViewCell.h"

#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

// Delegates to the constructor below with the cell class's own reuse identifier and the row
// unselected.
KOZNewSearchNearbyTableViewCellModel::KOZNewSearchNearbyTableViewCellModel()
    : KOZNewSearchNearbyTableViewCellModel(ext::reuseIdentifier<KOZNewSearchNearbyTableViewCell>(), false) {}

KOZNewSearchNearbyTableViewCellModel::KOZNewSearchNearbyTableViewCellModel(std::string reuseIdentifier, bool selected)
    : TableViewCellModel(std::move(reuseIdentifier), selected) {}

std::shared_ptr<UITableViewCell> KOZNewSearchNearbyTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                      const IndexPath& indexPath) {
    // No selection style is set here, unlike in the delete and title rows, so a tap shows whatever
    // highlight the cell already has.
    return cell(tableView, indexPath);
}

KOZNewSearchNearbyTableViewCell::KOZNewSearchNearbyTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 52}) {}

void KOZNewSearchNearbyTableViewCell::buildInterface() {
    setAccessibilityIdentifier("search.nearby");
    // 16 points above and below the 20-point label make up the 52 points given in the constructor.
    auto label = std::make_shared<UILabel>(CGRect{16, 16, bounds().size.width - 32, 20});
    label->setText(std::string("내 주변 여행 상품 보기"));
    label->setFont(ext::font::medium(15));
    label->setTextColor(ColorName::blue500.color());
    contentView()->addSubview(label);
}
