// End to end, in process: on every screen the deep links open, at its top
// and at each scroll down to its end, the texts its views show, read from
// the view tree on their own terms (console_reach::collectTexts, never the
// printer's walk), are the texts the console prints, each as many times: a
// text the screen shows that the printout leaves out, or prints more often
// than it shows, is reported. Beside that check, the places the printout
// once lost: a review's text, a page's cover and its bar (and a tap on its
// back button) on every screen with a cover, a list's chips and floating
// bar before the rows under them, a chosen tag chip and a chosen tab
// marked, and a scroll that moves as a finger's drag does, down to
// the end and back up to the top in as many scrolls, give or take one.
//
// One launch per process: a case runs in a child of this program
// (`--case NAME`), which prints one line per fault and ends with "done".
#include "platform/ui/controllers/UIAlertController.h"
#include "tests/e2e/ConsoleReach.h"
#include "tests/support/CaseTable.h"
#include "traveler/app/console/AppConsole.h"
#include "traveler/app/console/ScreenWalk.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace koz_console_texts_tests {

// A step: a command; then, on the screen it leaves, the texts the
// printout must hold in that order ("<" between two: the first before the
// second); "#scrolls" counts the scrolls from the top to the end and back.
struct TextStep {
    std::string command;
    std::vector<std::string> printed{};
};

struct TextCase {
    const char* name;
    bool signedIn;
    std::vector<TextStep> steps;
};

const std::vector<TextCase>& textCases() {
    static const std::vector<TextCase> cases = {
        {"DeepLinks", true,
         {{"open koz://cities/osaka",
           {"KOZCountryCityViewController", "button [img: ic_back_white] #place.back",
            "button [img: ic_search_white] #place.search", "row 0.0 \"일본 · 오사카 · "}},
          {"tap place.back", {"KOZMainV2ViewController \"홈\""}},
          {"open koz://offers/101",
           {"item 0.0 (image)", "#offerDetail.back", "#offerDetail.wish", "label \"1 / 3\"", "row 0.0"}},
          {"scroll", {"row 1.5 \"t***** · 30대 · 친구와 함께 · ", "row 1.6 \"가이드님 설명이 재미있었고 야경이 정말 멋졌어요.\""}},
          // A pager of pages under a bar of their titles, the chosen one marked.
          {"tap 코스 소개 ・ 만나는 시간 ・ 장소",
           {"#offerDetailItems.back", "button \"코스 소개\" (selected)", "button \"가격표\"\n", "row 0.0"}},
          {"tap 가격표", {"button \"코스 소개\"\n", "button \"가격표\" (selected)"}},
          {"tap offerDetailItems.back", {"KOZNewOfferDetailViewController"}},
          {"open koz://offers/102"},
          {"open koz://offers/130"},
          {"open koz://cities/kyoto"},
          {"open koz://countries/japan", {"button [img: ic_back_white] #place.back", "row 0.0"}},
          {"open koz://offers?country=japan&city=osaka",
           {"item 0.0 \"전체\" (selected)", "row 2.0", "label \"날짜\"", "#filterBar.sort", "row 2.4"}},
          {"tap filterBar.filter"},
          {"tap 가족여행", {"button #가족여행 (selected)"}},
          {"open koz://offers?country=japan&city=kyoto"},
          {"open koz://experiences", {"#tourTicket.cover.search", "row 1.0 \"인기 도시\""}},
          {"open koz://hotdeals"},
          {"open koz://accommodations/hotel",
           {"#accommodation.navigation.left", "#accommodation.tab.hotel (selected)", "#accommodation.tab.lodge\n",
            "row 1.0"}},
          {"tap 한인민박", {"#accommodation.tab.hotel\n", "#accommodation.tab.lodge (selected)"}},
          {"open koz://lodgings?country=japan"},
          {"open koz://themes"},
          {"open koz://guides/7"},
          {"open koz://search?q=오사카"},
          {"open koz://verification"},
          {"tap 위시리스트"},
          {"open koz://points"},
          {"open koz://coupons", {"button \"사용가능한 쿠폰\" (selected)", "button \"지난 쿠폰\"\n"}},
          {"tap 지난 쿠폰", {"button \"사용가능한 쿠폰\"\n", "button \"지난 쿠폰\" (selected)"}},
          {"open koz://user"},
          {"open koz://reservations"},
          {"open koz://reservations/501"},
          {"tap 1.0", {"#document.close", "#document.mail", "header \"예약 정보\"", "row 0.0"}},
          {"tap document.close", {"KOZReservationDetailViewController"}},
          {"open koz://invitation/friends"},
          {"tap 메시지"}}},
        {"ScrollCounts", false,
         {{"open koz://offers/101"},
          {"scroll"},
          {"tap offerDetail.allReviews", {"#scrolls"}},
          {"open koz://cities/osaka", {"#scrolls"}},
          {"open koz://cities/kyoto", {"#scrolls"}},
          {"open koz://countries/japan", {"#scrolls"}}}},
    };
    return cases;
}

// The texts of a printout, each once per line that prints it (a row's and
// a card's texts apart at " · "), leaving out what repeats the line above:
// a button or tappable view beneath a row reads a text of the row's again.
std::map<std::string, int> printedTexts(const std::string& printed) {
    std::map<std::string, int> texts;
    std::istringstream lines(printed);
    int cellDepth = -1;
    bool first = true;
    for (std::string line; std::getline(lines, line);) {
        const auto start = line.find_first_not_of(' ');
        if (start == std::string::npos) continue;
        const int depth = static_cast<int>(start) / 2;
        const std::string text = line.substr(start);
        const std::string kind = text.substr(0, text.find_first_of(" \"["));
        if (first || text.starts_with("tabs:") || text.starts_with("bar button") || text.starts_with("strip:")) {
            first = false;
            continue;
        }
        const bool cell = kind == "row" || kind == "item" || kind == "header" || kind == "footer" ||
                          kind == "background";
        if (cell) cellDepth = depth;
        else if (depth <= cellDepth) cellDepth = -1;
        if (!cell && cellDepth >= 0 && depth > cellDepth && (kind == "button" || kind == "label" || kind == "view"))
            continue;
        if (kind == "month" || kind == "photo" || kind == "progress" || kind == "web") continue;
        const auto open = text.find('"');
        const auto close = text.rfind('"');
        if (open == std::string::npos || close == open) continue;
        const std::string quoted = text.substr(open + 1, close - open - 1);
        for (std::size_t at = 0;;) {
            const auto next = quoted.find(" · ", at);
            const std::string part = quoted.substr(at, next == std::string::npos ? std::string::npos : next - at);
            if (!part.empty()) ++texts[part];
            if (next == std::string::npos) break;
            at = next + 4;  // " · " is four bytes
        }
    }
    return texts;
}

// The texts the views of the screen on top show, split as the printout's.
std::map<std::string, int> shownTexts(const std::shared_ptr<UIViewController>& top) {
    std::vector<std::pair<std::string, std::shared_ptr<UIView>>> found;
    console_reach::collectTexts(ScreenWalk::shownView(top), found, true);
    // Each text on a line of its own, its line breaks read as spaces.
    std::string lines = "screen\n";
    // A text drawn over the same text beside it (a chosen chip's highlight
    // under its button's title) is read once, as a person reads it.
    const auto over = [](const UIView& a, const UIView& b) {
        const auto sized = [](const CGRect& frame) { return frame.size.width > 0 && frame.size.height > 0; };
        return a.superview() == b.superview() && (!sized(a.frame()) || !sized(b.frame()) || a.frame().intersects(b.frame()));
    };
    for (std::size_t i = 0; i < found.size(); ++i) {
        const auto& entry = found[i];
        if (std::any_of(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(i), [&](const auto& earlier) {
                return earlier.first == entry.first && over(*earlier.second, *entry.second);
            }))
            continue;
        std::string shown = entry.first;
        std::replace(shown.begin(), shown.end(), '\n', ' ');
        lines += "row \"" + shown + "\"\n";
    }
    // A plain section title the table draws itself, over a section that shows.
    std::vector<std::shared_ptr<UITableView>> tables;
    std::function<void(const std::shared_ptr<UIView>&)> findTables = [&](const std::shared_ptr<UIView>& view) {
        if (!view || !screen_reading::isShown(*view) || !screen_reading::isOnScreen(*view)) return;
        if (auto table = std::dynamic_pointer_cast<UITableView>(view)) tables.push_back(table);
        for (const auto& child : view->subviews()) findTables(child);
    };
    findTables(ScreenWalk::shownView(top));
    // A plain table's section header and footer float at its edges while
    // any of their section shows, though their views keep their places.
    std::function<void(const std::shared_ptr<UIView>&)> pinnedTexts = [&](const std::shared_ptr<UIView>& view) {
        if (!view || !screen_reading::isShown(*view)) return;
        if (auto label = std::dynamic_pointer_cast<UILabel>(view); label && label->text() && !label->text()->empty())
            lines += "row \"" + *label->text() + "\"\n";
        for (const auto& child : view->subviews()) pinnedTexts(child);
    };
    for (const auto& table : tables) {
        std::set<int> sections;
        for (const auto& path : table->indexPathsForVisibleRows()) sections.insert(path.section);
        const auto source = table->dataSource();
        for (const int section : sections) {
            for (const auto& view : {table->headerView(section), table->footerView(section)})
                if (view && table->style() == UITableViewStyle::plain && !screen_reading::showsInList(*table, *view))
                    pinnedTexts(view);
            if (!source) continue;
            if (auto title = source->titleForHeaderInSection(*table, section); title && !table->headerView(section))
                lines += "row \"" + *title + "\"\n";
            if (auto title = source->titleForFooterInSection(*table, section); title && !table->footerView(section))
                lines += "row \"" + *title + "\"\n";
        }
    }
    return printedTexts(lines);
}

// Where the screen on top and its printout disagree on a text.
std::vector<std::string> disagreements(const std::string& after) {
    auto top = ScreenWalk::topScreen();
    if (!top || std::dynamic_pointer_cast<UIAlertController>(top)) return {};
    const auto shown = shownTexts(top);
    const auto printed = printedTexts(ScreenPrinter::print(top));
    std::vector<std::string> faults;
    const std::string screen = ext::runtimeClassName(*top);
    for (const auto& [text, count] : shown) {
        const auto found = printed.find(text);
        const int times = found == printed.end() ? 0 : found->second;
        if (times < count)
            faults.push_back("after \"" + after + "\" on " + screen + ": \"" + text + "\" shows " + std::to_string(count) +
                             " times, printed " + std::to_string(times));
    }
    for (const auto& [text, times] : printed)
        if (const auto found = shown.find(text); times > (found == shown.end() ? 0 : found->second))
            faults.push_back("after \"" + after + "\" on " + screen + ": \"" + text + "\" printed " +
                             std::to_string(times) + " times, shows " +
                             std::to_string(found == shown.end() ? 0 : found->second));
    return faults;
}

int runTextCase(const std::string& name) {
    const auto* found = console_reach::caseNamed(textCases(), name);
    if (!found) return 2;
    koz_bench::FixtureServer server(KOZ_FIXTURE_API, "koz-texts-" + name);
    if (!console_reach::launchAgainst(server, found->signedIn)) return 1;
    std::ostringstream out;
    AppConsole console(out);
    std::vector<std::string> told;
    const auto tell = [&](const std::vector<std::string>& faults) {
        for (const auto& fault : faults)
            if (std::find(told.begin(), told.end(), fault) == told.end()) {
                told.push_back(fault);
                std::cout << fault << "\n";
            }
    };
    // A scroll's command, how it answered: empty when it moved.
    const auto scroll = [&](const std::string& command) {
        out.str("");
        console.execute(command);
        console.settle();
        return out.str();
    };
    constexpr int kMostScrolls = 20;
    for (const auto& step : found->steps) {
        console.execute(step.command);
        console.settle();
        tell(disagreements(step.command));
        const auto top = ScreenWalk::topScreen();
        std::size_t from = 0;
        const std::string printed = ScreenPrinter::print(top);
        for (const auto& expected : step.printed) {
            if (expected == "#scrolls") {
                int down = 0, up = 0;
                while (down < kMostScrolls && scroll("scroll").empty()) ++down;
                while (up < kMostScrolls && scroll("scroll up").empty()) ++up;
                if (down == 0 || std::abs(down - up) > 1)
                    std::cout << "after \"" << step.command << "\": " << down << " scrolls down and " << up
                              << " back up\n";
                continue;
            }
            const auto at = printed.find(expected, from);
            if (at == std::string::npos) {
                std::cout << "after \"" << step.command << "\": no " << expected << " (in order) in\n" << printed;
                break;
            }
            from = at + expected.size();
        }
        // Down through the screen, each place checked; back at its top.
        if (step.command.starts_with("open ")) {
            int moved = 0;
            for (; moved < kMostScrolls && ScreenWalk::topScreen() == top && scroll("scroll").empty(); ++moved)
                tell(disagreements(step.command + "\" and scroll \""));
            for (int back = 0; back < moved && scroll("scroll up").empty(); ++back) {}
        }
    }
    std::cout << "done\n";
    return 0;
}

std::string gSelf;

class ConsoleTextsTest : public CaseTest<TextCase> {};

CASE_TEST(ConsoleTextsTest, EveryTextAScreenShowsIsPrintedOnceWhereItStands) {
    const std::string output = koz_bench::outputOf(gSelf.c_str(), std::string("--case ") + GetParam().name);
    EXPECT_EQ(output, "done\n");
}

INSTANTIATE_CASES(DeepLinks, ConsoleTextsTest, textCases(), [](const auto& info) { return std::string(info.param.name); });

}  // namespace koz_console_texts_tests

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--case") return koz_console_texts_tests::runTextCase(argv[2]);
    console_reach::pinPhoneClock();
    koz_console_texts_tests::gSelf = argv[0];
    ::testing::InitGoogleTest(&argc, argv);
    case_table::registerTables();
    return RUN_ALL_TESTS();
}
