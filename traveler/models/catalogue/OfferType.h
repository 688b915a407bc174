#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

class KOZOfferProtocol;

// The sub-kind of a tour. Its section rules tell the offer detail screen
// which sections a tour shows; they read only the offer.
class TourType {
public:
    enum class Case : std::uint8_t { guideTour };

    constexpr TourType(Case value = Case::guideTour) : case_(value) {}
    static const TourType guideTour;

    constexpr Case caseValue() const { return case_; }

    // "courses" non-empty; else a location whose coordinates are not both 0;
    // else "meeting_time" present (even empty); else "meeting_time_extra"
    // present.
    bool coursesViewEnabled(const KOZOfferProtocol& offer) const;
    // "prices" non-empty.
    bool pricesViewEnabled(const KOZOfferProtocol& offer) const;
    // "attention" a non-empty text (the "notice" record plays no part).
    bool noticeViewEnabled(const KOZOfferProtocol& offer) const;
    // At least one descriptive image.
    bool isUseDescriptiveImages(const KOZOfferProtocol& offer) const;

    friend constexpr bool operator==(TourType a, TourType b) { return a.case_ == b.case_; }

private:
    Case case_;
};

inline constexpr TourType TourType::guideTour{TourType::Case::guideTour};

// The sub-kind of a ticket, from the "type" text and the "voucher" flag. The
// section rules give the same answer whichever case they are asked on.
class TicketType {
public:
    enum class Case : std::uint8_t { ticket, eTicket, voucher, eVoucher };

    constexpr TicketType(Case value) : case_(value) {}
    static const TicketType ticket;    // "deliveryticket", no voucher
    static const TicketType eTicket;   // "eticket", no voucher
    static const TicketType voucher;   // "deliveryticket" with voucher
    static const TicketType eVoucher;  // "eticket" with voucher

    constexpr Case caseValue() const { return case_; }

    // "courses" non-empty; location and meeting times play no part.
    bool coursesViewEnabled(const KOZOfferProtocol& offer) const;
    // "attention" a non-empty text.
    bool howToUseViewEnabled(const KOZOfferProtocol& offer) const;
    // "extra_info" a non-empty text.
    bool extraInfoViewEnabled(const KOZOfferProtocol& offer) const;
    // At least one descriptive image.
    bool isUseDescriptiveImages(const KOZOfferProtocol& offer) const;

    friend constexpr bool operator==(TicketType a, TicketType b) { return a.case_ == b.case_; }

private:
    Case case_;
};

inline constexpr TicketType TicketType::ticket{TicketType::Case::ticket};
inline constexpr TicketType TicketType::eTicket{TicketType::Case::eTicket};
inline constexpr TicketType TicketType::voucher{TicketType::Case::voucher};
inline constexpr TicketType TicketType::eVoucher{TicketType::Case::eVoucher};

template <>
struct std::hash<TourType> {
    std::size_t operator()(TourType value) const noexcept { return static_cast<std::size_t>(value.caseValue()); }
};

template <>
struct std::hash<TicketType> {
    std::size_t operator()(TicketType value) const noexcept { return static_cast<std::size_t>(value.caseValue()); }
};

// The kind of an offer: a ticket (with its sub-kind), a tour (also every
// unknown type text), a hot deal or a lodging. A plain value; deliberately
// not comparable as a whole: callers ask kind() and ticketType().
class OfferType {
public:
    enum class Kind : std::uint8_t { ticket, tour, hotDeal, lodging };

    static constexpr std::string_view kTour = "tour";
    static constexpr std::string_view kTicket = "deliveryticket";
    static constexpr std::string_view kETicket = "eticket";
    static constexpr std::string_view kHotDeal = "hotdeal";
    static constexpr std::string_view kLodging = "lodging";

    static constexpr OfferType ticketOf(TicketType ticketType) { return OfferType(Kind::ticket, ticketType); }
    static constexpr OfferType tour() { return OfferType(Kind::tour, TicketType::ticket); }
    static constexpr OfferType hotDeal() { return OfferType(Kind::hotDeal, TicketType::ticket); }
    static constexpr OfferType lodging() { return OfferType(Kind::lodging, TicketType::ticket); }

    // The kind of a "type" text: lowercased, then compared exactly (no
    // trimming); `voucher` is asked only for the two ticket texts.
    static OfferType fromType(std::string_view type, const std::function<bool()>& voucher);

    constexpr Kind kind() const { return kind_; }
    // The sub-kind when kind() is ticket; ticket otherwise (never asked then).
    constexpr TicketType ticketType() const { return ticketType_; }
    constexpr bool isTicket() const { return kind_ == Kind::ticket; }

private:
    constexpr OfferType(Kind kind, TicketType ticketType) : kind_(kind), ticketType_(ticketType) {}

    Kind kind_;
    TicketType ticketType_;
};

// What an offer-like value says of its kind.
class OfferTypeProtocol {
public:
    virtual ~OfferTypeProtocol() = default;
    virtual OfferType offerType() const = 0;

protected:
    OfferTypeProtocol() = default;
    OfferTypeProtocol(const OfferTypeProtocol&) = default;
    OfferTypeProtocol& operator=(const OfferTypeProtocol&) = default;
};
