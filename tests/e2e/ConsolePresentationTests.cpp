// End to end, in process: what a traveller opens while a sheet closes on
// its choice is shown. Every sheet that closes on its choice (or, the sort,
// closed unchanged), and the photo viewer closed, with a link opened, a push
// banner tapped or a push opened from the background in its closing, the
// choice made and the next command given at once, as a finger does: the
// linked offer is on top, and once it is closed the screen the sheet was
// over is, with nothing of the sheet left.
//
// One launch per process: a case runs in a child of this program
// (`--case NAME`), which prints one line per fault and ends with "done".
#include "tests/e2e/ConsoleReach.h"
#include "tests/support/CaseTable.h"
#include "traveler/app/console/AppConsole.h"
#include "traveler/app/console/ScreenPrinter.h"
#include "traveler/app/console/ScreenWalk.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace koz_console_presentation_tests {

const char* const kLink = "koz://offers/102";
const char* const kLinked = "label \"상품번호: 102\"";
const std::string kPush = R"({"aps":{"alert":"예약이 확정되었습니다","path":"koz://offers/102"}})";

struct Sheet {
    const char* name;
    // The commands that open it and make every step but the last; "{a}"
    // and "{b}" are two days of a calendar, new ones for each way.
    std::vector<std::string> opening;
    // The command that closes it, given with the next at once.
    std::string choice;
};

struct PresentationCase {
    const char* name;
    bool signedIn;
    // What opens the screen the sheets are over.
    std::vector<std::string> base;
    std::vector<Sheet> sheets;
    // Other links opened in the closing of the first sheet, each with the
    // screen it opens on top.
    std::vector<std::pair<std::string, std::string>> links = {};
};

const std::vector<PresentationCase>& presentationCases() {
    static const std::vector<PresentationCase> cases = {
        {"TheOfferListsSheets", false, {"open koz://offers?country=japan&city=osaka"},
         {{"sort", {"tap filterBar.sort"}, "tap 후기순"},
          {"sortUnchanged", {"tap filterBar.sort"}, "back"},
          {"calendar", {"tap filterBar.date", "tap {a}", "tap {b}"}, "tap 적용하기"},
          {"filter", {"tap 필터"}, "tap 적용하기"}},
         {{"koz://cities/kyoto", "KOZCountryCityViewController"}, {"koz://hotdeals", "KOZHotdealsViewController"}}},
        {"TheCountryListsCalendar", false, {"open koz://offers?country=japan"},
         {{"calendar", {"tap filterBar.date", "tap {a}", "tap {b}"}, "tap 적용하기"}}},
        {"TheHotdealsSheets", false, {"open koz://hotdeals"},
         {{"area", {"tap hotdeal.area.parent"}, "tap 일본"},
          {"calendar", {"tap 2.0/0.0", "tap {a}", "tap {b}"}, "tap 적용하기"}}},
        {"ThePhotoViewer", false, {"open koz://offers/101"},
         {{"gallery", {"tap offerDetail.photo"}, "tap gallery.close"}}},
        {"TheWishListsDates", true, {"tap 위시리스트"},
         {{"dates", {"tap wishCity.calendar", "tap {a}", "tap {b}"}, "tap 적용하기"}},
         {{"koz://reservations/501", "KOZReservationDetailViewController \"예약 상세\""}}},
    };
    return cases;
}

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

int runPresentationCase(const std::string& name) {
    const auto* found = console_reach::caseNamed(presentationCases(), name);
    if (!found) return 2;
    koz_bench::FixtureServer server(KOZ_FIXTURE_API, "koz-presents-" + name);
    if (!console_reach::launchAgainst(server, found->signedIn)) return 1;
    std::ostringstream out;
    AppConsole console(out);
    console.settle();
    const auto run = [&](const std::string& command) {
        out.str("");
        console.execute(command);
        return out.str();
    };
    for (const auto& command : found->base) run(command);
    const std::string base = firstLine(ScreenPrinter::print(ScreenWalk::topScreen()));
    // How the linked offer comes: a link, or a push arriving as the sheet
    // closes, its banner tapped, or opened from the background.
    struct Way {
        std::string name;
        std::string atOnce, then;
        const char *a, *b;
        // What the screen on top then shows.
        std::string shown = kLinked;
    };
    std::vector<Way> ways = {{"link", "", std::string("open ") + kLink, "21", "22"},
                             {"banner", "push " + kPush, "tap pushBanner", "24", "25"},
                             {"tapped", "", "push --tapped " + kPush, "27", "28"}};
    // New days of the calendar for each (the month's last two, then two
    // after the pinned day), so each choice changes the range chosen.
    const char* const days[][2] = {{"30", "31"}, {"18", "19"}};
    for (std::size_t i = 0; i < found->links.size() && i < 2; ++i)
        ways.push_back({found->links[i].first, "", "open " + found->links[i].first, days[i][0], days[i][1],
                        found->links[i].second});
    for (const auto& sheet : found->sheets) {
        const bool first = &sheet == &found->sheets.front();
        for (std::size_t w = 0; w < (first ? ways.size() : 3); ++w) {
            const auto& way = ways[w];
            const std::string row = std::string(sheet.name) + " × " + way.name;
            for (auto command : sheet.opening) {
                if (command == "tap {a}") command = std::string("tap ") + way.a;
                if (command == "tap {b}") command = std::string("tap ") + way.b;
                const std::string said = run(command);
                if (said.starts_with("tap:")) std::cout << row << ": \"" << command << "\" answered " << said;
            }
            // The choice, and at once what comes next: the sheet is still
            // on its way out when the link comes.
            console.settleLimitSeconds = 0;
            const std::string chosen = run(sheet.choice);
            if (!way.atOnce.empty()) run(way.atOnce);
            console.settleLimitSeconds = 10;
            if (chosen.starts_with("tap:") || chosen.starts_with("back:"))
                std::cout << row << ": \"" << sheet.choice << "\" answered " << chosen;
            const std::string said = run(way.then);
            if (said.starts_with("tap:")) std::cout << row << ": \"" << way.then << "\" answered " << said;
            console.settle();
            const std::string top = ScreenPrinter::print(ScreenWalk::topScreen());
            if (top.find(way.shown) == std::string::npos)
                std::cout << row << ": the linked screen is not on top:\n" << top;
            run("back");
            const std::string behind = firstLine(ScreenPrinter::print(ScreenWalk::topScreen()));
            if (behind != base) std::cout << row << ": once the offer is closed, on top: " << behind << "\n";
        }
    }
    std::cout << "done\n";
    return 0;
}

std::string gSelf;

class ConsolePresentationTest : public CaseTest<PresentationCase> {};

CASE_TEST(ConsolePresentationTest, WhatIsOpenedWhileASheetClosesIsShown) {
    EXPECT_EQ(koz_bench::outputOf(gSelf.c_str(), std::string("--case ") + GetParam().name), "done\n");
}

INSTANTIATE_CASES(Sheets, ConsolePresentationTest, presentationCases(),
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace koz_console_presentation_tests

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--case")
        return koz_console_presentation_tests::runPresentationCase(argv[2]);
    console_reach::pinPhoneClock();
    koz_console_presentation_tests::gSelf = argv[0];
    ::testing::InitGoogleTest(&argc, argv);
    case_table::registerTables();
    return RUN_ALL_TESTS();
}
