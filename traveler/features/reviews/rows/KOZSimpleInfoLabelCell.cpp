/*
 * Shows one explanatory text in a table row whose height follows the text. The model holds the
 * text and dequeues the cell. buildInterface ties the label to all four edges of the content view,
 * awakeFromNib sets up the selection and the bottom line, and configureWithModel writes the text.
 */
#include "traveler/features/reviews/rows/KOZSimpleInfoLabelCell.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/cells/support/CellConstraints.h"

const std::string kKOZSimpleInfoLabelCell = "KOZSimpleInfoLabelCell";

KOZSimpleInfoLabelModel::KOZSimpleInfoLabelModel(std::optional<std::string> text)
    : TableViewCellModel(kKOZSimpleInfoLabelCell), text(std::move(text)) {}

std::shared_ptr<UITableViewCell> KOZSimpleInfoLabelModel::cellForTableView(UITableView& tableView,
                                                                           const IndexPath& indexPath) {
    auto cell = dequeue<KOZSimpleInfoLabelCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZSimpleInfoLabelModel>());
    return cell;
}

KOZSimpleInfoLabelCell::KOZSimpleInfoLabelCell() : KOZSeparatorTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 48}) {}

void KOZSimpleInfoLabelCell::buildInterface() {
    // The starting frame fits the constructor's height: 14 + 20 + 14 = 48.
    auto label = std::make_shared<UILabel>(CGRect{16, 14, bounds().size.width - 32, 20});
    label->setFont(ext::font::regular(13));
    label->setTextColor(ColorName::gray600.color());
    // Zero means no limit on lines; with a limit the label would cut a long text instead of making
    // the row taller.
    label->setNumberOfLines(0);
    auto content = contentView();
    content->addSubview(label);
    // Pinned 14 above and below and 16 at the sides, so the row sizes itself
    // to as many lines as the explanation takes at the screen's width.
    using A = NSLayoutAttribute;
    pinConstraint(label, A::top, content, A::top, 14);
    pinConstraint(label, A::leading, content, A::leading, 16);
    // The content view comes first for the trailing and bottom edges, so the distances stay
    // positive: its edge lies 16 or 14 points beyond the label's.
    pinConstraint(content, A::trailing, label, A::trailing, 16);
    pinConstraint(content, A::bottom, label, A::bottom, 14);
    infoLabel = label;
}

void KOZSimpleInfoLabelCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    auto selected = std::make_shared<UIView>(CGRect{});
    selected->setBackgroundColor(ColorName::gray60.color());
    selectedBackgroundView = selected;
    selectionStyle = UITableViewCellSelectionStyle::none;
    // The width takes 16 points off each side, and the height is one device pixel, such as 0.5
    // points at a scale of 2.
    bottomSeparatorFrame = CGRect{16, 0, SCREEN_WIDTH() - 32, 1.0 / UIWindow::screenScale()};
    bottomBorder->setBackgroundColor(ColorName::gray400.color());
}

void KOZSimpleInfoLabelCell::configureWithModel(std::shared_ptr<KOZSimpleInfoLabelModel> newModel) {
    model = std::move(newModel);
    // A null model and a model without text both clear the label, so a reused row keeps no earlier
    // text.
    if (auto label = infoLabel.lock()) label->setText(model ? model->text : std::nullopt);
}
