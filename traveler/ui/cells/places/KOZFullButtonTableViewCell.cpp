/*
 * Shows a table row with one bordered button and passes its tap to a callback. The model dequeues
 * a cell and configures it with itself; the cell keeps a copy, and the tap handler reads the
 * callback from that copy. The interface has to be built before the first configuration, because
 * that step looks the button up.
 */
#include "traveler/ui/cells/places/KOZFullButtonTableViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/cells/support/CellActions.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/cells/support/CellOutlets.h"

KOZFullButtonTableViewCellModel::KOZFullButtonTableViewCellModel(std::string buttonName,
                                                                 std::function<void()> buttonSelectHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZFullButtonTableViewCell>()), buttonName(std::move(buttonName)),
      buttonSelectHandler(std::move(buttonSelectHandler)) {}

std::shared_ptr<UITableViewCell> KOZFullButtonTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                 const IndexPath& indexPath) {
    auto cell = dequeue<KOZFullButtonTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

void KOZFullButtonTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    auto button = std::make_shared<UIButton>();
    button->titleLabel()->setFont(ext::font::medium(14));
    button->setTitleColor(ColorName::gray800.color(), UIControlState::normal);
    button->layer().borderWidth = 1;
    button->layer().borderColor = ColorName::gray200.color();
    button->layer().cornerRadius = 2;
    // Left on, the autoresizing mask would add constraints of its own that compete with the pins
    // below.
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->addSubview(button);
    pinConstraint(button, A::top, content, A::top, 8);
    pinConstraint(button, A::left, content, A::left, 16);
    // The content view comes first for the right and bottom edges so that the inset stays a
    // positive number. Vertically the pins add up to 8 + 48 + 24, a content height of 80 points.
    pinConstraint(content, A::right, button, A::right, 16);
    pinConstraint(content, A::bottom, button, A::bottom, 24);
    sizeConstraint(button, A::height, 48);
    // Connected once here rather than at configuration: the handler looks up the current model
    // when tapped, so a reused cell needs no new connection.
    connectAction(*this, *button, &KOZFullButtonTableViewCell::countryButtonAction);
    countryButton = button;
}

void KOZFullButtonTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
}

void KOZFullButtonTableViewCell::configureWithModel(const KOZFullButtonTableViewCellModel& model) {
    auto button = koz_cells::outlet(countryButton, "KOZFullButtonTableViewCell", "countryButton");
    model_ = model;
    button->setTitle(model.buttonName + "의 모든 여행 보기", UIControlState::normal);
}

void KOZFullButtonTableViewCell::countryButtonAction(UIControl&) {
    // A tap before the first configuration, or with an empty callback, does nothing; calling an
    // empty std::function would throw.
    if (model_ && model_->buttonSelectHandler) model_->buttonSelectHandler();
}
