/*
 * Fills a settings row from its model and routes the switch back to it. The model produces the
 * cell in a fixed order: dequeue, configure, note the cell weakly, run the handler. The cell keeps
 * the model alive for as long as it shows it, and a flip reaches switchHandler through that
 * pointer. Configuring also has an inner order, plain text before styled text, which later edits
 * must keep.
 */
#include "traveler/ui/cells/generic/KOZDefaultTableViewCell.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/controls/UISwitch.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/ui/cells/support/CellActions.h"
#include "traveler/extensions/ui/ColorName.h"

KOZDefaultTableModel::KOZDefaultTableModel(Arguments a)
    : TableViewCellModel(a.reuseIdentifier.value_or(ext::reuseIdentifier<KOZDefaultTableViewCell>())),
      title(std::move(a.title)), titleFont(std::move(a.titleFont)), titleColor(std::move(a.titleColor)),
      titleTextAlignment(a.titleTextAlignment), titleAttributedString(std::move(a.titleAttributedString)),
      detailText(std::move(a.detailText)), detailTextFont(std::move(a.detailTextFont)),
      detailTextColor(std::move(a.detailTextColor)),
      detailTextAttributedString(std::move(a.detailTextAttributedString)), image(std::move(a.image)),
      accessoryType(a.accessoryType), topSeparatorView(std::move(a.topSeparatorView)),
      bottomSeparatorView(std::move(a.bottomSeparatorView)), isSelectable(a.isSelectable),
      switchHandler(std::move(a.switchHandler)), dequeueCellHandler(std::move(a.dequeueCellHandler)) {}

std::shared_ptr<UITableViewCell> KOZDefaultTableModel::cellForTableView(UITableView& tableView,
                                                                        const IndexPath& indexPath) {
    auto produced = dequeue<KOZDefaultTableViewCell>(tableView, indexPath);
    produced->configureWithModel(sharedSelf<KOZDefaultTableModel>());
    cell_ = produced;
    // The cell is configured and cell_ set by now; a handler that sets the switch any earlier
    // would have its state lost when configuring installs a fresh one.
    if (dequeueCellHandler) dequeueCellHandler();
    return produced;
}

KOZDefaultTableViewCell::KOZDefaultTableViewCell()
    : KOZSeparatorTableViewCell(UITableViewCellStyle::value1, ext::reuseIdentifier<KOZDefaultTableViewCell>()) {}

void KOZDefaultTableViewCell::configureWithModel(std::shared_ptr<KOZDefaultTableModel> newModel) {
    model = std::move(newModel);
    // With no model the labels, image and accessory stay as they were.
    if (!model) return;
    auto title = textLabel();
    auto detail = detailTextLabel();
    title->setText(model->title);
    title->setTextAlignment(model->titleTextAlignment);
    if (model->titleFont) title->setFont(*model->titleFont);
    if (model->titleColor) title->setTextColor(*model->titleColor);
    if (detail) {
        detail->setText(model->detailText);
        if (model->detailTextFont) detail->setFont(*model->detailTextFont);
        if (model->detailTextColor) detail->setTextColor(*model->detailTextColor);
    }
    imageView()->setImage(model->image);
    accessoryType = model->accessoryType;
    title->setBackgroundColor(ColorName::clear.color());
    if (detail) detail->setBackgroundColor(ColorName::clear.color());
    // Styled strings come after the plain text, font and colour, since setting those on a label
    // replaces or restyles its attributed text. With both a plain and a styled title, the styled
    // one is shown.
    if (model->titleAttributedString) title->setAttributedText(model->titleAttributedString);
    if (model->detailTextAttributedString && detail) detail->setAttributedText(model->detailTextAttributedString);
    applyTop(model->topSeparatorView);
    applyBottom(model->bottomSeparatorView);
    // An accessory view takes precedence over accessoryType, so the switch hides the mark set
    // above, and removing the switch lets the mark show again.
    if (model->switchHandler) addSwitch();
    else removeSwitch();
    // This governs the highlight; it does not by itself keep a tap from selecting the row.
    selectionStyle = model->isSelectable ? UITableViewCellSelectionStyle::default_ : UITableViewCellSelectionStyle::none;
    layoutIfNeeded();
}

std::shared_ptr<UISwitch> KOZDefaultTableViewCell::addSwitch() {
    auto control = std::make_shared<UISwitch>();
    control->setTintColor(ColorName::gray200.color());
    control->setBackgroundColor(ColorName::gray200.color());
    // Half the height rounds the gray background to the shape of the switch's track: a height of
    // 31 gives a radius of 15.5. Without it the background's square corners would show.
    control->layer().cornerRadius = control->frame().size.height / 2;
    control->onTintColor = ColorName::blue400.color();
    connectAction(*this, *control, &KOZDefaultTableViewCell::touchSwitch, UIControlEvents::valueChanged);
    setAccessoryView(control);
    control->setOn(false, false);
    return control;
}

void KOZDefaultTableViewCell::removeSwitch() { setAccessoryView(nullptr); }

void KOZDefaultTableViewCell::touchSwitch(UIControl& sender) {
    // Other kinds of sender cast to null and are dropped, as are flips that arrive when no model
    // or handler is set.
    auto control = dynamic_cast<UISwitch*>(&sender);
    if (control && model && model->switchHandler) model->switchHandler(control->isOn());
}
