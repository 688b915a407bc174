#include "traveler/request/core/KOZParameters.h"

#include "platform/text/NumberText.h"
#include "platform/text/UnicodeText.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/DictionaryExtensions.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/request/core/Param.h"

#include <array>
#include <utility>

namespace {

using OfferList = Parameters::OfferList;
using OrderType = OfferList::OrderType;
using Key = OfferList::Key;
using ListType = OfferList::ListType;

struct OrderRow {
    OrderType::Case value;
    std::string_view text;
};

constexpr std::array<OrderRow, 9> kOrders{{
    {OrderType::Case::popular, "인기순"},
    {OrderType::Case::reviews, "후기순"},
    {OrderType::Case::price, "가격순"},
    {OrderType::Case::recent, "신상품순"},
    {OrderType::Case::score, "평점순"},
    {OrderType::Case::distance, "거리순"},
    {OrderType::Case::recommended, "추천순"},
    {OrderType::Case::offers, "상품 리스트로 보기"},
    {OrderType::Case::cities, "도시별로 보기"},
}};

std::string key(Key k) { return std::string(k.rawValue()); }

// The text under `name`, or nullptr when the key is missing or holds another
// kind.
const std::string* textAt(const Variant::Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : found->second.text();
}

// A list whose every element is a text; none for anything else (a single
// text included, as a deep link's query gives one).
std::optional<std::vector<std::string>> textList(const Variant& value) {
    const Variant::List* list = value.list();
    if (!list) return std::nullopt;
    std::vector<std::string> texts;
    texts.reserve(list->size());
    for (const Variant& element : *list) {
        const std::string* text = element.text();
        if (!text) return std::nullopt;
        texts.push_back(*text);
    }
    return texts;
}

Variant::List variantList(const std::vector<std::string>& texts) {
    Variant::List list;
    list.reserve(texts.size());
    for (const std::string& text : texts) list.emplace_back(text);
    return list;
}

OrderType defaultOrder(const ListType& listType) {
    if (listType.is<ListType::nearby>()) return OrderType::distance;
    if (listType.is<ListType::themeOfferList>()) return OrderType::recommended;
    return OrderType::popular;
}

}  // namespace

// ---- OrderType, Key, DateRange --------------------------------------------------

std::string OrderType::getKey() const { return std::string(rawValue()); }

std::string_view OrderType::getText() const {
    for (const OrderRow& row : kOrders) {
        if (row.value == caseValue()) return row.text;
    }
    return {};
}

Variant::Map OfferList::DateRange::parameter() const {
    Variant::Map map;
    map.insert_or_assign(key(Key::startDate), start);
    if (end) map.insert_or_assign(key(Key::endDate), *end);
    return map;
}

// ---- ListType -------------------------------------------------------------------

std::optional<Variant::Map> ListType::parameter() const {
    return std::visit(
        [](const auto& payload) -> std::optional<Variant::Map> {
            if constexpr (std::is_same_v<std::decay_t<decltype(payload)>, none>) return std::nullopt;
            else return payload.parameter;
        },
        value_);
}

void ListType::setOfferList(std::shared_ptr<KOZCountryProtocol> country, std::shared_ptr<KOZCityProtocol> city) {
    std::visit(
        [&](auto& payload) {
            using P = std::decay_t<decltype(payload)>;
            if constexpr (std::is_same_v<P, offerListTab> || std::is_same_v<P, offerListHotdeal> ||
                          std::is_same_v<P, offerListLandmark>) {
                payload.country = std::move(country);
                payload.city = std::move(city);
            }
        },
        value_);
}

void ListType::setOfferList(std::shared_ptr<KOZThemeProtocol> theme) {
    if (!theme) return;
    if (auto* payload = std::get_if<themeOfferList>(&value_)) payload->theme = std::move(theme);
}

// ---- OfferList ------------------------------------------------------------------

OfferList::OfferList(ListType listType) : listType_(std::move(listType)) {
    order_ = defaultOrder(listType_);
    const std::optional<Variant::Map> parameter = listType_.parameter();
    if (listType_.is<ListType::nearby>()) update(UpdateParameterType::instantlyBooking{true});
    if (!parameter) return;

    if (const std::string* category = textAt(*parameter, Param::category)) {
        // Set directly: opening a list is not a change worth the debug line.
        if (listType_.is<ListType::themeOfferList>()) themeCategory_ = KOZClassification::make(*category, *category);
        else category_ = KOZClassification::make("", *category);
    }
    if (const std::string* instant = textAt(*parameter, Param::ignore_wait_confirm)) {
        instantlyBookingEnabled_ = ext::equalsIgnoreCase("true", *instant);
    }
    if (const std::string* start = textAt(*parameter, Key::startDate.rawValue())) {
        const std::string* end = textAt(*parameter, Key::endDate.rawValue());
        dateRange_ = DateRange::date(*start, end ? std::optional<std::string>(*end) : std::nullopt);
    }
    set(*parameter);
}

OfferList::OfferList(ListType listType, std::optional<std::vector<std::string>> keywords,
                     std::optional<Classifications> services, std::optional<DateRange> dateRange)
    : listType_(std::move(listType)),
      keywords_(std::move(keywords)),
      services_(std::move(services)),
      dateRange_(std::move(dateRange)) {
    order_ = defaultOrder(listType_);
}

void OfferList::setCategory(std::shared_ptr<KOZClassification> category) {
    category_ = std::move(category);
    KOZLog("setup");
}

void OfferList::update(const UpdateParameterType& parameter) {
    using U = UpdateParameterType;
    std::visit(
        [this](const auto& change) {
            using C = std::decay_t<decltype(change)>;
            if constexpr (std::is_same_v<C, U::city>) {
                // Only a tab list follows a chosen city; it forgets the query
                // that opened it.
                if (const auto* tab = listType_.as<ListType::offerListTab>()) {
                    listType_ = ListType::offerListTab{tab->country, change.value, std::nullopt};
                }
            } else if constexpr (std::is_same_v<C, U::order>) {
                order_ = change.type;
            } else if constexpr (std::is_same_v<C, U::instantlyBooking>) {
                instantlyBookingEnabled_ = change.enabled;
            } else if constexpr (std::is_same_v<C, U::keywords>) {
                keywords_ = change.values;
            } else if constexpr (std::is_same_v<C, U::category>) {
                setCategory(change.value);
            } else if constexpr (std::is_same_v<C, U::themeCategory>) {
                setThemeCategory(change.values);
            } else if constexpr (std::is_same_v<C, U::services>) {
                services_ = change.values;
            } else if constexpr (std::is_same_v<C, U::dateRange>) {
                dateRange_ = change.range;
            } else if constexpr (std::is_same_v<C, U::landmarks>) {
                setLandmarks(change.values);
            } else if constexpr (std::is_same_v<C, U::privateTour>) {
                setPrivateTour(change.value);
            } else if constexpr (std::is_same_v<C, U::tags>) {
                setTags(change.values);
            }
        },
        parameter.value());
}

std::any OfferList::valueOf(GetParameterType type) const {
    // Unset fields give an empty value, so every type asked for reads none.
    auto some = [](const auto& optional) -> std::any {
        if (optional) return *optional;
        return {};
    };
    auto object = [](const std::shared_ptr<KOZClassification>& value) -> std::any {
        if (value) return value;
        return {};
    };
    switch (type) {
    case GetParameterType::city: {
        const auto* tab = listType_.as<ListType::offerListTab>();
        if (tab && tab->city) return tab->city;
        return {};
    }
    case GetParameterType::order: return {};
    case GetParameterType::instantlyBooking: return instantlyBookingEnabled_;
    case GetParameterType::keywords: return some(keywords_);
    case GetParameterType::category: return object(category_);
    case GetParameterType::themeCategory: return object(themeCategory_);
    case GetParameterType::services: return some(services_);
    case GetParameterType::dateRange: return some(dateRange_);
    case GetParameterType::landmarks: return some(landmarks_);
    case GetParameterType::privateTour: return object(privateTour_);
    case GetParameterType::tags: return some(tags_);
    }
    return {};
}

void OfferList::clear(ClearParameterType at) {
    page_ = 1;
    order_ = listType_.is<ListType::nearby>() ? OrderType::distance : OrderType::popular;
    switch (at) {
    case ClearParameterType::category: setCategory(nullptr); break;
    case ClearParameterType::filter:
        keywords_.reset();
        services_.reset();
        break;
    case ClearParameterType::dateRange: dateRange_.reset(); break;
    case ClearParameterType::privateTour: setPrivateTour(nullptr); break;
    case ClearParameterType::offerlistAll:
        setThemeCategory(nullptr);
        keywords_.reset();
        services_.reset();
        setLandmarks(std::nullopt);
        setTags(std::nullopt);
        instantlyBookingEnabled_ = false;
        break;
    case ClearParameterType::all:
        setCategory(nullptr);
        setThemeCategory(nullptr);
        keywords_.reset();
        services_.reset();
        dateRange_.reset();
        setLandmarks(std::nullopt);
        setPrivateTour(nullptr);
        setTags(std::nullopt);
        instantlyBookingEnabled_ = false;
        break;
    }
}

void OfferList::set(const Variant::Map& with) {
    std::optional<std::string> start;
    std::optional<std::string> end;
    for (const auto& [name, value] : with) {
        const std::string* text = value.text();
        if (name == Key::category.rawValue()) {
            setCategory(KOZClassification::make("", text ? *text : std::string()));
        } else if (name == Key::keywords.rawValue()) {
            keywords_ = textList(value);
        } else if (name == Key::services.rawValue()) {
            if (auto codes = textList(value)) {
                Classifications services;
                for (const std::string& code : *codes) services.push_back(KOZClassification::make("", code));
                services_ = std::move(services);
            } else {
                services_.reset();
            }
        } else if (name == Key::startDate.rawValue()) {
            start = text ? std::optional<std::string>(*text) : std::nullopt;
        } else if (name == Key::endDate.rawValue()) {
            end = text ? std::optional<std::string>(*text) : std::nullopt;
        } else if (name == Key::instantlyBookingEnabled.rawValue()) {
            if (text) instantlyBookingEnabled_ = text::boolValue(*text);
            else if (auto flag = value.optBool()) instantlyBookingEnabled_ = *flag;
        } else if (name == Key::order.rawValue()) {
            if (text) {
                if (auto order = OrderType::fromRawValue(*text)) order_ = *order;
            }
        } else if (name == Key::privateTour.rawValue()) {
            const bool isPrivate = text && ext::equalsIgnoreCase(*text, std::string_view("true"));
            setPrivateTour(isPrivate ? KOZClassification::make("private", "private")
                                     : KOZClassification::make("group", "group"));
        } else if (name == Key::tags.rawValue()) {
            setTags(textList(value));
        }
    }
    // A start that is no text leaves the range as it was, as a missing one
    // does: a range needs a start.
    if (start) dateRange_ = DateRange::date(*start, end);
}

Variant::Map OfferList::dictionary() const {
    Variant::Map result;
    auto place = [&](const std::shared_ptr<KOZCountryProtocol>& country, const std::shared_ptr<KOZCityProtocol>& city) {
        result.insert_or_assign(key(Key::country), country ? country->keyName() : std::string());
        if (city) result.insert_or_assign(key(Key::city), city->keyName());
    };
    if (const auto* tab = listType_.as<ListType::offerListTab>()) place(tab->country, tab->city);
    if (const auto* hotdeal = listType_.as<ListType::offerListHotdeal>()) place(hotdeal->country, hotdeal->city);
    if (const auto* nearby = listType_.as<ListType::nearby>()) {
        result.insert_or_assign(key(Key::lat), nearby->lat);
        result.insert_or_assign(key(Key::lng), nearby->lng);
    }
    if (const auto* theme = listType_.as<ListType::themeOfferList>()) {
        if (theme->theme) result.insert_or_assign(key(Key::themeID), theme->theme->ID());
        if (themeCategory_) result.insert_or_assign(key(Key::themeCategory), themeCategory_->code());
    }
    if (category_) result.insert_or_assign(key(Key::category), category_->code());
    result.insert_or_assign(key(Key::page), page_);
    result.insert_or_assign(key(Key::order), order_.getKey());
    if (keywords_) result.insert_or_assign(key(Key::keywords), variantList(*keywords_));
    if (services_) {
        Variant::List codes;
        for (const auto& service : *services_) {
            if (service) codes.emplace_back(service->code());
        }
        result.insert_or_assign(key(Key::services), std::move(codes));
    }
    if (dateRange_) ext::add(result, dateRange_->parameter());
    if (instantlyBookingEnabled_) result.insert_or_assign(key(Key::instantlyBookingEnabled), "true");
    if (privateTour_) {
        result.insert_or_assign(key(Key::privateTour), privateTour_->code() == "private" ? "true" : "false");
    }
    if (tags_) result.insert_or_assign(key(Key::tags), variantList(*tags_));
    return result;
}

Variant::Map OfferList::dictionary(std::string_view from) {
    auto split = [](std::string_view text, char separator) {
        std::vector<std::string_view> pieces;
        std::size_t begin = 0;
        while (true) {
            const std::size_t at = text.find(separator, begin);
            if (at == std::string_view::npos) {
                pieces.push_back(text.substr(begin));
                return pieces;
            }
            pieces.push_back(text.substr(begin, at - begin));
            begin = at + 1;
        }
    };
    Variant::Map result;
    for (std::string_view piece : split(from, '&')) {
        const auto parts = split(piece, '=');
        if (parts.size() != 2) continue;
        const std::string name(parts[0]);
        const std::string value(parts[1]);
        std::string lowered = text::lowercased(name);
        if (lowered.find("[]") == std::string::npos) {
            result.insert_or_assign(name, value);
            continue;
        }
        std::string listKey;
        for (std::size_t at = 0; at < lowered.size();) {
            if (lowered.compare(at, 2, "[]") == 0) {
                at += 2;
            } else {
                listKey += lowered[at++];
            }
        }
        Variant& slot = result[listKey];
        if (Variant::List* list = slot.list()) list->emplace_back(value);
        else slot = Variant::List{Variant(value)};
    }
    return result;
}

std::vector<OrderType> OfferList::orderingTypes() const {
    if (listType_.is<ListType::nearby>()) {
        return {OrderType::distance, OrderType::popular, OrderType::reviews, OrderType::price, OrderType::recent};
    }
    if (listType_.is<ListType::themeOfferList>()) {
        return {OrderType::recommended, OrderType::popular, OrderType::reviews, OrderType::price, OrderType::recent};
    }
    if (listType_.is<ListType::wishlist>()) return {OrderType::offers, OrderType::cities};
    return {OrderType::popular, OrderType::reviews, OrderType::price, OrderType::recent};
}
