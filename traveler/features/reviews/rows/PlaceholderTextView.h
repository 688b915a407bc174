#pragma once

#include "platform/ui/controls/UITextView.h"
#include "platform/ui/drawing/UIColor.h"

#include <memory>
#include <optional>
#include <string>

class UILabel;

// A text view that shows a grey sentence of its own while it holds no text.
// The sentence is a label over the text area, never the view's text, so
// reading `text()` gives only what was written. The label follows text set
// through this class and every layout pass; an owner that hears typed
// changes calls refreshPlaceholder() to follow them at once. make() runs
// the set-up. Main thread only.
class PlaceholderTextView : public UITextView {
public:
    static std::shared_ptr<PlaceholderTextView> make(const CGRect& frame = {});
    using UITextView::UITextView;

    const std::optional<std::string>& placeholder() const { return placeholder_; }
    void setPlaceholder(std::optional<std::string> placeholder);
    UIColor placeholderColor = UIColor::lightGray();
    std::shared_ptr<UILabel> placeholderLabel() const { return label_.lock(); }

    void setText(std::optional<std::string> text);
    void refreshPlaceholder();
    void layoutSubviews() override;

private:
    std::optional<std::string> placeholder_;
    std::weak_ptr<UILabel> label_;
};
