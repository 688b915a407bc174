#include "traveler/ui/cells/carousel/offer_list/KOZOfferListFilterButtonCellViewModel.h"

#include "platform/foundation/dates/DateFormatter.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/ui/cells/insetable/KOZFullLabelCollectionViewCell.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 4> kDefaultTexts{"날짜", "필터", "인기순", "카테고리"};

// One day of a "yyyy-MM-dd" text as "M월d일"; none when it does not read.
std::optional<std::string> dayText(std::string_view text) {
    DateFormatter reader;
    reader.setLocale(Locale::enUSPOSIX());
    reader.setCalendar(Calendar(Calendar::Identifier::gregorian));
    reader.setDateFormat("yyyy-MM-dd");
    DateFormatter writer;
    writer.setCalendar(Calendar(Calendar::Identifier::gregorian));
    writer.setDateFormat("MM월d일");
    auto date = reader.date(text);
    if (!date) return std::nullopt;
    std::string written = writer.string(*date);
    if (written.starts_with('0')) written.erase(0, 1);
    return written;
}

}  // namespace

std::string_view OfferListFilterDefaultString::rawValue() const {
    return kDefaultTexts[static_cast<std::size_t>(case_)];
}

std::optional<OfferListFilterDefaultString> OfferListFilterDefaultString::fromRawValue(std::string_view text) {
    for (std::size_t i = 0; i < kDefaultTexts.size(); ++i)
        if (kDefaultTexts[i] == text) return OfferListFilterDefaultString(static_cast<Case>(i));
    return std::nullopt;
}

NSAttributedString KOZOfferListFilterDateButton::attributedString() const {
    std::optional<std::string> start, end;
    if (dateRange) {
        start = dayText(dateRange->start);
        if (dateRange->end && !ext::equalsIgnoreCase(*dateRange->end, dateRange->start)) end = dayText(*dateRange->end);
    }
    if (start && end) return labelBlueStyle().apply(*start + " - " + *end);
    if (start) return labelBlueStyle().apply(*start);
    return labelStyle().apply(OfferListFilterDefaultString::date.rawValue());
}

NSAttributedString KOZOfferListFilterSortButton::attributedString() const {
    return labelStyle().apply(orderString ? std::string_view(*orderString) : OfferListFilterDefaultString::sort.rawValue());
}

NSAttributedString KOZOfferListFilterCategoryButton::attributedString() const {
    return labelStyle().apply(OfferListFilterDefaultString::category.rawValue());
}

NSAttributedString KOZOfferListFilterFilterButton::attributedString() const {
    using Get = Parameters::OfferList::GetParameterType;
    std::size_t count = 0;
    if (parameter) {
        if (parameter->get<bool>(Get::instantlyBooking).value_or(false)) ++count;
        if (parameter->get<std::shared_ptr<KOZClassification>>(Get::category).value_or(nullptr)) ++count;
        if (parameter->get<std::shared_ptr<KOZClassification>>(Get::privateTour).value_or(nullptr)) ++count;
        if (auto tags = parameter->get<std::vector<std::string>>(Get::tags)) count += tags->size();
    }
    const std::string_view title = OfferListFilterDefaultString::filter.rawValue();
    if (count == 0) return labelStyle().apply(title);
    const std::string number = " " + std::to_string(count);
    return TextStyle::join({{title, labelStyle()}, {number, labelBlueStyle()}});
}

KOZOfferListFilterButtonCellViewModel::KOZOfferListFilterButtonCellViewModel(Items chips) : items(std::move(chips)) {
    updateModel();
}

bool KOZOfferListFilterButtonCellViewModel::isShowBadge(const KOZOfferListFilterButtonRule& chip) {
    if (!(chip.type == OfferListFilterDefaultString::category)) return false;
    const auto* category = dynamic_cast<const KOZOfferListFilterCategoryButton*>(&chip);
    if (!category || !category->parameter) return false;
    return category->parameter->category() || category->parameter->themeCategory();
}

NSAttributedString KOZOfferListFilterButtonCellViewModel::chipTitle(std::size_t index) const {
    return items[index] ? items[index]->attributedString() : NSAttributedString();
}

void KOZOfferListFilterButtonCellViewModel::touchChip(std::size_t index) {
    if (items[index] && items[index]->touchHandler) items[index]->touchHandler();
}

std::shared_ptr<KOZFullLabelCollectionViewCellModel> KOZOfferListFilterButtonCellViewModel::makeChip(
    std::size_t index) const {
    const bool badge = items[index] && isShowBadge(*items[index]);
    return std::make_shared<KOZFullLabelCollectionViewCellModel>(chipTitle(index), badge, false, false,
                                                                 KOZFullLabelCollectionViewCellModel::defaultLabelMargin);
}

void KOZOfferListFilterButtonCellViewModel::restyleChip(std::size_t index, CollectionViewCellModel& item) const {
    auto* chip = dynamic_cast<KOZFullLabelCollectionViewCellModel*>(&item);
    if (!chip) return;
    chip->update(chipTitle(index), items[index] && isShowBadge(*items[index]), false, KOZFullLabelCollectionViewCellModel::defaultLabelMargin);
}
