/*
 * Taps the answers of the satisfaction row and checks what follows: the event in the journal, the
 * request, the colour behind the answer, the fade of the row and the call to its owner.
 * showSatisfaction puts up a row whose handler writes into handled, answer finds a button by its
 * score, and evaluations picks out the requests that count. The clock is manual, so animations
 * move on only when a test advances the run loop, while settle lets requests be answered. A test
 * that loops over cases therefore plays one row's animations to the end before it shows the next,
 * unless cutting them short is the point.
 */
#include "tests/traveler/features/search/rows/SearchRowTapFixture.h"

#include "platform/ui/animation/CAAnimation.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CAGradientLayer.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "platform/ui/views/UIWindow.h"
#include "platform/ui/text/UIFont.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedSatisfactionTableViewCell.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_new_search_unified_satisfaction_table_view_cell_tests {

namespace {

using namespace search_row_test;
using Row = KOZNewSearchUnifiedSatisfactionTableViewCell;
using Model = KOZNewSearchUnifiedSatisfactionTableViewCellModel;

class SatisfactionRowTest : public SearchRowTapTest {
protected:
    // The row shown for `query`, its handler counting calls and noting
    // whether the row was already hidden at each.
    std::shared_ptr<Row> showSatisfaction(const std::string& query) {
        // The handler runs long after this function has returned, so it reads the row through the
        // member, which is set by then. A call with no row set would be noted as "visible".
        auto model = std::make_shared<Model>(query, [this] {
            handled.push_back(shown && shown->isHidden() ? "hidden" : "visible");
        });
        shown = showRow<Row>(model);
        return shown;
    }
    // A button's tag is its score, and each button sits one level below a container of the stack.
    // That container, the button's superview, is what takes the gradient and the pop. Null when no
    // button has the score.
    std::shared_ptr<UIButton> answer(const Row& row, int score) const {
        auto stack = row.stackView.lock();
        for (const auto& container : stack->arrangedSubviews())
            for (const auto& view : container->subviews())
                if (auto button = std::dynamic_pointer_cast<UIButton>(view); button && button->tag() == score)
                    return button;
        return nullptr;
    }
    // Filters by path, so that a request to any other address does not disturb the exact counts in
    // the tests.
    static std::vector<RecordedRequest> evaluations() {
        std::vector<RecordedRequest> found;
        for (const auto& request : apiServer().requests())
            if (request.path == "/v2/search/evaluate") found.push_back(request);
        return found;
    }

    std::shared_ptr<Row> shown;
    // One entry for each call of the handler, so its size is the number of calls.
    std::vector<std::string> handled;
};

struct ScoreCase {
    const char* name;
    int score;
    UIColor first;
    UIColor second;
};

const UIColor kRed = ColorName::red80.color();
const UIColor kGreen = ColorName::green80.color();

TEST_F(SatisfactionRowTest, EachAnswerIsReportedThenColouredByItsScore) {
    const std::vector<ScoreCase> cases{
        {"1 red", 1, kRed, kRed},
        {"2 red faded", 2, kRed.withAlphaComponent(0.8), kRed.withAlphaComponent(0.8)},
        {"3 red into green", 3, kRed, kGreen},
        {"4 green faded", 4, kGreen.withAlphaComponent(0.8), kGreen.withAlphaComponent(0.8)},
        {"5 green", 5, kGreen, kGreen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Server and journal are emptied for every case, since the expectations below compare
        // their whole content.
        apiServer().reset();
        freshJournal();
        auto row = showSatisfaction("오사카");
        auto button = answer(*row, c.score);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->accessibilityIdentifier(), "satisfaction." + std::to_string(c.score));
        ASSERT_TRUE(button->simulateTap());
        // Checked before settle: the event is noted within the tap itself and does not wait for
        // the server.
        EXPECT_EQ(lines(), std::vector<std::string>{"event evaluate " + std::to_string(c.score) + " search_all"});

        auto container = button->superview();
        ASSERT_FALSE(container->layer().sublayers().empty());
        EXPECT_EQ(container->layer().sublayers().front(), row->gl) << "the gradient lies behind the caption";
        // The layer holds its final colours from the start and the animation only plays over them
        // from white. That is why the animation can be removed on completion without the colour
        // going away.
        EXPECT_EQ(row->gl->colors, (std::vector<UIColor>{c.first, c.second}));
        EXPECT_EQ(row->gl->startPoint, (CGPoint{0, 0.5}));
        EXPECT_EQ(row->gl->endPoint, (CGPoint{1, 0.5}));
        EXPECT_EQ(row->gl->frame(), container->bounds());

        auto fade = std::dynamic_pointer_cast<CABasicAnimation>(row->gl->animation("animateGradient"));
        ASSERT_TRUE(fade);
        EXPECT_EQ(fade->keyPath, "colors");
        const UIColor white = ColorName::white.color();
        EXPECT_EQ(std::get<std::vector<UIColor>>(fade->fromValue), (std::vector<UIColor>{white, white}));
        EXPECT_EQ(std::get<std::vector<UIColor>>(fade->toValue), (std::vector<UIColor>{c.first, c.second}));
        EXPECT_EQ(fade->duration, 0.5);
        EXPECT_EQ(fade->timingFunction, "linear");
        EXPECT_EQ(fade->fillMode, "forwards");
        EXPECT_TRUE(fade->isRemovedOnCompletion);
        EXPECT_EQ(fade->repeatCount, 0);

        settle();
        const auto sent = evaluations();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].method, "POST");
        EXPECT_EQ(sent[0].form.at("score"), std::to_string(c.score));
        // One second outlasts the colour and the fade, which are over by 0.66 s, so nothing of
        // this row runs on into the next case.
        RunLoop::main().advance(1);
    }
}

TEST_F(SatisfactionRowTest, TheQueryGoesOutCleanedThenFormEncoded) {
    struct Case {
        const char* name;
        std::string query;
        std::string formValue;  // as the server decodes the form
        std::string wire;       // as it travels in the body
    };
    // The query is encoded twice. 오 is EC 98 A4 in UTF-8, which becomes %EC%98%A4, and the form
    // encoding then turns each % into %25, giving %25EC%2598%25A4. The server undoes only the
    // second step, so formValue still has its percent signs.
    const std::vector<Case> cases{
        {"hangul", "오사카", "%EC%98%A4%EC%82%AC%EC%B9%B4", "query=%25EC%2598%25A4%25EC%2582%25AC%25EC%25B9%25B4"},
        {"symbols dropped, blanks folded", "  tokyo!!   tower? ", "tokyo%20tower", "query=tokyo%2520tower"},
        {"only blanks", "   ", "", "query=&"},
        {"empty", "", "", "query=&"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        auto row = showSatisfaction(c.query);
        ASSERT_TRUE(answer(*row, 4)->simulateTap());
        settle();
        const auto sent = evaluations();
        // A query with nothing left after cleaning is still sent, with an empty value.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].form.at("query"), c.formValue);
        EXPECT_EQ(sent[0].form.at("score"), "4");
        // The added & closes the last field, so "query=&" matches an empty value even when the
        // query ends the body, and never matches a filled one.
        EXPECT_NE((sent[0].body + "&").find(c.wire), std::string::npos) << sent[0].body;
        RunLoop::main().advance(1);
    }
}

TEST_F(SatisfactionRowTest, AnAnswerPopsFadesTheRowOutAndOnlyThenCallsTheOwner) {
    auto row = showSatisfaction("오사카");
    auto button = answer(*row, 5);
    auto container = button->superview();
    ASSERT_TRUE(button->simulateTap());
    // The pop is set at once by the tap; 0.16 s later the container must be back at its own size.
    EXPECT_EQ(container->transform(), CGAffineTransform::makeScale(1.3, 1.3));
    RunLoop::main().advance(0.16);
    EXPECT_TRUE(container->transform().isIdentity()) << "back from the pop after 0.15 s";
    EXPECT_EQ(row->alpha(), 1);

    RunLoop::main().advance(0.32);  // 0.48 s: the colour still fading in
    EXPECT_TRUE(handled.empty());
    EXPECT_EQ(row->alpha(), 1);
    RunLoop::main().advance(0.03);  // 0.51 s: the colour is in, the row fades
    // The alpha reads 0 as soon as the fade begins, so it cannot tell when the fade is over. The
    // hidden flag does, and it is still false here.
    EXPECT_EQ(row->alpha(), 0);
    EXPECT_FALSE(row->isHidden());
    EXPECT_TRUE(handled.empty());
    EXPECT_TRUE(row->gl->animationKeys().empty());
    EXPECT_EQ(row->gl->colors.front(), kGreen) << "the answer stays coloured";

    RunLoop::main().advance(0.15);  // 0.66 s
    EXPECT_TRUE(row->isHidden());
    // "hidden" shows the order: the row was already hidden when the owner was called, so the owner
    // may remove it without a visible jump.
    EXPECT_EQ(handled, std::vector<std::string>{"hidden"});
    // A long wait after the end shows that the owner is not called a second time.
    RunLoop::main().advance(5);
    EXPECT_EQ(handled.size(), 1u);
}

TEST_F(SatisfactionRowTest, WithoutAModelATapIsReportedButSendsAndShowsNothing) {
    ext::register_<Row>(*table);
    auto row = produce<Row>(*std::make_shared<Model>("오사카", nullptr));
    ASSERT_TRUE(row);
    // The model is taken away only after the row is built, so the tap meets a complete row without
    // one. The event needs just the score, while the request and the colour depend on the model.
    row->model.reset();
    auto button = answer(*row, 2);
    ASSERT_TRUE(button->simulateTap());
    EXPECT_EQ(lines(), std::vector<std::string>{"event evaluate 2 search_all"});
    settle();
    EXPECT_TRUE(evaluations().empty());
    EXPECT_TRUE(button->superview()->layer().sublayers().empty());
    EXPECT_TRUE(row->gl->animationKeys().empty());
    EXPECT_TRUE(button->superview()->transform().isIdentity());
}

TEST_F(SatisfactionRowTest, AScoreOutsideOneToFiveDoesNothing) {
    auto row = showSatisfaction("오사카");
    for (int score : {0, 6, -1}) {
        SCOPED_TRACE(score);
        // The row's own buttons carry 1 to 5, so a button with another tag is built by hand and
        // passed straight to the action.
        auto stray = std::make_shared<UIButton>(CGRect{0, 0, 40, 40});
        auto holder = std::make_shared<UIView>(CGRect{0, 0, 40, 40});
        holder->addSubview(stray);
        stray->setTag(score);
        row->buttonAction(*stray);
        // update takes an index one below the score: 0, 6 and -1 become -1, 5 and -2, all outside
        // 0 to 4.
        row->update(*holder, score - 1);
        EXPECT_TRUE(holder->layer().sublayers().empty());
    }
    EXPECT_TRUE(lines().empty());
    settle();
    EXPECT_TRUE(evaluations().empty());
    EXPECT_TRUE(row->gl->animationKeys().empty());
}

TEST_F(SatisfactionRowTest, ALaterAnswerTakesTheGradientAlong) {
    auto row = showSatisfaction("오사카");
    auto poor = answer(*row, 2), good = answer(*row, 4);
    ASSERT_TRUE(poor->simulateTap());
    RunLoop::main().advance(0.2);
    ASSERT_TRUE(good->simulateTap());
    // The row has a single gradient layer, so colouring the second answer takes it away from the
    // first.
    EXPECT_TRUE(poor->superview()->layer().sublayers().empty());
    EXPECT_EQ(good->superview()->layer().sublayers().front(), row->gl);
    EXPECT_EQ(row->gl->colors.front(), kGreen.withAlphaComponent(0.8));
    settle();
    // Both answers are sent, although only the later one stays coloured.
    EXPECT_EQ(evaluations().size(), 2u);
    EXPECT_EQ(lines(), (std::vector<std::string>{"event evaluate 2 search_all", "event evaluate 4 search_all"}));
    // The first colour was cut short: only the latest answer fades the row.
    RunLoop::main().advance(0.45);
    // This is 0.65 s after the first answer and 0.45 s after the second. Had the first still
    // counted, the row would have begun to fade at 0.5 s.
    EXPECT_EQ(row->alpha(), 1);
    EXPECT_TRUE(handled.empty());
    // Now 0.7 s after the second answer, past the 0.66 s by which a row is hidden and its owner
    // called.
    RunLoop::main().advance(0.25);
    EXPECT_EQ(handled, std::vector<std::string>{"hidden"});
    RunLoop::main().advance(5);
    EXPECT_EQ(handled.size(), 1u);
}

TEST_F(SatisfactionRowTest, ARowHandedOutAgainAsksAfreshWhateverTheEarlierAnswerLeft) {
    struct Case {
        const char* name;
        double answeredFor;  // seconds between the answer and the reload
    };
    // The times fall into the three stages of an answer: at 0.2 s the colour is still coming in,
    // at 0.55 s the row is fading, and at 1 s it is hidden and the owner has been called.
    const std::vector<Case> cases{
        {"after the row was taken away", 1},
        {"while the colour came in", 0.2},
        {"while the row faded", 0.55},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        handled.clear();
        auto row = showSatisfaction("오사카");
        ASSERT_TRUE(answer(*row, 1)->simulateTap());
        RunLoop::main().advance(c.answeredFor);
        // One call in the 1 s case and none in the others. The count must stay there, so a reload
        // cancels a pending call to the earlier owner.
        const std::size_t before = handled.size();
        int laterCalls = 0;
        auto reused = showRow<Row>(std::make_shared<Model>("교토", [&] { ++laterCalls; }));
        // Without the same row the checks below would look at a new one and prove nothing about
        // what an answer leaves behind.
        ASSERT_EQ(reused, row) << "the table hands the same row out again";
        EXPECT_FALSE(reused->isHidden());
        EXPECT_EQ(reused->alpha(), 1);
        EXPECT_EQ(reused->gl->superlayer(), nullptr);
        for (const auto& container : reused->stackView.lock()->arrangedSubviews())
            EXPECT_TRUE(container->transform().isIdentity());
        // Two seconds would be enough for any leftover of the earlier answer to hide the row.
        RunLoop::main().advance(2);
        EXPECT_FALSE(reused->isHidden()) << "the earlier answer does not take the new question away";
        EXPECT_EQ(reused->alpha(), 1);
        EXPECT_EQ(laterCalls, 0);
        EXPECT_EQ(handled.size(), before);
    }
}

TEST_F(SatisfactionRowTest, AnswersSitCloserOnNarrowScreensAndTheRowNeverHighlights) {
    auto row = showSatisfaction("오사카");
    EXPECT_EQ(row->selectionStyle, UITableViewCellSelectionStyle::none);
    auto stack = row->stackView.lock();
    EXPECT_EQ(stack->arrangedSubviews().size(), 5u);
    const CGFloat wide = stack->spacing();
    // The limit is exactly 375: that width keeps the spacing, and one point less brings it down to
    // 8.
    row->fitAnswersToScreenWidth(375);
    EXPECT_EQ(stack->spacing(), wide);
    row->fitAnswersToScreenWidth(374);
    EXPECT_EQ(stack->spacing(), 8);
}

// Every caption inside its answer at the screen's width, all five at one
// size: the largest, in half points down from 12, at which the widest
// ("매우 불만족") fits its share of the row.
class SatisfactionRowAtScreenTest : public SatisfactionRowTest {
protected:
    // Makes the row as wide as the screen, so the captions are measured at real widths.
    CGFloat viewWidth() const override { return UIWindow::screenBounds().size.width; }
};

TEST_F(SatisfactionRowAtScreenTest, EveryCaptionFitsItsAnswerAtOneSizeAtScreenWidth) {
    struct Width {
        CGFloat screen;
        CGFloat answer;
        CGFloat captionSize;
    };
    // Each answer's share: the row less 16 points a side, less the gaps
    // between the five (8 points under 375, else 12), in five.
    const Width widths[] = {{320, 51.2, 9}, {375, 59, 10.5}, {414, 66.8, 12}};
    // At 320 the share is (320 - 32 - 4 * 8) / 5 = 51.2, and at 375 it is (375 - 32 - 4 * 12) / 5
    // = 59.
    auto row = showSatisfaction("오사카");
    row->layoutIfNeeded();
    std::optional<CGFloat> size;
    for (int score = 1; score <= 5; ++score) {
        SCOPED_TRACE(score);
        auto button = answer(*row, score);
        ASSERT_TRUE(button);
        button->layoutIfNeeded();
        auto caption = button->titleLabel();
        const CGRect inButton = caption->convert(caption->bounds(), button.get());
        EXPECT_GE(inButton.minX(), -0.5);
        EXPECT_LE(inButton.maxX(), button->bounds().size.width + 0.5);
        // The width the button asks for must not exceed the one it has, or the caption would be
        // cut. Half a point is left for rounding.
        EXPECT_LE(button->sizeThatFits(CGSize{}).width, button->bounds().size.width + 0.5);
        // Empty for score 1; from then on each caption is compared with the one before it.
        if (size) {
            EXPECT_EQ(caption->font().pointSize(), *size) << "one size for all five";
        }
        size = caption->font().pointSize();
        for (const auto& width : widths) {
            // The exact numbers apply only on a screen of a listed width; on others the checks
            // above still hold the captions to their answers.
            if (width.screen != UIWindow::screenBounds().size.width) continue;
            EXPECT_NEAR(button->bounds().size.width, width.answer, 0.01);
            EXPECT_EQ(caption->font().pointSize(), width.captionSize);
        }
    }
}

}  // namespace

}  // namespace koz_new_search_unified_satisfaction_table_view_cell_tests
