/*
 * Shows one CellFormData on the platform's value-style cell and sends switch flips back to the
 * model. The model dequeues a cell, hands itself over, notes the cell weakly and then runs its
 * handler. The cell holds the model strongly, so the weak link back keeps the two from owning each
 * other. Each configure with a switch handler makes a new switch that starts off, so its real
 * state has to be set afterwards, for which dequeueCellHandler gives the chance.
 */
#include "traveler/ui/cells/generic/KOZDefaultTableView2Cell.h"

#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/controls/UISwitch.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/cells/generic/KOZDefaultTableViewCell.h"
#include "traveler/ui/cells/support/CellActions.h"

KOZDefaultTableView2CellModel::KOZDefaultTableView2CellModel(CellFormData data,
                                                             UITableViewCellAccessoryType accessoryType,
                                                             std::shared_ptr<KOZSeparatorView> topSeparatorView,
                                                             std::shared_ptr<KOZSeparatorView> bottomSeparatorView,
                                                             std::function<void(bool)> switchHandler,
                                                             std::function<void()> dequeueCellHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZDefaultTableView2Cell>()), data(std::move(data)),
      accessoryType(accessoryType), topSeparatorView(std::move(topSeparatorView)),
      bottomSeparatorView(std::move(bottomSeparatorView)), switchHandler(std::move(switchHandler)),
      dequeueCellHandler(std::move(dequeueCellHandler)) {}

std::shared_ptr<UITableViewCell> KOZDefaultTableView2CellModel::cellForTableView(UITableView& tableView,
                                                                                 const IndexPath& indexPath) {
    auto produced = dequeue<KOZDefaultTableView2Cell>(tableView, indexPath);
    produced->configureWithModel(sharedSelf<KOZDefaultTableView2CellModel>());
    cell_ = produced;
    // Runs last, once cell_ is set: a handler calling cell() earlier would get null on the first
    // production and possibly a former cell on a later one.
    if (dequeueCellHandler) dequeueCellHandler();
    return produced;
}

KOZDefaultTableView2Cell::KOZDefaultTableView2Cell()
    : KOZSeparatorTableViewCell(UITableViewCellStyle::value1, ext::reuseIdentifier<KOZDefaultTableView2Cell>()) {}

void KOZDefaultTableView2Cell::buildInterface() {
    // The title leads the row and the detail follows it at the trailing
    // margin, right-aligned in the title's font. A detail of several lines
    // (one per local contact) or one too wide for the room beside the title
    // wraps, and the row grows to hold it all.
    (void)textLabel();
    auto detail = detailTextLabel();
    detail->setTextAlignment(NSTextAlignment::right);
    detail->setFont(ext::font::medium(14));
    detail->setNumberOfLines(0);
    detailLabel = detail;
}

void KOZDefaultTableView2Cell::configureWithModel(std::shared_ptr<KOZDefaultTableView2CellModel> newModel) {
    model = std::move(newModel);
    // A null model is stored, but the row keeps what it last showed; touchSwitch then ignores
    // flips.
    if (!model) return;
    const auto& data = model->data;
    auto title = textLabel();
    title->setText(data.title);
    title->setTextColor(data.titleTextColor);
    title->setFont(ext::font::medium(14));
    auto detail = detailLabel.lock();
    // The label is found only after buildInterface has run; without it the detail is skipped and
    // the rest of the row is still filled.
    if (detail) {
        detail->setText(data.detail);
        detail->setTextColor(data.detailTextColor);
    }
    imageView()->setImage(data.image);
    accessoryType = model->accessoryType;
    title->setBackgroundColor(ColorName::clear.color());
    if (detail) detail->setBackgroundColor(ColorName::clear.color());
    applyTop(model->topSeparatorView);
    applyBottom(model->bottomSeparatorView);
    if (model->switchHandler) addSwitch();
    else setAccessoryView(nullptr);
    // Brings any pending layout up to date before the model's dequeueCellHandler sees the cell.
    layoutIfNeeded();
}

std::shared_ptr<UISwitch> KOZDefaultTableView2Cell::addSwitch() {
    auto control = std::make_shared<UISwitch>();
    connectAction(*this, *control, &KOZDefaultTableView2Cell::touchSwitch, UIControlEvents::valueChanged);
    setAccessoryView(control);
    // Off and without animation, whatever the setting behind the row says.
    control->setOn(false, false);
    return control;
}

void KOZDefaultTableView2Cell::touchSwitch(UIControl& sender) {
    // The action delivers a plain UIControl, so a sender that is not a switch gives null and is
    // ignored. The handler is read from the current model at the time of the flip, not stored when
    // the switch was made.
    auto control = dynamic_cast<UISwitch*>(&sender);
    if (control && model && model->switchHandler) model->switchHandler(control->isOn());
}
