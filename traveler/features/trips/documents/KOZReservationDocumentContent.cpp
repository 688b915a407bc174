/*
 * Turns one reservation into the sections and rows of its trip documents. The form and the
 * receipt-style variant share one path through build, where a Style decides whether long texts
 * start open, which price rows appear and whether the cost section gets a footer. Each section's
 * rows come from their own function, mostly through two small row factories, and build numbers the
 * sections as it adds them. These rows hold finished strings, while the receipt is a single row
 * that holds the reservation itself and reads it when its cell is filled. Registration hands all
 * three builders to the shared builders object.
 */
#include "traveler/features/trips/documents/KOZReservationDocumentContent.h"

#include "platform/foundation/dates/Date.h"
#include "platform/foundation/dates/DateFormatter.h"
#include "platform/foundation/dates/Locale.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/trips/detail/KOZReservationDetailBasicTableViewCell.h"
#include "traveler/features/trips/detail/KOZReservationDetailItems.h"
#include "traveler/features/trips/documents/KOZTripConfirmationFormReceiptTableViewCell.h"
#include "traveler/features/trips/documents/KOZTripConfirmationFormSubTitleTableViewCell.h"
#include "traveler/models/common/KOZContact.h"
#include "traveler/models/common/KOZPrice.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/models/account/KOZContactInfo.h"
#include "traveler/models/rewards/KOZCoupon.h"
#include "traveler/models/rewards/KOZCouponCode.h"
#include "traveler/models/trips/KOZPayment.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZDefaultTableView2Cell.h"

#include <optional>
#include <utility>
#include <vector>

namespace {
namespace document_content {

using Row = KOZReservationDetailRow;
using Items = std::vector<std::shared_ptr<TableViewCellModel>>;

// Which copy of the builders runs: the documents' own, or the receipt-style
// variant.
enum class Style { form, receiption };

constexpr const char* kNoPrice = "₩ 0";
constexpr const char* kNoCoupon = "- ₩ 0";

// A nullopt detail is passed on as it is, so the fallback text is the caller's choice: some rows
// below send "-", others send the reservation's optional value untouched.
std::shared_ptr<TableViewCellModel> basic(std::string title, std::optional<std::string> detail,
                                          std::optional<std::string> image = std::nullopt,
                                          UIColor titleColor = ColorName::gray800.color(),
                                          UIColor detailColor = ColorName::gray800.color()) {
    return std::make_shared<KOZReservationDetailBasicTableViewCellModel>(
        Row::notUse, CellFormData(std::move(image), std::move(title), std::move(titleColor), std::move(detail),
                                  std::move(detailColor)));
}

// The open flag goes straight to the row model. Details are gray500 by default here, against
// gray800 in basic, which is why plain rows that should look like these pass gray500 themselves.
std::shared_ptr<TableViewCellModel> subTitle(std::string title, std::optional<std::string> detail, bool open,
                                             UIColor detailColor = ColorName::gray500.color()) {
    return std::make_shared<KOZTripConfirmationFormSubTitleTableViewCellModel>(
        Row::notUse,
        CellFormData(std::nullopt, std::move(title), ColorName::gray800.color(), std::move(detail),
                     std::move(detailColor)),
        open);
}

bool isLodging(const KOZReservationProtocol& reservation) { return reservation.type() == ReservationType::lodging; }

// Gates both the payment rows and the cost footer of the form. The footer depends on this alone,
// while the payment rows also depend on the reservation type, so a form can carry the footer
// without them.
bool isConfirmedOrFinished(const KOZReservationProtocol& reservation) {
    const auto status = reservation.status();
    return status == ReservationStatus::confirm || status == ReservationStatus::finish;
}

// Empty when nobody is signed in. The traveller row of a non-lodging reservation then starts at
// the suffix: for 3 people it reads " 여행자 포함 3명".
std::string userName() {
    const auto& user = loginUser();
    return user ? user->username() : std::string();
}

// Gives three rows for either type, so this section is never dropped by build.
Items defaultInformationItems(const KOZReservationProtocol& reservation) {
    Items items;
    items.push_back(basic("예약번호", reservation.code(), "ic_reservation_number"));
    if (isLodging(reservation)) {
        const std::string begin = reservation.beginAt().value_or("");
        // A stay without an end reuses its begin: a lone begin D reads "D~D". With neither value
        // the row is just "~", since begin falls back to an empty string here and not to a dash.
        const std::string end = reservation.endAt().value_or(begin);
        items.push_back(basic("체크인/아웃", begin + "~" + end, "ic_date"));
        const auto& user = loginUser();
        // Lodging shows the name alone, without the head count. Signed out, the row has no detail
        // at all, unlike the branch below, which still has its suffix to show.
        items.push_back(basic("여행자", user ? std::optional<std::string>(user->username()) : std::nullopt,
                              "ic_person"));
    } else {
        items.push_back(basic("여행일", reservation.beginAt(), "ic_date"));
        items.push_back(basic("여행자",
                              userName() + " 여행자 포함 " + std::to_string(reservation.numberOfPeople()) + "명",
                              "ic_person"));
    }
    return items;
}

// One line per contact info: "city : +code-number", each part only when
// known; a contact without infos reads "-".
std::string contactText(const KOZReservationProtocol& reservation) {
    // Example: city "Paris", code 33 and number "12345" give "Paris : +33-12345"; without the code
    // the line is "Paris : 12345". Each part brings its own separator, so leaving one out leaves
    // no stray punctuation.
    auto contact = reservation.guideContact();
    auto infos = contact ? contact->contactInfos() : std::nullopt;
    if (!infos || infos->empty()) return "-";
    std::string text;
    bool first = true;
    for (const auto& info : *infos) {
        // The line break is written before the null check, so a null entry after the first still
        // takes up a line of its own.
        if (!first) text += "\n";
        first = false;
        if (!info) continue;
        if (auto city = info->cityName()) text += *city + " : ";
        if (auto icc = info->phoneICC()) text += "+" + std::to_string(*icc) + "-";
        if (auto number = info->phoneNumber()) text += *number;
    }
    return text;
}

// Always three rows, with "-" where the contact or one of its fields is absent. A reservation
// without any contact therefore still shows this section.
Items guideContactItems(const KOZReservationProtocol& reservation) {
    auto contact = reservation.guideContact();
    Items items;
    items.push_back(std::make_shared<KOZDefaultTableView2CellModel>(
        CellFormData(std::string("ic_phone"), "현지 연락처", ColorName::gray800.color(), contactText(reservation))));
    items.push_back(basic("이메일", contact && contact->email() ? *contact->email() : "-", "ic_email"));
    items.push_back(basic("카카오톡 ID", contact && contact->kakaoID() ? *contact->kakaoID() : "-", "ic_kakaotalkID"));
    return items;
}

// The style matters twice here: it opens or closes the title-over-text rows, and it selects the
// kind of row used for the meeting place and course. The attention row is added in every case, so
// the result is never empty.
Items detailInformationItems(const KOZReservationProtocol& reservation, Style style) {
    const bool open = style == Style::receiption;
    Items items;
    if (isLodging(reservation)) {
        // Absent orders give no option row, while an empty list gives a row with empty text.
        // Titles are joined one per line, and a null order adds its line break but no title.
        if (auto orders = reservation.priceGroupedOrders()) {
            std::string titles;
            for (std::size_t i = 0; i < orders->size(); ++i) {
                if (i > 0) titles += "\n";
                if ((*orders)[i]) titles += (*orders)[i]->title();
            }
            items.push_back(subTitle("옵션", titles, open));
        }
    } else {
        items.push_back(basic("만나는 시간", reservation.meetingTime().value_or("-")));
        items.push_back(basic("소요시간", reservation.duration()));
        // Both long texts take the same route, so they are handled as title and text pairs. An
        // absent text stays nullopt and the row appears without a detail.
        for (auto [title, text] : {std::pair{"만나는 장소", reservation.meetingPoint()},
                                   std::pair{"코스 설명", reservation.courseDescription()}}) {
            if (style == Style::receiption)
                items.push_back(basic(title, text, std::nullopt, ColorName::gray800.color(), ColorName::gray500.color()));
            else
                items.push_back(subTitle(title, text, false));
        }
    }
    items.push_back(subTitle("기타 안내", reservation.attention(), open));
    return items;
}

// An empty string counts as missing too, so the row reads "없음" and not a blank under its title.
std::string serviceText(const std::optional<std::string>& service) {
    return service && !service->empty() ? *service : std::string("없음");
}

// Only a missing payment yields the dash; with a payment, its time is always formatted.
std::string paymentDate(const KOZReservationProtocol& reservation) {
    auto payment = reservation.payment();
    return payment ? ext::paymentDateText(payment->paidAt()) : std::string("-");
}

// 여행금액 to 결제수단; the travel amount is the one row the two copies read
// differently.
void appendPaymentRows(Items& items, const KOZReservationProtocol& reservation, std::string totalText) {
    // Each link is checked before the next is read, because a code may lack its coupon and a
    // coupon its price. A break anywhere in the chain ends in a null couponPrice and so in the "-
    // ₩ 0" fallback.
    auto couponCode = reservation.couponCode();
    auto coupon = couponCode ? couponCode->coupon() : nullptr;
    auto couponPrice = coupon ? coupon->price() : nullptr;
    auto point = reservation.userPoint();
    auto payment = reservation.payment();
    auto paid = payment ? payment->price() : nullptr;
    items.push_back(basic("여행금액", std::move(totalText)));
    items.push_back(basic("적용된 쿠폰", couponPrice && couponPrice->present() ? *couponPrice->present() : kNoCoupon));
    // The unit is appended after the choice, so it must not be part of the fallback: "- 0" becomes
    // "- 0원".
    items.push_back(basic("적용된 포인트", (point ? ext::DecimalString(point->point()) : std::string("- 0")) + "원"));
    items.push_back(basic("결제금액", paid && paid->present() ? *paid->present() : kNoPrice, std::nullopt,
                          ColorName::red400.color(), ColorName::red400.color()));
    items.push_back(
        basic("결제일", paymentDate(reservation), std::nullopt, ColorName::gray800.color(), ColorName::gray500.color()));
    items.push_back(basic("결제수단", payment && payment->paymentMethodName() ? *payment->paymentMethodName() : "-",
                          std::nullopt, ColorName::gray800.color(), ColorName::gray500.color()));
}

// The receipt style ignores type and status and lists all payment rows. The form shows amounts
// only for a tour, a lodging or a custom reservation, and then by status: one amount while payment
// is awaited, all payment rows once confirmed or finished, none otherwise. The two service rows
// follow in every case.
Items priceItems(const KOZReservationProtocol& reservation, Style style) {
    Items items;
    auto total = reservation.totalPrice();
    if (style == Style::receiption) {
        appendPaymentRows(items, reservation, total && total->presentUnit() ? *total->presentUnit() : "0원");
    } else if (reservation.type() == ReservationType::tour || isLodging(reservation) || reservation.custom()) {
        if (reservation.status() == ReservationStatus::waitPayment) {
            // While payment is awaited the won text is preferred; once confirmed, the order below
            // is reversed. With present "$ 100" and presentToKrw "₩ 130,000", this row reads "₩
            // 130,000" and the later travel amount reads "$ 100". If neither exists, both read "₩
            // 0".
            std::string amount = kNoPrice;
            if (total && total->presentToKrw()) amount = *total->presentToKrw();
            else if (total && total->present()) amount = *total->present();
            items.push_back(basic("결제금액", amount));
        } else if (isConfirmedOrFinished(reservation)) {
            std::string amount = kNoPrice;
            if (total && total->present()) amount = *total->present();
            else if (total && total->presentToKrw()) amount = *total->presentToKrw();
            appendPaymentRows(items, reservation, amount);
        }
    }
    const bool open = style == Style::receiption;
    items.push_back(subTitle("포함 사항", serviceText(reservation.includingService()), open));
    items.push_back(subTitle("불포함 사항", serviceText(reservation.excludingService()), open));
    return items;
}

// Returning nullopt leaves the cost section without a footer until the reservation is confirmed.
// The phone number comes from the company constants, so the notice follows a change made there.
std::optional<std::string> costFooter(const KOZReservationProtocol& reservation) {
    if (!isConfirmedOrFinished(reservation)) return std::nullopt;
    return std::string("코주나는 여행 확인증에 명시한 가이드 서비스 요금에만 취소 및 환불 정책을 적용하며 그 권리를 보장합니다.\n"
                       "> 여행 확인증에 명시되지 않은 내용이나 가이드와 개별적으로 약속한 내용은 코주나와 무관함을 알려드립니다.\n"
                       "> 현지 긴급 상황 발생 시 : 가이드 (공급처) 연락처로 연락주세요.\n"
                       "> 코주나 고객센터 연락처 : ") +
           Constants::Company::csPhoneNumber() +
           "\n> 고객센터 운영시간 : 한국시간 09시 ~ 22시 (공휴일, 휴일 상시 운영)";
}

KOZReservationDocumentSections build(const KOZReservationProtocol& reservation, Style style) {
    KOZReservationDocumentSections sections;
    // The sort order is the number of sections already added, and an empty list returns before it
    // is used. That is what keeps the numbers free of gaps when a section is left out.
    auto add = [&sections](Items items, std::optional<std::string> header, std::optional<std::string> footer) {
        if (items.empty()) return;
        sections.push_back(std::make_shared<TableViewSection>(static_cast<int>(sections.size()), std::move(items),
                                                              std::move(header), std::move(footer)));
    };
    add(defaultInformationItems(reservation), "예약 정보", std::nullopt);
    add(guideContactItems(reservation), isLodging(reservation) ? "숙박 연락처" : "가이드 연락처", std::nullopt);
    add(detailInformationItems(reservation, style), "예약정보 상세", std::nullopt);
    add(priceItems(reservation, style), "여행 비용", style == Style::form ? costFooter(reservation) : std::nullopt);
    // The only list here that can come back empty, as the four above always hold rows. Without
    // cancellation rows the document has sections 0 to 3; with them, this one is number 4 and has
    // no header.
    add(ext::cancelPolicyItems(reservation), std::nullopt, std::nullopt);
    return sections;
}

}  // namespace document_content
}  // namespace

namespace ext {

// The fixed locale makes EEEE a Korean weekday name whatever language the device uses: a Wednesday
// reads "수요일". MM and dd pad to two digits, so May is "05월".
std::string paymentDateText(std::int64_t paidAt) {
    DateFormatter formatter;
    formatter.setDateFormat("yyyy년 MM월 dd일, EEEE");
    formatter.setLocale(Locale("ko_KR"));
    return formatter.string(Date(static_cast<double>(paidAt)));
}

KOZReservationDocumentSections formData(const KOZReservationProtocol& reservation) {
    return document_content::build(reservation, document_content::Style::form);
}

KOZReservationDocumentSections receiptionData(const KOZReservationProtocol& reservation) {
    return document_content::build(reservation, document_content::Style::receiption);
}

// Takes the shared pointer, unlike its two siblings, because the row model keeps the reservation
// and its cell reads the values later.
KOZReservationDocumentSections receiptData(const std::shared_ptr<KOZReservationProtocol>& reservation) {
    std::vector<std::shared_ptr<TableViewCellModel>> items{
        std::make_shared<KOZTripConfirmationFormReceiptTableViewCellModel>(reservation)};
    return {std::make_shared<TableViewSection>(0, std::move(items))};
}

}  // namespace ext

void registerReservationDocumentBuilders() {
    auto& builders = KOZReservationDocumentBuilders::shared();
    // The first two builders dereference their argument, so they need a non-null reservation. The
    // receipt builder only passes the pointer on, and the cell tests it before reading.
    builders.formData = [](const std::shared_ptr<KOZReservationProtocol>& r) { return ext::formData(*r); };
    builders.receiptionData = [](const std::shared_ptr<KOZReservationProtocol>& r) { return ext::receiptionData(*r); };
    builders.receiptData = [](const std::shared_ptr<KOZReservationProtocol>& r) { return ext::receiptData(r); };
}
