/*
 * Turns a JSON recipe into a mastered wave. Each layer's text is split into steps, its pitches
 * become notes for one instrument, and the resulting signals are mixed at their beat positions
 * into a shared wave. Mastering then takes one of two routes, depending on whether the recipe has
 * a loop. Input that cannot be played ends in an exception, not in a partial result.
 */
#include "tools/sounds/Recipe.h"

#include "tools/sounds/Instrument.h"
#include "tools/sounds/Mastering.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <cmath>
#include <map>
#include <stdexcept>

namespace sounds {
namespace {

constexpr double kEffectLoudness = -21;
constexpr double kMusicLoudness = -27;

[[noreturn]] void Fail(const QString& reason) {
    throw std::runtime_error(reason.toStdString());
}

/// Reads a pitch written as a note ("F#4", "Bb2") or in hertz ("1800").
double FrequencyOf(const QString& pitch) {
    bool isNumber = false;
    // Zero and negative numbers fall through to the note pattern, which rejects them.
    if (const double hertz = pitch.toDouble(&isNumber); isNumber && hertz > 0) return hertz;

    static const QRegularExpression kNote("^([A-G])([#b]?)([0-8])$");
    const QRegularExpressionMatch note = kNote.match(pitch);
    if (!note.hasMatch()) Fail("cannot read the note " + pitch);
    // The spaces stand for the black keys, so the index is the semitone above C: F is 5 and A is
    // 9. F#4 gives 5 + 1 - 9 = -3 semitones from A4, about 370 Hz.
    const auto semitone = QString("C D EF G A B").indexOf(note.captured(1));
    const int accidental = (note.captured(2) == "#") - (note.captured(2) == "b");
    const int octave = note.captured(3).toInt();
    return 440 * std::exp2((semitone + accidental - 9) / 12.0 + octave - 4);
}

/// The steps of a layer in playing order, with repeats written out and bar lines dropped.
QStringList StepsOf(const QJsonObject& layer) {
    const QJsonValue notes = layer["notes"];
    QString text = notes.isArray() ? notes.toVariant().toStringList().join(' ') : notes.toString();
    // The added space keeps the last step of one pass apart from the first step of the next.
    return (text.replace('|', ' ') + ' ').repeated(layer["repeat"].toInt(1)).split(' ', Qt::SkipEmptyParts);
}

void MixLayer(Wave& mix, const QJsonObject& layer, const QJsonObject& recipe, const Instrument& instrument) {
    // Without a tempo a beat lasts one second, so positions and steps can be written in seconds.
    const double secondsPerBeat = 60 / recipe["tempo"].toDouble(60);
    const double transpose = std::exp2((recipe["transpose"].toDouble() + layer["transpose"].toDouble()) / 12);
    const double firstBeat = layer["at"].toDouble();
    const double stepBeats = layer["step"].toDouble(0.1);
    const QStringList steps = StepsOf(layer);
    // Counts the written steps only; the echo may run past the loop, because it is folded back
    // later.
    if (Loops(recipe) && firstBeat + steps.size() * stepBeats > recipe["loop"].toDouble()) {
        Fail("the layer of " + layer["play"].toString() + " is longer than the loop");
    }

    // Repeated notes are played once per layer. Gain and pan stay out of the key, as they are
    // applied while mixing.
    std::map<Note, Samples> played;
    for (int step = 0; step < steps.size(); ++step) {
        if (steps[step] == "-" || steps[step] == ".") continue;
        // Each "-" lengthens the note before it, so "C4 - - ." lasts three steps. Past the end,
        // value() gives an empty string, which stops the count.
        int length = 1;
        while (steps.value(step + length) == "-") ++length;
        // A swell of 6 dB over four steps adds 0, 1.5, 3 and 4.5 dB, so the full amount is never
        // quite reached.
        const double swell = layer["swell"].toDouble() * step / steps.size();
        for (const QString& pitch : steps[step].split('+')) {
            const Note note{static_cast<float>(FrequencyOf(pitch) * transpose),
                            static_cast<float>(length * stepBeats * secondsPerBeat),
                            static_cast<float>(layer["bend"].toDouble())};
            if (!played.contains(note)) played[note] = instrument.Play(note);
            mix.Add(played[note], FramesIn((firstBeat + step * stepBeats) * secondsPerBeat),
                    GainOf(layer["gain"].toDouble() + swell), layer["pan"].toDouble());
        }
    }
}

}  // namespace

bool Loops(const QJsonObject& recipe) {
    return recipe.contains("loop");
}

Wave Render(const QJsonObject& recipe, const QJsonObject& instruments) {
    Wave mix;
    for (const QJsonValue layer : recipe["layers"].toArray()) {
        const QString name = layer["play"].toString();
        if (!instruments.contains(name)) Fail("there is no instrument " + name);
        MixLayer(mix, layer.toObject(), recipe, Instrument(instruments[name].toObject()));
    }
    if (mix.Frames() == 0) Fail("nothing is played");

    const bool loops = Loops(recipe);
    // The echo must exist before the fold, so that the end of a loop rings on into its start.
    AddReverb(mix, recipe["reverb"].toDouble(0.12), recipe["hall"].toDouble(0.5));
    RemoveRumble(mix);
    if (loops) {
        FoldIntoLoop(mix, FramesIn(recipe["loop"].toDouble() * 60 / recipe["tempo"].toDouble(60)));
    } else {
        TrimTail(mix);
    }
    SetLoudness(mix, (loops ? kMusicLoudness : kEffectLoudness) + recipe["level"].toDouble(), loops);
    return mix;
}

}  // namespace sounds
