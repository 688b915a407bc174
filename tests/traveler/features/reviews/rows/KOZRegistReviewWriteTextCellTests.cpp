/*
 * Checks two rows of the review form: the text row, used both for the public review and for the
 * private message to the guide, and the bottom row with its two buttons. The text row takes its
 * title, required mark, identifier and placeholder from the kind of text, and passes its text view
 * to the handler on each edit. The bottom row turns its buttons into true or false for one
 * handler. Cells are configured more than once in several tests, because a reused cell must take
 * everything from its newest model, even while a tap is still being handled.
 */
#include "traveler/features/reviews/rows/KOZRegistReviewWriteTextCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/features/reviews/rows/RegistReviewRowsSupport.h"
#include "traveler/features/reviews/rows/KOZRegistReviewBottomMenuCell.h"
#include "traveler/features/reviews/rows/PlaceholderTextView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

struct TitleCase {
    const char* name;
    WriteViewControllerType type;
    // Absent and empty differ: without a name the title falls back to a general word for the
    // guide, while an empty name is put in as it is and leaves the title starting with a space.
    // For the review text the name is not used.
    std::optional<std::string> guideName;
    const char* title;
    // Whether necessaryInfoLabel is visible; of the two kinds only the review text shows it.
    bool markShown;
};

const TitleCase kTitles[] = {
    {"reviewText", WriteViewControllerType::review, std::string("김가이드"), "다른 여행자들을 위한 상품평과 팁", true},
    {"secretWithGuide", WriteViewControllerType::commentToGuide, std::string("김가이드"),
     "김가이드 님에게만 보내는 비밀 메시지", false},
    {"secretWithEmptyName", WriteViewControllerType::commentToGuide, std::string(),
     " 님에게만 보내는 비밀 메시지", false},
    {"secretWithoutGuide", WriteViewControllerType::commentToGuide, std::nullopt,
     "가이드님에게만 보내는 비밀 메시지", false},
};

class WriteTextTitle : public CaseTest<TitleCase> {
protected:
    RegistReviewRowsTable rows;
};

CASE_TEST(WriteTextTitle, TheKindAndTheGuidesNameTitleTheRow) {
    const auto& c = GetParam();
    // The cell first showed a row of the other kind, so nothing of it may stay.
    const auto otherType = c.type == WriteViewControllerType::review ? WriteViewControllerType::commentToGuide
                                                                     : WriteViewControllerType::review;
    auto cell = rows.cell<KOZRegistReviewWriteTextCell>(
        std::make_shared<KOZRegistReviewWriteTextModel>(otherType, "earlier", "other", [](UITextView&) {}));
    // The new model has no text, so "earlier" has to be cleared from the view and not just left
    // alone.
    cell->configureWithModel(
        std::make_shared<KOZRegistReviewWriteTextModel>(c.type, std::nullopt, c.guideName, [](UITextView&) {}));

    EXPECT_EQ(cell->titleLabel.lock()->text().value_or("<none>"), c.title);
    EXPECT_EQ(!cell->necessaryInfoLabel.lock()->isHidden(), c.markShown);
    EXPECT_EQ(cell->textView.lock()->text(), "");
    EXPECT_EQ(cell->textView.lock()->accessibilityIdentifier(),
              c.type == WriteViewControllerType::review ? "review.text" : "review.secret");
}

INSTANTIATE_CASES(WriteTextRow, WriteTextTitle, kTitles,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(WriteTextRow, EveryChangeTheUserMakesReachesTheHandlerOnceWithTheRowsTextView) {
    RegistReviewRowsTable rows;
    std::vector<std::string> seen;
    std::vector<UITextView*> views;
    // The handler keeps the address of each view it is given, so the last check can show that it
    // is the row's own text view and not a copy.
    auto model = std::make_shared<KOZRegistReviewWriteTextModel>(
        WriteViewControllerType::review, "시작", "", [&](UITextView& view) {
            seen.push_back(view.text());
            views.push_back(&view);
        });
    auto cell = rows.cell<KOZRegistReviewWriteTextCell>(model);
    auto input = cell->textView.lock();
    EXPECT_TRUE(seen.empty()) << "configuring reports nothing";
    EXPECT_EQ(input->text(), "시작");

    // Puts the caret after the two syllables, each of which is one unit of the range although it
    // takes three bytes in UTF-8. Typing then appends to the text, and the later range {0, 2}
    // covers all of it.
    input->setSelectedRange(NSRange{2, 0});
    ASSERT_TRUE(input->becomeFirstResponder());
    ASSERT_TRUE(input->simulateTyping("!"));
    ASSERT_TRUE(input->deleteBackward());
    ASSERT_TRUE(input->replace(NSRange{0, 2}, "좋은 여행"));

    EXPECT_EQ(seen, (std::vector<std::string>{"시작!", "시작", "좋은 여행"}));
    for (auto* view : views) EXPECT_EQ(view, input.get());
}

TEST(WriteTextRow, ThePlaceholderSentenceShowsOnlyWhileTheTextIsEmpty) {
    RegistReviewRowsTable rows;
    auto model = std::make_shared<KOZRegistReviewWriteTextModel>(WriteViewControllerType::commentToGuide,
                                                                 std::nullopt, std::nullopt, [](UITextView&) {});
    auto cell = rows.cell<KOZRegistReviewWriteTextCell>(model);
    auto input = cell->textView.lock();
    auto placeholder = input->placeholderLabel();
    EXPECT_FALSE(placeholder->isHidden());
    EXPECT_EQ(placeholder->text().value_or(""), std::string(WriteViewControllerType::commentToGuide.placeholder()));
    // The sentence sits in a label of its own, so code that reads the text view cannot take it for
    // something the user wrote.
    EXPECT_EQ(input->text(), "") << "the sentence is never the text";

    ASSERT_TRUE(input->becomeFirstResponder());
    ASSERT_TRUE(input->simulateTyping("a"));
    EXPECT_TRUE(placeholder->isHidden());
    // Deleting the last character must bring the sentence back, so its visibility has to follow
    // each edit and not just the first one.
    ASSERT_TRUE(input->deleteBackward());
    EXPECT_FALSE(placeholder->isHidden());
}

TEST(BottomMenuRow, ConfirmSendsTrueCancelFalseWhateverTheTitles) {
    RegistReviewRowsTable rows;
    std::vector<bool> taps;
    auto cell = rows.cell<KOZRegistReviewBottomMenuCell>(
        std::make_shared<KOZRegistReviewBottomMenuModel>("취소", "다음", [&](bool confirm) { taps.push_back(confirm); }));
    // Both buttons are fetched once and used again after the second configuration, which changes
    // their titles but has to keep the same buttons.
    auto cancel = cell->cancelButton.lock();
    auto confirm = cell->confirmButton.lock();
    EXPECT_EQ(cancel->currentTitle().value_or(""), "취소");
    EXPECT_EQ(confirm->currentTitle().value_or(""), "다음");
    // The identifier follows the title, so code that finds a button by identifier has to use the
    // title of the current step.
    EXPECT_EQ(confirm->accessibilityIdentifier(), "다음");

    // Reused for the second step: the titles and names follow the new model.
    cell->configureWithModel(
        std::make_shared<KOZRegistReviewBottomMenuModel>("이전", "등록", [&](bool confirm) { taps.push_back(confirm); }));
    EXPECT_EQ(cancel->currentTitle().value_or(""), "이전");
    EXPECT_EQ(cancel->accessibilityIdentifier(), "이전");
    EXPECT_EQ(confirm->accessibilityIdentifier(), "등록");
    // Confirm is tapped first, so the expected order is true and then false, with one entry for
    // each tap.
    ASSERT_TRUE(confirm->simulateTap());
    ASSERT_TRUE(cancel->simulateTap());
    EXPECT_EQ(taps, (std::vector<bool>{true, false}));
}

TEST(BottomMenuRow, ARowWithoutHandlerIgnoresTaps) {
    RegistReviewRowsTable rows;
    auto cell = rows.cell<KOZRegistReviewBottomMenuCell>(
        std::make_shared<KOZRegistReviewBottomMenuModel>("이전", "등록", nullptr));
    // The tap itself still succeeds; there is just nobody to tell.
    EXPECT_TRUE(cell->confirmButton.lock()->simulateTap());
    EXPECT_TRUE(cell->cancelButton.lock()->simulateTap());
}

TEST(BottomMenuRow, AHandlerThatRebuildsTheRowsMayReplaceTheModelMidTap) {
    RegistReviewRowsTable rows;
    // Declared ahead of the model because the handler captures it by reference and uses it later,
    // once it has been filled in.
    std::shared_ptr<KOZRegistReviewBottomMenuCell> cell;
    int calls = 0;
    auto model = std::make_shared<KOZRegistReviewBottomMenuModel>("취소", "다음", [&](bool) {
        ++calls;
        // Replaces the model while its own handler is still running. The cell has to keep the
        // handler alive until the call returns, or the function would be destroyed under itself.
        cell->configureWithModel(std::make_shared<KOZRegistReviewBottomMenuModel>("이전", "등록", nullptr));
    });
    cell = rows.cell<KOZRegistReviewBottomMenuCell>(model);
    // Gives up the test's own reference, so it cannot be what keeps the model and its handler
    // alive during the tap.
    model.reset();
    ASSERT_TRUE(cell->confirmButton.lock()->simulateTap());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cell->confirmButton.lock()->currentTitle().value_or(""), "등록");
}

}  // namespace
