/*
 * Checks how the cell's text view swaps between placeholder and written reason as it is edited.
 * The fixture loads a new cell from its nib for every test and reduces text and colour to one
 * string, which the tests compare next to the cell's own isPlaceHolder(). A table of edits covers
 * typing, deleting and moving focus, while separate tests cover the initial look and the delegate.
 */
#include "traveler/features/trips/cancel/KOZReservationCancelEtcTableViewCell.h"

#include "tests/support/CaseTable.h"
#include "tests/support/ScreenWindow.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/cells/contract/CellNib.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_reservation_cancel_etc_table_view_cell_tests {

namespace {

using Cell = KOZReservationCancelEtcTableViewCell;

class CountingEtcDelegate : public KOZReservationCancelEtcTableViewCellDelegate {
public:
    void willBeginEditing(KOZReservationCancelEtcTableViewCell&) override { ++told; }
    int told = 0;
};

// The cell made from its nib and shown in a key window, so its text view can
// take the keyboard.
class CancelEtcCellTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerCellNib<Cell>();
        cell = std::dynamic_pointer_cast<Cell>(UINib::loadNibNamed(std::string(kKOZReservationCancelEtcTableViewCell)));
        ASSERT_TRUE(cell);
        window->addSubview(cell);
        window->makeKeyAndVisible();
        text = cell->textView.lock();
        ASSERT_TRUE(text);
    }
    void TearDown() override {
        // Runs even when an ASSERT in SetUp stopped early, in which case text is still null.
        if (text) text->resignFirstResponder();
        window.close();
    }
    // "hint" for the placeholder in gray500, else the text and "(gray800)" or "(other)".
    std::string shown() const {
        // Colour is tested before content, so a reason left in the placeholder's colour gives
        // "gray500:ab" and matches neither "hint" nor "ab (gray800)".
        if (text->textColor == ColorName::gray500.color())
            return text->text() == std::string(Cell::placeHolderText) ? "hint" : "gray500:" + text->text();
        return text->text() + (text->textColor == ColorName::gray800.color() ? " (gray800)" : " (other)");
    }

    std::shared_ptr<Cell> cell;
    ScreenWindow window;
    std::shared_ptr<UITextView> text;
};

TEST_F(CancelEtcCellTest, StartsBorderedWithThePlaceholderAndNoReason) {
    EXPECT_EQ(cell->reuseIdentifier(), "KOZReservationCancelEtcTableViewCell");
    EXPECT_EQ(shown(), "hint");
    EXPECT_TRUE(cell->isPlaceHolder());
    const auto& layer = text->layer();
    EXPECT_EQ(layer.cornerRadius, 1.0);
    EXPECT_TRUE(layer.masksToBounds);
    EXPECT_EQ(layer.borderWidth, 1.0);
    // Comparing with an optional makes a border without any colour fail too.
    EXPECT_EQ(layer.borderColor, std::optional<UIColor>(ColorName::gray200.color()));
}

struct EtcCase {
    const char* name;
    std::function<void(UITextView&)> edit;
    const char* shown;
    bool placeHolder;
    // Counted in characters, not bytes: "가" is three bytes in UTF-8 but puts the caret at 1.
    std::int64_t caret;  // -1: not checked
};

const EtcCase kEtcCases[] = {
    {"TypingReplacesThePlaceholder",
     [](UITextView& t) {
         t.becomeFirstResponder();
         t.simulateTyping("가");
     },
     "가 (gray800)", false, 1},
    {"DeletingTheLastCharacterBringsThePlaceholderBackOnce",
     [](UITextView& t) {
         t.becomeFirstResponder();
         t.simulateTyping("ab");
         t.deleteBackward();
         // The first delete leaves "a"; this one empties the text, so the hint returns with the
         // caret at 0, in front of it.
         t.deleteBackward();
     },
     "hint", true, 0},
    {"LeavingWithoutTypingShowsThePlaceholder",
     [](UITextView& t) {
         t.becomeFirstResponder();
         t.resignFirstResponder();
     },
     "hint", true, -1},
    {"EditingAgainKeepsAWrittenReason",
     [](UITextView& t) {
         t.becomeFirstResponder();
         t.simulateTyping("일정 변경");
         t.resignFirstResponder();
         // Focus returning must not clear the text: "!" has to land after the reason already
         // written.
         t.becomeFirstResponder();
         t.simulateTyping("!");
     },
     "일정 변경! (gray800)", false, -1},
};

// Takes SetUp from the cell fixture, so no row sees the edits of another.
class CancelEtcEditTest : public CancelEtcCellTest, public WithCase<EtcCase> {};

CASE_TEST(CancelEtcEditTest, ThePlaceholderGivesWayAndComesBack) {
    const auto& c = GetParam();
    c.edit(*text);
    EXPECT_EQ(shown(), c.shown);
    EXPECT_EQ(cell->isPlaceHolder(), c.placeHolder);
    if (c.caret >= 0) {
        EXPECT_EQ(text->selectedRange().location, c.caret);
        EXPECT_EQ(text->selectedRange().length, 0);
    }
}

INSTANTIATE_CASES(Edits, CancelEtcEditTest, kEtcCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(CancelEtcCellTest, TheDelegateIsToldEveryTimeEditingBeginsAndIsNotKept) {
    auto delegate = std::make_shared<CountingEtcDelegate>();
    cell->delegate = delegate;
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(text->becomeFirstResponder());
        // Giving up focus ends the session; without it the second round would not begin editing
        // anew.
        text->resignFirstResponder();
    }
    EXPECT_EQ(delegate->told, 2);
    std::weak_ptr<CountingEtcDelegate> weak = delegate;
    // Drops the only strong reference held here, so weak expires only if the cell holds none of
    // its own.
    delegate.reset();
    EXPECT_TRUE(weak.expired());
    // Editing must still begin and accept text once the delegate is gone.
    ASSERT_TRUE(text->becomeFirstResponder());
    text->simulateTyping("x");
    EXPECT_EQ(shown(), "x (gray800)");
}

}  // namespace

}  // namespace koz_reservation_cancel_etc_table_view_cell_tests
