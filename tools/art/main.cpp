/*
 * Expands one recipe file into recipes and installs their pictures in a pack folder, several at a
 * time. A recipe that fails is reported and the others still run. The exit code is 0 when all
 * succeeded, 1 after any failure and 2 for a wrong number of arguments.
 */
#include <QGuiApplication>
#include <QThreadPool>
#include <atomic>
#include <cstdio>

#include "Assets.h"
#include "Kinds.h"
#include "Pack.h"
#include "Records.h"

namespace {

void Report(const QString& where, const std::exception& error) {
    std::fprintf(stderr, "%s: error: %s\n", qPrintable(where), error.what());
}

bool DrawRecipeFile(const QString& repository, const QString& packFolder, const QString& file) {
    const art::Records lists(repository);
    const auto records = [&](const QString& name) { return lists.List(name); };
    const std::vector<art::Recipe> recipes = art::ExpandRecipes(art::ReadJson(file), records);
    const art::Pack pack(repository, packFolder);
    std::atomic<bool> succeeded = true;
    // Not the global pool: Qt's painter hands work to that one and waits for it.
    QThreadPool pool;
    for (const art::Recipe& recipe : recipes) {
        // The tasks refer to `recipes`, `pack` and `succeeded` on this stack frame, so waitForDone
        // must come before the return.
        pool.start([&] {
            try {
                pack.Install(recipe, art::Draw);
            } catch (const std::exception& error) {
                Report(file + ": " + recipe.paths.first(), error);
                succeeded = false;
            }
        });
    }
    pool.waitForDone();
    return succeeded;
}

}  // namespace

int main(int argc, char** argv) {
    // Must precede the application object, which picks its platform plugin when constructed; this
    // one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 4) {
        std::fputs("usage: tessaran-art REPOSITORY PACK_FOLDER RECIPE_FILE\n", stderr);
        return 2;
    }
    art::SetRepository(arguments[1]);
    try {
        return DrawRecipeFile(arguments[1], arguments[2], arguments[3]) ? 0 : 1;
    } catch (const std::exception& error) {
        Report(arguments[3], error);
        return 1;
    }
}
