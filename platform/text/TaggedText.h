#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text that marks spans with simple tags, as search answers mark the matched
// words ("<em>오사카</em> 야경"), read as runs of plain text, each with the
// tags open around it (outermost first).
//
// Only the tag names asked for are markup: "<name>" opens a span and
// "</name>" closes it; a span opened inside one of the same name only goes
// one deeper, so each run lists a name once (in the order the open spans
// began). Tags carry no attributes and names are compared exactly. Anything else is text: an
// unknown tag ("<b>"), a lone "<" or an unfinished "<em". Bad markup never
// fails: a closing tag with nothing open is dropped, and a span left open
// runs to the end of the text. Neighbouring runs under the same tags are one
// run; empty runs are left out. Bytes are kept as given. Time and memory
// grow with the text's length times the names asked for. Pure; any thread.
namespace text {

struct TaggedRun {
    std::string text;
    std::vector<std::string> tags;

    friend bool operator==(const TaggedRun&, const TaggedRun&) = default;
};

std::vector<TaggedRun> taggedRuns(std::string_view marked, const std::vector<std::string>& tagNames);

}  // namespace text
