// Run throughput without the window: lines carried out per second.
#include <benchmark/benchmark.h>

#include "BenchJobs.h"
#include "BenchUi.h"
#include "PosixPlatform.h"
#include "app/pravonefrm.h"

namespace {

using pravone::Text;

// A label and a GOTO back to it: the run is stopped after a million jumps.
void BM_GotoLoop(benchmark::State& state) {
    constexpr long kJumps = 1'000'000;
    pravone::bench::ProgramFolder folder;
    folder.writeJob("BOUCLE", "R:boucle\r\nG:boucle\r\n");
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
    pravone::bench::ProgramFolder folder;
    folder.writeJob("BOUCLE", pravone::bench::countingLoop(kTurns));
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
