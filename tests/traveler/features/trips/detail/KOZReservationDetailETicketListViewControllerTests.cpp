#include "traveler/features/trips/detail/KOZReservationDetailETicketListViewController.h"

#include "tests/traveler/features/trips/detail/ReservationSubScreenTestSupport.h"

#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/text/NSAttributedString.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/navigator/KOZNavigatorProtocol.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_reservation_detail_e_ticket_list_view_controller_tests {

namespace {

using namespace reservation_sub_test;
using TicketType = KOZReservationDetailETicketListViewController::TicketType;

const std::string kETicketList = "KOZReservationDetailETicketListViewController";

// The list opened by its segue; the web page's route is the application's,
// so the test's route records each page asked for ("address «title»") and
// pushes a bare screen in its place.
class ETicketListTest : public ReservationSubScreenTest {
protected:
    void SetUp() override {
        ReservationSubScreenTest::SetUp();
        navigator().register_("koz://web", [this](const URLConvertible&, const URLMatchValues&, const std::any& context) {
            const auto* link = routeContext<KOZWebLink>(context);
            const auto* page = link ? std::get_if<WebViewType::customUrl>(&link->type().value()) : nullptr;
            opened.push_back(page ? page->url + " «" + page->title.value_or("(none)") + "»" : "?");
            return std::static_pointer_cast<UIViewController>(std::make_shared<KOZViewController>());
        });
    }
    void TearDown() override {
        navigator().register_("koz://web", nullptr);
        ReservationSubScreenTest::TearDown();
    }
    std::shared_ptr<KOZReservationDetailETicketListViewController> open(TicketType type, bool set = true) {
        return openBySegue<KOZReservationDetailETicketListViewController>(
            kETicketList, [&](KOZReservationDetailETicketListViewController& screen) {
                if (set) screen.ticketType = std::move(type);
            });
    }
    static std::vector<std::string> rows(KOZReservationDetailETicketListViewController& screen) {
        std::vector<std::string> out;
        auto table = screen.tableView.lock();
        for (int row = 0; row < table->numberOfRows(0); ++row)
            out.push_back(table->cellForRow(IndexPath(row, 0))->textLabel()->text().value_or("(none)"));
        return out;
    }
    // The attributed navigation title, with the blue run in brackets.
    static std::string title(KOZReservationDetailETicketListViewController& screen) {
        auto label = attributedLabel(screen.navigationItem()->titleView());
        if (!label) return "(none)";
        const auto& text = *label->attributedText();
        std::string out;
        NSRange run{};
        for (std::int64_t index = 0; index < text.length(); index = run.location + run.length) {
            const auto* color = text.attribute(NSAttributedStringKey::foregroundColor, index, &run);
            const auto part = text.attributedSubstring(run).string();
            const bool blue = color && std::get_if<UIColor>(color) && *std::get_if<UIColor>(color) == ColorName::blue500.color();
            out += blue ? "[" + part + "]" : part;
        }
        return out;
    }

    std::vector<std::string> opened;
};

TEST_F(ETicketListTest, AnETicketListNumbersItsRowsAndOpensTheTappedOneWithItsPlace) {
    auto screen = open(TicketType::eTicket{{"https://t.example/1", "https://t.example/2", "http://t.example/3"}});
    ASSERT_TRUE(screen);
    EXPECT_EQ(title(*screen), "e-티켓[3]");
    EXPECT_EQ(rows(*screen), (std::vector<std::string>{"e-티켓 1", "e-티켓 2", "e-티켓 3"}));

    auto table = screen->tableView.lock();
    EXPECT_TRUE(table->userSelectRow(IndexPath(1, 0)));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://t.example/2 «e-티켓 (2/3)»"}));
    EXPECT_FALSE(table->indexPathForSelectedRow()) << "deselected";
    EXPECT_NE(navigation->topViewController().get(), screen.get()) << "the page is pushed above the list";
}

TEST_F(ETicketListTest, AnEVoucherListHasNoBlankBeforeThePagesBracket) {
    auto screen = open(TicketType::eVoucher{{"https://v.example/a", "https://v.example/b"}});
    ASSERT_TRUE(screen);
    EXPECT_EQ(title(*screen), "e-바우처[2]");
    EXPECT_EQ(rows(*screen), (std::vector<std::string>{"e-바우처 1", "e-바우처 2"}));
    EXPECT_TRUE(screen->tableView.lock()->userSelectRow(IndexPath(0, 0)));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://v.example/a «e-바우처(1/2)»"}));
}

TEST_F(ETicketListTest, OneAddressStillMakesAListOfOne) {
    auto screen = open(TicketType::eTicket{{"https://t.example/only"}});
    ASSERT_TRUE(screen);
    EXPECT_EQ(rows(*screen), (std::vector<std::string>{"e-티켓 1"}));
    EXPECT_TRUE(screen->tableView.lock()->userSelectRow(IndexPath(0, 0)));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://t.example/only «e-티켓 (1/1)»"}));
}

TEST_F(ETicketListTest, AnAddressThatIsNoWebPageIsListedButOpensNothing) {
    const std::vector<std::string> urls{"", "javascript:alert(1)", "koz://reservations/1", "file:///etc/passwd",
                                        "https://", "https://t.example/ok"};
    auto screen = open(TicketType::eTicket{urls});
    ASSERT_TRUE(screen);
    EXPECT_EQ(rows(*screen).size(), urls.size()) << "the count matches the title's";
    auto table = screen->tableView.lock();
    for (int row = 0; row + 1 < static_cast<int>(urls.size()); ++row) {
        SCOPED_TRACE(urls[row]);
        EXPECT_TRUE(table->userSelectRow(IndexPath(row, 0)));
        EXPECT_TRUE(opened.empty());
        EXPECT_EQ(navigation->topViewController().get(), screen.get());
        EXPECT_FALSE(table->indexPathForSelectedRow());
    }
    EXPECT_TRUE(table->userSelectRow(IndexPath(5, 0)));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://t.example/ok «e-티켓 (6/6)»"}));
}

TEST_F(ETicketListTest, WithoutAKindTheListIsEmptyUntitledAndUnreported) {
    for (bool set : {false, true}) {
        SCOPED_TRACE(set ? "none set" : "nothing set");
        auto screen = open(TicketType::none{}, set);
        ASSERT_TRUE(screen);
        EXPECT_TRUE(rows(*screen).empty());
        EXPECT_EQ(title(*screen), "(none)");
        EXPECT_EQ(screen->navigationItem()->titleView(), nullptr);
        EXPECT_TRUE(sentScreenViews().empty());
        EXPECT_EQ(lastScreenName(), "");
        navigation->popViewController(false);
    }
}

TEST_F(ETicketListTest, EveryAppearanceReportsItsKindReturningFromAPageIncluded) {
    struct Row {
        const char* name;
        TicketType type;
        const char* screenName;
    };
    const Row kinds[] = {{"ETicket", TicketType::eTicket{{"https://t.example/1"}}, "e_ticket"},
                         {"EVoucher", TicketType::eVoucher{{"https://v.example/1"}}, "e_voucher"}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        FIRAnalytics::resetForTesting();
        auto screen = open(kind.type);
        ASSERT_TRUE(screen);
        EXPECT_EQ(sentScreenViews(), (std::vector<std::string>{kind.screenName}));
        EXPECT_EQ(lastScreenName(), kind.screenName);
        EXPECT_TRUE(showsBottomLine(*navigation->navigationBar()));

        EXPECT_TRUE(screen->tableView.lock()->userSelectRow(IndexPath(0, 0)));
        navigation->popViewController(false);
        ASSERT_EQ(navigation->topViewController().get(), screen.get());
        EXPECT_EQ(sentScreenViews(), (std::vector<std::string>{kind.screenName, kind.screenName}));
        EXPECT_TRUE(showsBottomLine(*navigation->navigationBar()));
        navigation->popViewController(false);
    }
}

}  // namespace

}  // namespace koz_reservation_detail_e_ticket_list_view_controller_tests
