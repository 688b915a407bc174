/*
 * Draws the heading row above the marketing consent setting and fills in when that consent last
 * changed. The model dequeues a cell for the table and hands itself over; the cell keeps it and
 * rewrites the date alone, because the heading is set once while the views are built.
 * buildInterface has to run before configureWithModel for the date to have a label to go to.
 */
#include "traveler/features/notifications/KOZNotificationSettingSectionTableViewCell.h"

#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/KOZCommonFunctions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

#include <utility>

KOZNotificationSettingSectionModel::KOZNotificationSettingSectionModel(std::int64_t updateDate)
    : TableViewCellModel(std::string(kKOZNotificationSettingSectionTableViewCell)), updateDate(updateDate) {}

std::shared_ptr<UITableViewCell> KOZNotificationSettingSectionModel::cellForTableView(UITableView& tableView,
                                                                                      const IndexPath& indexPath) {
    auto cell = dequeue<KOZNotificationSettingSectionTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZNotificationSettingSectionModel>());
    return cell;
}

void KOZNotificationSettingSectionTableViewCell::buildInterface() {
    const CGFloat width = SCREEN_WIDTH();
    setFrame(CGRect{0, 0, width, 76});
    auto content = contentView();
    content->setFrame(bounds());
    auto heading = std::make_shared<UILabel>(CGRect{20, 20, width - 40, 20});
    heading->setFont(ext::font::semiBold(15));
    heading->setTextColor(ColorName::gray800.color());
    heading->setText(std::string("혜택 알림"));
    auto date = std::make_shared<UILabel>(CGRect{20, 44, width - 40, 18});
    date->setFont(ext::font::regular(12));
    date->setTextColor(ColorName::gray500.color());
    content->addSubview(heading);
    content->addSubview(date);
    // The content view keeps the label alive once this method returns. The cell holds it weakly,
    // so configureWithModel must lock it first and only stores the model when it is gone.
    updateDateLabel = date;
}

void KOZNotificationSettingSectionTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
}

void KOZNotificationSettingSectionTableViewCell::configureWithModel(
    std::shared_ptr<KOZNotificationSettingSectionModel> newModel) {
    model = std::move(newModel);
    auto label = updateDateLabel.lock();
    if (!label) return;
    // A cell is reused for other models, so an unknown date (0 or negative) has to clear the label
    // explicitly; skipping the call would leave the earlier row's date standing.
    if (model && model->updateDate > 0)
        label->setText("최근 수정일: " + getFormattedDateString(model->updateDate));
    else
        label->setText(std::nullopt);
}
