/*
 * Builds the ground the offer list page tests stand on. Small builders turn JSON text into models
 * and server answers, readers turn the requests and analytics that were recorded into plain
 * strings, and the fixture shows a page in a navigation stack. A test puts its replies in place,
 * calls open(), waits for the page to be loaded, then compares short strings such as the one
 * rows() makes. The recorded requests, replies and events are shared by the whole process, so what
 * an earlier step left behind counts until it is reset.
 */
#pragma once

// The offer list page under test: its answers, the analytics it posts and
// the fixture that hosts it in a window with the API stand-in.

#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ScreenTest.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/sdk/Answers.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/sdk/Tallyra.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controls/UIButton.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/features/offer_list/KOZOfferListNibs.h"
#include "traveler/features/offer_list/KOZOffersListCalendarViewController.h"
#include "traveler/features/offer_list/KOZOfferListV3ViewController.h"
#include "traveler/features/offer_list/cells/KOZOfferListHorizontalCollectionTableViewCell.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/catalogue/KOZOffers.h"
#include "traveler/ui/base/ModalTransitionAnimator.h"
#include "traveler/models/common/KOZLandmark.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/cells/carousel/offer_list/KOZOfferListFilterButtonCellViewModel.h"
#include "traveler/ui/cells/carousel/offer_list/KOZOfferListGuideTourOptionButtonCellViewModel.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/cells/generic/KOZProductTopBannerTableViewCell.h"
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCellModel.h"
#include "traveler/ui/cells/support/KOZChooseItemListViewController.h"
#include "traveler/ui/cells/support/KOZOffersListOrderingViewController.h"
#include "traveler/ui/kit/empty/KOZNoDataEmptyView.h"

#include <algorithm>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_offer_list_v3_view_controller_tests {

namespace {

using ListType = Parameters::OfferList::ListType;
using Page = KOZOfferListV3ViewController;
using Section = Page::Section;

// Text that does not parse becomes an empty JSON value, so a slip in a fixture's JSON shows up as
// a model built from nothing and not as a parse error here.
template <class T>
std::shared_ptr<T> model(const std::string& json) {
    return makeModel<T>(JSON::parse(json).value_or(JSON()));
}

std::shared_ptr<KOZCountry> japan(const std::string& name = "일본") {
    return model<KOZCountry>(R"({"key_name": "japan", "name": ")" + name + R"("})");
}
std::shared_ptr<KOZCity> tokyo() { return model<KOZCity>(R"({"key_name": "tokyo", "name": "도쿄"})"); }
// The parameter is the query the list starts with; nullopt means the traveller has chosen no
// filter.
ListType tabList(std::optional<Variant::Map> parameter = std::nullopt) {
    return ListType::offerListTab{japan(), tokyo(), std::move(parameter)};
}
ListType themeList() { return ListType::themeOfferList{model<KOZTheme>(R"({"id": 31, "title": "벚꽃"})"), std::nullopt}; }

// One answered page: `count` offers numbered from `first` (each of type
// "tour" in the category "ticket"), then any further members.
std::string answer(int current, int total, int count, int first = 1, const std::string& more = "") {
    std::string offers;
    // A count of 3 from first 3 gives the ids 3, 4 and 5, so the rows of two pages can be told
    // apart by id; a count of 0 leaves the array empty.
    for (int id = first; id < first + count; ++id)
        offers += (offers.empty() ? "" : ",") + std::string(R"({"id": )") + std::to_string(id) +
                  R"(, "type": "tour", "category_info": {"code": "ticket"}})";
    // The further members are pasted in as raw JSON after the pagination, so they must come as
    // complete "name": value text without braces or a leading comma.
    return R"({"offers": [)" + offers + R"(], "pagination": {"current_page": )" + std::to_string(current) +
           R"(, "total_pages": )" + std::to_string(total) + "}" + (more.empty() ? "" : ", " + more) + "}";
}
const std::string kLandmarks = R"("landmarks": [{"key_name": "shibuya", "id": 7, "name": "시부야"}])";

// The reply is keyed by method and path alone. Every page of a list therefore gets the same body
// until the reply is replaced, whatever page number the query asks for.
void reply(const std::string& path, const std::string& data) {
    apiServer().setReply("GET " + path, ApiTestServer::envelope(200, "", data));
}

// Paths are compared whole, so requests to "/v2/offers/nearby" do not count among those to
// "/v2/offers". The order of the server's record is kept.
std::vector<ApiTestServer::Request> requestsTo(const std::string& path) {
    std::vector<ApiTestServer::Request> found;
    for (const auto& request : apiServer().requests())
        if (request.path == path) found.push_back(request);
    return found;
}

std::string queryValue(const ApiTestServer::Request& request, const std::string& key) {
    for (const auto& [k, v] : request.queryItems)
        if (k == key) return v;
    return "<none>";
}

std::vector<std::string> firNames() {
    std::vector<std::string> names;
    for (const auto& event : FIRAnalytics::loggedEvents()) names.push_back(event.name);
    return names;
}
std::vector<std::string> qxNames() {
    std::vector<std::string> names;
    for (const auto& event : Tallyra::sentEvents()) names.push_back(event.name);
    return names;
}
long qxCount(const std::string& name) {
    auto names = qxNames();
    return std::count(names.begin(), names.end(), name);
}
// A screen-named (second-generation) event's parameters.
std::optional<Variant::Map> firEvent(const std::string& name) {
    // The first matching event wins, and one of the same name without a screen is passed over. A
    // test that expects a later event has to reset the log first.
    for (const auto& event : FIRAnalytics::loggedEvents())
        if (event.name == name && event.parameters.contains("firebase_screen")) return event.parameters;
    return std::nullopt;
}
// An event's parameters as "key=value" in key order.
std::string pairs(const std::optional<Variant::Map>& map) {
    if (!map) return "<none>";
    std::string out;
    // Values that hold no text are written by describe(), so a number or list still appears in the
    // compared string.
    for (const auto& [key, value] : *map)
        out += (out.empty() ? "" : " ") + key + "=" + (value.text() ? *value.text() : value.describe());
    return out;
}

// Every label text under a view, depth first.
std::string labels(const std::shared_ptr<UIView>& view) {
    // A missing view reads as no text, which lets a page without a title view be compared with "".
    if (!view) return "";
    std::string text;
    if (auto label = std::dynamic_pointer_cast<UILabel>(view); label && label->text()) text += *label->text();
    for (const auto& child : view->subviews()) text += labels(child);
    return text;
}

// Owns the page and its navigation stack for one test. Both are kept as members so that a test can
// also let go of them and check what the handlers of a vanished page still do.
class OfferListPageTest : public ScreenTest {
protected:
    OfferListPageTest() : ScreenTest(ManualTime{}) {}
    void SetUp() override {
        ScreenTest::SetUp();
        // Both logs are static, so events left by an earlier test would otherwise be counted in
        // this one.
        Tallyra::resetForTesting();
        Answers::resetForTesting();
        // The nibs have to be known before a page loads its table, so they are registered here and
        // not in open().
        registerCellNibs();
        registerOfferListNibs();
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // The hooks a test installed capture its locals, which are gone by now.
        if (page && page->viewModel) page->viewModel->dataUpdatedHandler = nullptr;
        resetFeatureScreensForTesting();
        RunLoop::main().advance(1);
        ScreenTest::TearDown();
    }

    // Shows a page of `type` in a navigation stack; `before` plays the
    // creator. Waits for the first page unless told not to.
    std::shared_ptr<Page> open(ListType type, const std::function<void(Page&)>& before = nullptr, bool wait = true) {
        // Each call makes a new page and forgets the last one, so a loop over cases can call
        // open() once for each. The server's record is not cleared here; a case that counts
        // requests resets it beforehand.
        page = std::make_shared<Page>();
        page->viewParam = KOZOfferListV3ViewParam{std::move(type)};
        // The creator's part runs after the input is set and before the page is put on screen, so
        // offers handed in and handlers are in place when the view loads.
        if (before) before(*page);
        navigation = window.showInNavigation(page);
        page->loadViewIfNeeded();
        if (wait) waitForThePage();
        return page;
    }
    // Until the page has its answer in.
    void waitForThePage() { EXPECT_TRUE(runMainUntil([&] { return page->state() == RequestState::loaded; })); }
    // Accepts more requests than asked for, so exact counts have to be checked separately.
    void waitForRequests(const std::string& path, std::size_t count) {
        EXPECT_TRUE(runMainUntil([&] { return requestsTo(path).size() >= count; })) << path;
    }

    // The value of the enum is the section's index in the data source, and the same cast makes the
    // index paths in the tests.
    std::shared_ptr<TableViewSection> section(Section which) const {
        return page->dataSource->section(static_cast<int>(which));
    }
    // The section's rows in short: "O3" an offer row with its line, "o3"
    // one without, "L" the landmark strip, "more"/"end" the last row,
    // "banner", "tour"/"filter" the header menus.
    std::string rows(Section which) const {
        // A page of two offers followed by the strip reads "O1 O2 L". An item of an unknown kind
        // reads "?", so it cannot slip through a comparison unseen.
        std::string out;
        for (const auto& item : section(which)->items) {
            std::string text = "?";
            if (auto offer = std::dynamic_pointer_cast<KOZCountryCityOfferTableViewCellModel>(item))
                text = (offer->isShowBottomLine ? "O" : "o") + std::to_string(offer->attributes.offerID);
            else if (std::dynamic_pointer_cast<KOZOfferListHorizontalCollectionTableViewCellModel>(item))
                text = "L";
            else if (auto more = std::dynamic_pointer_cast<KOZMoreTableViewModel>(item))
                text = more->more ? "more" : "end";
            else if (std::dynamic_pointer_cast<KOZProductTopBannerTableViewCellModel>(item))
                text = "banner";
            else if (std::dynamic_pointer_cast<KOZOfferListGuideTourOptionButtonCellViewModel>(item))
                text = "tour";
            else if (std::dynamic_pointer_cast<KOZOfferListFilterButtonCellViewModel>(item))
                text = "filter";
            out += (out.empty() ? "" : " ") + text;
        }
        return out;
    }
    // Picks out the items of one kind in their order, skipping the rest, so an index into the
    // result is not a row number.
    template <class T>
    std::vector<std::shared_ptr<T>> items(Section which) const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& item : section(which)->items)
            if (auto typed = std::dynamic_pointer_cast<T>(item)) found.push_back(typed);
        return found;
    }
    // A view that is gone reads "hidden" like one that is hidden, while a visible view without a
    // title reads "".
    std::string emptyTitle() const {
        auto empty = page->emptyView.lock();
        if (!empty || empty->isHidden()) return "hidden";
        auto title = empty->titleLabel.lock();
        return title && title->text() ? *title->text() : "";
    }
    // Tests compare the shown title with this one, so the empty view's kind is recognised by its
    // text.
    static std::string titleOf(KOZNoDataEmptyView::ViewType type) { return KOZNoDataEmptyView::content(type).title; }

    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<Page> page;
};

}  // namespace

}  // namespace koz_offer_list_v3_view_controller_tests
