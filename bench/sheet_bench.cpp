// Reading a whole sheet of 2,000 ticks, as a level start does; the budget is 2 ms.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "data/sheet/msf_converter.h"

namespace {

// The ticks are dealt out over the four sections, not repeated in each: section s takes i = s, s +
// 4, s + 8 and so on, so 2,000 ticks give 500 lines a section.
std::string SheetOf(int ticks) {
    std::string text = "Bench Song\n@bench\nOffset 0.125\nBpm 142.5\n";
    const char* sections[] = {"Easy (4)", "Normal (3.5)", "Hard (3)", "Uber (2.5)"};
    const char* kinds[] = {"BL", "BU", "BR", "BD", "TL", "TR"};
    for (int s = 0; s < 4; ++s) {
        text += fmt::format("# {}\n", sections[s]);
        for (int i = s; i < ticks; i += 4) {
            // i = 5 falls on beat 5.25. Since i grows by 4, the ticks of one section lie a whole
            // beat apart.
            const float beat = 4 + i * 0.25f;
            text += fmt::format("{} {}", beat, kinds[i % 6]);
            if (i % 7 == 0) text += " 1.5";
            text += '\n';
        }
    }
    return text;
}

void ReadSheetOf2000Ticks(benchmark::State& state) {
    const std::string text = SheetOf(2000);
    for (auto _ : state) {
        QUORLibrary::MusicSheet sheet = QUORLibrary::MsfConverter::GetSheetFromMsf(text);
        benchmark::DoNotOptimize(sheet);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ReadSheetOf2000Ticks)->Unit(benchmark::kMicrosecond);

void WriteSheetOf2000Ticks(benchmark::State& state) {
    // The sheet is parsed once, before the loop, so only the writing is timed.
    const QUORLibrary::MusicSheet sheet = QUORLibrary::MsfConverter::GetSheetFromMsf(SheetOf(2000));
    for (auto _ : state) benchmark::DoNotOptimize(QUORLibrary::MsfConverter::GetMsfData(sheet));
}
BENCHMARK(WriteSheetOf2000Ticks)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
