/*
 * Lays out and fills the card of a canceled trip: status, offer title, two columns of rows, and
 * the cancellation reason. buildInterface makes the labels and the constraints that let the card
 * grow with its texts, and awakeFromNib styles the card it made. setReservation then fills the
 * labels, taking the rows from contents, which reads only its arguments and touches no view.
 */
#include "traveler/features/trips/rows/KOZCanceledTripTableViewCell.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/text/TextStyle.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIColorExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/trips/internal/KOZTripCardSupport.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZPrice.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/models/trips/KOZPayment.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/models/trips/KOZTravelerStatusHelper.h"

namespace {

std::string joinedCanceledTripLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

// Both columns pass through here, so they share one font and line spacing and differ only in
// colour.
NSAttributedString canceledTripColumn(const std::vector<std::string>& lines, const ColorName& color) {
    TextStyle style;
    style.font = ext::font::medium(14);
    style.color = color.color();
    style.lineSpacing = 15;
    return style.apply(joinedCanceledTripLines(lines));
}

}  // namespace

// The starting height of 222 is the 202 point card plus 10 points above and below it.
KOZCanceledTripTableViewCell::KOZCanceledTripTableViewCell()
    : KOZCommonTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 222}) {}

// Builds the rows as two parallel lists: a first row or rows of dates, then the travellers, then
// one amount. The labels depend on the reservation type, the amount on its status.
KOZCanceledTripTableViewCell::Contents KOZCanceledTripTableViewCell::contents(
    const KOZReservationProtocol& reservation, const std::string& userName) {
    const std::string beginDate = reservation.beginAt().value_or("");
    // A trip without an end date ends on the day it begins.
    const std::string endDate = reservation.endAt().value_or(beginDate);
    const std::string travellers = userName + " 포함 " + std::to_string(reservation.numberOfPeople()) + "명";
    Contents rows;
    // The only way rows are added, so titles and values stay equal in length and share their
    // indexes.
    auto add = [&rows](std::string title, std::string value) {
        rows.titles.push_back(std::move(title));
        rows.values.push_back(std::move(value));
    };
    const auto type = reservation.type();
    if (type == ReservationType::lodging) {
        add("체크인", beginDate);
        add("체크아웃", endDate);
        add("여행자", userName);
    } else if (type == ReservationType::tour) {
        add("여행일", beginDate);
        add("여행자", travellers);
    } else {
        add("여행희망일", beginDate);
        add("여행자", travellers);
    }
    if (reservation.status() == ReservationStatus::waitPayment) {
        // While payment is awaited the row shows the reservation's total, not its payment. The won
        // text is preferred, then the price's own text, and "₩ 0" when there is neither.
        auto total = reservation.totalPrice();
        std::optional<std::string> amount = total ? total->presentToKrw() : std::nullopt;
        if (!amount && total) amount = total->present();
        add("여행금액", amount.value_or("₩ 0"));
    } else {
        auto payment = reservation.payment();
        // A missing payment, price or price text all end in "₩ 0".
        auto price = payment ? payment->price() : nullptr;
        add("결제금액", (price ? price->present() : std::nullopt).value_or("₩ 0"));
    }
    return rows;
}

void KOZCanceledTripTableViewCell::buildInterface() {
    auto content = contentView();
    const CGFloat width = bounds().size.width - 32;
    auto outer = std::make_shared<UIView>(CGRect{16, 10, width, 202});
    outer->setBackgroundColor(ColorName::white.color());
    // Added to the content view before any constraint is made, since constraints between two views
    // need a common ancestor when they are activated.
    content->addSubview(outer);
    outerView = outer;
    auto label = [&outer](const CGRect& frame, const UIFont& font, const ColorName& color, int lines) {
        auto made = std::make_shared<UILabel>(frame);
        made->setFont(font);
        made->setTextColor(color.color());
        made->setNumberOfLines(lines);
        // Otherwise the frame would become constraints of its own and conflict with those below.
        made->setTranslatesAutoresizingMaskIntoConstraints(false);
        outer->addSubview(made);
        return made;
    };
    auto status = label(CGRect{16, 16, width - 32, 18}, ext::font::semiBold(13), ColorName::red500, 1);
    auto title = label(CGRect{16, 38, width - 32, 40}, ext::font::semiBold(16), ColorName::gray800, 2);
    auto titles = label(CGRect{16, 86, 80, 80}, ext::font::medium(14), ColorName::gray500, 0);
    // The frame matches the constraints: 16 + 80 + 4 puts the column at 100, and with 16 on the
    // right that leaves width - 116, or 172 on a 288 point card.
    auto values = label(CGRect{100, 86, width - 116, 80}, ext::font::medium(14), ColorName::gray600, 0);
    auto reason = label(CGRect{16, 170, width - 32, 20}, ext::font::regular(12), ColorName::gray500, 0);

    // The card is as tall as its texts: each part stacks below the one
    // above, the cancellation reason below the taller of the two columns
    // of rows.
    using A = NSLayoutAttribute;
    outer->setTranslatesAutoresizingMaskIntoConstraints(false);
    koz_trips::pin(outer, A::top, content, A::top, 10);
    koz_trips::pinSides(outer, content, 16);
    // Together with the top pin this ties the cell's height to the card's.
    koz_trips::pin(content, A::bottom, outer, A::bottom, 10);
    for (const auto& line : {status, title, reason}) koz_trips::pinSides(line, outer, 16);
    koz_trips::pin(status, A::top, outer, A::top, 16);
    koz_trips::pin(title, A::top, status, A::bottom, 4);
    koz_trips::pin(titles, A::top, title, A::bottom, 8);
    koz_trips::pin(titles, A::leading, outer, A::leading, 16);
    (void)koz_trips::size(titles, A::width, NSLayoutRelation::equal, 80);
    koz_trips::pin(values, A::top, titles, A::top, 0);
    koz_trips::pin(values, A::leading, titles, A::trailing, 4);
    koz_trips::pin(outer, A::trailing, values, A::trailing, 16);
    for (const auto& column : {titles, values}) {
        // Required against both columns, so the reason clears the taller one. If they end at 150
        // and 180, it starts at 184 or lower.
        NSLayoutConstraint::activate({reason->topAnchor().constraintGreaterThanOrEqualTo(column->bottomAnchor(), 4)});
        // At the taller column's end, not anywhere below it.
        auto snug = reason->topAnchor().constraintEqualTo(column->bottomAnchor(), 4);
        // Low priority lets the equality with the shorter column give way. In that example 154
        // cannot be met, while the other equality holds the reason at 184. If both were required,
        // columns of different heights would conflict.
        snug->setPriority(UILayoutPriority::defaultLow);
        snug->setActive(true);
    }
    // Closes the vertical chain: without it the reason's height would not reach the card's.
    koz_trips::pin(outer, A::bottom, reason, A::bottom, 12);

    statusLabel = status;
    offerTitleLabel = title;
    contentsTitleLabel = titles;
    contentsLabel = values;
    cancelReasonLabel = reason;
}

void KOZCanceledTripTableViewCell::awakeFromNib() {
    KOZCommonTableViewCell::awakeFromNib();
    // Has an effect only once buildInterface has set outerView.
    if (auto outer = outerView.lock()) {
        auto& layer = outer->layer();
        layer.cornerRadius = 1;
        layer.shadowColor = ext::alpha(ColorName::black.color(), 0.2);
        layer.shadowOffset = CGSize{0, 1};
        layer.shadowOpacity = 1;
        layer.shadowRadius = 1;
    }
}

void KOZCanceledTripTableViewCell::setReservation(std::shared_ptr<KOZReservationProtocol> reservation) {
    // Null leaves the previous reservation and its texts in place.
    if (!reservation) return;
    reservation_ = std::move(reservation);
    const auto& trip = *reservation_;
    auto helper = trip.travelerStatusHelper();
    auto statusName = helper ? helper->statusName() : std::nullopt;
    // A missing and an empty status name are treated alike, so the status line is not blank for
    // lack of a name.
    if (auto label = statusLabel.lock())
        label->setText(statusName && !statusName->empty() ? *statusName : std::string("예약 취소"));
    auto offer = trip.offer();
    // Without an offer the text is cleared, so a reused cell does not keep the title of an earlier
    // trip.
    if (auto label = offerTitleLabel.lock()) label->setText(offer ? std::optional(offer->title()) : std::nullopt);
    const auto& user = loginUser();
    const auto rows = contents(trip, user ? user->username() : std::string());
    if (auto label = contentsTitleLabel.lock()) label->setAttributedText(canceledTripColumn(rows.titles, ColorName::gray500));
    if (auto label = contentsLabel.lock()) label->setAttributedText(canceledTripColumn(rows.values, ColorName::gray600));
    // Cleared in the same way when there is no helper or no message.
    if (auto label = cancelReasonLabel.lock()) label->setText(helper ? helper->statusMessage() : std::nullopt);
}
