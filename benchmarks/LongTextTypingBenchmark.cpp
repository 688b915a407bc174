// Typing a text a hundred times longer than a long one, key after key as the
// console's `type` command types (benchmarks/TypingRun.h), signed in as the
// fixture traveller: 400,000 Hangul syllables ("가") into the review form's
// text (the second step of reviewing a finished trip) and into the chat
// composer of the chat with the fixture guide. Each row is the CPU time of
// the last 1,000 keys, typed onto 399,000 syllables, over that of the 1,000
// keys that bring the text to 4,000: a key must cost what it types, not what
// the text already holds. One typing per row (each is long).
//
//   bench_LongTextTypingBenchmark                                both rows
//   bench_LongTextTypingBenchmark --once review|composer [COUNT]  one typing: "anchor last" ms
#include "benchmarks/TypingRun.h"

#include <cstdlib>
#include <string>

namespace {

constexpr long kSyllables = 400000;
constexpr long kAnchor = 4000;

const koz_bench::TypingScene kReview{
    true, {"open koz://reservations/9101/reviews/create", "tap review.star.5", "tap 다음"}, "review.text"};
const koz_bench::TypingScene kComposer{true, {"tap 메시지", "tap 김가이드"}, "chat.composer"};

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--once" && argc > 2) {
        const std::string input = argv[2];
        const long count = argc > 3 ? std::atol(argv[3]) : kSyllables;
        if (input != "review" && input != "composer") return 1;
        return koz_bench::typeLongOnce(KOZ_FIXTURE_API, input == "review" ? kReview : kComposer, {"가"}, count,
                                       kAnchor);
    }
    bool reached = koz_bench::typingRow(argv[0], "--once review",
                                        "review text: last 1,000 of 400,000 typed (the 1,000 to 4,000), CPU", 1,
                                        "the 1,000 to 4,000");
    reached = koz_bench::typingRow(argv[0], "--once composer",
                                   "chat composer: last 1,000 of 400,000 typed (the 1,000 to 4,000), CPU", 1,
                                   "the 1,000 to 4,000") &&
              reached;
    return reached ? 0 : 1;
}
