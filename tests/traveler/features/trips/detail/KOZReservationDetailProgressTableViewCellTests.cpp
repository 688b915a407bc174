/*
 * Checks the progress row of a reservation's detail through a cell laid out in a table. A test
 * writes a reservation as JSON, show wraps it in a row model with optional callbacks, and strip
 * and action turn the resulting views into short strings that the tables compare. Taps go through
 * controls found by identifier, and the journal keeps analytics events, opened screens and guide
 * callbacks in one sequence. Rows shown one after another in a test share one cell, so a value of
 * the first must be read before the second is shown.
 */
#include "traveler/features/trips/detail/KOZReservationDetailProgressTableViewCell.h"

#include "tests/support/CaseTable.h"
#include "tests/traveler/features/trips/detail/ReservationDetailRowTestSupport.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/models/trips/KOZReservation.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_reservation_detail_progress_table_view_cell_tests {

namespace {

using Cell = KOZReservationDetailProgressTableViewCell;
using Model = KOZReservationDetailProgressTableViewCellModel;
// The row tests' reservation answer (the detail's own tests have a fuller one).
std::string reservation(const std::string& type, const std::string& status, const std::string& more = "") {
    return reservation_detail_test::progressReservationJSON(type, status, more);
}

// Both texts differ from the fixed captions, so a strip shows which step took status_name. The
// constant has to stand above kStatusCases, which copies it while the statics of this source are
// initialized from top to bottom.
const std::string kStatus = R"(, "traveler_status_helper": {"status_name": "진행 상태", "status_title": "안내 제목"})";
const std::string kGuideOffer =
    R"(, "offer": {"id": 9, "title": "서울 야경 투어", "guide_id": 7, "guide": {"id": 7, "name": "김가이드",
       "allow_message": true, "profile_image": {"urls": {"thumb": "https://img.example/t.jpg"}}}})";

// What one step of the strip shows: hidden, or its caption, "*" when it is
// drawn as the current step (selected colour and highlighted icon) and "^"
// when its marker shows. The end step keeps its laid-out colour.
std::string step(const std::weak_ptr<UILabel>& caption, const std::weak_ptr<UIImageView>& icon,
                 const std::weak_ptr<UIImageView>& marker, const Cell& cell, bool coloured = true) {
    auto label = caption.lock();
    // A hidden step should have no marker either. One left showing gives "hidden^", which no
    // expected strip contains.
    if (label->isHidden()) return marker.lock()->isHidden() ? "hidden" : "hidden^";
    std::string shown = label->text().value_or("<none>");
    if (!coloured) return shown + (marker.lock()->isHidden() ? "" : "^");
    const bool current = label->textColor() == cell.selectedColor;
    // Colour and icon have to change together. A mismatch is written into the text, so the
    // comparison of the strip fails and says why.
    if (current != icon.lock()->isHighlighted()) shown += " (colour and icon disagree)";
    if (!current && !(label->textColor() == cell.defaultColor)) shown += " (unknown colour)";
    return shown + (current ? "*" : "") + (marker.lock()->isHidden() ? "" : "^");
}

std::string strip(const Cell& cell) {
    // For a pending tour this gives "진행 상태*^ | 준비완료 | hidden": the first step is current and has
    // its marker, the second is visible without either, and the end step is hidden.
    return step(cell.reservationLeftLabel, cell.reservationLeftImageView, cell.processLeftImageView, cell) + " | " +
           step(cell.reservationRightLabel, cell.reservationRightImageView, cell.processRightImageView, cell) + " | " +
           step(cell.reservationCancelLabel, cell.reservationCancelImageView, cell.processCancelImageView, cell, false);
}

// The action area as laid out: collapsed to no height, or the button's
// caption and its role; an area of another height, or a button a finger at
// its centre does not reach, says so.
std::string action(Cell& cell) {
    auto button = cell.actionButton.lock();
    // The button lies in nested views while the hit test starts at the cell, so its bounds are
    // converted to the cell's coordinates first.
    const CGRect place = button->convert(button->bounds(), &cell);
    const bool reached = cell.hitTest({place.midX(), place.midY()}) == button;
    const CGFloat height = button->superview()->frame().size.height;
    // A button can stick out of an area without height, so whether it still takes a tap is
    // reported separately.
    if (height == 0) return reached ? "collapsed, yet tappable" : "collapsed";
    std::string shown = button->title(UIControlState::normal).value_or("<none>") +
                        (cell.isReviewButton ? " (review)" : " (quote)");
    if (height != Cell::buttonViewHeight) shown += " (area of " + std::to_string(height) + ")";
    return reached ? shown : shown + " (out of reach)";
}

class ProgressRow : public ReservationDetailRowTest {
protected:
    // Puts one row into the table and returns its cell. Callbacks left out are empty functions,
    // which is enough for tests that only read the views. Calling it again shows the new model in
    // the same cell.
    std::shared_ptr<Cell> show(const std::string& json, Model::OfferTouchHandler offer = nullptr,
                               Model::GuideTouchHandler guide = nullptr, std::function<void()> estimate = nullptr,
                               std::function<void()> review = nullptr) {
        auto model =
            std::make_shared<Model>(KOZReservationDetailRow::progress, detailModel<KOZReservation>(json),
                                    std::move(offer), std::move(guide), std::move(estimate), std::move(review));
        // The detail's table sizes its rows by their constraints.
        table->rowHeight = UITableViewAutomaticDimension;
        return showRow<Cell>(model);
    }
};

struct StatusCase {
    const char* name;
    std::string json;
    std::string strip;
    std::string title;
    std::string action;
};

class ProgressRowByStatus : public ProgressRow, public WithCase<StatusCase> {};

// The first step takes its caption from status_name. The second has a fixed caption that depends
// on the type: 준비완료 for tours and lodgings, 발송됨 for delivery tickets and e-tickets.
const char* const kPending = "진행 상태*^ | 준비완료 | hidden";
const char* const kPendingSent = "진행 상태*^ | 발송됨 | hidden";

// temp, wait_confirm, wait_payment and wait_invoice stand at the first step, confirm at the
// second, and finish and cancel show the end step alone. The quote is offered to a tour awaiting
// confirmation, a custom ticket awaiting payment and a finished trip that has its review; a
// finished trip without one gets the review button instead. A cancelled trip has a fixed title, so
// 안내 제목 does not appear although its record holds it.
const StatusCase kStatusCases[] = {
    {"TempTourIsPendingWithoutAction", reservation("TourReservation", "temp", kStatus), kPending, "안내 제목",
     "collapsed"},
    {"TourAwaitingConfirmationOffersTheQuote", reservation("TourReservation", "wait_confirm", kStatus), kPending,
     "안내 제목", "견적서 보기 (quote)"},
    {"TicketAwaitingConfirmationHasNoQuote", reservation("DeliveryTicketReservation", "wait_confirm", kStatus),
     kPendingSent, "안내 제목", "collapsed"},
    {"CustomTicketAwaitingPaymentOffersTheQuote",
     reservation("DeliveryTicketReservation", "wait_payment", kStatus + R"(, "custom": true)"), kPendingSent,
     "안내 제목", "견적서 보기 (quote)"},
    {"LodgingAwaitingPaymentHasNoQuote", reservation("LodgingReservation", "wait_payment", kStatus), kPending,
     "안내 제목", "collapsed"},
    {"ETicketAwaitingInvoiceIsSentWithoutAction", reservation("ETicketReservation", "wait_invoice", kStatus),
     kPendingSent, "안내 제목", "collapsed"},
    {"ConfirmedHotDealIsAtTheSecondStep", reservation("HotdealReservation", "confirm", kStatus),
     "준비중 | 진행 상태*^ | hidden", "안내 제목", "collapsed"},
    {"FinishedWithoutReviewAsksForOne", reservation("TourReservation", "finish", kStatus),
     "hidden | hidden | 여행 완료^", "안내 제목", "후기 작성하기 (review)"},
    {"FinishedWithReviewKeepsTheQuote", reservation("TourReservation", "finish", kStatus + R"(, "review": {"id": 3})"),
     "hidden | hidden | 여행 완료^", "안내 제목", "견적서 보기 (quote)"},
    {"CancelledKeepsTheLaidOutEndStep", reservation("TourReservation", "cancel", kStatus),
     "hidden | hidden | 여행 취소^", "여행이 취소되었습니다.", "collapsed"},
    {"AnUnknownStatusReadsAsTemp", reservation("TourReservation", "lost_in_transit", kStatus), kPending, "안내 제목",
     "collapsed"},
    {"NoStatusRecordLeavesTheCaptionsEmpty", reservation("TourReservation", "confirm"), "준비중 | <none>*^ | hidden",
     "<none>", "collapsed"},
};

CASE_TEST(ProgressRowByStatus, ShowsTheStepTitleAndActionOfTheStatus) {
    const auto& c = GetParam();
    // Registered before the row is shown, so that the cell can find the image when it draws the
    // end step of a finished trip.
    UIImage::registerAsset("ic_reservation_done", {24, 24});
    auto cell = show(c.json);
    ASSERT_TRUE(cell);
    EXPECT_EQ(strip(*cell), c.strip);
    EXPECT_EQ(cell->titleLabel.lock()->text().value_or("<none>"), c.title);
    EXPECT_EQ(action(*cell), c.action);
    auto endIcon = cell->reservationCancelImageView.lock()->image();
    const bool finished = c.strip.find("여행 완료") != std::string::npos;
    EXPECT_EQ(endIcon && endIcon->name() == "ic_reservation_done", finished);
    // The row follows its area: collapsed, it is the area's height shorter
    // than a row that offers the quote.
    const CGFloat height = cell->frame().size.height;
    // A tour in wait_confirm is the row with its action area open. Showing it changes the same
    // cell, which is why height was read first.
    const CGFloat open = show(reservation("TourReservation", "wait_confirm", kStatus))->frame().size.height;
    EXPECT_EQ(open - height, c.action == "collapsed" ? Cell::buttonViewHeight : 0);
}

INSTANTIATE_CASES(Statuses, ProgressRowByStatus, kStatusCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The message loses blanks and line breaks at both ends, while the warning keeps its own. The line
// break between them belongs to the warning's red part: without a message the text is "\n주의" and
// its first character is already red. A warning counts as empty by its length, so two blanks still
// make a second line.
TEST_F(ProgressRow, TheMessageIsTrimmedAndANonEmptyWarningFollowsInRed) {
    // Colours of the first and the last character: "gray" or "red".
    struct Case {
        const char* name;
        const char* helper;
        std::string shown;
        std::string colours;
    } cases[] = {
        {"message and warning", R"({"status_message": "  입금을 기다립니다\n", "status_warning": "기한 내 입금"})",
         "입금을 기다립니다\n기한 내 입금", "gray red"},
        {"empty warning adds nothing", R"({"status_message": "확정", "status_warning": ""})", "확정", "gray gray"},
        {"blank warning keeps its blanks", R"({"status_message": "확정", "status_warning": "  "})", "확정\n  ",
         "gray red"},
        {"no message", R"({"status_warning": "주의"})", "\n주의", "red red"},
        {"no status record", "null", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cell = show(
            reservation("TourReservation", "wait_payment", R"(, "traveler_status_helper": )" + std::string(c.helper)));
        const auto& text = cell->descriptionLabel.lock()->attributedText();
        ASSERT_TRUE(text);
        EXPECT_EQ(text->string(), c.shown);
        auto colour = [&](std::int64_t at) -> std::string {
            const auto* value = text->attribute(NSAttributedStringKey::foregroundColor, at);
            const auto* shown = value ? std::get_if<UIColor>(value) : nullptr;
            if (!shown) return "none";
            if (*shown == ColorName::gray600.color()) return "gray";
            return *shown == ColorName::red500.color() ? "red" : "other";
        };
        // An empty text has no first character, and length() - 1 would be -1, so no colour is
        // asked for.
        EXPECT_EQ(text->empty() ? "" : colour(0) + " " + colour(text->length() - 1), c.colours);
        if (!text->empty()) {
            const auto* font = text->attribute(NSAttributedStringKey::font, text->length() - 1);
            ASSERT_TRUE(font && std::get_if<UIFont>(font));
            EXPECT_EQ(*std::get_if<UIFont>(font), ext::font::medium(12));
        }
    }
}

// The fixed prefix ends at the colon. The blank after it is the first character of the message "
// 일정 변경 \n", which shows, with the line break at the end, that nothing was trimmed.
TEST_F(ProgressRow, ACancelledTripShowsItsReasonUntrimmed) {
    auto cell = show(
        reservation("TourReservation", "cancel", R"(, "traveler_status_helper": {"status_message": " 일정 변경 \n"})"));
    EXPECT_EQ(cell->descriptionLabel.lock()->text().value_or("<none>"), "취소 사유\n : 일정 변경 \n");

    // A record without a message gives an empty text and not the prefix alone. The cell also has
    // to drop the reason it showed a moment ago.
    cell = show(reservation("TourReservation", "cancel", R"(, "traveler_status_helper": {"status_title": "취소"})"));
    EXPECT_EQ(cell->descriptionLabel.lock()->text().value_or("<none>"), "");
}

TEST_F(ProgressRow, AReusedRowStartsFromItsLaidOutState) {
    // A finished trip takes the review role; written, cancelled or pending
    // again, the same cell must not keep it (nor a collapsed area).
    struct Step {
        std::string json;
        std::string strip;
        std::string action;
    } steps[] = {
        {reservation("TourReservation", "finish", kStatus), "hidden | hidden | 여행 완료^", "후기 작성하기 (review)"},
        {reservation("TourReservation", "finish", kStatus + R"(, "review": {"id": 3})"), "hidden | hidden | 여행 완료^",
         "견적서 보기 (quote)"},
        {reservation("TourReservation", "cancel", kStatus), "hidden | hidden | 여행 취소^", "collapsed"},
        {reservation("TourReservation", "wait_confirm", kStatus), kPending, "견적서 보기 (quote)"},
    };
    std::shared_ptr<Cell> first;
    // The order matters, because each step leaves something for the next to undo: first the review
    // role, then the visible button, then the collapsed area.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.json);
        auto cell = show(s.json);
        if (!first) first = cell;
        // If the table made a new cell instead, the checks below would say nothing about what is
        // left over from the previous row.
        EXPECT_EQ(cell, first);
        EXPECT_EQ(strip(*cell), s.strip);
        EXPECT_EQ(action(*cell), s.action);
    }
}

// The message button is hidden when there is a guide who does not take messages, and an absent
// allow_message counts as not taking them. Without a guide, or without an offer, the button stays
// visible.
TEST_F(ProgressRow, ShowsOfferGuideAndMessageButtonAsTheOfferSays) {
    struct Case {
        const char* name;
        std::string more;
        std::string offerTitle;
        std::string guideName;
        bool messageHidden;
        std::vector<std::string> fetched;
    } cases[] = {
        {"guide taking messages", kGuideOffer, "서울 야경 투어", "김가이드", false, {"https://img.example/t.jpg"}},
        {"guide refusing messages",
         R"(, "offer": {"id": 9, "title": "투어", "guide": {"id": 7, "name": "박"}})",
         "투어",
         "박",
         true,
         {}},
        {"offer without guide", R"(, "offer": {"id": 9, "title": "투어"})", "투어", "<none>", false, {}},
        {"no offer", "", "<none>", "<none>", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's list grows over the whole test, so each case starts with an empty one.
        fetched.clear();
        auto cell = show(reservation("TourReservation", "confirm", c.more));
        EXPECT_EQ(cell->offerTitleLabel.lock()->text().value_or("<none>"), c.offerTitle);
        EXPECT_EQ(cell->guideNameLabel.lock()->text().value_or("<none>"), c.guideName);
        EXPECT_EQ(cell->messageButton.lock()->isHidden(), c.messageHidden);
        EXPECT_EQ(fetched, c.fetched);
    }
}

TEST_F(ProgressRow, TapsReachTheirCallbacksAfterTheirEvents) {
    std::vector<std::string> calls;
    journalScreens("koz://rooms/guides/<int:id>", "present");
    auto cell = show(
        reservation("TourReservation", "finish", kGuideOffer),
        [&](const auto& offer) { calls.push_back("offer " + std::to_string(offer->ID())); },
        [&](const auto& guide) {
            // Noted in the journal and not in calls, so that its place after the analytics event
            // can be checked.
            journal->note("guide " + std::to_string(guide->ID()));
        },
        [&] { calls.push_back("estimate"); }, [&] { calls.push_back("review"); });
    ASSERT_TRUE(cell);
    auto tap = [&](const char* identifier) {
        auto control = std::dynamic_pointer_cast<UIControl>(findIdentified(cell, identifier));
        // A fatal assertion inside a lambda leaves only the lambda, so the test goes on with the
        // next tap.
        ASSERT_TRUE(control) << identifier;
        EXPECT_TRUE(control->simulateTap()) << identifier;
    };
    tap("progress.offer");
    tap("progress.action");
    // The trip is finished and has no review, so the action button has the review role and the
    // estimate handler stays silent.
    EXPECT_EQ(calls, (std::vector<std::string>{"offer 9", "review"}));

    tap("progress.guide");
    tap("progress.ask");
    // Each of these taps logs its event first and acts second: click_guide before the guide
    // handler, click_message before the chat with guide 7 opens.
    EXPECT_EQ(journalLines(), (std::vector<std::string>{"event click_guide", "guide 7", "event click_message",
                                                        "present koz://rooms/guides/7"}));
    for (const auto& event : FIRAnalytics::loggedEvents())
        EXPECT_EQ(event.parameters.at("firebase_screen"), Variant("mytrip_detail")) << event.name;
}

TEST_F(ProgressRow, TapsWithoutTheirTargetDoNothing) {
    struct Case {
        const char* name;
        std::string more;
    } cases[] = {
        {"no offer", ""},
        {"offer without guide or guide id", R"(, "offer": {"id": 9, "title": "투어"})"},
        {"negative guide id", R"(, "offer": {"id": 9, "guide_id": -4})"},
    };
    journalScreens("koz://rooms/guides/<int:id>", "present");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int offers = 0;
        int guides = 0;
        auto cell = show(
            reservation("TourReservation", "confirm", c.more), [&](const auto&) { ++offers; },
            [&](const auto&) { ++guides; });
        for (const char* identifier : {"progress.guide", "progress.ask"})
            std::dynamic_pointer_cast<UIControl>(findIdentified(cell, identifier))->simulateTap();
        // The other two cases have an offer, and a tap on it would rightly reach the handler, so
        // only the case without one taps here.
        if (c.more.empty()) {
            std::dynamic_pointer_cast<UIControl>(findIdentified(cell, "progress.offer"))->simulateTap();
            EXPECT_EQ(offers, 0);
        }
        EXPECT_EQ(guides, 0);
    }
    // Checked once for all three cases: neither an event nor a screen may appear, and a guide_id
    // of -4 opens no chat, just like an absent one.
    EXPECT_TRUE(journalLines().empty());

    // A row never given a model ignores every tap.
    auto unbound = std::make_shared<Cell>();
    // No table made this cell, so its views are built by hand before the controls are looked up.
    unbound->buildInterface();
    for (const char* identifier : {"progress.offer", "progress.guide", "progress.ask", "progress.action"})
        std::dynamic_pointer_cast<UIControl>(findIdentified(unbound, identifier))->simulateTap();
    EXPECT_TRUE(journalLines().empty());
}

// The two controls need different things. The guide callback needs the guide itself, so that tap
// neither calls nor logs anything. The chat needs only the number and opens rooms/guides/12 from
// guide_id.
TEST_F(ProgressRow, AnOfferWithoutGuideStillOpensTheChatWithItsGuideID) {
    journalScreens("koz://rooms/guides/<int:id>", "present");
    int guides = 0;
    auto cell = show(reservation("TourReservation", "confirm", R"(, "offer": {"id": 9, "guide_id": 12})"), nullptr,
                     [&](const auto&) { ++guides; });
    EXPECT_FALSE(cell->messageButton.lock()->isHidden());
    std::dynamic_pointer_cast<UIControl>(findIdentified(cell, "progress.guide"))->simulateTap();
    std::dynamic_pointer_cast<UIControl>(findIdentified(cell, "progress.ask"))->simulateTap();
    EXPECT_EQ(guides, 0);
    EXPECT_EQ(journalLines(), (std::vector<std::string>{"event click_message", "present koz://rooms/guides/12"}));
}

// Counterpart of the finished trip: a tour awaiting confirmation gives the same button the quote
// role, so the estimate handler runs and the review handler does not. No status record is given,
// since the role does not depend on it.
TEST_F(ProgressRow, TheQuoteButtonAsksForTheEstimateSheet) {
    std::vector<std::string> calls;
    auto cell = show(
        reservation("TourReservation", "wait_confirm"), nullptr, nullptr, [&] { calls.push_back("estimate"); },
        [&] { calls.push_back("review"); });
    std::dynamic_pointer_cast<UIControl>(findIdentified(cell, "progress.action"))->simulateTap();
    EXPECT_EQ(calls, (std::vector<std::string>{"estimate"}));
}

TEST_F(ProgressRow, TheModelCarriesItsReservationAndCallbacksUntouched) {
    int estimates = 0;
    auto shown = detailModel<KOZReservation>(reservation("TourReservation", "temp"));
    Model model(
        KOZReservationDetailRow::progress, shown, nullptr, nullptr, [&] { ++estimates; }, nullptr);
    EXPECT_EQ(model.reuseIdentifier, "KOZReservationDetailProgressTableViewCell");
    EXPECT_FALSE(model.selected);
    EXPECT_EQ(model.row(), KOZReservationDetailRow::progress);
    EXPECT_EQ(model.reservation(), shown);
    // A null callback stays an empty function, which can be tested before it is called.
    EXPECT_FALSE(model.offerTouchHandler);
    model.presentEstimateSheetHandler();
    EXPECT_EQ(estimates, 1);
}

TEST_F(ProgressRow, ThePhotoIsRoundAndTheButtonRounded) {
    auto cell = show(reservation("TourReservation", "temp"));
    auto profile = cell->profileImageView.lock();
    // A radius of half the width makes a square view a circle. It depends on the laid-out frame,
    // so both are read after show.
    EXPECT_EQ(profile->layer().cornerRadius, profile->frame().size.width / 2);
    EXPECT_TRUE(profile->layer().masksToBounds);
    EXPECT_EQ(cell->actionButton.lock()->layer().cornerRadius, 2);
}

// The row in a table as wide as the screen.
class ProgressRowOnScreen : public ProgressRow {
protected:
    // Replaces the width the other row tests use, because the real width decides where the text
    // wraps.
    CGFloat viewWidth() const override { return UIWindow::screenBounds().size.width; }
};

TEST_F(ProgressRowOnScreen, TheMessageAndItsWarningTakeTheLinesTheyNeedAtScreenWidth) {
    // Below 375 points the payment text wraps once more and takes 3 lines, where a wider screen
    // needs 2: one for the message and one for the warning.
    const bool narrow = UIWindow::screenBounds().size.width < 375;
    struct Case {
        const char* name;
        const char* helper;
        int lines;
    } cases[] = {
        {"a short message", R"({"status_message": "확정"})", 1},
        {"no message", R"({"status_title": "안내"})", 0},
        {"a payment's message and its deadline", R"({"status_message": "가이드가 예약을 승인했습니다. 결제를 완료해주세요.",
           "status_warning": "결제 기한이 지나면 예약이 취소됩니다."})",
         narrow ? 3 : 2},
        {"a message of several sentences",
         R"({"status_message": "가이드가 예약을 확정했습니다. 만나는 장소와 시간은 여행 하루 전에 메시지로 다시 알려드립니다. 여행 당일에는 신분증을 꼭 챙겨주세요."})",
         3},
    };
    // Height of a single line, measured in the first case and multiplied in the later ones, so the
    // expected numbers do not depend on the font's metrics.
    CGFloat line = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cell = show(
            reservation("TourReservation", "confirm", R"(, "traveler_status_helper": )" + std::string(c.helper)));
        auto description = cell->descriptionLabel.lock();
        const CGRect frame = description->frame();
        if (c.lines == 1) line = frame.size.height;
        ASSERT_GT(line, 0) << "the one-line case comes first";
        // Without a message this expects 0 * line = 0: an empty label must take no height at all.
        EXPECT_EQ(frame.size.height, c.lines * line);
        // Nothing of the text is cut, and the row ends below it.
        EXPECT_EQ(frame.size.height, description->sizeThatFits(CGSize{frame.size.width, 1e6}).height);
        EXPECT_EQ(frame.size.width, cell->contentView()->bounds().size.width - 40);
        // The row ends 8 + 12 = 20 points below the text, so a label that ends at 150 gives a row
        // 170 high. A confirmed trip offers no action, so its area adds nothing.
        EXPECT_EQ(cell->frame().size.height, frame.maxY() + 8 + 12) << "the action area collapsed";
    }
}

}  // namespace

}  // namespace koz_reservation_detail_progress_table_view_cell_tests
