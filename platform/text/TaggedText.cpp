#include "platform/text/TaggedText.h"

#include <algorithm>
#include <optional>

namespace text {

namespace {

struct TagAt {
    std::string name;
    bool closing = false;
    std::size_t length = 0;
};

// The markup tag starting at `offset` ("<name>" or "</name>" of a known
// name), or none when the bytes there are text.
std::optional<TagAt> taggedTextTagAt(std::string_view marked, std::size_t offset,
                                     const std::vector<std::string>& tagNames) {
    if (marked[offset] != '<') return std::nullopt;
    std::size_t nameStart = offset + 1;
    const bool closing = nameStart < marked.size() && marked[nameStart] == '/';
    if (closing) ++nameStart;
    // Each name is tried where it would stand, so a text full of "<" costs
    // no more than its length times the names.
    for (const std::string& name : tagNames) {
        const std::size_t end = nameStart + name.size();
        if (end < marked.size() && marked[end] == '>' && marked.substr(nameStart, name.size()) == name)
            return TagAt{name, closing, end + 1 - offset};
    }
    return std::nullopt;
}

}  // namespace

std::vector<TaggedRun> taggedRuns(std::string_view marked, const std::vector<std::string>& tagNames) {
    std::vector<TaggedRun> runs;
    // The names open, outermost first, each with how deep it is nested in
    // itself: a run carries each name once, however deep the markup goes.
    std::vector<std::pair<std::string, std::size_t>> open;
    std::vector<std::string> tags;
    std::string pending;
    const auto flush = [&] {
        if (pending.empty()) return;
        if (!runs.empty() && runs.back().tags == tags) runs.back().text += pending;
        else runs.push_back({pending, tags});
        pending.clear();
    };
    std::size_t offset = 0;
    while (offset < marked.size()) {
        const auto tag = taggedTextTagAt(marked, offset, tagNames);
        if (!tag) {
            pending.push_back(marked[offset++]);
            continue;
        }
        offset += tag->length;
        const auto found = std::find_if(open.begin(), open.end(), [&](const auto& entry) { return entry.first == tag->name; });
        if (!tag->closing) {
            if (found != open.end()) {
                ++found->second;
                continue;
            }
            flush();
            open.emplace_back(tag->name, 1);
        } else {
            if (found == open.end() || --found->second > 0) continue;
            flush();
            open.erase(found);
        }
        tags.clear();
        for (const auto& entry : open) tags.push_back(entry.first);
    }
    flush();
    return runs;
}

}  // namespace text
