// Reading, cutting and writing large generated jobs.
#include <benchmark/benchmark.h>

#include "engine/OrderLine.h"
#include "jobs/JobFile.h"

namespace {

// Every third line, starting with the first, is a label and the rest are messages. For 4 lines
// this gives rep0, message 1, message 2 and rep3, each ending in CR LF.
std::string generatedJob(int lines) {
    std::string bytes;
    for (int i = 0; i < lines; ++i) {
        bytes +=
            (i % 3 == 0) ? "R:rep" + std::to_string(i) : "M:ligne num\xE9ro " + std::to_string(i);
        bytes += "\r\n";
    }
    return bytes;
}

void BM_ReadJob(benchmark::State& state) {
    const std::string bytes = generatedJob(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(pravone::readJobLines(bytes));
    // Items are lines, so the report shows lines read per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadJob)->Arg(32767)->Arg(100000);

void BM_CutLines(benchmark::State& state) {
    // The job is read once, outside the loop, so only parseOrderLine is timed, line by line.
    const auto lines = pravone::readJobLines(generatedJob(32767));
    for (auto _ : state) {
        for (const auto& line : lines)
            benchmark::DoNotOptimize(pravone::parseOrderLine(line));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(lines.size()));
}
BENCHMARK(BM_CutLines);

void BM_WriteJob(benchmark::State& state) {
    const auto lines = pravone::readJobLines(generatedJob(100000));
    for (auto _ : state)
        benchmark::DoNotOptimize(pravone::jobFileBytes(lines));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(lines.size()));
}
BENCHMARK(BM_WriteJob);

}  // namespace
