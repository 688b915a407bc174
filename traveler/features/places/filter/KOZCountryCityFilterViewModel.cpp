/*
 * Turns the offer filter's choices into table rows and carries the user's changes back into those
 * choices. The constructor takes the starting choices from the query, setupDataSource creates the
 * empty sections, and updateData then fills them; the row builders return quietly when their
 * section does not exist, so that order matters. Switch and chip rows store their new value
 * through a weak reference and then call `needUpdateHandler`, while a radio choice arrives through
 * updateRowRadioItems. Folding and the guide-tour group change a section's items first and then
 * tell the table which rows came or went.
 */
#include "traveler/features/places/filter/KOZCountryCityFilterViewModel.h"

#include "platform/ui/lists/UITableView.h"
#include "traveler/features/places/filter/KOZCountryCityFilterRows.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZRadioTitleTableViewCell.h"
#include "traveler/ui/cells/support/KOZCountryCityFilterTypes.h"

namespace {

constexpr const char* kCategoryTitle = "카테고리";
constexpr const char* kTagTitle = "상품 태그";
constexpr const char* kGuideTourTitle = "가이드 투어 진행방식";

// A null classification gives an empty code, which differs from "none", so hasChoice counts a null
// selection as a choice. The constructor falls back to `classificationNone` rather than leaving a
// null.
std::string filterCode(const std::shared_ptr<KOZClassificationProtocol>& classification) {
    return classification ? classification->code() : std::string();
}

bool isFilterSection(int index) { return index >= 0 && index <= static_cast<int>(KOZCountryCityFilterViewModel::Section::guideTourType); }

}  // namespace

std::shared_ptr<KOZClassificationProtocol> KOZCountryCityFilterViewModel::makeNone() {
    return KOZClassification::make("전체", "none");
}

KOZCountryCityFilterViewModel::KOZCountryCityFilterViewModel(const KOZCountryCityFilterViewParam& viewParam)
    : classificationNone(makeNone()), classificationGroup(KOZClassification::make("그룹 투어", "group")),
      classificationPrivate(KOZClassification::make("단독 프라이빗 투어", "private")), tags(viewParam.tags),
      categories(viewParam.categories), selectedCategory(makeNone()), selectedGuideTourProcessCategory(makeNone()),
      parameter(viewParam.parameter), ignoreWaitConfirmOfferCounts(viewParam.ignoreWaitConfirmOfferCounts) {
    using Get = Parameters::OfferList::GetParameterType;
    if (!parameter) {
        selectedCategory = classificationNone;
        selectedGuideTourProcessCategory = classificationNone;
        return;
    }
    selectedIsInstance = parameter->get<bool>(Get::instantlyBooking).value_or(false);
    // There are two fallbacks: value_or covers a parameter that is absent, the test below one
    // stored as null. A query without a category thus ends with code "none", which marks the "전체"
    // row.
    auto category = parameter->get<std::shared_ptr<KOZClassification>>(Get::category).value_or(nullptr);
    selectedCategory = category ? std::shared_ptr<KOZClassificationProtocol>(category) : classificationNone;
    auto tour = parameter->get<std::shared_ptr<KOZClassification>>(Get::privateTour).value_or(nullptr);
    selectedGuideTourProcessCategory = tour ? std::shared_ptr<KOZClassificationProtocol>(tour) : classificationNone;
    selectedTags = parameter->get<std::vector<std::string>>(Get::tags).value_or(std::vector<std::string>{});
}

// The model must already be owned by a shared pointer, so this cannot be used in the constructor.
// Row handlers capture the weak form because the model's own rows hold them; a strong one would
// keep the model alive through its rows.
std::weak_ptr<KOZCountryCityFilterViewModel> KOZCountryCityFilterViewModel::weakSelf() {
    return std::static_pointer_cast<KOZCountryCityFilterViewModel>(shared_from_this());
}

// Clears first, so a second call adds no duplicates. The indexes run from 0 to 3 in the order of
// Section, which lets its values serve directly as section indexes.
void KOZCountryCityFilterViewModel::setupDataSource() {
    rows().removeAllSections();
    for (int index = 0; index <= static_cast<int>(Section::guideTourType); ++index) rows().addSection(index);
}

// Empties the sections but keeps them and the selections, so a following updateData can rebuild
// the rows with the same choices.
void KOZCountryCityFilterViewModel::updateNewValue() {
    for (const auto& section : rows().sections()) section->removeAll();
    rows().reloadData();
}

int KOZCountryCityFilterViewModel::rowCount(int sectionIndex) {
    auto rowsOf = section(sectionIndex);
    return rowsOf ? static_cast<int>(rowsOf->items.size()) : 0;
}

int KOZCountryCityFilterViewModel::childCount(int sectionIndex) {
    auto rowsOf = section(sectionIndex);
    if (!rowsOf) return 0;
    return static_cast<int>(std::ranges::count_if(rowsOf->items, [](const auto& item) {
        return !std::dynamic_pointer_cast<KOZCountryCityFilterTitleTableViewCellModel>(item);
    }));
}

// Can run repeatedly: tag and switch rows are refreshed in place, while category rows are built
// anew. When tags or categories are missing, the rows their section already holds stay.
void KOZCountryCityFilterViewModel::updateData(const std::function<void()>& completeHandler) {
    const int subCategory = static_cast<int>(Section::subCategory);
    const int category = static_cast<int>(Section::category);
    if (tags && !tags->empty()) {
        addRowTagItems(subCategory, kTagTitle, *tags);
        rows().reloadData();
    }
    addSwitchItem(static_cast<int>(Section::ignoreWait), selectedIsInstance);
    if (categories && !categories->empty()) {
        std::vector<std::shared_ptr<KOZClassificationProtocol>> list{classificationNone};
        list.insert(list.end(), categories->begin(), categories->end());
        addRowRadioItems(category, kCategoryTitle, list);
    } else if (auto table = tableView()) {
        table->reloadSections({category}, UITableViewRowAnimation::none);
    }
    // Must follow the building of the rows, since this is what marks the chosen one. Passing
    // `selectedCategory` stores it back into itself, so the choice does not change.
    updateRowRadioItems(category, selectedCategory);
    rows().reloadData();
    isFirstUpdate = false;
    if (completeHandler) completeHandler();
}

// An existing switch row gets just the new state; its offer count and handler remain those it was
// created with.
void KOZCountryCityFilterViewModel::addSwitchItem(int sectionIndex, bool value) {
    auto rowsOf = section(sectionIndex);
    if (!rowsOf) return;
    auto first = rowsOf->items.empty()
                     ? nullptr
                     : std::dynamic_pointer_cast<KOZFilterIgnoreWaitTableViewCellModel>(rowsOf->items.front());
    if (first) {
        first->set(value);
    } else {
        auto weak = weakSelf();
        rowsOf->append(std::make_shared<KOZFilterIgnoreWaitTableViewCellModel>(
            value, ignoreWaitConfirmOfferCounts, [weak](bool state) {
                auto self = weak.lock();
                if (!self) return;
                // Stored before the handler runs, so the handler reads the new value.
                self->selectedIsInstance = state;
                if (self->needUpdateHandler) self->needUpdateHandler();
            }));
    }
    if (auto table = tableView()) table->reloadSections({sectionIndex}, UITableViewRowAnimation::none);
}

// Replaces the section's rows with a title and one radio row per classification. A missing list
// leaves no rows, not even the title, and reloads the section; with a list the table is not told,
// so the caller must insert or reload the rows.
void KOZCountryCityFilterViewModel::addRowRadioItems(
    int sectionIndex, const std::string& title,
    const std::optional<std::vector<std::shared_ptr<KOZClassificationProtocol>>>& list) {
    auto rowsOf = section(sectionIndex);
    if (!rowsOf) return;
    rowsOf->removeAll();
    if (!list) {
        if (auto table = tableView()) table->reloadSections({sectionIndex}, UITableViewRowAnimation::none);
        return;
    }
    rowsOf->append(std::make_shared<KOZCountryCityFilterTitleTableViewCellModel>(title, 0, false, false));
    std::shared_ptr<KOZCountryCityFilterTableViewModel> last;
    for (const auto& classification : *list) {
        last = std::make_shared<KOZCountryCityFilterTableViewModel>(classification);
        rowsOf->append(last);
    }
    // For the three guide-tour kinds this is row 3, as the title takes row 0. An empty list leaves
    // the title alone and nothing to mark.
    if (last) last->setIsLast(true);
}

// Moves the mark and stores the choice for the two radio sections. It does not call
// `needUpdateHandler`, so a caller that wants a reaction must trigger it.
void KOZCountryCityFilterViewModel::updateRowRadioItems(int sectionIndex,
                                                         const std::shared_ptr<KOZClassificationProtocol>& category) {
    auto rowsOf = section(sectionIndex);
    if (!rowsOf) return;
    const std::string code = filterCode(category);
    for (const auto& item : rowsOf->items) {
        if (auto radio = std::dynamic_pointer_cast<KOZCountryCityFilterTableViewModel>(item))
            radio->setIsSelected(filterCode(radio->category) == code);
    }
    if (sectionIndex == static_cast<int>(Section::category)) selectedCategory = category;
    else if (sectionIndex == static_cast<int>(Section::guideTourType)) selectedGuideTourProcessCategory = category;
    if (auto table = tableView()) table->reloadSections({sectionIndex}, UITableViewRowAnimation::none);
}

void KOZCountryCityFilterViewModel::addRowTagItems(int sectionIndex, const std::string& title,
                                                    const std::vector<std::string>& list) {
    auto rowsOf = section(sectionIndex);
    if (!rowsOf) return;
    auto head = rowsOf->items.empty()
                    ? nullptr
                    : std::dynamic_pointer_cast<KOZCountryCityFilterTitleTableViewCellModel>(rowsOf->items.front());
    if (head) head->set(title, 0, false, false);
    else rowsOf->append(std::make_shared<KOZCountryCityFilterTitleTableViewCellModel>(title, 0, false, false));
    // A section listed in `foldedSection` gets its title refreshed and no chips. fold and unfold
    // do not change that list, so the index has to be gone from it before unfold can bring the
    // chips back.
    if (std::ranges::find(foldedSection, sectionIndex) != foldedSection.end()) return;
    if (rowsOf->items.size() >= 2) {
        if (auto chips = std::dynamic_pointer_cast<KOZSelectTagsTableViewCellModel>(rowsOf->items[1]))
            chips->set(list, selectedTags);
        return;
    }
    auto weak = weakSelf();
    rowsOf->append(std::make_shared<KOZSelectTagsTableViewCellModel>(
        list, selectedTags, [weak](const std::vector<std::string>& chosen) {
            auto self = weak.lock();
            if (!self) return;
            self->selectedTags = chosen;
            if (self->needUpdateHandler) self->needUpdateHandler();
        }));
}

void KOZCountryCityFilterViewModel::addGuideTourProcess() {
    const int tour = static_cast<int>(Section::guideTourType);
    if (rowCount(tour) > 0) return;
    addRowRadioItems(tour, kGuideTourTitle,
                     std::vector<std::shared_ptr<KOZClassificationProtocol>>{classificationNone, classificationGroup,
                                                                             classificationPrivate});
    // The section already holds its four rows, so the paths are rows 0 to 3. A table view checks
    // after an update that its row count grew by the number inserted, hence the items change
    // before the table is told.
    if (auto table = tableView()) {
        std::vector<IndexPath> paths;
        for (int row = 0; row < rowCount(tour); ++row) paths.push_back(IndexPath{row, tour});
        table->beginUpdates();
        table->insertRows(paths, UITableViewRowAnimation::middle);
        table->endUpdates();
    }
    // Comes after the insertion because it reloads the section, whose new rows the table must know
    // by then.
    updateRowRadioItems(tour, selectedGuideTourProcessCategory);
}

void KOZCountryCityFilterViewModel::removeGuideTourProcess() {
    const int tour = static_cast<int>(Section::guideTourType);
    const int count = rowCount(tour);
    if (count == 0) return;
    section(tour)->removeAll();
    // The choice goes with its rows, so hasChoice stops counting it.
    selectedGuideTourProcessCategory = makeNone();
    if (auto table = tableView()) {
        std::vector<IndexPath> paths;
        for (int row = 0; row < count; ++row) paths.push_back(IndexPath{row, tour});
        table->beginUpdates();
        table->deleteRows(paths, UITableViewRowAnimation::automatic);
        table->endUpdates();
    }
}

void KOZCountryCityFilterViewModel::fold(int sectionIndex) {
    if (!isFilterSection(sectionIndex)) return;
    auto rowsOf = section(sectionIndex);
    if (!rowsOf || rowsOf->items.size() <= 1) return;
    const int children = childCount(sectionIndex);
    const int removed = static_cast<int>(rowsOf->items.size()) - 1;
    rowsOf->items.resize(1);
    if (auto table = tableView()) {
        std::vector<IndexPath> paths;
        // Row 0 stays, so the paths start at 1: a title with four children gives children 4,
        // removed 4 and rows 1 to 4. A first item that is not a title would be counted as a child
        // too, and the smaller number then keeps the paths within the removed rows.
        for (int row = 1; row <= std::min(children, removed); ++row) paths.push_back(IndexPath{row, sectionIndex});
        table->beginUpdates();
        table->deleteRows(paths, UITableViewRowAnimation::automatic);
        table->endUpdates();
    }
}

void KOZCountryCityFilterViewModel::unfold(int sectionIndex) {
    if (!isFilterSection(sectionIndex)) return;
    const int before = rowCount(sectionIndex);
    if (tags && !tags->empty()) addRowTagItems(sectionIndex, kTagTitle, *tags);
    // A folded tag section goes from 1 row to 2 when its chips return, so one path, row 1, is
    // inserted. With the chips already there the difference is 0 and nothing is inserted.
    const int added = rowCount(sectionIndex) - before;
    auto table = tableView();
    if (table && added > 0) {
        std::vector<IndexPath> paths;
        for (int row = before; row < before + added; ++row) paths.push_back(IndexPath{row, sectionIndex});
        table->beginUpdates();
        table->insertRows(paths, UITableViewRowAnimation::automatic);
        table->endUpdates();
    }
    if (table && rowCount(sectionIndex) > 0) {
        table->reloadRows({IndexPath{0, sectionIndex}}, UITableViewRowAnimation::none);
        if (isLastSection(sectionIndex))
            table->scrollToRow(IndexPath{0, sectionIndex}, UITableViewScrollPosition::middle, true);
    }
}

// Looks one section ahead: the tag section (2) counts as last while the guide-tour section (3) is
// empty.
bool KOZCountryCityFilterViewModel::isLastSection(int sectionIndex) {
    const int next = sectionIndex + 1;
    if (next >= static_cast<int>(rows().sections().size())) return true;
    return rowCount(next) == 0;
}

bool KOZCountryCityFilterViewModel::hasChoice() const {
    return selectedIsInstance || filterCode(selectedCategory) != "none" || !selectedTags.empty() ||
           filterCode(selectedGuideTourProcessCategory) != "none";
}
