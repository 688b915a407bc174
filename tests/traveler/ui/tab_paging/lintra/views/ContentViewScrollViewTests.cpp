#include "traveler/ui/tab_paging/lintra/views/ContentViewScrollView.h"

#include "platform/ui/layout/NSLayoutConstraint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::string attributeName(NSLayoutAttribute a) {
    switch (a) {
    case NSLayoutAttribute::leading: return "leading";
    case NSLayoutAttribute::trailing: return "trailing";
    case NSLayoutAttribute::top: return "top";
    case NSLayoutAttribute::bottom: return "bottom";
    case NSLayoutAttribute::width: return "width";
    case NSLayoutAttribute::height: return "height";
    default: return "other";
    }
}

// "content.top=parent.top", with the two items named by the caller.
std::vector<std::string> relations(const UIView& holder, const AnyObject& content, const AnyObject& parent) {
    std::vector<std::string> lines;
    for (const auto& c : holder.constraints()) {
        const auto name = [&](const AnyObject& item) {
            return item == content ? std::string("content") : item == parent ? std::string("parent") : "other";
        };
        lines.push_back(name(c->firstItem()) + "." + attributeName(c->firstAttribute()) + "=" +
                        name(c->secondItem()) + "." + attributeName(c->secondAttribute()));
    }
    return lines;
}

TEST(ContentViewScrollViewTest, ComesWithItsContentViewPinnedToTheContentArea) {
    auto scrollView = ContentViewScrollView::make({0, 0, 320, 44});
    const auto& content = scrollView->contentView();
    ASSERT_TRUE(content);
    EXPECT_EQ(content->superview(), scrollView);
    EXPECT_FALSE(content->translatesAutoresizingMaskIntoConstraints());
    EXPECT_FALSE(scrollView->translatesAutoresizingMaskIntoConstraints());
    EXPECT_EQ(relations(*scrollView, content, scrollView),
              (std::vector<std::string>{"content.leading=parent.leading", "content.top=parent.top",
                                        "content.bottom=parent.bottom", "content.trailing=parent.trailing"}));
}

TEST(ContentViewScrollViewTest, MatchingADimensionTiesTheContentToTheParent) {
    auto bar = std::make_shared<UIView>(CGRect{0, 0, 320, 44});
    auto scrollView = ContentViewScrollView::make();
    bar->addSubview(scrollView);
    const auto before = bar->constraints().size();

    scrollView->match(*bar, ContentViewScrollView::Dimension::height);
    scrollView->match(*bar, ContentViewScrollView::Dimension::width);

    const auto lines = relations(*bar, scrollView->contentView(), bar);
    ASSERT_EQ(lines.size(), before + 2);
    EXPECT_EQ(lines[before], "content.height=parent.height");
    EXPECT_EQ(lines[before + 1], "content.width=parent.width");
}

// Records whether the scroll view counts as being moved at each callback.
class InteractionProbe : public UIScrollViewDelegate {
public:
    void scrollViewWillBeginDragging(UIScrollView& s) override { seen.push_back(note("drag", s)); }
    void scrollViewWillBeginDecelerating(UIScrollView& s) override { seen.push_back(note("decelerate", s)); }
    void scrollViewDidEndDecelerating(UIScrollView& s) override { seen.push_back(note("rest", s)); }
    void scrollViewWillBeginZooming(UIScrollView& s, UIView*) override { seen.push_back(note("zoom", s)); }
    void scrollViewDidEndZooming(UIScrollView& s, UIView*, CGFloat) override { seen.push_back(note("zoomed", s)); }
    std::vector<std::string> seen;

private:
    static std::string note(const char* when, const UIScrollView& s) {
        return std::string(when) + (ext::isBeingInteracted(s) ? " moving" : " still");
    }
};

TEST(ScrollViewInteractionTest, DraggingDeceleratingAndZoomingCountAsMoving) {
    auto scrollView = ContentViewScrollView::make({0, 0, 320, 44});
    scrollView->setContentSize({1000, 44});
    auto probe = std::make_shared<InteractionProbe>();
    scrollView->setDelegate(probe);
    EXPECT_FALSE(ext::isBeingInteracted(*scrollView));

    scrollView->simulateBeginDragging();
    scrollView->simulateDragging({40, 0});
    EXPECT_TRUE(ext::isBeingInteracted(*scrollView));
    scrollView->simulateEndDragging({2, 0});
    scrollView->simulatePinch(1);

    EXPECT_EQ(probe->seen, (std::vector<std::string>{"drag moving", "decelerate moving", "rest still", "zoom moving",
                                                     "zoomed still"}));
    EXPECT_FALSE(ext::isBeingInteracted(*scrollView));
}

}  // namespace
