/*
 * Runs console command lines against a screen presented over the application's tab bar and checks
 * the printed text together with what the views and doubles recorded. A test sets up its doubles,
 * shows them, then calls `run`, which empties the output, executes one line and returns what was
 * printed; an empty string means the command had nothing to tell. Table rows and the strip of
 * cards inside them count their taps and selections and also write to a label on the screen,
 * because a tap that changes nothing is answered as one that did not react. The flags that choose
 * a row's content have to be set before the table is shown, since the cells are built from them
 * during loading. Later tests put slow requests, delayed blocks and timers behind a button to
 * check how long the console waits before it takes the next command.
 */
#include "traveler/app/console/AppConsole.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/text/UnicodeText.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UIImagePickerController.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UISwitch.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/drawing/CGContext.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/ParallaxHeader.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/app/AppDelegateTestSupport.h"
#include "tests/traveler/app/console/AppConsoleTestSupport.h"
#include "traveler/app/console/ScreenWalk.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/ui/kit/KOZToast.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// A strip of cards inside one row, as the home's rows hold them.
class CardStrip : public UICollectionViewDataSource, public UICollectionViewDelegate {
public:
    // The item count and the label texts both come from this list, so a test can swap in any
    // number of cards before the strip loads.
    std::vector<std::string> titles{"오사카", "방콕"};
    // Item indexes in the order they were selected. Nothing clears it, so expected values in the
    // tests grow from step to step.
    std::vector<int> selected;
    // The first card's named wish button, when set; its taps.
    bool wishButton = false;
    int wishTaps = 0;
    // Stays null when a test shows the strip without a table, as the scroll test does, so it is
    // checked before each use.
    std::shared_ptr<app_console_test::Heard> heard;

    int numberOfItemsInSection(UICollectionView&, int) override { return static_cast<int>(titles.size()); }
    // The cell's content is rebuilt on every call: a dequeued cell may still hold the label and
    // button of an earlier load, which would print twice or answer to the wrong card.
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view, const IndexPath& path) override {
        auto cell = view.dequeueReusableCell("card", path);
        auto label = std::make_shared<UILabel>(CGRect{0, 0, 100, 20});
        label->setText(titles[static_cast<std::size_t>(path.item())]);
        // The loop runs over a copy because each removal changes the list of subviews it was taken
        // from.
        for (const auto& old : std::vector(cell->contentView()->subviews())) old->removeFromSuperview();
        cell->contentView()->addSubview(label);
        if (wishButton && path.item() == 0) {
            // It covers the right end of the 100 point wide card, so a tap aimed at the button
            // must land on it and leave `selected` empty.
            auto wish = std::make_shared<UIButton>(CGRect{70, 0, 30, 30});
            wish->setAccessibilityIdentifier("card.wish");
            (void)wish->addTarget([this](UIControl&) {
                ++wishTaps;
                if (heard) (*heard)();
            }, UIControlEvents::touchUpInside);
            cell->contentView()->addSubview(wish);
        }
        return cell;
    }
    void didSelectItemAt(UICollectionView&, const IndexPath& path) override {
        selected.push_back(path.item());
        if (heard) (*heard)();
    }
};

// Row 0.0 a text, 0.1 a separator (nothing shown), 0.2 the strip of cards.
class Rows : public UITableViewDataSource, public UITableViewDelegate {
public:
    // Row 2's collection view uses this as data source and delegate. It is kept here rather than
    // in the cell so that tests can set it up before loading and read its selections afterwards,
    // even if the cell is rebuilt.
    std::shared_ptr<CardStrip> strip = std::make_shared<CardStrip>();
    // Row indexes in the order they were selected, never cleared. Tests that tap a control inside
    // a row expect it to stay empty.
    std::vector<int> selected;
    // Row 0's buttons, when set: "더보기" (row.more), a disabled one
    // (row.off) and a hidden one (row.hidden); the taps of the first.
    bool namedButtons = false;
    int moreTaps = 0;
    // Row 1, when set: "알림" with a named switch as its accessory, and the
    // states it was flipped to.
    bool namedSwitch = false;
    // Holds the state after each flip, so one tap on a switch that starts off leaves {true}.
    std::vector<bool> flips;
    // Row 1, when set instead: "상품평" over a named text view.
    bool namedTextView = false;
    // Row 1, when set instead: buttons titled and named "이전" and "다음";
    // the taps of "다음".
    bool titledButton = false;
    int nextTaps = 0;
    // The image the disabled named button of row 0 shows, when set.
    std::shared_ptr<UIImage> offImage;
    // Row 1, when set instead: "담기" over three controls no one named: a
    // titled button, one showing only a picture and a disabled one; the
    // taps of the first two.
    bool unnamedControls = false;
    int keepTaps = 0, heartTaps = 0;
    std::shared_ptr<app_console_test::Heard> heard;

    // The count is the same whatever flags are set. With no flag for row 1 its cell stays empty,
    // and the console is expected to leave it out while row 2 keeps its index.
    int numberOfRowsInSection(UITableView&, int) override { return 3; }
    // Builds a row from the flags as they stand at the time of the call. The flags for row 1 are
    // tried in turn, switch, titled buttons, unnamed controls, text view, and the first one set
    // decides the content, so a test sets one of them.
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& path) override {
        auto cell = table.dequeueReusableCell("row", path);
        // Clears what an earlier load put into a reused cell, walking a copy because removal
        // alters the list of subviews.
        for (const auto& old : std::vector(cell->contentView()->subviews())) old->removeFromSuperview();
        if (path.row == 0) {
            auto label = std::make_shared<UILabel>(CGRect{0, 0, 200, 20});
            label->setText(std::string("최근 본 상품"));
            cell->contentView()->addSubview(label);
            if (namedButtons) addButtons(*cell);
        } else if (path.row == 1 && namedSwitch) {
            auto label = std::make_shared<UILabel>(CGRect{0, 0, 200, 20});
            label->setText(std::string("알림"));
            cell->contentView()->addSubview(label);
            // The action captures the switch weakly: the switch keeps its action, so a shared
            // pointer in there would make the two hold each other and neither would be freed.
            auto toggle = std::make_shared<UISwitch>();
            toggle->setAccessibilityIdentifier("row.switch");
            (void)toggle->addTarget([this, weak = std::weak_ptr<UISwitch>(toggle)](UIControl&) {
                if (auto flipped = weak.lock()) flips.push_back(flipped->isOn());
            }, UIControlEvents::valueChanged);
            cell->setAccessoryView(toggle);
        } else if (path.row == 1 && titledButton) {
            auto next = std::make_shared<UIButton>(CGRect{0, 0, 100, 40});
            next->setTitle(std::string("다음"), UIControlState::normal);
            // The identifier equals the title, so one word reaches this button by either way of
            // matching. A bar button with the same title can then compete with it.
            next->setAccessibilityIdentifier("다음");
            (void)next->addTarget([this](UIControl&) {
                ++nextTaps;
                if (heard) (*heard)();
            }, UIControlEvents::touchUpInside);
            // It has no action, so a tap that lands here by mistake leaves `nextTaps` unchanged
            // and the test fails.
            auto previous = std::make_shared<UIButton>(CGRect{100, 0, 100, 40});
            previous->setTitle(std::string("이전"), UIControlState::normal);
            previous->setAccessibilityIdentifier("이전");
            cell->contentView()->addSubview(previous);
            cell->contentView()->addSubview(next);
        } else if (path.row == 1 && unnamedControls) {
            auto label = std::make_shared<UILabel>(CGRect{0, 0, 100, 20});
            label->setText(std::string("오사카 야경"));
            // First of the row's unnamed controls. The label does not count towards the places,
            // which makes the picture button 0.1:2 and the disabled one the third.
            auto keep = std::make_shared<UIButton>(CGRect{100, 0, 60, 20});
            keep->setTitle(std::string("담기"), UIControlState::normal);
            (void)keep->addTarget([this](UIControl&) {
                ++keepTaps;
                if (heard) (*heard)();
            }, UIControlEvents::touchUpInside);
            auto heart = std::make_shared<UIButton>(CGRect{160, 0, 20, 20});
            // The picture is looked up by name while the cell is built, so the test registers the
            // asset before it shows the rows.
            heart->setImage(UIImage::named("ic_heart"), UIControlState::normal);
            (void)heart->addTarget([this](UIControl&) {
                ++heartTaps;
                if (heard) (*heard)();
            }, UIControlEvents::touchUpInside);
            // Disabled and without name, title or picture: the console should neither list it nor
            // accept its place, 0.1:3, as a target.
            auto idle = std::make_shared<UIButton>(CGRect{180, 0, 20, 20});
            idle->setEnabled(false);
            for (const auto& view : std::vector<std::shared_ptr<UIView>>{label, keep, heart, idle})
                cell->contentView()->addSubview(view);
        } else if (path.row == 1 && namedTextView) {
            auto label = std::make_shared<UILabel>(CGRect{0, 0, 200, 20});
            label->setText(std::string("상품평"));
            cell->contentView()->addSubview(label);
            auto text = std::make_shared<UITextView>(CGRect{0, 20, 300, 80});
            text->setAccessibilityIdentifier("row.text");
            cell->contentView()->addSubview(text);
        } else if (path.row == 2) {
            auto layout = std::make_shared<UICollectionViewFlowLayout>();
            layout->scrollDirection = UICollectionViewScrollDirection::horizontal;
            layout->itemSize = {100, 40};
            // Two cards of 100 points fit into the 375 point width, so both are in view and can be
            // printed and tapped without moving the strip.
            auto cards = std::make_shared<UICollectionView>(CGRect{0, 0, 375, 44}, layout);
            cards->registerClass<UICollectionViewCell>("card");
            cards->setDataSource(strip);
            cards->setDelegate(strip);
            cell->contentView()->addSubview(cards);
            // Loading comes last, because building the cards needs the registered class, the data
            // source and the layout set above.
            cards->reloadData();
        }
        return cell;
    }
    void didSelectRowAt(UITableView&, const IndexPath& path) override {
        selected.push_back(path.row);
        if (heard) (*heard)();
    }

    // Puts three buttons to the right of the 200 point wide label, so none of them covers the
    // row's own text. Only the first has an action; the others exist to show how disabled and
    // hidden buttons are treated.
    void addButtons(UITableViewCell& cell) {
        auto more = std::make_shared<UIButton>(CGRect{200, 0, 60, 20});
        more->setTitle(std::string("더보기"), UIControlState::normal);
        more->setAccessibilityIdentifier("row.more");
        (void)more->addTarget([this](UIControl&) {
            ++moreTaps;
            if (heard) (*heard)();
        }, UIControlEvents::touchUpInside);
        auto off = std::make_shared<UIButton>(CGRect{260, 0, 20, 20});
        off->setAccessibilityIdentifier("row.off");
        off->setEnabled(false);
        if (offImage) off->setImage(offImage, UIControlState::normal);
        auto hidden = std::make_shared<UIButton>(CGRect{280, 0, 20, 20});
        hidden->setAccessibilityIdentifier("row.hidden");
        hidden->setHidden(true);
        for (const auto& button : {more, off, hidden}) cell.contentView()->addSubview(button);
    }
};

}  // namespace

// The word after `type` matches the field by its placeholder here. The recorded questions show one
// delegate call for each character rather than one for the whole text, and `began` at 1 shows the
// field took focus once, not again for every key.
TEST_F(AppConsoleTest, TypingFocusesTheFieldAndRunsItsLiveCheckForEveryCharacter) {
    EXPECT_EQ(run("type 이름 김여행"), "");

    EXPECT_EQ(field->text(), "김여행");
    EXPECT_TRUE(field->isEditing());
    EXPECT_EQ(check->began, 1);
    EXPECT_EQ(check->asked, (std::vector<std::string>{"김", "여", "행"}));
    EXPECT_EQ(check->counter->text(), std::optional<std::string>("3/5"));
    EXPECT_NE(run("screen").find("field \"김여행\" #signUp.name (editing)"), std::string::npos);
}

// The text has 3 + 1 + 4 = 8 characters and the delegate accepts up to five. After "오사카 도" each
// further key would make 5 + 1 = 6 and is refused, yet it is still asked about, so `asked` reaches
// 8 while the counter stays at 5/5.
TEST_F(AppConsoleTest, TypingReportsTheCharactersTheLiveCheckRefused) {
    EXPECT_EQ(run("type signUp.name 오사카 도톤보리"), "type: field \"signUp.name\" took 5 of 8 characters\n");

    EXPECT_EQ(field->text(), "오사카 도");
    EXPECT_EQ(check->asked.size(), 8u);
    EXPECT_EQ(check->counter->text(), std::optional<std::string>("5/5"));
}

TEST_F(AppConsoleTest, TypingIntoATextViewGoesThroughItsDelegate) {
    // A name in quotes may hold spaces; a text in quotes keeps its own.
    EXPECT_EQ(run("type \"signUp.note\" \" 좋아요 \""), "");

    EXPECT_EQ(note->text(), " 좋아요 ");
    // One question for each character, the two outer spaces included: 1 + 3 + 1 = 5. The text
    // view's delegate sets no upper limit.
    EXPECT_EQ(check->asked.size(), 5u);
    EXPECT_EQ(check->counter->text(), std::optional<std::string>("5자"));
}

TEST_F(AppConsoleTest, TypingNeedsOneFieldAndAText) {
    EXPECT_EQ(run("type 주소 서울"), "type: no field or text view on screen is \"주소\"\n");
    // Only the start of the answer is compared, so the rest of the hint can be reworded without
    // breaking this test.
    EXPECT_NE(run("type 이름").find("type: name the field and the text"), std::string::npos);
    EXPECT_EQ(field->text(), "");
}

// Bytes no keyboard could type (a lone continuation byte, a lead byte cut
// short, an overlong form, a surrogate, a NUL) never reach the field or its
// check.
TEST_F(AppConsoleTest, TypingATextThatIsNoUTF8IsRefusedBeforeTheField) {
    using namespace std::string_literals;
    const std::string nul = "type: the text holds a NUL byte, which no keyboard types\n";
    const std::string utf8 = "type: the text is not UTF-8; a keyboard types whole characters only\n";
    // The `s` suffix keeps the whole length of the texts with a NUL. A plain literal converted to
    // a string would end at the first NUL, so the console would receive just "김", or no text at
    // all.
    for (const auto& [typed, answer] : std::vector<std::pair<std::string, std::string>>{
             {"\xff", utf8}, {"김\xea\xb9", utf8}, {"\xc0\xaf", utf8}, {"\xed\xa0\x80", utf8}, {"여행\x80", utf8},
             {"김\0여행"s, nul}, {"\0"s, nul}}) {
        EXPECT_EQ(run("type 이름 " + typed), answer);
        EXPECT_EQ(field->text(), "");
        // The refusal has to come before the field takes focus, not merely before the text
        // changes.
        EXPECT_FALSE(field->isEditing());
        EXPECT_TRUE(check->asked.empty());
    }
}

// A wait of no number, or one past its bounds, is refused, never run.
TEST_F(AppConsoleTest, AWaitOfNoNumberOrOnePastItsBoundsIsRefused) {
    // NaN compares false with both bounds, so a check written as "below 0 or above 600" alone
    // would let it through. 601 is just past the upper bound, 2s has a valid number with something
    // left over, and the empty string leaves a bare "wait ".
    for (const char* argument : {"nan", "-nan", "inf", "-1", "601", "1e9", "x", "2s", ""}) {
        EXPECT_EQ(run(std::string("wait ") + argument), "wait: give a number of seconds from 0 to 600, e.g. wait 1.5\n")
            << argument;
    }
}

namespace {

// One run of `clear`: what is typed first, how far the delegate lets the text shrink, and what
// should be printed, left and asked.
struct ClearCase {
    const char* name;
    // Must begin with "clear " followed by the input's identifier, because the test cuts the
    // identifier out of this line by position.
    const char* line;
    const char* typed;         // into the input first, through `type`
    std::size_t keepAtLeast;   // the delegate refuses a delete below this
    const char* printed;
    const char* left;          // the input's text afterwards
    // Counts the refused delete too, so it is one more than the number removed when the delegate
    // stops the clearing.
    std::size_t deletesAsked;  // deletes the delegate was asked about
};

// Take "01012" with a limit of 3: the deletes leaving "0101" and "010" are accepted, the one that
// would leave two characters is refused, so 2 of 5 are removed after 3 questions. Texts for the
// name field must stay within its five characters, which is why the text of six goes to the text
// view.
const ClearCase kClearCases[] = {
    {"AFieldToItsEnd", "clear signUp.name", "김여행", 0, "clear: removed 3 characters from field \"signUp.name\"\n", "",
     3},
    {"AFieldThatRefusesADelete", "clear signUp.name", "01012", 3,
     "clear: removed 2 of 5 characters from field \"signUp.name\"; 3 left\n", "010", 3},
    {"AnEmptyField", "clear signUp.name", "", 0, "clear: removed 0 characters from field \"signUp.name\"\n", "", 0},
    // A flag and a toned thumb are one character each: one key each.
    {"ATextViewByWholeCharacters", "clear signUp.note", "좋아요 👍🏽🇰🇷", 0,
     "clear: removed 6 characters from text view \"signUp.note\"\n", "", 6},
    {"ATextViewThatRefusesADelete", "clear signUp.note", "서울 부산", 3,
     "clear: removed 2 of 5 characters from text view \"signUp.note\"; 3 left\n", "서울 ", 3},
};

}  // namespace

// `clear` holds the delete key: every delete goes through the delegate as a
// typed one, the live check follows each, and the first refused delete ends it.
TEST_F(AppConsoleTest, ClearDeletesAnInputsTextKeyByKeyThroughItsDelegate) {
    // The rows share one screen, so each starts by emptying both inputs and lifting the limit the
    // previous row may have left.
    for (const ClearCase& row : kClearCases) {
        SCOPED_TRACE(row.name);
        field->setText(std::string());
        note->setText(std::string());
        check->keepAtLeast = 0;
        // Drops the six characters of "clear ", leaving the identifier that the `type` command
        // below needs as well.
        const std::string input = std::string(row.line).substr(6);
        // An empty text is skipped, since `type` without a text answers with a hint instead of
        // doing nothing.
        if (*row.typed) {
            EXPECT_EQ(run("type " + input + " " + row.typed), "");
        }
        // Typing has already filled the questions and the counter. Both are reset so that what is
        // checked below comes from the deletes alone; a counter without text then means that no
        // delete touched it.
        check->asked.clear();
        check->counter->setText(std::nullopt);
        check->keepAtLeast = row.keepAtLeast;

        EXPECT_EQ(run(row.line), row.printed);
        const std::string left = input == "signUp.name" ? field->text() : note->text();
        EXPECT_EQ(left, row.left);
        // A delete reaches the delegate as an empty replacement, so the expected list is that many
        // empty strings. A text removed in one stroke would give a single entry.
        EXPECT_EQ(check->asked, std::vector<std::string>(row.deletesAsked, ""));
        // What the screen follows the text with saw the last delete.
        const std::string counted = std::to_string(text::graphemeCount(left)) + (input == "signUp.name" ? "/5" : "자");
        EXPECT_EQ(check->counter->text(), row.deletesAsked ? std::optional<std::string>(counted) : std::nullopt)
            << "the live check after the last accepted delete";
    }
}

// An unknown name and a missing name get different answers, and the second is matched by its
// beginning only.
TEST_F(AppConsoleTest, ClearNeedsOneInputOnScreen) {
    EXPECT_EQ(run("clear 주소"), "clear: no field or text view on screen is \"주소\"\n");
    EXPECT_NE(run("clear").find("clear: name the field or text view"), std::string::npos);
}

TEST_F(AppConsoleTest, ToastsAndAlertsArePrintedWhicheverCommandBroughtThem) {
    auto button = std::make_shared<UIButton>(CGRect{0, 120, 100, 30});
    button->setTitle(std::string("저장"), UIControlState::normal);
    (void)button->addTarget([](UIControl&) { std::make_shared<KOZToast>(std::string("저장되었습니다."))->show(); },
                            UIControlEvents::touchUpInside);
    screen->view()->addSubview(button);

    // The button's action does not write to the heard label: the toast is itself a visible change,
    // so the tap is not reported as one without a reaction.
    EXPECT_EQ(run("tap 저장"), "toast \"저장되었습니다.\"\n");
    // Still on screen, it is part of what `screen` shows, and not new again.
    EXPECT_NE(run("screen").find("toast \"저장되었습니다.\"\n"), std::string::npos);
    EXPECT_EQ(run("wait 0"), "");

    // An alert that comes while the console waits.
    DispatchQueue::main().async([] {
        showAlert(std::string("안내"), std::string("세션이 만료되었습니다."),
                  {std::make_shared<UIAlertAction>(std::string("취소"), UIAlertActionStyle::cancel),
                   std::make_shared<UIAlertAction>(std::string("확인"), UIAlertActionStyle::default_)});
    });
    // The title, the message and the buttons in the order given all go on one line. The tap that
    // follows closes the alert and has nothing to print.
    EXPECT_EQ(run("wait 0.05"), "alert \"안내\" \"세션이 만료되었습니다.\" [취소 | 확인]\n");
    EXPECT_EQ(run("tap 확인"), "");

    // Its texts and buttons broken over lines still make one line.
    DispatchQueue::main().async([] {
        showAlert(std::string("결제\n안내"), std::string("다시\n시도해 주세요."),
                  {std::make_shared<UIAlertAction>(std::string("다시\n시도"), UIAlertActionStyle::default_)});
    });
    EXPECT_EQ(run("wait 0.05"), "alert \"결제 안내\" \"다시 시도해 주세요.\" [다시 시도]\n");
    // No tap closes this last alert, so it is dismissed here before the fixture takes the screen
    // down. If something else is on top, the cast gives null and nothing is dismissed.
    if (auto alert = std::dynamic_pointer_cast<UIAlertController>(ScreenWalk::topScreen())) alert->dismiss(false);
}

TEST_F(AppConsoleTest, AlertsThatCameTogetherArePrintedEachOnceOverTheScreenAsItStandsAtRest) {
    // Makes a new action on each call, so no two alerts share one.
    auto confirm = [] { return std::make_shared<UIAlertAction>(std::string("확인"), UIAlertActionStyle::default_); };
    // Two in one turn, the second over the first: no report saw the first
    // on top, and closing the second uncovers nothing new.
    DispatchQueue::main().async([confirm] {
        showAlert(std::nullopt, std::string("첫째"), {confirm()});
        showAlert(std::nullopt, std::string("둘째"), {confirm()});
    });
    // The lines follow the order of presentation, although only the second alert is on top when
    // the console looks. Both later taps print nothing: the first tap uncovers an alert that has
    // already been told.
    EXPECT_EQ(run("wait 0"), "alert \"\" \"첫째\" [확인]\nalert \"\" \"둘째\" [확인]\n");
    EXPECT_EQ(run("tap 확인"), "");
    EXPECT_EQ(run("tap 확인"), "");

    // A screen with an alert over it at once, which fills its text a step
    // later: it is read as it stands at rest, before the alert's line,
    // however soon the alert came.
    auto page = std::make_shared<UIViewController>();
    auto state = std::make_shared<UILabel>(CGRect{0, 100, 200, 20});
    state->setText(std::string("불러오는 중"));
    page->view()->addSubview(state);
    DispatchQueue::main().async([this, page, state, confirm] {
        screen->present(page, false);
        showAlert(page, std::nullopt, std::string("실패했습니다."), UIAlertControllerStyle::alert, {confirm()});
        DispatchQueue::main().asyncAfter(0.1, [state] { state->setText(std::string("다시 시도해 주세요.")); });
    });
    // Even `wait 0` returns only after the text set 0.1 s later has arrived, so the loading text
    // must not appear. The screen's line comes before the alert's, matching the order in which
    // they were presented.
    EXPECT_EQ(run("wait 0"),
              "presented UIViewController \"다시 시도해 주세요.\"\nalert \"\" \"실패했습니다.\" [확인]\n");
    EXPECT_EQ(run("tap 확인"), "");
    // Puts the fixture's own screen back on top before it is torn down.
    page->dismiss(false);
}

namespace {

// What a command sets going lands before the next command runs, however
// late it comes: the console waits for the application's rest, not for a
// time, and leaves what the clock times (a toast's life) to `wait`.
struct SettleCase {
    // Also serves as the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    // What the tap sets going; a timer it keeps is let go of at the end.
    void (*start)(std::shared_ptr<Timer>& kept);
    // What the tap itself should print; empty when the effect comes too late for the console to
    // wait for it.
    const char* printed;
};

void toastForSettleCase(const char* text) { std::make_shared<KOZToast>(std::string(text))->show(); }

// Every request to ".../late" is answered 200 ms after it arrives.
void sendLateForSettleCase(std::function<void()> then) {
    // The result is ignored, so `then` runs whatever the answer holds. It is moved into the
    // callback because the answer arrives after this function has returned.
    netManager().send(HTTPMethod::GET, "/late", std::nullopt, std::nullopt,
                      [then = std::move(then)](const KOZNetManager::JSONResult&) { then(); });
}

// The waits differ in kind and length: one answer of 200 ms, two in a row of about 400 ms, a block
// queued for 0.3 s, and a timer of 2 s that the console should not wait for. In the second case
// there is a turn between the answers with no request under way, and the console must not take
// that gap for rest.
const SettleCase kSettleCases[] = {
    {"ALateAnswer", [](std::shared_ptr<Timer>&) { sendLateForSettleCase([] { toastForSettleCase("저장되었습니다."); }); },
     "toast \"저장되었습니다.\"\n"},
    {"AnAnswerThatSendsTheNextRequestATurnLater",
     [](std::shared_ptr<Timer>&) {
         sendLateForSettleCase([] {
             DispatchQueue::main().async([] { sendLateForSettleCase([] { toastForSettleCase("다음 쪽"); }); });
         });
     },
     "toast \"다음 쪽\"\n"},
    {"AStepATransitionDefers",
     [](std::shared_ptr<Timer>&) { DispatchQueue::main().asyncAfter(0.3, [] { toastForSettleCase("닫혔습니다."); }); },
     "toast \"닫혔습니다.\"\n"},
    {"NotWhatTheClockTimesForLonger",
     [](std::shared_ptr<Timer>& kept) {
         // The timer is handed to the fixture through `kept`, so it can be stopped when the test
         // ends instead of firing later.
         kept = Timer::scheduledTimer(2.0, false, [](Timer&) { toastForSettleCase("시간이 지났습니다."); });
     },
     ""},
};

class AppConsoleSettleTest : public AppConsoleTest, public WithCase<SettleCase> {
protected:
    void SetUp() override {
        AppConsoleTest::SetUp();
        // Only paths ending in "/late" are delayed and answered here. For all others the responder
        // returns no reply of its own.
        apiServer().setResponder([](const ApiTestServer::Request& request) -> std::optional<ApiTestServer::Reply> {
            if (!request.path.ends_with("/late")) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            return ApiTestServer::Reply{};
        });
    }
    // The timer is stopped first, so its toast cannot appear once the screen is gone. The
    // responder belongs to a server reached through a global function, so it is removed before a
    // later test can meet the delay.
    void TearDown() override {
        if (kept) kept->invalidate();
        apiServer().setResponder(nullptr);
        AppConsoleTest::TearDown();
    }
    std::shared_ptr<Timer> kept;
};

}  // namespace

CASE_TEST(AppConsoleSettleTest, WhatACommandSetsGoingIsPrintedBeforeTheNextCommand) {
    const auto& c = GetParam();
    auto button = std::make_shared<UIButton>(CGRect{0, 120, 100, 30});
    button->setTitle(std::string("저장"), UIControlState::normal);
    // The button shows it was pressed, so the tap is never told as one that
    // did not react, whatever it sets going.
    (void)button->addTarget(
        [this, start = c.start](UIControl&) {
            (*heard)();
            // Called after the label has changed, with the fixture's timer slot passed by
            // reference so that a case can leave its timer there.
            start(kept);
        },
        UIControlEvents::touchUpInside);
    screen->view()->addSubview(button);

    EXPECT_EQ(run("tap 저장"), c.printed);
    // `run` empties the output first, so a toast that came after the tap had returned would show
    // up in this command's text.
    EXPECT_EQ(run("help").find("toast"), std::string::npos) << "nothing of the tap's comes after it";
}

INSTANTIATE_CASES(Cases, AppConsoleSettleTest, kSettleCases,
                  [](const auto& info) { return std::string(info.param.name); });

// An answer that does not come holds the console for its bound only: one
// line names what is still under way, and the next command runs.
TEST_F(AppConsoleTest, AnAnswerThatDoesNotComeHoldsTheConsoleForItsBoundAndIsNamed) {
    // Shared between the test, which sets it, and the responder, which polls it until then; being
    // atomic, it can be written while it is read.
    auto released = std::make_shared<std::atomic<bool>>(false);
    app_console_test::holdAnswers("/late", released);
    bool answered = false;
    auto button = std::make_shared<UIButton>(CGRect{0, 120, 100, 30});
    button->setTitle(std::string("저장"), UIControlState::normal);
    (void)button->addTarget(
        [&](UIControl&) {
            (*heard)();
            sendLateForSettleCase([&] { answered = true; });
        },
        UIControlEvents::touchUpInside);
    screen->view()->addSubview(button);
    // Far below the five seconds for which the answer can be held, so the console's own bound ends
    // the wait and not the reply.
    console.settleLimitSeconds = 0.2;

    EXPECT_EQ(run("tap 저장"), "settle: still under way after 0.2 s: requests to the API\n");
    EXPECT_FALSE(answered);
    *released = true;
    // The callback writes to the local `answered` through a reference, so the answer has to be in
    // before the test returns. Waiting here also shows that the request was merely pending and not
    // dropped.
    settleRequestsForTesting();
    EXPECT_TRUE(answered);
    apiServer().setResponder(nullptr);
}

TEST_F(AppConsoleTest, RowsAndTheItemsInsideThemAreTappedByTheirPrintedIndex) {
    auto rows = std::make_shared<Rows>();
    showRows(rows);

    const std::string printed = run("screen");
    EXPECT_NE(printed.find("  row 0.0 \"최근 본 상품\"\n  row 0.2\n    item 0.2/0.0 \"오사카\"\n    item 0.2/0.1 \"방콕\"\n"),
              std::string::npos)
        << printed;
    // The separator shows nothing and is left out.
    EXPECT_EQ(printed.find("row 0.1"), std::string::npos);

    struct Case {
        const char* line;
        std::vector<int> rows;
        std::vector<int> items;
    };
    // The expected lists are cumulative. Tapping row 0.2 adds a row and no item, while tapping
    // item 0.2/0.1 adds an item and leaves the rows at {0, 2}, so a tap on a card does not also
    // select the row around it.
    for (const Case& step : {Case{"tap 0.0", {0}, {}}, Case{"tap row 0.2", {0, 2}, {}},
                             Case{"tap item 0.2/0.1", {0, 2}, {1}}, Case{"tap 0.2/0.0", {0, 2}, {1, 0}}}) {
        EXPECT_EQ(run(step.line), "") << step.line;
        EXPECT_EQ(rows->selected, step.rows) << step.line;
        EXPECT_EQ(rows->strip->selected, step.items) << step.line;
    }
    // Row 0.1 exists in the table but shows nothing, and what is not printed cannot be tapped. The
    // next line checks that the word before the index counts too: 0.0 is a row, so "item 0.0"
    // finds nothing.
    EXPECT_EQ(run("tap 0.1"), "tap: nothing on screen matches \"0.1\"\n");
    EXPECT_EQ(run("tap item 0.0"), "tap: nothing on screen matches \"item 0.0\"\n");
}

TEST_F(AppConsoleTest, ScrollDragsAListOfItemsLaidOutDownwardsButNeverAStripOfCards) {
    auto strip = std::make_shared<CardStrip>();
    // Twelve cards overflow the view in either direction, so a refusal to scroll cannot come from
    // a lack of content.
    strip->titles = std::vector<std::string>(12, "카드");
    auto show = [&](UICollectionViewScrollDirection direction) {
        auto layout = std::make_shared<UICollectionViewFlowLayout>();
        layout->scrollDirection = direction;
        layout->itemSize = {375, 100};
        auto cards = std::make_shared<UICollectionView>(CGRect{0, 100, 375, 300}, layout);
        cards->registerClass<UICollectionViewCell>("card");
        cards->setDataSource(strip);
        cards->setDelegate(strip);
        screen->view()->addSubview(cards);
        cards->reloadData();
        // The layout is forced here so that the content size is known before the test compares it
        // with the visible height.
        cards->layoutIfNeeded();
        return cards;
    };
    auto sideways = show(UICollectionViewScrollDirection::horizontal);
    EXPECT_EQ(run("scroll"), "scroll: nothing on screen scrolls\n");
    EXPECT_EQ(sideways->contentOffset().x, 0);
    // Removed so that the second list is the only one `scroll` can find.
    sideways->removeFromSuperview();

    auto downwards = show(UICollectionViewScrollDirection::vertical);
    // Stops the test if the list fits its view, since the offsets below would then prove nothing.
    ASSERT_GT(downwards->contentSize().height, downwards->bounds().size.height);
    EXPECT_EQ(run("scroll"), "");
    EXPECT_EQ(downwards->contentOffset().y, 300) << "one screen of the list";
    EXPECT_EQ(run("scroll up"), "");
    EXPECT_EQ(downwards->contentOffset().y, 0);
}

TEST_F(AppConsoleTest, ABarAScreenCarriesInItsOwnViewShowsItsButtonsWhereItStands) {
    auto bar = std::make_shared<UINavigationBar>(CGRect{0, 20, 375, 44});
    auto item = std::make_shared<UINavigationItem>();
    std::vector<std::string> pressed;
    item->setLeftBarButtonItem(std::make_shared<UIBarButtonItem>(
        std::string("취소"), UIBarButtonItemStyle::plain, [&](UIBarButtonItem&) {
            pressed.push_back("취소");
            (*heard)();
        }));
    item->setRightBarButtonItem(std::make_shared<UIBarButtonItem>(
        std::string("적용"), UIBarButtonItemStyle::plain, [&](UIBarButtonItem&) {
            pressed.push_back("적용");
            (*heard)();
        }));
    bar->setItems({item});
    // Inserted behind the other views, so it does not cover the field it overlaps. It also makes
    // the bar the first subview, which shows that the printed order follows position: the field
    // starts at 0, the bar at 20 and the text view at 40.
    screen->view()->insertSubview(bar, 0);

    const std::string printed = run("screen");
    // Below the field's top and above the text view's, as it stands.
    EXPECT_NE(printed.find("  field (placeholder \"이름\") #signUp.name\n  bar button \"취소\" (left)\n  bar button "
                           "\"적용\" (right)\n  text view"),
              std::string::npos)
        << printed;
    EXPECT_EQ(run("tap 적용"), "");
    EXPECT_EQ(pressed, std::vector<std::string>{"적용"});
}

TEST_F(AppConsoleTest, ATitleBothTheBarAndARowsButtonCarryNamesTheRowsButton) {
    auto bar = std::make_shared<UINavigationBar>(CGRect{0, 20, 375, 44});
    auto item = std::make_shared<UINavigationItem>();
    // The bar button's action does nothing but count, so a tap that reached it would show up here.
    int barTaps = 0;
    item->setRightBarButtonItem(std::make_shared<UIBarButtonItem>(std::string("다음"), UIBarButtonItemStyle::plain,
                                                                  [&](UIBarButtonItem&) { ++barTaps; }));
    bar->setItems({item});
    screen->view()->insertSubview(bar, 0);
    auto rows = std::make_shared<Rows>();
    rows->titledButton = true;
    showRows(rows);

    EXPECT_EQ(run("tap 다음"), "");
    EXPECT_EQ(rows->nextTaps, 1);
    EXPECT_EQ(barTaps, 0);
    EXPECT_TRUE(rows->selected.empty());
}

TEST_F(AppConsoleTest, NamedButtonsInsideRowsAndItemsArePrintedBeneathThemAndTappedByName) {
    auto rows = std::make_shared<Rows>();
    rows->namedButtons = true;
    rows->strip->wishButton = true;
    showRows(rows);

    // The title "더보기" is part of the row's own line, and the line beneath gives only the button's
    // name. Indentation shows nesting, so the card's button sits one level below its item.
    const std::string printed = run("screen");
    EXPECT_NE(printed.find("  row 0.0 \"최근 본 상품 · 더보기\"\n"
                           "    button #row.more\n"
                           "    button #row.off (disabled)\n"
                           "  row 0.2\n"
                           "    item 0.2/0.0 \"오사카\"\n"
                           "      button #card.wish\n"
                           "    item 0.2/0.1 \"방콕\"\n"),
              std::string::npos)
        << printed;
    EXPECT_EQ(printed.find("row.hidden"), std::string::npos) << "a hidden button is left out";

    EXPECT_EQ(run("tap row.more"), "");
    EXPECT_EQ(rows->moreTaps, 1);
    EXPECT_EQ(run("tap card.wish"), "");
    EXPECT_EQ(rows->strip->wishTaps, 1);
    EXPECT_TRUE(rows->selected.empty()) << "a button's tap selects no row";
    EXPECT_TRUE(rows->strip->selected.empty());
    // A disabled button is listed and found by its name, so the answer differs from the one for a
    // name that matches nothing.
    EXPECT_EQ(run("tap row.off"), "tap: button \"row.off\" did not react\n");
    // A title the row's text holds too names the button, which a finger on
    // that text presses; the rest of the row's text still names the row.
    EXPECT_EQ(run("tap 더보기"), "");
    EXPECT_EQ(rows->moreTaps, 2);
    EXPECT_TRUE(rows->selected.empty());
    EXPECT_EQ(run("tap 최근 본 상품"), "");
    EXPECT_EQ(rows->selected, std::vector<int>{0});
    EXPECT_EQ(rows->moreTaps, 2);
}

// What a finger can use inside a row is listed beneath it though nobody
// named it: by its title, else by the row's index and its place; so is a
// button of the screen that shows nothing, by its place among such buttons.
TEST_F(AppConsoleTest, ControlsNobodyNamedArePrintedAndTappedByTitleOrPlace) {
    // Registered before the rows are shown, because the cell asks for the picture by name while it
    // is built.
    UIImage::registerAsset("ic_heart", {24, 24});
    auto rows = std::make_shared<Rows>();
    rows->unnamedControls = true;
    showRows(rows);
    auto bare = std::make_shared<UIButton>(CGRect{0, 150, 40, 40});
    int bareTaps = 0;
    (void)bare->addTarget([&](UIControl&) {
        ++bareTaps;
        (*heard)();
    }, UIControlEvents::touchUpInside);
    // It stands at 150, between the text view and the table, and overlaps neither. With no name,
    // title or picture it can be reached only as ":1".
    screen->view()->insertSubview(bare, 0);

    const std::string printed = run("screen");
    EXPECT_NE(printed.find("  button \"\" :1\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("  row 0.1 \"오사카 야경 · 담기\"\n"
                           "    button \"담기\"\n"
                           "    button [img: ic_heart] 0.1:2\n"
                           "  row 0.2\n"),
              std::string::npos)
        << "the disabled button without a name is left out\n"
        << printed;

    struct Case {
        const char* line;
        int keep, heart, bare;
    };
    // The counts are running totals, so each step also shows that the controls tapped earlier were
    // not pressed again.
    for (const Case& step : {Case{"tap 담기", 1, 0, 0}, Case{"tap 0.1:2", 1, 1, 0}, Case{"tap :1", 1, 1, 1}}) {
        EXPECT_EQ(run(step.line), "") << step.line;
        EXPECT_EQ(rows->keepTaps, step.keep) << step.line;
        EXPECT_EQ(rows->heartTaps, step.heart) << step.line;
        EXPECT_EQ(bareTaps, step.bare) << step.line;
    }
    EXPECT_TRUE(rows->selected.empty()) << "a control's tap selects no row";
    EXPECT_EQ(run("tap 0.1:3"), "tap: nothing on screen matches \"0.1:3\"\n");
    // Registered assets are kept by the class and not by this test, so they are cleared to keep
    // them from reaching later ones.
    UIImage::removeAllAssets();
}

TEST_F(AppConsoleTest, AButtonShowingOnlyAnImageIsPrintedWithTheImagesName) {
    UIImage::registerAsset("ic_close", {24, 24});
    UIImage::registerAsset("ic_heart", {24, 24});
    UIImage::registerAsset("ic_back", {24, 24});
    auto close = std::make_shared<UIButton>(CGRect{0, 120, 44, 44});
    close->setImage(UIImage::named("ic_close"), UIControlState::normal);
    close->setAccessibilityIdentifier("gallery.close");
    int closeTaps = 0;
    (void)close->addTarget([&](UIControl&) {
        ++closeTaps;
        (*heard)();
    }, UIControlEvents::touchUpInside);
    // A title wins over the image beside it; a picture without a name says nothing.
    auto titled = std::make_shared<UIButton>(CGRect{50, 120, 44, 44});
    titled->setTitle(std::string("닫기"), UIControlState::normal);
    titled->setImage(UIImage::named("ic_close"), UIControlState::normal);
    titled->setAccessibilityIdentifier("gallery.done");
    auto unnamed = std::make_shared<UIButton>(CGRect{100, 120, 44, 44});
    // An image with an empty name, which the console should print as a button with an empty title
    // rather than as an image without a name.
    unnamed->setImage(std::make_shared<UIImage>("", CGSize{24, 24}), UIControlState::normal);
    unnamed->setAccessibilityIdentifier("gallery.plain");
    for (const auto& button : {close, titled, unnamed}) screen->view()->addSubview(button);
    auto back = std::make_shared<UIButton>(CGRect{0, 0, 44, 44});
    back->setImage(UIImage::named("ic_back"), UIControlState::normal);
    back->setAccessibilityIdentifier("screen.back");
    // The button is wrapped as the custom view of a bar item, so it should print as a bar button
    // with its side while keeping its own picture and identifier.
    screen->navigationItem()->setLeftBarButtonItem(std::make_shared<UIBarButtonItem>(back));
    auto rows = std::make_shared<Rows>();
    rows->namedButtons = true;
    // Set before the rows are shown, because `addButtons` reads it when it builds the cell.
    rows->offImage = UIImage::named("ic_heart");
    showRows(rows);

    const std::string printed = run("screen");
    for (const char* line : {"  bar button [img: ic_back] #screen.back (left)\n",
                             "  button [img: ic_close] #gallery.close\n", "  button \"닫기\" #gallery.done\n",
                             "  button \"\" #gallery.plain\n",
                             "    button #row.more\n    button [img: ic_heart] #row.off (disabled)\n"}) {
        EXPECT_NE(printed.find(line), std::string::npos) << line << "in\n" << printed;
    }
    // Still tapped by its name.
    EXPECT_EQ(run("tap gallery.close"), "");
    EXPECT_EQ(closeTaps, 1);
    UIImage::removeAllAssets();
}

TEST_F(AppConsoleTest, NamedSwitchesInsideRowsPrintTheirStateAndFlipByName) {
    auto rows = std::make_shared<Rows>();
    rows->namedSwitch = true;
    showRows(rows);

    std::string printed = run("screen");
    EXPECT_NE(printed.find("  row 0.1 \"알림\"\n    switch #row.switch off\n"), std::string::npos) << printed;
    EXPECT_EQ(run("tap row.switch"), "");
    // Exactly one entry, so a single tap flips the switch once, from off to on.
    EXPECT_EQ(rows->flips, std::vector<bool>{true});
    EXPECT_TRUE(rows->selected.empty()) << "the switch, not its row";
    printed = run("screen");
    EXPECT_NE(printed.find("    switch #row.switch on\n"), std::string::npos) << printed;
}

TEST_F(AppConsoleTest, NamedTextViewsInsideRowsArePrintedBeneathThemAndTypedIntoByName) {
    auto rows = std::make_shared<Rows>();
    rows->namedTextView = true;
    showRows(rows);

    EXPECT_NE(run("screen").find("  row 0.1 \"상품평\"\n    text view \"\" #row.text\n"), std::string::npos);
    // This text view has no delegate, so the text is taken whole and no live check is involved.
    EXPECT_EQ(run("type row.text 좋은 여행"), "");
    const std::string printed = run("screen");
    EXPECT_NE(printed.find("    text view \"좋은 여행\" #row.text (editing)\n"), std::string::npos) << printed;
    EXPECT_TRUE(rows->selected.empty()) << "typing selects no row";
}

// A hint a text view draws in a label of its own stands for its placeholder
// while nothing is written; the text takes its place once something is.
TEST_F(AppConsoleTest, ATextViewsOwnHintLabelPrintsAsItsPlaceholderWhileItIsEmpty) {
    auto hint = std::make_shared<UILabel>(CGRect{5, 5, 190, 20});
    hint->setText(std::string("여행 팁을 적어주세요."));
    // Added inside the text view and not beside it, which is what makes it a hint instead of a
    // label of the screen.
    note->addSubview(hint);

    EXPECT_NE(run("screen").find("  text view (placeholder \"여행 팁을 적어주세요.\") #signUp.note\n"), std::string::npos);
    EXPECT_EQ(run("type signUp.note 좋아요"), "");
    const std::string printed = run("screen");
    EXPECT_NE(printed.find("  text view \"좋아요\" #signUp.note (editing)\n"), std::string::npos) << printed;
    // The hint label is still there and not hidden, so the console itself has to leave it out once
    // there is text.
    EXPECT_EQ(printed.find("여행 팁을"), std::string::npos) << printed;
}

TEST_F(AppConsoleTest, AScrollViewsParallaxHeaderIsPrintedBeforeItsContentWhileItShows) {
    auto header = std::make_shared<ParallaxHeader>();
    auto headerView = std::make_shared<UIView>(CGRect{0, 0, 375, 100});
    auto counter = std::make_shared<UILabel>(CGRect{10, 10, 60, 20});
    counter->setText(std::string("1 / 3"));
    auto video = std::make_shared<UIButton>(CGRect{80, 10, 30, 30});
    video->setAccessibilityIdentifier("header.video");
    int videoTaps = 0;
    (void)video->addTarget([&](UIControl&) {
        ++videoTaps;
        (*heard)();
    }, UIControlEvents::touchUpInside);
    headerView->addSubview(counter);
    headerView->addSubview(video);
    header->setView(headerView);
    header->setHeight(100);
    // With a minimum of 0 nothing of the header stays pinned, so scrolling by 150 moves its 100
    // points fully out of view.
    header->setMinimumHeight(0);

    auto rows = std::make_shared<Rows>();
    auto table = showRows(rows);
    header->attach(table);

    std::string printed = run("screen");
    EXPECT_NE(printed.find("  label \"1 / 3\"\n  button \"\" #header.video\n  row 0.0 \"최근 본 상품\"\n"),
              std::string::npos)
        << printed;
    EXPECT_EQ(run("tap header.video"), "");
    EXPECT_EQ(videoTaps, 1);

    // Scrolled up past it, the header shows nothing.
    table->setContentOffset({0, 150});
    printed = run("screen");
    EXPECT_EQ(printed.find("1 / 3"), std::string::npos) << printed;

    // A plain scroll view holds the header among its subviews: printed once, first.
    auto scroll = std::make_shared<UIScrollView>(CGRect{0, 520, 375, 100});
    auto caption = std::make_shared<UILabel>(CGRect{0, 0, 100, 20});
    caption->setText(std::string("설명"));
    scroll->addSubview(caption);
    // The table goes first, so the header's texts can come from the new scroll view alone.
    table->removeFromSuperview();
    screen->view()->addSubview(scroll);
    header->attach(scroll);
    printed = run("screen");
    EXPECT_NE(printed.find("  label \"1 / 3\"\n  button \"\" #header.video\n  label \"설명\"\n"), std::string::npos)
        << printed;
    // The first and the last place found are equal only when the text occurs once; the check above
    // has already shown that it occurs.
    EXPECT_EQ(printed.find("1 / 3"), printed.rfind("1 / 3")) << printed;
}
