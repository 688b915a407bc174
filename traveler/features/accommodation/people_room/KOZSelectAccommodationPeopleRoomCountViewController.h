#pragma once

#include "platform/ui/controllers/UIViewController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

class UIButton;
class UIControl;
class UIGestureRecognizer;
class UILabel;

// The sheet that sets the adults, children and rooms of a hotel search.
// Each count has a minus and a plus button (`peopleRoom.adult.minus`,
// `peopleRoom.adult.plus`, likewise `child` and `room`) and a label whose
// text is the current count: the sheet keeps no other copy and reads the
// label back on every step. Limits: adults 1 to 30, children 0 to 10, rooms
// 1 to 30; a button at its limit is disabled, and counts handed in outside
// the limits are shown clamped. No count limits another.
//
// The presenter sets the three initial counts and `updateDataHandler`
// before the view loads. Confirming (`peopleRoom.confirm`) hands back the
// three shown counts once, then the sheet dismisses itself; a tap on the
// background dismisses it and hands nothing back. Main thread only.
class KOZSelectAccommodationPeopleRoomCountViewController : public UIViewController {
public:
    using UpdateDataHandler = std::function<void(std::int64_t adults, std::int64_t children, std::int64_t rooms)>;

    KOZSelectAccommodationPeopleRoomCountViewController();

    std::weak_ptr<UIButton> adultMinusButton;
    std::weak_ptr<UIButton> adultPlusButton;
    std::weak_ptr<UILabel> adultCountLabel;
    std::weak_ptr<UIButton> childMinusButton;
    std::weak_ptr<UIButton> childPlusButton;
    std::weak_ptr<UILabel> childCountLabel;
    std::weak_ptr<UIButton> roomMinusButton;
    std::weak_ptr<UIButton> roomPlusButton;
    std::weak_ptr<UILabel> roomCountLabel;
    std::int64_t initAdultCount;
    std::int64_t initChildCount;
    std::int64_t initRoomCount;
    std::weak_ptr<UIButton> confirmButton;
    UpdateDataHandler updateDataHandler;

    virtual void adultMinusButtonAction(UIControl& sender);
    virtual void adultPlusButtonAction(UIControl& sender);
    virtual void childMinusButtonAction(UIControl& sender);
    virtual void childPlusButtonAction(UIControl& sender);
    virtual void roomMinusButtonAction(UIControl& sender);
    virtual void roomPlusButtonAction(UIControl& sender);
    virtual void confirmButtonAction(UIControl& sender);
    virtual void updateAdultCount(std::int64_t current = 0, std::int64_t step = 0);
    virtual void updateChildCount(std::int64_t current = 0, std::int64_t step = 0);
    virtual void updateRoomCount(std::int64_t current = 0, std::int64_t step = 0);
    virtual void tappedAtBackground(UIGestureRecognizer& sender);

    void loadView() override;
    void viewDidLoad() override;

private:
    // The count a label shows: its text as a base-10 whole number, 0 when
    // it has none or it is no such number.
    static std::int64_t shownCount(const std::weak_ptr<UILabel>& label);
    // One step of one count within its limits, written to its buttons and label.
    static void applyCount(std::int64_t value, std::int64_t minimum, std::int64_t maximum,
                           const std::weak_ptr<UIButton>& minus, const std::weak_ptr<UIButton>& plus,
                           const std::weak_ptr<UILabel>& label);
    void buildRow(UIView& panel, CGFloat top, std::string_view caption, std::string_view name,
                  std::weak_ptr<UIButton>& minus, std::weak_ptr<UIButton>& plus, std::weak_ptr<UILabel>& count,
                  void (KOZSelectAccommodationPeopleRoomCountViewController::*minusAction)(UIControl&),
                  void (KOZSelectAccommodationPeopleRoomCountViewController::*plusAction)(UIControl&));
};
