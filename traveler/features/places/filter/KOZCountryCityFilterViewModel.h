#pragma once

#include "traveler/features/places/KOZPlacesTableViewModel.h"
#include "traveler/request/core/KOZParameters.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class KOZClassificationProtocol;
struct KOZCountryCityFilterViewParam;

// The choices of the offer filter for one list: instant-use offers only (a
// switch), one category (a radio list with "전체" first), any number of
// product tags (chips) and a guide-tour kind (a radio list the screen does
// not show, whose choice is still read and passed on). The choices start
// from the list's query, which is only read; the rows stand in four fixed
// sections (Section). A radio row is marked when its code equals the
// chosen one's. `needUpdateHandler` is told after each switch or chip
// change. Sends nothing. Main thread only; rows hold the model weakly.
class KOZCountryCityFilterViewModel : public KOZPlacesTableViewModel, public KOZBaseViewModelProtocol {
public:
    enum class Section { ignoreWait = 0, category = 1, subCategory = 2, guideTourType = 3 };
    static constexpr std::string_view guideTourKey = "guide_tour";

    // Made through KOZBaseViewModel::make(tableView, viewParam).
    explicit KOZCountryCityFilterViewModel(const KOZCountryCityFilterViewParam& viewParam);

    const std::shared_ptr<KOZClassificationProtocol> classificationNone;
    const std::shared_ptr<KOZClassificationProtocol> classificationGroup;
    const std::shared_ptr<KOZClassificationProtocol> classificationPrivate;

    std::optional<std::vector<std::string>> tags;
    std::optional<std::vector<std::shared_ptr<KOZClassificationProtocol>>> categories;
    bool selectedIsInstance = false;
    std::vector<std::string> selectedTags;
    std::shared_ptr<KOZClassificationProtocol> selectedCategory;
    std::shared_ptr<KOZClassificationProtocol> selectedGuideTourProcessCategory;
    std::shared_ptr<Parameters::OfferList> parameter;
    std::vector<int> foldedSection;
    std::function<void()> needUpdateHandler;
    std::int64_t ignoreWaitConfirmOfferCounts = 0;
    bool isFirstUpdate = true;

    // A new "전체"/"none" classification.
    static std::shared_ptr<KOZClassificationProtocol> makeNone();

    void setupDataSource() override;
    void updateNewValue() override;
    // Builds or refreshes the rows from the choices, reloads, then calls the
    // completion before returning.
    void updateData(const std::function<void()>& completeHandler = nullptr);
    void addRowRadioItems(int sectionIndex, const std::string& title,
                          const std::optional<std::vector<std::shared_ptr<KOZClassificationProtocol>>>& categories);
    // The user chose `category` in the radio list of that section.
    void updateRowRadioItems(int sectionIndex, const std::shared_ptr<KOZClassificationProtocol>& category);
    void addRowTagItems(int sectionIndex, const std::string& title, const std::vector<std::string>& tags);
    void addSwitchItem(int sectionIndex, bool value);
    void addGuideTourProcess();
    void removeGuideTourProcess();
    void fold(int sectionIndex);
    void unfold(int sectionIndex);
    bool isLastSection(int sectionIndex);

    // True while any choice differs from its default.
    bool hasChoice() const;

private:
    std::weak_ptr<KOZCountryCityFilterViewModel> weakSelf();
    int rowCount(int sectionIndex);
    int childCount(int sectionIndex);
};
