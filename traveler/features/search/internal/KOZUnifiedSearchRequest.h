#pragma once

#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZErrorData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZSearch;
class UISearchController;

// The one road of a unified search, shared by the search screen and its
// view model, each of which keeps its own last query.
namespace koz_search {

using SearchResult = KOZRequestResult<KOZSearch>;

// Logs the query masked and sends it cleaned (ext::validSearchQuery) as one
// unified search of every kind, unless it is empty, cleans to nothing or
// equals `lastQuery`; a sent query becomes `lastQuery`. On the main queue the
// answer goes to `deliver` with the cleaned query (the sender holds itself
// weakly in it), then a failure shows the standard alert and, with a channel,
// the first-generation search event reports whether anything was found.
// Returns whether a request was sent.
bool send(std::optional<std::string>& lastQuery, const std::string& query, const std::optional<std::string>& channel,
          std::function<void(const std::string& cleaned, const SearchResult& result)> deliver);

// Gives the results pager of the search controller the failed search's ask-again.
void armAskAgain(const UISearchController* searchController, std::function<void()> askAgain);

// send() for a sender owned by a shared_ptr that keeps its last query in
// `lastQuery` and takes answers in processSearch(result): the answer reaches
// it while it exists and only while the query is still its last one (an
// older query's answer is dropped); a failure forgets the query, so it can
// be asked again, and arms the results pager's askAgain (of the owner's
// resultSearchController()) with it: sent through the owner's search(query) while
// no other search of the owner's is on its way.
template <class Owner>
bool send(const std::shared_ptr<Owner>& owner, std::optional<std::string> Owner::*lastQuery, const std::string& query,
          const std::optional<std::string>& channel) {
    std::weak_ptr<Owner> weak = owner;
    return send((*owner).*lastQuery, query, channel,
                [weak, lastQuery, query](const std::string& cleaned, const SearchResult& result) {
                    auto self = weak.lock();
                    if (!self || (*self).*lastQuery != cleaned) return;
                    if (!result) ((*self).*lastQuery).reset();
                    self->processSearch(result);
                    if (result) return;
                    // Asked again as the user wrote it, which send() cleans again.
                    armAskAgain(self->resultSearchController().get(), [weak, lastQuery, query] {
                        auto owner = weak.lock();
                        if (!owner || (*owner).*lastQuery) return;
                        owner->search(query);
                    });
                });
}

// Whether an answer found anything: a search whose locations, offers,
// reviews, photo reviews and guides are not all empty.
bool hasResults(const SearchResult& result);

// Hands the answer (none: no answer yet) to the results pager of the
// search controller, when it is one, and reloads its pages; anything but a
// failure disarms the pager's askAgain.
void deliver(const UISearchController* searchController, const std::optional<SearchResult>& result);

}  // namespace koz_search
