/*
 * Gives the place page tests a shared way to check what happened and in which order, as short
 * lines of text. Analytics values pass through placesStep(), which hands place clicks to
 * describe(); routes opened by the navigator are noted into the same recorder by recordRoute().
 * FakePage reports the router's calls through a callback the test supplies. PlacesTest sets up
 * locale, nibs, recorder and navigation stack, and its TearDown undoes the global settings for the
 * next test.
 */
#pragma once

#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/ApplicationState.h"

#include "platform/foundation/dates/Locale.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/analytics/statistics/KOZStatisticsManager.h"
#include "traveler/features/places/KOZCountryCityHeaderView.h"
#include "traveler/features/places/KOZCountryCityPageProtocol.h"
#include "traveler/models/accommodation/KOZExternalHotelInfo.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/navigator/KOZNavigatorProtocol.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/contract/CellNib.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace places_test {

// Only an absent value becomes "-". An empty string stays empty and leaves two spaces in a row or
// one at the end of the line.
inline std::string text(const std::optional<std::string>& value) { return value ? *value : "-"; }

// A first-generation click of the place pages as one short line: the kind,
// then its fields in order, "-" for an absent one.
inline std::string describe(const KOZStatistics::click::CountryCity& click) {
    using C = KOZStatistics::click::CountryCity;
    // The visitor is compiled once for each kind the variant can hold. Because the tests are if
    // constexpr inside a generic lambda, a branch for another kind is discarded, so it may name
    // fields the current kind does not have. Decay strips the const reference before the types are
    // compared.
    return std::visit(
        [](const auto& kind) -> std::string {
            using T = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<T, C::showCountry>) return "showCountry " + kind.country;
            if constexpr (std::is_same_v<T, C::showCity>) return "showCity " + kind.city;
            if constexpr (std::is_same_v<T, C::clickCitySelector>)
                return "clickCitySelector " + kind.channel + " " + text(kind.country) + " " + text(kind.city);
            if constexpr (std::is_same_v<T, C::clickTheme>)
                return "clickTheme " + kind.channel + " " + std::to_string(kind.id);
            if constexpr (std::is_same_v<T, C::clickOffer>)
                return "clickOffer " + kind.channel + " " + std::to_string(kind.id) + " " + text(kind.city);
            if constexpr (std::is_same_v<T, C::clickCalendar>) return "clickCalendar " + kind.channel;
            if constexpr (std::is_same_v<T, C::addToSchedule>)
                return "addToSchedule " + kind.channel + " " + text(kind.start) + " " + text(kind.end);
            if constexpr (std::is_same_v<T, C::removeSchedule>) return "removeSchedule " + kind.channel;
            // The id is optional here, unlike in the offer and hotel clicks, so it is unwrapped by
            // hand: channel "x", no city and id 7 give "clickLandmark x - 7".
            if constexpr (std::is_same_v<T, C::clickLandmark>)
                return "clickLandmark " + kind.channel + " " + text(kind.city) + " " +
                       (kind.id ? std::to_string(*kind.id) : "-");
            if constexpr (std::is_same_v<T, C::clickLandmarksOfCity>)
                return "clickLandmarksOfCity " + kind.channel + " " + text(kind.city);
            // The category comes before the channel here, while the other kinds with a channel put
            // it first. Expected lines have to keep that order.
            if constexpr (std::is_same_v<T, C::clickOffersOfCategory>)
                return "clickOffersOfCategory " + kind.category + " " + kind.channel;
            if constexpr (std::is_same_v<T, C::clickOffersOfCity>)
                return "clickOffersOfCity " + kind.channel + " " + text(kind.city);
            if constexpr (std::is_same_v<T, C::clickHotel>)
                return "clickHotel " + kind.channel + " " + std::to_string(kind.id);
            if constexpr (std::is_same_v<T, C::clickHotelsOfCity>)
                return "clickHotelsOfCity " + kind.channel + " " + text(kind.city);
            if constexpr (std::is_same_v<T, C::clickOffersGroup>)
                return "clickOffersGroup " + kind.channel + " " + kind.group;
            if constexpr (std::is_same_v<T, C::clickCityOfHotels>)
                return "clickCityOfHotels " + kind.channel + " " + text(kind.city);
            if constexpr (std::is_same_v<T, C::clickCalendarOfHotels>) return "clickCalendarOfHotels " + kind.channel;
            if constexpr (std::is_same_v<T, C::searchHotels>)
                return "searchHotels " + kind.channel + " " + text(kind.start) + " " + text(kind.end);
            // Reached by a kind without a branch above. placesStep() uses the same words for
            // clicks outside the place pages, so the two read alike in a recording.
            return "other click";
        },
        click.value);
}

// A first-generation value as a step of the places' analytics: a place
// click described, another click as "other click", an event as "event".
inline std::optional<std::string> placesStep(const KOZStatisticsManagerProtocol& value) {
    // The concrete type is found by casting: first click, then event. A place click is one
    // alternative inside the click's own variant, hence the second look with get_if. A value that
    // is neither gives nullopt, which is not the same as an empty step.
    if (auto click = dynamic_cast<const KOZStatistics::click*>(&value)) {
        if (auto place = std::get_if<KOZStatistics::click::countryCity>(&click->value)) return describe(place->type);
        return "other click";
    }
    if (dynamic_cast<const KOZStatistics::event*>(&value)) return "event";
    return std::nullopt;
}

// Stands in for the country or city page: notes what the router asks of it.
class FakePage : public KOZCountryCityPageProtocol {
public:
    using Note = std::function<void(const std::string&)>;
    // The callback has to be set: calling an empty std::function throws, and the show methods and
    // refresh() call it unchecked.
    explicit FakePage(Note note) : note_(std::move(note)) {}

    // Public state for a test to set or read. The setter below only stores the flag and notes
    // nothing, so a change of it does not show among the notes.
    bool shouldReloadTableView = true;
    std::shared_ptr<KOZCountryCityHeaderView> header = std::make_shared<KOZCountryCityHeaderView>();
    // Null until a test assigns it, and handed out as it is by pageNavigationController().
    std::shared_ptr<UINavigationController> navigation;

    void setShouldReloadTableView(bool value) override { shouldReloadTableView = value; }
    void showSelectCity(const std::shared_ptr<KOZCountry>& country, const std::shared_ptr<KOZCity>& city) override {
        note_("showSelectCity " + (country ? country->keyName() : "-") + " " +
                         (city ? city->keyName() : "-"));
    }
    // The partner id is noted as given; an empty one leaves a space at the end of the line.
    void showSelectCityForSearchingHotel(const std::shared_ptr<KOZCountry>& country, const std::string& ufi) override {
        note_("showSelectCityForSearchingHotel " + (country ? country->keyName() : "-") + " " + ufi);
    }
    void showReservationLodgeCalendarView(const std::shared_ptr<KOZExternalHotelInfo>& info) override {
        // Two absences are told apart: no info at all is "none", an info without a check-in date
        // is "-".
        note_(std::string("showReservationLodgeCalendarView ") + (info ? text(info->checkin()) : "none"));
    }
    void refresh(bool isNeedLoadingPlaceHolder) override {
        note_(std::string("refresh ") + (isNeedLoadingPlaceHolder ? "placeholder" : "spinner"));
    }
    std::shared_ptr<KOZCountryCityHeaderView> headerView() const override { return header; }
    std::shared_ptr<UINavigationController> pageNavigationController() const override { return navigation; }

private:
    Note note_;
};

// A request test that pins the device to Korean, records analytics in
// order, and shows a navigation stack in a window so routes can open.
class PlacesTest : public ScreenTest {
protected:
    // The base class sets up first, since the window and the recorder are used right after it. The
    // recorder is made before the navigation stack, so what showing the stack posts is recorded
    // too; a test that does not want it calls freshAnalytics() again.
    void SetUp() override {
        ScreenTest::SetUp();
        Locale::setCurrent(Locale("ko_KR"));
        registerCellNibs();
        registerCarouselCellNibs();
        freshAnalytics();
        root = std::make_shared<UIViewController>();
        navigation = window.showInNavigation(root);
    }
    void TearDown() override {
        // The handlers capture this fixture, so each pattern is overwritten with null before the
        // fixture is gone. The controllers are then released before the base class tears down.
        for (const auto& pattern : registered_) navigator().register_(pattern, nullptr);
        navigation.reset();
        root.reset();
        ScreenTest::TearDown();
        Locale::setCurrent(std::nullopt);
        UINib::unregisterAll();
    }

    // Notes "open <link>" (a web page: "web <address> <title>") for every
    // screen the navigator makes for the pattern, and makes a bare screen.
    void recordRoute(const std::string& pattern) {
        // Remembers the pattern for TearDown. A pattern recorded twice is listed twice and simply
        // cleared twice.
        registered_.push_back(pattern);
        navigator().register_(pattern, [this](const URLConvertible& url, const URLMatchValues&,
                                              const std::any& context) -> std::shared_ptr<UIViewController> {
            // The context decides the form of the note: a web link is noted by its own address and
            // title, "-" standing for a missing address, and the rest by the URL that was opened.
            if (const auto* link = routeContext<KOZWebLink>(context)) {
                const auto address = link->type().url();
                // The recorder is looked up through the fixture when the route opens, not when it
                // is registered. Routes recorded before a freshAnalytics() therefore write to the
                // new recorder.
                analytics->note("web " + (address ? address->absoluteString() : "-") + " " + link->type().title());
            } else {
                analytics->note("open " + url.urlStringValue());
            }
            // A plain controller is enough for the navigator to open, so the real screen behind
            // the route is not built.
            return std::make_shared<UIViewController>();
        });
    }

    // Every analytics value in the order posted (placesStep), records as
    // "fir:<name>", and the steps a test notes in between; a new, empty
    // recorder in place of the last leaves out what came before.
    void freshAnalytics() {
        // Installs the recorder first and takes the pointer after it; the other way round,
        // analytics would still point to the previous recorder.
        recordStatistics(placesStep, RecordingStatistics::recordName);
        analytics = statistics;
    }

    std::shared_ptr<RecordingStatistics> analytics;
    std::shared_ptr<UIViewController> root;
    std::shared_ptr<UINavigationController> navigation;

private:
    std::vector<std::string> registered_;
};

}  // namespace places_test
