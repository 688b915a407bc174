#include "traveler/features/booking/internal/KOZScriptPanels.h"

#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/controls/UITextField.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/ui/KOZPresenter.h"

#include <utility>

namespace {

// The one answer a panel's buttons share. Whatever answers first wins; the
// last button released with an unanswered panel gives the negative answer.
template <class Answer>
class ScriptPanelAnswer {
public:
    ScriptPanelAnswer(std::function<void(Answer)> handler, Answer negative)
        : handler_(std::move(handler)), negative_(std::move(negative)) {}
    ScriptPanelAnswer(const ScriptPanelAnswer&) = delete;
    ScriptPanelAnswer& operator=(const ScriptPanelAnswer&) = delete;
    ~ScriptPanelAnswer() { give(std::move(negative_)); }

    void give(Answer answer) {
        if (!handler_) return;
        // Emptied before the call: a page that opens another panel from its
        // handler cannot reach this one again.
        auto handler = std::move(handler_);
        handler_ = nullptr;
        handler(std::move(answer));
    }

private:
    std::function<void(Answer)> handler_;
    Answer negative_;
};

std::shared_ptr<UIAlertController> scriptPanel(const std::string& message) {
    return std::make_shared<UIAlertController>(std::nullopt, message, UIAlertControllerStyle::alert);
}

template <class Answer, class Give>
void addPanelButton(UIAlertController& panel, std::string_view title, std::shared_ptr<ScriptPanelAnswer<Answer>> answer,
                    Give give) {
    panel.addAction(std::make_shared<UIAlertAction>(
        std::string(title), UIAlertActionStyle::default_,
        [answer = std::move(answer), give = std::move(give)](UIAlertAction&) { give(*answer); }));
}

}  // namespace

namespace koz_booking {

void runAlertPanel(UIViewController& screen, const std::string& message, std::function<void()> completion) {
    auto answer = std::make_shared<ScriptPanelAnswer<bool>>(
        [completion = std::move(completion)](bool) {
            if (completion) completion();
        },
        true);
    // Not shown: the answer, released on return, says the panel went unanswered.
    if (screen.presentedViewController()) return;
    auto panel = scriptPanel(message);
    addPanelButton(*panel, Constants::StringValue::confirm, answer, [](auto& shared) { shared.give(true); });
    KOZPresenter::present(panel, screen.sharedController());
}

void runConfirmPanel(UIViewController& screen, const std::string& message, std::function<void(bool)> completion) {
    auto answer = std::make_shared<ScriptPanelAnswer<bool>>(
        [completion = std::move(completion)](bool yes) {
            if (completion) completion(yes);
        },
        false);
    if (screen.presentedViewController()) return;
    auto panel = scriptPanel(message);
    addPanelButton(*panel, Constants::StringValue::confirm, answer, [](auto& shared) { shared.give(true); });
    addPanelButton(*panel, Constants::StringValue::cancel, answer, [](auto& shared) { shared.give(false); });
    KOZPresenter::present(panel, screen.sharedController());
}

void runPromptPanel(UIViewController& screen, const std::string& prompt, const std::optional<std::string>& defaultText,
                    std::string_view cancelTitle, std::function<void(std::optional<std::string>)> completion) {
    using Text = std::optional<std::string>;
    auto answer = std::make_shared<ScriptPanelAnswer<Text>>(
        [completion = std::move(completion)](Text text) {
            if (completion) completion(std::move(text));
        },
        std::nullopt);
    if (screen.presentedViewController()) return;
    auto panel = scriptPanel(prompt);
    const std::string initial = defaultText.value_or("");
    panel->addTextField([&initial](UITextField& field) { field.setText(initial); });
    // The alert owns its buttons: they reach it weakly.
    std::weak_ptr<UIAlertController> weakPanel = panel;
    addPanelButton(*panel, Constants::StringValue::confirm, answer, [weakPanel, defaultText](auto& shared) {
        auto shown = weakPanel.lock();
        if (shown && !shown->textFields().empty()) {
            shared.give(shown->textFields().front()->text());
        } else {
            shared.give(defaultText);
        }
    });
    addPanelButton(*panel, cancelTitle, answer, [](auto& shared) { shared.give(std::nullopt); });
    KOZPresenter::present(panel, screen.sharedController());
}

}  // namespace koz_booking
