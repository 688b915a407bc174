/*
 * Turns the customer-service screen's row models into configured table cells. A row model gives
 * its cell's reuse identifier to the base model; when the table wants a row, cellForTableView
 * dequeues a cell and hands it the model, and configureWithModel copies the model's values into
 * the labels. The views are made in buildInterface and held weakly by the cell, since the content
 * view owns them. Cells are reused, so configureWithModel has to set whatever differs from row to
 * row.
 */
#include "traveler/features/notifications/KOZProfileCSTableViewCells.h"

#include "platform/ui/lists/UITableView.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/cells/support/CellConstraints.h"

#include <utility>

namespace {

// Used at both sides of a text row and left of a contact row's icon. The contact row's end label
// keeps the same 20 points by its own numbers (it starts at width - 90 and is 70 wide), so a
// change here does not move it.
constexpr CGFloat kCSRowPadding = 20;

void fullWidthLine(KOZSeparatorTableViewCell& cell) { cell.bottomSeparatorFrame = CGRect{0, 0, SCREEN_WIDTH(), 0.5}; }

}  // namespace

std::shared_ptr<UITableViewCell> KOZProfileCSTextTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                      const IndexPath& indexPath) {
    auto cell = dequeue<KOZProfileCSTextTableViewCell>(tableView, indexPath);
    // The cell is held as the text rows' common base type; configureWithModel is virtual, so a
    // greeting or heading cell still adds its line.
    cell->configureWithModel(sharedSelf<KOZProfileCSTextTableViewCellModel>());
    return cell;
}

// The identifier is derived from the cell type, and KOZProfileCSViewController::viewDidLoad
// registers the nib with the same expression. A new kind of text row needs both.
KOZProfileCSUpperTableViewCellModel::KOZProfileCSUpperTableViewCellModel(std::string text)
    : KOZProfileCSTextTableViewCellModel(ext::reuseIdentifier<KOZProfileCSUpperTableViewCell>(), std::move(text)) {}
KOZProfileCSHeaderTableViewCellModel::KOZProfileCSHeaderTableViewCellModel(std::string text)
    : KOZProfileCSTextTableViewCellModel(ext::reuseIdentifier<KOZProfileCSHeaderTableViewCell>(), std::move(text)) {}
KOZProfileCSFooterTableViewCellModel::KOZProfileCSFooterTableViewCellModel(std::string text)
    : KOZProfileCSTextTableViewCellModel(ext::reuseIdentifier<KOZProfileCSFooterTableViewCell>(), std::move(text)) {}

KOZProfileCSContentTableViewCellModel::KOZProfileCSContentTableViewCellModel(
    std::shared_ptr<UIImage> iconImage, std::string text, std::string subTitleText, std::string rightButtonText,
    std::shared_ptr<KOZSeparatorView> bottomSeparatorView)
    : TableViewCellModel(ext::reuseIdentifier<KOZProfileCSContentTableViewCell>()), iconImage(std::move(iconImage)),
      text(std::move(text)), subTitleText(std::move(subTitleText)), rightButtonText(std::move(rightButtonText)),
      bottomSeparatorView(std::move(bottomSeparatorView)) {}

std::shared_ptr<UITableViewCell> KOZProfileCSContentTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                         const IndexPath& indexPath) {
    auto cell = dequeue<KOZProfileCSContentTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZProfileCSContentTableViewCellModel>());
    return cell;
}

// The text wraps inside the row's padding and the row (sized automatically)
// is as tall as its lines: one line keeps the row at its 56 points.
void KOZProfileCSTextTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    // 16 above, at least 24 of text and 16 below make the 56 points of a one-line row.
    constexpr CGFloat kTextInset = 16;
    constexpr CGFloat kLeastTextHeight = 24;
    const CGFloat width = SCREEN_WIDTH();
    setFrame(CGRect{0, 0, width, 56});
    contentView()->setFrame(bounds());
    auto title = std::make_shared<UILabel>();
    title->setNumberOfLines(0);
    title->setFont(ext::font::regular(14));
    title->setTextColor(ColorName::gray800.color());
    auto content = contentView();
    content->addSubview(title);
    pinConstraint(title, A::top, content, A::top, kTextInset);
    pinConstraint(title, A::left, content, A::left, kCSRowPadding);
    // Content and title change places for the right and bottom edges, so that the padding stays a
    // positive distance inward.
    pinConstraint(content, A::right, title, A::right, kCSRowPadding);
    pinConstraint(content, A::bottom, title, A::bottom, kTextInset);
    NSLayoutConstraint::activate({std::make_shared<NSLayoutConstraint>(
        title, A::height, NSLayoutRelation::greaterThanOrEqual, nullptr, A::notAnAttribute, 1, kLeastTextHeight)});
    titleLabel = title;
}

void KOZProfileCSTextTableViewCell::configureWithModel(std::shared_ptr<KOZProfileCSTextTableViewCellModel> newModel) {
    model = std::move(newModel);
    // A null model clears the text, so a reused cell does not keep the last row's words.
    if (auto title = titleLabel.lock()) title->setText(model ? std::optional<std::string>(model->text) : std::nullopt);
}

void KOZProfileCSUpperTableViewCell::configureWithModel(std::shared_ptr<KOZProfileCSTextTableViewCellModel> newModel) {
    KOZProfileCSTextTableViewCell::configureWithModel(std::move(newModel));
    fullWidthLine(*this);
}

void KOZProfileCSHeaderTableViewCell::configureWithModel(std::shared_ptr<KOZProfileCSTextTableViewCellModel> newModel) {
    KOZProfileCSTextTableViewCell::configureWithModel(std::move(newModel));
    fullWidthLine(*this);
}

// The line is switched off once, when the cell is loaded and the base has done its own setup. The
// inherited configureWithModel sets only the model and the text, so it leaves this setting alone.
void KOZProfileCSFooterTableViewCell::awakeFromNib() {
    KOZProfileCSTextTableViewCell::awakeFromNib();
    setIsShowBottomLine(false);
}

void KOZProfileCSContentTableViewCell::buildInterface() {
    const CGFloat width = SCREEN_WIDTH();
    setFrame(CGRect{0, 0, width, 72});
    contentView()->setFrame(bounds());
    auto icon = std::make_shared<UIImageView>(CGRect{kCSRowPadding, 24, 24, 24});
    // On a screen 375 points wide the title and subtitle run from 56 to 275 and the end label from
    // 285 to 355, which leaves 10 points between them. These frames are fixed, whatever the length
    // of the texts.
    auto title = std::make_shared<UILabel>(CGRect{56, 14, width - 156, 20});
    title->setFont(ext::font::medium(14));
    title->setTextColor(ColorName::gray800.color());
    auto subtitle = std::make_shared<UILabel>(CGRect{56, 38, width - 156, 20});
    subtitle->setFont(ext::font::regular(13));
    subtitle->setTextColor(ColorName::gray600.color());
    auto right = std::make_shared<UILabel>(CGRect{width - 90, 26, 70, 20});
    right->setFont(ext::font::medium(13));
    right->setTextColor(ColorName::blue500.color());
    right->setTextAlignment(NSTextAlignment::right);
    for (const auto& view : {std::static_pointer_cast<UIView>(icon), std::static_pointer_cast<UIView>(title),
                             std::static_pointer_cast<UIView>(subtitle), std::static_pointer_cast<UIView>(right)})
        contentView()->addSubview(view);
    iconImageView = icon;
    titleLabel = title;
    subTitleLabel = subtitle;
    rightButtonLabel = right;
}

void KOZProfileCSContentTableViewCell::configureWithModel(
    std::shared_ptr<KOZProfileCSContentTableViewCellModel> newModel) {
    model = std::move(newModel);
    if (!model) return;
    if (auto icon = iconImageView.lock()) icon->setImage(model->iconImage);
    if (auto title = titleLabel.lock()) title->setText(model->text);
    if (auto subtitle = subTitleLabel.lock()) subtitle->setText(model->subTitleText);
    if (auto right = rightButtonLabel.lock()) right->setText(model->rightButtonText);
    // Of the separator value only the frame is taken; its colour is not read here.
    if (model->bottomSeparatorView && model->bottomSeparatorView->frame)
        bottomSeparatorFrame = *model->bottomSeparatorView->frame;
    // The line's frame may differ from that of the row the cell showed before, so a new layout
    // pass is requested.
    setNeedsLayout();
}
