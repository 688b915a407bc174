/*
 * Turns the dialog's row models into table cells and keeps the check mark in step with selection
 * and presses. The table asks a model for its cell; the model dequeues one of its paired type and
 * hands itself over, as a shared pointer, for the cell to keep. A vertical's cell copies icon and
 * title into its views at once but applies the mark in a delayed step, which goes through
 * setSelected() and so through showCheck(), the one place that changes the mark's visibility.
 */
#include "traveler/features/offer_list/dialog/KOZDialogTableViewCell.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ReusableView.h"

// The identifier comes from the cell type, which ties the model to the cell class it dequeues; the
// mark is kept in the base model's selected field.
KOZDialogTableViewCellModel::KOZDialogTableViewCellModel(std::shared_ptr<UIImage> iconImage, std::string titleText,
                                                         bool selected)
    : TableViewCellModel(ext::reuseIdentifier<KOZDialogTableViewCell>(), selected),
      iconImage(std::move(iconImage)),
      titleText(std::move(titleText)) {}

std::shared_ptr<UITableViewCell> KOZDialogTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                               const IndexPath& indexPath) {
    auto cell = dequeue<KOZDialogTableViewCell>(tableView, indexPath);
    // sharedSelf needs the model to be owned by a shared_ptr, as it is when the dialog creates it
    // with make_shared.
    cell->configureWithModel(sharedSelf<KOZDialogTableViewCellModel>());
    return cell;
}

void KOZDialogTableViewCell::buildInterface() {
    // The frames assume a row 375 points wide: the title starts at 52, 12 points after the icon
    // ends at 40, and the check ends at 359, leaving the same 16 point margin as on the left.
    auto icon = std::make_shared<UIImageView>(CGRect{16, 16, 24, 24});
    auto title = std::make_shared<UILabel>(CGRect{52, 16, 240, 24});
    auto check = std::make_shared<UIImageView>(UIImage::named("ic_check"));
    check->setFrame(CGRect{335, 16, 24, 24});
    contentView()->addSubview(icon);
    contentView()->addSubview(title);
    contentView()->addSubview(check);
    // The cell's view tree owns these views; the members only observe them, which is why each use
    // locks first.
    iconImageView = icon;
    titleLabel = title;
    checkImageView = check;
}

void KOZDialogTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    setIsShowBottomLine(false);
    // A clear background replaces the usual selection tint, leaving the check as the sign of a
    // selected row.
    selectedBackgroundView = std::make_shared<UIView>();
    selectedBackgroundView->setBackgroundColor(UIColor::clear());
    // The check image is created visible, so it has to be matched to the current selection state
    // here.
    showCheck(isSelected());
}

void KOZDialogTableViewCell::configureWithModel(const std::shared_ptr<KOZDialogTableViewCellModel>& newModel) {
    // A null model changes nothing: the cell keeps its earlier model, icon and title.
    if (!newModel) return;
    model = newModel;
    if (auto icon = iconImageView.lock()) icon->setImage(newModel->iconImage);
    if (auto title = titleLabel.lock()) title->setText(newModel->titleText);
    // The pending step holds the cell weakly, so a cell released within the delay is skipped, but
    // it holds the model strongly. Configuring again does not cancel a step already waiting.
    std::weak_ptr<KOZDialogTableViewCell> weak = std::dynamic_pointer_cast<KOZDialogTableViewCell>(shared_from_this());
    // The mark is read when the step runs, from the model configured now.
    DispatchQueue::main().asyncAfter(0.1, [weak, newModel] {
        if (auto cell = weak.lock()) cell->setSelected(newModel->selected, false);
    });
}

// The check mark follows the last of: the model's mark, a selection
// change, a highlight change. So the end of a press hides it, also on the
// current choice, until the next selection or configuration.
void KOZDialogTableViewCell::setSelected(bool selected, bool animated) {
    KOZSeparatorTableViewCell::setSelected(selected, animated);
    showCheck(selected);
}

// The base class is not called, so a press affects the check alone and leaves the selected state
// untouched.
void KOZDialogTableViewCell::setHighlighted(bool highlighted, bool) { showCheck(highlighted); }

void KOZDialogTableViewCell::showCheck(bool shown) {
    if (auto check = checkImageView.lock()) check->setHidden(!shown);
}

KOZDialogFooterTableViewCellModel::KOZDialogFooterTableViewCellModel()
    : TableViewCellModel(ext::reuseIdentifier<KOZDialogFooterTableViewCell>()) {}

std::shared_ptr<UITableViewCell> KOZDialogFooterTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                     const IndexPath& indexPath) {
    auto cell = dequeue<KOZDialogFooterTableViewCell>(tableView, indexPath);
    cell->model = sharedSelf<KOZDialogFooterTableViewCellModel>();
    return cell;
}

void KOZDialogFooterTableViewCell::buildInterface() {
    auto spacer = std::make_shared<UIView>(CGRect{0, 0, 375, 16});
    contentView()->addSubview(spacer);
}

void KOZDialogFooterTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    setIsShowBottomLine(false);
    // Suppresses selection feedback for a row that stands for no choice; the dialog's tap handling
    // ignores it as well.
    selectionStyle = UITableViewCellSelectionStyle::none;
}
