#pragma once

#include "platform/ui/text/TextStyle.h"
#include "platform/ui/views/UIView.h"
#include "traveler/request/core/KOZParameters.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class DisposeBag;
class NSLayoutConstraint;
class UIButton;
class UIImageView;
class UILabel;

// The small bar floating over the offer list pages: a date, a filter and a
// sort segment, each a button over its label (the first two with an
// icon). It keeps no query of its own: it shows what the screen last passed
// to updateView() and reports taps through the three handlers, read at tap
// time. A date that is not a "yyyy-MM-dd" day counts as none. Made with
// make(); the screen sizes, places and hides it, and the bar lays its
// segments side by side by their pins whenever it lays out or its
// segments' widths change. Main thread only.
class KOZFloatingFilterView : public UIView {
public:
    static constexpr CGFloat calendarWidth = 82;
    static constexpr CGFloat calendarWidthWithDates = 114;
    static constexpr CGFloat filterWidth = 74;
    static constexpr CGFloat filterWidthActive = 87;
    static constexpr CGFloat sortingWidth = 94;

    static std::shared_ptr<KOZFloatingFilterView> make(const CGRect& frame = {});
    explicit KOZFloatingFilterView(const CGRect& frame);
    ~KOZFloatingFilterView() override;

    std::shared_ptr<DisposeBag> disposeBag;
    std::shared_ptr<UIView> contentView;
    std::weak_ptr<UIView> calendarView;
    std::weak_ptr<UIView> filterView;
    std::weak_ptr<UIView> sortingView;
    std::weak_ptr<NSLayoutConstraint> calendarViewConstraintWidth;
    std::weak_ptr<NSLayoutConstraint> filterViewConstraintWidth;
    std::weak_ptr<NSLayoutConstraint> sortingViewConstraintWidth;
    std::function<void()> calendarButtonHandler;
    std::function<void()> filterButtonHandler;
    std::function<void()> sortingButtonHandler;
    std::weak_ptr<UIImageView> calendarIconImageView;
    std::weak_ptr<UILabel> calendarLabel;
    std::weak_ptr<UIImageView> filterIconImageView;
    std::weak_ptr<UILabel> filterLabel;
    std::weak_ptr<UILabel> orderingLabel;
    std::weak_ptr<UIButton> calendarButton;
    std::weak_ptr<UIButton> filterButton;
    std::weak_ptr<UIButton> sortingButton;

    const TextStyle labelStyle;
    const TextStyle labelBlueStyle;
    const TextStyle labelSmallBlueStyle;

    void xibSetup();
    std::shared_ptr<UIView> loadViewFromNib();
    void layoutSubviews() override;
    void updateView(const std::optional<Parameters::OfferList::DateRange>& dateRange,
                    const Parameters::OfferList& parameter, const std::string& orderString);
    void updateCalendar(const std::optional<Parameters::OfferList::DateRange>& dateRange);
    void updateFilter(const Parameters::OfferList& parameter);
    void updateSorting(const std::string& orderString);
};
