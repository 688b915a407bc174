#include "traveler/features/booking/KOZReserveTicketTableViewCell.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/booking/KOZReserveTableViewCellDelegate.h"
#include "traveler/features/booking/internal/KOZBookingAmounts.h"
#include "traveler/features/booking/internal/KOZBookingRowParts.h"
#include "traveler/models/common/KOZPrice.h"
#include "traveler/ui/cells/support/CellConstraints.h"

void KOZReserveTicketTableViewCell::registerNib() {
    koz_booking::registerRowNib<KOZReserveTicketTableViewCell>(kKOZReserveTicketTableViewCell);
}

std::shared_ptr<KOZReserveTicketTableViewCell> KOZReserveTicketTableViewCell::make() {
    return koz_booking::makeRow<KOZReserveTicketTableViewCell>(kKOZReserveTicketTableViewCell);
}

void KOZReserveTicketTableViewCell::buildInterface() {
    // What the interface file held, placed for 375 points: a bordered box
    // as wide as the row with the check button, the option's title and unit
    // price, the minimum count, and the stepper (minus, count, plus) kept at
    // the box's right edge.
    auto content = contentView();
    startAtDesignedWidth(*this, *content, 375);
    auto outer = std::make_shared<UIView>(CGRect{20, 6, 335, 96});
    auto box = std::make_shared<UIView>(CGRect{0, 0, 335, 96});
    auto check = std::make_shared<UIButton>(CGRect{12, 12, 24, 24});
    check->setImage(UIImage::named("ic_check_off"), UIControlState::normal);
    check->setImage(UIImage::named("ic_check_on"), UIControlState::selected);
    check->setAccessibilityIdentifier("reserve.ticket.check");
    auto title = std::make_shared<UILabel>(CGRect{44, 12, 279, 20});
    title->setFont(ext::font::semiBold(15));
    title->setTextColor(ColorName::gray800.color());
    auto unitPrice = std::make_shared<UILabel>(CGRect{44, 36, 279, 18});
    unitPrice->setFont(ext::font::regular(13));
    unitPrice->setTextColor(ColorName::gray600.color());
    auto minimum = std::make_shared<UILabel>(CGRect{44, 62, 120, 18});
    minimum->setFont(ext::font::regular(12));
    minimum->setTextColor(ColorName::gray400.color());
    std::weak_ptr<KOZReserveTicketTableViewCell> weak =
        std::static_pointer_cast<KOZReserveTicketTableViewCell>(sharedView());
    auto stepper = koz_booking::makeStepper(CGRect{211, 56, 112, 30}, 100, "reserve.ticket.", [weak](UIButton& sender) {
        if (auto row = weak.lock()) row->lineupButtonAction(sender);
    });
    namespace M = UIViewAutoresizingMask;
    for (const auto& wide : {outer->sharedView(), box->sharedView(), title->sharedView(), unitPrice->sharedView()})
        wide->setAutoresizingMask(M::flexibleWidth);
    stepper.box->setAutoresizingMask(M::flexibleLeftMargin);
    for (const auto& part : {box->sharedView(), check->sharedView(), title->sharedView(), unitPrice->sharedView(),
                             minimum->sharedView(), stepper.box})
        outer->addSubview(part);
    content->addSubview(outer);

    check->addTarget(
        [weak](UIControl& sender) {
            if (auto row = weak.lock()) row->checkButtonAction(static_cast<UIButton&>(sender));
        },
        UIControlEvents::touchUpInside);
    outerView = outer;
    boxView = box;
    checkButton = check;
    priceDescriptionLabel = title;
    priceLabel = unitPrice;
    minimumCountLabel = minimum;
    keepStepper(stepper);
}

void KOZReserveTicketTableViewCell::awakeFromNib() {
    UITableViewCell::awakeFromNib();
    if (auto box = boxView.lock()) {
        box->layer().borderColor = ColorName::blue400.color();
        box->layer().borderWidth = 1;
    }
    if (auto stepper = selectLineupCountView.lock()) koz_booking::outlineBox(*stepper);
    if (auto outer = outerView.lock()) {
        outer->layer().cornerRadius = 1;
        outer->setClipsToBounds(true);
    }
}

void KOZReserveTicketTableViewCell::setPrice(std::shared_ptr<KOZPriceProtocol> price) {
    if (!price) return;
    price_ = std::move(price);
    const std::string minimum = std::to_string(price_->minTravelers());
    if (auto label = priceDescriptionLabel.lock()) label->setText(price_->title());
    if (auto label = priceLabel.lock()) label->setText(price_->present().value_or("") + " / 1개");
    if (auto label = lineupCountLabel.lock()) label->setText(minimum);
    if (auto label = minimumCountLabel.lock()) label->setText(minimum);
    count = price_->minTravelers();
}

void KOZReserveTicketTableViewCell::applyCheck(bool check) {
    if (auto label = lineupCountLabel.lock())
        label->setTextColor(check ? ColorName::gray600.color() : ColorName::gray400.color());
    calcuratedPrice = check && price_ ? koz_booking::lineTotal(price_->amount().value_or(0), count) : 0;
    if (auto button = checkButton.lock()) button->setSelected(check);
}

void KOZReserveTicketTableViewCell::reportPrice() {
    if (auto host = delegate.lock()) host->didCalcuratePrice();
}

// The host hears of the change while `check` still reads the previous
// choice: hosts tell a new choice from a new total that way.
void KOZReserveTicketTableViewCell::setCheck(bool check) {
    applyCheck(check);
    reportPrice();
    check_ = check;
}

void KOZReserveTicketTableViewCell::checkButtonAction(UIButton& sender) { setCheck(!sender.isSelected()); }

void KOZReserveTicketTableViewCell::lineupButtonAction(UIButton& sender) { calcuratePrice(sender.tag() - 100 > 0); }

void KOZReserveTicketTableViewCell::calcuratePrice(bool isPlus) {
    if (!price_) return;
    if (isPlus) {
        if (count >= price_->maxTravelers()) {
            if (auto host = delegate.lock())
                host->makeToast("구매 가능한 최대 개수는 " + std::to_string(price_->maxTravelers()) + "개입니다.", [] {});
            return;
        }
        ++count;
    } else if (count > price_->minTravelers()) {
        --count;
    }
    // Choosing an unchosen row is part of this one change: the host hears
    // of it once, with the stepper's total.
    if (!check_) {
        applyCheck(true);
        check_ = true;
    }
    if (auto label = lineupCountLabel.lock()) label->setText(std::to_string(count));
    calcuratedPrice = koz_booking::lineTotal(count, price_->krwAmount()) / 100 * 100;
    reportPrice();
}
