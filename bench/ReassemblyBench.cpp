/*
 * Times MessageFramer as it finds whole messages in text cut into reads of 1024 characters, for
 * many small messages and for one large one, with the text built before the timed loop.
 */
#include <benchmark/benchmark.h>

#include <QStringList>

#include "net/connection/MessageFramer.h"

namespace {

constexpr int kReadSize = 1024;

/// A message of about this size whose strings hold braces and escapes, as chat does.
QString MessageOf(int size) {
    const QString entry = R"({"name":"a \"}{\" b","cost":3},)";
    QString message = R"({"messageId":"list","entries":[)";
    while (message.size() + entry.size() + 4 <= size) message += entry;
    // Pads to the exact size, and the empty object follows the last entry's comma to keep the JSON
    // valid. For 200, five entries make 186 characters, ten spaces follow, then these four.
    return message.leftJustified(size - 4) + "{}]}";
}

void Reassemble(benchmark::State& state, const QString& stream, size_t messageCount) {
    QStringList reads;
    for (qsizetype at = 0; at < stream.size(); at += kReadSize) reads << stream.mid(at, kReadSize);
    for (auto _ : state) {
        // A new framer for each pass, so that none starts with another's leftovers.
        MessageFramer framer;
        size_t found = 0;
        for (const QString& read : reads) found += framer.Feed(read).size();
        if (found != messageCount) state.SkipWithError("Messages were lost");
    }
    state.SetItemsProcessed(state.iterations() * messageCount);
    state.SetBytesProcessed(state.iterations() * stream.size());
}

void SmallMessages(benchmark::State& state) {
    constexpr int kCount = 10000;
    Reassemble(state, MessageOf(200).repeated(kCount), kCount);
}
BENCHMARK(SmallMessages)->Unit(benchmark::kMillisecond);

void OneMessageOfMegabytes(benchmark::State& state) {
    Reassemble(state, MessageOf(state.range(0) << 20), 1);
}
BENCHMARK(OneMessageOfMegabytes)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
