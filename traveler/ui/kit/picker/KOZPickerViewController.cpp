/*
 * Builds the picker screen in code and feeds its wheel from cities, with one extra row in front
 * for all cities. Wheel rows are therefore one ahead of list indexes, in indexOfCity and in what
 * the delegate receives alike. Methods that touch pickerView call view() first, because the wheel
 * exists only once loadView has run.
 */
#include "traveler/ui/kit/picker/KOZPickerViewController.h"

#include "platform/ui/NSLayoutAnchor.h"
#include "platform/ui/NSLayoutConstraint.h"
#include "platform/ui/UIButton.h"
#include "traveler/models/KOZCity.h"

const std::string kKOZPickerViewController = "KOZPickerViewController";

void KOZPickerViewController::loadView() {
    UIViewController::loadView();
    auto root = view();
    cancelButton = std::make_shared<UIButton>(root->bounds());
    cancelButton->setAlpha(0);
    auto done = std::make_shared<UIButton>();
    done->setTitle("확인", UIControlState::normal);
    pickerView = std::make_shared<UIPickerView>();
    pickerView->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The cancel button spans the whole root view, so it goes in first; added later, it would
    // cover the picker and the confirm button and take their taps.
    root->addSubview(cancelButton);
    root->addSubview(pickerView);
    root->addSubview(done);
    // The picker starts below the screen, its own height down.
    pickerViewBottomSpaceConstraint = pickerView->bottomAnchor().constraintEqualTo(root->bottomAnchor(), -216);
    NSLayoutConstraint::activate({pickerViewBottomSpaceConstraint});
    auto self = std::static_pointer_cast<KOZPickerViewController>(shared_from_this());
    pickerView->setDataSource(std::static_pointer_cast<UIPickerViewDataSource>(self));
    pickerView->setDelegate(std::static_pointer_cast<UIPickerViewDelegate>(self));
    // The screen owns its views and they hold these handlers, so a strong pointer here would keep
    // the screen alive.
    std::weak_ptr<KOZPickerViewController> weak = self;
    cancelButton->addTarget(
        [weak](UIControl&) {
            if (auto screen = weak.lock()) screen->cancel();
        },
        UIControlEvents::touchUpInside);
    done->addTarget(
        [weak](UIControl&) {
            if (auto screen = weak.lock()) screen->ok();
        },
        UIControlEvents::touchUpInside);
}

void KOZPickerViewController::updatePickerView(std::vector<std::shared_ptr<KOZCityProtocol>> list) {
    // Stored before the view loads, so the wheel never asks for rows of the old list during the
    // reload.
    cities = std::move(list);
    view();
    pickerView->reloadAllComponents();
}

void KOZPickerViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    view();
    // indexOfCity is a wheel row: 0 selects all cities and 3 selects cities[2].
    pickerView->selectRow(indexOfCity, 0, false);
    auto constraint = pickerViewBottomSpaceConstraint;
    auto button = cancelButton;
    auto root = view();
    UIView::animate(0.3, [constraint, button, root] {
        constraint->setConstant(0);
        button->setAlpha(1.0);
        // Laying out inside the block is what animates the constraint change; otherwise the picker
        // would jump at the next layout pass.
        root->layoutIfNeeded();
    });
}

void KOZPickerViewController::cancel() { dismiss(true); }

void KOZPickerViewController::ok() {
    view();
    // The row is read and reported before closing; if the delegate is gone, the screen just
    // closes.
    if (auto listener = delegate.lock()) listener->didSelectPickerRow(pickerView->selectedRow(0));
    dismiss(true);
}

int KOZPickerViewController::numberOfComponents(UIPickerView&) { return 1; }

int KOZPickerViewController::numberOfRowsInComponent(UIPickerView&, int) {
    // An unset list and an empty one both leave the single row for all cities.
    return cities ? static_cast<int>(cities->size()) + 1 : 1;
}

std::optional<std::string> KOZPickerViewController::titleForRow(UIPickerView&, int row, int) {
    if (row == 0) return "- 전체 도시 -";
    // A row from the wheel is checked against the list it came from.
    if (!cities || row < 0 || static_cast<std::size_t>(row) > cities->size()) return std::nullopt;
    // With three cities the valid rows are 1 to 3, and row 3 reads index 2.
    const auto& city = (*cities)[static_cast<std::size_t>(row - 1)];
    if (!city) return std::nullopt;
    // A city without a name is shown by its key name.
    return city->name() ? city->name() : std::optional<std::string>(city->keyName());
}
