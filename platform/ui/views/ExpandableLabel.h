#pragma once

#include "platform/ui/views/UILabel.h"

#include <memory>
#include <optional>

class ExpandableLabel;
class UITapGestureRecognizer;

// Hears an expandable label open and close, around each change a tap makes;
// every member optional.
class ExpandableLabelDelegate {
public:
    virtual ~ExpandableLabelDelegate() = default;
    virtual void willExpandLabel(ExpandableLabel& label) { (void)label; }
    virtual void didExpandLabel(ExpandableLabel& label) { (void)label; }
    virtual void willCollapseLabel(ExpandableLabel& label) { (void)label; }
    virtual void didCollapseLabel(ExpandableLabel& label) { (void)label; }
};

// A multi-line label that shows its text cut to numberOfLines lines, the
// last kept line closed by a link text ("More" unless told), and opens the
// whole text in place when tapped. The cut falls between characters
// (grapheme clusters), trailing blanks and line breaks of the kept text are
// dropped, and the link takes the look of the last kept character where it
// names none of its own. A text that fits the lines shows whole, without the
// link, and a tap on it does nothing.
//
// The full text is what was set (fullAttributedText); attributedText() and
// text() read what is shown. The lines asked for are kept while open
// (collapsedNumberOfLines), numberOfLines() is 0 then, so the label sizes
// to the whole text. The width the text is cut at is the bounds' width, else
// preferredMaxLayoutWidth; a label with neither shows its whole text, and it
// cuts again whenever its width changes.
//
// A tap (the label's own tap recogniser, or labelTapped()) opens a cut
// label, and closes an open one only when shouldCollapse is set; the
// delegate (weak) hears will- and did- around either change. Setting
// collapsed directly tells nobody. make() runs the set-up. Main thread only.
class ExpandableLabel : public UILabel {
public:
    static std::shared_ptr<ExpandableLabel> make(const CGRect& frame = {});
    using UILabel::UILabel;

    std::weak_ptr<ExpandableLabelDelegate> delegate;

    const NSAttributedString& collapsedAttributedLink() const { return link_; }
    void setCollapsedAttributedLink(NSAttributedString link);
    bool shouldCollapse() const { return shouldCollapse_; }
    void setShouldCollapse(bool shouldCollapse) { shouldCollapse_ = shouldCollapse; }
    bool isCollapsed() const { return collapsed_; }
    void setCollapsed(bool collapsed);
    int collapsedNumberOfLines() const { return collapsedLines_; }

    void setText(std::optional<std::string> text) override;
    void setAttributedText(std::optional<NSAttributedString> text) override;
    void setNumberOfLines(int lines) override;
    void setPreferredMaxLayoutWidth(CGFloat width) override;
    const std::optional<NSAttributedString>& fullAttributedText() const { return full_; }
    // Whether the text needs more lines than numberOfLines at the current
    // width, open or not.
    bool isTruncatable() const { return truncatable_; }

    // What a tap on the label does.
    void labelTapped();
    const std::shared_ptr<UITapGestureRecognizer>& tapRecognizer() const { return tap_; }

protected:
    void boundsDidChange(const CGRect& old) override;

private:
    void updateShownText();
    CGFloat cutWidth() const;

    NSAttributedString link_{"More"};
    std::optional<NSAttributedString> full_;
    bool shouldCollapse_ = false;
    bool collapsed_ = true;
    bool truncatable_ = false;
    int collapsedLines_ = 1;
    std::shared_ptr<UITapGestureRecognizer> tap_;
};
