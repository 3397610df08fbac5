#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "engine/core/Templates.h"
#include "engine/platform/Allocator.h"

int main(int argc, char** argv) {
    // Set up as the client's, so that its memory and frames are the client's.
    SetUpAllocator();
    if (!qEnvironmentVariableIsSet("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Drawing on this thread lets a frame be timed from its start to its swap.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("ALSOFT_DRIVERS", "null");
    benchmark::Initialize(&argc, argv);
    QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    CloseQmlEngine();
}
