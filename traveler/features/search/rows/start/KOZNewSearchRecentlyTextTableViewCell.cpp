/*
 * Shows one stored query per row. The model carries the text and puts itself into a dequeued cell,
 * which keeps a copy of it and writes the text into its label.
 */
#include "traveler/features/search/rows/start/KOZNewSearchRecentlyTextTableViewCell.h"

#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

// The parameter hides the field of the same name, so the move takes from the argument.
KOZNewSearchRecentlyTextTableViewCellModel::KOZNewSearchRecentlyTextTableViewCellModel(std::string text)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewSearchRecentlyTextTableViewCell>()), text(std::move(text)) {}

std::shared_ptr<UITableViewCell> KOZNewSearchRecentlyTextTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewSearchRecentlyTextTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZNewSearchRecentlyTextTableViewCell::KOZNewSearchRecentlyTextTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 44}) {}

void KOZNewSearchRecentlyTextTableViewCell::buildInterface() {
    auto label = std::make_shared<UILabel>(CGRect{16, 12, bounds().size.width - 32, 20});
    label->setFont(ext::font::regular(15));
    label->setTextColor(ColorName::gray800.color());
    contentView()->addSubview(label);
    // The label gets no text here; configureWithModel finds it again through this weak pointer,
    // which stays valid while the content view holds the label.
    searchTextLabel = label;
}

void KOZNewSearchRecentlyTextTableViewCell::configureWithModel(const KOZNewSearchRecentlyTextTableViewCellModel& value) {
    // Stored before the label is looked up, so the model is up to date even when the label is
    // gone.
    model = value;
    if (auto label = searchTextLabel.lock()) label->setText(value.text);
}
