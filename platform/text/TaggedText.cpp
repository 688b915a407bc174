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
    const std::size_t end = marked.find('>', nameStart);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view name = marked.substr(nameStart, end - nameStart);
    if (std::find(tagNames.begin(), tagNames.end(), name) == tagNames.end()) return std::nullopt;
    return TagAt{std::string(name), closing, end + 1 - offset};
}

}  // namespace

std::vector<TaggedRun> taggedRuns(std::string_view marked, const std::vector<std::string>& tagNames) {
    std::vector<TaggedRun> runs;
    std::vector<std::string> open;
    std::string pending;
    const auto flush = [&] {
        if (pending.empty()) return;
        if (!runs.empty() && runs.back().tags == open) runs.back().text += pending;
        else runs.push_back({pending, open});
        pending.clear();
    };
    std::size_t offset = 0;
    while (offset < marked.size()) {
        const auto tag = taggedTextTagAt(marked, offset, tagNames);
        if (!tag) {
            pending.push_back(marked[offset++]);
            continue;
        }
        flush();
        offset += tag->length;
        if (!tag->closing) {
            open.push_back(tag->name);
            continue;
        }
        const auto innermost = std::find(open.rbegin(), open.rend(), tag->name);
        if (innermost != open.rend()) open.erase(std::next(innermost).base());
    }
    flush();
    return runs;
}

}  // namespace text
