// End to end, in process: no screen a deep link, a tap or a sheet reaches
// cuts a text or stands in its own way, on the phone's screens of 414 × 736,
// 375 × 667 and a narrow 320 × 568 points. Each case opens one link (signed
// in or not) or runs one of the walkthrough's runs of commands
// (console_reach::reachCases: the booking form, chat, sheets and alerts) or
// of its own (ownRuns) in a child of this program, with the screen's size
// set for it (`--case NAME`, KOZ_SCREEN_WIDTH and KOZ_SCREEN_HEIGHT read
// once at the child's start), a few children side by side (SideBySide),
// every child on one instant (console_reach::kPinnedInstant, unless KOZ_DEVICE_NOW gives
// the walk another; the cases that show dates are `Dates/`, the others
// `Links/`); a link's screen then has its first list scrolled down once and
// back, then from top to bottom and back to the top, where it must rest.
// Each link is opened signed in and signed out, and each account's lists
// are read empty, with a row or two, and full (the reviewer's, a new
// member's, the traveller's). A pushed screen, the first time it rests, is
// laid out again in the other navigation it can be pushed on (a tab's
// under its translucent bar, a prompt's under its opaque one) and judged
// there too. After the link, every command and every scroll, the screen on top
// must show:
//   - each label and button with a text, and each image view with a
//     picture, that the console's own rule of what shows counts as shown
//     with a size; a label that may take more than one
//     line as tall as its text at its frame's width, a one-line label as wide
//     as its text, a button as wide as its title (but those the phone ends
//     with an ellipsis by design);
//   - every text and control within the screen's width, as much of it as
//     the views above it that clip leave showing (a strip of cards shows
//     only what stands within its own edges; a list that scrolls only up
//     and down saves nothing run past the screen's side);
//   - every view inside its holder's bounds, where the holder neither clips
//     nor scrolls what it holds;
//   - no view of its window, the bars' included, whose constraints leave
//     its place or size open (LayoutAmbiguity.h);
//   - its first list, while it rests at its top (its offset its top inset's,
//     not one between it and 0 that a short list scrolled to its end
//     passes through), with no row under a bar over it (the console's rule
//     of what covers a list); a list counts as read to its end only while
//     it rests at its end;
//   - an empty list's sentence and picture at a size that shows them,
//     clear of the bars over the list;
//   - at rest, no text or control under a bar in front of it (the status
//     bar, a navigation bar, the bar of tabs) that no list holding it can
//     still scroll clear of the bar;
//   - no control a finger can tap that shows nothing where it stands;
//   - every bar of tabs with a frame;
//   - no two controls a finger can use standing on one another (in one row,
//     or both outside every list), and each such control reached by a finger
//     on its centre (the window's hit test gives it or a view inside it),
//     where that centre shows on the screen clear of the bars over its list,
//     and at rest at some point of it, or of a control it holds (a segmented
//     control's segments), wherever a part of it shows clear of those bars;
//   - at rest, the first time each text field and text view shows, with
//     the keyboard raised on it at each height a phone shows (KeyboardWalk.h),
//     neither the input in focus nor a form's own button behind the keyboard;
//   - every text at the size it had when first read with as many of it on
//     the screen (a text read again after a scroll, a reused row's included,
//     is as big as before), and where a second layout of the whole window,
//     nothing changed in between, left it: a layout reads what views hold now.
// The rules of where views stand are FrameWalkRules.h's. The child prints
// one line per fault (but those by design, byDesignFaults, each with why),
// one for each command of its run that did not do what it says (a tap,
// type or open that found nothing, was refused or opened nothing, unless
// the run expects it), then the screens it saw (Walked) and "done".
//
// And every controller the application can show, read from the sources
// (each class of traveler/ deriving from the platform's view controller),
// is walked by some case at each screen size: shown, and, where it is a
// screen on top, its first list read to its end (the runs' walk-only step
// kToItsEnd does so on a screen a run reaches); those no user reaches are
// listed with why (unreachable). Every form a case brings to rest is walked
// with the keyboard up at each screen size.
#include "benchmarks/FixtureServer.h"
#include "KOZNetworkManager/KOZNetworkManagerDefine.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UITabBar.h"
#include "platform/ui/controllers/UITabBarController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/e2e/ConsoleReach.h"
#include "tests/e2e/FailedLoadRuns.h"
#include "tests/e2e/FrameWalkRules.h"
#include "tests/e2e/KeyboardWalk.h"
#include "tests/e2e/UnwalkedScreens.h"
#include "tests/support/CaseTable.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBar.h"
#include "traveler/app/console/AppConsole.h"
#include "traveler/app/console/ScreenPrinter.h"
#include "traveler/app/console/ScreenReading.h"
#include "traveler/app/console/ScreenWalk.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/ui/kit/KOZToast.h"
#include "platform/foundation/dates/Clock.h"
#include "platform/foundation/dates/DeviceNow.h"
#include "platform/foundation/dates/TimeZone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <condition_variable>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace koz_text_fit_walk_tests {

using frame_walk::frameText;
using frame_walk::holds;
using frame_walk::onScreen;
using frame_walk::placeOf;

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
        {"CityBangkok", false, "koz://cities/bangkok"},
        {"CityParis", false, "koz://cities/paris"},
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
        {"ReservationDetailPaid", true, "koz://reservations/503"},
        {"ReservationDetailTwoTravellers", true, "koz://reservations/504"},
        {"ReviewForm", true, "koz://reservations/9101/reviews/create"},
        {"Invitation", true, "koz://invitation/friends"},
        // The error states a link reaches: a place the server does not know.
        {"PlaceFailed", false, "koz://cities/atlantis"},
    };
    return cases;
}

// A link's case opened the other way a user meets it, signed in for one
// the table opens signed out and signed out for one it opens signed in:
// "SignedIn" or "SignedOut" after its name.
std::optional<LinkCase> linkCaseNamed(const std::string& name) {
    if (const auto* link = console_reach::caseNamed(linkCases(), name)) return *link;
    for (const bool signedIn : {true, false}) {
        const std::string suffix = signedIn ? "SignedIn" : "SignedOut";
        if (!name.ends_with(suffix)) continue;
        const auto* link = console_reach::caseNamed(linkCases(), name.substr(0, name.size() - suffix.size()));
        if (link && link->signedIn != signedIn && !link->link.empty()) return LinkCase{link->name, signedIn, link->link};
    }
    return std::nullopt;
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

// What is wrong with a shown text's view of a size, if anything: "is cut"
// and how.
std::pair<std::string, std::string> cut(const UIView& view) {
    // One of no size is frame_walk::contentOfNoSize's.
    const CGSize size = view.bounds().size;
    if (size.width <= 0 || size.height <= 0) return {};
    constexpr CGFloat kAny = std::numeric_limits<CGFloat>::max();
    std::ostringstream how;
    if (auto* button = dynamic_cast<const UIButton*>(&view)) {
        // Its title and picture side by side inside its content insets.
        const CGFloat needed = button->sizeThatFits({kAny, kAny}).width;
        if (size.width + 0.5 >= needed) return {};
        how << ": " << size.width << " wide, its title " << needed;
        return {"is cut", how.str()};
    }
    auto* label = dynamic_cast<const UILabel*>(&view);
    if (!label) return {};
    if (label->numberOfLines() == 1) {
        const CGFloat needed = label->sizeThatFits({kAny, kAny}).width;
        if (size.width + 0.5 >= needed) return {};
        how << ": " << size.width << " wide, its text " << needed;
        return {"is cut", how.str()};
    }
    const CGFloat needed = label->sizeThatFits({size.width, kAny}).height;
    if (size.height + 0.5 >= needed) return {};
    how << ": " << size.height << " high at " << size.width << " wide, its text " << needed;
    return {"is cut", how.str()};
}

// What the phone shows so by design, each fault's line (without its
// numbers) with why.
struct ByDesign {
    std::string fault;
    const char* why;
};

// A traveller's name of 58 characters.
std::string longName() {
    std::string name;
    for (int i = 0; i < 4; ++i) name += "가나다라마바사아자차카타파하";
    return name + "가나";
}

const std::vector<ByDesign>& byDesignFaults() {
    static const std::vector<ByDesign> faults = {
        {"KOZCountryCityViewController: \"항공/숙박/렌터카 특가 상품\" (UILabel in KOZCardHeaderTableViewCell) is cut",
         "a card header's title is as wide as the screen less the 50 points kept for its button, whatever its text; the phone ends a longer one with an ellipsis"},
        {"GalleryViewController: UIScrollView in PageContainerView stands outside its holder PageContainerView in UIWindow",
         "the gallery's paging scroll view is 10 points wider than the screen, the gap between two photos, which lies past the screen's right edge while a photo rests"},
        {"KOZNewOfferDetailViewController: UIButton #offerDetail.instantBooking \"\" [img: ic_info_gray400] in UIView stands outside its holder UIView in UIStackView",
         "the instant-booking explanation button is a 24-point target around its 16-point picture, reaching 4 points above and 5 below the 15-point line of the mark it ends; a finger reaches it on that line"},
        {"KOZNewOfferDetailViewController: UIImageView in UIView stands outside its holder UIView in UIStackView",
         "the instant-booking mark's 16-point picture leads a line of 12-point text 15 points high, one point below it"},
        {"KOZCountryCityViewController: \"…\" (UILabel in KOZCardHeaderTableViewCell) stands outside its holder UIStackView in UIView",
         "a card header's title and subtitle are as wide as the screen less the room kept for the button (50 points, its title and its trailing margin), 16 points wider than their stack, which stands 16 points in from the left: the label's own width holds against the stack's"},
        {"KOZTourTicketViewController: \"…\" (UILabel in KOZCardHeaderTableViewCell) stands outside its holder UIStackView in UIView",
         "a card header's title and subtitle are as wide as the screen less the room kept for the button (50 points, its title and its trailing margin), 16 points wider than their stack, which stands 16 points in from the left: the label's own width holds against the stack's"},
        {"KOZCountryCityViewController: UIView in UIView stands outside its holder UIView in KOZCountryCityHeaderView",
         "the place page's cover header keeps its 64-point strip of buttons (44 and the status bar) along its top while the rows carry the header away; the parallax area it fills clips it at the height it shows, and once less than 64 points of it remain the page's own bar fades in over the strip"},
        {"KOZAccommodationHomeViewController: UIView in KOZAccommodationHomeHeaderView stands outside its holder KOZAccommodationHomeHeaderView in UIView",
         "the accommodation home's cover keeps its 388 points while the rows carry its parallax area away; the area clips it at the height it shows, as a list too short to carry it all away leaves it at rest on a tall screen"},
        {"KOZCountryCityViewController: a row (KOZCountryCityLoaderTableViewCell) lies under a bar at rest",
         "the place page's network-error view stands in front of the whole page with its texts at its middle, over the list's placeholder row but no bar over it"},
        {"KOZHotdealsViewController: a row (KOZHeaderTitleTableViewCell) lies under a bar at rest",
         "the hot deals' area bar rests 40 points below the list's top, inside the title row that keeps 44 points below its title for it, and pins to the top once the list scrolls past it"},
        {"KOZKoreanLodgeViewController: a row (KOZHeaderTitleTableViewCell) lies under a bar at rest",
         "the guesthouse list's region chooser rests 51 points below the list's top, inside the title row that keeps 54 points below its title for it, and pins to the top once the list scrolls past it"},
        {"KOZMainV2SearchViewController: \"t*****님의 오사카 도톤보리 야경 워킹 투어 여행 후기\" (UILabel in KOZNewSearchUnifiedReviewTableViewCell) is cut",
         "the line under a review hit that names the reviewer and the product is one line ending with an ellipsis"},
        {"KOZNewOfferDetailViewController: \"보스포루스 선셋 크루즈 투어\" (UILabel) is cut",
         "the offer page's title in its top bar, a name of any length in a bar of fixed width, which the bar ends with an ellipsis"},
        {"KOZNewOfferDetailViewController: \"오사카 도톤보리 야경 워킹 투어\" (UILabel) is cut",
         "the offer page's title in its top bar, a name of any length in a bar of fixed width, which the bar ends with an ellipsis"},
        {"KOZNewOfferDetailItemsViewController: \"…\" (UILabel) is cut",
         "the item pages' title in their top bar is the offer's name of any length on one line between the bar's buttons, which ends a longer one with an ellipsis"},
        {"KOZProfileCSViewController: a row (KOZProfileCSUpperTableViewCell) lies under a bar at rest",
         "the customer service's list holds less than a bar's height more than a short screen shows, so a drag to its end leaves it short of 0, within the bar's height of its top, its first row half under the bar; at rest it stands clear"},
        {"KOZTutorialViewController: KOZTutorialPageView in OnboardingPagerView stands outside its holder OnboardingPagerView in UIView",
         "the onboarding's pages stand side by side in its pager, a screen wide each, the pages beside the one shown past the screen's edges until a swipe brings one in"},
        {"KOZOffersListCalendarViewController: UIView in UIView and UIButton \"적용하기\" in UIView stand on one another",
         "the date sheet's dimmed backdrop fills the screen behind the sheet and closes it where a finger meets it outside the sheet"},
        {"KOZProfileSettingViewController: \"" + longName() + "\" (UILabel in KOZDefaultTableViewCell) is cut",
         "a settings row's value (the traveller's name) is one line beside its title, which ends a longer one with an ellipsis"},
        {"KOZProfileViewController: \"" + longName() + "\" (UILabel in KOZProfileInfoTableViewCell) is cut",
         "the profile's name is one line as wide as the card leaves it beside the photo, which ends a longer one with an ellipsis"},
        {"KOZReservationDetailViewController: \"" + longName() + " 포함 2명\" (UILabel in KOZReservationDetailBasicTableViewCell) is cut",
         "a reservation detail's traveller is the one-line value of a standard row beside its title, which ends a longer one with an ellipsis"},
        {"KOZLandmarksViewController: \"교토 여행자들이 많이 찾는 3개의 관광 명소입니다.\" (UILabel in KOZFullLabelCollectionViewCell) is cut",
         "the landmark list's summary is one line of 12 points in a row 51 points high between its section's insets of 16 with label margins of 16, which ends with an ellipsis where a place's name and count take more than that room (at 320 points)"},
        {"KOZRegistReviewViewController: UIButton #review.photo \"\" in UIView and UIButton #review.photoDelete \"\" [img: icon_photo_delete] in UIView stand on one another",
         "the delete mark of a review's photo is drawn on the photo's corner, in front of it"},
        {"KOZOffersListCalendarViewController: UIView in UIView and UIButton \"\" [img: ic_close] in UIView stand on one another",
         "the date sheet's dimmed backdrop fills the screen behind the sheet and closes it where a finger meets it outside the sheet"},
        {"KOZOffersListCalendarViewController: UIView in UIView and UIButton \"\" [img: ic_refresh] in UIView stand on one another",
         "the date sheet's dimmed backdrop fills the screen behind the sheet and closes it where a finger meets it outside the sheet"},
        {"KOZOffersListCalendarViewController: UIView in UIView is not reached by a finger on its centre, which reaches UIView in CellView",
         "the date sheet's dimmed backdrop lies behind the sheet, which covers its centre; it closes the sheet where a finger meets it outside the sheet"},
        {"KOZOffersListCalendarViewController: UIView in UIView is not reached by a finger on its centre, which reaches MonthCalendarView in UIView",
         "the date sheet's dimmed backdrop lies behind the sheet, whose month covers its centre on a tall screen; it closes the sheet where a finger meets it outside the sheet"},
        {"KOZOffersListCalendarViewController: UIView in UIView is reached by a finger at no point",
         "the date sheet's dimmed backdrop lies behind the sheet, which covers it but for the screen's edges above it, where the navigation bar of the screen below takes the finger; it closes the sheet where it shows"},
        {"KOZOfferListContainerViewController: a row (KOZOfferListHorizontalCollectionTableViewCell) lies under a bar at rest",
         "the offer list's empty view, which the empty state shows in front of the page's rows (kept as the answer left them) with its texts at its middle, over the first row but no bar over it"},
        {"KOZPartnerDetailViewController: UIButton #guide.close \"\" [img: btn_reviewpicture_close] in UIView and UIButton #guide.back \"\" [img: ic_navbar_close_md_gray_800] in UIView stand on one another",
         "the guide page's own bar, opaque once its list is scrolled up, stands in front of the header's bar that fades out under it"},
        {"KOZPartnerDetailViewController: UIButton #guide.close \"\" [img: btn_reviewpicture_close] in UIView is not reached by a finger on its centre, which reaches UIButton #guide.back \"\" [img: ic_navbar_close_md_gray_800] in UIView",
         "the guide page's own bar stands in front of the header's close button once the list is scrolled up, and its back button leaves the page the same way"},
        {"KOZReservationDetailViewController: a row (KOZReservationDetailProgressTableViewCell) lies under a bar at rest",
         "the reservation detail's first row, whose top point its table's top inset of -36 points, one more than the 35 a grouped table keeps above its first section, carries under the navigation bar, above the row's texts"},
        {"KOZTourTicketViewController: UIButton \"\" in CMPageControl is not reached by a finger on its centre, which reaches UIView in KOZPagingDotIndicatorTableViewCell",
         "the tour-and-ticket home's banner dots are an indicator only: its page control takes no touches, so a finger on a dot reaches the banner row"},
        {"KOZTourTicketViewController: UIButton \"\" in CMPageControl is reached by a finger at no point",
         "the tour-and-ticket home's banner dots are an indicator only: its page control takes no touches, so a finger on a dot reaches the banner row"},
        {"KOZMainV2ViewController: UIButton \"\" [img: ic_wish_off] in UIView is not reached by a finger on its centre, which reaches UIButton #home.developer.location \"위치\" in UIView",
         "the home's developer buttons float in front of its list at a fixed place, so a card's heart scrolled under one is not reached"},
        {"KOZMainV2ViewController: UIButton \"\" [img: ic_wish_on] in UIView is not reached by a finger on its centre, which reaches UIButton #home.developer.location \"위치\" in UIView",
         "the home's developer buttons float in front of its list at a fixed place, so a card's heart scrolled under one is not reached"},
        {"KOZOffersListCalendarViewController: UIView in UIView stands under the status bar",
         "the date sheet's dimmed backdrop fills the whole screen, the status bar's strip with it, and closes the sheet where a finger meets it outside the sheet"},
        {"KOZOffersListOrderingViewController: UIView in UIView stands under the status bar",
         "the sort sheet's dimmed backdrop fills the whole screen, the status bar's strip with it, and closes the sheet where a finger meets it outside the sheet"},
        {"KOZChooseItemListViewController: UIView in UIView stands under the status bar",
         "the choice sheet's area above its list runs from the screen's top, the status bar's strip with it, and closes the sheet where a finger meets it"},
        {"KOZChooseItemListViewController: UIView in UIView shows nothing",
         "the choice sheet's area above its list is clear, showing the screen beneath, and closes the sheet where a finger meets it"},
        {"KOZAccommodationHomeViewController: a row (KOZAccommodationHomeBannerTableViewCell) lies under a bar at rest",
         "the accommodation home's own bar, as tall as the status bar and a navigation bar, fades in over the list once it has moved from its rest, while the list still shows the start of its content under its cover; the rows a drag carries up pass under it as under any bar"},
        {"KOZSelectAccommodationPeopleRoomCountViewController: UIView in UIView stands under the status bar",
         "the guests and rooms sheet's area above its panel runs from the screen's top, the status bar's strip with it, and closes the sheet where a finger meets it"},
        {"KOZSelectAccommodationPeopleRoomCountViewController: UIView in UIView shows nothing",
         "the guests and rooms sheet's area above its panel is clear, showing the screen beneath, and closes the sheet where a finger meets it"},
        {"KOZPartnerDetailViewController: UIImageView in UIView holds a picture at no size",
         "the guide page's cover photo collapses with its header as the list scrolls up, and grows again as it scrolls back"},
    };
    return faults;
}

// The faults' lines of a list of them.
std::set<std::string> linesOf(const std::vector<ByDesign>& entries) {
    std::set<std::string> lines;
    for (const auto& entry : entries) lines.insert(entry.fault);
    return lines;
}

const std::set<std::string>& byDesign() {
    static const std::set<std::string> faults = linesOf(byDesignFaults());
    return faults;
}

// A fault's line without its numbers (frames, widths): the same fault on
// either screen width, wherever the list stands.
std::string faultKey(const std::string& line) {
    static const std::regex numbers(R"( at \([^)]*\)| down to [0-9.e+-]+|: [0-9.e+-]+ (wide|high).*$)");
    return std::regex_replace(line, numbers, "");
}

// Whether a fault's line is one of `faults`: its key, or its key with every
// quoted text read as "…" (an entry for any text of its place).
bool isOneOf(const std::string& line, const std::set<std::string>& faults) {
    static const std::regex quoted(R"("[^"]*")");
    const std::string key = faultKey(line);
    return faults.contains(key) || faults.contains(std::regex_replace(key, quoted, "\"…\""));
}

bool isByDesign(const std::string& line) { return isOneOf(line, byDesign()); }

void cutTexts(const std::shared_ptr<UIViewController>& top, std::vector<std::string>& lines) {
    std::vector<std::shared_ptr<UIView>> texts;
    collectTexts(ScreenWalk::shownView(top), texts);
    const std::string screen = ext::runtimeClassName(*top);
    for (const auto& view : texts) {
        const auto [wrong, how] = cut(*view);
        if (wrong.empty()) continue;
        const std::string text = ScreenPrinter::quoted(console_reach::labelOrTitle(*view).value_or(""));
        const std::string where = placeOf(*view);
        lines.push_back(screen + ": " + text + " (" + where + ") " + wrong + how);
    }
}

// A bar of tabs shown without a frame: its tabs stand nowhere.
void framelessTabBars(const std::shared_ptr<UIViewController>& top, std::vector<std::string>& lines) {
    console_reach::visitShown(ScreenWalk::shownView(top), [&](const std::shared_ptr<UIView>& shown) {
        if (!std::dynamic_pointer_cast<LintraBar>(shown)) return true;
        const CGSize size = shown->bounds().size;
        if (size.width <= 0 || size.height <= 0)
            lines.push_back(ext::runtimeClassName(*top) + ": the tab bar (" + ext::runtimeClassName(*shown) +
                            ") has no frame");
        return false;
    });
}

// Whether a list rests at its top: its offset is its top inset's, neither
// short of it (a list whose content fits inside the room its top inset
// gives, scrolled to its end, passes through the offsets between its top
// and 0) nor past it.
bool restsAtTop(const UIScrollView& list) {
    return std::abs(list.contentOffset().y + list.adjustedContentInset().top) <= 0.5;
}

// Whether a list rests at its end: its offset is the last it scrolls to
// (its top, for one that holds no more than it shows).
bool restsAtEnd(const UIScrollView& list) {
    const UIEdgeInsets insets = list.adjustedContentInset();
    const CGFloat end =
        std::max(-insets.top, list.contentSize().height + insets.bottom - list.bounds().size.height);
    return std::abs(list.contentOffset().y - end) <= 0.5;
}

// The first list's rows that lie under a bar over it while it rests at its
// top.
void rowsUnderBars(const std::shared_ptr<UIScrollView>& list, const std::shared_ptr<UIViewController>& top,
                   std::vector<std::string>& lines) {
    if (!list || !restsAtTop(*list)) return;
    const auto clear = screen_reading::clearPart(*list);
    std::vector<std::shared_ptr<UIView>> cells;
    if (auto table = std::dynamic_pointer_cast<UITableView>(list))
        for (const auto& cell : table->visibleCells()) cells.push_back(cell);
    if (auto collection = std::dynamic_pointer_cast<UICollectionView>(list))
        for (const auto& cell : collection->visibleCells()) cells.push_back(cell);
    for (const auto& cell : cells) {
        if (!screen_reading::isShown(*cell) || !screen_reading::showsAnything(*cell)) continue;
        const CGRect frame = onScreen(*cell);
        if (frame.size.height <= 0 || frame.minY() >= clear.top - 0.5 || frame.maxY() <= 0) continue;
        std::ostringstream line;
        line << ext::runtimeClassName(*top) << ": a row (" << ext::runtimeClassName(*cell) << ") at "
             << frameText(frame) << " lies under a bar down to " << clear.top << " at rest";
        lines.push_back(line.str());
        return;
    }
}

// Two controls a finger can use that stand on one another, in one row or
// both outside every list (a control floating over a list stands in front
// of what scrolls under it).
void controlsOnOneAnother(const std::shared_ptr<UIViewController>& top, std::vector<std::string>& lines) {
    struct Control {
        std::shared_ptr<UIView> view;
        const UIView* layer;
        CGRect frame;
    };
    std::vector<Control> controls;
    console_reach::visitShown(ScreenWalk::shownView(top), [&](const std::shared_ptr<UIView>& shown) {
        if (std::dynamic_pointer_cast<UITableViewCell>(shown) || std::dynamic_pointer_cast<UICollectionViewCell>(shown) ||
            std::dynamic_pointer_cast<UIScrollView>(shown))
            return true;
        if (!screen_reading::takesTouches(*shown) && !screen_reading::tapRecognizer(*shown)) return true;
        const UIView* layer = nullptr;
        for (auto parent = shown->superview(); parent && !layer; parent = parent->superview())
            if (std::dynamic_pointer_cast<UITableViewCell>(parent) || std::dynamic_pointer_cast<UICollectionViewCell>(parent) ||
                std::dynamic_pointer_cast<UIScrollView>(parent))
                layer = parent.get();
        controls.push_back({shown, layer, onScreen(*shown)});
        return true;
    });
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const auto& a = controls[i];
            const auto& b = controls[j];
            if (a.layer != b.layer || holds(*a.view, *b.view) || holds(*b.view, *a.view)) continue;
            const CGFloat wide = std::min(a.frame.maxX(), b.frame.maxX()) - std::max(a.frame.minX(), b.frame.minX());
            const CGFloat high = std::min(a.frame.maxY(), b.frame.maxY()) - std::max(a.frame.minY(), b.frame.minY());
            if (!(wide > 0.5 && high > 0.5) && a.frame != b.frame) continue;
            lines.push_back(ext::runtimeClassName(*top) + ": " + console_reach::describe(*a.view) + " at " +
                            frameText(a.frame) + " and " + console_reach::describe(*b.view) + " at " +
                            frameText(b.frame) + " stand on one another");
        }
}

std::shared_ptr<UIScrollView> firstList(const std::shared_ptr<UIView>& view) {
    if (!view || !screen_reading::isShown(*view)) return nullptr;
    if (std::dynamic_pointer_cast<UITableView>(view) || std::dynamic_pointer_cast<UICollectionView>(view))
        return std::static_pointer_cast<UIScrollView>(view);
    for (const auto& child : view->subviews())
        if (auto list = firstList(child)) return list;
    return nullptr;
}

// The texts of a row, in order: what it holds now.
void rowTexts(const UIView& view, std::string& texts) {
    if (const auto text = console_reach::labelOrTitle(view)) texts += "|" + *text;
    for (const auto& sub : view.subviews())
        if (sub) rowTexts(*sub, texts);
}

// A number for an object while it lives: one made later at the same
// address is another.
int identity(const std::shared_ptr<const void>& object) {
    static std::map<const void*, std::pair<std::weak_ptr<const void>, int>> known;
    static int next = 0;
    auto& [held, number] = known[object.get()];
    if (held.expired() || held.lock() != object) {
        held = object;
        number = ++next;
    }
    return number;
}

// The size of every text shown, by its screen, text and place. A text in a
// row is keyed by what the row holds (all its texts), since a list shows a
// row's content in whichever cell it reuses; another by its own view.
using TextSizes = std::map<std::string, std::vector<std::pair<CGFloat, CGFloat>>>;

TextSizes textSizes() {
    TextSizes sizes;
    auto top = ScreenWalk::topScreen();
    if (!top) return sizes;
    std::vector<std::shared_ptr<UIView>> texts;
    collectTexts(ScreenWalk::shownView(top), texts);
    std::ostringstream screen;
    screen << ext::runtimeClassName(*top) << " #" << identity(top);
    for (const auto& view : texts) {
        const std::string text = ScreenPrinter::quoted(console_reach::labelOrTitle(*view).value_or(""));
        std::ostringstream key;
        key << screen.str() << ": " << text << " (" << placeOf(*view) << ")";
        std::shared_ptr<UIView> row;
        for (auto parent = view->superview(); parent && !row; parent = parent->superview())
            if (std::dynamic_pointer_cast<UITableViewCell>(parent) || std::dynamic_pointer_cast<UICollectionViewCell>(parent))
                row = parent;
        if (row) {
            std::string held;
            rowTexts(*row, held);
            key << " in a row of " << held;
        } else {
            key << " #" << identity(view);
        }
        const CGSize size = view->bounds().size;
        sizes[key.str()].emplace_back(size.width, size.height);
    }
    for (auto& [key, found] : sizes) std::sort(found.begin(), found.end());
    return sizes;
}

// The texts read again, as many of each as at a reading before, whose
// sizes changed though their text did not; the first reading of each text
// and count is kept in `seen`.
void resizedTexts(TextSizes& seen, const TextSizes& now, std::vector<std::string>& lines) {
    for (const auto& [key, sizes] : now) {
        const auto [was, first] = seen.try_emplace(key + " #" + std::to_string(sizes.size()), sizes);
        if (first || was->second == sizes) continue;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            if (sizes[i] == was->second[i]) continue;
            std::ostringstream line;
            line << key << " was " << was->second[i].first << "x" << was->second[i].second << " and is "
                 << sizes[i].first << "x" << sizes[i].second << " with the same text";
            lines.push_back(line.str());
            break;
        }
    }
}

void markAll(UIView& view) {
    view.setNeedsLayout();
    for (const auto& sub : view.subviews())
        if (sub) markAll(*sub);
}

// The texts that a second layout of the whole window, nothing changed in
// between, moves or resizes: a layout reads what the views hold now, so it
// gives the same frames again.
void movedOnASecondPass(const std::shared_ptr<UIViewController>& top, std::vector<std::string>& lines) {
    const auto window = UIApplication::shared().keyWindow();
    if (!window) return;
    window->layoutIfNeeded();
    std::vector<std::shared_ptr<UIView>> texts;
    collectTexts(ScreenWalk::shownView(top), texts);
    std::vector<CGRect> before;
    for (const auto& view : texts) before.push_back(onScreen(*view));
    markAll(*window);
    window->layoutIfNeeded();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const CGRect now = onScreen(*texts[i]);
        if (now == before[i]) continue;
        const std::string text = ScreenPrinter::quoted(console_reach::labelOrTitle(*texts[i]).value_or(""));
        lines.push_back(ext::runtimeClassName(*top) + ": " + text + " (" + placeOf(*texts[i]) + ") at " +
                        frameText(before[i]) + " moves to " + frameText(now) + " on a second layout");
    }
}

// Where the first list's rows stood when first read, by index path, while
// the list is the same, neither reloaded nor holding other rows: a row read
// again, the list scrolled away and back, stands where it stood.
struct RowFrames {
    std::weak_ptr<UITableView> table;
    std::vector<int> shape;
    std::map<std::pair<int, int>, CGRect> frames;

    void compare(const std::shared_ptr<UIScrollView>& list, std::vector<std::string>& lines) {
        auto now = std::dynamic_pointer_cast<UITableView>(list);
        if (!now) return;
        // The reloads, then the rows of each section.
        std::vector<int> held{now->reloadDataCount()};
        for (int section = 0; section < now->numberOfSections(); ++section) held.push_back(now->numberOfRows(section));
        if (table.lock() != now || shape != held) {
            table = now;
            shape = held;
            frames.clear();
        }
        for (const auto& cell : now->visibleCells()) {
            const auto path = now->indexPath(*cell);
            if (!path) continue;
            const auto [was, first] = frames.try_emplace({path->section, path->row}, cell->frame());
            if (first || was->second == cell->frame()) continue;
            std::ostringstream line;
            line << "a row (" << ext::runtimeClassName(*cell) << ") " << path->section << "." << path->row
                 << " stood at " << frameText(was->second) << " and stands at " << frameText(cell->frame());
            lines.push_back(line.str());
            was->second = cell->frame();
        }
    }
};

const console_reach::ReachCase* runNamed(const std::string& name);

// What the screen on top shows wrong now; `midway`: the list stands where
// a drag left it on its way up, so rows under its bars there are no fault
// (a list with room above its content, a header's, passes through the
// offsets between its top and 0 on its way).
std::vector<std::string> faults(bool midway = false) {
    std::vector<std::string> lines;
    auto top = ScreenWalk::topScreen();
    if (!top || std::dynamic_pointer_cast<UIAlertController>(top)) return lines;
    cutTexts(top, lines);
    framelessTabBars(top, lines);
    if (!midway) rowsUnderBars(firstList(ScreenWalk::shownView(top)), top, lines);
    controlsOnOneAnother(top, lines);
    const auto root = ScreenWalk::shownView(top);
    const std::string screen = ext::runtimeClassName(*top);
    frame_walk::pastTheEdge(root, screen, lines);
    frame_walk::outsideTheirHolders(root, screen, lines);
    frame_walk::unreachedControls(root, screen, lines, !midway);
    frame_walk::contentOfNoSize(root, screen, lines);
    if (!midway) frame_walk::underTheBars(root, screen, lines);
    if (!midway) frame_walk::emptyListsSayNothing(root, screen, lines);
    frame_walk::controlsShowingNothing(root, screen, lines);
    const auto& keyboard = KOZToast::keyboardHeight();
    frame_walk::failureWordsUnseen(root, screen, lines, keyboard ? keyboard().value_or(0) : 0);
    // Asked of the whole window: the bars place their views by constraints too.
    const auto window = root ? root->window() : nullptr;
    frame_walk::openLayouts(window ? window : root, screen, lines);
    movedOnASecondPass(top, lines);
    std::erase_if(lines, [](const std::string& line) { return isByDesign(line); });
    return lines;
}

// The two navigations a pushed screen is met in: a tab's, under its
// translucent bar, with the tab bar shown unless the push hides it, and a
// prompt's (the sign-in presented over the tabs), under its opaque bar.
constexpr const char* kUnderATabsBar = "pushed under a tab's translucent bar";
constexpr const char* kUnderAPromptsBar = "pushed under a prompt's opaque bar";

// Which of the two navigations holds the screen on top, pushed with its bar
// shown; "" for any other screen (a tab's first screen, a presented one, one
// that hides the bar, the same in either).
std::string navigationOf(const std::shared_ptr<UIViewController>& top) {
    const auto navigation = top ? top->navigationController() : nullptr;
    if (!navigation || navigation->viewControllers().size() < 2 || navigation->topViewController() != top ||
        navigation->isNavigationBarHidden())
        return "";
    return navigation->navigationBar()->isTranslucent ? kUnderATabsBar : kUnderAPromptsBar;
}

// The screen on top, pushed, laid out again as the other navigation hosts
// it, `judge` asked of it there (with that navigation's name), then put
// back as it was: its bar of the other kind, the tab bar hidden under a
// prompt, and its appearance run again. A screen that sets its bar itself
// as it appears shows the same in either: it is judged as it stands
// (`judge` given the other's name all the same).
template <class Judge>
void inTheOtherNavigation(const std::shared_ptr<UIViewController>& top, const Judge& judge) {
    const std::string now = navigationOf(top);
    if (now.empty()) return;
    const auto navigation = top->navigationController();
    const auto bar = navigation->navigationBar();
    const auto tabs = navigation->tabBarController();
    const bool translucent = bar->isTranslucent;
    const bool tabsHidden = tabs && tabs->tabBar()->isHidden();
    const auto host = [&](bool translucentBar, bool hideTabs) {
        bar->isTranslucent = translucentBar;
        if (tabs) tabs->tabBar()->setHidden(hideTabs);
        top->viewWillAppear(false);
        if (tabs) tabs->layoutSelectedView();
        if (const auto window = UIApplication::shared().keyWindow()) {
            markAll(*window);
            window->layoutIfNeeded();
        }
        // As a push lays its screen out once it stands in its place: what
        // the screen places after its layout (from its safe area) follows.
        top->layoutView();
    };
    const char* other = now == kUnderATabsBar ? kUnderAPromptsBar : kUnderATabsBar;
    host(!translucent, translucent || tabsHidden);
    const bool ownBar = bar->isTranslucent == translucent;
    if (!ownBar) judge(other, true);
    host(translucent, tabsHidden);
    if (ownBar) judge(other, false);
}

// The first text `top` shows that reads as a day, a month or a time of day
// (a calendar's month, a chat's day row, a trip's dates, a review's day, an
// "n일 전"), else "": what the clock the case runs on decides.
std::string dateShown(const std::shared_ptr<UIViewController>& top) {
    static const std::regex date(
        R"(\d{4}\s?[.\-/년]\s?\d{1,2}|\d{1,2}\s?월\s?\d{1,2}\s?일|\d{1,2}[./]\d{1,2}\s?\([월화수목금토일]\)|)"
        R"((오전|오후)\s?\d{1,2}:\d{2}|\d+\s?(분|시간|일|주|개월|년)\s?(전|후|남음)|D-\d+|^\s*\d{4}\s?년|^\s*\d{1,2}\s?월\s*$)");
    std::vector<std::shared_ptr<UIView>> texts;
    collectTexts(ScreenWalk::shownView(top), texts);
    for (const auto& view : texts) {
        const std::string text = console_reach::labelOrTitle(*view).value_or("");
        if (std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
            std::regex_search(text, date))
            return ext::runtimeClassName(*top) + ": " + ScreenPrinter::quoted(text);
    }
    return "";
}

// The screens a child saw: `seen`, each controller whose view showed on the
// screen at a check (a container, a pager's page, a sheet, an alert);
// `tops`, each screen on top at a check; `ended`, each screen on top whose first list stood at its end at a check
// at rest (a screen without a list, or with one that holds no more than it
// shows, at once).
struct Walked {
    std::set<std::string> seen;
    std::set<std::string> tops;
    std::set<std::string> ended;
    // The first text shown that reads as a date or a time of day, if any,
    // but on the screen the launch shows (the home, whose own case reads
    // its dates) unless `launchDated`.
    std::string dated;
    bool launchDated = false;
    std::string launched;
    // Each pushed screen and the navigation it was judged in: "NAME: HOW".
    std::set<std::string> hosted;
    // Each screen shown that holds a failure view, and each that said a
    // failure through one: the controller whose view holds it.
    std::set<std::string> failable;
    std::set<std::string> failed;

    void lookForFailures(const std::shared_ptr<UIView>& view) {
        if (!view) return;
        if (const auto failure = std::dynamic_pointer_cast<KOZLoadFailureView>(view)) {
            for (auto at = failure->superview(); at; at = at->superview())
                if (const auto owner = std::dynamic_pointer_cast<UIViewController>(at->viewControllerResponder())) {
                    if (!screen_reading::isShown(*at) || !screen_reading::isOnScreen(*at)) return;
                    failable.insert(ext::runtimeClassName(*owner));
                    if (failure->isShowing()) failed.insert(ext::runtimeClassName(*owner));
                    return;
                }
            return;
        }
        for (const auto& child : view->subviews()) lookForFailures(child);
    }

    // Every controller whose root view, inside `view`, shows on the screen,
    // however it came there: a window's root, a child, a presented screen
    // or a view a controller put in a window itself (the push banner).
    void look(const std::shared_ptr<UIView>& view) {
        if (!view) return;
        if (const auto controller = std::dynamic_pointer_cast<UIViewController>(view->viewControllerResponder());
            controller && screen_reading::isShown(*view) && screen_reading::isOnScreen(*view))
            seen.insert(ext::runtimeClassName(*controller));
        for (const auto& child : view->subviews()) look(child);
    }

    void look(bool atRest) {
        for (const auto& window : UIApplication::shared().windows()) look(window);
        const auto top = ScreenWalk::topScreen();
        if (!top) return;
        if (dated.empty() && (launchDated || ext::runtimeClassName(*top) != launched)) dated = dateShown(top);
        if (const std::string way = navigationOf(top); !way.empty())
            hosted.insert(ext::runtimeClassName(*top) + ": " + way);
        tops.insert(ext::runtimeClassName(*top));
        lookForFailures(ScreenWalk::shownView(top));
        if (!atRest) return;
        const auto list = firstList(ScreenWalk::shownView(top));
        if (!list || restsAtEnd(*list)) ended.insert(ext::runtimeClassName(*top));
    }

    // One line a screen and what it saw of it: "seen NAME", "top NAME",
    // "ended NAME".
    void print() const {
        for (const auto& name : seen) std::cout << "seen " << name << "\n";
        for (const auto& name : tops) std::cout << "top " << name << "\n";
        for (const auto& name : ended) std::cout << "ended " << name << "\n";
        if (!dated.empty()) std::cout << "dated " << dated << "\n";
        for (const auto& way : hosted) std::cout << "hosted " << way << "\n";
        for (const auto& name : failable) std::cout << "failable " << name << "\n";
        for (const auto& name : failed) std::cout << "failed " << name << "\n";
    }
};

// A walk-only step of a run: the screen on top walked as a link's screen
// is, down once and back, then to its end and back to its top.
constexpr const char* kToItsEnd = "read to its end and back";

int runCase(const std::string& name) {
    // A run of commands is named "Run" and its name, a link by its own.
    const bool isRun = name.starts_with("Run");
    const auto found = isRun ? std::nullopt : linkCaseNamed(name);
    const LinkCase* link = found ? &*found : nullptr;
    const auto* run = isRun ? runNamed(name.substr(3)) : nullptr;
    if (!link && !run) return 2;
    // The phone's clock and the fixture API's both start from the walk's
    // instant (console_reach::pinPhoneClock), so a case shows the same dates
    // at any hour.
    koz_bench::FixtureServer server(KOZ_FIXTURE_API, "koz-text-fit-" + name);
    if (run && run->launchedWithNoRoute) setNoRoute(true);
    if (!console_reach::launchAgainst(server, link ? link->signedIn : run->signedIn, run && run->firstStart)) return 1;
    std::ostringstream out;
    AppConsole console(out);
    console.settle();
    std::set<std::string> told;
    TextSizes seen;
    RowFrames rows;
    Walked walked;
    walked.launchDated = link && link->link.empty();
    if (const auto launch = ScreenWalk::topScreen()) walked.launched = ext::runtimeClassName(*launch);
    std::set<std::string> rehosted;
    keyboard_walk::FormsWalked forms;
    const auto tell = [&](const std::string& line) {
        if (told.insert(line).second) std::cout << line << "\n";
    };
    const auto check = [&](const std::string& after, bool midway = false) {
        auto lines = faults(midway);
        resizedTexts(seen, textSizes(), lines);
        if (const auto shown = ScreenWalk::topScreen()) {
            std::vector<std::string> moved;
            rows.compare(firstList(ScreenWalk::shownView(shown)), moved);
            for (const auto& line : moved) lines.push_back(ext::runtimeClassName(*shown) + ": " + line);
        }
        for (const auto& line : lines) tell(line + ", after " + after);
        walked.look(!midway);
        if (!midway) forms.judge(after, tell);
        // A pushed screen, the first time it rests, laid out again in the
        // other navigation it can be pushed on.
        const auto top = ScreenWalk::topScreen();
        if (midway || navigationOf(top).empty() || !rehosted.insert(ext::runtimeClassName(*top)).second) return;
        inTheOtherNavigation(top, [&](const std::string& how, bool laidOutAgain) {
            if (laidOutAgain)
                for (const auto& line : faults()) tell(line + ", after " + after + ", laid out " + how);
            walked.hosted.insert(ext::runtimeClassName(*top) + ": " + how);
        });
    };
    const auto execute = [&](const std::string& command) { return console_reach::perform(console, out, command); };
    // A list scrolled back up rests at its top, never past it nor short of it.
    const auto atItsTop = [] {
        const auto shown = ScreenWalk::topScreen();
        const auto list = shown ? firstList(ScreenWalk::shownView(shown)) : nullptr;
        return !list || restsAtTop(*list);
    };
    const auto restsAtItsTop = [&](const std::string& after) {
        if (atItsTop()) return;
        const auto shown = ScreenWalk::topScreen();
        const auto list = firstList(ScreenWalk::shownView(shown));
        std::ostringstream line;
        line << ext::runtimeClassName(*shown) << ": the list scrolled back rests at " << list->contentOffset().y
             << ", its top at " << -list->adjustedContentInset().top;
        tell(line.str() + ", after " + after);
    };
    // The screen on top as a user reads it all: its first list down once
    // and back, at rest again at its top, then from top to bottom and back.
    const auto toItsEnd = [&](const std::string& opened) {
        const auto top = ScreenWalk::topScreen();
        if (!firstList(top ? ScreenWalk::shownView(top) : nullptr)) return;
        if (!execute("scroll").starts_with("scroll:")) {
            check(opened + " and a scroll");
            execute("scroll up");
            check(opened + " and a scroll down and back");
            restsAtItsTop(opened + " and a scroll down and back");
        }
        constexpr int kMostScrolls = 40;
        int scrolls = 0;
        while (scrolls < kMostScrolls && ScreenWalk::topScreen() == top) {
            if (execute("scroll").starts_with("scroll:")) break;
            check(opened + " and " + std::to_string(++scrolls) + " scrolls");
        }
        // From the end back to the top, as many drags as it took.
        for (int up = 1; up <= kMostScrolls && scrolls > 0 && ScreenWalk::topScreen() == top; ++up) {
            const bool stood = execute("scroll up").starts_with("scroll:");
            check(opened + ", " + std::to_string(scrolls) + " scrolls and " + std::to_string(up) + " back",
                  !stood && !atItsTop());
            if (stood) break;
        }
        if (scrolls > 0 && ScreenWalk::topScreen() == top) restsAtItsTop(opened + " scrolled to its end and back");
    };
    if (run) {
        check("the launch");
        for (const auto& command : run->commands) {
            if (command == kToItsEnd) {
                toItsEnd(command);
                continue;
            }
            if (command == kRouteBack) {
                setNoRoute(false);
                NotificationCenter::defaultCenter().post(kNotificationReachable);
                console.settle();
                check(command);
                continue;
            }
            if (command.starts_with(kOnTop)) {
                const auto top = ScreenWalk::topScreen();
                const std::string shown = top ? ext::runtimeClassName(*top) : std::string("nothing");
                if (shown != command.substr(kOnTop.size())) tell("`" + command + "`: " + shown + " is on top");
                continue;
            }
            if (const auto body = failingSwitch(command)) {
                if (!setLoadsFailing(server.host(), *body)) tell("the fixture API did not take `" + command + "`");
                continue;
            }
            const std::string said = execute(command);
            // A command that did not do what it says leaves the run on
            // another screen than the one it goes on to check.
            if (const auto refused = console_reach::refusal(command, said); refused && !run->refuses(command))
                tell("`" + command + "` did not do what it says: " + *refused);
            const bool stood = said.starts_with("scroll:");
            // A drag up that leaves the list short of its top is on its way.
            check(command, command == "scroll up" && !stood && !atItsTop());
            if (command == "scroll up" && stood) restsAtItsTop(command);
        }
    } else {
        // A member signed in has no account to make, and a visitor has no
        // invitation link to share: the sign-up's link signed in, and the
        // invitation's signed out (its toast says why), leave the phone
        // where it stands.
        const bool opensNothing = name == "SignUpSignedIn" || name == "InvitationSignedOut";
        if (!link->link.empty())
            if (const auto refused = console_reach::refusal("open", execute("open " + link->link));
                refused && !opensNothing)
                tell("`open " + link->link + "` did not do what it says: " + *refused);
        const std::string opened = link->link.empty() ? "the launch" : link->link;
        check(opened);
        toItsEnd(opened);
    }
    walked.print();
    forms.print();
    std::cout << "done\n";
    return 0;
}

std::string self;

// Runs of commands beside the walkthrough's that reach screens of their own.
const std::vector<console_reach::ReachCase>& ownRuns() {
    static const std::vector<console_reach::ReachCase> runs = {
        {"OfferReviews", false, {"open koz://offers/130", "scroll", "tap offerDetail.allReviews", "scroll"}},
        {"ReviewsToTheEndAndBack", false,
         {"open koz://offers/101", "scroll", "tap offerDetail.allReviews", "scroll", "scroll", "scroll", "scroll",
          "scroll", "scroll", "scroll up", "scroll up", "scroll up", "scroll up", "scroll up", "scroll up"}},
        {"ChatFiveSends", true,
         {"tap 메시지", "tap 김가이드", "type chat.composer 안녕하세요", "tap chat.send", "type chat.composer 하나",
          "tap chat.send", "type chat.composer 둘", "tap chat.send", "type chat.composer 셋", "tap chat.send",
          "type chat.composer 내일 아침 아홉 시에 호텔 로비에서 만나요", "tap chat.send", "scroll up"}},
        {"OfferGuideReviews", false,
         {"open koz://offers/130", "scroll", "tap offerDetail.allReviews", "tap 최가이드 후기", "scroll", "scroll up",
          "tap 후기 2개"}},
        {"SearchScrolledBack", false, {"dispatch koz://search?q=오사카", "scroll", "scroll up", "tap 여행 상품", "scroll", "scroll up"}},
        {"SearchReviewsScrolled", false, {"dispatch koz://search?q=오사카", "tap 여행 후기", "scroll", "scroll", "scroll up"}},
        // The empty and error states: a filter that finds nothing, a country
        // with no guesthouses.
        {"FilterFindsNothing", false,
         {"open koz://offers?country=japan&city=kyoto", "tap filterBar.filter", "tap 야경", "tap 한국어 가이드",
          "tap filter.instant", "tap filter.apply"}},
        {"LodgingsNowhere", false, {"open koz://lodgings?country=mars", "tap 확인"}},
        // Every calendar, its next month and back, and the sheets' later pages.
        {"BookingDate", true,
         {"open koz://offers/101", "tap offerDetail.purchase", "tap reserve.date", "scroll right", "scroll left"}},
        // Days of the next month, which lie ahead whatever the day.
        {"OfferListDates", false,
         {"open koz://offers?country=japan&city=osaka", "tap filterBar.date", "scroll right", "scroll left",
          "scroll right", "tap 24", "tap 25", "tap 적용하기"}},
        {"WishListDates", true, {"tap 위시리스트", "tap wishCity.calendar", "scroll right", "scroll left", "back"}},
        {"PlaceDates", false, {"open koz://cities/kyoto", "tap place.calendar", "scroll right", "scroll left"}},
        {"LodgeRegionSheet", false, {"open koz://lodgings?country=japan", "tap lodge.region", "scroll", "scroll up"}},
        {"OfferSortSheet", false, {"open koz://offers?country=japan&city=osaka", "tap filterBar.sort", "scroll"}},
        // The share sheet, the hotel destination search and its hits (sent
        // after a pause in the typing, which `wait` lets pass), and messages
        // of many lines sent to another guide, one of them typed with a line
        // break and tapped by its printed form.
        {"OfferShare", false, {"open koz://offers/101", "tap offerDetail.share"}},
        {"HotelDestination", false,
         {"open koz://accommodations/hotel", "tap accommodation.destination", "type hotelSearch.query 도쿄", "wait 1.2"}},
        // A message's row takes a finger and does nothing with it.
        {"ChatLongMessage", true,
         {"tap 메시지", "tap 이가이드", "type chat.composer 내일 아침 아홉 시에 호텔 로비에서 만나서 같이 출발해요 늦지 마세요",
          "tap chat.send", "type chat.composer 첫째 줄\n둘째 줄", "tap chat.send", "tap 첫째 줄 둘째 줄"},
         {"tap 첫째 줄 둘째 줄"}},
        // The hot deals' area, sub-area and category sheets.
        {"HotDealsSheets", false,
         {"open koz://hotdeals", "tap hotdeal.area.parent", "tap 일본", "tap hotdeal.area.child", "tap 오사카",
          "tap 카테고리"}},
        // The unified search opened empty, with its recommended words, and
        // again with a recent word (a scroll of a search's results keeps it).
        {"SearchStart", false,
         {"dispatch koz://search", "tap 오사카", "scroll", "tap search.cancel", "dispatch koz://search"}},
        // The review-photo gallery a search's review photo opens, with its
        // offer's link, turned to its last photo (of a longer offer's name).
        {"SearchReviewPhotos", false,
         {"dispatch koz://search?q=오사카", "tap 여행 후기", "tap 0.0/0.0", "tap photoDetail.next", "tap photoDetail.next",
          "tap photoDetail.next", "tap photoDetail.next"}},
        // The reservations tab with a long name (58 characters) on its
        // cards: a reservation's link opened and closed has the tab load its
        // trips again.
        {"ReservationsLongName", true,
         {"tap 프로필", "tap profile.settings", "tap 이름", "clear settings.name.field",
          "type settings.name.field " + longName(), "tap 확인", "back", "open koz://reservations/501", "back",
          "tap 예약내역", "scroll", "scroll up"}},
        // The screens the links and the walkthrough leave: the onboarding,
        // the settings' sheets and pages, the points' notes, the offer
        // page's layers and item pages, a trip's cancelling, its documents,
        // the sign-up's prompts, the password search, and the lists of the
        // screens above read to their ends. Several screens a run, so each
        // launch reads many.
        // The sign-up is taken by each of its ways in beside its link, its
        // fields walked with the keyboard up on each (KeyboardWalk.h): from
        // the tutorial here, the profile's and the login prompt's buttons and
        // an invitation's link in the runs below.
        {"FirstStart", false,
         {"tap 다음", "tap 다음", "tap tutorial.signup", "back", "tap 시작하기", "tap pushConsent.agree", "tap 확인"}, {}, true},
        {"SettingsPages", true,
         {"open koz://user", "tap profile.bell", kToItsEnd, "back", "tap 지난 여행 · 후기", kToItsEnd,
          "scroll to finishedTrip.showReview", "tap finishedTrip.showReview", kToItsEnd, "back", "back",
          "tap profile.settings", kToItsEnd, "tap 비밀번호 변경", "back", "tap 알림 설정", kToItsEnd, "back",
          "open koz://points", kToItsEnd, "tap points.attention"}},
        {"OfferLayers", false,
         {"open koz://offers/101", "tap offerDetail.instantBooking", "back", "scroll to 코스 소개 ・ 만나는 시간 ・ 장소",
          "tap 코스 소개 ・ 만나는 시간 ・ 장소", kToItsEnd, "tap 1.1:1", "tap 구글 맵으로 보기",
          kToItsEnd, "back", "back", "scroll to 필수 안내", "tap 필수 안내", kToItsEnd, "back",
          "open koz://themes", "tap 야경 투어", kToItsEnd}},
        {"TripCancel", true,
         {"open koz://reservations/510", "scroll to 취소하기", "tap 취소하기", "tap 적용", "tap 확인",
          "scroll to 건강상의 이유", "tap 건강상의 이유", "scroll to refund.bank", "tap refund.bank", kToItsEnd, "scroll to 국민은행",
          "tap 국민은행", "scroll to refund.name", "type refund.name 홍길동", "tap 적용", "tap 확인",
          "scroll to refund.number", "type refund.number 110123456789", "tap 적용", "scroll to cancelFinish.close",
          "tap cancelFinish.close", "open koz://reservations/501", "scroll to 취소 요청하기", "tap 취소 요청하기", "tap 적용",
          "tap 확인", "scroll to 건강상의 이유", "tap 건강상의 이유", "tap 적용", "scroll to cancelFinish.close",
          "tap cancelFinish.close", "open koz://user", "tap 취소된 여행",
          kToItsEnd}},
        {"TripDocuments", true,
         {"open koz://reservations/501", "tap 여행확인증", kToItsEnd, "back", "tap 고객센터", kToItsEnd, "back",
          "open koz://reservations/502", "tap e-바우처", kToItsEnd, "back", "open koz://reservations/510",
          "tap progress.action", kToItsEnd, "open koz://reservations/505", "scroll to 구매자 정보", "tap 구매자 정보"}},
        {"SignUpPrompts", false,
         {"open koz://signup", "type signUp.name 김여행", "type signUp.email second@example.com",
          "type signUp.password secret12", "type signUp.rePassword secret12", "scroll to signUp.terms.signUpAgree",
          "tap signUp.terms.signUpAgree", "scroll to signUp.terms.privateInfoAgree",
          "tap signUp.terms.privateInfoAgree", "scroll to signUp.confirm",
          "tap signUp.confirm", "tap alert.confirm", "wait 2", "open koz://user", "tap profile.settings", "tap 0.2"}},
        {"FindPassword", false,
         {"open koz://signin", "tap login.signup", "back", "tap login.email", "tap loginEmail.findPassword"}},
        {"PeopleAndRooms", false, {"open koz://accommodations/hotel", "tap accommodation.people", kToItsEnd}},
        // The reviewer's account, logged in as the walkthrough logs in: the
        // home's score prompt for the trip it came back from, closed, then
        // its made-to-order quote from the trip list, and the quote's
        // revision.
        {"Reviewer", false,
         {"open koz://signin", "tap login.email", "type loginEmail.email reviewer@example.com",
          "type loginEmail.password review22", "tap loginEmail.login", "tap scorePopup.close",
          "tap 예약내역", "tap trips.preview", "scroll to document.revise", "tap document.revise", kToItsEnd}},
        // Every list of an account's own, empty, with one row or two: the
        // reviewer's (two trips, one of them past, and nothing else) and a
        // new member's (nothing but the welcome among its notifications),
        // each logged in from a screen of its own.
        {"ReviewerLists", false,
         {"open koz://signin", "tap login.email", "type loginEmail.email reviewer@example.com",
          "type loginEmail.password review22", "tap loginEmail.login", "tap scorePopup.close", "tap 위시리스트",
          "tap 메시지", kToItsEnd, "tap 예약내역", kToItsEnd, "tap 프로필", "tap 내 쿠폰", kToItsEnd, "tap 지난 쿠폰",
          kToItsEnd, "back", "tap 내 포인트", kToItsEnd, "back", "tap profile.bell", kToItsEnd,
          "back", "tap 지난 여행 · 후기", kToItsEnd, "back", "tap 취소된 여행", kToItsEnd, "back"}},
        {"NewMemberLists", false,
         {"open koz://signup", "type signUp.name 김새내", "type signUp.email newcomer@example.com",
          "type signUp.password secret12", "type signUp.rePassword secret12", "scroll to signUp.terms.signUpAgree",
          "tap signUp.terms.signUpAgree", "scroll to signUp.terms.privateInfoAgree",
          "tap signUp.terms.privateInfoAgree", "scroll to signUp.confirm", "tap signUp.confirm", "tap alert.confirm",
          "wait 2", "open koz://user", "tap 내 쿠폰", kToItsEnd, "back", "tap 내 포인트",
          kToItsEnd, "back", "tap profile.bell", kToItsEnd, "back", "tap 지난 여행 · 후기", kToItsEnd, "back",
          "tap 취소된 여행", kToItsEnd, "back", "tap 위시리스트", "tap 메시지", kToItsEnd, "tap 예약내역", kToItsEnd}},
        // A log-in begun on another screen than the messages' (MessagesLogin):
        // the trips tab's prompt and the profile's own buttons, the tabs and
        // lists then read signed in.
        {"LoginFromTheTrips", false,
         {"tap 예약내역", "tap 로그인", "tap login.email", "type loginEmail.email traveller@example.com",
          "type loginEmail.password secret1", "tap loginEmail.login", kToItsEnd, "tap 위시리스트", kToItsEnd}},
        {"LoginFromTheProfile", false,
         {"tap 프로필", "tap profile.signup", "back", "tap profile.login.email", "type loginEmail.email traveller@example.com",
          "type loginEmail.password secret1", "tap loginEmail.login", kToItsEnd, "tap 메시지", kToItsEnd}},
        {"HotDealHowToUse", false,
         {"open koz://hotdeals", "scroll to 오사카 에어텔 3일", "tap 오사카 에어텔 3일", "scroll to 사용방법 ・ 포함/불포함 사항",
          "tap 사용방법 ・ 포함/불포함 사항", kToItsEnd, "dispatch koz://signup?invite_friend_code=KOZFRIEND"}},
    };
    return runs;
}

const console_reach::ReachCase* runNamed(const std::string& name) {
    if (const auto* own = console_reach::caseNamed(ownRuns(), name)) return own;
    if (const auto* failed = console_reach::caseNamed(failedLoadRuns(), name)) return failed;
    return console_reach::caseNamed(console_reach::reachCases(), name);
}

struct WalkCase {
    std::string name;
    int width;
    int height;
};

// The phone's screens the walk opens every case at, width by height.
constexpr std::pair<int, int> kScreenSizes[] = {{414, 736}, {375, 667}, {320, 568}};

// The cases whose screens show a day, a month or a time of day (dateShown),
// which the clock they run on decides: `--gtest_filter='Dates/*'` runs them
// alone, as a run of the walk on other instants (a midnight, a month's last
// day, a 29 February) does. TheCasesThatShowDatesAreTheDatedOnes keeps the
// list true.
const std::set<std::string>& datedCases() {
    static const std::set<std::string> names = {
        "Home", "Points", "Reservations", "ReservationDetail", "ReservationDetailPaid",
        "ReservationDetailTwoTravellers", "Offer",
        "RunChat", "RunChatFiveSends", "RunChatLongMessage", "RunMessagesLogin", "RunBooking", "RunBookingDate",
        "RunOfferListDates", "RunWishListDates", "RunPlaceDates", "RunReservationDetail", "RunReservationsLongName",
        "RunTripCancel", "RunTripDocuments", "RunReviewer", "RunSignedInTabs", "RunProfilePoints",
        "RunSettingsPages", "RunOfferReviews", "RunReviewsToTheEndAndBack", "RunOfferGuideReviews",
        "RunSearchReviewPhotos", "RunFirstWalk", "RunLongWalk",
        "RunAccommodation", "RunCrawlCountry", "RunCrawlEntriesSignedIn", "RunCrawlGuide", "RunCrawlHotelTab",
        "RunCrawlMessages", "RunCrawlTrips", "RunCustomerService", "RunFirstStart", "RunHomeVerticals",
        "RunHotelDestination", "RunOfferLayers", "RunOfferShare", "RunPeopleAndRooms", "RunReviewerLists",
        "RunNewMemberLists", "Accommodations", "Country", "Guide", "RunLoginFromTheTrips", "RunLoginFromTheProfile",
    };
    return names;
}

std::vector<WalkCase> walkCases() {
    std::vector<WalkCase> cases;
    for (const auto& [width, height] : kScreenSizes) {
        for (const auto& link : linkCases()) {
            cases.push_back({link.name, width, height});
            if (!link.link.empty())
                cases.push_back({std::string(link.name) + (link.signedIn ? "SignedOut" : "SignedIn"), width, height});
        }
        for (const auto& run : console_reach::reachCases()) cases.push_back({std::string("Run") + run.name, width, height});
        for (const auto& run : ownRuns()) cases.push_back({std::string("Run") + run.name, width, height});
        for (const auto& run : failedLoadRuns()) cases.push_back({std::string("Run") + run.name, width, height});
    }
    return cases;
}

std::string rowName(const WalkCase& c) { return c.name + "At" + std::to_string(c.width); }

// A case's name without the way it opens its link ("SignedIn",
// "SignedOut"): a link's twin shows the dates its link's case shows.
std::string baseName(const std::string& name) {
    for (const std::string suffix : {"SignedIn", "SignedOut"})
        if (name.ends_with(suffix) && linkCaseNamed(name) && !console_reach::caseNamed(linkCases(), name))
            return name.substr(0, name.size() - suffix.size());
    return name;
}

bool isDated(const WalkCase& c) {
    return datedCases().contains(baseName(c.name)) || failedLoadDatedRuns().contains(c.name);
}

// The cases that show dates, or those that show none.
std::vector<WalkCase> walkCases(bool dated) {
    auto cases = walkCases();
    std::erase_if(cases, [&](const WalkCase& c) { return isDated(c) != dated; });
    return cases;
}

// The child that walks a case, at its screen's size (read once, at the
// child's start).
std::string childCommand(const WalkCase& c) {
    return "KOZ_SCREEN_WIDTH=" + std::to_string(c.width) + " KOZ_SCREEN_HEIGHT=" + std::to_string(c.height) + " " +
           self + " --case " + c.name;
}

// The children of the cases to run, kAtOnce at a time side by side, in the
// order the tests read them and ahead of the test that reads each. A child
// spends most of its time waiting on its application (an animation's end,
// a step put off, an answer of its own fixture API) and shares nothing with
// another (each has its fixture API and data folder), so side by side a few
// take about the time of the longest of them.
class SideBySide {
public:
    static constexpr std::size_t kAtOnce = 4;

    explicit SideBySide(std::vector<std::string> commands)
        : commands_(std::move(commands)), outputs_(commands_.size()), read_(commands_.size()) {
        for (std::size_t i = 0; i < std::min(kAtOnce, commands_.size()); ++i) workers_.emplace_back([this] { work(); });
    }
    ~SideBySide() {
        {
            const std::lock_guard lock(mutex_);
            next_ = commands_.size();
        }
        for (auto& worker : workers_) worker.join();
    }
    SideBySide(const SideBySide&) = delete;
    SideBySide& operator=(const SideBySide&) = delete;

    // What the child of `command` printed, once it has ended; a command not
    // started ahead (a test run again) runs now.
    std::string output(const std::string& command) {
        std::unique_lock lock(mutex_);
        for (std::size_t i = 0; i < commands_.size(); ++i) {
            if (commands_[i] != command || read_[i]) continue;
            read_[i] = true;
            ended_.wait(lock, [&] { return outputs_[i].has_value(); });
            return *outputs_[i];
        }
        lock.unlock();
        return koz_bench::outputOf(command.c_str(), "");
    }

    // What the child of `command` printed, as output() gives it, for a
    // test that reads every child beside the one that tests it.
    std::string printed(const std::string& command) {
        std::unique_lock lock(mutex_);
        const auto found = std::find(commands_.begin(), commands_.end(), command);
        if (found == commands_.end()) {
            lock.unlock();
            return koz_bench::outputOf(command.c_str(), "");
        }
        const auto i = static_cast<std::size_t>(found - commands_.begin());
        ended_.wait(lock, [&] { return outputs_[i].has_value(); });
        return *outputs_[i];
    }

private:
    void work() {
        for (;;) {
            std::size_t i;
            {
                const std::lock_guard lock(mutex_);
                if (next_ >= commands_.size()) return;
                i = next_++;
            }
            std::string printed = koz_bench::outputOf(commands_[i].c_str(), "");
            const std::lock_guard lock(mutex_);
            outputs_[i] = std::move(printed);
            ended_.notify_all();
        }
    }

    const std::vector<std::string> commands_;
    std::vector<std::optional<std::string>> outputs_;
    std::vector<bool> read_;
    std::size_t next_ = 0;
    std::mutex mutex_;
    std::condition_variable ended_;
    std::vector<std::thread> workers_;
};

std::unique_ptr<SideBySide> children;

// Started at the first case to run, once GoogleTest has chosen the tests
// (the filter) and their order (the shuffle).
SideBySide& sideBySide() {
    if (children) return *children;
    std::map<std::string, std::string> byRow;
    for (const auto& c : walkCases()) byRow[rowName(c)] = childCommand(c);
    std::vector<std::string> commands;
    const auto& tests = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < tests.total_test_suite_count(); ++i) {
        const auto* suite = tests.GetTestSuite(i);
        if (std::string(suite->name()) != "Links/TextFitWalk" && std::string(suite->name()) != "Dates/TextFitWalk")
            continue;
        for (int j = 0; j < suite->total_test_count(); ++j) {
            const auto* test = suite->GetTestInfo(j);
            if (!test->should_run() || !test->value_param()) continue;
            if (const auto found = byRow.find(test->value_param()); found != byRow.end())
                commands.push_back(found->second);
        }
    }
    // The test of what every case walked reads every child.
    for (int i = 0; i < tests.total_test_suite_count(); ++i) {
        const auto* suite = tests.GetTestSuite(i);
        if (std::string(suite->name()) != "TextFitWalkCoverage" || suite->test_to_run_count() == 0) continue;
        for (const auto& c : walkCases())
            if (std::find(commands.begin(), commands.end(), childCommand(c)) == commands.end())
                commands.push_back(childCommand(c));
    }
    children = std::make_unique<SideBySide>(std::move(commands));
    return *children;
}

// A child's printout parted: its faults and "done", and the screens it saw
// ("seen", "top", "ended" lines, Walked).
struct ChildPrintout {
    std::string faults;
    std::map<std::string, std::set<std::string>> screens;
};

ChildPrintout parted(const std::string& printed) {
    ChildPrintout parts;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        const auto space = line.find(' ');
        const std::string kind = line.substr(0, space);
        if (space != std::string::npos && (kind == "seen" || kind == "top" || kind == "ended" || kind == "dated" ||
                                           kind == "hosted" || kind == "failable" || kind == "failed" ||
                                           kind == "form" || kind == "typed"))
            parts.screens[kind].insert(line.substr(space + 1));
        else
            parts.faults += line + "\n";
    }
    return parts;
}

class TextFitWalk : public CaseTest<WalkCase> {};

CASE_TEST(TextFitWalk, NoScreenCutsATextOrStandsInItsOwnWay) {
    EXPECT_EQ(parted(sideBySide().output(childCommand(GetParam()))).faults, "done\n");
}

INSTANTIATE_CASES(Links, TextFitWalk, walkCases(false), [](const auto& info) { return rowName(info.param); });
INSTANTIATE_CASES(Dates, TextFitWalk, walkCases(true), [](const auto& info) { return rowName(info.param); });

// The cases that show a date at some width are the dated ones, and each
// dated one shows a date, so the filter of the dated cases runs every case
// the clock can change.
TEST(TextFitWalkCoverage, TheCasesThatShowDatesAreTheDatedOnes) {
    std::map<std::string, std::string> shown;
    for (const auto& c : walkCases()) {
        const auto parts = parted(sideBySide().printed(childCommand(c)));
        if (const auto dated = parts.screens.find("dated"); dated != parts.screens.end())
            shown.try_emplace(baseName(c.name), *dated->second.begin());
    }
    std::ostringstream wrong;
    for (const auto& [name, text] : shown)
        if (!datedCases().contains(name) && !failedLoadDatedRuns().contains(name))
            wrong << name << " shows a date (" << text << ") but is not dated\n";
    for (const auto& names : {datedCases(), failedLoadDatedRuns()})
        for (const auto& name : names)
            if (!shown.contains(name)) wrong << name << " is dated but shows no date\n";
    EXPECT_EQ(wrong.str(), "");
}

// Every screen the application pushes is walked, at each width it is
// walked at, in both navigations it can be pushed on: the one a case met it
// in and the other, where it is laid out again (inTheOtherNavigation).
TEST(TextFitWalkCoverage, EveryPushedScreenIsWalkedInBothNavigations) {
    std::map<int, std::map<std::string, std::set<std::string>>> ways;
    for (const auto& c : walkCases()) {
        const auto parts = parted(sideBySide().printed(childCommand(c)));
        const auto hosted = parts.screens.find("hosted");
        if (hosted == parts.screens.end()) continue;
        for (const auto& way : hosted->second) {
            const auto colon = way.find(": ");
            ways[c.width][way.substr(0, colon)].insert(way.substr(colon + 2));
        }
    }
    EXPECT_FALSE(ways.empty());
    std::ostringstream missed;
    for (const auto& [width, screens] : ways)
        for (const auto& [name, kinds] : screens)
            for (const char* kind : {kUnderATabsBar, kUnderAPromptsBar})
                if (!kinds.contains(kind)) missed << name << " is not walked " << kind << " at " << width << "\n";
    EXPECT_EQ(missed.str(), "");
}

// Every screen shown that holds a failure view (KOZLoadFailureView) says a
// failure through it in some case at each width the walk reads it at (the
// failed-load runs, FailedLoadRuns.h), there judged by the walk's rules,
// unless it is named with why among the unfailed ones.
TEST(TextFitWalkCoverage, EveryScreenThatLoadsIsWalkedWithItsLoadFailed) {
    std::map<int, std::map<std::string, std::set<std::string>>> byWidth;
    for (const auto& c : walkCases()) {
        const auto parts = parted(sideBySide().printed(childCommand(c)));
        for (const char* kind : {"failable", "failed"})
            if (const auto found = parts.screens.find(kind); found != parts.screens.end())
                byWidth[c.width][kind].insert(found->second.begin(), found->second.end());
    }
    EXPECT_FALSE(byWidth.empty());
    std::ostringstream missed;
    for (auto& [width, kinds] : byWidth)
        for (const auto& name : kinds["failable"])
            if (!kinds["failed"].contains(name) && !unfailedScreens().contains(name))
                missed << name << " holds a failure view but is walked with its load failed by no case at " << width
                       << "\n";
    EXPECT_EQ(missed.str(), "");
}

// A source's text with its comments and its strings' and characters'
// contents blanked, so a class named in either is none.
std::string codeOf(const std::string& text) {
    std::string code = text;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code.compare(i, 2, "//") == 0) {
            for (; i < code.size() && code[i] != '\n'; ++i) code[i] = ' ';
        } else if (code.compare(i, 2, "/*") == 0) {
            const std::size_t end = std::min(code.find("*/", i + 2), code.size() - 2) + 2;
            for (; i < end; ++i)
                if (code[i] != '\n') code[i] = ' ';
            --i;
        } else if (code[i] == '"' || code[i] == '\'') {
            // A raw string's delimiter is taken as its quote: the
            // application's sources hold none with a quote inside.
            const char quote = code[i];
            for (++i; i < code.size() && code[i] != quote; ++i) {
                if (code[i] == '\\') code[i++] = ' ';
                if (i < code.size() && code[i] != '\n') code[i] = ' ';
            }
        }
    }
    return code;
}

// The classes (and structs) the code defines, each with the classes it
// derives from by their last name (`ns::Base<T>` is Base).
void classesIn(const std::string& code, std::map<std::string, std::set<std::string>>& bases) {
    static const std::regex head(R"(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:([^{;()]*)\{)");
    for (auto it = std::sregex_iterator(code.begin(), code.end(), head); it != std::sregex_iterator(); ++it) {
        std::string list = (*it)[2].str();
        // Template arguments out, so only the bases' commas part them.
        for (std::size_t open; (open = list.rfind('<')) != std::string::npos;)
            list.erase(open, list.find('>', open) == std::string::npos ? std::string::npos
                                                                        : list.find('>', open) - open + 1);
        std::istringstream parts(list);
        for (std::string part; std::getline(parts, part, ',');) {
            static const std::regex last(R"((\w+)\s*$)");
            std::smatch name;
            if (std::regex_search(part, name, last)) bases[(*it)[1].str()].insert(name[1].str());
        }
    }
}

// Every controller class the application's sources define: each class of
// traveler/ that derives, through any number of classes of traveler/ or
// platform/, from the platform's view controller.
std::set<std::string> controllersOfTheApplication() {
    std::map<std::string, std::set<std::string>> bases;
    std::set<std::string> ours;
    for (const char* folder : {"platform", "traveler"}) {
        const std::string root = std::string(KOZ_SOURCE_DIR) + "/" + folder;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            std::ifstream file(entry.path());
            std::stringstream text;
            text << file.rdbuf();
            std::map<std::string, std::set<std::string>> found;
            classesIn(codeOf(text.str()), found);
            for (auto& [name, of] : found) {
                bases[name].insert(of.begin(), of.end());
                if (std::string(folder) == "traveler") ours.insert(name);
            }
        }
    }
    std::set<std::string> controllers = {"UIViewController"};
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, of] : bases)
            if (!controllers.contains(name) &&
                std::any_of(of.begin(), of.end(), [&](const std::string& base) { return controllers.contains(base); }))
                grew = controllers.insert(name).second;
    }
    std::erase_if(controllers, [&](const std::string& name) { return !ours.contains(name); });
    return controllers;
}

// The controllers whose own sources (the files named after them, a split
// file's too) make a text field or a text view: the forms a user types
// into, whatever a case reaches. A form built of rows (the sign-up's) is
// one by what the walk sees.
std::set<std::string> formsOfTheSources(const std::set<std::string>& controllers) {
    static const std::regex makesInput(R"(make_shared<\s*(UITextField|UITextView|TextField)\s*>)");
    std::set<std::string> forms;
    const std::string root = std::string(KOZ_SOURCE_DIR) + "/traveler";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        const std::string stem = entry.path().stem().string();
        std::string owner;
        for (const auto& name : controllers)
            if (stem.starts_with(name) && name.size() > owner.size()) owner = name;
        if (owner.empty()) continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        if (std::regex_search(codeOf(text.str()), makesInput)) forms.insert(owner);
    }
    return forms;
}

// Every form has its inputs walked with the keyboard up (KeyboardWalk.h) by
// some case at each of the walk's screen sizes: each the sources make (but
// those no user reaches), and each a case brought to rest with its inputs
// shown, at every other size too.
TEST(TextFitWalkCoverage, EveryFormIsWalkedWithTheKeyboardUpAtEachScreenSize) {
    std::set<std::string> forms;
    std::map<int, std::set<std::string>> typed;
    for (const auto& c : walkCases()) {
        const auto parts = parted(sideBySide().printed(childCommand(c)));
        if (const auto found = parts.screens.find("form"); found != parts.screens.end())
            forms.insert(found->second.begin(), found->second.end());
        if (const auto found = parts.screens.find("typed"); found != parts.screens.end())
            typed[c.width].insert(found->second.begin(), found->second.end());
    }
    const auto ofTheSources = formsOfTheSources(controllersOfTheApplication());
    // The reading of the sources finds the forms a user types into.
    EXPECT_TRUE(ofTheSources.contains("KOZVerifyCodeViewController"));
    EXPECT_TRUE(ofTheSources.contains("KOZLoginEmailViewController"));
    EXPECT_TRUE(forms.contains("KOZSignUpViewController"));
    for (const auto& name : ofTheSources)
        if (!unreachable().contains(name)) forms.insert(name);
    std::ostringstream missed;
    for (const auto& [width, height] : kScreenSizes)
        for (const auto& name : forms)
            if (!typed[width].contains(name)) missed << name << " is walked with the keyboard up by no case at " << width << "\n";
    EXPECT_EQ(missed.str(), "");
}

// Every controller the application can show is walked, by some case, at
// each of the walk's screen sizes: its view shown on the screen, and, where
// it is ever the screen on top, its first list at its end at rest.
TEST(TextFitWalkCoverage, EveryControllerTheApplicationCanShowIsWalkedAtEachScreenSize) {
    std::map<int, std::map<std::string, std::set<std::string>>> byWidth;
    std::set<std::string> everOnTop;
    for (const auto& c : walkCases()) {
        const auto parts = parted(sideBySide().printed(childCommand(c)));
        for (const auto& [kind, names] : parts.screens) byWidth[c.width][kind].insert(names.begin(), names.end());
        if (const auto tops = parts.screens.find("top"); tops != parts.screens.end())
            everOnTop.insert(tops->second.begin(), tops->second.end());
    }
    const auto controllers = controllersOfTheApplication();
    // The reading of the sources finds the screens every case opens.
    EXPECT_TRUE(controllers.contains("KOZNewOfferDetailViewController"));
    EXPECT_TRUE(controllers.contains("KOZAlertViewController"));
    std::ostringstream missed;
    for (const auto& [width, height] : kScreenSizes) {
        auto& walked = byWidth[width];
        for (const auto& name : controllers) {
            const bool opened = walked["seen"].contains(name);
            const bool ended = !everOnTop.contains(name) || walked["ended"].contains(name);
            if (unreachable().contains(name)) continue;
            if (!opened) missed << name << " is opened by no case at " << width << "\n";
            else if (!ended) missed << name << " is scrolled to its end by no case at " << width << "\n";
        }
    }
    for (const auto& [name, why] : unreachable())
        if (!controllers.contains(name)) missed << name << " is no controller of the application's sources\n";
    EXPECT_EQ(missed.str(), "");
}

}  // namespace koz_text_fit_walk_tests

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--case") return koz_text_fit_walk_tests::runCase(argv[2]);
    // Every child runs on one instant, the README's walk's, unless the walk
    // is given another: a case's dates (a chat's day rows, a calendar's
    // month, a trip's countdown) are then the same at any hour it runs.
    console_reach::pinPhoneClock();
    koz_text_fit_walk_tests::self = argv[0];
    ::testing::InitGoogleTest(&argc, argv);
    case_table::registerTables();
    const int status = RUN_ALL_TESTS();
    koz_text_fit_walk_tests::children.reset();
    return status;
}
