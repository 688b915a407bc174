/*
 * Presents the city selector over a host screen, with a test server giving the answers, and checks
 * its rows, marks, scroll position, requests and reported choices. open() ties the screen's two
 * handlers to the fixture's choices and loaded lists and then presents; shown() and centredRow()
 * read the outcome back. A request started by presenting is still unanswered when open() returns,
 * so replies are set before open() and loaded rows are read after waitForRequests(). Section 0
 * holds the header and section 1 the choices, where a popular list puts the all-cities row first
 * and a hotel list starts with its first city.
 */
#include "traveler/features/places/KOZSelectCityViewController.h"

#include "tests/support/ApiTestEnvironment.h"
#include "tests/traveler/features/places/PlacesScreenTestSupport.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/TestSupport.h"

#include "platform/json/JSON.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZSelectCellTopTableViewCell.h"
#include "traveler/ui/cells/generic/KOZSelectTableViewCell.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using ViewType = KOZSelectCityViewModel::ViewType;
using Cities = std::vector<std::shared_ptr<KOZCity>>;
// Serves both as the key of the canned reply and as the text compared with a request's method and
// path, so it keeps the form "METHOD path". The query is not part of it: popular and hotel lists
// are answered under the same key.
constexpr const char* kPopularPath = "GET /v2/countries/popular-cities";

// Builds the model by parsing JSON text, so a field left out here is truly absent rather than
// empty. The arguments are pasted in unescaped; a quote or backslash in one of them would break
// the JSON.
std::shared_ptr<KOZCity> city(const std::string& key, std::optional<std::string> name = std::nullopt,
                              std::optional<std::string> ufi = std::nullopt) {
    std::string json = R"({"key_name": ")" + key + "\"";
    if (name) json += R"(, "name": ")" + *name + "\"";
    if (ufi) json += R"(, "ufi": ")" + *ufi + "\"";
    return makeModel<KOZCity>(JSON::parse(json + "}"));
}

// Twelve cities of Japan, "c0" to "c11" named "도시0" to "도시11", the odd
// ones with the partner id "u<n>".
Cities twelve() {
    // Number and position agree, which the row numbers in the tests rely on: c4 is at index 4, so
    // it is row 5 of a popular list, after the all-cities row, and row 4 of a hotel list.
    Cities list;
    for (int n = 0; n < 12; ++n)
        list.push_back(city("c" + std::to_string(n), "도시" + std::to_string(n),
                            n % 2 ? std::optional<std::string>("u" + std::to_string(n)) : std::nullopt));
    return list;
}

// A popular-cities answer listing the cities with their names and partner ids.
std::string citiesAnswer(const Cities& list) {
    std::string items;
    for (const auto& one : list) {
        // The comma goes before each item but the first. A missing name is written as an empty
        // one, while an empty partner id leaves the field out: c0 gets no "ufi", c1 gets "u1".
        // Values are pasted in unescaped, as in city().
        items += (items.empty() ? "" : ",") + std::string(R"({"key_name": ")") + one->keyName() + R"(", "name": ")" +
                 one->name().value_or("") + "\"" + (one->ufi().empty() ? "" : R"(, "ufi": ")" + one->ufi() + "\"") + "}";
    }
    return R"({"city_infos": [)" + items + "]}";
}

// The selector presented over a host screen in a key window.
class SelectCityTest : public PlacesScreenTest {
protected:
    // Makes a new screen on each call and drops the fixture's hold on the last one. The choices
    // and loaded lists are not cleared, so a test that opens several screens clears the list it
    // checks and dismisses the old screen first.
    std::shared_ptr<KOZSelectCityViewController> open(KOZSelectCityViewParam param) {
        screen = std::make_shared<KOZSelectCityViewController>();
        screen->viewParam = std::move(param);
        // A null city means the all-cities row and is noted as "all"; otherwise the key is noted.
        screen->selectHandler = [this](const std::shared_ptr<KOZCity>& chosen) {
            choices.push_back(chosen ? chosen->keyName() : "all");
        };
        // Notes the size of the list handed back, or -1 when the handler runs without a list. An
        // empty list (0), a missing one (-1) and a handler that never ran (no entry) can thus be
        // told apart.
        screen->updatedDataHandler = [this](const std::optional<Cities>& list) {
            loaded.push_back(list ? static_cast<int>(list->size()) : -1);
        };
        // Presenting comes last because it starts the loading: the parameter and both handlers
        // have to be in place by then.
        host->present(screen, false);
        return screen;
    }
    std::shared_ptr<UITableView> table() { return screen->tableView; }
    TableViewDataSource& rows() { return screen->viewModel->rows(); }
    // The rows as texts: the header as "title | subtitle", a choice as its
    // title, with " *" when marked.
    std::vector<std::string> shown() {
        // Reads the view model's items, not the cells, so rows scrolled out of view are included.
        // An item of neither kind is skipped without a trace.
        std::vector<std::string> out;
        for (const auto& section : rows().sections()) {
            for (const auto& item : section->items) {
                if (auto top = std::dynamic_pointer_cast<KOZSelectCellTopTableViewCellModel>(item)) {
                    out.push_back(top->title + " | " + top->subTitle);
                } else if (auto choice = std::dynamic_pointer_cast<KOZSelectTableViewCellModel>(item)) {
                    out.push_back(choice->title + (choice->selected ? " *" : ""));
                }
            }
        }
        return out;
    }
    // The row of the city section at the middle of the table's visible area.
    int centredRow() {
        auto list = table();
        // The content offset is the top of the visible area, so half the height is added. With an
        // offset of 100 and a height of 400 the middle is 300.
        const CGFloat middle = list->contentOffset().y + list->bounds().size.height / 2;
        for (int row = 0; row < list->numberOfRows(1); ++row) {
            const CGRect rect = list->rectForRow(IndexPath{row, 1});
            // The lower edge is excluded so that a middle falling on a border belongs to one row:
            // at 300, a row from 300 to 350 matches and one from 250 to 300 does not.
            if (rect.minY() <= middle && middle < rect.maxY()) return row;
        }
        // No city row covers the middle, as when the list is short or empty. No expected row is
        // negative, so this fails the comparison.
        return -1;
    }

    std::shared_ptr<KOZSelectCityViewController> screen;
    std::vector<std::string> choices;
    std::vector<int> loaded;
};

// One opening of the selector with the marked rows it should show, in list order, each with its "
// *" ending.
struct MarkingCase {
    const char* name;
    KOZSelectCityViewParam param;
    std::vector<std::string> expected;
    // The city row at the middle of what is shown; none: the list rests at
    // its top, unscrolled.
    std::optional<int> centred;
};

class SelectCityMarkingTest : public SelectCityTest, public WithCase<MarkingCase> {};

CASE_TEST(SelectCityMarkingTest, MarksTheCurrentCityAndCentresItsRow) {
    const auto& param = GetParam();
    // Hotel lists always load: their answer is the same list.
    const bool hotels = param.param.viewType == ViewType::bookingHotels;
    // The reply is set before open(), since presenting sends the request. The list is dereferenced
    // here, so a hotel case has to carry one; the instantiation below fills it in.
    if (hotels) apiServer().setReply(kPopularPath, ApiTestServer::envelope(200, "", citiesAnswer(*param.param.cities)));
    open(param.param);
    if (hotels) {
        ASSERT_TRUE(waitForRequests(1));
    }
    // Collects all the marked rows, not just the first, so a surplus mark fails the case as well
    // as a missing one.
    std::vector<std::string> marked;
    for (const auto& row : shown())
        if (row.ends_with(" *")) marked.push_back(row);
    EXPECT_EQ(marked, param.expected);
    // At rest the offset is the negated top inset, not 0, because the content begins below the
    // inset.
    if (param.centred) EXPECT_EQ(centredRow(), *param.centred);
    else EXPECT_EQ(table()->contentOffset().y, -table()->adjustedContentInset().top);
}

std::vector<MarkingCase> markingCases() {
    auto japan = KOZCountry::make("japan", "일본");
    const Cities list = twelve();
    // Index 9 gets the key c4 a second time. Both rows are marked, and the later one is centred:
    // index 9 plus the all-cities row makes row 10.
    Cities twice = list;
    twice[9] = city("c4", "도시4 다시");
    return {
        {"PopularWithoutCity", KOZSelectCityViewParam::make(ViewType::popular, japan, nullptr, list),
         {"전체 도시 (일본) *"}, std::nullopt},
        {"PopularWithCityAtFour", KOZSelectCityViewParam::make(ViewType::popular, japan, city("c4"), list),
         {"도시4 *"}, 5},
        {"CityNotListed", KOZSelectCityViewParam::make(ViewType::popular, japan, city("seoul"), list), {}, std::nullopt},
        {"TwoListedWithTheKeyTheLaterCentred", KOZSelectCityViewParam::make(ViewType::popular, japan, city("c4"), twice),
         {"도시4 *", "도시4 다시 *"}, 10},
        {"HotelsByPartnerId", KOZSelectCityViewParam::hotels(japan, "u7"), {"도시7 *"}, std::nullopt},
    };
}

INSTANTIATE_CASES(Lists, SelectCityMarkingTest, [] {
  // back() has to be the hotel case, so that case stays last in markingCases(). Its u7 belongs to
  // c7, since the odd cities carry partner ids; the row is marked but the list stays at its top.
  auto cases = markingCases();
  // The hotel opener lists nothing itself; its list is the answer.
  cases.back().param.cities = twelve();
  return cases;
}(),
                  [](const ::testing::TestParamInfo<MarkingCase>& info) { return std::string(info.param.name); });

TEST_F(SelectCityTest, TextsFollowTheListKindAndNamesMayBeMissing) {
    // The country has no name, so the header begins with a space and the brackets are empty; the
    // city without a name is an empty row. With no current city the mark falls on the all-cities
    // row.
    open(KOZSelectCityViewParam::make(ViewType::popular, KOZCountry::make("japan"), nullptr, Cities{city("x")}));
    EXPECT_EQ(shown(), (std::vector<std::string>{" 도시 선택 | 의 다른 도시 페이지로 이동합니다.", "전체 도시 () *", ""}));
    EXPECT_TRUE(apiServer().requests().empty()) << "a list at hand is not asked again";
}

TEST_F(SelectCityTest, AMissingListIsLoadedHandedBackAndAppended) {
    apiServer().setReply(kPopularPath, ApiTestServer::envelope(200, "", citiesAnswer(Cities{city("osaka", "osaka"), city("tokyo", "tokyo")})));
    open(KOZSelectCityViewParam::make(ViewType::popular, KOZCountry::make("japan", "일본"), city("tokyo")));
    EXPECT_EQ(screen->state(), RequestState::isLoading);
    // Before the answer there are only the header and the all-cities row. The latter is unmarked,
    // because a current city was given even though its row is not there yet.
    EXPECT_EQ(shown(), (std::vector<std::string>{"일본 도시 선택 | 일본의 다른 도시 페이지로 이동합니다.", "전체 도시 (일본)"}));
    ASSERT_TRUE(waitForRequests(1));
    const auto request = apiServer().requests().front();
    EXPECT_EQ(request.method + " " + request.path, kPopularPath);
    EXPECT_EQ(sortedQuery(request), "key_name=japan");
    EXPECT_EQ(screen->state(), RequestState::loaded);
    EXPECT_EQ(loaded, std::vector<int>{2});
    // The loaded cities follow the rows already built, and the mark is set by key once tokyo has
    // arrived.
    EXPECT_EQ(shown(), (std::vector<std::string>{"일본 도시 선택 | 일본의 다른 도시 페이지로 이동합니다.", "전체 도시 (일본)", "osaka",
                                                 "tokyo *"}));
}

TEST_F(SelectCityTest, AHotelListAsksForHotelCitiesAndStartsFromNone) {
    apiServer().setReply(kPopularPath, ApiTestServer::envelope(200, "", citiesAnswer(Cities{})));
    auto param = KOZSelectCityViewParam::hotels(KOZCountry::make("japan", "일본"), "u1");
    // A city handed in with a hotel list must not show up: the list is asked for anyway and its
    // empty answer leaves the header alone, without an all-cities row.
    param.cities = Cities{city("stale")};
    open(param);
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(sortedQuery(apiServer().requests().front()), "hotel=true&key_name=japan");
    // An empty answer is still handed back, as a list of 0; an answer without a model, tested
    // next, calls no handler.
    EXPECT_EQ(loaded, std::vector<int>{0});
    EXPECT_EQ(shown(), (std::vector<std::string>{"일본 도시 선택 | 숙소를 검색할 도시를 선택해주세요."}));
    EXPECT_EQ(screen->state(), RequestState::loaded);
}

TEST_F(SelectCityTest, EveryAnswerEndsLoadingAndKeepsTheRowsBuiltSoFar) {
    struct Case {
        const char* name;
        ApiTestServer::Reply reply;
        bool alert;
    };
    // Both answers end the loading, but only the failure raises an alert. A successful envelope
    // holding null is passed over silently.
    const Case cases[] = {
        {"no model", ApiTestServer::envelope(200, "", "null"), false},
        {"failure", ApiTestServer::envelope(500, "서버 오류"), true},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        apiServer().reset();
        apiServer().setReply(kPopularPath, one.reply);
        loaded.clear();
        open(KOZSelectCityViewParam::make(ViewType::popular, KOZCountry::make("japan", "일본")));
        ASSERT_TRUE(waitForRequests(1));
        EXPECT_EQ(screen->state(), RequestState::loaded) << "the sheet can be closed";
        EXPECT_TRUE(loaded.empty());
        // The two rows are the header and the all-cities row, built before the request was
        // answered.
        EXPECT_EQ(shown().size(), 2u);
        EXPECT_EQ(std::dynamic_pointer_cast<UIAlertController>(screen->presentedViewController()) != nullptr, one.alert);
        // The host has to be free before the next case presents on it; advancing the manual clock
        // lets the dismissal finish.
        host->dismiss(false);
        RunLoop::main().advance(0.5);
    }
}

TEST_F(SelectCityTest, KeysHoldingQuerySignsTravelAsOneValue) {
    apiServer().setReply(kPopularPath, ApiTestServer::envelope(200, "", citiesAnswer(Cities{})));
    // Pasted raw into a URL, this key would end at "&", add a hotel=true item and lose the rest as
    // a fragment. The one query item checked below shows that it was escaped.
    open(KOZSelectCityViewParam::make(ViewType::popular, KOZCountry::make("a&hotel=true#b/c", "이름")));
    ASSERT_TRUE(waitForRequests(1));
    const auto request = apiServer().requests().front();
    EXPECT_EQ(request.path, "/v2/countries/popular-cities");
    ASSERT_EQ(request.queryItems.size(), 1u);
    EXPECT_EQ(request.queryItems.front(), (std::pair<std::string, std::string>{"key_name", "a&hotel=true#b/c"}));
}

TEST_F(SelectCityTest, TheFirstTapOnACityIsReportedOnceWithItsCity) {
    struct Case {
        const char* name;
        KOZSelectCityViewParam param;
        int row;
        const char* choice;
    };
    auto japan = KOZCountry::make("japan", "일본");
    // The same row number means different cities: in a popular list row 0 is all cities and row 3
    // is c2, while in a hotel list row 0 is c0 and row 3 is c3.
    const Case cases[] = {
        {"all cities", KOZSelectCityViewParam::make(ViewType::popular, japan, nullptr, twelve()), 0, "all"},
        {"popular row 3 is the third city", KOZSelectCityViewParam::make(ViewType::popular, japan, nullptr, twelve()), 3,
         "c2"},
        {"hotel row 3 is the fourth city", KOZSelectCityViewParam::hotels(japan, "u1"), 3, "c3"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        apiServer().reset();
        apiServer().setReply(kPopularPath, ApiTestServer::envelope(200, "", citiesAnswer(twelve())));
        choices.clear();
        open(one.param);
        // Hotel rows exist only once the answer is in, so tapping has to wait for it; the popular
        // cases bring their list along.
        if (one.param.viewType == ViewType::bookingHotels) {
            ASSERT_TRUE(waitForRequests(1));
        }
        // Brings the row into view first, because a table returns cells only for visible rows.
        table()->scrollToRow(IndexPath{one.row, 1}, UITableViewScrollPosition::middle, false);
        (void)table()->userSelectRow(IndexPath{0, 0});
        EXPECT_TRUE(choices.empty()) << "the header is no choice";
        EXPECT_TRUE(table()->userSelectRow(IndexPath{one.row, 1}));
        auto cell = std::dynamic_pointer_cast<KOZSelectTableViewCell>(table()->cellForRow(IndexPath{one.row, 1}));
        ASSERT_TRUE(cell);
        EXPECT_FALSE(cell->checkImageView.lock()->isHidden());
        (void)table()->userSelectRow(IndexPath{one.row == 0 ? 1 : 0, 1});
        // The second tap goes to a different row, row 1 after row 0 and row 0 otherwise, so a
        // repeated report would show up as another entry.
        EXPECT_EQ(choices, std::vector<std::string>{one.choice}) << "a second tap is ignored";
        host->dismiss(false);
        RunLoop::main().advance(0.5);
    }
}

TEST_F(SelectCityTest, APressedRowShowsItsMarkOnlyWhileHeldUnlessItIsTheCurrentCity) {
    auto japan = KOZCountry::make("japan", "일본");
    open(KOZSelectCityViewParam::make(ViewType::popular, japan, city("c0"), twelve()));
    // Reads the check image of the visible cell. A row without a cell counts as unmarked, so the
    // row is scrolled into view before this is used.
    auto check = [&](int row) {
        auto cell = std::dynamic_pointer_cast<KOZSelectTableViewCell>(table()->cellForRow(IndexPath{row, 1}));
        return cell ? !cell->checkImageView.lock()->isHidden() : false;
    };
    struct Case {
        const char* name;
        int row;
        bool afterRelease;
    };
    // Row 1 is c0, the current city, after the all-cities row; its mark has to outlast the
    // release. Row 3 is c2 and loses its mark again.
    for (const Case& one : {Case{"another city", 3, false}, Case{"the current city", 1, true}}) {
        SCOPED_TRACE(one.name);
        table()->scrollToRow(IndexPath{one.row, 1}, UITableViewScrollPosition::middle, false);
        // The highlight callbacks are called directly, without a tap, so nothing may be chosen;
        // the last check of the test holds that.
        screen->didHighlightRowAt(*table(), IndexPath{one.row, 1});
        EXPECT_TRUE(check(one.row));
        screen->didUnhighlightRowAt(*table(), IndexPath{one.row, 1});
        EXPECT_EQ(check(one.row), one.afterRelease);
    }
    EXPECT_TRUE(choices.empty());
}

TEST_F(SelectCityTest, CloseLeavesWithoutAChoice) {
    open(KOZSelectCityViewParam::make(ViewType::popular, KOZCountry::make("japan", "일본"), nullptr, twelve()));
    auto close = screen->closeButton.lock();
    ASSERT_TRUE(close);
    EXPECT_EQ(close->accessibilityIdentifier(), "selectCity.close");
    close->sendActions(UIControlEvents::touchUpInside);
    // The dismissal ends only as the clock moves on, so the host is checked after advancing it.
    RunLoop::main().advance(0.5);
    EXPECT_FALSE(host->presentedViewController());
    EXPECT_TRUE(choices.empty());
}

}  // namespace
