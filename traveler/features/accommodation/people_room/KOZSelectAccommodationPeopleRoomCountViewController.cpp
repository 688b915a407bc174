/*
 * Shows a bottom sheet for choosing adults, children and rooms, and hands the three counts to the
 * opener on confirm. The labels themselves hold the current counts: a tap reads its label back as
 * a number, adds or takes one, and writes the result within its limits. All three rows share the
 * same building, reading and limiting code and differ in their limits, controls and actions. The
 * init counts have to be set before the view loads, because that is when they are written to the
 * labels.
 */
#include "traveler/features/accommodation/people_room/KOZSelectAccommodationPeopleRoomCountViewController.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/config/vocabulary/Constants.h"

#include <charconv>
#include <string>

namespace {

using Room = Constants::Room;
using PeopleRoomSheet = KOZSelectAccommodationPeopleRoomCountViewController;

// Also fixes the tap area, which is the screen height less this: on a screen 800 high the
// background covers 0 to 500 and the panel 500 to 800.
constexpr CGFloat kPanelHeight = 300;
// The distance between row tops inside the panel: 16, 80 and 144. The last row's buttons end at
// 184, clear of the confirm button, which starts at 228.
constexpr CGFloat kRowHeight = 64;

}  // namespace

// Starts at the lowest counts allowed, so an opener that sets nothing still gets a valid choice.
KOZSelectAccommodationPeopleRoomCountViewController::KOZSelectAccommodationPeopleRoomCountViewController()
    : initAdultCount(Room::reservationMinAdult), initChildCount(Room::reservationMinChild),
      initRoomCount(Room::reservationMinRoom) {}

void KOZSelectAccommodationPeopleRoomCountViewController::loadView() {
    // What the interface file held: a background that closes the sheet on a
    // tap, and the panel at the bottom with three count rows and confirm.
    auto root = std::make_shared<UIView>(UIWindow::screenBounds());
    const CGRect bounds = root->bounds();
    // The controller must already be owned by a shared_ptr when its view loads, or
    // shared_from_this() throws. The closures hold it weakly because the controller owns the view,
    // the view its controls and the controls these closures; a strong pointer would close that
    // circle and keep the sheet alive.
    std::weak_ptr<PeopleRoomSheet> weak = std::static_pointer_cast<PeopleRoomSheet>(shared_from_this());
    // Stops where the panel begins, so a tap between the panel's controls does not close the
    // sheet.
    auto background = std::make_shared<UIView>(CGRect{0, 0, bounds.size.width, bounds.size.height - kPanelHeight});
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->addTarget([weak](UIGestureRecognizer& sender) {
        if (auto self = weak.lock()) self->tappedAtBackground(sender);
    });
    background->addGestureRecognizer(tap);
    root->addSubview(background);

    auto panel = std::make_shared<UIView>(CGRect{0, bounds.size.height - kPanelHeight, bounds.size.width, kPanelHeight});
    panel->setBackgroundColor(UIColor::white());
    root->addSubview(panel);
    buildRow(*panel, 16, "성인", "adult", adultMinusButton, adultPlusButton, adultCountLabel,
             &PeopleRoomSheet::adultMinusButtonAction, &PeopleRoomSheet::adultPlusButtonAction);
    buildRow(*panel, 16 + kRowHeight, "어린이", "child", childMinusButton, childPlusButton, childCountLabel,
             &PeopleRoomSheet::childMinusButtonAction, &PeopleRoomSheet::childPlusButtonAction);
    buildRow(*panel, 16 + 2 * kRowHeight, "객실", "room", roomMinusButton, roomPlusButton, roomCountLabel,
             &PeopleRoomSheet::roomMinusButtonAction, &PeopleRoomSheet::roomPlusButtonAction);

    auto confirm = std::make_shared<UIButton>(CGRect{16, kPanelHeight - 72, bounds.size.width - 32, 52});
    confirm->setTitle("확인", UIControlState::normal);
    confirm->setAccessibilityIdentifier("peopleRoom.confirm");
    (void)confirm->addTarget(
        [weak](UIControl& sender) {
            if (auto self = weak.lock()) self->confirmButtonAction(sender);
        },
        UIControlEvents::touchUpInside);
    panel->addSubview(confirm);
    confirmButton = confirm;
    setView(root);
}

// Lays out one count row and fills the caller's three weak references, through which the update
// methods later find the controls. The panel keeps the controls alive. Positions count from the
// right edge: on a panel 400 wide, minus covers 248 to 280, the count 288 to 328 and plus 336 to
// 368, with gaps of 8.
void KOZSelectAccommodationPeopleRoomCountViewController::buildRow(
    UIView& panel, CGFloat top, std::string_view caption, std::string_view name, std::weak_ptr<UIButton>& minus,
    std::weak_ptr<UIButton>& plus, std::weak_ptr<UILabel>& count, void (PeopleRoomSheet::*minusAction)(UIControl&),
    void (PeopleRoomSheet::*plusAction)(UIControl&)) {
    const CGFloat width = panel.bounds().size.width;
    auto title = std::make_shared<UILabel>(CGRect{16, top + 12, 120, 24});
    title->setText(std::string(caption));
    auto label = std::make_shared<UILabel>(CGRect{width - 112, top + 12, 40, 24});
    label->setTextAlignment(NSTextAlignment::center);
    std::weak_ptr<PeopleRoomSheet> weak = std::static_pointer_cast<PeopleRoomSheet>(shared_from_this());
    // Adds the button to the panel before returning it, so it already has an owner when the result
    // is stored in a weak reference.
    auto button = [&](CGFloat x, std::string_view sign, std::string_view suffix, void (PeopleRoomSheet::*action)(UIControl&)) {
        auto made = std::make_shared<UIButton>(CGRect{x, top + 8, 32, 32});
        made->setTitle(std::string(sign), UIControlState::normal);
        made->setAccessibilityIdentifier("peopleRoom." + std::string(name) + "." + std::string(suffix));
        (void)made->addTarget(
            [weak, action](UIControl& sender) {
                if (auto self = weak.lock()) ((*self).*action)(sender);
            },
            UIControlEvents::touchUpInside);
        panel.addSubview(made);
        return made;
    };
    panel.addSubview(title);
    panel.addSubview(label);
    minus = button(width - 152, "-", "minus", minusAction);
    plus = button(width - 64, "+", "plus", plusAction);
    count = label;
}

void KOZSelectAccommodationPeopleRoomCountViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    // A step of 0 still passes through the limits, so a starting count out of range is brought
    // inside and the buttons begin in the right enabled state.
    updateAdultCount(initAdultCount, 0);
    updateChildCount(initChildCount, 0);
    updateRoomCount(initRoomCount, 0);
}

// Reads a count back from its label. A label that is gone, has no text or holds anything but a
// whole number counts as 0, which applyCount() then brings within the limits.
std::int64_t KOZSelectAccommodationPeopleRoomCountViewController::shownCount(const std::weak_ptr<UILabel>& label) {
    auto shown = label.lock();
    if (!shown || !shown->text()) return 0;
    std::string_view text = *shown->text();
    // std::from_chars does not accept a leading plus sign, so it is taken off first.
    if (text.starts_with('+')) text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: "3" gives 3, while "3 rooms" gives 0 rather than 3.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return 0;
    return value;
}

// Brings a count within its limits, shows it and turns off the button that would lead past a
// limit. With limits 1 and 4, a value of 5 shows 4 with plus disabled, and 0 shows 1 with minus
// disabled.
void KOZSelectAccommodationPeopleRoomCountViewController::applyCount(std::int64_t value, std::int64_t minimum,
                                                                     std::int64_t maximum,
                                                                     const std::weak_ptr<UIButton>& minus,
                                                                     const std::weak_ptr<UIButton>& plus,
                                                                     const std::weak_ptr<UILabel>& label) {
    const bool atMinimum = value <= minimum;
    // Raised before the maximum is checked, so that with equal limits of 1 a value of 0 becomes 1
    // and disables both buttons.
    if (atMinimum) value = minimum;
    if (auto button = minus.lock()) button->setEnabled(!atMinimum);
    const bool atMaximum = value >= maximum;
    if (atMaximum) value = maximum;
    if (auto button = plus.lock()) button->setEnabled(!atMaximum);
    if (auto shown = label.lock()) shown->setText(std::to_string(value));
}

void KOZSelectAccommodationPeopleRoomCountViewController::updateAdultCount(std::int64_t current, std::int64_t step) {
    applyCount(current + step, Room::reservationMinAdult, Room::reservationMaxAdult, adultMinusButton, adultPlusButton,
               adultCountLabel);
}

void KOZSelectAccommodationPeopleRoomCountViewController::updateChildCount(std::int64_t current, std::int64_t step) {
    applyCount(current + step, Room::reservationMinChild, Room::reservationMaxChild, childMinusButton, childPlusButton,
               childCountLabel);
}

void KOZSelectAccommodationPeopleRoomCountViewController::updateRoomCount(std::int64_t current, std::int64_t step) {
    applyCount(current + step, Room::reservationMinRoom, Room::reservationMaxRoom, roomMinusButton, roomPlusButton,
               roomCountLabel);
}

void KOZSelectAccommodationPeopleRoomCountViewController::adultMinusButtonAction(UIControl&) {
    updateAdultCount(shownCount(adultCountLabel), -1);
}

void KOZSelectAccommodationPeopleRoomCountViewController::adultPlusButtonAction(UIControl&) {
    updateAdultCount(shownCount(adultCountLabel), 1);
}

void KOZSelectAccommodationPeopleRoomCountViewController::childMinusButtonAction(UIControl&) {
    updateChildCount(shownCount(childCountLabel), -1);
}

void KOZSelectAccommodationPeopleRoomCountViewController::childPlusButtonAction(UIControl&) {
    updateChildCount(shownCount(childCountLabel), 1);
}

void KOZSelectAccommodationPeopleRoomCountViewController::roomMinusButtonAction(UIControl&) {
    updateRoomCount(shownCount(roomCountLabel), -1);
}

void KOZSelectAccommodationPeopleRoomCountViewController::roomPlusButtonAction(UIControl&) {
    updateRoomCount(shownCount(roomCountLabel), 1);
}

void KOZSelectAccommodationPeopleRoomCountViewController::confirmButtonAction(UIControl&) {
    // Runs before the sheet is dismissed, while the labels it reads are still there. Without a
    // handler, confirming only closes the sheet.
    if (updateDataHandler)
        updateDataHandler(shownCount(adultCountLabel), shownCount(childCountLabel), shownCount(roomCountLabel));
    dismiss(true);
}

// Closes without calling updateDataHandler, so the changed counts are discarded.
void KOZSelectAccommodationPeopleRoomCountViewController::tappedAtBackground(UIGestureRecognizer&) { dismiss(true); }
