#pragma once

#include "platform/foundation/url/URLComponents.h"
#include "traveler/extensions/foundation/RawValueEnum.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

class KOZOfferProtocol;

struct TermTypeCases {
    enum class Case : std::uint8_t { policy, locationPolicy, privacy, traveler, guide, inviteFriend };
    static constexpr std::array<std::pair<Case, std::string_view>, 6> rawValues{{
        {Case::policy, "policy"},
        {Case::locationPolicy, "location_policy"},
        {Case::privacy, "privacy"},
        {Case::traveler, "traveler"},
        {Case::guide, "guide"},
        {Case::inviteFriend, "invite_friends"},
    }};
};

// Which terms page: the raw value is the last segment of the page's path
// ("/instants/terms/<raw value>"). fromRawValue() matches exactly. A plain
// value; compares and hashes by case.
class TermType : public RawValueEnum<TermType, TermTypeCases> {
public:
    using RawValueEnum::RawValueEnum;
    static const TermType policy;
    static const TermType locationPolicy;
    static const TermType privacy;
    static const TermType traveler;
    static const TermType guide;
    static const TermType inviteFriend;
};

inline constexpr TermType TermType::policy{TermType::Case::policy};
inline constexpr TermType TermType::locationPolicy{TermType::Case::locationPolicy};
inline constexpr TermType TermType::privacy{TermType::Case::privacy};
inline constexpr TermType TermType::traveler{TermType::Case::traveler};
inline constexpr TermType TermType::guide{TermType::Case::guide};
inline constexpr TermType TermType::inviteFriend{TermType::Case::inviteFriend};

// Told once a booking made in the in-app web view has been completed and the
// web view has closed. Held weakly by whoever keeps one.
class KOZWebViewControllerDelegate {
public:
    virtual ~KOZWebViewControllerDelegate() = default;
    virtual void completeReserve() = 0;

protected:
    KOZWebViewControllerDelegate() = default;
    KOZWebViewControllerDelegate(const KOZWebViewControllerDelegate&) = default;
    KOZWebViewControllerDelegate& operator=(const KOZWebViewControllerDelegate&) = default;
};

// The kind of a page of the in-app web view: which page of the web host it
// is (or a given address), its navigation title and its address. The three
// booking kinds (reserveTourByDovarevev, reserveTourFromConfirmationByDovarevev,
// reserveTicketByDovarevev) carry the offer and are treated apart by the
// screen. A plain value: copying it copies the offer and delegate references.
// Read a case with std::get_if on value().
class WebViewType {
public:
    struct accessTerms {
        TermType term;
    };
    struct cancelRefundRelation {
        std::int64_t offerID = 0;
    };
    // The booking form of a tour: `selectedDate` is the chosen day, "yyyy-MM-dd".
    struct reserveTourByDovarevev {
        std::shared_ptr<KOZOfferProtocol> offer;
        std::int64_t priceID = 0;
        std::int64_t memberCount = 0;
        std::string selectedDate;
    };
    // The payment page of a reservation made from the trip confirmation form,
    // which is told when the payment completes.
    struct reserveTourFromConfirmationByDovarevev {
        std::shared_ptr<KOZOfferProtocol> offer;
        std::int64_t reservationID = 0;
        std::weak_ptr<KOZWebViewControllerDelegate> delegate;
    };
    struct reserveTicketByDovarevev {
        std::shared_ptr<KOZOfferProtocol> offer;
    };
    // Any address; "코주나" is the title when none is given.
    struct customUrl {
        std::string url;
        std::optional<std::string> title;
    };
    struct inviteFriendEvent {
        std::string url;
    };
    struct aboutCompany {};
    struct aboutService {};
    struct faq {};
    struct contactToConsumer {};
    struct firstReviewEvent {};
    struct kozunaGuide {};
    // The built-in page of every deep link (development builds).
    struct testForDeeplink {};
    struct instantBooking {};
    struct none {};

    using Value = std::variant<none, accessTerms, cancelRefundRelation, reserveTourByDovarevev,
                               reserveTourFromConfirmationByDovarevev, reserveTicketByDovarevev, customUrl,
                               inviteFriendEvent, aboutCompany, aboutService, faq, contactToConsumer,
                               firstReviewEvent, kozunaGuide, testForDeeplink, instantBooking>;

    WebViewType() = default;
    template <class Case>
        requires std::is_constructible_v<Value, Case&&> && (!std::is_same_v<std::remove_cvref_t<Case>, WebViewType>)
    WebViewType(Case&& value) : value_(std::forward<Case>(value)) {}

    const Value& value() const { return value_; }
    template <class Case>
    bool is() const {
        return std::holds_alternative<Case>(value_);
    }

    // The navigation title.
    std::string title() const;
    // The page's address without the client token (safe to share); none for
    // a given address that no parser accepts.
    std::optional<URL> url() const;
    // The address taken apart, before the token rule: the web host over https
    // with the kind's path and query, or a given address's own parts. None
    // for a given address (customUrl) the components parser refuses.
    std::optional<URLComponents> urlComponents() const;

    // The web host's root over https ("https://<web host>", its port
    // included when the host text names one).
    static URLComponents webHostComponents();
    // Whether an address reached by `scheme`, `host` and `port` (none for the
    // scheme's default) is the web host itself over https: the host compared
    // whole and without case, on the web host's own port (443 unless the host
    // setting names another). The one rule for handing the client token to a
    // page and for trusting what a page says.
    static bool isWebHostOverHTTPS(std::string_view scheme, std::string_view host, std::optional<int> port);

    // One of the three booking kinds.
    bool isBookingKind() const;
    // The offer a booking kind carries; nullptr for every other kind.
    std::shared_ptr<KOZOfferProtocol> offer() const;
    // The offer's id (0 without an offer) for the booking kinds; none otherwise.
    std::optional<std::int64_t> offerID() const;

private:
    Value value_;
};
