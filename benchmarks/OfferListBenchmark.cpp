// One page of 1,000 offers: parsed and read card by card through the model
// protocols, beside a bare nlohmann-json parse of the same bytes. The last
// line printed is the median ratio of alternating rounds of both, in CPU time,
// so that a busy machine slows both alike.
#include "platform/json/JSON.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/catalogue/KOZOffers.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZPrice.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

// Builds the JSON by joining strings, with ids running from 1 to count and a few fields varying by
// index: i = 3 gives id 4, type "deliveryticket", voucher true and reviews_count 3. The pagination
// is fixed at 4 pages and 4,000 offers, which agrees only with a count of 1,000.
std::string offerListAnswer(int count) {
    std::string text = R"({"pagination": {"current_page": 1, "total_pages": 4, "total_count": 4000},)";
    text += R"("wished_offer_ids": [1, 5, 9], "offers": [)";
    for (int i = 0; i < count; ++i) {
        // The comma goes before every offer but the first, so the array has no trailing comma and
        // a count of 0 still gives valid JSON.
        if (i) text += ",";
        const std::string id = std::to_string(i + 1);
        text += R"({"id": )" + id + R"(, "title": "서울 야경 투어 )" + id +
                R"(", "type": ")" + (i % 3 == 0 ? "deliveryticket" : "tour") +
                R"(", "voucher": )" + (i % 2 ? "true" : "false") +
                R"(, "score": 4.7, "reviews_count": )" + std::to_string(i % 97) +
                R"(, "ignore_wait_confirm": true, "duration": "3 hours", "locale": "ko", "transport": "walk",)"
                R"( "main_price": {"amount": 45000, "currency_code": "KRW", "present": "₩45,000", "krw_amount": 45000},)"
                R"( "original_price": {"amount": 52000, "currency_code": "KRW", "present": "₩52,000", "krw_amount": 52000},)"
                R"( "photos": [{"offer_id": )" + id +
                R"(, "urls": {"medium": "https://img.example.com/)" + id +
                R"(/m.jpg", "thumb": "https://img.example.com/)" + id + R"(/t.jpg"}}],)"
                R"( "city_infos": [{"key_name": "seoul", "name": "Seoul"}], "guide": {"id": 3, "username": "kim"}})";
    }
    text += "]}";
    return text;
}

// The text is built on the first call and kept, so both ways parse the very same bytes and later
// calls cost only a reference.
const std::string& answer() {
    static const std::string text = offerListAnswer(1000);
    return text;
}

void BM_BareNlohmannParse(benchmark::State& state) {
    for (auto _ : state) {
        auto value = nlohmann::json::parse(answer());
        // Nothing else uses the parsed value; this keeps the optimizer from dropping the work
        // being timed.
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * answer().size()));
}

// Adds every field it reads into one sum, which has no meaning of its own but gives each read a
// use. It relies on answer() being well-formed, since the parse result and the page are
// dereferenced directly. Both are locals, so releasing them is part of the measured cost.
std::int64_t parseAndReadCards() {
    auto json = JSON::parse(answer());
    auto page = makeModel<KOZOffers>(*json);
    std::int64_t sum = 0;
    for (const auto& offer : page->offers()) {
        sum += offer->ID();
        sum += static_cast<std::int64_t>(offer->title().size());
        sum += static_cast<std::int64_t>(offer->deeplink().size());
        sum += static_cast<std::int64_t>(offer->type().size());
        // The cast drops the fraction, so a score of 4.7 adds 4.
        sum += static_cast<std::int64_t>(offer->score());
        sum += offer->reviewsCount();
        sum += offer->ignoreWaitConfirm();
        sum += static_cast<std::int64_t>(offer->duration().value_or("").size());
        if (auto price = offer->mainPrice()) {
            sum += price->amount().value_or(0);
            sum += static_cast<std::int64_t>(price->present().value_or("").size());
        }
        if (auto price = offer->originalPrice()) {
            sum += price->amount().value_or(0);
        }
        auto photos = offer->photos();
        sum += static_cast<std::int64_t>(photos.size());
    }
    sum += page->pagination()->hasMore();
    return sum;
}

void BM_ModelParseAndReadCards(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(parseAndReadCards());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * answer().size()));
}

// Counts only the CPU time of the calling thread, so time spent waiting for a processor is left
// out. Only the difference of two readings is of use.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Takes a copy because sorting would reorder the caller's rounds. An even count gives the upper
// middle value, so 1, 2, 3, 4 gives 3; an empty list gives 0.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Median over rounds of (models / bare nlohmann-json), from the paired benchmark.
double pairedRatio = 0;

// Both ways in alternating rounds of CPU time; the ratio is the median of the
// rounds' ratios.
void BM_PairedRatio(benchmark::State& state) {
    // An odd count leaves one true middle round, with ten on either side.
    constexpr int kRounds = 21;
    constexpr int kPerRound = 5;
    std::vector<double> ratios, bareTimes, modelTimes;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            const double t0 = threadSeconds();
            for (int i = 0; i < kPerRound; ++i) {
                auto value = nlohmann::json::parse(answer());
                benchmark::DoNotOptimize(value);
            }
            // This one reading ends the bare half and starts the model half, so the two spans meet
            // without a gap.
            const double t1 = threadSeconds();
            for (int i = 0; i < kPerRound; ++i) benchmark::DoNotOptimize(parseAndReadCards());
            const double t2 = threadSeconds();
            bareTimes.push_back((t1 - t0) / kPerRound);
            modelTimes.push_back((t2 - t1) / kPerRound);
            // The runs per round cancel out here: 50 ms bare and 40 ms for the models give 0.8,
            // the same as 10 ms against 8 ms per parse.
            ratios.push_back((t2 - t1) / (t1 - t0));
        }
    }
    // The median of the ratios need not equal the ratio of the two median times reported below.
    pairedRatio = median(ratios);
    state.counters["nlohmann_ms"] = median(bareTimes) * 1e3;
    state.counters["models_ms"] = median(modelTimes) * 1e3;
    state.counters["ratio"] = pairedRatio;
}

BENCHMARK(BM_BareNlohmannParse)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ModelParseAndReadCards)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
// One iteration is enough, as the body runs its own 21 rounds; more would add further rounds to
// the same vectors.
BENCHMARK(BM_PairedRatio)->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The ratio is still 0 when a filter left the paired benchmark out, and then no line is
    // printed. The goal is only shown; it does not change the exit status.
    if (pairedRatio > 0) std::printf("paired rounds: median ratio %.3f (goal <= 1.00)\n", pairedRatio);
    return 0;
}
