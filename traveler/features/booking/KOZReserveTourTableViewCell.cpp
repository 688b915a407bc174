#include "traveler/features/booking/KOZReserveTourTableViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/booking/KOZReserveTableViewCellDelegate.h"
#include "traveler/features/booking/internal/KOZBookingAmounts.h"
#include "traveler/features/booking/internal/KOZBookingRowParts.h"
#include "traveler/models/common/KOZPrice.h"
#include "traveler/ui/cells/support/CellConstraints.h"

#include <algorithm>

namespace {
constexpr std::string_view kTourRowNoDateText = "날짜 선택";
// The limits of an end the list leaves without an option.
constexpr std::int64_t kTourRowDefaultMinimum = 1;
constexpr std::int64_t kTourRowDefaultMaximum = 99;
}  // namespace

void KOZReserveTourTableViewCell::registerNib() {
    koz_booking::registerRowNib<KOZReserveTourTableViewCell>(kKOZReserveTourTableViewCell);
}

std::shared_ptr<KOZReserveTourTableViewCell> KOZReserveTourTableViewCell::make() {
    return koz_booking::makeRow<KOZReserveTourTableViewCell>(kKOZReserveTourTableViewCell);
}

void KOZReserveTourTableViewCell::buildInterface() {
    // What the interface file held, placed for 375 points: the people box
    // (a caption, the minimum, and the stepper kept at the right edge) above
    // the date box (a caption and the date button as wide as the row).
    auto content = contentView();
    startAtDesignedWidth(*this, *content, 375);
    auto people = std::make_shared<UILabel>(CGRect{20, 16, 200, 20});
    people->setFont(ext::font::semiBold(15));
    people->setTextColor(ColorName::gray800.color());
    people->setText(std::string("인원"));
    auto minimum = std::make_shared<UILabel>(CGRect{20, 40, 40, 18});
    minimum->setFont(ext::font::regular(12));
    minimum->setTextColor(ColorName::gray400.color());
    // Room for the whole caption, up to the stepper.
    auto minimumCaption = std::make_shared<UILabel>(CGRect{60, 40, 160, 18});
    minimumCaption->setFont(ext::font::regular(12));
    minimumCaption->setTextColor(ColorName::gray400.color());
    minimumCaption->setText(std::string("명 이상 예약 가능"));
    std::weak_ptr<KOZReserveTourTableViewCell> weak =
        std::static_pointer_cast<KOZReserveTourTableViewCell>(sharedView());
    auto stepper = koz_booking::makeStepper(CGRect{243, 22, 112, 30}, 99, "reserve.", [weak](UIButton& sender) {
        if (auto row = weak.lock()) row->lineupButtonAction(sender);
    });
    auto dateCaption = std::make_shared<UILabel>(CGRect{20, 84, 200, 20});
    dateCaption->setFont(ext::font::semiBold(15));
    dateCaption->setTextColor(ColorName::gray800.color());
    dateCaption->setText(std::string("날짜"));
    auto date = std::make_shared<UIButton>(CGRect{20, 112, 335, 44});
    date->titleLabel()->setFont(ext::font::regular(15));
    date->setAccessibilityIdentifier("reserve.date");
    stepper.box->setAutoresizingMask(UIViewAutoresizingMask::flexibleLeftMargin);
    date->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth);
    for (const auto& part : {people->sharedView(), minimum->sharedView(), minimumCaption->sharedView(),
                             stepper.box, dateCaption->sharedView(), date->sharedView()})
        content->addSubview(part);

    date->addTarget(
        [weak](UIControl&) {
            if (auto row = weak.lock()) row->selectDateButtonAction();
        },
        UIControlEvents::touchUpInside);
    selectDateButton = date;
    minimumCountLabel = minimum;
    minimumCaptionLabel_ = minimumCaption;
    keepStepper(stepper);
    setSelectedDateString(std::nullopt);
}

void KOZReserveTourTableViewCell::awakeFromNib() {
    UITableViewCell::awakeFromNib();
    if (auto stepper = selectLineupCountView.lock()) koz_booking::outlineBox(*stepper);
    if (auto date = selectDateButton.lock()) koz_booking::outlineBox(*date);
}

void KOZReserveTourTableViewCell::setCount(std::int64_t count) {
    if (auto label = lineupCountLabel.lock(); label && !hasOptions_) {
        label->setText(std::string());
    } else if (label) {
        const bool reached = count >= minimumCount_;
        label->setText(std::to_string(reached ? count : minimumCount_));
        label->setTextColor(reached ? ColorName::gray600.color() : ColorName::gray400.color());
    }
    count_ = count;
}

void KOZReserveTourTableViewCell::setSelectedDateString(std::optional<std::string> text) {
    if (auto button = selectDateButton.lock()) {
        button->setTitle(text ? *text : std::string(kTourRowNoDateText), UIControlState::normal);
        button->setTitleColor(text ? ColorName::gray600.color() : ColorName::gray400.color(), UIControlState::normal);
    }
    selectedDateString_ = std::move(text);
}

void KOZReserveTourTableViewCell::setPrices(std::optional<std::vector<std::shared_ptr<KOZPriceProtocol>>> prices) {
    // A list the server sent with holes reads as the options it has.
    const auto* list = prices ? &*prices : nullptr;
    const auto first = list && !list->empty() ? list->front() : nullptr;
    const auto last = list && !list->empty() ? list->back() : nullptr;
    minimumCount_ = first ? first->minTravelers() : kTourRowDefaultMinimum;
    maximumCount_ = last ? last->maxTravelers() : kTourRowDefaultMaximum;
    const bool had = hasOptions_;
    hasOptions_ = list && std::any_of(list->begin(), list->end(), [](const auto& option) { return option != nullptr; });
    prices_ = std::move(prices);
    for (const auto& label : {minimumCountLabel.lock(), minimumCaptionLabel_.lock()})
        if (label) label->setHidden(!hasOptions_);
    // Options bound again leave a button the maximum's message holds as it is.
    if (had && hasOptions_) return;
    for (const auto& button : {minusButton.lock(), plusButton.lock()})
        if (button) button->setEnabled(hasOptions_);
}

KOZReserveTourTableViewCell::Applying KOZReserveTourTableViewCell::applying(std::int64_t count) const {
    if (!prices_) return {};
    for (const auto& option : *prices_) {
        if (!option || option->minTravelers() > count || count > option->maxTravelers()) continue;
        return {koz_booking::lineTotal(count, option->krwAmount()), option->ID()};
    }
    return {};
}

void KOZReserveTourTableViewCell::initializeCell() {
    if (!hasOptions_) {
        setCount(0);
        if (auto label = minimumCountLabel.lock()) label->setText(std::string());
        calcuratedPrice = 0;
        selectedPriceID = 0;
        return;
    }
    setCount(minimumCount_);
    if (auto label = minimumCountLabel.lock()) label->setText(std::to_string(minimumCount_));
    // The starting price follows the stepper's rule, so the total shown
    // before any step is the one a step back to the minimum would show.
    calcuratedPrice = applying(minimumCount_).price;
    const auto first = prices_ && !prices_->empty() ? prices_->front() : nullptr;
    selectedPriceID = first ? first->ID() : 0;
}

void KOZReserveTourTableViewCell::lineupButtonAction(UIButton& sender) {
    if (!hasOptions_) return;
    const std::int64_t step = sender.tag() - 100;
    std::int64_t count = 0;
    // A step past the 64-bit range is past any limit the server can send.
    const bool outOfRange = __builtin_add_overflow(count_, step, &count);
    if (outOfRange ? step < 0 : count < minimumCount_) return;
    if (outOfRange || count > maximumCount_) {
        std::weak_ptr<UIButton> tapped = std::static_pointer_cast<UIButton>(sender.sharedView());
        sender.setEnabled(false);
        if (auto host = delegate.lock()) {
            host->makeToast("예약 가능한 최대 인원은 " + std::to_string(maximumCount_) + "명입니다.", [tapped] {
                if (auto button = tapped.lock()) button->setEnabled(true);
            });
        } else {
            // Nobody shows the message, so nothing would give the button back.
            sender.setEnabled(true);
        }
        return;
    }
    const Applying found = applying(count);
    if (found.priceID) selectedPriceID = *found.priceID;
    setCount(count);
    calcuratedPrice = found.price;
    if (auto host = delegate.lock()) host->didCalcuratePrice();
}

void KOZReserveTourTableViewCell::selectDateButtonAction() {
    if (auto host = delegate.lock()) host->didTouchedDateButton();
}
