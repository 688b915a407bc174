#pragma once

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/text/UIFont.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TagListView;
class TagView;

// How every tag of a tag list looks and how the tags are spaced. A
// highlighted (pressed) or selected tag without a colour of its own keeps
// the normal one.
struct TagListStyle {
    UIFont textFont = UIFont::systemFont(12);
    UIColor textColor = UIColor::white();
    UIColor selectedTextColor = UIColor::white();
    UIColor tagBackgroundColor = UIColor::gray();
    std::optional<UIColor> tagHighlightedBackgroundColor;
    std::optional<UIColor> tagSelectedBackgroundColor;
    CGFloat cornerRadius = 0;
    CGFloat borderWidth = 0;
    std::optional<UIColor> borderColor;
    std::optional<UIColor> selectedBorderColor;
    // Inside each tag, around its title.
    CGFloat paddingX = 5;
    CGFloat paddingY = 2;
    // Between tags of a row, and between rows.
    CGFloat marginX = 5;
    CGFloat marginY = 2;
};

// Hears presses on the tags of a list; optional.
class TagListViewDelegate {
public:
    virtual ~TagListViewDelegate() = default;
    virtual void tagPressed(const std::string& title, TagView& tagView, TagListView& sender) {
        (void)title, (void)tagView, (void)sender;
    }
};

// One tag: a button titled with the tag, in its list's style, its
// background following the pressed and selected states.
class TagView : public UIButton {
public:
    using UIButton::UIButton;

    const std::string& title() const { return title_; }
    const TagListStyle& style() const { return style_; }
    void apply(const TagListStyle& style);
    // The tag's size for its title: the title's width and line height plus
    // the padding on both sides.
    CGSize tagSize() const;

protected:
    void stateDidChange() override;

private:
    friend class TagListView;
    void setTagTitle(const std::string& title);
    void applyStateLook();

    std::string title_;
    TagListStyle style_;
};

// Titled tags laid out left to right in rows that wrap at the list's width
// (a tag wider than the list gets the whole width, alone on its row). Tags
// are laid out as they are added and again whenever the width changes, so
// tagViews() have their frames and the intrinsic size is the rows' height at
// once. The intrinsic width is the list's own width (the widest row when it
// has none); an empty list is 0 high. A press on a tag (a tap ending inside
// it) goes to the delegate (weak) with the tag's title, the tag and the list.
// make() runs the set-up. Main thread only.
class TagListView : public UIView {
public:
    static std::shared_ptr<TagListView> make(const CGRect& frame = {});
    using UIView::UIView;

    std::weak_ptr<TagListViewDelegate> delegate;

    const TagListStyle& style() const { return style_; }
    // Restyles the tags already there and lays them out again.
    void setStyle(const TagListStyle& style);

    std::shared_ptr<TagView> addTag(const std::string& title);
    void removeAllTags();
    const std::vector<std::shared_ptr<TagView>>& tagViews() const { return tagViews_; }

    CGSize intrinsicContentSize() const override;
    void layoutSubviews() override;

protected:
    void boundsDidChange(const CGRect& old) override;

private:
    // Where each tag goes at the list's width, and the size of the whole.
    std::vector<CGRect> tagFrames(CGSize* total) const;
    void arrangeTags();
    void tagPressed(TagView& tag);

    TagListStyle style_;
    std::vector<std::shared_ptr<TagView>> tagViews_;
};
