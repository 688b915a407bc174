// The tagged-text reader over any text a search answer may carry: the runs
// spell the input without its "<em>" and "</em>" tags, none is empty, no two
// neighbours share their tags, only "em" is ever a tag, and nothing is
// markup when no name is asked for.

#include "tests/fuzz/FuzzSupport.h"

#include "platform/text/TaggedText.h"

namespace {

// The input with every "<em>" and "</em>" taken out, left to right.
std::string withoutEmTags(std::string_view input) {
    std::string out;
    std::size_t i = 0;
    while (i < input.size()) {
        if (input.substr(i, 4) == "<em>") {
            i += 4;
        } else if (input.substr(i, 5) == "</em>") {
            i += 5;
        } else {
            out.push_back(input[i++]);
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz::text(data, size);

    const auto runs = text::taggedRuns(input, {"em"});
    std::string spelled;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        FUZZ_CHECK(!runs[i].text.empty(), std::string(input));
        for (const auto& tag : runs[i].tags) FUZZ_CHECK(tag == "em", std::string(input));
        if (i > 0) FUZZ_CHECK(runs[i].tags != runs[i - 1].tags, std::string(input));
        spelled += runs[i].text;
    }
    FUZZ_CHECK(spelled == withoutEmTags(input), std::string(input));

    const auto plain = text::taggedRuns(input, {});
    FUZZ_CHECK(plain.size() == (input.empty() ? 0U : 1U), std::string(input));
    if (!plain.empty()) FUZZ_CHECK(plain[0].text == input && plain[0].tags.empty(), std::string(input));
    return 0;
}
