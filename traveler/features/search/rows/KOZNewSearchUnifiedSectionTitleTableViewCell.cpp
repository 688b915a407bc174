/*
 * Shows one line of bold text as a section's heading. The model carries the text and passes itself
 * to the dequeued cell, which copies it and writes the text into the label made by buildInterface.
 */
#include "traveler/features/search/rows/KOZNewSearchUnifiedSectionTitleTableViewCell.h"

#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

KOZNewSearchUnifiedSectionTitleTableViewCellModel::KOZNewSearchUnifiedSectionTitleTableViewCellModel(std::string title)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewSearchUnifiedSectionTitleTableViewCell>()), title(std::move(title)) {}

std::shared_ptr<UITableViewCell> KOZNewSearchUnifiedSectionTitleTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewSearchUnifiedSectionTitleTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZNewSearchUnifiedSectionTitleTableViewCell::KOZNewSearchUnifiedSectionTitleTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), layoutHeight}) {}

void KOZNewSearchUnifiedSectionTitleTableViewCell::buildInterface() {
    // Highlight is a fixed trait of this row, so it is set once here and not at each
    // configuration.
    selectionStyle = UITableViewCellSelectionStyle::none;
    // The label spans 24 to 48 of the 56-point row, which puts the heading nearer to the rows
    // below it.
    auto label = std::make_shared<UILabel>(CGRect{16, 24, bounds().size.width - 32, 24});
    label->setFont(ext::font::bold(18));
    label->setTextColor(ColorName::gray800.color());
    contentView()->addSubview(label);
    titleLabel = label;
}

void KOZNewSearchUnifiedSectionTitleTableViewCell::configureWithModel(
    const KOZNewSearchUnifiedSectionTitleTableViewCellModel& value) {
    model = value;
    // Written at every configuration, so a reused cell drops its earlier heading.
    if (auto label = titleLabel.lock()) label->setText(value.title);
}
