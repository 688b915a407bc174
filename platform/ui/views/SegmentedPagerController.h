#pragma once

#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIScrollView.h"

#include <map>
#include <memory>
#include <string>

class ParallaxHeader;
class ParallaxScrollView;
class SegmentedControl;

// A screen of paged child screens under a header area and a segmented
// control of their titles. Its view holds one ParallaxScrollView (the
// content view) that carries, from the top, the header's view, the control
// and the pager, a horizontally paging scroll view with one page per child.
//
// A subclass answers the data-source requests below; the base asks them
// when the screen first comes on screen (or on reloadData()). Page screens
// are made one at a time, when a page is first shown: by default the
// destination of the page segue the subclass names (prefix + index, see
// UIStoryboardSegue), after prepare(segue, index) has run; a segue that is
// not registered leaves the page empty. A made page is kept as a child and
// never made again.
//
// The user moves between pages by tapping a segment or by swiping the pager;
// code moves with showPage(index, animated). Indexes out of range are
// ignored. Main thread only.
class SegmentedPagerController : public UIViewController {
public:
    // Page segue identifiers are this prefix followed by the decimal index.
    static constexpr const char* pageSegueIdentifierPrefix = "koz_page_";
    static std::string pageSegueIdentifier(int index);

    SegmentedPagerController() = default;

    // --- data source
    virtual int numberOfPages() { return 0; }
    virtual std::string titleForPage(int index) { return std::to_string(index); }
    virtual std::string segueIdentifierForPage(int index) { return pageSegueIdentifier(index); }
    // The page segue's destination; null when none is registered.
    virtual std::shared_ptr<UIViewController> viewControllerForPage(int index);
    virtual CGFloat heightForSegmentedControl() { return 44; }
    // Told after the user or the code moved to a page.
    virtual void didShowPage(int index) { (void)index; }

    // --- parts (made when the view loads)
    const std::shared_ptr<ParallaxScrollView>& contentView() const { return contentView_; }
    std::shared_ptr<ParallaxHeader> parallaxHeader() const;
    const std::shared_ptr<SegmentedControl>& segmentedControl() const { return segmentedControl_; }
    const std::shared_ptr<UIScrollView>& pager() const { return pager_; }

    // Asks the data source again; made pages are dropped.
    void reloadData();
    void showPage(int index, bool animated);
    // The page shown, -1 before there is one.
    int selectedPage() const { return selectedPage_; }
    // The screen of a page once it has been made, else null.
    std::shared_ptr<UIViewController> pageViewController(int index) const;
    int pageCount() const { return pageCount_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    class PagerScrollDelegate;

    void layoutPages();
    void loadPage(int index);
    void pagerCameToRest();
    void segmentChosen(int index);

    std::shared_ptr<ParallaxScrollView> contentView_;
    std::shared_ptr<SegmentedControl> segmentedControl_;
    std::shared_ptr<UIScrollView> pager_;
    std::shared_ptr<PagerScrollDelegate> pagerDelegate_;
    std::map<int, std::shared_ptr<UIViewController>> pages_;
    int pageCount_ = 0;
    int selectedPage_ = -1;
    bool loaded_ = false;
};
