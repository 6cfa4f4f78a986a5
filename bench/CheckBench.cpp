// Check time of a large job full of labels and jumps.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "PosixPlatform.h"
#include "checker/CheckReport.h"

namespace {

using pravone::Text;

// 32 767 lines: 10 000 labels, each followed by a GOTO to one of them (the first label's GOTO
// to the last label, and so on), then messages and waits.
std::vector<Text> labelledJob() {
    constexpr int kLabels = 10'000;
    std::vector<Text> lines;
    for (int i = 0; i < kLabels; ++i) {
        lines.push_back(pravone::fromUtf8("R:repere" + std::to_string(i)));
        lines.push_back(pravone::fromUtf8("G:repere" + std::to_string(kLabels - 1 - i)));
    }
    for (int i = 0; lines.size() < 32767; ++i)
        lines.push_back(i % 2 == 0 ? pravone::fromUtf8("M:message " + std::to_string(i)) : u"A:1");
    return lines;
}

void BM_CheckLabelledJob(benchmark::State& state) {
    const std::vector<Text> lines = labelledJob();
    pravone::PosixPlatform platform;
    const auto noSubstitution = [](Text&) {};
    for (auto _ : state) {
        benchmark::DoNotOptimize(pravone::checkJob(lines, u"GROS", platform, noSubstitution));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(lines.size()));
}
BENCHMARK(BM_CheckLabelledJob)->Unit(benchmark::kMillisecond);

}  // namespace
