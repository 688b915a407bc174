#pragma once

#include "traveler/request/core/KOZParameters.h"
#include "traveler/ui/cells/carousel/offer_list/KOZOfferListChipRow.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A filter chip's kind, whose raw value is its default text.
class OfferListFilterDefaultString {
public:
    enum class Case : std::uint8_t { date, filter, sort, category };
    constexpr OfferListFilterDefaultString(Case value) : case_(value) {}
    static const OfferListFilterDefaultString date, filter, sort, category;
    constexpr Case caseValue() const { return case_; }
    std::string_view rawValue() const;
    static std::optional<OfferListFilterDefaultString> fromRawValue(std::string_view text);
    friend constexpr bool operator==(OfferListFilterDefaultString a, OfferListFilterDefaultString b) {
        return a.case_ == b.case_;
    }

private:
    Case case_;
};

inline constexpr OfferListFilterDefaultString OfferListFilterDefaultString::date{Case::date};
inline constexpr OfferListFilterDefaultString OfferListFilterDefaultString::filter{Case::filter};
inline constexpr OfferListFilterDefaultString OfferListFilterDefaultString::sort{Case::sort};
inline constexpr OfferListFilterDefaultString OfferListFilterDefaultString::category{Case::category};

// One chip of the filter row: its kind, the owner's tap handler and its
// title, built afresh from the chip's state on every call.
class KOZOfferListFilterButtonRule {
public:
    virtual ~KOZOfferListFilterButtonRule() = default;
    OfferListFilterDefaultString type = OfferListFilterDefaultString::date;
    std::function<void()> touchHandler;
    virtual NSAttributedString attributedString() const = 0;

protected:
    KOZOfferListFilterButtonRule(OfferListFilterDefaultString type, std::function<void()> touchHandler)
        : type(type), touchHandler(std::move(touchHandler)) {}
};

// The travel-date chip: "5월3일", "5월3일 - 10월12일" in blue, or "날짜" in
// gray. Dates are read as "yyyy-MM-dd" (Gregorian, POSIX) and written
// "M월d일"; a start that does not read counts as no date, an end that does
// not read or equals the start as no end.
class KOZOfferListFilterDateButton : public KOZOfferListFilterButtonRule {
public:
    KOZOfferListFilterDateButton(std::optional<Parameters::OfferList::DateRange> dateRange,
                                 std::function<void()> touchHandler)
        : KOZOfferListFilterButtonRule(OfferListFilterDefaultString::date, std::move(touchHandler)),
          dateRange(std::move(dateRange)) {}
    std::optional<Parameters::OfferList::DateRange> dateRange;
    void update(std::optional<Parameters::OfferList::DateRange> value) { dateRange = std::move(value); }
    NSAttributedString attributedString() const override;
};

// The sort chip: the owner's label of the current order, else "인기순";
// always gray.
class KOZOfferListFilterSortButton : public KOZOfferListFilterButtonRule {
public:
    KOZOfferListFilterSortButton(std::optional<std::string> orderString, std::function<void()> touchHandler)
        : KOZOfferListFilterButtonRule(OfferListFilterDefaultString::sort, std::move(touchHandler)),
          orderString(std::move(orderString)) {}
    std::optional<std::string> orderString;
    void update(std::optional<std::string> value) { orderString = std::move(value); }
    NSAttributedString attributedString() const override;
};

// The category chip: always "카테고리"; it shows the badge while the list has
// a category or a theme category.
class KOZOfferListFilterCategoryButton : public KOZOfferListFilterButtonRule {
public:
    KOZOfferListFilterCategoryButton(std::shared_ptr<Parameters::OfferList> parameter,
                                     std::function<void()> touchHandler)
        : KOZOfferListFilterButtonRule(OfferListFilterDefaultString::category, std::move(touchHandler)),
          parameter(std::move(parameter)) {}
    std::shared_ptr<Parameters::OfferList> parameter;
    void update(std::shared_ptr<Parameters::OfferList> value) { parameter = std::move(value); }
    NSAttributedString attributedString() const override;
};

// The filter-count chip: "필터", followed by a blue space and the number of
// active filters (instant booking, category, private tour, each tag) when
// there are any. The theme category does not count.
class KOZOfferListFilterFilterButton : public KOZOfferListFilterButtonRule {
public:
    KOZOfferListFilterFilterButton(std::shared_ptr<Parameters::OfferList> parameter,
                                   std::function<void()> touchHandler)
        : KOZOfferListFilterButtonRule(OfferListFilterDefaultString::filter, std::move(touchHandler)),
          parameter(std::move(parameter)) {}
    std::shared_ptr<Parameters::OfferList> parameter;
    void update(std::shared_ptr<Parameters::OfferList> value) { parameter = std::move(value); }
    NSAttributedString attributedString() const override;
};

// The filter button row of the hot-deal, guesthouse and theme offer lists:
// one bordered chip per filter, in the owner's order. The owner keeps the
// row, updates its chips on a filter change and calls updateModel().
class KOZOfferListFilterButtonCellViewModel : public KOZOfferListChipRow {
public:
    using Items = std::vector<std::shared_ptr<KOZOfferListFilterButtonRule>>;

    explicit KOZOfferListFilterButtonCellViewModel(Items items);

    Items items;

    // Whether the chip shows the badge: a category chip whose list has a
    // category or a theme category.
    static bool isShowBadge(const KOZOfferListFilterButtonRule& chip);

protected:
    std::size_t chipCount() const override { return items.size(); }
    NSAttributedString chipTitle(std::size_t index) const override;
    void touchChip(std::size_t index) override;
    std::shared_ptr<KOZFullLabelCollectionViewCellModel> makeChip(std::size_t index) const override;
    void restyleChip(std::size_t index, CollectionViewCellModel& item) const override;
};
