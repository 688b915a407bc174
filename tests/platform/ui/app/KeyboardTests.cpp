#include "platform/ui/app/Keyboard.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/platform/ui/GeometryPrinters.h"
#include "tests/platform/ui/UIViewControllerTestSupport.h"

#include <gtest/gtest.h>

namespace koz_keyboard_tests {

// A window of the screen's size (375 × 667) holding a form's list of 1000
// points of content with fields at `fields` (their tops); `shrinks`: the
// screen ends the list at the keyboard's top as the keyboard's frame is
// about to change, as a form does.
class KeyboardForm : public ControllerTest {
protected:
    void build(const std::vector<CGFloat>& fields, bool shrinks) {
        root = std::make_shared<UIViewController>();
        show(root);
        const CGRect screen = UIWindow::screenBounds();
        list = std::make_shared<UIScrollView>(screen);
        list->contentInsetAdjustmentBehavior = UIScrollViewContentInsetAdjustmentBehavior::never;
        list->setContentSize({screen.size.width, 1000});
        root->view()->addSubview(list);
        for (const CGFloat top : fields) {
            inputs.push_back(std::make_shared<UITextField>(CGRect{20, top, 300, 44}));
            list->addSubview(inputs.back());
        }
        if (!shrinks) return;
        observer = NotificationCenter::defaultCenter().addObserver(
            UIKeyboardWillChangeFrameNotification, [this, screen](const Notification& notification) {
                const auto end = notification.userInfo.find(UIKeyboardFrameEndUserInfoKey);
                const auto frame = end != notification.userInfo.end() ? end->second.rect() : std::nullopt;
                if (frame) list->setFrame({0, 0, screen.size.width, std::min(screen.size.height, frame->minY())});
            });
    }
    void TearDown() override {
        NotificationCenter::defaultCenter().removeObserver(observer);
        ControllerTest::TearDown();
    }
    // Where a field stands on the screen.
    CGRect shown(std::size_t field) const {
        return inputs[field]->convert(inputs[field]->bounds(), static_cast<const UIView*>(nullptr));
    }

    std::shared_ptr<UIViewController> root;
    std::shared_ptr<UIScrollView> list;
    std::vector<std::shared_ptr<UITextField>> inputs;
    NotificationToken observer;
};

// The field in focus comes into the list's room above the keyboard, by the
// least scroll, when the keyboard shows, again when it grows its bar of
// suggestions, and for the next field focused while it is up.
TEST_F(KeyboardForm, TheFieldInFocusIsScrolledIntoSightAboveTheKeyboard) {
    build({500, 560, 100}, true);
    ASSERT_TRUE(inputs[0]->becomeFirstResponder());
    EXPECT_EQ(list->contentOffset().y, 0) << "no keyboard, nothing to scroll for";
    UIApplication::shared().simulateKeyboardShow(Keyboard::frameOfHeight(216), 0);
    EXPECT_EQ(Keyboard::frame(), (CGRect{0, 451, 375, 216}));
    EXPECT_EQ(list->contentOffset().y, 93) << "its bottom at the keyboard's top, 451";
    EXPECT_EQ(shown(0).maxY(), 451);
    UIApplication::shared().simulateKeyboardFrameChange(Keyboard::frameOfHeight(260), 0);
    EXPECT_EQ(shown(0).maxY(), 407);
    ASSERT_TRUE(inputs[1]->becomeFirstResponder());
    EXPECT_EQ(shown(1).maxY(), 407);
    // One scrolled away above the list's top comes down to it.
    ASSERT_TRUE(inputs[2]->becomeFirstResponder());
    EXPECT_EQ(shown(2).minY(), 0);
    UIApplication::shared().simulateKeyboardHide(0);
    EXPECT_FALSE(Keyboard::frame());
}

// A list that is neither shrunk nor inset for the keyboard keeps within the
// offsets a drag rests at: its last field stays behind the keyboard, for the
// screen to mend; a field already in sight moves nothing.
TEST_F(KeyboardForm, AListLeftBehindTheKeyboardScrollsNoFurtherThanItsEnd) {
    build({980 - 44, 100}, false);
    list->setContentOffset({0, 1000 - 667});
    ASSERT_TRUE(inputs[0]->becomeFirstResponder());
    UIApplication::shared().simulateKeyboardShow(Keyboard::frameOfHeight(260), 0);
    EXPECT_EQ(list->contentOffset().y, 333) << "already at its end";
    EXPECT_GT(shown(0).maxY(), 407);
    list->setContentOffset({0, 0});
    ASSERT_TRUE(inputs[1]->becomeFirstResponder());
    EXPECT_EQ(list->contentOffset().y, 0);
}

// A text view taller than the room above the keyboard shows its top; a text
// view that is not editable, or no input at all in focus, scrolls nothing.
TEST_F(KeyboardForm, ATallTextViewShowsItsTopAndOnlyInputsAreScrolledTo) {
    build({}, true);
    auto text = std::make_shared<UITextView>(CGRect{20, 450, 300, 500});
    list->addSubview(text);
    ASSERT_TRUE(text->becomeFirstResponder());
    UIApplication::shared().simulateKeyboardShow(Keyboard::frameOfHeight(260), 0);
    EXPECT_EQ(list->contentOffset().y, 450);
    UIApplication::shared().simulateKeyboardHide(0);
    (void)text->resignFirstResponder();
    text->isEditable = false;
    list->setContentOffset({0, 0});
    UIApplication::shared().simulateKeyboardShow(Keyboard::frameOfHeight(260), 0);
    EXPECT_EQ(list->contentOffset().y, 0);
}

// A form's table of twelve rows of 44 points, a field in each, which the
// screen shrinks to end at the keyboard's top.
class FieldRows : public UITableViewDataSource {
public:
    int numberOfRowsInSection(UITableView&, int) override { return 12; }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& path) override {
        auto cell = table.dequeueReusableCell("field", path);
        if (cell->contentView()->subviews().empty())
            cell->contentView()->addSubview(std::make_shared<UITextField>(CGRect{20, 0, 300, 44}));
        cell->contentView()->subviews().front()->setTag(path.row + 1);
        return cell;
    }
};

// The row in focus keeps its cell, its field and its focus while the table
// shrinking for the keyboard leaves it outside the viewport, as the phone's
// table does, and is scrolled into sight above the keyboard.
TEST_F(KeyboardForm, ATableShrunkForTheKeyboardKeepsTheRowInFocusAndScrollsItIntoSight) {
    build({}, true);
    list->removeFromSuperview();
    auto table = std::make_shared<UITableView>(UIWindow::screenBounds());
    table->contentInsetAdjustmentBehavior = UIScrollViewContentInsetAdjustmentBehavior::never;
    table->registerClass<UITableViewCell>("field");
    auto rows = std::make_shared<FieldRows>();
    table->setDataSource(rows);
    root->view()->addSubview(table);
    list = table;
    table->reloadData();
    root->view()->window()->layoutIfNeeded();
    auto field = std::dynamic_pointer_cast<UITextField>(table->viewWithTag(12));
    ASSERT_TRUE(field);
    ASSERT_TRUE(field->becomeFirstResponder());
    UIApplication::shared().simulateKeyboardShow(Keyboard::frameOfHeight(260), 0);
    EXPECT_TRUE(field->window()) << "the row's cell stays in the table";
    EXPECT_TRUE(field->isFirstResponder());
    const CGRect shown = field->convert(field->bounds(), static_cast<const UIView*>(nullptr));
    EXPECT_EQ(shown.maxY(), 407) << "its bottom at the keyboard's top";
    EXPECT_EQ(table->contentOffset().y, 12 * 44 - 407);
}

// The heights a phone shows its keyboards at: letters without and with the
// bar of suggestions, a pad of digits at one height, 10 points taller on the
// phones of 414 points; the pads have no return key.
TEST(Keyboard, HeightsAreThePhonesAndOnlyThePadsLackAReturnKey) {
    EXPECT_EQ(Keyboard::heights(320, UIKeyboardType::defaultType), (std::vector<CGFloat>{216, 260}));
    EXPECT_EQ(Keyboard::heights(375, UIKeyboardType::emailAddress), (std::vector<CGFloat>{216, 260}));
    EXPECT_EQ(Keyboard::heights(414, UIKeyboardType::defaultType), (std::vector<CGFloat>{226, 271}));
    EXPECT_EQ(Keyboard::heights(375, UIKeyboardType::numberPad), (std::vector<CGFloat>{216}));
    EXPECT_EQ(Keyboard::heights(414, UIKeyboardType::phonePad), (std::vector<CGFloat>{226}));
    EXPECT_TRUE(Keyboard::hasReturnKey(UIKeyboardType::emailAddress));
    EXPECT_FALSE(Keyboard::hasReturnKey(UIKeyboardType::numberPad));
    EXPECT_FALSE(Keyboard::hasReturnKey(UIKeyboardType::decimalPad));
    UIApplication::shared().simulateKeyboardShow(Keyboard::frameOfHeight(216), 0);
    UIApplication::shared().resetForTesting();
    EXPECT_FALSE(Keyboard::frame()) << "the reset takes the keyboard down";
}

}  // namespace koz_keyboard_tests
