// What a name given to `tap` means: a whole text or identifier on screen
// first, over every control, row and item; only when none is named so, a
// row one of whose texts it is whole; never a piece of a text, so a
// sentence that holds "확인" is no alert's button. A text several rows hold
// is refused with the count. A text with line breaks is named as it
// prints, each line break a blank, and an answer quoting it is one line.
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/app/console/AppConsoleTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace koz_app_console_names_tests {

// A list of rooms, each a name and its last message, as the messages tab
// shows them; choosing one records its place.
class Rooms : public UITableViewDataSource, public UITableViewDelegate {
public:
    std::vector<std::vector<std::string>> rows;
    std::vector<int> chosen;

    int numberOfRowsInSection(UITableView&, int) override { return static_cast<int>(rows.size()); }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& path) override {
        auto cell = table.dequeueReusableCell("row", path);
        for (const auto& old : std::vector(cell->contentView()->subviews())) old->removeFromSuperview();
        CGFloat y = 0;
        for (const auto& text : rows[static_cast<std::size_t>(path.row)]) {
            auto label = std::make_shared<UILabel>(CGRect{0, y, 300, 20});
            label->setText(text);
            cell->contentView()->addSubview(label);
            y += 20;
        }
        return cell;
    }
    std::optional<CGFloat> heightForRowAt(UITableView&, const IndexPath&) override { return 40; }
    void didSelectRowAt(UITableView&, const IndexPath& path) override { chosen.push_back(path.row); }
};

struct NameCase {
    const char* name;
    std::string argument;
    // The row chosen, none when the tap took none.
    std::optional<int> row;
    bool buttonPressed = false;
    // What the tap prints, if anything: its one line.
    std::string printed;
};

const std::vector<NameCase> kNameCases = {
    {"AWholeTextOfARowTakesIt", "김가이드", 0, false, ""},
    {"TheRowsWholeLineTakesIt", "이가이드 · 일정 확인 후 답변드릴게요.", 1, false, ""},
    // "확인" is a piece of 이가이드's last message, and the whole title of the
    // button outside the list: the button, whatever stands before it.
    {"AWholeTitleComesBeforeAnyRow", "확인", std::nullopt, true, ""},
    {"APieceOfATextNamesNothing", "답변", std::nullopt, false, "tap: nothing on screen matches \"답변\""},
    {"APieceOfANameNamesNothing", "가이드", std::nullopt, false, "tap: nothing on screen matches \"가이드\""},
    {"ATextSeveralRowsHoldIsRefused", "안녕하세요", std::nullopt, false,
     "tap: \"안녕하세요\" matches 2: row 0.2 \"박가이드 · 안녕하세요\"; row 0.3 \"최가이드 · 안녕하세요\"; tap one by its index"},
    // 정가이드's message prints as "첫째 줄 둘째 줄".
    {"ATextWithLineBreaksIsNamedAsItPrints", "첫째 줄 둘째 줄", 4, false, ""},
    {"ItsLineBreaksNameItToo", "첫째 줄\n둘째 줄", 4, false, ""},
    {"TheWholeLineOfARowWithLineBreaks", "정가이드 · 첫째 줄 둘째 줄", 4, false, ""},
    {"ARefusalQuotesTextsWithLineBreaksOnOneLine", "다음에\n또 만나요", std::nullopt, false,
     "tap: \"다음에 또 만나요\" matches 2: row 0.5 \"한가이드 · 다음에 또 만나요\"; row 0.6 \"윤가이드 · 다음에 또 만나요\"; "
     "tap one by its index"},
    {"ANameWithLineBreaksIsEchoedOnOneLine", "둘째 줄\r\n셋째 줄", std::nullopt, false,
     "tap: nothing on screen matches \"둘째 줄 셋째 줄\""},
};

class AppConsoleNamesTest : public AppConsoleTest, public WithCase<NameCase> {};

CASE_TEST(AppConsoleNamesTest, ANameIsAWholeTextOrIdentifierBeforeOneOfARowsTexts) {
    const auto& c = GetParam();
    auto rooms = std::make_shared<Rooms>();
    rooms->rows = {{"김가이드", "14번 출구에서 만나요"},
                   {"이가이드", "일정 확인 후 답변드릴게요."},
                   {"박가이드", "안녕하세요"},
                   {"최가이드", "안녕하세요"},
                   {"정가이드", "첫째 줄\n둘째 줄"},
                   {"한가이드", "다음에\r\n또 만나요"},
                   {"윤가이드", "다음에\u2028또 만나요"}};
    showRows(rooms);
    int pressed = 0;
    auto confirm = std::make_shared<UIButton>(CGRect{0, 520, 100, 40});
    confirm->setTitle("확인", UIControlState::normal);
    // It shows what it heard, so its tap is one that reacted.
    (void)confirm->addTarget([&](UIControl&) { ++pressed, (*heard)(); }, UIControlEvents::touchUpInside);
    screen->view()->addSubview(confirm);

    const std::string printed = run("tap " + c.argument);
    if (c.row) {
        EXPECT_EQ(rooms->chosen, std::vector<int>{*c.row}) << printed;
    } else {
        EXPECT_TRUE(rooms->chosen.empty()) << printed;
    }
    EXPECT_EQ(pressed, c.buttonPressed ? 1 : 0) << printed;
    if (c.printed.empty()) {
        EXPECT_EQ(printed.find("tap:"), std::string::npos) << printed;
    } else {
        EXPECT_EQ(printed, c.printed + "\n");
    }
}

INSTANTIATE_CASES(Cases, AppConsoleNamesTest, kNameCases, [](const auto& info) { return std::string(info.param.name); });

}  // namespace koz_app_console_names_tests
