// Typing into the one-line fields of the e-mail login (logged out, reached
// as a traveller reaches it: an offer's purchase button, then the e-mail
// login), key after key as the console's `type` command types
// (benchmarks/TypingRun.h): 40,000 Latin letters without a space (the
// alphabet over and over), far wider than the field. Two rows, the e-mail
// field and the password field (secure entry), each the CPU time of the last
// 1,000 keys over that of the first 1,000. A third row clears 20,000 letters
// from the e-mail field as the console's `clear` does, key after key: the
// CPU time of the 1,000 deletes from the longest text over that of the
// 1,000 from the shortest (deleting shortens the text, so a cost that grows
// with the text shows in the first deletes).
//
//   bench_FieldTypingBenchmark                           the three rows, three runs each
//   bench_FieldTypingBenchmark --once email|password [COUNT]   one typing: "first last" ms
//   bench_FieldTypingBenchmark --once-clear email [COUNT]      one clearing: "shortest longest" ms
#include "benchmarks/TypingRun.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr long kLetters = 40000;
constexpr long kClearedLetters = 20000;

koz_bench::TypingScene loginField(const std::string& input) {
    return {false, {"open koz://offers/101", "tap offerDetail.purchase", "tap login.email"}, input};
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--once" || mode == "--once-clear") {
        const bool clearing = mode == "--once-clear";
        const std::string field = argc > 2 ? argv[2] : "";
        const long count = argc > 3 ? std::atol(argv[3]) : clearing ? kClearedLetters : kLetters;
        if (field != "email" && field != "password") return 1;
        return koz_bench::typeOnce(KOZ_FIXTURE_API, loginField("loginEmail." + field), koz_bench::alphabet(), count,
                                   clearing);
    }
    bool reached = koz_bench::typingRow(argv[0], "--once email",
                                        "login e-mail field: last 1,000 of 40,000 letters (first 1,000), CPU");
    reached = koz_bench::typingRow(argv[0], "--once password",
                                   "login password field: last 1,000 of 40,000 letters (first 1,000), CPU") &&
              reached;
    reached = koz_bench::typingRow(argv[0], "--once-clear email",
                                   "login e-mail field cleared: 1,000 deletes from 20,000 letters (from 1,000), CPU") &&
              reached;
    return reached ? 0 : 1;
}
