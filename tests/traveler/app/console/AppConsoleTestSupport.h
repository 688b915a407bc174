#pragma once

#include "platform/text/UnicodeText.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/traveler/app/AppDelegateTestSupport.h"
#include "traveler/app/console/AppConsole.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>
#include <string>
#include <vector>

namespace app_console_test {

// A name field with the live check a sign-up form runs: at most five
// characters, and a counter label that follows every change.
class NameCheck : public UITextFieldDelegate, public UITextViewDelegate {
public:
    std::shared_ptr<UILabel> counter;
    std::vector<std::string> asked;
    int began = 0;
    // A delete that would leave fewer characters than this is refused (a
    // prefix the form keeps), in the field and the text view alike.
    std::size_t keepAtLeast = 0;

    bool textFieldShouldBeginEditing(UITextField&) override { return true; }
    void textFieldDidBeginEditing(UITextField&) override { ++began; }
    bool shouldChangeCharactersIn(UITextField& field, NSRange range, const std::string& replacement) override {
        asked.push_back(replacement);
        if (replacement.empty()) return keeps(field.text(), range);
        return text::graphemeCount(field.text()) + text::graphemeCount(replacement) <= 5;
    }
    void textViewDidBeginEditing(UITextView&) override { ++began; }
    bool shouldChangeTextIn(UITextView& view, NSRange range, const std::string& replacement) override {
        asked.push_back(replacement);
        return !replacement.empty() || keeps(view.text(), range);
    }
    bool keeps(const std::string& text, NSRange deleted) const {
        const auto after = text::replacingCharacters(text, deleted, "");
        return after && text::graphemeCount(*after) >= keepAtLeast;
    }
    void textViewDidChange(UITextView& view) override {
        counter->setText(std::to_string(text::graphemeCount(view.text())) + "자");
    }
};

// A label on the test screen that a double writes to whenever it hears a
// tap, as a real screen shows what a tap did: the console tells a tap that
// reached a handler from one that changed nothing.
struct Heard {
    std::shared_ptr<UILabel> label = std::make_shared<UILabel>(CGRect{0, 110, 200, 20});
    int count = 0;
    void operator()() { label->setText("heard " + std::to_string(++count)); }
};

// Holds every answer to a path ending in `suffix` until `released` is set
// (five seconds at most), as an API that does not answer yet.
inline void holdAnswers(const std::string& suffix, const std::shared_ptr<std::atomic<bool>>& released) {
    apiServer().setResponder([suffix, released](const ApiTestServer::Request& request) -> std::optional<ApiTestServer::Reply> {
        if (!request.path.ends_with(suffix)) return std::nullopt;
        for (int i = 0; i < 1000 && !*released; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return ApiTestServer::Reply{};
    });
}

}  // namespace app_console_test

// The console against the application's window: a screen presented over
// the tab bar with the controls the commands act on.
class AppConsoleTest : public AppDelegateTest {
protected:
    void SetUp() override {
        AppDelegateTest::SetUp();
        check->counter = std::make_shared<UILabel>(CGRect{0, 0, 100, 20});
        screen = std::make_shared<UIViewController>();
        auto root = screen->view();
        field = std::make_shared<UITextField>(CGRect{0, 0, 200, 30});
        field->setPlaceholder(std::string("이름"));
        field->setAccessibilityIdentifier("signUp.name");
        field->setDelegate(check);
        (void)field->addTarget([this](UIControl&) {
            check->counter->setText(std::to_string(text::graphemeCount(field->text())) + "/5");
        }, UIControlEvents::editingChanged);
        note = std::make_shared<UITextView>(CGRect{0, 40, 200, 60});
        note->setAccessibilityIdentifier("signUp.note");
        note->setDelegate(check);
        for (const auto& view : std::vector<std::shared_ptr<UIView>>{field, note, check->counter, heard->label})
            root->addSubview(view);
        tabs->present(screen, false);
        // The console starts on the test's screen: its presentation is no news.
        console.report(true);
        output.str("");
    }

    void TearDown() override {
        tabs->dismiss(false);
        AppDelegateTest::TearDown();
    }

    // A table of `rows` (its data source and delegate) on the screen, loaded.
    template <class Source>
    std::shared_ptr<UITableView> showRows(const std::shared_ptr<Source>& rows,
                                          UITableViewStyle style = UITableViewStyle::plain) {
        auto table = std::make_shared<UITableView>(CGRect{0, 200, 375, 300}, style);
        table->registerClass<UITableViewCell>("row");
        table->setDataSource(rows);
        table->setDelegate(rows);
        if constexpr (requires { rows->heard; }) rows->heard = heard;
        if constexpr (requires { rows->strip->heard; }) rows->strip->heard = heard;
        screen->view()->addSubview(table);
        table->reloadData();
        return table;
    }

    std::string run(const std::string& line) {
        output.str("");
        console.execute(line);
        return output.str();
    }

    std::ostringstream output;
    AppConsole console{output};
    std::shared_ptr<app_console_test::NameCheck> check = std::make_shared<app_console_test::NameCheck>();
    std::shared_ptr<app_console_test::Heard> heard = std::make_shared<app_console_test::Heard>();
    std::shared_ptr<UIViewController> screen;
    std::shared_ptr<UITextField> field;
    std::shared_ptr<UITextView> note;
};
