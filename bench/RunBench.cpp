// Run throughput without the window: lines carried out per second.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "BenchUi.h"
#include "PosixPlatform.h"
#include "app/pravonefrm.h"

namespace {

using pravone::Text;

// A program folder holding one job, removed at the end.
struct ProgramFolder {
    std::filesystem::path path;

    explicit ProgramFolder(const std::string& job) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pravone-bench-XXXXXX").string();
        path = mkdtemp(pattern.data());
        std::ofstream(path / "BOUCLE.TRV", std::ios::binary) << job;
    }
    ~ProgramFolder() { std::filesystem::remove_all(path); }
    Text text() const { return pravone::fromUtf8(path.string() + "/"); }
};

// A label and a GOTO back to it: the run is stopped after a million jumps.
void BM_GotoLoop(benchmark::State& state) {
    constexpr long kJumps = 1'000'000;
    ProgramFolder folder("R:boucle\r\nG:boucle\r\n");
    pravone::bench::BenchUi ui;
    pravone::PosixPlatform platform;
    pravone::SystemClock clock;
    pravone::pravonefrm form(ui, platform, clock, {Text(), folder.text()});
    form.Form_Load();
    for (auto _ : state) {
        // Each jump selects the GOTO line, then the label line.
        const long stopAt = ui.selections + 2 * kJumps;
        ui.onSelection = [&] {
            if (ui.selections == stopAt) form.arr_Click();
        };
        form.lan_Click();
    }
    state.SetItemsProcessed(state.iterations() * kJumps);
    state.SetLabel("items = lines carried out");
}
BENCHMARK(BM_GotoLoop)->Unit(benchmark::kMillisecond);

// A job that ends by itself: a zone counts a million turns of a GOTO loop.
void BM_CountedGotoLoop(benchmark::State& state) {
    constexpr long kTurns = 1'000'000;
    ProgramFolder folder(
        "O:&N,=,0\r\nR:boucle\r\nO:&N,+,1\r\nS:=,&N,1000000,fin\r\nG:boucle\r\nR:fin\r\n");
    pravone::bench::BenchUi ui;
    pravone::PosixPlatform platform;
    pravone::SystemClock clock;
    pravone::pravonefrm form(ui, platform, clock, {Text(), folder.text()});
    form.Form_Load();
    for (auto _ : state)
        form.lan_Click();
    // Each turn carries out the operation, the test and the GOTO.
    state.SetItemsProcessed(state.iterations() * kTurns * 3);
    state.SetLabel("items = lines carried out");
}
BENCHMARK(BM_CountedGotoLoop)->Unit(benchmark::kMillisecond);

}  // namespace
