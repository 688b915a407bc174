/*
 * Checks how the card for an ongoing reservation turns one reservation into text, colours and
 * constraint heights, and what it sends out when touched. The fixture signs in a user, whose name
 * appears in the traveler line, and loads the card from its nib; show() then parses JSON and hands
 * the model to the card. A table of cases covers the reservation types and statuses, while
 * separate tests cover the notice area, reuse of one card, the connector, the preview notification
 * and the weakly held delegate.
 */
#include "traveler/features/trips/KOZReservationOnGoingTableViewCell.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controls/UIGestureRecognizer.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"
#include "tests/traveler/features/trips/TripsTestSupport.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/trips/KOZTripsNibs.h"
#include "traveler/models/common/KOZUser.h"

#include <gtest/gtest.h>

namespace {

using trips_test::reservation;

// The nibs have to be registered before loading by name. The result is null when the loaded view
// is of another class, which the fixture asserts against.
std::shared_ptr<KOZReservationOnGoingTableViewCell> makeOnGoingCard() {
    registerTripsNibs();
    auto view = UINib::loadNibNamed(std::string(kKOZReservationOnGoingTableViewCell));
    return std::dynamic_pointer_cast<KOZReservationOnGoingTableViewCell>(view);
}

std::string lines(const std::weak_ptr<UILabel>& label) {
    auto shown = label.lock();
    return shown && shown->text() ? *shown->text() : "<none>";
}

class OnGoingCardTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetApplicationStateForTesting();
        // The signed-in user must be set before a reservation is shown, since the card takes the
        // name in its traveler line from there and not from the reservation.
        setLoginUser(trips_test::model<KOZUser>(R"({"id": 5, "username": "김여행"})"));
        card = makeOnGoingCard();
        ASSERT_TRUE(card);
    }
    void TearDown() override { resetApplicationStateForTesting(); }
    void show(const std::string& json) { card->setReservation(trips_test::reservationModel(json)); }

    ScopedTempHome home_;
    std::shared_ptr<KOZReservationOnGoingTableViewCell> card;
};

// What a card shows for one reservation: its columns, amount, colour, notice and preview.
struct CardCase {
    const char* name;
    std::string json;
    // Titles and contents are each one label's text with a line per column, so the two strings
    // must have the same number of lines in the same order.
    std::string titles;
    std::string contents;
    const ColorName* color;
    // Expected height of the preview area; 0 also means that the area is hidden.
    CGFloat preview;
};

class OnGoingCardTextTest : public OnGoingCardTest, public WithCase<CardCase> {};

// The status picks the amount: wait_payment reads total_price under "여행금액", preferring
// present_to_krw, so "$ 100" with "₩ 120,000" shows the latter. The other statuses here read the
// paid price under "결제금액". A missing amount becomes "₩ 0". The preview needs wait_payment as well
// as a tour, or a ticket marked custom. Type and status are also given in other letter cases, such
// as WAIT_CONFIRM, which still gets its own green.
const CardCase kCardCases[] = {
    {"TourAwaitingPaymentShowsTheTotalInWonAndThePreview",
     reservation(1, "TourReservation", "wait_payment",
                 R"(, "total_price": {"present": "$ 100", "present_to_krw": "₩ 120,000"})"),
     "여행일\n여행자\n여행금액", "2027년 03월 02일\n김여행 포함 2명\n₩ 120,000", &ColorName::yellow600, 50},
    {"TourConfirmedShowsThePaidPriceInBlue",
     reservation(2, "tourreservation", "confirm", R"(, "payment": {"price": {"present": "₩ 90,000"}})"),
     "여행일\n여행자\n결제금액", "2027년 03월 02일\n김여행 포함 2명\n₩ 90,000", &ColorName::blue500, 0},
    {"LodgingHasCheckInCheckOutAndTheNameAlone",
     reservation(3, "LodgingReservation", "WAIT_CONFIRM"),
     "체크인\n체크아웃\n여행자\n결제금액", "2027년 03월 02일\n2027년 03월 04일\n김여행\n₩ 0", &ColorName::green300, 0},
    {"TicketAwaitingPaymentWithoutCustomHasNoPreview",
     reservation(4, "DeliveryTicketReservation", "wait_payment", R"(, "total_price": {"present": "₩ 7,000"})"),
     "여행희망일\n여행자\n여행금액", "2027년 03월 02일\n김여행 포함 2명\n₩ 7,000", &ColorName::yellow600, 0},
    {"CustomETicketAwaitingPaymentHasThePreview",
     reservation(5, "ETicketReservation", "wait_payment", R"(, "custom": true)"),
     "여행희망일\n여행자\n여행금액", "2027년 03월 02일\n김여행 포함 2명\n₩ 0", &ColorName::yellow600, 50},
    {"HotDealAwaitingInvoiceIsGreen", reservation(6, "HotdealReservation", "wait_invoice"),
     "여행희망일\n여행자\n결제금액", "2027년 03월 02일\n김여행 포함 2명\n₩ 0", &ColorName::green300, 0},
    {"AnUnknownTypeReadsAsTourAndAnUnknownStatusAsTemp", reservation(7, "Cruise", "lost"),
     "여행일\n여행자\n결제금액", "2027년 03월 02일\n김여행 포함 2명\n₩ 0", &ColorName::yellow600, 0},
    {"ADayThatDoesNotReadGivesAnEmptyLine",
     R"({"id": 8, "type": "TourReservation", "status": "finish", "begin_at": "03/02/2027", "number_of_people": 0})",
     "여행일\n여행자\n결제금액", "\n김여행 포함 0명\n₩ 0", &ColorName::blue500, 0},
};

CASE_TEST(OnGoingCardTextTest, ShowsTheColumnsOfItsKindAndStatus) {
    const auto& c = GetParam();
    show(c.json);
    EXPECT_EQ(lines(card->contentsTitleLabel), c.titles);
    EXPECT_EQ(lines(card->contentsLabel), c.contents);
    EXPECT_EQ(card->statusLabel.lock()->textColor(), c.color->color());
    EXPECT_EQ(card->previewViewHeightConstraint->constant(), c.preview);
    // Height and hidden state are set separately by the card, so both are compared to keep them in
    // step.
    EXPECT_EQ(card->previewView.lock()->isHidden(), c.preview == 0);
}

INSTANTIATE_CASES(Cases, OnGoingCardTextTest, kCardCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnGoingCardTest, TheStatusAndTitleAreTheServersAndAbsentOnesAreEmpty) {
    show(reservation(1, "TourReservation", "confirm"));
    // The test support derives these texts from the reservation's id, so the trailing 1 shows that
    // they came from this reservation.
    EXPECT_EQ(lines(card->statusLabel), "상태 1");
    EXPECT_EQ(lines(card->offerTitleLabel), "상품 1");
    // The same card is reused for a reservation with nothing but an id, so the labels must be
    // cleared and not merely left unset.
    show(R"({"id": 2})");
    EXPECT_EQ(lines(card->statusLabel), "<none>");
    EXPECT_EQ(lines(card->offerTitleLabel), "<none>");
    setLoginUser(nullptr);
    show(R"({"id": 3, "number_of_people": 4})");
    // The first line is empty because there is no begin_at, the second starts with the space that
    // follows the missing name, and the third is the default amount.
    EXPECT_EQ(lines(card->contentsLabel), "\n 포함 4명\n₩ 0") << "nobody signed in: an empty name";
}

TEST_F(OnGoingCardTest, TheNoticeShowsTheMessageAndTheWarningOnItsOwnLine) {
    struct Notice {
        const char* helper;
        const char* text;  // "<none>" when collapsed
    };
    // Message and warning are trimmed, then joined by a line break when the warning has text. The
    // second and third rows differ in one point: a blank warning still lets the message show,
    // whereas an absent warning collapses the whole area. When both are blank the area collapses
    // too.
    const Notice notices[] = {
        {R"({"status_message": " 결제해주세요 \n", "status_warning": "기한 내에"})", "결제해주세요\n기한 내에"},
        {R"({"status_message": "결제해주세요", "status_warning": "  "})", "결제해주세요"},
        {R"({"status_message": "결제해주세요"})", "<none>"},
        {R"({"status_message": " ", "status_warning": "\n"})", "<none>"},
    };
    for (const auto& notice : notices) {
        // The helper object is spliced in as raw JSON, so each row has to be a complete object.
        show(R"({"id": 1, "traveler_status_helper": )" + std::string(notice.helper) + "}");
        SCOPED_TRACE(notice.helper);
        EXPECT_EQ(lines(card->noticeLabel), notice.text);
        const bool shown = std::string(notice.text) != "<none>";
        // The constraint is an upper bound, so 200 lets the text decide its height while 0 closes
        // the area; the label's superview is hidden along with it.
        EXPECT_EQ(card->noticeViewHeightLessThanConstraint->constant(), shown ? 200 : 0);
        EXPECT_EQ(card->noticeLabel.lock()->superview()->isHidden(), !shown);
        // A line break in the expected text marks the rows that have a warning, and the colour is
        // checked for those alone.
        if (std::string(notice.text).find('\n') != std::string::npos) {
            auto text = *card->noticeLabel.lock()->attributedText();
            // The warning is joined last, so the final character belongs to it; its index is the
            // length less one.
            const auto* red = std::get_if<UIColor>(text.attribute(NSAttributedStringKey::foregroundColor, text.length() - 1));
            ASSERT_TRUE(red);
            EXPECT_EQ(*red, ColorName::red500.color()) << "the warning is red";
        }
    }
}

TEST_F(OnGoingCardTest, AReusedCardKeepsNothingOfItsLastReservation) {
    show(reservation(1, "TourReservation", "wait_payment",
                     R"(, "traveler_status_helper": {"status_name": "결제 대기", "status_message": "안내", "status_warning": "경고"})"));
    // These preconditions are asserted so that the later checks prove a change: the height must go
    // from 50 to 0 and the notice from two lines to none.
    ASSERT_EQ(card->previewViewHeightConstraint->constant(), 50);
    ASSERT_EQ(lines(card->noticeLabel), "안내\n경고");
    // A delivery ticket that is not custom has no preview even while awaiting payment, so the
    // status stays the same and just the type closes the area.
    show(reservation(2, "DeliveryTicketReservation", "wait_payment"));
    EXPECT_EQ(card->previewViewHeightConstraint->constant(), 0);
    EXPECT_EQ(lines(card->noticeLabel), "<none>") << "no earlier notice behind the collapsed area";
    EXPECT_EQ(lines(card->statusLabel), "상태 2");
    EXPECT_EQ(lines(card->contentsTitleLabel), "여행희망일\n여행자\n여행금액");
}

TEST_F(OnGoingCardTest, TheConnectorShowsWhenLinked) {
    card->setLinked(true);
    EXPECT_FALSE(card->linkView.lock()->isHidden());
    EXPECT_EQ(card->linkViewHeightConstraint->constant(), 5);
    card->setLinked(false);
    EXPECT_TRUE(card->linkView.lock()->isHidden());
    // The constraint does not collapse with the hidden connector: it grows from 5 to 10, so an
    // unlinked card takes more room here than a linked one.
    EXPECT_EQ(card->linkViewHeightConstraint->constant(), 10);
}

TEST_F(OnGoingCardTest, ThePreviewButtonAsksForTheQuoteWithTheCard) {
    std::vector<Notification> posted;
    auto token = NotificationCenter::defaultCenter().addObserver(
        ext::NotificationName::reservationsPresentForm, [&](const Notification& note) { posted.push_back(note); });
    show(reservation(1, "TourReservation", "wait_payment"));
    card->previewButtonAction();
    // The observer writes to a local vector, so it is removed before the first assertion that
    // could leave the test early.
    NotificationCenter::defaultCenter().removeObserver(token);
    ASSERT_EQ(posted.size(), 1u);
    // The name is compared as text, which pins the string behind the constant for observers that
    // use it directly.
    EXPECT_EQ(posted[0].name, "UpdateRoomList");
    EXPECT_FALSE(posted[0].object);
    // The card travels in userInfo under "cell" and the notification's object stays empty, so a
    // receiver has to look there for it.
    EXPECT_EQ(posted[0].userInfo.at("cell").objectAs<UITableViewCell>(), card);
}

TEST_F(OnGoingCardTest, ATapReportsTheCardToItsDelegateHeldWeakly) {
    struct Listener : KOZCommonTableViewCellDelegate {
        std::vector<std::shared_ptr<UITableViewCell>> cells;
        void didSelectCell(const std::shared_ptr<UITableViewCell>& cell) override { cells.push_back(cell); }
    };
    auto listener = std::make_shared<Listener>();
    card->delegate = listener;
    // front() on an empty list is undefined, so the presence of a recognizer is asserted first.
    ASSERT_FALSE(card->gestureRecognizers().empty());
    ASSERT_TRUE(card->gestureRecognizers().front()->fire());
    ASSERT_EQ(listener->cells.size(), 1u);
    EXPECT_EQ(listener->cells[0], card);
    std::weak_ptr<Listener> gone = listener;
    listener.reset();
    EXPECT_TRUE(gone.expired()) << "the card does not keep its delegate";
    // The recognizer still fires once the delegate is gone; the card has to find the expired
    // pointer and do nothing.
    EXPECT_TRUE(card->gestureRecognizers().front()->fire());
}

}  // namespace
