// End to end, in process: no screen a deep link reaches cuts a text, at the
// phone's 375 points and at a narrow 320. Each case opens one link (signed
// in or not) in a child of this program, with the screen's width set for it
// (`--case NAME`, KOZ_SCREEN_WIDTH read once at the child's start), then
// scrolls the screen's first list from top to bottom. After the link and
// after every scroll, each label and button with a text that the console's
// own rule of what shows counts as shown must have a size, and a label that
// may take more than one line must be as tall as its text at its frame's
// width. The child prints one line per cut text and ends with "done".
#include "benchmarks/FixtureServer.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UILabel.h"
#include "tests/e2e/ConsoleReach.h"
#include "tests/support/CaseTable.h"
#include "traveler/app/console/AppConsole.h"
#include "traveler/app/console/ScreenPrinter.h"
#include "traveler/app/console/ScreenReading.h"
#include "traveler/app/console/ScreenWalk.h"
#include "traveler/extensions/ui/ReusableView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace koz_text_fit_walk_tests {

struct LinkCase {
    const char* name;
    bool signedIn;
    // Empty: the home screen the launch shows.
    std::string link;
};

// Every screen a deep link opens, as the README and the walkthrough open them.
const std::vector<LinkCase>& linkCases() {
    static const std::vector<LinkCase> cases = {
        {"Home", false, ""},
        {"Offer", false, "koz://offers/101"},
        {"OfferList", false, "koz://offers?country=japan&city=osaka"},
        {"OfferListKyoto", false, "koz://offers?country=japan&city=kyoto"},
        {"HotelList", false, "koz://offers?country=japan&city=osaka&group=hotel"},
        {"City", false, "koz://cities/kyoto"},
        {"Country", false, "koz://countries/japan"},
        {"Accommodations", false, "koz://accommodations/hotel"},
        {"Lodgings", false, "koz://lodgings?country=japan"},
        {"Experiences", false, "koz://experiences"},
        {"Themes", false, "koz://themes"},
        {"HotDeals", false, "koz://hotdeals"},
        {"Guide", false, "koz://guides/7"},
        {"Search", false, "koz://search?q=오사카"},
        {"SignIn", false, "koz://signin"},
        {"SignUp", false, "koz://signup"},
        {"Verification", false, "koz://verification"},
        {"Wakeup", false, "koz://wakeup"},
        {"Web", false, "koz://web?url=https://www.kozuna.com/faq"},
        {"User", true, "koz://user"},
        {"Points", true, "koz://points"},
        {"Coupons", true, "koz://coupons"},
        {"Reservations", true, "koz://reservations"},
        {"ReservationDetail", true, "koz://reservations/501"},
        {"ReviewForm", true, "koz://reservations/9101/reviews/create"},
        {"Invitation", true, "koz://invitation/friends"},
    };
    return cases;
}

// The labels and buttons with a text shown inside `view`, by the console's
// rule of what shows; the views inside them are theirs.
void collectTexts(const std::shared_ptr<UIView>& view, std::vector<std::shared_ptr<UIView>>& found) {
    console_reach::visitShown(view, [&](const std::shared_ptr<UIView>& shown) {
        if (!std::dynamic_pointer_cast<UILabel>(shown) && !std::dynamic_pointer_cast<UIButton>(shown)) return true;
        if (console_reach::labelOrTitle(*shown)) found.push_back(shown);
        return false;
    });
}

// What is wrong with a shown text's view, if anything: "has no size", or
// "is cut" and how.
std::pair<std::string, std::string> cut(const UIView& view) {
    const CGSize size = view.bounds().size;
    if (size.width <= 0 || size.height <= 0) return {"has no size", ""};
    auto* label = dynamic_cast<const UILabel*>(&view);
    if (!label || label->numberOfLines() == 1) return {};
    const CGFloat needed = label->sizeThatFits({size.width, std::numeric_limits<CGFloat>::max()}).height;
    if (size.height + 0.5 >= needed) return {};
    std::ostringstream how;
    how << ": " << size.height << " high at " << size.width << " wide, its text " << needed;
    return {"is cut", how.str()};
}

// The texts the walk still finds wrong, by screen, view and what is wrong:
// each is a fault to mend, and a new one fails the walk.
const std::set<std::string>& knownCuts() {
    static const std::set<std::string> known = {
    };
    return known;
}

std::vector<std::string> cutTexts(const std::string& after) {
    std::vector<std::string> lines;
    auto top = ScreenWalk::topScreen();
    if (!top || std::dynamic_pointer_cast<UIAlertController>(top)) return lines;
    std::vector<std::shared_ptr<UIView>> texts;
    collectTexts(ScreenWalk::shownView(top), texts);
    for (const auto& view : texts) {
        const auto [wrong, how] = cut(*view);
        if (wrong.empty()) continue;
        const std::string text = console_reach::labelOrTitle(*view).value_or("");
        std::string where = ext::runtimeClassName(*view);
        for (auto parent = view->superview(); parent; parent = parent->superview())
            if (std::dynamic_pointer_cast<UITableViewCell>(parent) || std::dynamic_pointer_cast<UICollectionViewCell>(parent)) {
                where += " in " + ext::runtimeClassName(*parent);
                break;
            }
        if (knownCuts().contains(ext::runtimeClassName(*top) + " (" + where + ") " + wrong)) continue;
        lines.push_back(ext::runtimeClassName(*top) + ": " + ScreenPrinter::quoted(text) + " (" + where + ") " + wrong +
                        how + ", after " + after);
    }
    return lines;
}

std::shared_ptr<UIScrollView> firstList(const std::shared_ptr<UIView>& view) {
    if (!view || !screen_reading::isShown(*view)) return nullptr;
    if (std::dynamic_pointer_cast<UITableView>(view) || std::dynamic_pointer_cast<UICollectionView>(view))
        return std::static_pointer_cast<UIScrollView>(view);
    for (const auto& child : view->subviews())
        if (auto list = firstList(child)) return list;
    return nullptr;
}

int runCase(const std::string& name) {
    const auto* found = console_reach::caseNamed(linkCases(), name);
    if (!found) return 2;
    koz_bench::FixtureServer server(KOZ_FIXTURE_API, "koz-text-fit-" + name);
    if (!console_reach::launchAgainst(server, found->signedIn)) return 1;
    std::ostringstream out;
    AppConsole console(out);
    console.settle();
    if (!found->link.empty()) {
        console.execute("open " + found->link);
        console.settle();
    }
    std::set<std::string> told;
    const auto check = [&](const std::string& after) {
        for (const auto& line : cutTexts(after))
            if (told.insert(line.substr(0, line.find(", after "))).second) std::cout << line << "\n";
    };
    const std::string opened = found->link.empty() ? "the launch" : found->link;
    check(opened);
    const auto top = ScreenWalk::topScreen();
    if (firstList(top ? ScreenWalk::shownView(top) : nullptr)) {
        constexpr int kMostScrolls = 40;
        for (int scrolls = 1; scrolls <= kMostScrolls && ScreenWalk::topScreen() == top; ++scrolls) {
            out.str("");
            console.execute("scroll");
            console.settle();
            if (out.str().starts_with("scroll:")) break;
            check(opened + " and " + std::to_string(scrolls) + " scrolls");
        }
    }
    std::cout << "done\n";
    return 0;
}

std::string self;

struct WalkCase {
    LinkCase link;
    int width;
};

std::vector<WalkCase> walkCases() {
    std::vector<WalkCase> cases;
    for (int width : {375, 320})
        for (const auto& link : linkCases()) cases.push_back({link, width});
    return cases;
}

class TextFitWalk : public CaseTest<WalkCase> {};

CASE_TEST(TextFitWalk, NoScreenADeepLinkReachesCutsAText) {
    const auto& c = GetParam();
    const int height = c.width == 320 ? 568 : 667;
    // The width is read once, at the child's start.
    const std::string command = "KOZ_SCREEN_WIDTH=" + std::to_string(c.width) +
                                " KOZ_SCREEN_HEIGHT=" + std::to_string(height) + " " + self;
    const std::string output = koz_bench::outputOf(command.c_str(), std::string("--case ") + c.link.name);
    EXPECT_EQ(output, "done\n");
}

INSTANTIATE_CASES(Links, TextFitWalk, walkCases(), [](const auto& info) {
    return std::string(info.param.link.name) + "At" + std::to_string(info.param.width);
});

}  // namespace koz_text_fit_walk_tests

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--case") return koz_text_fit_walk_tests::runCase(argv[2]);
    koz_text_fit_walk_tests::self = argv[0];
    ::testing::InitGoogleTest(&argc, argv);
    case_table::registerTables();
    return RUN_ALL_TESTS();
}
