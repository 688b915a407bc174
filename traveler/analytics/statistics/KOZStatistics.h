/*
 * Declares two closed sum types, event and click, each wrapping a std::variant of small structs,
 * together with the fixed-text enumerations and sub-choices those structs carry. A poster fills in
 * a case struct, lets it convert to event or click, and calls post(). Where a case has sub-choices
 * it holds a second wrapper of the same shape around its own variant, so data nests from outer
 * case to inner case to fields. Some wrappers offer description(), which finds a text by the
 * position of the held case, so the order of those variants is tied to the tables in
 * KOZStatistics.cpp. Readers get the data back through the public value members.
 */
#pragma once

#include "traveler/extensions/foundation/KOZOverloaded.h"
#include "platform/foundation/values/Variant.h"
#include "traveler/analytics/statistics/KOZStatisticsManager.h"
#include "traveler/config/vocabulary/SignUpType.h"
#include "traveler/extensions/foundation/RawValueEnum.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <concepts>
#include <variant>
#include <vector>

// Forward declarations are enough because these classes appear here only as targets of
// std::shared_ptr, which can be copied and destroyed while its target is incomplete. Code that
// looks inside a payload has to include the full definition itself.
class KOZCityProtocol;
class KOZCountryProtocol;
class KOZFlightProtocol;
class KOZOfferLeastProtocol;
class KOZOfferProtocol;
class KOZThemeProtocol;
class KOZWishListCitiesProtocol;
class KOZWishListOffersProtocol;

// Whether T is one of the cases of the variant V. A value is made from its
// case in place: the variant's own converting constructor would weigh every
// case against T, which over dozens of cases is slow to compile.
template <class T, class V>
inline constexpr bool KOZIsCaseOf = false;
// The match is exact, with no conversions considered. KOZIsCaseOf<click::search, click::Value> is
// true because click::search is in the list, while a std::string matches none of the cases and
// gives false, which removes the constructor from overload resolution.
template <class T, class... Cases>
inline constexpr bool KOZIsCaseOf<T, std::variant<Cases...>> = (std::same_as<T, Cases> || ...);

// A kind whose every case has a fixed text (its raw value). Tag supplies the
// Case enumeration and the table of texts, as RawValueEnum reads it.
template <class Tag>
class KOZTextKind : public RawValueEnum<KOZTextKind<Tag>, Tag> {
public:
    using RawValueEnum<KOZTextKind<Tag>, Tag>::RawValueEnum;
};

// The share channel of a friend invitation, read by the collector sender.
struct KOZQXShareTypeTag {
    // The enumerator names are for code and the table below holds the texts, so renaming an
    // enumerator leaves its text as it was.
    enum class Case : std::uint8_t { facebook, kakaotalk, twitter, link };
    // The size is written by hand. A row too many fails to compile, but a row too few leaves a
    // value-initialised pair at the end, which is facebook with an empty view. A new case
    // therefore needs three edits: the enumerator, the row and the size. The other tables of this
    // form follow the same rule.
    static constexpr std::array<std::pair<Case, std::string_view>, 4> rawValues{{
        {Case::facebook, "facebook"},
        {Case::kakaotalk, "kakaotalk"},
        {Case::twitter, "twitter"},
        {Case::link, "link"},
    }};
};

// The first-generation analytics vocabulary: what a traveller did, as an
// event or a click, built at the moment of the action and posted once.
// post() hands the value to KOZStatisticsManager, which passes it to every
// sender before returning. Values hold texts and lists as copies and model
// payloads by shared reference; they are never changed after they are made.
// Nothing is validated: empty texts and absent fields pass as they are.
namespace KOZStatistics {

using Strings = std::vector<std::string>;
using OptText = std::optional<std::string>;
using OptStrings = std::optional<Strings>;

// One occurrence, held as exactly one of the structs listed in Value. There is no default
// constructor, so an event cannot exist before its case is chosen. Nested names such as Channel
// and SearchType also exist in click, where they are different types with different texts.
class event final : public KOZStatisticsManagerProtocol {
public:
    // ---- Nested kinds --------------------------------------------------------
    struct HomeTag {
        // The text can differ from the enumerator: tourTicket is sent as "experience". Search for
        // the text as well as the name when tracing a value.
        enum class Case : std::uint8_t { tourTicket, accommodations, airtel };
        static constexpr std::array<std::pair<Case, std::string_view>, 3> rawValues{{
            {Case::tourTicket, "experience"},
            {Case::accommodations, "accommodations"},
            {Case::airtel, "airtel"},
        }};
    };
    using Home = KOZTextKind<HomeTag>;
    struct ChannelTag {
        // none is a real case with the text "none", so a channel left at none still yields a text
        // and does not read as an absent value.
        enum class Case : std::uint8_t { list, offer, recommendation, none };
        static constexpr std::array<std::pair<Case, std::string_view>, 4> rawValues{{
            {Case::list, "list"},
            {Case::offer, "offer"},
            {Case::recommendation, "recommendation"},
            {Case::none, "none"},
        }};
    };
    using Channel = KOZTextKind<ChannelTag>;
    struct SearchTypeTag {
        // These texts start with a capital, unlike those of Home and Channel, so a comparison that
        // respects case must use them exactly as written.
        enum class Case : std::uint8_t { pin, keyword, category, instant, hotel, offer };
        static constexpr std::array<std::pair<Case, std::string_view>, 6> rawValues{{
            {Case::pin, "Pin"},
            {Case::keyword, "Keyword"},
            {Case::category, "Category"},
            {Case::instant, "Instant"},
            {Case::hotel, "Hotel"},
            {Case::offer, "Offer"},
        }};
    };
    using SearchType = KOZTextKind<SearchTypeTag>;

    // A sub-choice wrapper, the pattern repeated by the other wrappers below. Its constructor is
    // implicit, so WishListType::main{cities} can be written where a WishListType is expected. It
    // also suppresses the default constructor, so a struct holding a wrapper has to be given a
    // choice.
    struct WishListType {
        struct main { std::shared_ptr<KOZWishListCitiesProtocol> cities; };
        // A member may share the name of its struct only while that struct declares no
        // constructor. Adding one here, or to the other structs built this way, would make the
        // member name an error.
        struct city { std::shared_ptr<KOZCityProtocol> city; std::shared_ptr<KOZWishListOffersProtocol> offers; };
        // The variant has to be declared above the constructor, because the requires clause names
        // it and is looked up at that point, not in the completed class. The order main, city is
        // also what description() indexes: main is 0 and gives "main".
        std::variant<main, city> value;
        template <class T>
            requires KOZIsCaseOf<T, decltype(value)>
        WishListType(T v) : value(std::in_place_type<T>, std::move(v)) {}
        std::string_view description() const;
    };

    // This wrapper has no description(), so a reader must tell the cases apart by type. The empty
    // structs themes and nearby carry their whole meaning in which one is held.
    struct ListType {
        struct landmarks { std::shared_ptr<KOZCountryProtocol> country; std::shared_ptr<KOZCityProtocol> city; };
        // Absent filters and an empty map are different values, and the optional keeps them apart.
        struct landmark { std::string name; std::optional<Variant::Map> filters; };
        struct theme { std::shared_ptr<KOZThemeProtocol> theme; };
        struct themes {};
        struct nearby {};
        std::variant<landmarks, landmark, theme, themes, nearby> value;
        template <class T>
            requires KOZIsCaseOf<T, decltype(value)>
        ListType(T v) : value(std::in_place_type<T>, std::move(v)) {}
    };

    // Shares its name with click::SearchTypeQx but has other cases, so the two do not convert into
    // each other. The structs are aggregates filled by position: search{"paris", true, "list"}
    // sets q, result and channel in that order.
    struct SearchTypeQx {
        struct search { std::string q; bool result = false; std::string channel; };
        struct showOffers { std::string channel; std::string country; OptText city; };
        struct showOffer { std::int64_t id = 0; std::string channel; };
        struct evaluateSearchResult { std::int64_t score = 0; std::string channel; };
        std::variant<search, showOffers, showOffer, evaluateSearchResult> value;
        template <class T>
            requires KOZIsCaseOf<T, decltype(value)>
        SearchTypeQx(T v) : value(std::in_place_type<T>, std::move(v)) {}
    };

    // The order of the variant below is the order of the six texts in description(). Add a new
    // case at the same position in both places, because only the number of entries is checked by
    // the compiler.
    struct OfferListType {
        struct offerList { std::shared_ptr<KOZCountryProtocol> country; std::shared_ptr<KOZCityProtocol> city; };
        struct nearBy { std::shared_ptr<KOZCountryProtocol> country; std::shared_ptr<KOZCityProtocol> city; };
        struct theme { std::int64_t id = 0; };
        // The date bounds are plain strings, so an unset bound can only be an empty text. The
        // lists and the duration are optional, which lets a reader separate a filter that was not
        // given from one given with no entries.
        struct filterOffers {
            bool instant = false;
            std::string start, end;
            OptStrings transports, services, languages, popKeywords;
            OptText duration;
        };
        struct wishlist {};
        struct themes {};
        std::variant<offerList, nearBy, theme, filterOffers, wishlist, themes> value;
        template <class T>
            requires KOZIsCaseOf<T, decltype(value)>
        OfferListType(T v) : value(std::in_place_type<T>, std::move(v)) {}
        std::string_view description() const;
    };

    // The flight web page shown; carried unchanged.
    struct FlightWebViewPage {
        // default_ ends in an underscore because default is a keyword.
        enum class Kind : std::uint8_t {
            comparing, custom, main, default_, myPage, passportInformation, evidenceDocumentary, payment,
            getTicket, reserving, list, completeReservation,
        };
        // kind decides which of the fields below have meaning, but nothing ties them together:
        // inbound can be set on a page that is not comparing, so readers should look at kind
        // first. A value made with no arguments is a main page with no path.
        Kind kind = Kind::main;
        bool inbound = false;    // comparing
        std::string urlString;   // custom
        // The page's path, when it has one (the answers sender names it).
        std::optional<std::string> path;
    };

    // ---- Cases ---------------------------------------------------------------
    struct successSignup { SignUpType type; };
    // error falls back to 0 when it is left out, so failSignup{type} and failSignup{type, 0}
    // cannot be told apart by a reader.
    struct failSignup { SignUpType type; std::int64_t error = 0; };
    struct successLogin { SignUpType type; };
    struct failLogin { SignUpType type; std::int64_t error = 0; };
    // Here error is a text, while failSignup and failLogin carry a number, so code handling the
    // three failures cannot treat the field alike.
    struct failLogout { std::string error; };
    // The enumerator converts implicitly to Channel, which is why a bare Case works as the
    // default. Leaving the channel out gives none, and so the text "none".
    struct addToWishlist { std::shared_ptr<KOZOfferLeastProtocol> offer; Channel channel = Channel::Case::none; };
    // Takes an OfferListType, while offerList further down takes a ListType. The two wrappers have
    // similar cases, but a case of one does not convert to the other.
    struct offerListView { std::vector<std::int64_t> offerIDs; OfferListType type; };
    // price carries no currency of its own, and both numbers stay 0 when they are not given.
    struct purchase { std::shared_ptr<KOZOfferProtocol> offer; std::string reservationID; double price = 0; std::int64_t quantity = 0; };
    struct share { std::shared_ptr<KOZOfferProtocol> offer; std::string provider; };
    struct search { SearchType type; OptText text; OptText cityKeyName; OptText countryKeyName; };
    // An inner case does not become an event directly, because only the structs in Value match the
    // constructor. It is wrapped one level at a time:
    // event(event::searchQx{event::SearchTypeQx::showOffer{42, "list"}}) first turns showOffer
    // into a SearchTypeQx and then searchQx into an event.
    struct searchQx { SearchTypeQx type; };
    struct requestVerifyPhone { std::string channel; };
    struct requestVerifyEmail { std::string channel; };
    struct successVerifyPhone { std::string channel; };
    struct successVerifyEmail { std::string channel; };
    struct integrationSns { std::string by; };
    struct separationSns { std::string by; };
    // themeId and landmark are optional, so an absent id differs from id 0. Structs such as
    // clickTheme use a plain integer, where a missing id reads as 0.
    struct showOffers { OptText channel, countryKeyName, cityKeyName; std::optional<std::int64_t> themeId; OptText group; std::optional<std::int64_t> landmark; };
    // Field order differs between neighbouring structs, and filling by position does not notice a
    // swap of texts. Here the order is country, city, channel, group, while clickCategory starts
    // with the category and showOffers starts with the channel. Designated initialisers make the
    // mapping visible.
    struct clickOffersGroup { OptText countryKeyName, cityKeyName; std::string channel, group; };
    struct clickCategory { std::string category; OptText countryKeyName, cityKeyName; std::string group; };
    struct clickDateFilter { OptText countryKeyName, cityKeyName; std::string group; };
    // Dates travel as texts in whatever form the poster used; no parsing or ordering check takes
    // place here.
    struct applyDateFilter { OptText startDate, endDate, countryKeyName, cityKeyName; };
    struct clickLandmark { std::string channel; std::int64_t id = 0; OptText countryKeyName, cityKeyName; };
    struct clickFilter { OptText countryKeyName, cityKeyName; std::string group; };
    struct applyfilter { std::string group; bool instant = false; OptStrings tag; };
    struct sortOffers { std::string channel, order; };
    struct applyTourFilter { std::string service; OptText countryKeyName, cityKeyName; };
    struct contentView { std::shared_ptr<KOZOfferProtocol> offer; };
    struct offerDetail { std::shared_ptr<KOZOfferProtocol> offer; };
    struct newCountryCity { std::shared_ptr<KOZCountryProtocol> country; std::shared_ptr<KOZCityProtocol> city; };
    struct flight { FlightWebViewPage type; };
    struct home { Home type; };
    struct wishList { WishListType type; };
    struct offerListV3 { std::shared_ptr<KOZCountryProtocol> country; std::shared_ptr<KOZCityProtocol> city; std::optional<Variant::Map> filters; };
    struct offerList { ListType type; };
    // City comes before country in this struct, the reverse of clickOffersGroup. With both fields
    // of type OptText, a mix-up compiles. clickSearch and clickMoreLodgingOffers use this order as
    // well.
    struct clickVertical { std::string channel; OptText group, city, country; };
    struct clickRecentFlightSchedule { std::string channel, startDate, endDate, departure, arrival; };
    struct clickPopularCity { std::string channel, city; };
    struct clickBanner { std::string channel; std::int64_t id = 0; };
    struct clickOffer { std::string channel; std::int64_t id = 0; };
    struct clickTheme { std::string channel; std::int64_t id = 0; };
    struct clickSearch { std::string channel; OptText city, country; };
    struct clickHotel { std::string group; };
    struct clickOffersCity { std::string channel, city; };
    struct clickMoreLodgingOffers { std::string channel; OptText city, country; };
    // A separate case from addToWishlist, which holds a shared offer and a Channel where this one
    // holds a text and an id. The two spellings keep them distinct types, so code that handles one
    // does not see the other.
    struct addToWishlis { std::string channel; std::int64_t id = 0; };
    struct searchHotels { std::string channel, startDate, endDate; std::int64_t adults = 0, children = 0, rooms = 0; };
    struct clickLodging { std::string channel; std::int64_t id = 0; };
    struct clickPopup { std::string channel; };
    struct clickClosePopup { std::string channel; };
    // The cases without fields are still separate structs, since the type itself says what
    // happened. A single shared empty type could not stand for several of them: the in-place
    // construction needs its type to occur exactly once in the variant.
    struct startApp {};
    struct terminateApp {};
    struct tutorialCompletion {};
    struct successLogout {};
    struct leaveService {};
    struct searchNearby {};
    struct acceptNotificationAdSub {};
    struct openedPushNotification {};
    struct showTourTicket {};

    using Value = std::variant<
        successSignup, failSignup, successLogin, failLogin, failLogout, addToWishlist, offerListView, purchase, share,
        search, searchQx, requestVerifyPhone, requestVerifyEmail, successVerifyPhone, successVerifyEmail,
        integrationSns, separationSns, showOffers, clickOffersGroup, clickCategory, clickDateFilter, applyDateFilter,
        clickLandmark, clickFilter, applyfilter, sortOffers, applyTourFilter, contentView, offerDetail,
        newCountryCity, flight, home, wishList, offerListV3, offerList, clickVertical, clickRecentFlightSchedule,
        clickPopularCity, clickBanner, clickOffer, clickTheme, clickSearch, clickHotel, clickOffersCity,
        clickMoreLodgingOffers, addToWishlis, searchHotels, clickLodging, clickPopup, clickClosePopup, startApp,
        terminateApp, tutorialCompletion, successLogout, leaveService, searchNearby, acceptNotificationAdSub,
        openedPushNotification, showTourTicket>;

    // Any case converts, in place. The copies, moves and the destructor are
    // made once, in KOZStatistics.cpp: over this many cases they cost more
    // to compile than everything else a poster's file does.
    template <class T>
        requires KOZIsCaseOf<T, Value>
    event(T value) : value(std::in_place_type<T>, std::move(value)) {}
    // Copying duplicates the texts and lists but only shares the model payloads, so a copy and its
    // source refer to the same offer or city object.
    event(const event& other);
    // The condition follows Value, so the move promises not to throw only when moving each case
    // cannot throw. Containers such as std::vector use that promise to choose between moving and
    // copying when they grow. The same condition is repeated on the definition, and the two must
    // agree.
    event(event&& other) noexcept(std::is_nothrow_move_constructible_v<Value>);
    event& operator=(const event& other);
    event& operator=(event&& other) noexcept(std::is_nothrow_move_assignable_v<Value>);
    // Overrides a virtual destructor in the base, so deleting through a base pointer also releases
    // the texts and payloads held in value.
    ~event() override;

    // Public so that readers can visit the cases. It is not const, which assignment requires, so
    // leaving it unchanged after construction is a convention the type does not enforce.
    Value value;

    // Keeps no record of having run, so calling it twice on one value hands that value over twice.
    void post() const;
};

// The counterpart of event with the same construction rules and its own set of cases. Its
// sub-choices go deeper, with most cases holding a wrapper named after an area of the app.
class click final : public KOZStatisticsManagerProtocol {
public:
    struct ChannelTag {
        // Not interchangeable with event::Channel: this one has main and profile, while that one
        // has offer and none.
        enum class Case : std::uint8_t { list, recommendation, main, profile };
        static constexpr std::array<std::pair<Case, std::string_view>, 4> rawValues{{
            {Case::list, "list"},
            {Case::recommendation, "recommendation"},
            {Case::main, "main"},
            {Case::profile, "profile"},
        }};
    };
    using Channel = KOZTextKind<ChannelTag>;
    struct SearchTypeTag {
        // A kind with a single case still goes through the table, so its text is read the same way
        // as for the larger kinds.
        enum class Case : std::uint8_t { nearByListClick };
        static constexpr std::array<std::pair<Case, std::string_view>, 1> rawValues{{
            {Case::nearByListClick, "af_near_by_list_click"},
        }};
    };
    using SearchType = KOZTextKind<SearchTypeTag>;
    struct VerificationTypeTag {
        enum class Case : std::uint8_t { verifiedCodeSendingClick, verified };
        static constexpr std::array<std::pair<Case, std::string_view>, 2> rawValues{{
            {Case::verifiedCodeSendingClick, "af_verified_code_sending_click"},
            {Case::verified, "af_verified"},
        }};
    };
    using VerificationType = KOZTextKind<VerificationTypeTag>;
    struct NotificationCenterTag {
        // The enumerator click does not clash with the enclosing class, because a scoped
        // enumeration keeps its names to itself.
        enum class Case : std::uint8_t { menuClick, click, setting, accept };
        static constexpr std::array<std::pair<Case, std::string_view>, 4> rawValues{{
            {Case::menuClick, "af_notification_menu_click"},
            {Case::click, "af_notification_click"},
            {Case::setting, "af_notification_setting"},
            {Case::accept, "af_notification_accept"},
        }};
    };
    using NotificationCenter = KOZTextKind<NotificationCenterTag>;
    struct WriteReviewTypeTag {
        // The text is not always the enumerator spelled the same way: mainPopup gives
        // "main_popup", while mytrip and offer match their names.
        enum class Case : std::uint8_t { mainPopup, mytrip, reservation, offer };
        static constexpr std::array<std::pair<Case, std::string_view>, 4> rawValues{{
            {Case::mainPopup, "main_popup"},
            {Case::mytrip, "mytrip"},
            {Case::reservation, "reservation"},
            {Case::offer, "offer"},
        }};
    };
    using WriteReviewType = KOZTextKind<WriteReviewTypeTag>;

    // Which fields exist depends on the case: mainCover has an id but no channel, and hotelMain
    // has a channel but no id. There is no common accessor, so readers have to visit.
    struct MainType {
        struct mainCover { std::int64_t id = 0; };
        struct bannerMain { std::int64_t id = 0; };
        struct recentViewed { std::string country; OptText city; std::string channel; };
        struct hotelCity { std::int64_t id = 0; std::string channel; };
        struct hotelMain { std::string channel; };
        struct bannerEvent { std::int64_t id = 0; std::string channel; };
        struct recommendationGuide { std::int64_t id = 0; std::string channel; };
        struct theme { std::int64_t id = 0; std::string channel; };
        struct recommendationCity { std::string country; OptText city; std::string channel; };
        struct recommendationCityOffer { std::int64_t id = 0; std::string channel; };
        struct myTripCity { std::string country; OptText city; std::string channel; };
        struct myTripOffer { std::int64_t id = 0; std::string channel; };
        struct myTripHotel { std::string city; std::string channel; };
        // description() indexes this order. theme is the eighth case, index 7, and gives
        // "af_theme"; inserting a case above it shifts every later position, so the table must
        // gain its text at the same place.
        std::variant<mainCover, bannerMain, recentViewed, hotelCity, hotelMain, bannerEvent, recommendationGuide,
                     theme, recommendationCity, recommendationCityOffer, myTripCity, myTripOffer, myTripHotel>
            value;
        template <class T>
            requires KOZIsCaseOf<T, decltype(value)>
        MainType(T v) : value(std::in_place_type<T>, std::move(v)) {}
        std::string_view description() const;
    };

    // Not an extension of MainType: a struct with the same name in the other wrapper is another
    // type, and the positions differ too. recommendationCity is index 2 here and index 8 there, so
    // the two text tables cannot be shared.
    struct MainTypeV2 {
        struct mainCover { std::int64_t id = 0; };
        struct bannerMain { std::int64_t id = 0; };
        struct recommendationCity { std::string country; OptText city; std::string channel; };
        struct recentViewedCity { std::string country; OptText city; std::string channel; };
        struct recentViewedHotelOfCity { OptText city; std::string channel; };
        struct recentViewedOffer { std::int64_t id = 0; std::string channel; };
        // Holds the flight by shared pointer, so the object stays alive as long as the click or a
        // copy of it does.
        struct recentViewedFlightSchedule { std::shared_ptr<KOZFlightProtocol> flight; std::string channel; };
        struct nearOffer { std::int64_t id = 0; std::string channel; };
        struct eventBanner { std::int64_t id = 0; };
        // Has the same field as eventBanner, so the held type is the one thing that separates
        // them. They sit at indexes 8 and 9.
        struct eventBannerKOZ { std::int64_t id = 0; };
        struct signInButton {};
        std::variant<mainCover, bannerMain, recommendationCity, recentViewedCity, recentViewedHotelOfCity,
                     recentViewedOffer, recentViewedFlightSchedule, nearOffer, eventBanner, eventBannerKOZ, signInButton>
            value;
        template <class T>
            requires KOZIsCaseOf<T, decltype(value)>
        MainTypeV2(T v) : value(std::in_place_type<T>, std::move(v)) {}
        std::string_view description() const;
    };

    struct WishlistType {
        // country is a number here but an optional text in moreCitiesOfCitylist, so the two fields
        // cannot be read by the same code. A country left out becomes 0.
        struct cityGroup { std::int64_t country = 0; OptText city; std::string channel; };
        struct cityGroupOffer { std::int64_t id = 0; std::string channel; };
        struct offer { std::int64_t id = 0; std::string channel; };
        struct hotelsOfCity { OptText city; std::string channel; };
        struct moreCitiesOfCitylist { OptText country; OptText city; std::string channel; };
        struct cityGroupDelete {};
        struct wishlistCalendarView {};
        struct wishlistCalendarSubmit {};
        std::variant<cityGroup, cityGroupOffer, offer, hotelsOfCity, moreCitiesOfCitylist, cityGroupDelete,
                     wishlistCalendarView, wishlistCalendarSubmit>
            value;
        template <class T>
            requires KOZIsCaseOf<T, decltype(value)>
        WishlistType(T v) : value(std::in_place_type<T>, std::move(v)) {}
    };

    // Several cases come in pairs where opening a filter and submitting it are separate:
    // calendarFilter is index 5 and gives "af_calendar_filter", while calendarFilterSubmit is
    // index 1 and gives "af_calendar_filter_submit".
    struct OfferListViewType {
        struct bannerList { std::int64_t id = 0; };
        struct calendarFilterSubmit { OptText start, end; };
        struct listFilterSubmit { OptStrings transports, services, languages; OptText duration; };
        struct listOrdering { std::string ordering; };
        struct category { std::string code; };
        struct calendarFilter {};
        struct listFilter {};
        struct categoryMore {};
        struct instantBoxTop {};
        std::variant<bannerList, calendarFilterSubmit, listFilterSubmit, listOrdering, category, calendarFilter,
                     listFilter, categoryMore, instantBoxTop>
            value;
        template <class T>
            requires KOZIsCaseOf<T, decltype(value)>
        OfferListViewType(T v) : value(std::in_place_type<T>, std::move(v)) {}
        std::string_view description() const;
    };

    // Every case here carries an id, and id() depends on that. A new case needs an id of type
    // std::int64_t as well as a text in description().
    struct OfferDetailType {
        struct bannerOffer { std::int64_t id = 0; };
        struct guideProfileClick { std::int64_t id = 0; };
        struct messenger { std::int64_t id = 0; };
        struct reservation { std::int64_t id = 0; };
        struct clickOffer { std::int64_t id = 0; };
        std::variant<bannerOffer, guideProfileClick, messenger, reservation, clickOffer> value;
        template <class T>
            requires KOZIsCaseOf<T, decltype(value)>
        OfferDetailType(T v) : value(std::in_place_type<T>, std::move(v)) {}
        std::string_view description() const;
        // Works for whichever case is held, so callers need not find out the case first.
        std::int64_t id() const;
    };

    struct SearchTypeQx {
        struct hotels { OptText city; std::string country; std::string channel; };
        struct offer { std::int64_t id = 0; std::string channel; };
        struct guide { std::int64_t id = 0; std::string channel; };
        std::variant<hotels, offer, guide> value;
        template <class T>
            requires KOZIsCaseOf<T, decltype(value)>
        SearchTypeQx(T v) : value(std::in_place_type<T>, std::move(v)) {}
    };

    struct ReviewType {
        // Adds one more level of nesting. A full value reads
        // click(click::review{click::ReviewType::write{click::WriteReviewType::Case::offer}}),
        // where the enumerator, write and review are each converted in turn.
        struct write { WriteReviewType type; };
        struct showStoreReviewPopup {};
        struct clickStoreReviewPopup {};
        std::variant<write, showStoreReviewPopup, clickStoreReviewPopup> value;
        template <class T>
            requires KOZIsCaseOf<T, decltype(value)>
        ReviewType(T v) : value(std::in_place_type<T>, std::move(v)) {}
    };

    using ShareType = KOZTextKind<KOZQXShareTypeTag>;
    // by takes its text from the table in KOZQXShareTypeTag, while result is free text that
    // nothing here checks.
    struct InviteFriendTypeQx {
        struct clickInvitationLink { ShareType by; std::string result; };
        struct clickInviteFriendBanner {};
        std::variant<clickInvitationLink, clickInviteFriendBanner> value;
        template <class T>
            requires KOZIsCaseOf<T, decltype(value)>
        InviteFriendTypeQx(T v) : value(std::in_place_type<T>, std::move(v)) {}
    };

    struct Hotdeal {
        struct showOffers { std::string country; OptText city; };
        struct clickHotdealBanner { std::int64_t id = 0; };
        struct clickHotdealCategory { std::int64_t id = 0; };
        struct sortOffers { std::string order; };
        struct clickOffersCalendarFilter {};
        std::variant<showOffers, clickHotdealBanner, clickHotdealCategory, sortOffers, clickOffersCalendarFilter> value;
        template <class T>
            requires KOZIsCaseOf<T, decltype(value)>
        Hotdeal(T v) : value(std::in_place_type<T>, std::move(v)) {}
    };

    struct OfferlistV3 {
        // city, themeId and landmark may be absent, but group may not, so a poster without a group
        // can only pass an empty text.
        struct showOffers { std::string channel, country; OptText city; std::optional<std::int64_t> themeId; std::string group; std::optional<std::int64_t> landmark; };
        struct clickOffersFilter { std::string group; };
        struct clickOffersCalendarFilter { std::string group; };
        struct sortOffers { std::string order; };
        struct addToWishlist { std::string channel; std::int64_t id = 0; };
        // The optional flags have three states: absent means that the filter says nothing about
        // the matter, which differs from false. event::OfferListType::filterOffers has a plain
        // bool for instant and cannot express that. private_ ends in an underscore because private
        // is a keyword.
        struct filterOffers { OptText group; std::optional<bool> instant; OptText category; OptStrings tag; std::optional<bool> private_; OptText start, end; };
        struct clickSearch { std::string channel; };
        struct clickOffersGroup { std::string channel, group; };
        struct clickHotel { std::int64_t id = 0; std::string channel; };
        struct clickHotelsOfCity { std::string channel, city; };
        struct clickCitySelector { std::string channel, city; };
        struct clickLandmark { std::string channel; std::int64_t id = 0; };
        std::variant<showOffers, clickOffersFilter, clickOffersCalendarFilter, sortOffers, addToWishlist, filterOffers,
                     clickSearch, clickOffersGroup, clickHotel, clickHotelsOfCity, clickCitySelector, clickLandmark>
            value;
        template <class T>
            requires KOZIsCaseOf<T, decltype(value)>
        OfferlistV3(T v) : value(std::in_place_type<T>, std::move(v)) {}
    };

    // Names such as clickSearch and clickOffer recur in other wrappers with different fields, so
    // qualify them with CountryCity when building or visiting a value.
    struct CountryCity {
        struct clickSearch { std::string channel; };
        struct clickCitySelector { std::string channel; OptText country, city; };
        struct clickTheme { std::string channel; std::int64_t id = 0; };
        struct clickOffer { std::string channel; std::int64_t id = 0; OptText city; };
        struct showCity { std::string city; };
        struct clickCalendar { std::string channel; };
        struct addToSchedule { std::string channel; OptText start, end; };
        struct removeSchedule { std::string channel; };
        // The id is optional here, unlike in clickOffer and clickHotel, where a missing id turns
        // into 0.
        struct clickLandmark { std::string channel; OptText city; std::optional<std::int64_t> id; };
        struct clickLandmarksOfCity { std::string channel; OptText city; };
        // category comes before channel, although the structs around it begin with the channel.
        // Both are std::string, so clickOffersOfCategory{"list", "tour"} compiles and makes "list"
        // the category.
        struct clickOffersOfCategory { std::string category, channel; };
        struct clickOffersOfCity { std::string channel; OptText city; };
        struct clickOffersOfAirtel { std::string channel; OptText city; };
        struct clickHotel { std::string channel; std::int64_t id = 0; };
        struct clickHotelsOfCity { std::string channel; OptText city; };
        struct clickOffersGroup { std::string channel, group; };
        struct showCountry { std::string country; };
        struct clickCityOfHotels { std::string channel; OptText city; };
        struct clickCalendarOfHotels { std::string channel; };
        struct searchHotels { std::string channel; OptText start, end; };
        struct clickGuide { std::string channel; std::int64_t id = 0; };
        struct clickReview { std::string channel; std::int64_t id = 0; };
        std::variant<clickSearch, clickCitySelector, clickTheme, clickOffer, showCity, clickCalendar, addToSchedule,
                     removeSchedule, clickLandmark, clickLandmarksOfCity, clickOffersOfCategory, clickOffersOfCity,
                     clickOffersOfAirtel, clickHotel, clickHotelsOfCity, clickOffersGroup, showCountry,
                     clickCityOfHotels, clickCalendarOfHotels, searchHotels, clickGuide, clickReview>
            value;
        template <class T>
            requires KOZIsCaseOf<T, decltype(value)>
        CountryCity(T v) : value(std::in_place_type<T>, std::move(v)) {}
    };

    // Adding a case means declaring its struct and listing it in the variant below. A struct left
    // out of the list fails the requires clause and cannot be converted.
    struct Accommodation {
        struct clickSearch { std::string channel; };
        struct clickHotel { std::string group; };
        struct clickCalendarOfHotels { std::string channel; OptText start, end; };
        struct clickPeopleOfHotels { std::string channel; };
        struct searchHotels { std::string channel; OptText start, end; };
        struct clickBanner { std::string channel; std::int64_t id = 0; };
        struct clickPopularCity { std::string channel, city; OptText country; };
        // Carries a channel and an id, where clickHotel carries a group. Struct names cannot be
        // overloaded by their fields, so the two shapes need two names.
        struct clickHotel2 { std::string channel; std::int64_t id = 0; };
        struct clickHotelsOfCity { std::string channel, city; };
        // The order is channel, country, city, while clickPopularCity has channel, city, country.
        // Copying an initialiser from one to the other would exchange the two places without an
        // error.
        struct clickCity { std::string channel, country, city; };
        struct clickCityOfLodging { std::string channel; };
        struct clickOffer { std::string channel; std::int64_t id = 0; };
        struct clickLodgingsOfCity { std::string channel, city; };
        struct showAccommodation {};
        struct clickHotelTab {};
        struct clickLodgingTab {};
        std::variant<clickSearch, clickHotel, clickCalendarOfHotels, clickPeopleOfHotels, searchHotels, clickBanner,
                     clickPopularCity, clickHotel2, clickHotelsOfCity, clickCity, clickCityOfLodging, clickOffer,
                     clickLodgingsOfCity, showAccommodation, clickHotelTab, clickLodgingTab>
            value;
        template <class T>
            requires KOZIsCaseOf<T, decltype(value)>
        Accommodation(T v) : value(std::in_place_type<T>, std::move(v)) {}
    };

    // ---- Cases ---------------------------------------------------------------
    struct main { MainType type; };
    struct mainV2 { MainTypeV2 type; };
    struct wishlist { WishlistType type; };
    // The default channel is list, whereas event::addToWishlist defaults to none, so leaving it
    // out still names a specific channel.
    struct offer { std::shared_ptr<KOZOfferLeastProtocol> offer; Channel channel = Channel::Case::list; };
    struct offerListView { OfferListViewType type; };
    struct offerDetail { OfferDetailType type; };
    struct searchQx { SearchTypeQx type; };
    struct verification { VerificationType type; };
    // id is 0 unless given, whichever type is chosen, so 0 cannot be told from a missing id.
    struct notificationCenter { NotificationCenter type; std::int64_t id = 0; };
    struct review { ReviewType type; };
    struct inviteFriendQx { InviteFriendTypeQx type; };
    struct hotdeal { Hotdeal type; };
    struct offerlistV3 { OfferlistV3 type; };
    struct countryCity { CountryCity type; };
    struct accommodation { Accommodation type; };
    // Carries no data, unlike event::search, which holds the type and texts of the search.
    struct search {};

    using Value = std::variant<main, mainV2, wishlist, offer, offerListView, offerDetail, searchQx, verification,
                               notificationCenter, review, inviteFriendQx, hotdeal, offerlistV3, countryCity,
                               accommodation, search>;

    // Any case converts, in place. The copies, moves and the destructor are
    // made once, in KOZStatistics.cpp: over this many cases they cost more
    // to compile than everything else a poster's file does.
    template <class T>
        requires KOZIsCaseOf<T, Value>
    click(T value) : value(std::in_place_type<T>, std::move(value)) {}
    click(const click& other);
    click(click&& other) noexcept(std::is_nothrow_move_constructible_v<Value>);
    // Assignment can replace the held case with a different one, so a reference taken into the old
    // case must not be used afterwards.
    click& operator=(const click& other);
    click& operator=(click&& other) noexcept(std::is_nothrow_move_assignable_v<Value>);
    ~click() override;

    // Visiting this gives the outer case; for most cases a second visit on its type.value is
    // needed to reach the fields.
    Value value;

    void post() const;
};

}  // namespace KOZStatistics

