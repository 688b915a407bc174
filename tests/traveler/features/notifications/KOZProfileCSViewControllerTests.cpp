#include "traveler/features/notifications/KOZProfileCSViewController.h"

#include "tests/support/ScreenTest.h"
#include "tests/support/TestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "traveler/config/Storyboard.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/features/notifications/KOZNotificationScreens.h"
#include "traveler/features/notifications/KOZProfileCSTableViewCells.h"
#include "traveler/ui/base/KOZViewController.h"

#include <gtest/gtest.h>

namespace {

class CustomerServiceTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        registerNotificationNibs();
        registerNotificationScenes();
        screen = std::dynamic_pointer_cast<KOZProfileCSViewController>(
            UIStoryboard(std::string(Storyboard::profile.filename())).instantiateViewController("KOZProfileCSViewController"));
        ASSERT_TRUE(screen);
        navigation = window.pushOver(std::make_shared<KOZViewController>(), screen);
        RunLoop::main().drain();
        FIRAnalytics::resetForTesting();
    }
    void TearDown() override {
        navigation.reset();
        screen.reset();
        ScreenTest::TearDown();
    }
    std::shared_ptr<UITableView> table() const { return screen->tableView.lock(); }
    // The row's cell, scrolled into view first (the table makes only the rows it shows).
    std::shared_ptr<UITableViewCell> cell(int section, int row) const {
        table()->scrollToRow(IndexPath(row, section), UITableViewScrollPosition::middle, false);
        return table()->cellForRow(IndexPath(row, section));
    }
    // A row's labels joined with " · ".
    std::string texts(int section, int row) const {
        std::string out;
        std::function<void(const std::shared_ptr<UIView>&)> walk = [&](const std::shared_ptr<UIView>& view) {
            if (auto label = std::dynamic_pointer_cast<UILabel>(view); label && label->text())
                out += (out.empty() ? "" : " · ") + *label->text();
            for (const auto& child : view->subviews()) walk(child);
        };
        auto shown = cell(section, row);
        if (!shown) return std::string("(no cell)");
        walk(shown->contentView());
        return out;
    }
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const auto& event : FIRAnalytics::loggedEvents()) {
            auto screenName = event.parameters.find("firebase_screen");
            out.push_back(event.name + "@" +
                          (screenName == event.parameters.end() || !screenName->second.text() ? std::string("-")
                                                                                    : *screenName->second.text()));
        }
        return out;
    }
    std::vector<std::string> openedURLs() const {
        std::vector<std::string> out;
        for (const auto& url : UIApplication::shared().openedURLs()) out.push_back(url.absoluteString());
        return out;
    }
    std::shared_ptr<UIAlertController> alert() const {
        return std::dynamic_pointer_cast<UIAlertController>(UIApplication::topMostViewController());
    }

    std::shared_ptr<KOZProfileCSViewController> screen;
    std::shared_ptr<UINavigationController> navigation;
};

TEST_F(CustomerServiceTest, ShowsTheGreetingAndTheTwoContactBlocksInOrder) {
    using Company = Constants::Company;
    auto title = std::dynamic_pointer_cast<UILabel>(screen->navigationItem()->titleView());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), std::optional<std::string>("고객센터"));
    ASSERT_EQ(table()->numberOfSections(), 3);
    const std::vector<std::vector<std::string>> expected{
        {"여행자님, 도움이 필요하신가요? 전화 또는 이메일로 문의해주세요."},
        {"일반 문의 (항공권 문의 제외)", "전화 문의 · " + Company::csPhoneNumber() + " · 전화걸기",
         "이메일 문의 · " + Company::csEmailAddress() + " · 문의하기",
         "운영시간: 365일 연중무휴 09:00~22:00 (한국시간 기준)"},
        {"항공권 문의", "전화 문의 · " + Company::csFlightPhoneNumber() + " · 전화걸기",
         "이메일 문의 · " + Company::csFlightEmailAddress() + " · 문의하기",
         "운영시간: 한국시간 기준 평일 09:00~18:00 (토/일 공휴일 휴무)"}};
    for (int section = 0; section < 3; ++section) {
        ASSERT_EQ(table()->numberOfRows(section), static_cast<int>(expected[section].size())) << "section " << section;
        for (int row = 0; row < table()->numberOfRows(section); ++row)
            EXPECT_EQ(texts(section, row), expected[section][row]) << section << "." << row;
    }
}

struct TextRowFitCase {
    const char* name;
    bool footer;
    CGFloat width;
    const char* text;
    bool wraps;
};

class CustomerServiceTextRowFitTest : public CaseTest<TextRowFitCase> {};

// A text row wraps its text inside its padding and grows with its lines;
// one line keeps it at 56 points.
CASE_TEST(CustomerServiceTextRowFitTest, ShowsItsWholeTextAtAnyWidth) {
    const auto& c = GetParam();
    std::shared_ptr<KOZProfileCSTextTableViewCell> row;
    std::shared_ptr<KOZProfileCSTextTableViewCellModel> model;
    if (c.footer) {
        row = std::make_shared<KOZProfileCSFooterTableViewCell>();
        model = std::make_shared<KOZProfileCSFooterTableViewCellModel>(c.text);
    } else {
        row = std::make_shared<KOZProfileCSUpperTableViewCell>();
        model = std::make_shared<KOZProfileCSUpperTableViewCellModel>(c.text);
    }
    row->buildInterface();
    row->configureWithModel(model);
    const auto height = row->contentView()->systemLayoutSizeFitting(CGSize{c.width, 0}).height;
    row->setFrame(CGRect{0, 0, c.width, height});
    row->layoutIfNeeded();
    const auto label = row->titleLabel.lock();
    ASSERT_TRUE(label);
    const auto frame = label->frame();
    EXPECT_DOUBLE_EQ(frame.minX(), 20);
    EXPECT_DOUBLE_EQ(frame.maxX(), c.width - 20);
    EXPECT_GE(frame.height(), label->sizeThatFits(CGSize{frame.width(), 10000}).height) << "the text is cut";
    EXPECT_DOUBLE_EQ(frame.maxY() + 16, height);
    if (c.wraps) EXPECT_GT(height, 56);
    else EXPECT_DOUBLE_EQ(height, 56);
}

INSTANTIATE_CASES(
    Cases, CustomerServiceTextRowFitTest,
    {TextRowFitCase{"ShortHeading", false, 375, "항공권 문의", false},
     TextRowFitCase{"GreetingAt320", false, 320, "여행자님, 도움이 필요하신가요? 전화 또는 이메일로 문의해주세요.", true},
     TextRowFitCase{"OpeningHoursAt320", true, 320, "운영시간: 한국시간 기준 평일 09:00~18:00 (토/일 공휴일 휴무)", true}},
    [](const auto& info) { return std::string(info.param.name); });

struct SeparatorCase {
    const char* name;
    int section;
    int row;
    bool shown;
    CGFloat x;
    CGFloat width;
    CGFloat height;
};

class CustomerServiceSeparatorTest : public CustomerServiceTest, public WithCase<SeparatorCase> {};

CASE_TEST(CustomerServiceSeparatorTest, DrawsEachRowsBottomLineWhereItsKindSays) {
    auto row = std::dynamic_pointer_cast<KOZSeparatorTableViewCell>(cell(GetParam().section, GetParam().row));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->isShowBottomLine(), GetParam().shown);
    if (!GetParam().shown) return;
    EXPECT_EQ(row->bottomSeparatorFrame.origin.x, GetParam().x);
    EXPECT_EQ(row->bottomSeparatorFrame.size.width, GetParam().width);
    EXPECT_EQ(row->bottomSeparatorFrame.size.height, GetParam().height);
}

INSTANTIATE_CASES(
    Cases, CustomerServiceSeparatorTest,
    {SeparatorCase{"Greeting", 0, 0, true, 0, SCREEN_WIDTH(), 0.5},
     SeparatorCase{"Heading", 1, 0, true, 0, SCREEN_WIDTH(), 0.5},
     SeparatorCase{"TelephoneInset", 1, 1, true, 16, SCREEN_WIDTH() - 16, 0.5},
     SeparatorCase{"EmailFullWidth", 2, 2, true, 0, SCREEN_WIDTH(), 0.5},
     SeparatorCase{"OpeningHoursNone", 1, 3, false, 0, 0, 0}},
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CustomerServiceTest, ATelephoneRowAsksFirstAndCountsTheTapWhateverFollows) {
    table()->userSelectRow(IndexPath(1, 1));
    auto asked = alert();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->title(), std::nullopt);
    EXPECT_EQ(asked->message(), std::optional<std::string>(Constants::Company::csPhoneNumber()));
    ASSERT_EQ(asked->actions().size(), 2u);
    EXPECT_EQ(asked->actions()[0]->title(), std::optional<std::string>("취소"));
    EXPECT_EQ(asked->actions()[0]->style(), UIAlertActionStyle::cancel);
    EXPECT_EQ(asked->actions()[1]->title(), std::optional<std::string>("전화걸기"));
    EXPECT_EQ(events(), std::vector<std::string>{"click_nomalcall@cs_center"});
    ASSERT_TRUE(asked->tapAction(0));
    RunLoop::main().drain();
    EXPECT_TRUE(openedURLs().empty()) << "cancelling calls nobody";
    EXPECT_EQ(events().size(), 1u);
}

TEST_F(CustomerServiceTest, ConfirmingTheFlightTelephoneDialsItsNumber) {
    table()->userSelectRow(IndexPath(1, 2));
    ASSERT_TRUE(alert());
    EXPECT_EQ(events(), std::vector<std::string>{"click_flightcall@cs_center"});
    ASSERT_TRUE(alert()->tapAction(1));
    RunLoop::main().drain();
    EXPECT_EQ(openedURLs(), std::vector<std::string>{"tel://" + Constants::Company::csFlightPhoneNumber()});
}

struct MailCase {
    const char* name;
    int section;
    std::string address;
    const char* event;
};

class CustomerServiceMailTest : public CustomerServiceTest, public WithCase<MailCase> {};

CASE_TEST(CustomerServiceMailTest, OpensTheMailAddressAtOnceAndCountsIt) {
    UIApplication::shared().setInstalledSchemes({});  // no mail application: counted all the same
    table()->userSelectRow(IndexPath(2, GetParam().section));
    EXPECT_FALSE(alert());
    EXPECT_EQ(openedURLs(), std::vector<std::string>{"mailto:" + GetParam().address});
    EXPECT_EQ(events(), std::vector<std::string>{GetParam().event});
}

INSTANTIATE_CASES(
    Cases, CustomerServiceMailTest,
    {MailCase{"General", 1, Constants::Company::csEmailAddress(), "click_nomalemail@cs_center"},
     MailCase{"Flight", 2, Constants::Company::csFlightEmailAddress(), "click_flightemail@cs_center"}},
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CustomerServiceTest, TheGreetingHeadingsAndOpeningHoursOnlyDeselect) {
    for (const auto& path : {IndexPath(0, 0), IndexPath(0, 1), IndexPath(3, 1), IndexPath(0, 2), IndexPath(3, 2)})
        table()->userSelectRow(path);
    RunLoop::main().drain();
    EXPECT_FALSE(alert());
    EXPECT_TRUE(openedURLs().empty());
    EXPECT_TRUE(events().empty());
}

TEST_F(CustomerServiceTest, EachAppearancePostsOneScreenRecordAndThenNamesTheScreen) {
    screen->viewDidAppear(false);
    EXPECT_EQ(events(), std::vector<std::string>{"koz_screen_view@-"});
    EXPECT_EQ(lastScreenName(), "cs_center");
}

// ---- Company contacts ---------------------------------------------------------------

struct ContactCase {
    const char* name;
    const char* text;
    bool phone;
    bool email;
};

class CompanyContactTest : public CaseTest<ContactCase> {};

CASE_TEST(CompanyContactTest, AcceptsOnlyWhatMakesAPlainAddress) {
    EXPECT_EQ(Constants::Company::isPhoneNumber(GetParam().text), GetParam().phone);
    EXPECT_EQ(Constants::Company::isEmailAddress(GetParam().text), GetParam().email);
}

INSTANTIATE_CASES(
    Cases, CompanyContactTest,
    {ContactCase{"LocalNumber", "02-1234-5678", true, false},
     ContactCase{"International", "+82-2-1234-5678", true, false},
     ContactCase{"OnlyDashes", "--", false, false}, ContactCase{"Empty", "", false, false},
     ContactCase{"NumberWithQuery", "0212345678?x=1", false, false},
     ContactCase{"NumberWithSpace", "02 1234", false, false},
     ContactCase{"Address", "help@kozuna.com", false, true},
     ContactCase{"AddressWithPlus", "cs+flight@kozuna.co.kr", false, true},
     ContactCase{"AddressWithQuery", "help@kozuna.com?subject=x", false, false},
     ContactCase{"AddressWithoutDomainDot", "help@localhost", false, false},
     ContactCase{"AddressWithTwoAts", "a@b@kozuna.com", false, false},
     ContactCase{"AddressWithSlash", "help@kozuna.com/x", false, false}},
    [](const auto& info) { return std::string(info.param.name); });

TEST(CompanyContactDefaults, AreThemselvesValid) {
    EXPECT_TRUE(Constants::Company::isPhoneNumber(Constants::Company::defaultCsPhoneNumber));
    EXPECT_TRUE(Constants::Company::isPhoneNumber(Constants::Company::defaultCsFlightPhoneNumber));
    EXPECT_TRUE(Constants::Company::isEmailAddress(Constants::Company::defaultCsEmailAddress));
    EXPECT_TRUE(Constants::Company::isEmailAddress(Constants::Company::defaultCsFlightEmailAddress));
}

}  // namespace
