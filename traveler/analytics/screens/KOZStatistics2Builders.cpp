#include "traveler/analytics/screens/KOZStatistics2Builders.h"

#include "platform/foundation/URL.h"
#include "traveler/analytics/screens/StatPropertyKey.h"
#include "traveler/extensions/URLExtensions.h"

#include <utility>

namespace KOZStatistics2 {

namespace {

Variant optional(const std::optional<std::string>& value) { return value ? Variant(*value) : Variant(); }

// The parameters of one event, the screen first.
class Parameters {
public:
    explicit Parameters(std::string_view screen) { set(StatPropertyKey::screenName, screen); }

    template <class T>
    void set(std::string_view key, T&& value) {
        map_.insert_or_assign(std::string(key), Variant(std::forward<T>(value)));
    }
    template <class T>
    void setIfPresent(std::string_view key, const std::optional<T>& value) {
        if (value) set(key, *value);
    }

    // Query items come from outside: they fill only keys not set already.
    void mergeConcatenatedQuery(std::string_view link) {
        auto url = URL::fromString(link);
        if (!url) return;
        for (auto& [name, value] : ext::queryItemsConcat(*url)) map_.try_emplace(name, Variant(value));
    }
    void mergeQueryWithArrays(const std::optional<std::string>& link) {
        if (!link) return;
        auto url = URL::fromString(*link);
        if (!url) return;
        for (auto& [name, value] : ext::queryItemsWithArray(*url)) map_.try_emplace(name, value);
    }

    KOZStatisticsData record(Event event) { return KOZStatisticsData(std::move(event), std::move(map_)); }

private:
    Variant::Map map_;
};

}  // namespace

KOZStatisticsData EventBuilder::screenOnly(Event::Case value, std::string_view screen) {
    return Parameters(screen).record(Event(value));
}

KOZStatisticsData ScreenBuilder::new_country(std::string_view county_key) {
    Variant::Map param{{std::string(StatPropertyKey::countryName), Variant(county_key)}};
    return KOZStatisticsData(Screen(Screen::Case::new_country, std::string(county_key)), std::move(param));
}

// The country key stays in the case: a city page sends only its city.
KOZStatisticsData ScreenBuilder::new_city(std::string_view county_key, std::string_view city_key) {
    Variant::Map param{{std::string(StatPropertyKey::cityName), Variant(city_key)}};
    return KOZStatisticsData(Screen(Screen::Case::new_city, std::string(county_key), std::string(city_key)),
                             std::move(param));
}

KOZStatisticsData EventBuilder::click_banner(std::string_view screen, std::string_view banner_name,
                                             std::int64_t banner_id) {
    Parameters param(screen);
    param.set(StatPropertyKey::bannerName, banner_name);
    param.set(StatPropertyKey::bannerId, banner_id);
    return param.record(Event(Event::Case::click_banner, {
        {"banner_name", Variant(banner_name)},
        {"banner_id", Variant(banner_id)}
    }));
}

KOZStatisticsData EventBuilder::show_popup(std::string_view screen, std::string_view popup_name) {
    Parameters param(screen);
    param.set(StatPropertyKey::popupName, popup_name);
    return param.record(Event(Event::Case::show_popup, {{"popup_name", Variant(popup_name)}}));
}

KOZStatisticsData EventBuilder::click_popup(std::string_view screen, std::string_view popup_name,
                                            std::string_view button_name) {
    Parameters param(screen);
    param.set(StatPropertyKey::popupName, popup_name);
    param.set(StatPropertyKey::buttonName, button_name);
    return param.record(Event(Event::Case::click_popup, {
        {"popup_name", Variant(popup_name)},
        {"button_name", Variant(button_name)}
    }));
}

KOZStatisticsData EventBuilder::select_navigation(std::string_view screen, std::string_view navigation_type,
                                                  std::string_view navigation_name) {
    Parameters param(screen);
    param.set(StatPropertyKey::navigationType, navigation_type);
    param.set(StatPropertyKey::navigationName, navigation_name);
    return param.record(Event(Event::Case::select_navigation, {
        {"navigation_type", Variant(navigation_type)},
        {"navigation_name", Variant(navigation_name)}
    }));
}

KOZStatisticsData EventBuilder::select_flight(std::string_view screen, std::string_view section_name,
                                              std::string_view surl) {
    Parameters param(screen);
    param.set(StatPropertyKey::sectionName, section_name);
    param.mergeConcatenatedQuery(surl);
    return param.record(Event(Event::Case::select_flight, {
        {"section_name", Variant(section_name)},
        {"surl", Variant(surl)}
    }));
}

KOZStatisticsData EventBuilder::select_offer(std::string_view screen, std::string_view section_name,
                                             std::int64_t item_id, std::string_view item_category,
                                             std::string_view content_type) {
    Parameters param(screen);
    param.set(StatPropertyKey::sectionName, section_name);
    param.set(StatPropertyKey::itemId, item_id);
    param.set(StatPropertyKey::itemCategory, item_category);
    param.set(StatPropertyKey::contentType, content_type);
    return param.record(Event(Event::Case::select_offer, {
        {"section_name", Variant(section_name)},
        {"item_id", Variant(item_id)},
        {"item_category", Variant(item_category)},
        {"content_type", Variant(content_type)}
    }));
}

KOZStatisticsData EventBuilder::add_to_wishlist(std::string_view screen, std::optional<std::string> section_name,
                                                std::optional<std::int64_t> theme_id, std::int64_t item_id,
                                                std::string_view item_category, std::string_view content_type) {
    Parameters param(screen);
    param.setIfPresent(StatPropertyKey::sectionName, section_name);
    param.setIfPresent(StatPropertyKey::themeId, theme_id);
    param.set(StatPropertyKey::itemId, item_id);
    param.set(StatPropertyKey::itemCategory, item_category);
    param.set(StatPropertyKey::contentType, content_type);
    return param.record(Event(Event::Case::add_to_wishlist, {
        {"section_name", optional(section_name)},
        {"theme_id", Variant(theme_id.value_or(-1))},
        {"item_id", Variant(item_id)},
        {"item_category", Variant(item_category)},
        {"content_type", Variant(content_type)}
    }));
}

KOZStatisticsData EventBuilder::enter_newcountry(std::string_view screen, std::string_view section_name,
                                                 std::string_view enter_name, std::string_view country_name) {
    Parameters param(screen);
    param.set(StatPropertyKey::sectionName, section_name);
    param.set(StatPropertyKey::enterName, enter_name);
    param.set(StatPropertyKey::countryName, country_name);
    return param.record(Event(Event::Case::enter_newcountry, {
        {"section_name", Variant(section_name)},
        {"enter_name", Variant(enter_name)},
        {"country_name", Variant(country_name)}
    }));
}

KOZStatisticsData EventBuilder::enter_newcity(std::string_view screen, std::string_view section_name,
                                              std::string_view enter_name, std::string_view country_name,
                                              std::string_view city_name) {
    Parameters param(screen);
    param.set(StatPropertyKey::sectionName, section_name);
    param.set(StatPropertyKey::enterName, enter_name);
    param.set(StatPropertyKey::countryName, country_name);
    param.set(StatPropertyKey::cityName, city_name);
    return param.record(Event(Event::Case::enter_newcity, {
        {"section_name", Variant(section_name)},
        {"enter_name", Variant(enter_name)},
        {"country_name", Variant(country_name)},
        {"city_name", Variant(city_name)}
    }));
}

KOZStatisticsData EventBuilder::enter_hotel(std::string_view screen, std::string_view section_name,
                                            std::string_view enter_name, std::optional<std::string> country_name,
                                            std::optional<std::string> city_name, std::optional<std::string> link,
                                            std::optional<std::string> url) {
    Parameters param(screen);
    param.set(StatPropertyKey::sectionName, section_name);
    param.set(StatPropertyKey::enterName, enter_name);
    param.setIfPresent(StatPropertyKey::countryName, country_name);
    param.setIfPresent(StatPropertyKey::cityName, city_name);
    param.setIfPresent(StatPropertyKey::link, link);
    param.mergeQueryWithArrays(url);
    return param.record(Event(Event::Case::enter_hotel, {
        {"section_name", Variant(section_name)},
        {"enter_name", Variant(enter_name)},
        {"country_name", optional(country_name)},
        {"city_name", optional(city_name)},
        {"link", optional(link)},
        {"url", optional(url)}
    }));
}

KOZStatisticsData EventBuilder::select_kozselects(std::string_view screen, std::string_view selects_name) {
    Parameters param(screen);
    param.set(StatPropertyKey::selectsName, selects_name);
    return param.record(Event(Event::Case::select_kozselects, {{"selects_name", Variant(selects_name)}}));
}

KOZStatisticsData EventBuilder::select_wishcity(std::string_view screen, std::string_view country_name,
                                                std::string_view city_name) {
    Parameters param(screen);
    param.set(StatPropertyKey::countryName, country_name);
    param.set(StatPropertyKey::cityName, city_name);
    return param.record(Event(Event::Case::select_wishcity, {
        {"country_name", Variant(country_name)},
        {"city_name", Variant(city_name)}
    }));
}

KOZStatisticsData EventBuilder::click_appbar(std::string_view screen, std::string_view button_name) {
    Parameters param(screen);
    param.set(StatPropertyKey::buttonName, button_name);
    return param.record(Event(Event::Case::click_appbar, {{"button_name", Variant(button_name)}}));
}

KOZStatisticsData EventBuilder::click_next(std::string_view screen, std::string_view section_name) {
    Parameters param(screen);
    param.set(StatPropertyKey::sectionName, section_name);
    return param.record(Event(Event::Case::click_next, {{"section_name", Variant(section_name)}}));
}

KOZStatisticsData EventBuilder::register_review(std::string_view screen, std::int64_t item_id) {
    Parameters param(screen);
    param.set(StatPropertyKey::itemId, item_id);
    return param.record(Event(Event::Case::register_review, {{"item_id", Variant(item_id)}}));
}

KOZStatisticsData EventBuilder::try_login(std::string_view screen, std::string_view sign_up_method) {
    Parameters param(screen);
    param.set(StatPropertyKey::signUpMethod, sign_up_method);
    return param.record(Event(Event::Case::try_login, {{"sign_up_method", Variant(sign_up_method)}}));
}

KOZStatisticsData EventBuilder::login(std::string_view screen, std::string_view sign_up_method) {
    Parameters param(screen);
    param.set(StatPropertyKey::signUpMethod, sign_up_method);
    return param.record(Event(Event::Case::login, {{"sign_up_method", Variant(sign_up_method)}}));
}

KOZStatisticsData EventBuilder::select_notification(std::string_view screen, std::string_view item_id) {
    Parameters param(screen);
    param.set(StatPropertyKey::itemId, item_id);
    return param.record(Event(Event::Case::select_notification, {{"item_id", Variant(item_id)}}));
}

KOZStatisticsData EventBuilder::register_coupon(std::string_view screen, std::string_view coupon_code) {
    Parameters param(screen);
    param.set(StatPropertyKey::couponCode, coupon_code);
    return param.record(Event(Event::Case::register_coupon, {{"coupon_code", Variant(coupon_code)}}));
}

KOZStatisticsData EventBuilder::link_account(std::string_view screen, std::string_view link_name, bool link_status) {
    Parameters param(screen);
    param.set(StatPropertyKey::linkName, link_name);
    param.set(StatPropertyKey::linkStatus, link_status);
    return param.record(Event(Event::Case::link_account, {
        {"link_name", Variant(link_name)},
        {"link_status", Variant(link_status)}
    }));
}

KOZStatisticsData EventBuilder::setting_notification(std::string_view screen, std::string_view notice_type,
                                                     bool notice_status) {
    Parameters param(screen);
    param.set(StatPropertyKey::noticeType, notice_type);
    param.set(StatPropertyKey::noticeStatus, notice_status);
    return param.record(Event(Event::Case::setting_notification, {
        {"notice_type", Variant(notice_type)},
        {"notice_status", Variant(notice_status)}
    }));
}

KOZStatisticsData EventBuilder::search(std::string_view screen, std::string_view search_term,
                                       std::string_view search_type) {
    Parameters param(screen);
    param.set(StatPropertyKey::searchTerm, search_term);
    param.set(StatPropertyKey::searchType, search_type);
    return param.record(Event(Event::Case::search, {
        {"search_term", Variant(search_term)},
        {"search_type", Variant(search_type)}
    }));
}

KOZStatisticsData EventBuilder::apply_filter(std::string_view screen, std::string_view filter_type,
                                             const Variant::Map& filter_detail) {
    Parameters param(screen);
    param.set(StatPropertyKey::filterType, filter_type);
    param.set(StatPropertyKey::filterDetail, filter_detail);
    return param.record(Event(Event::Case::apply_filter, {
        {"filter_type", Variant(filter_type)},
        {"filter_detail", Variant(filter_detail)}
    }));
}

KOZStatisticsData EventBuilder::select_region(std::string_view screen, std::string_view section_name,
                                              std::string_view country_name, std::string_view city_name,
                                              std::string_view one_step, std::string_view two_step) {
    Parameters param(screen);
    param.set(StatPropertyKey::sectionName, section_name);
    param.set(StatPropertyKey::countryName, country_name);
    param.set(StatPropertyKey::cityName, city_name);
    param.set(StatPropertyKey::oneStep, one_step);
    param.set(StatPropertyKey::twoStep, two_step);
    return param.record(Event(Event::Case::select_region, {
        {"section_name", Variant(section_name)},
        {"country_name", Variant(country_name)},
        {"city_name", Variant(city_name)},
        {"one_step", Variant(one_step)},
        {"two_step", Variant(two_step)}
    }));
}

KOZStatisticsData EventBuilder::click_more(std::string_view screen, std::string_view section_name) {
    Parameters param(screen);
    param.set(StatPropertyKey::sectionName, section_name);
    return param.record(Event(Event::Case::click_more, {{"section_name", Variant(section_name)}}));
}

KOZStatisticsData EventBuilder::select_theme(std::string_view screen, std::string_view section_name,
                                             std::int64_t theme_id) {
    Parameters param(screen);
    param.set(StatPropertyKey::sectionName, section_name);
    param.set(StatPropertyKey::themeId, theme_id);
    return param.record(Event(Event::Case::select_theme, {
        {"section_name", Variant(section_name)},
        {"theme_id", Variant(theme_id)}
    }));
}

KOZStatisticsData EventBuilder::click_moretheme(std::string_view screen, std::string_view section_name) {
    Parameters param(screen);
    param.set(StatPropertyKey::sectionName, section_name);
    return param.record(Event(Event::Case::click_moretheme, {{"section_name", Variant(section_name)}}));
}

KOZStatisticsData EventBuilder::select_hotel(std::string_view screen, std::string_view section_name,
                                             std::int64_t hotel_id, std::string_view country_name,
                                             std::string_view city_name) {
    Parameters param(screen);
    param.set(StatPropertyKey::sectionName, section_name);
    param.set(StatPropertyKey::hotelId, hotel_id);
    param.set(StatPropertyKey::countryName, country_name);
    param.set(StatPropertyKey::cityName, city_name);
    return param.record(Event(Event::Case::select_hotel, {
        {"section_name", Variant(section_name)},
        {"hotel_id", Variant(hotel_id)},
        {"country_name", Variant(country_name)},
        {"city_name", Variant(city_name)}
    }));
}

KOZStatisticsData EventBuilder::click_morelodge(std::string_view screen, std::string_view section_name) {
    Parameters param(screen);
    param.set(StatPropertyKey::sectionName, section_name);
    return param.record(Event(Event::Case::click_morelodge, {{"section_name", Variant(section_name)}}));
}

KOZStatisticsData EventBuilder::select_guide(std::string_view screen, std::string_view section_name,
                                             std::int64_t guide_id) {
    Parameters param(screen);
    param.set(StatPropertyKey::sectionName, section_name);
    param.set(StatPropertyKey::guideId, guide_id);
    return param.record(Event(Event::Case::select_guide, {
        {"section_name", Variant(section_name)},
        {"guide_id", Variant(guide_id)}
    }));
}

KOZStatisticsData EventBuilder::select_review(std::string_view screen, std::string_view section_name,
                                              std::int64_t review_id) {
    Parameters param(screen);
    param.set(StatPropertyKey::sectionName, section_name);
    param.set(StatPropertyKey::reviewId, review_id);
    return param.record(Event(Event::Case::select_review, {
        {"section_name", Variant(section_name)},
        {"review_id", Variant(review_id)}
    }));
}

KOZStatisticsData EventBuilder::select_landmark(std::string_view screen, std::string_view section_name,
                                                std::string_view landmark_name) {
    Parameters param(screen);
    param.set(StatPropertyKey::sectionName, section_name);
    param.set(StatPropertyKey::landmarkName, landmark_name);
    return param.record(Event(Event::Case::select_landmark, {
        {"section_name", Variant(section_name)},
        {"landmark_name", Variant(landmark_name)}
    }));
}

KOZStatisticsData EventBuilder::show_section(std::string_view screen, std::string_view section_name) {
    Parameters param(screen);
    param.set(StatPropertyKey::sectionName, section_name);
    return param.record(Event(Event::Case::show_section, {{"section_name", Variant(section_name)}}));
}

KOZStatisticsData EventBuilder::view_item(std::string_view screen, std::int64_t item_id,
                                          std::string_view item_category, std::string_view content_type) {
    Parameters param(screen);
    param.set(StatPropertyKey::itemId, item_id);
    param.set(StatPropertyKey::itemCategory, item_category);
    param.set(StatPropertyKey::contentType, content_type);
    return param.record(Event(Event::Case::view_item, {
        {"item_id", Variant(item_id)},
        {"item_category", Variant(item_category)},
        {"content_type", Variant(content_type)}
    }));
}

KOZStatisticsData EventBuilder::share(std::string_view screen, std::int64_t item_id) {
    Parameters param(screen);
    param.set(StatPropertyKey::itemId, item_id);
    return param.record(Event(Event::Case::share, {{"item_id", Variant(item_id)}}));
}

KOZStatisticsData EventBuilder::click_reservation(std::string_view screen, std::int64_t item_id,
                                                  std::string_view item_category, std::string_view content_type) {
    Parameters param(screen);
    param.set(StatPropertyKey::itemId, item_id);
    param.set(StatPropertyKey::itemCategory, item_category);
    param.set(StatPropertyKey::contentType, content_type);
    return param.record(Event(Event::Case::click_reservation, {
        {"item_id", Variant(item_id)},
        {"item_category", Variant(item_category)},
        {"content_type", Variant(content_type)}
    }));
}

KOZStatisticsData EventBuilder::click_purchase(std::string_view screen, std::int64_t item_id,
                                               std::string_view item_category, std::string_view content_type) {
    Parameters param(screen);
    param.set(StatPropertyKey::itemId, item_id);
    param.set(StatPropertyKey::itemCategory, item_category);
    param.set(StatPropertyKey::contentType, content_type);
    return param.record(Event(Event::Case::click_purchase, {
        {"item_id", Variant(item_id)},
        {"item_category", Variant(item_category)},
        {"content_type", Variant(content_type)}
    }));
}

KOZStatisticsData EventBuilder::ecommerce_purchase(std::string_view screen, std::int64_t item_id,
                                                   std::string_view item_category, std::string_view content_type,
                                                   double value, std::string_view currency,
                                                   std::int64_t item_quantity) {
    Parameters param(screen);
    param.set(StatPropertyKey::itemId, item_id);
    param.set(StatPropertyKey::itemCategory, item_category);
    param.set(StatPropertyKey::contentType, content_type);
    param.set(StatPropertyKey::value, value);
    param.set(StatPropertyKey::currency, currency);
    param.set(StatPropertyKey::itemQuantity, item_quantity);
    return param.record(Event(Event::Case::ecommerce_purchase, {
        {"item_id", Variant(item_id)},
        {"item_category", Variant(item_category)},
        {"content_type", Variant(content_type)},
        {"value", Variant(value)},
        {"currency", Variant(currency)},
        {"item_quantity", Variant(item_quantity)}
    }));
}

KOZStatisticsData EventBuilder::click_viewamout(std::string_view screen, std::int64_t item_id,
                                                std::string_view item_category, std::string_view content_type) {
    Parameters param(screen);
    param.set(StatPropertyKey::itemId, item_id);
    param.set(StatPropertyKey::itemCategory, item_category);
    param.set(StatPropertyKey::contentType, content_type);
    return param.record(Event(Event::Case::click_viewamout, {
        {"item_id", Variant(item_id)},
        {"item_category", Variant(item_category)},
        {"content_type", Variant(content_type)}
    }));
}

KOZStatisticsData EventBuilder::sign_up(std::string_view screen, std::string_view sign_up_method) {
    Parameters param(screen);
    param.set(StatPropertyKey::signUpMethod, sign_up_method);
    return param.record(Event(Event::Case::sign_up, {{"sign_up_method", Variant(sign_up_method)}}));
}

}  // namespace KOZStatistics2
