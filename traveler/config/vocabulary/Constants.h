#pragma once

#include "traveler/extensions/foundation/RawValueEnum.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Scheme of the application's own deep links ("koz://..."); web views and the
// payment-app return check recognise links of this scheme.
inline constexpr std::string_view KOZUNA_SCHEME = "koz";

// The application's fixed values: the Korean texts of alerts, toasts and
// buttons, the category tables of the tour-and-ticket and package verticals,
// the hotel search's guest and room limits, and contacts. Nothing here changes
// at run time; every member is a compile-time constant, safe from any thread.
struct Constants {
    struct StringValue {
        // Buttons and general words.
        static constexpr std::string_view kozuna = "코주나";
        static constexpr std::string_view close = "닫기";
        static constexpr std::string_view open = "열기";
        static constexpr std::string_view confirm = "확인";
        static constexpr std::string_view cancel = "취소";
        static constexpr std::string_view quit = "종료";
        // "delete" is a C++ keyword.
        static constexpr std::string_view delete_ = "삭제하기";
        // Account, sign-up, login and verification.
        static constexpr std::string_view signupSuccess = "회원가입에 성공했습니다.";
        static constexpr std::string_view loginSuccess = "로그인을 성공했습니다.";
        static constexpr std::string_view inputName = "이름을 입력해주세요.";
        static constexpr std::string_view inputNameMinCount = "이름은 2자 이상 입력해 주세요.";
        static constexpr std::string_view inputEmail = "이메일 주소를 입력해 주세요.";
        static constexpr std::string_view inputPassword = "비밀번호를 확인해 주세요.";
        static constexpr std::string_view inputPasswordMinCount = "비밀번호를 6자 이상 입력해 주세요.";
        static constexpr std::string_view message1 = "해제가 완료되었습니다.";
        static constexpr std::string_view message2 = "인증에 실패했습니다. 다시 시도하거나 계정의 인증상태를 확인해주세요.";
        static constexpr std::string_view message3 = "이메일 계정이 존재합니다. 이메일 로그인을 해주세요.";
        static constexpr std::string_view message4 = "이미 등록된 계정입니다.";
        static constexpr std::string_view message5 = "인증을 완료하지 않은 이메일 계정이 존재합니다. 이메일 로그인을 하여 인증을 완료해주세요.";
        static constexpr std::string_view message6 = "연동된 유일한 계정이기 때문에 해제할 수 없습니다.";
        static constexpr std::string_view message7 = "이메일 혹은 휴대전화 인증이 필요합니다.";
        static constexpr std::string_view message8 = "로그인 인증이 필요한 페이지 입니다. 다시 로그인해주세요.";
        static constexpr std::string_view message9 = "접근이 불가능한 페이지 입니다.";
        static constexpr std::string_view message10 = "이미 인증이 완료되었습니다.";
        static constexpr std::string_view message11 = "인증하지 않으면 로그인 할 수 없습니다. 중지하시겠습니까?";
        static constexpr std::string_view sendAuthEmail = "인증 이메일을 보냈습니다.";
        static constexpr std::string_view resendAuthEmail = "인증 이메일이 재발송되었습니다.";
        static constexpr std::string_view resendAuthPhoneCode = "인증번호가 재발송되었습니다. 3분 이내에 입력해주세요.";
        static constexpr std::string_view sendPasswordEmail = "전송되었습니다.";
        static constexpr std::string_view syncSNS = "연동되었습니다.";
        static constexpr std::string_view alreadySignupAccountLogin = "이미 가입된 계정이 있습니다. 로그인하시겠습니까?";
        static constexpr std::string_view quitVerifyInviteFriend = "인증 완료 시 3000원 쿠폰과 함께 나를 초대해준 친구에겐 2000포인트가 지급됩니다. 인증을 계속 진행하시겠습니까?";
        // Sharing, wish list and settings.
        static constexpr std::string_view shareKakaoFail = "카카오톡 공유에 실패하였습니다.";
        static constexpr std::string_view shareLinkSuccess = "링크가 복사되었습니다.";
        static constexpr std::string_view addedWishlist = "위시리스트에 추가되었습니다.";
        static constexpr std::string_view removedWishlist = "위시리스트에서 제외되었습니다.";
        static constexpr std::string_view failSetting = "설정에 실패했습니다.";
        // Reservation cancellation.
        static constexpr std::string_view cancelRefundString = "취소 및 환불정책";
        static constexpr std::string_view cancelString = "취소하기";
        static constexpr std::string_view requestCancelString = "취소 요청하기";
        static constexpr std::string_view requestedCancelString = "취소요청 완료";
        static constexpr std::string_view impossibleCancelString = "취소 불가";
        static constexpr std::string_view cancelDetailString = "예약 취소 전 코주나 취소/환불 약관 및 상품 상세 페이지의 취소/환불 규정을 확인해주세요!";
        static constexpr std::string_view requestCancelDetailString = "예약을 취소하고 싶으신가요? 취소 환불 약관에 따라 영업일 기준 3일 이내에 코주나에서 별도 안내드립니다. 취소 및 환불정책을 반드시 확인해주세요!";
        static constexpr std::string_view requestedCancelDetailString = "취소 요청이 접수되었습니다. 상품별 취소 환불 약관에 따라 영업일 기준 3일 이내에 코주나에서 별도 안내드립니다.";
        static constexpr std::string_view impossibleCancelRequestDetailString = "본 상품은 현재 취소 요청이 불가능한 상품입니다. 자세한 내용은 상품페이지 > 취소 및 환불 규정을 참고해주세요.";
        // Verticals, travel plans and lodging.
        static constexpr std::string_view tourTicket = "투어&티켓";
        static constexpr std::string_view airtel = "에어텔";
        static constexpr std::string_view accommodation = "숙소";
        static constexpr std::string_view deleteTravelSchedule = "여행 일정을 삭제하시겠습니까?";
        static constexpr std::string_view registTravelSchedule = "여행일정 등록";
        static constexpr std::string_view deleteSchedule = "일정 삭제";
        static constexpr std::string_view recommendTravel = "추천 여행";
        static constexpr std::string_view koreanLodge = "한인민박";
        static constexpr std::string_view popularKoreanLodge = "인기 한인민박";
    };

    struct ExperienceCases {
        enum class Case : std::uint8_t { guideTours, tickets, activities, snap, restaurants, entertainments, utilities };
        static constexpr std::array<std::pair<Case, std::string_view>, 7> rawValues{{
            {Case::guideTours, "guide_tour"},
            {Case::tickets, "ticket"},
            {Case::activities, "activity"},
            {Case::snap, "snap"},
            {Case::restaurants, "restaurant"},
            {Case::entertainments, "entertainment"},
            {Case::utilities, "utility"},
        }};
    };

    // Tour-and-ticket categories: the raw value is the category value of offer lists and their
    // filter (exact match; a case name or another letter case is not one),
    // name() the Korean label, disableImage()/enableImage() the asset names of
    // the unselected and selected icon. Compares by case.
    class Experience : public RawValueEnum<Experience, ExperienceCases> {
    public:
        using RawValueEnum::RawValueEnum;
        static const Experience guideTours;
        static const Experience tickets;
        static const Experience activities;
        static const Experience snap;
        static const Experience restaurants;
        static const Experience entertainments;
        static const Experience utilities;

        std::string_view name() const;
        std::string_view disableImage() const;
        std::string_view enableImage() const;
    };

    struct PackageCases {
        enum class Case : std::uint8_t { package, airtel, transport, rentalcar, accommodation };
        static constexpr std::array<std::pair<Case, std::string_view>, 5> rawValues{{
            {Case::package, "package"},
            {Case::airtel, "airtel"},
            {Case::transport, "transport"},
            {Case::rentalcar, "rentalcar"},
            {Case::accommodation, "accommodation"},
        }};
    };

    // Package categories (the icon names do not always repeat the raw value:
    // "rentacar", "accomodation"): the raw value is the category value of offer lists and their
    // filter (exact match; a case name or another letter case is not one),
    // name() the Korean label, disableImage()/enableImage() the asset names of
    // the unselected and selected icon. Compares by case.
    class Package : public RawValueEnum<Package, PackageCases> {
    public:
        using RawValueEnum::RawValueEnum;
        static const Package package;
        static const Package airtel;
        static const Package transport;
        static const Package rentalcar;
        static const Package accommodation;

        std::string_view name() const;
        std::string_view disableImage() const;
        std::string_view enableImage() const;
    };

    // Bounds of the hotel search's guest and room steppers.
    struct Room {
        static constexpr int reservationMinAdult = 1;
        static constexpr int reservationMaxAdult = 30;
        static constexpr int reservationMinChild = 0;
        static constexpr int reservationMaxChild = 10;
        static constexpr int reservationMinRoom = 1;
        static constexpr int reservationMaxRoom = 30;
    };

    struct Currency {
        static constexpr std::string_view krw = "KRW";
    };

    struct Param {
        // How many recent search queries are kept and shown.
        static constexpr int showCountRecentlySearch = 3;
        // Read permissions asked for at Facebook login.
        static constexpr std::array<std::string_view, 2> facebookPermissions{"public_profile", "email"};
    };

    struct Continent {
        static constexpr std::string_view europe = "EUROPE";
        static constexpr std::string_view asia = "ASIA";
        static constexpr std::string_view america = "AMERICA";
        static constexpr std::string_view oceania = "OCEANIA";
        static constexpr std::string_view africa = "AFRICA";
    };

    // External pages. The store page, social pages, partner site and channel
    // are the makers' configuration; these are stand-ins until the release
    // configuration supplies them.
    struct Url {
        static constexpr std::string_view appStoreUrl = "https://apps.apple.com/kr/app/kozuna";
        static constexpr std::string_view kozunaUrlFacebook = "https://www.facebook.com/kozuna";
        static constexpr std::string_view kozunaUrlInstagram = "https://www.instagram.com/kozuna";
        static constexpr std::string_view kozunaUrlNaver = "https://blog.naver.com/kozuna";
        static constexpr std::string_view kozunaUrlBookingdotcom =
            "https://www.booking.com/index.html?aid=0&label=ios_main_all";
        static constexpr std::string_view csKakaoPlusfriend = "kakaoplus://plusfriend/friend/@kozuna";
        // The web host's lowest-price-guarantee page: WEB_DOMAIN_STRING +
        // "/best_price", composed at the first read and kept for the process.
        static const std::string& priceGuarantee();
    };

    // Customer-service contacts: settings of the build's environment
    // (KOZ_CS_PHONE_NUMBER, KOZ_CS_EMAIL_ADDRESS, KOZ_CS_FLIGHT_PHONE_NUMBER,
    // KOZ_CS_FLIGHT_EMAIL_ADDRESS), read once. A value that would not make a
    // plain "tel://" or "mailto:" address (a number of digits, "-" and a
    // leading "+"; an address local@domain of letters, digits and ". _ % + -"
    // with a dotted domain) gives way to the default beside it.
    struct Company {
        static constexpr std::string_view defaultCsPhoneNumber = "02-0000-0000";
        static constexpr std::string_view defaultCsEmailAddress = "help@kozuna.example";
        static constexpr std::string_view defaultCsFlightPhoneNumber = "02-0000-0001";
        static constexpr std::string_view defaultCsFlightEmailAddress = "flight@kozuna.example";
        static const std::string& csPhoneNumber();
        static const std::string& csEmailAddress();
        static const std::string& csFlightPhoneNumber();
        static const std::string& csFlightEmailAddress();
        // The rules above, for a value of either kind.
        static bool isPhoneNumber(std::string_view text);
        static bool isEmailAddress(std::string_view text);
    };

    struct BookingDotComCompany {
        static constexpr std::string_view csDomesticPhoneNumber = "00-000-0000";
        static constexpr std::string_view csInternationalPhoneNumber = "+00-00-000-0000";
        static constexpr std::string_view csEmailAddress = "customer.service@booking.example";
    };
};

inline constexpr Constants::Experience Constants::Experience::guideTours{Constants::Experience::Case::guideTours};
inline constexpr Constants::Experience Constants::Experience::tickets{Constants::Experience::Case::tickets};
inline constexpr Constants::Experience Constants::Experience::activities{Constants::Experience::Case::activities};
inline constexpr Constants::Experience Constants::Experience::snap{Constants::Experience::Case::snap};
inline constexpr Constants::Experience Constants::Experience::restaurants{Constants::Experience::Case::restaurants};
inline constexpr Constants::Experience Constants::Experience::entertainments{Constants::Experience::Case::entertainments};
inline constexpr Constants::Experience Constants::Experience::utilities{Constants::Experience::Case::utilities};
inline constexpr Constants::Package Constants::Package::package{Constants::Package::Case::package};
inline constexpr Constants::Package Constants::Package::airtel{Constants::Package::Case::airtel};
inline constexpr Constants::Package Constants::Package::transport{Constants::Package::Case::transport};
inline constexpr Constants::Package Constants::Package::rentalcar{Constants::Package::Case::rentalcar};
inline constexpr Constants::Package Constants::Package::accommodation{Constants::Package::Case::accommodation};
