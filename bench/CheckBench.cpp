// Check time of a large job full of labels and jumps.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "PosixPlatform.h"
#include "checker/CheckReport.h"

namespace {

using pravone::Text;

// 32 767 lines: 10 000 labels, 10 000 GOTOs to them, the rest messages and waits.
std::vector<Text> labelledJob() {
    std::vector<Text> lines;
    for (int i = 0; lines.size() < 32767; ++i) {
        const std::string n = std::to_string(i);
        if (i < 10000) lines.push_back(pravone::fromUtf8("R:repere" + n));
        if (i < 10000) lines.push_back(pravone::fromUtf8("G:repere" + std::to_string(9999 - i)));
        if (lines.size() < 32767) lines.push_back(pravone::fromUtf8("M:message " + n));
        if (lines.size() < 32767) lines.push_back(u"A:1");
    }
    lines.resize(32767);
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
