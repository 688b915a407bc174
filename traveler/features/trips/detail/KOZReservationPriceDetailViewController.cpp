/*
 * Shows how the paid amount of a reservation comes about, as a table of five fixed rows. The
 * screen that opens it fills in totalPrice, couponCode, userPoint and paymentPrice beforehand;
 * nothing is loaded here, and a field left null still gives its row a text. kPriceDetailRows holds
 * each row's title and cell prototype, and cellForRowAt picks the matching text by the same index.
 */
#include "traveler/features/trips/detail/KOZReservationPriceDetailViewController.h"

#include "platform/text/UnicodeText.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/extensions/ui/Util.h"
#include "traveler/models/common/KOZPrice.h"
#include "traveler/models/rewards/KOZCoupon.h"
#include "traveler/models/rewards/KOZCouponCode.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/ui/base/KOZNavigationController.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr std::int64_t kPriceDetailMaximum = std::numeric_limits<std::int64_t>::max();

// |value|, with the one value whose magnitude no int64 holds read as the largest.
std::int64_t priceDetailMagnitude(std::int64_t value) {
    // Tested before the negation, because negating the smallest int64 overflows, which is
    // undefined for signed integers.
    if (value == std::numeric_limits<std::int64_t>::min()) return kPriceDetailMaximum;
    return value < 0 ? -value : value;
}

// a + b for two magnitudes, held at the largest value instead of wrapping.
std::int64_t priceDetailSaturatingSum(std::int64_t a, std::int64_t b) {
    // Compares by subtraction, so the test itself cannot overflow. That holds only while b is not
    // negative, which is why both amounts go through priceDetailMagnitude first. With b = 1, an a
    // equal to the maximum gives the maximum.
    return a > kPriceDetailMaximum - b ? kPriceDetailMaximum : a + b;
}

// Null at any step of the chain, from code to coupon to price, gives null, which the callers read
// as no discount.
std::shared_ptr<KOZPriceProtocol> couponPrice(const std::shared_ptr<KOZCouponCodeProtocol>& couponCode) {
    auto coupon = couponCode ? couponCode->coupon() : nullptr;
    return coupon ? coupon->price() : nullptr;
}

// The travel price: the server's won text alone for a won price, else its
// own text with the won text in brackets (both empty when missing).
std::optional<std::string> travelPriceText(const std::shared_ptr<KOZPriceProtocol>& totalPrice) {
    // The comparison ignores case, so "krw" and "KRW" both count as won and get no second amount
    // in brackets.
    if (totalPrice && Util::equalsIgnoreCase(totalPrice->currencyCode(), Constants::Currency::krw))
        return totalPrice->present();
    const auto present = totalPrice ? totalPrice->present() : std::nullopt;
    const auto toKrw = totalPrice ? totalPrice->presentToKrw() : std::nullopt;
    // A price reading "$10" with a won text of "₩ 300" becomes "$10 (₩ 300)".
    return present.value_or("") + " (" + toKrw.value_or("") + ")";
}

// The minus is put in front of the server's text here, so that text is used as it comes. No
// coupon, no price and no text all give the same zero.
std::string couponText(const std::shared_ptr<KOZCouponCodeProtocol>& couponCode) {
    auto price = couponPrice(couponCode);
    const auto present = price ? price->present() : std::nullopt;
    return present ? "- " + *present : std::string("- ₩ 0");
}

std::string pointText(const std::shared_ptr<KOZUserPointProtocol>& userPoint) {
    if (!userPoint) return "- 0원";
    // The sign comes from the number itself and is just spaced out: -500 becomes "- 500원".
    return text::replacingOccurrences(ext::DecimalString(userPoint->point()), "-", "- ") + "원";
}

// Coupon and points count as discounts whatever sign the server gave them.
std::string totalDiscountText(const std::shared_ptr<KOZCouponCodeProtocol>& couponCode,
                              const std::shared_ptr<KOZUserPointProtocol>& userPoint) {
    auto price = couponPrice(couponCode);
    const auto amount = price ? price->amount() : std::nullopt;
    const std::int64_t coupon = amount ? priceDetailMagnitude(*amount) : 0;
    const std::int64_t points = userPoint ? priceDetailMagnitude(userPoint->point()) : 0;
    // The sum is at most the int64 maximum, so negating it cannot overflow. A coupon of 300 and
    // points of -200 give magnitudes 300 and 200, a total of -500 and the text "- ₩ 500".
    const std::int64_t total = -priceDetailSaturatingSum(coupon, points);
    // Zero has no minus sign for the replacement below to turn into the prefix, so it needs its
    // own text.
    if (total == 0) return "- 0원";
    return text::replacingOccurrences(ext::DecimalString(total), "-", "- ₩ ");
}

std::string paidAmountText(const std::shared_ptr<KOZPriceProtocol>& paymentPrice) {
    const auto unit = paymentPrice ? paymentPrice->presentUnit() : std::nullopt;
    return unit.value_or("0원");
}

// Both members are views that own nothing, so they must point at text that lives as long as the
// program, such as literals.
struct PriceDetailRow {
    std::string_view identifier;
    std::string_view title;
};

// The position is the key: the switch in cellForRowAt chooses the value by the same index. Moving
// or adding a row here means changing that switch too, or titles and amounts no longer match.
constexpr std::array<PriceDetailRow, 5> kPriceDetailRows{{
    {KOZReservationPriceDetailViewController::kBoldPriceCell, "여행금액"},
    {KOZReservationPriceDetailViewController::kDiscountCell, "적용된 쿠폰"},
    {KOZReservationPriceDetailViewController::kDiscountCell, "적용된 포인트"},
    {KOZReservationPriceDetailViewController::kBoldPriceCell, "총 할인금액"},
    {KOZReservationPriceDetailViewController::kPaymentPriceCell, "결제금액"},
}};

// A prototype of the scene: title left, value right.
void registerPriceDetailPrototype(UITableView& table, std::string_view identifier, const UIFont& font,
                                  const ColorName& valueColor) {
    // The factory outlives this call, and it holds valueColor by reference and identifier as a
    // view. Both must therefore outlive the table; passing a temporary colour would leave the
    // reference dangling.
    table.registerCell(
        [identifier, font, &valueColor] {
            auto cell = std::make_shared<UITableViewCell>(UITableViewCellStyle::value1, std::string(identifier));
            cell->selectionStyle = UITableViewCellSelectionStyle::none;
            cell->textLabel()->setFont(font);
            cell->textLabel()->setTextColor(ColorName::gray800.color());
            // Zero means no line limit, so a long text wraps and the automatic row height grows
            // with it.
            cell->textLabel()->setNumberOfLines(0);
            cell->detailTextLabel()->setFont(font);
            cell->detailTextLabel()->setTextColor(valueColor.color());
            cell->detailTextLabel()->setNumberOfLines(0);
            return cell;
        },
        std::string(identifier));
}

}  // namespace

void KOZReservationPriceDetailViewController::buildTable() {
    auto table = std::make_shared<UITableView>(view()->bounds());
    table->setAccessibilityIdentifier("priceDetail.table");
    table->setDataSource(std::dynamic_pointer_cast<UITableViewDataSource>(sharedController()));
    table->setDelegate(std::dynamic_pointer_cast<UITableViewDelegate>(sharedController()));
    // One prototype for each identifier used in kPriceDetailRows; a row naming an unregistered one
    // could not be dequeued.
    registerPriceDetailPrototype(*table, kBoldPriceCell, ext::font::semiBold(15), ColorName::gray800);
    registerPriceDetailPrototype(*table, kDiscountCell, ext::font::regular(14), ColorName::gray500);
    registerPriceDetailPrototype(*table, kPaymentPriceCell, ext::font::semiBold(17), ColorName::blue500);
    view()->addSubview(table);
    // tableView is a weak pointer, so the view that was just given the table as a subview is what
    // keeps it alive.
    tableView = table;
}

// buildTable has to come before setupTableView, which finds the table through the weak pointer and
// does nothing when it is not set.
void KOZReservationPriceDetailViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    buildTable();
    setupTableView();
    showBottomBorderLine();
    updateNavigation(std::optional<std::string>("금액 상세"));
}

void KOZReservationPriceDetailViewController::setupTableView() {
    if (auto table = tableView.lock()) table->rowHeight = UITableViewAutomaticDimension;
}

// Without a navigation controller or a bar there is nothing to draw on, and the call has no
// effect.
void KOZReservationPriceDetailViewController::showBottomBorderLine() {
    if (auto navigation = navigationController())
        if (auto bar = navigation->navigationBar()) ext::setBottomBorderLine(*bar, false);
}

void KOZReservationPriceDetailViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    // Repeated at each appearance, because the bar belongs to the navigation controller and
    // another screen on it can change the line in between.
    showBottomBorderLine();
}

void KOZReservationPriceDetailViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    // Posted on every appearance, so returning to this screen counts as another view.
    KOZStatistics2::Screen::make.payment_amount().post();
    ext::setCurrentScreenName(*this, std::string(KOZStatistics2::Screen::payment_amount.identifier()));
}

int KOZReservationPriceDetailViewController::numberOfRowsInSection(UITableView&, int) {
    return static_cast<int>(kPriceDetailRows.size());
}

std::shared_ptr<UITableViewCell> KOZReservationPriceDetailViewController::cellForRowAt(UITableView& table,
                                                                                      const IndexPath& indexPath) {
    const auto index = static_cast<std::size_t>(indexPath.row);
    // The sign is tested on the original row, since a negative one turns into a huge value when
    // cast to size_t. A row out of range gets a blank cell rather than reading past the array.
    if (indexPath.row < 0 || index >= kPriceDetailRows.size()) return std::make_shared<UITableViewCell>();
    const auto& row = kPriceDetailRows[index];
    auto cell = table.dequeueReusableCell(std::string(row.identifier), indexPath);
    std::optional<std::string> value;
    switch (index) {
        case 0: value = travelPriceText(totalPrice); break;
        case 1: value = couponText(couponCode); break;
        case 2: value = pointText(userPoint); break;
        case 3: value = totalDiscountText(couponCode, userPoint); break;
        // After the range check this can only be index 4, the paid amount.
        default: value = paidAmountText(paymentPrice); break;
    }
    cell->textLabel()->setText(std::string(row.title));
    // Set even when value is empty, because a reused cell may still carry the amount of another
    // row; the coupon and points rows share one prototype.
    if (auto detail = cell->detailTextLabel()) detail->setText(value);
    return cell;
}

std::optional<CGFloat> KOZReservationPriceDetailViewController::heightForHeaderInSection(UITableView&, int) {
    return 20;
}
