/*
 * Command-line tool that renders folders of JSON recipes into WAV files. The instruments are read
 * once and shared by the effects and the music, which differ here only in their folders. Errors
 * travel up as exceptions, gaining the file and recipe name on the way, and the first one ends the
 * run.
 */
#include "tools/sounds/Mastering.h"
#include "tools/sounds/Recipe.h"

#include <QDir>
#include <QJsonDocument>

#include <cstdio>
#include <stdexcept>

namespace sounds {
namespace {

QJsonObject ReadObject(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // A file that could not be opened reads as empty and so ends up here too, as does valid JSON
    // whose top level is an array.
    if (!document.isObject()) {
        throw std::runtime_error(
            QString("%1, byte %2: %3").arg(path).arg(error.offset).arg(error.errorString()).toStdString());
    }
    return document.object();
}

/// A recipe that is "like" another of its file takes from it every setting that it lacks.
QJsonObject Resolve(const QJsonObject& recipes, const QString& name) {
    const QJsonObject own = recipes[name].toObject();
    // Goes one level deep: if A is like B and B is like C, A gets what B itself states, but
    // nothing from C.
    QJsonObject recipe = recipes[own["like"].toString()].toObject();
    // Replaces whole values, so a recipe with its own "layers" keeps none of the other's layers.
    for (const QString& key : own.keys()) recipe[key] = own[key];
    return recipe;
}

void RenderFolder(const QDir& source, const QDir& target, const QJsonObject& instruments) {
    for (const QString& file : source.entryList({"*.json"}, QDir::Files)) {
        const QJsonObject recipes = ReadObject(source.filePath(file));
        for (const QString& name : recipes.keys()) {
            try {
                const QJsonObject recipe = Resolve(recipes, name);
                const Wave wave = Render(recipe, instruments);
                wave.Save(target.filePath(name + ".wav"));
                // Measures the finished wave again, so where the peak ceiling held the gain back,
                // the loudness shown is below the target.
                std::printf("%-24s %6.2f s  peak %5.1f dB  loudness %5.1f dB\n", qPrintable(name),
                            static_cast<double>(wave.Frames()) / kSampleRate, Peak(wave),
                            Loudness(wave, Loops(recipe)));
            } catch (const std::exception& error) {
                // Stops at the first bad recipe; the sounds saved before it stay in the target
                // folder.
                throw std::runtime_error((file + ", " + name + ": ").toStdString() + error.what());
            }
        }
    }
}

}  // namespace
}  // namespace sounds

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: tessaran-sounds RECIPE_FOLDER PACK_FOLDER\n", stderr);
        // Wrong usage returns 2, so that a calling script can tell it from a failed render, which
        // returns 1.
        return 2;
    }
    try {
        const QDir recipes(QString::fromLocal8Bit(argv[1]));
        const QDir pack(QString::fromLocal8Bit(argv[2]));
        const QJsonObject instruments = sounds::ReadObject(recipes.filePath("instruments.json"));
        sounds::RenderFolder(recipes.filePath("effects"), pack.filePath("Audio/SFX"), instruments);
        sounds::RenderFolder(recipes.filePath("music"), pack.filePath("Audio/Music"), instruments);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tessaran-sounds: error: %s\n", error.what());
        return 1;
    }
}
