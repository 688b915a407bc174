/*
 * Shows a title line above a group of trips. The model carries the title and produces its own
 * cell: the table asks cellForTableView, which dequeues a cell and passes itself to
 * configureWithModel, where the label gets its text.
 */
#include "traveler/features/trips/rows/KOZFinishedTripSectionHeaderTableViewCell.h"

#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

// Serves as the reuse identifier, so it has to equal the class name under which the row is
// registered with the table.
const std::string kKOZFinishedTripSectionHeaderTableViewCell = "KOZFinishedTripSectionHeaderTableViewCell";

KOZFinishedTripSectionHeaderModel::KOZFinishedTripSectionHeaderModel(std::optional<std::string> title)
    : TableViewCellModel(kKOZFinishedTripSectionHeaderTableViewCell), title(std::move(title)) {}

std::shared_ptr<UITableViewCell> KOZFinishedTripSectionHeaderModel::cellForTableView(UITableView& tableView,
                                                                                      const IndexPath& indexPath) {
    auto cell = dequeue<KOZFinishedTripSectionHeaderTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZFinishedTripSectionHeaderModel>());
    return cell;
}

KOZFinishedTripSectionHeaderTableViewCell::KOZFinishedTripSectionHeaderTableViewCell()
    : KOZSeparatorTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 50}) {}

void KOZFinishedTripSectionHeaderTableViewCell::buildInterface() {
    auto label = std::make_shared<UILabel>(CGRect{16, 20, bounds().size.width - 32, 20});
    label->setFont(ext::font::semiBold(16));
    label->setTextColor(ColorName::gray800.color());
    contentView()->addSubview(label);
    titleLabel = label;
}

void KOZFinishedTripSectionHeaderTableViewCell::awakeFromNib() {
    // The base class goes first, so that the selection style and the hidden line set below have
    // the last word.
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
}

void KOZFinishedTripSectionHeaderTableViewCell::configureWithModel(
    const std::shared_ptr<KOZFinishedTripSectionHeaderModel>& newModel) {
    // The cell shares ownership of its model. A null model, like a model without a title, clears
    // the label, so a reused header does not keep its old text.
    model = newModel;
    if (auto label = titleLabel.lock()) label->setText(newModel ? newModel->title : std::nullopt);
}
