#pragma once

#include "platform/foundation/values/Object.h"
#include "platform/ui/text/NSParagraphStyle.h"
#include "platform/ui/drawing/UIBezierPath.h"

#include <memory>
#include <vector>

class NSLayoutManager;

// The region text is laid out in: a size, a line limit, the padding at both
// ends of every line fragment, and exclusion paths that lines flow around.
// An exclusion path takes part by its bounding box (UIBezierPath::bounds),
// in the container's coordinates. A width or height of 0 or less means
// unlimited along that axis. Held by its layout manager, which it refers to
// weakly; every change makes that manager lay out again. Main thread only.
class NSTextContainer : public Object {
public:
    explicit NSTextContainer(CGSize size = {}) : size_(size) {}

    CGSize size() const { return size_; }
    void setSize(CGSize size);
    // 0 means no limit.
    int maximumNumberOfLines() const { return maximumLines_; }
    void setMaximumNumberOfLines(int lines);
    CGFloat lineFragmentPadding() const { return padding_; }
    void setLineFragmentPadding(CGFloat padding);
    const std::vector<UIBezierPath>& exclusionPaths() const { return exclusions_; }
    void setExclusionPaths(std::vector<UIBezierPath> paths);
    // Used where the text itself names no paragraph style.
    NSLineBreakMode lineBreakMode() const { return lineBreakMode_; }
    void setLineBreakMode(NSLineBreakMode mode);

    std::shared_ptr<NSLayoutManager> layoutManager() const { return manager_.lock(); }

private:
    friend class NSLayoutManager;
    void changed();

    CGSize size_;
    int maximumLines_ = 0;
    CGFloat padding_ = 5;
    std::vector<UIBezierPath> exclusions_;
    NSLineBreakMode lineBreakMode_ = NSLineBreakMode::byWordWrapping;
    std::weak_ptr<NSLayoutManager> manager_;
};
