#pragma once

#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/ui/base/KOZBaseViewModel.h"
#include "traveler/ui/base/KOZPaging.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class KOZPaginationProtocol;
class KOZThemesProtocol;

// The view model of the theme list: asks GET "/themes" one page at a time
// and shows one theme row per theme (later pages append, a first page
// replaces) and a load-more row while pages remain. Every page request shows
// the loading state; every answer ends it, one without data included.
//
// Its pages follow KOZPaging: page 1 replaces a request under way (whose
// answer is then dropped); a further page goes out once, never past the
// total pages; a repeated or empty further page ends paging; a failed one
// is asked again only after the list is scrolled (tableViewDidScroll).
//
// Made with make(); the request completion and the load-more row hold it
// weakly. Main thread only.
class KOZThemeListViewModel : public KOZBaseViewModel, public KOZBaseViewModelProtocol {
public:
    enum class Section { contents = 0, more = 1 };
    static constexpr std::array<Section, 2> allSections{Section::contents, Section::more};
    // The section of a raw value; none outside 0 and 1.
    static std::optional<Section> section(int rawValue);

    static std::shared_ptr<KOZThemeListViewModel> make(const std::shared_ptr<UITableView>& tableView);
    KOZThemeListViewModel();

    std::shared_ptr<KOZPaginationProtocol> pagination() const { return pagination_; }
    void setPagination(std::shared_ptr<KOZPaginationProtocol> value) { pagination_ = std::move(value); }

    void setupDataSource() override;
    // Empties every section and reloads; sends nothing.
    void updateNewValue() override;
    // `firstPage` (the request's page 1) replaces the themes; a further page
    // appends to them.
    virtual void processThemesResult(const KOZRequestResult<KOZThemesProtocol>& result, bool firstPage);
    // Page 1, or with `more` the page after the last one shown, when the
    // paging rule lets one go out.
    virtual void requestThemes(bool more = false);
    // The traveller moved the list: a failed page may be asked again.
    void tableViewDidScroll();
    // Why the last first page failed (set before the state turns loaded);
    // none once one has come.
    const std::optional<KOZErrorData>& loadFailure() const { return loadFailure_; }

private:
    std::shared_ptr<KOZPaginationProtocol> pagination_;
    KOZPaging paging_;
    std::optional<KOZErrorData> loadFailure_;
};
