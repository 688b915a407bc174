/*
 * Checks a batch of list changes against the section and item counts before and after it, and
 * throws std::logic_error at the first contradiction. Deletes and reloads are read as positions in
 * the old list, inserts as positions in the new one. The order of checks matters: ranges and the
 * section total come first, because pairing old with new sections and then comparing their item
 * counts relies on them. What comes back is that pairing, in both directions.
 */
#include "platform/ui/lists/ListUpdateCheck.h"

#include <stdexcept>
#include <string>

namespace {

[[noreturn]] void fail(const std::string& why) { throw std::logic_error("Invalid update: " + why); }

std::string itemText(const ListUpdateNames& names, const IndexPath& path) {
    return std::string(names.item) + " " + std::to_string(path.row) + " of section " + std::to_string(path.section);
}

// The section is tested before it is used as an index, so negative or too large sections are
// answered with false. With counts {2, 0}, row 1 of section 0 exists and row 0 of section 1 does
// not.
bool exists(const IndexPath& path, const std::vector<int>& counts) {
    return path.section >= 0 && path.section < static_cast<int>(counts.size()) && path.row >= 0 &&
           path.row < counts[path.section];
}

void checkSections(const std::set<int>& sections, int count, std::string_view verb, std::string_view side) {
    for (int s : sections)
        if (s < 0 || s >= count)
            fail("attempt to " + std::string(verb) + " section " + std::to_string(s) + ", but there are only " +
                 std::to_string(count) + " sections " + std::string(side) + " the update");
}

void checkItems(const std::set<IndexPath>& paths, const std::vector<int>& counts, std::string_view verb,
                std::string_view side, const ListUpdateNames& names) {
    for (const auto& path : paths)
        if (!exists(path, counts))
            fail("attempt to " + std::string(verb) + " " + itemText(names, path) + " which does not exist " +
                 std::string(side) + " the update");
}

}  // namespace

ListSectionMap checkListUpdate(const ListUpdate& p, const std::vector<int>& oldCounts,
                               const std::vector<int>& newCounts, const ListUpdateNames& names) {
    const int oldSections = static_cast<int>(oldCounts.size());
    const int newSections = static_cast<int>(newCounts.size());
    checkSections(p.deleteSections, oldSections, "delete", "before");
    checkSections(p.reloadSections, oldSections, "reload", "before");
    checkItems(p.deleteItems, oldCounts, "delete", "before", names);
    checkItems(p.reloadItems, oldCounts, "reload", "before", names);

    // Reloads don't count here, as they leave the number of sections alone. 3 sections with 1
    // deleted and 2 inserted must give 4.
    const int expectedSections =
        oldSections - static_cast<int>(p.deleteSections.size()) + static_cast<int>(p.insertSections.size());
    if (newSections != expectedSections)
        fail("invalid number of sections. The number of sections contained in the " + std::string(names.view) +
             " after the update (" + std::to_string(newSections) + ") must be equal to the number of sections " +
             "contained in the " + std::string(names.view) + " before the update (" + std::to_string(oldSections) +
             "), plus or minus the number of sections inserted or deleted (" +
             std::to_string(p.insertSections.size()) + " inserted, " + std::to_string(p.deleteSections.size()) +
             " deleted)");
    // Inserts name places in the finished list, so they are held against the new counts; an item
    // may therefore go into a section inserted by the same update.
    checkSections(p.insertSections, newSections, "insert", "after");
    checkItems(p.insertItems, newCounts, "insert", "after", names);

    // -1 marks a section without a partner: an inserted one in oldOf, a deleted one in newOf.
    ListSectionMap map{std::vector<int>(newSections, -1), std::vector<int>(oldSections, -1)};
    int old = 0;
    // Surviving sections keep their order, so the next new section that wasn't inserted takes the
    // next old one that wasn't deleted. With 3 sections, 0 deleted and 1 inserted, oldOf becomes
    // {1, -1, 2} and newOf {-1, 0, 2}. The total checked above makes both sides run out together.
    for (int n = 0; n < newSections; ++n) {
        if (p.insertSections.contains(n)) continue;
        while (old < oldSections && p.deleteSections.contains(old)) ++old;
        if (old < oldSections) {
            map.oldOf[n] = old;
            map.newOf[old] = n;
            ++old;
        }
    }

    for (int n = 0; n < newSections; ++n) {
        const int o = map.oldOf[n];
        // Inserted sections have no old count to compare with, and a reloaded one may change its
        // count freely. The reload set holds old numbers, hence the lookup by o and not n.
        if (o < 0 || p.reloadSections.contains(o)) continue;
        int inserted = 0, deleted = 0;
        // Inserted items are matched by the section's new number and deleted ones by its old
        // number, which differ once sections before it come or go. A section of 5 with 2 inserted
        // and 1 deleted must now hold 6; reloaded items change nothing. Deletes inside a deleted
        // section are never counted, since no new section maps to it.
        for (const auto& r : p.insertItems) inserted += r.section == n;
        for (const auto& r : p.deleteItems) deleted += r.section == o;
        if (newCounts[n] != oldCounts[o] + inserted - deleted)
            fail("invalid number of " + std::string(names.items) + " in section " + std::to_string(n) + ". The number of " +
                 std::string(names.items) + " contained in an existing section after the update (" +
                 std::to_string(newCounts[n]) + ") must be equal to the number of " + std::string(names.items) +
                 " contained in that section before the update (" + std::to_string(oldCounts[o]) +
                 "), plus or minus the number of " + std::string(names.items) + " inserted or deleted from that " +
                 "section (" + std::to_string(inserted) + " inserted, " + std::to_string(deleted) + " deleted)");
    }
    return map;
}
