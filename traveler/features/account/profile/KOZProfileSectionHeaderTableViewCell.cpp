/*
 * Provides a plain grey band as a table row. The model takes a cell from the table and hands
 * itself over, but nothing is read from it for display: colour and size are fixed when the cell is
 * built.
 */
#include "traveler/features/account/profile/KOZProfileSectionHeaderTableViewCell.h"

#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIColorExtensions.h"

std::shared_ptr<UITableViewCell> KOZProfileSectionHeaderTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZProfileSectionHeaderTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZProfileSectionHeaderTableViewCellModel>());
    return cell;
}

void KOZProfileSectionHeaderTableViewCell::buildInterface() {
    const CGFloat width = SCREEN_WIDTH();
    setFrame(CGRect{0, 0, width, 10});
    auto content = contentView();
    content->setFrame(bounds());
    content->setBackgroundColor(ColorName::gray80.color());
    auto background = std::make_shared<UIImageView>(bounds());
    // Both labels start with an empty frame and no text, so they take no room in the 10-point
    // band; they are still added to the content view, which keeps the weak outlets below valid.
    auto title = std::make_shared<UILabel>(CGRect{});
    auto detail = std::make_shared<UILabel>(CGRect{});
    content->addSubview(background);
    content->addSubview(title);
    content->addSubview(detail);
    backgroundImageView = background;
    titleLabel = title;
    detailLabel = detail;
}

void KOZProfileSectionHeaderTableViewCell::awakeFromNib() {
    // The base class goes first, so that the selected background and the hidden bottom line set
    // here have the last word.
    KOZSeparatorTableViewCell::awakeFromNib();
    auto selected = std::make_shared<UIView>(CGRect{});
    selected->setBackgroundColor(ext::RGBA(244, 244, 246, 1.0));
    selectedBackgroundView = selected;
    setIsShowBottomLine(false);
}
