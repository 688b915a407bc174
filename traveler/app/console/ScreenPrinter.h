#pragma once

#include <memory>
#include <string>
#include <vector>

class UICollectionView;
class UIScrollView;
class UIViewController;
struct ScreenNode;

// Writes the nodes a walk of the screen found (ScreenWalk.h) as an indented
// tree, one line a node, in one form per state:
//
//   row 0.1 [img: ic_radio_selected] "텍스트" (checked) (selected) (tinted) (dot)
//   item 0.12 "10" (range start) (today) (greyed)
//   button "확인" #id :2 (disabled)     button [img: ic_close] 0.0:2    button #가족여행 (selected)
//   field (placeholder "홍길동") #refund.name      field "홍" #refund.name (editing)
//   text view (placeholder "메시지를 입력하세요.") #chat.composer
//   switch #id on    bar button "편집" (right)    tabs: 홈 | [위시리스트]
//   stars #id 3 of 5    stars :1 0 of 5    control #id    control :2
//   strip: 3 of 7 cards shown; scroll left 1.0 or scroll right 1.0 for the rest
//   background [img: ic_reservation_empty] "메시지 내용이 없습니다. …"    header "확정 전 여행"
//
// Texts are quoted, line breaks as spaces. A list's background, header and
// footer, and a section's, lead with their picture as a row does. A row's states: its check mark,
// its selection, a background tinted apart from its list's (an unread
// notification), a small dot beside its text (a new-message mark). A
// calendar's day: "chosen" (a single day), "range start", "in range",
// "range end", "today", "greyed" (drawn faint: past, occupied, closed). An
// alert or sheet prints in ScreenFeedback: "sheet [취소 | 전체 삭제하기]"
// when it has no title and no message.
// Nothing here reads views or touches them. Main thread.
class ScreenPrinter {
public:
    static std::string print(const std::shared_ptr<UIViewController>& screen);
    static std::string print(const std::vector<ScreenNode>& nodes);
    // One node's line, without its indentation.
    static std::string line(const ScreenNode& node);
    // The cards a strip shows, as the screen prints them beneath the row
    // whose index and "/" is `prefix`, and the note on what it holds beyond.
    static std::string printCards(const std::shared_ptr<UIViewController>& screen,
                                  const std::shared_ptr<UICollectionView>& strip, const std::string& prefix);
    // The page a pager stands at, as one line: a date picker's month title
    // as the screen prints it ("month \"2027년 1월\""), else "page N of M".
    static std::string pageLine(UIScrollView& pager);

    // The text a printed line quotes: in double quotes, line breaks as spaces.
    static std::string quoted(const std::string& text);
    // A text as one printed line reads it: each line break the text layout
    // breaks at ("\n", "\r", "\r\n", U+0085, U+2028, U+2029) a space. A text
    // is named by this form (`tap 첫째 줄 둘째 줄`), and an answer quoting
    // what was typed, or the echo of a command, takes it too.
    static std::string oneLine(const std::string& text);
    // A number as a line reads it: a whole one without a decimal point, else
    // with up to two decimals ("4", "3.5").
    static std::string number(double value);
};
