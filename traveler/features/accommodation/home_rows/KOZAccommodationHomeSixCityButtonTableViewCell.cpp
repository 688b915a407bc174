/*
 * Lays out six city buttons and keeps one of them marked. Position ties everything together: a
 * button's tag equals its index in the label and width vectors and in the model's city list.
 * buildInterface() has to run before configureWithModel(), which walks the buttons it made. Both
 * configuration and taps mark a button through selectButtonProcess(), but only a tap goes on to
 * the model's handler.
 */
#include "traveler/features/accommodation/home_rows/KOZAccommodationHomeSixCityButtonTableViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/ui/cells/support/CellActions.h"
#include "traveler/ui/cells/support/CellConstraints.h"

KOZAccommodationHomeSixCityButtonTableViewCellModel::KOZAccommodationHomeSixCityButtonTableViewCellModel(
    std::vector<std::shared_ptr<KOZCityProtocol>> cities, std::shared_ptr<KOZCityProtocol> selectedCity,
    SelectHandler selectHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZAccommodationHomeSixCityButtonTableViewCell>()),
      selectHandler(std::move(selectHandler)), selectedCity(std::move(selectedCity)), cities(std::move(cities)) {}

// Changes the model alone; a cell already on screen keeps its old names until it is configured
// again. The parameters hide the members of the same name, hence the explicit this.
void KOZAccommodationHomeSixCityButtonTableViewCellModel::update(std::vector<std::shared_ptr<KOZCityProtocol>> cities,
                                                                 std::shared_ptr<KOZCityProtocol> selectedCity,
                                                                 SelectHandler selectHandler) {
    this->cities = std::move(cities);
    this->selectedCity = std::move(selectedCity);
    this->selectHandler = std::move(selectHandler);
}

std::shared_ptr<UITableViewCell> KOZAccommodationHomeSixCityButtonTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZAccommodationHomeSixCityButtonTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZAccommodationHomeSixCityButtonTableViewCellModel>());
    return cell;
}

void KOZAccommodationHomeSixCityButtonTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    // Two lines of three equal slots between 16-point margins: a city's
    // title label, as wide as its name and 16 points more, stands centred in
    // its slot, and six names side by side would not fit a narrow phone.
    constexpr int kColumns = 3;
    constexpr CGFloat kMargin = 16;
    constexpr CGFloat kSlotHeight = 40;
    auto content = contentView();
    std::vector<std::shared_ptr<UIView>> slots;
    // slots is appended to at the end of each pass, so slots.back() here is the slot to the left.
    // Slots 0 and 3 start a line at the margin; slot 3 hangs below slot 0, slot 4 below slot 1 and
    // slot 5 below slot 2.
    for (int i = 0; i < buttonCount; ++i) {
        auto slot = std::make_shared<UIView>();
        content->addSubview(slot);
        const int column = i % kColumns;
        if (column == 0) {
            pinConstraint(slot, A::leading, content, A::leading, kMargin);
        } else {
            pinConstraint(slot, A::leading, slots.back(), A::trailing);
        }
        // Each slot is a third of the width left between the margins. For content 320 wide that is
        // 320/3 - 32/3 = 96, and 16 + 3 * 96 + 16 fills the 320 again. kMargin is a CGFloat, so
        // the division keeps its fraction.
        NSLayoutConstraint::activate({std::make_shared<NSLayoutConstraint>(
            slot, A::width, NSLayoutRelation::equal, content, A::width, 1.0 / kColumns, -2 * kMargin / kColumns)});
        if (i < kColumns) {
            pinConstraint(slot, A::top, content, A::top, 8);
        } else {
            pinConstraint(slot, A::top, slots[static_cast<std::size_t>(i - kColumns)], A::bottom);
        }
        sizeConstraint(slot, A::height, kSlotHeight);
        // Ties the content's height to the last slot, which lets the row size itself: 8 + 40 + 40
        // + 8 = 96.
        if (i == buttonCount - 1) pinConstraint(content, A::bottom, slot, A::bottom, 8);
        auto label = std::make_shared<UILabel>();
        label->setFont(ext::font::bold(14));
        label->setTextColor(ColorName::white.color());
        label->setBackgroundColor(ColorName::blue500.color());
        label->setTextAlignment(NSTextAlignment::center);
        label->setHidden(true);
        // The label goes in before the button, so it lies behind it: the button receives the
        // touches, and its white selected title is drawn over the label's blue.
        slot->addSubview(label);
        pinConstraint(label, A::centerX, slot, A::centerX);
        pinConstraint(label, A::centerY, slot, A::centerY);
        sizeConstraint(label, A::height, 28);
        auto button = std::make_shared<UIButton>();
        button->setTag(i);
        button->setTitleColor(ColorName::gray700.color(), UIControlState::normal);
        button->setTitleColor(ColorName::white.color(), UIControlState::selected);
        addFilling(slot, button);
        connectAction(*this, *button, &KOZAccommodationHomeSixCityButtonTableViewCell::selectButtonAction);
        slots.push_back(slot);
        buttons.push_back(button);
        buttonTitleLabels.push_back(label);
        // The width starts as the bare 16 points of padding. The constraint is kept because
        // configureWithModel() changes its constant for each name.
        buttonTitleLabelConstraintWidths.push_back(sizeConstraint(label, A::width, 16));
    }
}

void KOZAccommodationHomeSixCityButtonTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
}

void KOZAccommodationHomeSixCityButtonTableViewCell::configureWithModel(
    const std::shared_ptr<KOZAccommodationHomeSixCityButtonTableViewCellModel>& model) {
    model_ = model;
    // resize() keeps the flags already set and adds false only for new buttons, so the record of
    // connected buttons outlasts reuse of the cell.
    highlightRegistered_.resize(buttons.size(), false);
    // The two branches differ in kind, so this binds to a temporary copy of the list that lives
    // until the method ends.
    const auto& cities = model ? model->cities : std::vector<std::shared_ptr<KOZCityProtocol>>{};
    const std::int64_t selectedID = model && model->selectedCity ? model->selectedCity->ID() : 0;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto& button = *buttons[i];
        button.setTitle(std::string(), UIControlState::normal);
        button.setAccessibilityIdentifier(std::string());
        if (i < buttonTitleLabels.size()) buttonTitleLabels[i]->setText(std::string());
        button.setSelected(false);
        // A cell is configured many times, and connecting on each pass would pile up handlers on
        // the same button. The flag limits it to one connection per button.
        if (!highlightRegistered_[i]) {
            connectAction(*this, button, &KOZAccommodationHomeSixCityButtonTableViewCell::highlightButtonAction,
                          UIControlEvents::valueChanged);
            highlightRegistered_[i] = true;
        }
        // Clearing and connecting above are done for all buttons; those past the end of the list
        // stop here and stay blank. Cities beyond the sixth are not shown.
        if (i >= cities.size()) continue;
        const auto& city = cities[i];
        const std::string name = city ? city->name().value_or("") : std::string();
        button.setTitle(name, UIControlState::normal);
        // The console taps a city by its name.
        button.setAccessibilityIdentifier(name);
        auto titleLabel = button.titleLabel();
        // The title label has to be fitted to the new name before its width is read below; a name
        // 42 points wide then gives a blue label of 58.
        if (titleLabel) titleLabel->sizeToFit();
        if (i < buttonTitleLabels.size()) buttonTitleLabels[i]->setText(name);
        if (i < buttonTitleLabelConstraintWidths.size())
            buttonTitleLabelConstraintWidths[i]->setConstant((titleLabel ? titleLabel->frame().size.width : 0) + 16);
        // False keeps the handler quiet: configuring is not a choice by the user. Each call
        // unmarks the other buttons, which is why the last match stays marked.
        if ((city ? city->ID() : 0) == selectedID) selectButtonProcess(button, false);
    }
    // Applies the new width constants now rather than at the next layout pass.
    layoutIfNeeded();
}

void KOZAccommodationHomeSixCityButtonTableViewCell::selectButtonAction(UIControl& sender) {
    auto* button = dynamic_cast<UIButton*>(&sender);
    if (!button) return;
    // Buttons past the city list are blank: a tap on one means nothing.
    const std::size_t cityCount = model_ ? model_->cities.size() : 0;
    // The sign is tested before the cast, since a negative tag would turn into a huge index. With
    // four cities, tags 0 to 3 pass and 4 and 5 are ignored.
    if (button->tag() < 0 || static_cast<std::size_t>(button->tag()) >= cityCount) return;
    selectButtonProcess(*button, true);
}

// Reveals the label of the sending button and leaves the others as they are, unlike
// showTitleLabel(). A tag of -1 becomes the largest size_t and fails the test.
void KOZAccommodationHomeSixCityButtonTableViewCell::highlightButtonAction(UIControl& sender) {
    if (static_cast<std::size_t>(sender.tag()) < buttonTitleLabels.size())
        buttonTitleLabels[static_cast<std::size_t>(sender.tag())]->setHidden(false);
}

// Hides every label before showing one, so at most one is visible afterwards. A tag out of range
// leaves them all hidden.
void KOZAccommodationHomeSixCityButtonTableViewCell::showTitleLabel(std::int64_t tag) {
    for (const auto& label : buttonTitleLabels) label->setHidden(true);
    if (tag >= 0 && static_cast<std::size_t>(tag) < buttonTitleLabels.size())
        buttonTitleLabels[static_cast<std::size_t>(tag)]->setHidden(false);
}

void KOZAccommodationHomeSixCityButtonTableViewCell::selectButtonProcess(UIButton& button, bool isProcessHandler) {
    const auto tag = button.tag();
    button.setSelected(true);
    // Selection is settled by tag, so the former choice is cleared in the same pass that keeps the
    // new one.
    for (const auto& each : buttons) each->setSelected(each->tag() == tag);
    showTitleLabel(tag);
    // The handler runs last, when the marks already show the new choice. It receives the position
    // in the list, not the city's ID.
    if (isProcessHandler && model_ && model_->selectHandler) model_->selectHandler(static_cast<int>(tag));
}
