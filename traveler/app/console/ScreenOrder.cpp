/*
 * Merges the nodes of a screen walk into top-to-bottom order, then settles which name reaches
 * which control. readingOrder() compares frames such as placeOnScreen() yields, so its nodes and
 * places must match index for index. numberAsPrinted() counts in node order and therefore belongs
 * after the last reordering. The three that reorder or rename work in place on the caller's data,
 * and no state outlives a call.
 */
#include "traveler/app/console/ScreenOrder.h"

#include "platform/ui/views/UIView.h"
#include "traveler/app/console/ScreenPrinter.h"
#include "traveler/app/console/ScreenWalk.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace screen_order {

std::optional<CGRect> placeOnScreen(const UIView& view) {
    for (const UIView* at = &view; at; at = at->superview().get()) {
        const CGSize size = at->bounds().size;
        if (size.width <= 0 || size.height <= 0) return std::nullopt;
    }
    // A null target converts to window coordinates, so frames under different parents can be
    // compared.
    return view.convert(view.bounds(), static_cast<const UIView*>(nullptr));
}

// A merge of runs: only their next entries are compared, so an entry never passes those before it
// in its own run. `runStarts` must ascend and begin at `first`, or the nodes between would be left
// out.
void readingOrder(std::vector<ScreenNode>& nodes, std::vector<std::optional<CGRect>>& places, std::size_t first,
                  const std::vector<std::pair<std::size_t, std::optional<CGRect>>>& runStarts, int depth) {
    struct Entry {
        std::size_t begin, end;
        std::optional<CGRect> at;
    };
    std::vector<std::vector<Entry>> runs;
    for (std::size_t r = 0; r < runStarts.size(); ++r) {
        const std::size_t end = r + 1 < runStarts.size() ? runStarts[r + 1].first : nodes.size();
        std::vector<Entry> entries;
        // Before its first place, a run stands where its view does.
        std::optional<CGRect> last = runStarts[r].second;
        for (std::size_t i = runStarts[r].first; i < end; ++i) {
            // With `depth` 1, nodes at depths 1, 2, 2, 1 make two entries, the first holding three
            // nodes. A deeper node that opens a run has no entry to join and starts one.
            if (nodes[i].depth > depth && !entries.empty()) {
                entries.back().end = i + 1;
                continue;
            }
            if (places[i]) last = places[i];
            entries.push_back({i, i + 1, last});
        }
        if (!entries.empty()) runs.push_back(std::move(entries));
    }
    if (runs.size() < 2) return;
    std::vector<ScreenNode> ordered(nodes.begin(), nodes.begin() + static_cast<std::ptrdiff_t>(first));
    std::vector<std::optional<CGRect>> orderedPlaces(places.begin(), places.begin() + static_cast<std::ptrdiff_t>(first));
    std::vector<std::size_t> next(runs.size(), 0);
    const auto before = [](const CGRect& a, const CGRect& b) {
        // Tops of 100 and 100.4 count as one row, so the left edge decides. With left edges that
        // close too, neither is before the other and the run met first keeps its turn.
        if (std::abs(a.minY() - b.minY()) > 0.5) return a.minY() < b.minY();
        return a.minX() < b.minX() - 0.5;
    };
    for (;;) {
        // The highest placed entry next, unless a run met before its own
        // has an entry next that stands nowhere known.
        std::optional<std::size_t> pick;
        for (std::size_t r = 0; r < runs.size(); ++r)
            if (next[r] < runs[r].size() && runs[r][next[r]].at &&
                (!pick || before(*runs[r][next[r]].at, *runs[*pick][next[*pick]].at)))
                pick = r;
        // With no placed entry left this searches all runs, so unplaced ones still come out;
        // `pick` stays empty only once every run is drained.
        for (std::size_t r = 0; r < pick.value_or(runs.size()); ++r)
            if (next[r] < runs[r].size() && !runs[r][next[r]].at) {
                pick = r;
                break;
            }
        if (!pick) break;
        const Entry& entry = runs[*pick][next[*pick]++];
        for (std::size_t i = entry.begin; i < entry.end; ++i) {
            ordered.push_back(std::move(nodes[i]));
            orderedPlaces.push_back(places[i]);
        }
    }
    nodes = std::move(ordered);
    places = std::move(orderedPlaces);
}

void numberAsPrinted(ScreenWalkResult& result) {
    const auto unnamed = [](const std::string& index) {
        return index.size() > 1 && index[0] == ':' &&
               std::all_of(index.begin() + 1, index.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    std::vector<std::pair<std::string, std::string>> renamed;
    for (auto& node : result.nodes) {
        if (!unnamed(node.index)) continue;
        renamed.emplace_back(node.index, ":" + std::to_string(renamed.size() + 1));
        node.index = renamed.back().second;
    }
    // Each tap is looked up once, by its old number: where ":2" and ":1" swap, a tap ":2" becomes
    // ":1" and is not carried on to ":2".
    for (auto& tap : result.taps) {
        const auto found =
            std::find_if(renamed.begin(), renamed.end(), [&](const auto& pair) { return pair.first == tap.index; });
        if (found != renamed.end()) tap.index = found->second;
    }
}

void keepUniqueWords(std::vector<Tappable>& taps) {
    // Texts compare as they are named, in their printed form.
    const auto named = [&](const Tappable& word) {
        const std::string name = ScreenPrinter::oneLine(word.label);
        const auto same = [&](const std::string& text) { return ScreenPrinter::oneLine(text) == name; };
        return std::any_of(taps.begin(), taps.end(), [&](const Tappable& other) {
            if (&other == &word) return false;
            return same(other.label) || other.identifier == name ||
                   std::any_of(other.parts.begin(), other.parts.end(), same);
        });
    };
    // All marks are made before anything is erased; otherwise the first of two twins would go and
    // the second, then alone, would stay.
    std::vector<bool> drop(taps.size());
    for (std::size_t i = 0; i < taps.size(); ++i) drop[i] = taps[i].throughText && named(taps[i]);
    std::size_t at = 0;
    std::erase_if(taps, [&](const Tappable&) { return drop[at++]; });
}

}  // namespace screen_order
