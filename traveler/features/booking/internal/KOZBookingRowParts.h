#pragma once

#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/foundation/values/Geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class UILabel;
class UIView;

// The parts the booking option rows share: what their interface files held
// in common, built in code once.
namespace koz_booking {

// Registers the nib `name` as a row of type Row built by its
// buildInterface() (idempotent).
template <class Row>
void registerRowNib(std::string_view name) {
    const std::string nib(name);
    if (UINib::isRegistered(nib)) return;
    UINib::registerNib(nib, [](const AnyObject&) -> std::shared_ptr<UIView> {
        auto row = std::make_shared<Row>();
        row->buildInterface();
        return row;
    });
}

// A row of the nib `name`, built and awake as the table would make it.
template <class Row>
std::shared_ptr<Row> makeRow(std::string_view name) {
    registerRowNib<Row>(name);
    return std::dynamic_pointer_cast<Row>(UINib(std::string(name)).instantiate());
}

// The people or quantity stepper: minus, the count between, plus, in a box
// of `frame`'s size. The buttons carry `minusTag` and 101 and the
// identifiers `identifierPrefix` + "minus" / "plus"; each tap goes to
// `tapped` with the button.
struct Stepper {
    std::shared_ptr<UIView> box;
    std::shared_ptr<UIButton> minus;
    std::shared_ptr<UILabel> count;
    std::shared_ptr<UIButton> plus;
};
Stepper makeStepper(const CGRect& frame, int minusTag, std::string_view identifierPrefix,
                    std::function<void(UIButton&)> tapped);

// The thin grey outline of the rows' boxes.
void outlineBox(UIView& box);

}  // namespace koz_booking
