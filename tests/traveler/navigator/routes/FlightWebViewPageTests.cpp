/*
 * Checks the flight pages in both directions: from a page to its address, title and colours, and
 * from an address back to a page. Addresses are built on the host kept in the user settings, so
 * the fixture stores one before each test and the expected texts repeat it. The two directions are
 * not mirror images, since some pages' own addresses come back as the default page. The last tests
 * cover which addresses count as the flights host over HTTPS and how pages compare.
 */
#include "tests/support/TestSupport.h"

#include "platform/ui/controllers/UIViewController.h"
#include "tests/support/CaseTable.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIColorExtensions.h"
#include "traveler/navigator/routes/FlightWebViewPage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Page = FlightWebViewPage;

// The flights host these tests store; the bar's three looks.
constexpr const char* kFlights = "https://air.example/air/b2c/AIR/MBL/";
// Names the expected look for the tables; the test turns each one into colours, hairline and
// icons.
enum class Bar { dark, blue, plain };

struct PageRow {
    const char* name;
    Page page;
    std::optional<std::string> url;  // none: nothing to load
    const char* title;
    Bar bar;
    // Kept apart from bar because one does not follow from the other: Passport and MyPage both
    // have the plain bar, but the first has light status text and the second the default.
    bool lightStatusBar;
};

const PageRow kPageRows[] = {
    {"ComparingInbound", Page::comparing{true}, std::string(kFlights) + "AIRMBLSCH0100100010.k1", "항공권 가격 비교",
     Bar::blue, true},
    {"ComparingOutbound", Page::comparing{false}, std::string(kFlights) + "AIRMBLSCH0100100090.k1",
     "항공권 가격 비교", Bar::blue, true},
    {"Custom", Page::custom{"https://bank.example/pay?x=1"}, "https://bank.example/pay?x=1", "코주나", Bar::plain,
     false},
    {"CustomNotAnAddress", Page::custom{"https://bank.example/a b"}, std::nullopt, "코주나", Bar::plain, false},
    {"Main", Page::main{}, std::string(kFlights) + "AIRMBLTRP0100100010.k1", "항공권", Bar::dark, true},
    {"Default", Page::default_{}, std::string(kFlights), "항공권", Bar::plain, false},
    {"MyPage", Page::myPage{}, std::string(kFlights) + "AIRMBLMYP0100100010.k1", "예약상세", Bar::plain, false},
    {"Passport", Page::passportInformation{}, std::string(kFlights) + "AIRMBLMYP0100100020.k1", "여권정보",
     Bar::plain, true},
    {"Documents", Page::evidenceDocumentary{}, std::string(kFlights) + "AIRMBLMYP0100100050.k1", "증빙서류",
     Bar::plain, true},
    {"Payment", Page::payment{}, std::string(kFlights) + "AIRMBLPAY0100100011.k1", "결제", Bar::plain, true},
    {"Ticket", Page::getTicket{}, std::string(kFlights) + "AIRMBLPAY0100100040.k1", "발권", Bar::plain, true},
    {"Reserving", Page::reserving{}, std::string(kFlights) + "AIRMBLPAX1100100010.k1", "예약하기", Bar::blue, true},
    {"List", Page::list{}, std::string(kFlights) + "AIRMBLLST0100000010.k1", "항공권 예약내역", Bar::plain, false},
    {"CompleteReservation", Page::completeReservation{}, std::string(kFlights) + "AIRMBLRSV0100100010.k1", "항공권",
     Bar::plain, true},
};

class FlightPageTest : public ::testing::Test {
protected:
    // The host must agree with the one inside kFlights, or the expected addresses no longer fit.
    void SetUp() override { KOZUserDefault::setValue(KOZKeys::debugFlightHost, std::string("air.example")); }
    // As a member it is built before SetUp and destroyed after the test, so it is already in force
    // when the host setting is written.
    ScopedTempHome home;
};

class FlightPageKindTest : public FlightPageTest, public WithCase<PageRow> {};

CASE_TEST(FlightPageKindTest, AddressTitleAndLook) {
    const auto& row = GetParam();
    // The address is worked out here and not in the table: the rows exist before SetUp has stored
    // the host.
    auto url = row.page.url();
    // Both sides are optional, so a page without an address equals a row without one, and a
    // missing address can't be mistaken for an empty text.
    EXPECT_EQ(url ? std::optional(url->absoluteString()) : std::nullopt, row.url);
    EXPECT_EQ(row.page.title(), row.title);

    const auto look = row.page.navigationView();
    const auto icons = row.page.navigationItemImages();
    switch (row.bar) {
    case Bar::dark:
        EXPECT_EQ(look.titleColor, ColorName::white.color());
        EXPECT_EQ(look.backgroundColor, ext::RGBA(23, 40, 59, 0.95));
        EXPECT_TRUE(look.hairLineView.isHidden);
        // The dark bar hides its hairline and also gives it no colour, whereas the other two show
        // theirs with one.
        EXPECT_FALSE(look.hairLineView.color);
        break;
    case Bar::blue:
        EXPECT_EQ(look.titleColor, ColorName::white.color());
        EXPECT_EQ(look.backgroundColor, ColorName::blue400.color());
        EXPECT_FALSE(look.hairLineView.isHidden);
        EXPECT_EQ(look.hairLineView.color, ColorName::white.color());
        break;
    case Bar::plain:
        EXPECT_EQ(look.titleColor, ColorName::gray800.color());
        EXPECT_EQ(look.backgroundColor, ColorName::white.color());
        EXPECT_FALSE(look.hairLineView.isHidden);
        EXPECT_EQ(look.hairLineView.color, ColorName::gray200.color());
        break;
    }
    // White icons go with the dark and blue bars.
    const bool white = row.bar != Bar::plain;
    EXPECT_EQ(icons.backButtonImage, white ? "icArrowMoreLgWhite" : "icArrowMoreLgBlack");
    EXPECT_EQ(icons.closeButtonImage, white ? "closeWhite" : "closeBlack");
    EXPECT_EQ(row.page.statusBarStyle(),
              row.lightStatusBar ? UIStatusBarStyle::lightContent : UIStatusBarStyle::default_);
}

INSTANTIATE_CASES(Pages, FlightPageKindTest, kPageRows,
                  [](const auto& info) { return std::string(info.param.name); });

struct RuleRow {
    const char* name;
    const char* url;
    // MainBeforeList holds both file names with the list file first, and still gives main, so the
    // order of the rules decides and not the position in the address. The passport and payment
    // files are not among the known ones; their addresses fall through to the host rule and give
    // the default page.
    Page expected;
};

// The first rule that holds wins: the known page files, then the flights
// host, then any other address as itself.
const RuleRow kRuleRows[] = {
    {"MainFile", "https://air.example/air/b2c/AIR/MBL/AIRMBLTRP0100100010.k1?token=t", Page::main{}},
    {"InboundFile", "https://air.example/x/AIRMBLSCH0100100010.k1", Page::comparing{true}},
    {"OutboundFile", "https://air.example/x/AIRMBLSCH0100100090.k1", Page::comparing{false}},
    {"MyPageFile", "https://air.example/air/b2c/AIR/MBL/AIRMBLMYP0100100010.k1", Page::myPage{}},
    {"ReservingFile", "https://air.example/air/b2c/AIR/MBL/AIRMBLPAX1100100010.k1", Page::reserving{}},
    {"ListFile", "https://air.example/air/b2c/AIR/MBL/AIRMBLLST0100000010.k1", Page::list{}},
    {"MainBeforeList", "https://air.example/AIRMBLLST0100000010.k1/AIRMBLTRP0100100010.k1", Page::main{}},
    {"FileOnAnyHost", "https://bank.example/AIRMBLLST0100000010.k1", Page::list{}},
    {"PassportIsDefault", "https://air.example/air/b2c/AIR/MBL/AIRMBLMYP0100100020.k1", Page::default_{}},
    {"PaymentIsDefault", "https://air.example/air/b2c/AIR/MBL/AIRMBLPAY0100100011.k1", Page::default_{}},
    {"FlightsHostInCapitals", "https://AIR.example/other", Page::default_{}},
    {"OtherHost", "https://bank.example/pay?x=1", Page::custom{"https://bank.example/pay?x=1"}},
    {"LookalikeHost", "https://air.example.evil.example/x", Page::custom{"https://air.example.evil.example/x"}},
    {"FlightsHostOtherPort", "https://air.example:8443/x", Page::custom{"https://air.example:8443/x"}},
    {"NoHost", "mailto:a@b.example", Page::custom{"mailto:a@b.example"}},
};

class FlightPageRuleTest : public FlightPageTest, public WithCase<RuleRow> {};

CASE_TEST(FlightPageRuleTest, PageOfAnAddress) {
    const auto& row = GetParam();
    // The parsed address is dereferenced unchecked, so every row needs a text that parses, even
    // those without a host such as "mailto:".
    const Page page = Page::page(*URL::fromString(row.url));
    EXPECT_EQ(page, row.expected) << page.title();
}

INSTANTIATE_CASES(Addresses, FlightPageRuleTest, kRuleRows,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlightPageTest, TheTokenGoesOnlyToTheFlightsHostOverHTTPS) {
    const auto over = [](const char* text) { return Page::isFlightHostOverHTTPS(*URL::fromString(text)); };
    EXPECT_TRUE(over("https://air.example/x"));
    // Host names compare without regard to case, and 443 is the port that HTTPS implies, so
    // writing it out changes nothing.
    EXPECT_TRUE(over("https://Air.Example:443/x"));
    EXPECT_FALSE(over("http://air.example/x"));
    EXPECT_FALSE(over("https://air.example:8443/x"));
    // The whole host has to be equal: neither a subdomain nor a longer name that merely begins
    // with the flights host will do.
    EXPECT_FALSE(over("https://flights.air.example/x"));
    EXPECT_FALSE(over("https://air.example.evil.example/x"));
    // A host setting with a port is matched on that port only.
    KOZUserDefault::setValue(KOZKeys::debugFlightHost, std::string("air.test:8443"));
    EXPECT_TRUE(over("https://air.test:8443/x"));
    // No port means 443 here, which is not the 8443 in the setting.
    EXPECT_FALSE(over("https://air.test/x"));
    // The setting is read again at each call, so the new host and its port show up in built
    // addresses at once.
    EXPECT_EQ(Page(Page::default_{}).url()->absoluteString(), "https://air.test:8443/air/b2c/AIR/MBL/");
}

TEST_F(FlightPageTest, PagesCompareByKindAndValue) {
    // A page made without arguments is the main page.
    EXPECT_EQ(Page(), Page(Page::main{}));
    EXPECT_NE(Page(Page::comparing{true}), Page(Page::comparing{false}));
    // Equality looks at the stored text as well as the kind, and the text need not be a real
    // address.
    EXPECT_NE(Page(Page::custom{"a"}), Page(Page::custom{"b"}));
    EXPECT_NE(Page(Page::default_{}), Page(Page::main{}));
    KOZFlightsLink link(Page::list{});
    // The link text says nothing about the list page; the chosen page travels inside the link
    // object.
    EXPECT_EQ(link.deeplink(), "koz://flights");
    EXPECT_TRUE(link.page().is<Page::list>());
}

}  // namespace
