// End to end, in process, at 375 and 320 points: the console touches the
// application's screens as a finger does. A control no finger reaches (a
// heart under the tab bar or below the screen's edge, the guide's message
// button under the floating booking button) is refused with one line
// saying what lies over it, and nothing is touched (the heart keeps its
// picture); once a scroll brings it clear, the same tap presses it. A word
// printed over a control names what a finger on it presses (the offer
// list's sort and filter). An answer that names several rows is one line.
//
// One launch per process: a case runs in a child of this program
// (`--case NAME`, the screen's width set for it), which prints one line
// per fault and ends with "done".
#include "tests/e2e/ConsoleReach.h"
#include "tests/support/CaseTable.h"
#include "traveler/app/console/AppConsole.h"
#include "traveler/app/console/ScreenPrinter.h"
#include "traveler/app/console/ScreenWalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace koz_console_finger_tests {

// A command and what it answers: exactly that, or, where the answer ends
// in "*", a line starting so; then texts the screen on top prints.
struct FingerStep {
    std::string command;
    std::string answer;
    std::vector<std::string> printed{};
};

struct FingerCase {
    const char* name;
    int width;
    bool signedIn;
    std::vector<FingerStep> steps;
};

const std::string kHeartOn = "button [img: ic_wish_on] 4.0/0.0:1\n";
const std::string kHeartOff = "button [img: ic_wish_off] 4.0/0.0:1\n";
const std::string kUnwished = "toast \"위시리스트에서 제외되었습니다.\"\n";

std::vector<FingerStep> sortAndFilter() {
    return {{"open koz://offers?country=japan&city=osaka", "presented KOZOfferListContainerViewController*",
             {"#filterBar.sort\n  label \"인기순\""}},
            {"tap 인기순", "presented KOZOffersListOrderingViewController\n"},
            {"back", ""},
            {"tap 필터", "presented KOZCountryCityFilterViewController \"필터\"*"},
            {"back", ""},
            {"tap 날짜", "presented KOZOffersListCalendarViewController*"}};
}


const std::vector<FingerCase>& fingerCases() {
    static const std::vector<FingerCase> cases = {
        {"TheHomesHeartUnderTheTabBar", 375, true,
         {{"tap 4.0/0.0:1", "tap: 4.0/0.0:1 lies under the tab bar; scroll to bring it clear\n", {kHeartOn}},
          {"scroll", ""},
          {"tap 4.0/0.0:1", kUnwished, {kHeartOff}}}},
        {"TheHomesHeartBelowTheScreensEdge", 320, true,
         {{"tap 4.0/0.0:1", "tap: 4.0/0.0:1 lies off the screen; scroll to bring it clear\n", {kHeartOn}},
          {"scroll", ""},
          {"tap 4.0/0.0:1", kUnwished, {kHeartOff}}}},
        {"TheWishListsHeartUnderTheTabBar", 375, true,
         {{"tap 위시리스트", ""},
          {"tap 2.2/0.0:1", "tap: 2.2/0.0:1 lies under the tab bar; scroll to bring it clear\n",
           {"button [img: ic_wish_off] #tile.heart 2.2/0.0:1\n"}},
          {"scroll", ""},
          {"tap 2.2/0.0:1", "toast \"위시리스트에 추가되었습니다.\"\n",
           {"button [img: ic_wish_on] #tile.heart 2.2/0.0:1\n"}}}},
        {"TheGuidesMessageButtonUnderTheBookingButton", 320, false,
         {{"open koz://offers/101", "presented KOZNewOfferDetailViewController*"},
          {"scroll", "", {"button [img: icMessageGuide] #offerDetail.guide.message", "button \"예약하기\""}},
          {"tap offerDetail.guide.message",
           "tap: offerDetail.guide.message lies under the button \"예약하기\"; scroll to bring it clear\n",
           {"KOZNewOfferDetailViewController"}},
          {"scroll", ""},
          {"tap offerDetail.guide.message", "presented KOZLoginViewController \"로그인\"*"}}},
        {"TheGuidesMessageButtonClearAfterAScroll", 375, false,
         {{"open koz://offers/101", "presented KOZNewOfferDetailViewController*"},
          {"scroll", ""},
          {"tap offerDetail.guide.message", "presented KOZLoginViewController \"로그인\"*"}}},
        {"TheOfferListsWordsNameItsButtons", 375, false, sortAndFilter()},
        {"TheOfferListsWordsNameItsButtonsAt320", 320, false, sortAndFilter()},
        // The trips' rows break their texts over lines; the answer quotes
        // them as the printout reads them. (At 320 points one row shows.)
        {"AnAnswerNamingSeveralRowsIsOneLine", 375, true,
         {{"tap 예약내역", ""},
          {"tap 확정 대기", "tap: \"확정 대기\" matches 2: row 0.1 \"확정 대기 · 오사카 에어텔 3일 · *"}}},
    };
    return cases;
}

// Whether the command's output is what the step expects.
bool answers(const std::string& said, const std::string& expected) {
    if (!expected.ends_with("*")) return said == expected;
    const std::string start = expected.substr(0, expected.size() - 1);
    return said.starts_with(start) && std::count(said.begin(), said.end(), '\n') >= 1;
}

int runFingerCase(const std::string& name) {
    const auto* found = console_reach::caseNamed(fingerCases(), name);
    if (!found) return 2;
    koz_bench::FixtureServer server(KOZ_FIXTURE_API, "koz-fingers-" + name);
    if (!console_reach::launchAgainst(server, found->signedIn)) return 1;
    std::ostringstream out;
    AppConsole console(out);
    console.settle();
    for (const auto& step : found->steps) {
        out.str("");
        console.execute(step.command);
        console.settle();
        const std::string said = out.str();
        if (!answers(said, step.answer))
            std::cout << "\"" << step.command << "\" answered\n" << said << "not\n" << step.answer << "\n";
        // A tap's own answer is one line.
        if (said.starts_with("tap:") && std::count(said.begin(), said.end(), '\n') != 1)
            std::cout << "\"" << step.command << "\" answered on several lines:\n" << said;
        const std::string printed = ScreenPrinter::print(ScreenWalk::topScreen());
        for (const auto& text : step.printed)
            if (printed.find(text) == std::string::npos)
                std::cout << "after \"" << step.command << "\": no " << text << " in\n" << printed;
    }
    std::cout << "done\n";
    return 0;
}

std::string gSelf;

class ConsoleFingerTest : public CaseTest<FingerCase> {};

CASE_TEST(ConsoleFingerTest, ATouchGoesWhereAFingerReachesAndIsRefusedWhereNoneDoes) {
    const auto& c = GetParam();
    const int height = c.width == 320 ? 568 : 667;
    // The width is read once, at the child's start.
    const std::string command = "KOZ_SCREEN_WIDTH=" + std::to_string(c.width) +
                                " KOZ_SCREEN_HEIGHT=" + std::to_string(height) + " " + gSelf;
    EXPECT_EQ(koz_bench::outputOf(command.c_str(), std::string("--case ") + c.name), "done\n");
}

INSTANTIATE_CASES(Screens, ConsoleFingerTest, fingerCases(), [](const auto& info) { return std::string(info.param.name); });

}  // namespace koz_console_finger_tests

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--case") return koz_console_finger_tests::runFingerCase(argv[2]);
    console_reach::pinPhoneClock();
    koz_console_finger_tests::gSelf = argv[0];
    ::testing::InitGoogleTest(&argc, argv);
    case_table::registerTables();
    return RUN_ALL_TESTS();
}
