// Typing into the chat composer of the chat with the fixture guide, signed in
// as the fixture traveller, key after key as the console's `type` command
// types (benchmarks/TypingRun.h). Two rows, each the CPU time of the last
// 1,000 keys over that of the first 1,000:
//   - 20,000 Hangul syllables ("가"), where a line may break between any two;
//   - 40,000 Latin letters without a space (the alphabet over and over), one
//     word far wider than a line, which has to be cut between letters.
//
//   bench_ComposerBenchmark                         both rows, three typings each
//   bench_ComposerBenchmark --once [COUNT]          one typing of COUNT × "가": "first last" ms
//   bench_ComposerBenchmark --once-latin [COUNT]    the same with the letters
#include "benchmarks/TypingRun.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr long kHangul = 20000;
constexpr long kLatin = 40000;

const koz_bench::TypingScene kChat{true, {"tap 메시지", "tap 김가이드"}, "chat.composer"};

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const auto count = [&](long otherwise) { return argc > 2 ? std::atol(argv[2]) : otherwise; };
    if (mode == "--once") return koz_bench::typeOnce(KOZ_FIXTURE_API, kChat, {"가"}, count(kHangul));
    if (mode == "--once-latin") return koz_bench::typeOnce(KOZ_FIXTURE_API, kChat, koz_bench::alphabet(), count(kLatin));

    bool reached = koz_bench::typingRow(argv[0], "--once", "chat composer: last 1,000 of 20,000 typed (first 1,000), CPU");
    reached = koz_bench::typingRow(argv[0], "--once-latin",
                                   "chat composer: last 1,000 of 40,000 letters without a space (first 1,000), CPU") &&
              reached;
    return reached ? 0 : 1;
}
