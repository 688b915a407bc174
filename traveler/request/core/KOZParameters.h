#pragma once

#include "platform/foundation/values/Object.h"
#include "platform/foundation/values/Variant.h"
#include "traveler/extensions/foundation/RawValueEnum.h"

#include <any>
#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

class KOZCityProtocol;
class KOZClassification;
class KOZCountryProtocol;
class KOZLandmarkProtocol;
class KOZThemeProtocol;

// Query builders shared by the request layer and the screens that page
// through offers. A holder of nested types only.
struct Parameters {
    Parameters() = delete;

    class OfferList;
};

// The query state of one offer list: which list it is, the page asked for,
// the sort order and the filters that are set. It turns that state into the
// parameters of the offer-list requests (dictionary()) and reads filters back
// from the parameters that opened the list (a deep link's query, a route's
// values, a filter dialog's result).
//
// Owned by the list that shows the offers and shared by reference
// (std::shared_ptr) with its view model and dialogs, so a change made by one
// is seen by all. Main thread only; no locking.
//
// Bad input never fails: values of a kind an operation does not take are
// ignored or clear the field they would set, unknown keys are ignored, an
// order text that names no order leaves the order alone, and get() gives none
// when the caller asks for another type than the field holds.
class Parameters::OfferList : public Object {
public:
    struct OrderTypeCases {
        enum class Case { popular, reviews, price, recent, score, distance, recommended, offers, cities };
        static constexpr std::array<std::pair<Case, std::string_view>, 9> rawValues{{
            {Case::popular, "popular"},
            {Case::reviews, "reviews"},
            {Case::price, "price"},
            {Case::recent, "recent"},
            {Case::score, "score"},
            {Case::distance, "distance"},
            {Case::recommended, "recommended"},
            {Case::offers, "offers"},
            {Case::cities, "cities"},
        }};
    };

    // The sort orders. Compares by case; fromRawValue() gives none for any
    // other text.
    class OrderType : public RawValueEnum<OrderType, OrderTypeCases> {
    public:
        using RawValueEnum::RawValueEnum;
        static const OrderType popular;
        static const OrderType reviews;
        static const OrderType price;
        static const OrderType recent;
        static const OrderType score;
        static const OrderType distance;
        static const OrderType recommended;
        // The two views of the wish list.
        static const OrderType offers;
        static const OrderType cities;

        // The raw value, as the request sends it.
        std::string getKey() const;
        // The label of the sort sheet, the sort chips and the list headers.
        std::string_view getText() const;
    };

    struct KeyCases {
        enum class Case {
            country,
            city,
            themeID,
            instantlyBookingEnabled,
            keywords,
            page,
            order,
            category,
            services,
            landmarks,
            lat,
            lng,
            startDate,
            endDate,
            themeCategory,
            privateTour,
            tags
        };
        static constexpr std::array<std::pair<Case, std::string_view>, 17> rawValues{{
            {Case::country, "country"},
            {Case::city, "city"},
            {Case::themeID, "theme_id"},
            {Case::instantlyBookingEnabled, "ignore_wait_confirm"},
            {Case::keywords, "popular_keywords"},
            {Case::page, "page"},
            {Case::order, "order"},
            {Case::category, "categories[]"},
            {Case::services, "services"},
            {Case::landmarks, "landmarks[]"},
            {Case::lat, "lat"},
            {Case::lng, "lng"},
            {Case::startDate, "start_date"},
            {Case::endDate, "end_date"},
            {Case::themeCategory, "theme_category"},
            {Case::privateTour, "private_tour"},
            {Case::tags, "tags[]"},
        }};
    };

    // The query's parameter names. fromRawValue() gives none for any other
    // text.
    class Key : public RawValueEnum<Key, KeyCases> {
    public:
        using RawValueEnum::RawValueEnum;
        static const Key country;
        static const Key city;
        static const Key themeID;
        static const Key instantlyBookingEnabled;
        static const Key keywords;
        static const Key page;
        static const Key order;
        static const Key category;
        static const Key services;
        static const Key landmarks;
        static const Key lat;
        static const Key lng;
        static const Key startDate;
        static const Key endDate;
        static const Key themeCategory;
        static const Key privateTour;
        static const Key tags;
    };

    // A travel period as the date-picking screens write it ("yyyy-MM-dd"
    // texts); the query sends the texts as they are.
    struct DateRange {
        std::string start;
        std::optional<std::string> end;

        static DateRange date(std::string start, std::optional<std::string> end) {
            return DateRange{std::move(start), std::move(end)};
        }
        // "start_date", and "end_date" only when there is an end.
        Variant::Map parameter() const;

        friend bool operator==(const DateRange&, const DateRange&) = default;
    };

    // Which list the query serves. `parameter` is the query that opened the
    // list (texts when it comes from a deep link or a route). A theme and a
    // landmark are expected; a null one only leaves out what would be read
    // from it.
    class ListType {
    public:
        struct offerListTab {
            std::shared_ptr<KOZCountryProtocol> country;
            std::shared_ptr<KOZCityProtocol> city;
            std::optional<Variant::Map> parameter;
        };
        struct offerListHotdeal {
            std::shared_ptr<KOZCountryProtocol> country;
            std::shared_ptr<KOZCityProtocol> city;
            std::optional<Variant::Map> parameter;
        };
        struct nearby {
            double lat = 0;
            double lng = 0;
            std::optional<Variant::Map> parameter;
        };
        struct offerList {
            std::optional<Variant::Map> parameter;
        };
        struct offerListLandmark {
            std::shared_ptr<KOZCountryProtocol> country;
            std::shared_ptr<KOZCityProtocol> city;
            std::shared_ptr<KOZLandmarkProtocol> landmark;
            std::optional<Variant::Map> parameter;
        };
        struct themeOfferList {
            std::shared_ptr<KOZThemeProtocol> theme;
            std::optional<Variant::Map> parameter;
        };
        struct hotdeal {
            std::optional<Variant::Map> parameter;
        };
        struct wishlist {
            std::optional<Variant::Map> parameter;
        };
        struct none {};

        using Value = std::variant<offerListTab, offerListHotdeal, nearby, offerList, offerListLandmark, themeOfferList,
                                   hotdeal, wishlist, none>;

        template <class C>
            requires std::constructible_from<Value, C>
        ListType(C value) : value_(std::move(value)) {}

        const Value& value() const { return value_; }
        // The case's payload, or nullptr when the list is of another case.
        template <class C>
        const C* as() const { return std::get_if<C>(&value_); }
        template <class C>
        bool is() const { return std::holds_alternative<C>(value_); }

        // The dictionary that opened the list; none for `none` and when the
        // list was made without one.
        std::optional<Variant::Map> parameter() const;

        // offerListTab and offerListHotdeal take the place (keeping their
        // dictionary); offerListLandmark takes it and keeps its landmark;
        // other cases stay.
        void setOfferList(std::shared_ptr<KOZCountryProtocol> country, std::shared_ptr<KOZCityProtocol> city);
        // A themeOfferList takes the theme (keeping its dictionary); no theme,
        // or any other case, changes nothing.
        void setOfferList(std::shared_ptr<KOZThemeProtocol> theme);

    private:
        Value value_;
    };

    // One filter change for update().
    class UpdateParameterType {
    public:
        struct city {
            std::shared_ptr<KOZCityProtocol> value;
        };
        struct order {
            OrderType type;
        };
        struct instantlyBooking {
            bool enabled = false;
        };
        struct keywords {
            std::optional<std::vector<std::string>> values;
        };
        struct category {
            std::shared_ptr<KOZClassification> value;
        };
        struct themeCategory {
            std::shared_ptr<KOZClassification> values;
        };
        struct services {
            std::optional<std::vector<std::shared_ptr<KOZClassification>>> values;
        };
        struct dateRange {
            std::optional<DateRange> range;
        };
        struct landmarks {
            std::optional<std::vector<std::shared_ptr<KOZClassification>>> values;
        };
        struct privateTour {
            std::shared_ptr<KOZClassification> value;
        };
        struct tags {
            std::optional<std::vector<std::string>> values;
        };

        using Value = std::variant<city, order, instantlyBooking, keywords, category, themeCategory, services,
                                   dateRange, landmarks, privateTour, tags>;

        template <class C>
            requires std::constructible_from<Value, C>
        UpdateParameterType(C value) : value_(std::move(value)) {}

        const Value& value() const { return value_; }

    private:
        Value value_;
    };

    // The field get() reads. What each gives, as the exact type to ask for:
    // city → std::shared_ptr<KOZCityProtocol> (offerListTab lists only);
    // instantlyBooking → bool; keywords, tags → std::vector<std::string>;
    // category, themeCategory, privateTour → std::shared_ptr<KOZClassification>;
    // services, landmarks → std::vector<std::shared_ptr<KOZClassification>>;
    // dateRange → DateRange; order → always none (read ordering()).
    enum class GetParameterType { city, order, instantlyBooking, keywords, category, themeCategory, services,
                                  dateRange, landmarks, privateTour, tags };

    // What clear() resets (page and order always go back to the start).
    enum class ClearParameterType { category, filter, dateRange, privateTour, offerlistAll, all };

    using Classifications = std::vector<std::shared_ptr<KOZClassification>>;

    // The query of `listType`, with the filters its dictionary carries: a
    // "category" text (the theme category of a theme list, else the
    // category), "ignore_wait_confirm", "start_date"/"end_date", then every
    // key set() reads. A nearby list starts with instant booking on.
    explicit OfferList(ListType listType);
    // The query of `listType` with these filters only: no dictionary is read
    // and a nearby list does not turn instant booking on. Pass std::nullopt
    // for `keywords` to set none of them.
    OfferList(ListType listType, std::optional<std::vector<std::string>> keywords,
              std::optional<Classifications> services = std::nullopt,
              std::optional<DateRange> dateRange = std::nullopt);

    const ListType& listType() const { return listType_; }
    virtual void setListType(ListType listType) { listType_ = std::move(listType); }
    std::shared_ptr<KOZClassification> category() const { return category_; }
    // Writes the debug line "setup".
    virtual void setCategory(std::shared_ptr<KOZClassification> category);
    std::shared_ptr<KOZClassification> themeCategory() const { return themeCategory_; }
    virtual void setThemeCategory(std::shared_ptr<KOZClassification> value) { themeCategory_ = std::move(value); }
    const std::optional<Classifications>& landmarks() const { return landmarks_; }
    virtual void setLandmarks(std::optional<Classifications> value) { landmarks_ = std::move(value); }
    std::shared_ptr<KOZClassification> privateTour() const { return privateTour_; }
    virtual void setPrivateTour(std::shared_ptr<KOZClassification> value) { privateTour_ = std::move(value); }
    const std::optional<std::vector<std::string>>& tags() const { return tags_; }
    virtual void setTags(std::optional<std::vector<std::string>> value) { tags_ = std::move(value); }

    // One filter change; the page stays (screens refresh() afterwards).
    void update(const UpdateParameterType& parameter);

    // The field's value if it holds a T (see GetParameterType), else none.
    template <class T>
    std::optional<T> get(GetParameterType type) const {
        const std::any value = valueOf(type);
        if (const T* typed = std::any_cast<T>(&value)) return *typed;
        return std::nullopt;
    }

    // Back to page 1 and the list's plain order (distance for nearby, popular
    // otherwise, a theme list included), then resets the group.
    void clear(ClearParameterType at);

    // Reads the filters a dictionary carries (keys compared exactly):
    // "categories[]", "popular_keywords", "services", "start_date",
    // "end_date", "ignore_wait_confirm", "order", "private_tour", "tags[]".
    virtual void set(const Variant::Map& with);

    // The request parameters of the current state; a new map at every call.
    Variant::Map dictionary() const;

    // "a=1&b[]=x&B[]=y" → {"a": "1", "b": ["x", "y"]}: pieces split at "&"
    // and then "=", a piece without exactly one "=" skipped; a name holding
    // "[]" is lower-cased, loses every "[]" and collects its values in a list;
    // other names keep their spelling and the last value wins. Nothing is
    // percent-decoded.
    static Variant::Map dictionary(std::string_view from);

    // The sort choices of the list type.
    virtual std::vector<OrderType> orderingTypes() const;
    OrderType ordering() const { return order_; }

    void refresh() { page_ = 1; }
    void nextPage() { ++page_; }
    // Gives a page back after its request failed; never below 1.
    void previousPage() {
        if (page_ > 1) --page_;
    }
    // The page the next request asks for.
    std::int64_t page() const { return page_; }
    // The page a list's paging rule handed out; never below 1.
    void setPage(std::int64_t page) { page_ = page > 1 ? page : 1; }
    bool isRefreshing() const { return page_ == 1; }

private:
    std::any valueOf(GetParameterType type) const;

    ListType listType_;
    std::int64_t page_ = 1;
    OrderType order_ = OrderType::Case::popular;
    bool instantlyBookingEnabled_ = false;
    std::optional<std::vector<std::string>> keywords_;
    std::shared_ptr<KOZClassification> category_;
    std::shared_ptr<KOZClassification> themeCategory_;
    std::optional<Classifications> services_;
    std::optional<DateRange> dateRange_;
    std::optional<Classifications> landmarks_;
    std::shared_ptr<KOZClassification> privateTour_;
    std::optional<std::vector<std::string>> tags_;
};

inline constexpr Parameters::OfferList::OrderType Parameters::OfferList::OrderType::popular{Case::popular};
inline constexpr Parameters::OfferList::OrderType Parameters::OfferList::OrderType::reviews{Case::reviews};
inline constexpr Parameters::OfferList::OrderType Parameters::OfferList::OrderType::price{Case::price};
inline constexpr Parameters::OfferList::OrderType Parameters::OfferList::OrderType::recent{Case::recent};
inline constexpr Parameters::OfferList::OrderType Parameters::OfferList::OrderType::score{Case::score};
inline constexpr Parameters::OfferList::OrderType Parameters::OfferList::OrderType::distance{Case::distance};
inline constexpr Parameters::OfferList::OrderType Parameters::OfferList::OrderType::recommended{Case::recommended};
inline constexpr Parameters::OfferList::OrderType Parameters::OfferList::OrderType::offers{Case::offers};
inline constexpr Parameters::OfferList::OrderType Parameters::OfferList::OrderType::cities{Case::cities};

inline constexpr Parameters::OfferList::Key Parameters::OfferList::Key::country{Case::country};
inline constexpr Parameters::OfferList::Key Parameters::OfferList::Key::city{Case::city};
inline constexpr Parameters::OfferList::Key Parameters::OfferList::Key::themeID{Case::themeID};
inline constexpr Parameters::OfferList::Key Parameters::OfferList::Key::instantlyBookingEnabled{
    Case::instantlyBookingEnabled};
inline constexpr Parameters::OfferList::Key Parameters::OfferList::Key::keywords{Case::keywords};
inline constexpr Parameters::OfferList::Key Parameters::OfferList::Key::page{Case::page};
inline constexpr Parameters::OfferList::Key Parameters::OfferList::Key::order{Case::order};
inline constexpr Parameters::OfferList::Key Parameters::OfferList::Key::category{Case::category};
inline constexpr Parameters::OfferList::Key Parameters::OfferList::Key::services{Case::services};
inline constexpr Parameters::OfferList::Key Parameters::OfferList::Key::landmarks{Case::landmarks};
inline constexpr Parameters::OfferList::Key Parameters::OfferList::Key::lat{Case::lat};
inline constexpr Parameters::OfferList::Key Parameters::OfferList::Key::lng{Case::lng};
inline constexpr Parameters::OfferList::Key Parameters::OfferList::Key::startDate{Case::startDate};
inline constexpr Parameters::OfferList::Key Parameters::OfferList::Key::endDate{Case::endDate};
inline constexpr Parameters::OfferList::Key Parameters::OfferList::Key::themeCategory{Case::themeCategory};
inline constexpr Parameters::OfferList::Key Parameters::OfferList::Key::privateTour{Case::privateTour};
inline constexpr Parameters::OfferList::Key Parameters::OfferList::Key::tags{Case::tags};
