#pragma once

#include "platform/ui/lists/UITableView.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

class KOZCityProtocol;
class UIView;

// What the result pages share: the query mark, the plain list the reviews
// page still is, the no-results view and the offer list link of a city.

// The query a result page holds, and whether the last write changed it:
// writing another query marks it, writing the same one clears the mark.
class KOZSearchResultQuery {
public:
    const std::string& value() const { return value_; }
    bool isChanged() const { return changed_; }
    void set(std::string query);
    // Whether a change was marked; the mark is cleared.
    bool takeChange();

private:
    std::string value_;
    bool changed_ = false;
};

// Puts `table` over all of `root`, with rows of two texts under
// `identifier`, fed and told by the page.
void installSearchResultTable(UIView& root, UITableView& table, const std::string& identifier,
                              std::weak_ptr<UITableViewDataSource> dataSource, std::weak_ptr<UITableViewDelegate> delegate);

// A row of the table with its title and detail text, both replaced.
std::shared_ptr<UITableViewCell> searchResultRow(UITableView& table, const std::string& identifier,
                                                 const IndexPath& indexPath, const std::string& title,
                                                 const std::string& detail);

// The white view a result page lays over its list when a search found
// nothing: "검색 결과가 없습니다." centred near its top. Not yet added anywhere.
std::shared_ptr<UIView> makeSearchEmptyView(const CGRect& bounds);

// The link of the offer list of a tapped city, "koz://offers?city=…&country=…"
// with both key names percent-encoded, so a key name can add no parameter of
// its own; none for a city without a country.
std::optional<std::string> searchCityOffersLink(const KOZCityProtocol& city);
