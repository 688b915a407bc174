/*
 * Opens the review text editor from its scene, drives its text view, bar actions and the keyboard,
 * and checks what the screen shows and what the delegate receives. Each test starts with open(),
 * which fills `editor` and `input`; the other helpers dereference them, so they can't run earlier.
 * Presentation, dismissal and keyboard moves are followed by a drain of the main run loop before
 * their results are read. The placeholder is ordinary text in the text view, told apart from
 * writing by its colour.
 */
#include "traveler/features/reviews/KOZWriteReviewTextViewController.h"

#include "tests/support/CaseTable.h"
#include "tests/support/ScreenTest.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/Keyboard.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/config/Storyboard.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/base/KOZNavigationController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Keeps each call in order, with the kind as its raw integer so a whole list compares with ==. An
// empty list means the delegate was never called, which differs from one entry holding an empty
// text.
class FinishedTexts : public KOZWriteReviewTextViewControllerDelegate {
public:
    void didFinishInput(const std::string& text, WriteViewControllerType type) override {
        finished.emplace_back(text, type.rawValue());
    }
    std::vector<std::pair<std::string, int>> finished;
};

// The editor as the form opens it: made from its scene, given kind, delegate
// and text, then presented at the root of its own navigation stack over a
// screen in the key window.
class WriteReviewTextTest : public ScreenTest {
protected:
    // Pass std::nullopt for a form that has no text yet and an empty string for a text that exists
    // but is empty; the editor treats the two differently. The function returns void because
    // gtest's ASSERT macros need that.
    void open(WriteViewControllerType type, std::optional<std::string> content) {
        // Registered first, so the lookup by scene name below can find the editor.
        KOZWriteReviewTextViewController::registerStoryboard();
        editor = std::dynamic_pointer_cast<KOZWriteReviewTextViewController>(
            UIStoryboard(std::string(Storyboard::reservation.filename()))
                .instantiateViewController("KOZWriteReviewTextViewController"));
        ASSERT_TRUE(editor);
        editor->type = type;
        editor->delegate = listener;
        editor->content = std::move(content);
        window.show(parent);
        parent->present(std::make_shared<KOZNavigationController>(editor), true);
        RunLoop::main().drain();
        ASSERT_TRUE(editor->isViewLoaded());
        // Taken only now because the outlet is filled when the view loads. This strong reference
        // keeps the text view alive until it is reset.
        input = editor->textView.lock();
    }
    // Judged by colour, since the text alone can't tell the placeholder from the same sentence
    // typed by the user.
    bool showsPlaceholder() const { return input->textColor == UIColor::lightGray(); }
    std::string counter() const { return editor->countLabel.lock()->text().value_or("<none>"); }
    std::string barTitle(bool right) const {
        auto item = right ? editor->navigationItem()->rightBarButtonItem() : editor->navigationItem()->leftBarButtonItem();
        auto button = item ? std::dynamic_pointer_cast<UIButton>(item->customView) : nullptr;
        return button ? button->currentTitle().value_or("") : "<none>";
    }

    std::shared_ptr<UIViewController> parent = std::make_shared<UIViewController>();
    std::shared_ptr<FinishedTexts> listener = std::make_shared<FinishedTexts>();
    std::shared_ptr<KOZWriteReviewTextViewController> editor;
    std::shared_ptr<UITextView> input;
};

TEST_F(WriteReviewTextTest, WithoutContentThePlaceholderGivesWayToTheFirstCharacter) {
    open(WriteViewControllerType::review, std::nullopt);
    const std::string counterBefore = counter();
    ASSERT_TRUE(showsPlaceholder());
    EXPECT_TRUE(editor->isPlaceHolder());
    EXPECT_EQ(input->text(), std::string(WriteViewControllerType::review.placeholder()));
    EXPECT_EQ(input->selectedRange(), (NSRange{0, 0}));
    EXPECT_EQ(counter(), counterBefore) << "no count before the first change";

    // The first touch begins editing, which clears the sentence.
    ASSERT_TRUE(input->becomeFirstResponder());
    EXPECT_EQ(input->text(), "");
    ASSERT_TRUE(input->simulateTyping("좋"));
    EXPECT_EQ(input->text(), "좋");
    EXPECT_EQ(input->textColor, ColorName::gray800.color());
    EXPECT_FALSE(editor->isPlaceHolder());
    // The syllable takes three bytes in UTF-8 but counts as one. The rest of the label reads "50
    // characters or more".
    EXPECT_EQ(counter(), "1 (50 자 이상)");

    // Deleting the last character is refused and brings the sentence back;
    // the counter changes only with accepted changes.
    EXPECT_FALSE(input->deleteBackward());
    EXPECT_TRUE(showsPlaceholder());
    EXPECT_TRUE(editor->isPlaceHolder());
    EXPECT_EQ(input->text(), std::string(WriteViewControllerType::review.placeholder()));
    EXPECT_EQ(input->selectedRange(), (NSRange{0, 0}));
    EXPECT_EQ(counter(), "1 (50 자 이상)");

    // Typing over the sentence replaces all of it.
    ASSERT_TRUE(input->simulateTyping("a"));
    EXPECT_EQ(input->text(), "a");
    EXPECT_EQ(input->textColor, ColorName::gray800.color());
}

TEST_F(WriteReviewTextTest, BeginningToEditRemovesThePlaceholder) {
    open(WriteViewControllerType::commentToGuide, std::nullopt);
    ASSERT_TRUE(showsPlaceholder());
    ASSERT_TRUE(input->becomeFirstResponder());
    EXPECT_EQ(input->text(), "");
    // The writing colour is set as soon as editing begins, before any character is typed.
    EXPECT_EQ(input->textColor, ColorName::gray800.color());

    // Ending the edit with nothing written brings the sentence back, and it must be the one
    // belonging to this kind.
    input->resignFirstResponder();
    EXPECT_TRUE(showsPlaceholder());
    EXPECT_EQ(input->text(), std::string(WriteViewControllerType::commentToGuide.placeholder()));
}

TEST_F(WriteReviewTextTest, AnEmptyContentIsWrittenTextUntilEditingEnds) {
    open(WriteViewControllerType::review, std::string());
    ASSERT_TRUE(input->becomeFirstResponder());
    EXPECT_FALSE(showsPlaceholder());
    EXPECT_EQ(input->text(), "");
    // The empty string counts as zero characters written, so the counter has a number although
    // nothing was typed.
    EXPECT_EQ(counter(), "0 (50 자 이상)");
    input->resignFirstResponder();
    EXPECT_TRUE(showsPlaceholder());
}

struct CounterCase {
    const char* name;
    const char* typed;
    const char* counter;
};

// User-perceived characters, whatever their bytes; nothing stops at 50.
const CounterCase kCounters[] = {
    {"hangulSyllables", "서울여행", "4 (50 자 이상)"},
    {"decomposedHangul", "\u1100\u1161\u11A8", "1 (50 자 이상)"},
    {"emojiWithSkinTone", "👍🏽", "1 (50 자 이상)"},
    {"familyEmoji", "👨‍👩‍👧‍👦!", "2 (50 자 이상)"},
    {"flag", "🇰🇷", "1 (50 자 이상)"},
    {"fiftyOne", "12345678901234567890123456789012345678901234567890한", "51 (50 자 이상)"},
};

class EditorCounter : public WriteReviewTextTest, public WithCase<CounterCase> {};

// The counter must count grapheme clusters, not bytes or code points. The decomposed syllable is
// three code points and counts 1; the four family members joined by zero-width joiners count 1,
// and the "!" makes 2; a flag is two regional indicators and counts 1.
CASE_TEST(EditorCounter, CountsGraphemeClustersAfterAPaste) {
    open(WriteViewControllerType::review, std::nullopt);
    ASSERT_TRUE(input->becomeFirstResponder());
    // The whole string goes in with one call, as a paste does, so the count has to come from the
    // full text and not from adding one per change.
    ASSERT_TRUE(input->simulateTyping(GetParam().typed));
    EXPECT_EQ(input->text(), GetParam().typed);
    EXPECT_EQ(counter(), GetParam().counter);
}

INSTANTIATE_CASES(WriteReviewText, EditorCounter, kCounters,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(WriteReviewTextTest, ContentIsShownAndCountedAsWriting) {
    open(WriteViewControllerType::review, std::string("이미 쓴 글"));
    EXPECT_FALSE(showsPlaceholder());
    EXPECT_EQ(input->text(), "이미 쓴 글");
    // Spaces count too: four syllables and two spaces make 6. The count is there without any edit.
    EXPECT_EQ(counter(), "6 (50 자 이상)");
}

// `hintShown` is about textLimitLabel alone; the counter label keeps its "50 characters or more"
// ending for both kinds.
struct KindCase {
    const char* name;
    WriteViewControllerType type;
    const char* title;
    bool hintShown;
};

const KindCase kKinds[] = {
    {"review", WriteViewControllerType::review, "상품평과 팁", true},
    {"commentToGuide", WriteViewControllerType::commentToGuide, "비밀 메시지", false},
};

class EditorKind : public WriteReviewTextTest, public WithCase<KindCase> {};

CASE_TEST(EditorKind, TheKindTitlesTheEditorAndShowsOrHidesTheHint) {
    open(GetParam().type, std::string("글"));
    auto title = std::dynamic_pointer_cast<UILabel>(editor->navigationItem()->titleView());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text().value_or(""), GetParam().title);
    EXPECT_EQ(!editor->textLimitLabel.lock()->isHidden(), GetParam().hintShown);
    EXPECT_EQ(barTitle(false), "취소");
    EXPECT_EQ(barTitle(true), "저장");
    EXPECT_FALSE(editor->navigationController()->navigationBar()->isTranslucent);
    ASSERT_TRUE(input->becomeFirstResponder());
    ASSERT_TRUE(input->simulateTyping("!"));
    // One character of content plus the typed one.
    EXPECT_EQ(counter(), "2 (50 자 이상)");
}

INSTANTIATE_CASES(WriteReviewText, EditorKind, kKinds,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(WriteReviewTextTest, SaveHandsTheTextBackOnceTheEditorHasGone) {
    open(WriteViewControllerType::commentToGuide, std::string("감사합니다"));
    editor->rightButtonAction();
    // The run loop hasn't been drained since the action, so the dismissal is still pending here.
    EXPECT_TRUE(listener->finished.empty()) << "only after the dismissal";
    RunLoop::main().drain();
    EXPECT_FALSE(parent->presentedViewController());
    // 1 is the raw value of commentToGuide; review is 0, as the next test expects.
    EXPECT_EQ(listener->finished, (std::vector<std::pair<std::string, int>>{{"감사합니다", 1}}));
}

TEST_F(WriteReviewTextTest, SaveWhileThePlaceholderShowsHandsBackAnEmptyText) {
    open(WriteViewControllerType::review, std::nullopt);
    editor->rightButtonAction();
    RunLoop::main().drain();
    // The text view holds the placeholder sentence at this moment, and it must not reach the
    // delegate as the user's writing. The call is still made, with an empty text.
    EXPECT_EQ(listener->finished, (std::vector<std::pair<std::string, int>>{{"", 0}}));
}

TEST_F(WriteReviewTextTest, CancelDismissesWithNothingHandedBack) {
    open(WriteViewControllerType::review, std::string("쓰던 글"));
    editor->leftButtonAction();
    RunLoop::main().drain();
    EXPECT_FALSE(parent->presentedViewController());
    // Cancel drops the text without calling the delegate, even after the dismissal has finished.
    EXPECT_TRUE(listener->finished.empty());
}

// At each frame the keyboard takes, the labels stand 20 points above its top
// and the text area ends 8 points above them, so the text in focus stays in
// sight; the keyboard gone, they stand 20 points above the screen's edge.
TEST_F(WriteReviewTextTest, TheEditingAreaStaysTwentyPointsAboveTheKeyboard) {
    open(WriteViewControllerType::review, std::nullopt);
    auto count = editor->countLabel.lock();
    auto limit = editor->textLimitLabel.lock();
    ASSERT_TRUE(count && limit);
    // Converting to a null view gives window coordinates, so views with different parents can be
    // compared. The cast gives the bare null its type.
    auto onScreen = [](const UIView& view) { return view.convert(view.bounds(), static_cast<const UIView*>(nullptr)); };
    const CGFloat screenHeight = UIWindow::screenBounds().size.height;
    // The second height arrives without a hide in between, so the offset must be replaced, not
    // added up. On a screen 667 points high the labels would end at 667 - 291 - 20 = 356, then at
    // 667 - 216 - 20 = 431.
    for (const CGFloat height : {291.0, 216.0}) {
        SCOPED_TRACE(height);
        UIApplication::shared().simulateKeyboardShow(Keyboard::frameOfHeight(height));
        RunLoop::main().drain();
        // Frames follow changed constraints only after a layout pass, so it is forced before
        // measuring.
        editor->view()->layoutIfNeeded();
        EXPECT_DOUBLE_EQ(onScreen(*count).maxY(), screenHeight - height - 20);
        EXPECT_DOUBLE_EQ(onScreen(*limit).minY(), onScreen(*count).minY());
        EXPECT_DOUBLE_EQ(onScreen(*input).maxY(), onScreen(*limit).minY() - 8);
        // The bottom edge alone would also match a text area squeezed to nothing.
        EXPECT_GT(onScreen(*input).size.height, 0);
    }
    UIApplication::shared().simulateKeyboardHide();
    RunLoop::main().drain();
    editor->view()->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(onScreen(*count).maxY(), screenHeight - 20);

    // A released editor hears no keyboard.
    const auto observers =
        NotificationCenter::defaultCenter().observerCountForTesting(UIKeyboardWillShowNotification);
    // The navigation stack holds the editor while it is presented, so the dismissal has to finish
    // before dropping the fixture's own references can release it. The observer count must then
    // fall by exactly one.
    editor->leftButtonAction();
    RunLoop::main().drain();
    editor.reset();
    input.reset();
    EXPECT_EQ(NotificationCenter::defaultCenter().observerCountForTesting(UIKeyboardWillShowNotification),
              observers - 1);
}

}  // namespace
