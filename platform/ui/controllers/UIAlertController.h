#pragma once

#include "platform/foundation/values/Object.h"
#include "platform/ui/controllers/UIViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UITextField;

enum class UIAlertControllerStyle { actionSheet, alert };
// `default_` is the phone's `.default`, renamed because `default` is a C++ keyword.
enum class UIAlertActionStyle { default_, cancel, destructive };

// One button of an alert or action sheet.
class UIAlertAction : public Object {
public:
    using Handler = std::function<void(UIAlertAction& action)>;

    UIAlertAction(std::optional<std::string> title, UIAlertActionStyle style, Handler handler = nullptr)
        : title_(std::move(title)), style_(style), handler_(std::move(handler)) {}

    const std::optional<std::string>& title() const { return title_; }
    UIAlertActionStyle style() const { return style_; }
    const Handler& handler() const { return handler_; }
    bool isEnabled = true;

private:
    std::optional<std::string> title_;
    UIAlertActionStyle style_;
    Handler handler_;
};

// An alert or action sheet: a title, a message, actions in the order added
// and, for alerts, text fields. It is presented like any controller (the
// screen behind gets no appearance calls, as alerts are shown over it). Its
// text fields stand in its view, one under another in the alert's box at
// the middle of the screen, as the phone shows them, so a finger reaches
// them and they take focus and typing like any field on screen. A
// test presses a button with tapAction: the alert is dismissed first, then
// the action's handler runs, synchronously, so a handler that presents
// another screen finds the presenter free, as on the phone. A disabled
// action or an index out of range does nothing. Main thread only.
class UIAlertController : public UIViewController {
public:
    UIAlertController(std::optional<std::string> title, std::optional<std::string> message,
                      UIAlertControllerStyle preferredStyle);

    const std::optional<std::string>& message() const { return message_; }
    void setMessage(std::optional<std::string> message) { message_ = std::move(message); }
    UIAlertControllerStyle preferredStyle() const { return style_; }

    void addAction(const std::shared_ptr<UIAlertAction>& action);
    const std::vector<std::shared_ptr<UIAlertAction>>& actions() const { return actions_; }
    // Must be one of the actions; anything else is ignored.
    void setPreferredAction(const std::shared_ptr<UIAlertAction>& action);
    std::shared_ptr<UIAlertAction> preferredAction() const { return preferred_; }

    // Alerts only: an action sheet cannot hold text fields (ignored here;
    // the phone stops the process). The field joins the alert's view, under
    // the fields added before it.
    void addTextField(const std::function<void(UITextField&)>& configuration = nullptr);
    const std::vector<std::shared_ptr<UITextField>>& textFields() const { return textFields_; }

    // The custom content the application places into the alert (the phone's
    // private "contentViewController" key), shown above the buttons.
    std::shared_ptr<UIViewController> contentViewController() const { return content_; }
    void setContentViewController(std::shared_ptr<UIViewController> content) { content_ = std::move(content); }

    // A view the application places into the alert above its buttons (the
    // phone's private "accessoryView" key: a picker in a sheet).
    std::shared_ptr<UIView> accessoryView() const { return accessory_; }
    void setAccessoryView(std::shared_ptr<UIView> view) { accessory_ = std::move(view); }

    void loadView() override;

    // Harness: the user presses action `index`. False when nothing ran.
    bool tapAction(std::size_t index);
    // Harness: presses the action with that title; false when none matches.
    bool tapAction(const std::string& title);

private:
    // Puts `field` into the alert's box, under the fields before it.
    void placeTextField(const std::shared_ptr<UITextField>& field);

    std::optional<std::string> message_;
    UIAlertControllerStyle style_;
    std::vector<std::shared_ptr<UIAlertAction>> actions_;
    std::shared_ptr<UIAlertAction> preferred_;
    std::vector<std::shared_ptr<UITextField>> textFields_;
    // What holds the text fields in the view, made with it.
    std::shared_ptr<UIView> fieldBox_;
    std::shared_ptr<UIViewController> content_;
    std::shared_ptr<UIView> accessory_;
};
