#pragma once

#include "platform/foundation/values/Object.h"
#include "platform/ui/lists/IndexPath.h"
#include "platform/ui/drawing/UIColor.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// `default_` is the phone's `.default`, renamed because `default` is a C++ keyword.
enum class UITableViewRowActionStyle { default_, normal, destructive };

// A button revealed by swiping a table row, as the table's delegate answers
// editActionsForRowAt. The table calls the handler with the action and the
// row when the user presses it (UITableView::userTriggerRowAction); the
// action itself does nothing to the row. Main thread only.
class UITableViewRowAction : public Object {
public:
    using Handler = std::function<void(UITableViewRowAction& action, const IndexPath& indexPath)>;

    UITableViewRowAction(UITableViewRowActionStyle style, std::optional<std::string> title, Handler handler)
        : title(std::move(title)), style_(style), handler_(std::move(handler)) {}

    UITableViewRowActionStyle style() const { return style_; }
    std::optional<std::string> title;
    std::optional<UIColor> backgroundColor;

    void perform(const IndexPath& indexPath) {
        if (handler_) handler_(*this, indexPath);
    }

private:
    UITableViewRowActionStyle style_;
    Handler handler_;
};
