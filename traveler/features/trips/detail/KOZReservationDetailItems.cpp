#include "traveler/features/trips/detail/KOZReservationDetailItems.h"

#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/trips/detail/KOZReservationDetailBasicTableViewCell.h"
#include "traveler/features/trips/detail/KOZReservationDetailProgressTableViewCell.h"
#include "traveler/features/trips/detail/KOZReservationDetailPurchaseListTableViewCell.h"
#include "traveler/features/trips/documents/KOZTripConfirmationFormSubTitleTableViewCell.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZPrice.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/models/trips/KOZPayment.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/models/trips/KOZReservationExtraRequired.h"
#include "traveler/ui/cells/support/CellFormData.h"
#include "traveler/ui/cells/support/KOZReservationDetailRow.h"

#include <optional>
#include <string>
#include <utility>

namespace {
namespace detail_items {

using Row = KOZReservationDetailRow;

// What the server sends when it has no price text of its own.
constexpr const char* kNoPriceText = "₩ 0";

std::shared_ptr<TableViewCellModel> basicRow(Row row, CellFormData data) {
    return std::make_shared<KOZReservationDetailBasicTableViewCellModel>(row, std::move(data));
}

std::shared_ptr<TableViewCellModel> purchaseRow(CellFormData data) {
    return std::make_shared<KOZReservationDetailPurchaseListTableViewCellModel>(Row::options, std::move(data));
}

// A row with icon, title and detail in the default colours.
std::shared_ptr<TableViewCellModel> plainRow(Row row, const char* image, std::string title,
                                             std::optional<std::string> detail, bool disclosure = false) {
    return basicRow(row, CellFormData(std::string(image), std::move(title), ColorName::gray800.color(),
                                      std::move(detail), ColorName::gray800.color(), disclosure));
}

bool isConfirmedOrFinished(const ReservationStatus& status) {
    return status == ReservationStatus::confirm || status == ReservationStatus::finish;
}

// Tours, stays and custom trips get a confirmation form once confirmed;
// other tickets get their e-tickets instead.
bool isShowConfirmationForm(const KOZReservationProtocol& reservation) {
    const auto type = reservation.type();
    return isConfirmedOrFinished(reservation.status()) &&
           (type == ReservationType::tour || type == ReservationType::lodging || reservation.custom());
}

std::size_t invoiceUrlCount(const KOZReservationProtocol& reservation) {
    const auto urls = reservation.invoiceUrls();
    return urls ? urls->size() : 0;
}

bool isShowTicket(const KOZReservationProtocol& reservation) {
    return !isShowConfirmationForm(reservation) && invoiceUrlCount(reservation) > 0;
}

std::shared_ptr<TableViewCellModel> dateRow(const KOZReservationProtocol& reservation) {
    const auto beginAt = reservation.beginAt();
    if (reservation.type() == ReservationType::tour) return plainRow(Row::date, "ic_date", "여행일", beginAt);
    if (reservation.type() == ReservationType::lodging) {
        std::optional<std::string> stay;
        if (beginAt) stay = *beginAt + "~" + reservation.endAt().value_or(*beginAt);
        return plainRow(Row::date, "ic_date", "체크인/아웃", stay);
    }
    return plainRow(Row::date, "ic_date", "사용일", beginAt);
}

std::shared_ptr<TableViewCellModel> travelerRow(const KOZReservationProtocol& reservation) {
    const auto& user = loginUser();
    std::string detail = user ? user->username() : std::string();
    if (reservation.type() != ReservationType::lodging)
        detail += " 포함 " + std::to_string(reservation.numberOfPeople()) + "명";
    return plainRow(Row::traveler, "ic_person", "여행자", detail);
}

std::shared_ptr<TableViewCellModel> conceptRow(const KOZReservationProtocol& reservation) {
    std::optional<std::string> detail;
    auto join = [&detail](const std::string& part) { detail = detail ? *detail + ", " + part : part; };
    if (auto age = reservation.age()) join(*age + "대");
    if (auto purpose = reservation.purpose()) join(*purpose);
    return plainRow(Row::concept_, "ic_concept", "여행 컨셉", detail);
}

CellFormData orderLineData(std::string title, std::string detail) {
    return CellFormData(std::nullopt, std::move(title), ColorName::gray800.color(), std::move(detail),
                        ColorName::gray500.color());
}

// One price group of a stay: its total as the server wrote it.
std::shared_ptr<TableViewCellModel> groupedLine(const KOZPriceGroupedOrderProtocol& order, bool custom) {
    const auto quantity = std::to_string(order.quantity());
    auto title = order.title() + (custom ? " (" + quantity + "인)" : " X " + quantity);
    const auto total = order.totalPrice();
    auto detail = total && total->present() ? *total->present() : std::string(kNoPriceText);
    return purchaseRow(orderLineData(std::move(title), std::move(detail)));
}

// One ordered item: its unit price in won, the price in the offer's own
// currency beside it when that is not won, and the quantity.
std::shared_ptr<TableViewCellModel> orderLine(const KOZOrderProtocol& order) {
    const auto price = order.price();
    std::string detail = "₩ " + (price ? ext::DecimalString(price->krwAmount()) : std::string("-"));
    if (price) {
        const auto present = price->present();
        const auto currency = price->currencyCode();
        if (present && currency && *currency != Constants::Currency::krw) detail += " (" + *present + ")";
    }
    detail += " X " + std::to_string(order.quantity());
    return purchaseRow(orderLineData(order.title(), std::move(detail)));
}

void appendOrderLines(ext::ReservationDetailItems& items, const KOZReservationProtocol& reservation) {
    items.push_back(plainRow(Row::options, "ic_options", "주문 정보", std::nullopt));
    if (reservation.type() == ReservationType::lodging) {
        const bool custom = reservation.custom();
        if (auto groups = reservation.priceGroupedOrders())
            for (const auto& group : *groups)
                if (group) items.push_back(groupedLine(*group, custom));
        return;
    }
    if (auto orders = reservation.orders())
        for (const auto& order : *orders)
            if (order) items.push_back(orderLine(*order));
}

std::string paymentPriceText(const KOZReservationProtocol& reservation) {
    const auto payment = reservation.payment();
    const auto price = payment ? payment->price() : nullptr;
    return price && price->present() ? *price->present() : std::string(kNoPriceText);
}

std::string totalPriceText(const KOZReservationProtocol& reservation) {
    const auto total = reservation.totalPrice();
    if (!total) return kNoPriceText;
    if (auto inWon = total->presentToKrw()) return *inWon;
    return total->present().value_or(kNoPriceText);
}

// The price breakdown opens once there is something paid or to be paid.
bool priceNeedsIndicator(const KOZReservationProtocol& reservation) {
    const auto status = reservation.status();
    if (status == ReservationStatus::waitConfirm || isConfirmedOrFinished(status)) return true;
    return status == ReservationStatus::cancel && reservation.payment() != nullptr;
}

std::shared_ptr<TableViewCellModel> priceRow(const KOZReservationProtocol& reservation) {
    const bool custom = reservation.custom();
    return plainRow(Row::price, "ic_price", custom ? "여행금액" : "결제금액",
                    custom ? totalPriceText(reservation) : paymentPriceText(reservation),
                    priceNeedsIndicator(reservation));
}

// The account a traveller still has to pay into.
std::shared_ptr<TableViewCellModel> accountRow(const KOZReservationProtocol& reservation) {
    const auto status = reservation.status();
    const bool awaitsDeposit = status == ReservationStatus::temp ||
                               (status == ReservationStatus::waitPayment &&
                                reservation.paymentType() != ReservationPaymentMethod::default_);
    if (!awaitsDeposit) return nullptr;
    const auto payment = reservation.payment();
    if (!payment) return nullptr;
    const auto bankName = payment->bankName();
    const auto bankInfo = payment->vbankInfo();
    const auto accountNumber = bankInfo ? bankInfo->accountNumber() : std::nullopt;
    if (!bankName || !accountNumber) return nullptr;
    return plainRow(Row::account, "ic_accountnumber", "입금계좌", *bankName + " " + *accountNumber);
}

struct CancelLine {
    Row row;
    std::string_view title;
    const ColorName* titleColor;
    std::string_view detail;
    const ColorName* detailColor;
    bool disclosure;
};

// What the traveller may do about a cancellation: the first that holds of
// requested already, cancel, ask to cancel; else nothing.
CancelLine cancelLine(const KOZReservationCancelInformationProtocol& info) {
    using Texts = Constants::StringValue;
    if (info.cancelRequested())
        return {Row::cancelComplete, Texts::requestedCancelString, &ColorName::gray600,
                Texts::requestedCancelDetailString, &ColorName::gray500, false};
    if (info.allowTravelerCancel())
        return {Row::cancel, Texts::cancelString, &ColorName::gray800, Texts::cancelDetailString, &ColorName::gray800,
                true};
    if (info.allowTravelerCancelRequest())
        return {Row::cancelRequest, Texts::requestCancelString, &ColorName::gray800,
                Texts::requestCancelDetailString, &ColorName::gray500, true};
    return {Row::cancelDisable, Texts::impossibleCancelString, &ColorName::gray600,
            Texts::impossibleCancelRequestDetailString, &ColorName::gray500, false};
}

}  // namespace detail_items
}  // namespace

namespace ext {

ReservationDetailItems progressItems(const std::shared_ptr<KOZReservationProtocol>& reservation,
                                     std::function<void(const std::shared_ptr<KOZOfferProtocol>&)> offerTouchHandler,
                                     std::function<void(const std::shared_ptr<KOZGuideProtocol>&)> guideTouchHandler,
                                     std::function<void()> presentEstimateSheetHandler,
                                     std::function<void()> writeReviewHandler) {
    return {std::make_shared<KOZReservationDetailProgressTableViewCellModel>(
        KOZReservationDetailRow::progress, reservation, std::move(offerTouchHandler), std::move(guideTouchHandler),
        std::move(presentEstimateSheetHandler), std::move(writeReviewHandler))};
}

ReservationDetailItems confirmationFormItems(const KOZReservationProtocol& reservation) {
    using namespace detail_items;
    if (isShowConfirmationForm(reservation))
        return {plainRow(Row::confirmationForm, "ic_confirmationform_guide", "여행확인증", std::nullopt, true)};
    if (!isShowTicket(reservation)) return {};
    // Without an offer nothing says the tickets are vouchers.
    const auto offer = reservation.offer();
    std::string title = offer && offer->voucher() ? "e-바우처" : "e-티켓";
    return {basicRow(Row::eTicket,
                     CellFormData(std::string("ic_confirmationform_guide"), std::move(title), ColorName::gray800.color(),
                                  std::to_string(invoiceUrlCount(reservation)) + "개", ColorName::blue500.color(),
                                  true))};
}

ReservationDetailItems reservationInformationItems(const KOZReservationProtocol& reservation) {
    using namespace detail_items;
    ReservationDetailItems items;
    items.push_back(plainRow(Row::number, "ic_reservation_number", "예약번호", reservation.code()));
    items.push_back(dateRow(reservation));
    items.push_back(travelerRow(reservation));
    items.push_back(conceptRow(reservation));
    if (reservation.type() != ReservationType::tour) appendOrderLines(items, reservation);
    if (auto extraInfos = reservation.extraInfos(); extraInfos && !extraInfos->empty())
        items.push_back(plainRow(Row::extraRequired, "ic_options", "구매자 정보", std::nullopt, true));
    items.push_back(priceRow(reservation));
    if (auto account = accountRow(reservation)) items.push_back(std::move(account));
    return items;
}

ReservationDetailItems receiptionItems(const KOZReservationProtocol& reservation) {
    using namespace detail_items;
    if (!isConfirmedOrFinished(reservation.status())) return {};
    return {plainRow(Row::receipt, "ic_receipt", "영수증", std::nullopt, true)};
}

ReservationDetailItems cancelPolicyItems(const KOZReservationProtocol& reservation) {
    using namespace detail_items;
    const auto status = reservation.status();
    if (status == ReservationStatus::finish || status == ReservationStatus::cancel) return {};
    const auto info = reservation.cancelInfo();
    if (!info) return {};
    const auto line = cancelLine(*info);
    return {basicRow(Row::cancelPolicy, CellFormData(std::nullopt, std::string(Constants::StringValue::cancelRefundString),
                                                     ColorName::gray800.color(), std::nullopt,
                                                     ColorName::gray800.color(), true)),
            // Open: the whole explanation shows, never cut after a few lines.
            std::make_shared<KOZTripConfirmationFormSubTitleTableViewCellModel>(
                line.row,
                CellFormData(std::nullopt, std::string(line.title), line.titleColor->color(), std::string(line.detail),
                             line.detailColor->color(), line.disclosure),
                true)};
}

}  // namespace ext
