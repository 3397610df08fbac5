/*
 * Reveals a text paragraph by paragraph, rebuilding the label's markup each frame with a fading
 * front. nRevealedCharacters marks where the next paragraph starts; RevealNextParagraph moves a
 * key position up to the paragraph's end, and FinishParagraph advances the mark. isRevealing keeps
 * a second reveal from starting while one runs, and the methods without animation stop a running
 * one before they write.
 */
#include "foundation/text/TextRevealer.h"

#include <cmath>

#include "engine/core/Maths.h"
#include "engine/widgets/Label.h"

void TextRevealer::ShowText(const QString& textString) {
    RestartWithText(textString);
    RevealNextParagraph();
}

void TextRevealer::RestartWithText(const QString& strText) {
    nRevealedCharacters = 0;
    originalString = strText;
    text->SetMarkup(BuildPartiallyRevealedString(originalString, -1, 0, 0, 1));
}

void TextRevealer::StopRevealing() {
    StopRoutines();
    // The stopped routine can no longer clear this, and RevealNextParagraph would go on refusing
    // to start.
    isRevealing = false;
}

void TextRevealer::ShowNextParagraphWithoutAnimation() {
    if (IsAllRevealed()) return;
    StopRevealing();
    const int end = GetNextParagraphEnd(nRevealedCharacters);
    text->SetMarkup(BuildPartiallyRevealedString(originalString, end, nRevealedCharacters, end, 0));
    FinishParagraph(end);
}

void TextRevealer::ShowEverythingWithoutAnimation() {
    StopRevealing();
    text->SetMarkup(originalString);
    FinishParagraph(originalString.size() - 1);
}

// In "ab\ncd" this gives 2 from 0, the line feed itself, and 4 from 3, the last character.
int TextRevealer::GetNextParagraphEnd(int startingFrom) const {
    if (startingFrom >= originalString.size()) return -1;
    const auto lineFeed = originalString.indexOf('\n', startingFrom);
    return lineFeed >= 0 ? lineFeed : originalString.size() - 1;
}

Routine TextRevealer::RevealNextParagraph() {
    if (IsAllRevealed() || isRevealing) co_return;
    isRevealing = true;
    int end = GetNextParagraphEnd(nRevealedCharacters);
    // Starts one fade length before the paragraph, so that its first characters fade in too. It is
    // at least 1, so that a paragraph of one character still gets a frame.
    float key = nRevealedCharacters - std::max(numCharactersFade, 1), elapsed = 0;
    while (key < end) {
        // The text may have been replaced by a shorter one.
        end = std::min<int>(end, originalString.size() - 1);
        elapsed += Clock::FrameTime();
        key = std::min<float>(key + Speed(elapsed, end - key) * Clock::FrameTime(), end);
        text->SetMarkup(BuildPartiallyRevealedString(originalString, key, nRevealedCharacters, end, numCharactersFade));
        if (IsPercentageRevealed(key, end)) percentageRevealed.Invoke();
        co_await NextFrame();
    }
    // A text that came in the last frame is still hidden.
    end = std::min<int>(end, originalString.size() - 1);
    text->SetMarkup(BuildPartiallyRevealedString(originalString, end, nRevealedCharacters, end, 0));
    FinishParagraph(end);
}

// Ramps up, holds, then slows down. With 40 characters per second and smoothSeconds 0.5, the speed
// is 20 after 0.25 s; later, with 10 characters left, Lerp gives 0.55 and so 22. The final share
// is above zero so that the key still reaches the end.
float TextRevealer::Speed(float elapsed, float charactersLeft) const {
    constexpr float kFinalShare = 0.1f;
    if (elapsed < smoothSeconds) return charsPerSecond * elapsed / smoothSeconds;
    const float secondsLeft = charactersLeft / charsPerSecond;
    if (secondsLeft >= smoothSeconds) return charsPerSecond;
    return charsPerSecond * Lerp(1, kFinalShare, 1 - secondsLeft / smoothSeconds);
}

void TextRevealer::FinishParagraph(int paragraphEnd) {
    // Further line feeds are skipped: in "a\n\nb", a paragraph end of 1 gives 2, and the loop
    // moves on to 3, the "b".
    nRevealedCharacters = paragraphEnd + 1;
    while (!IsAllRevealed() && originalString[nRevealedCharacters] == '\n') ++nRevealedCharacters;
    // Before the event, so that a listener can start the next text.
    isRevealing = false;
    if (IsAllRevealed()) allRevealed.Invoke();
}

QString TextRevealer::BuildPartiallyRevealedString(const QString& original, float keyCharIndex, int minIndex,
                                                   int maxIndex, int fadeLength) const {
    const int length = original.size();
    // The minimum keeps earlier paragraphs visible while the key is still before this one.
    const int shownEnd = std::clamp(std::max<int>(std::ceil(keyCharIndex), minIndex - 1) + 1, 0, length);
    const int frontEnd = static_cast<int>(std::min<float>(fadeLength + keyCharIndex, maxIndex));
    const int hiddenStart = std::clamp(frontEnd + 1, shownEnd, length);

    QString result = original.first(shownEnd);
    const QString rgb = text->Color().name().mid(1).toUpper();
    // With key 10 and a fade of 5, characters 11 to 15 get alpha -51 to -255, whose low bytes run
    // from CD to 01. A fade of 0 leaves the loop empty, so nothing is divided by it.
    for (int i = shownEnd; i < hiddenStart; ++i) {
        // Negative, so that its low byte falls from nearly opaque to nearly clear along the front.
        const long alpha = std::lrint((keyCharIndex - i) * 255 / fadeLength);
        result += "<color=#" + rgb + QString::asprintf("%02lX>", alpha & 0xFF) + original[i] + "</color>";
    }
    return result + "<color=#00000000>" + original.sliced(hiddenStart) + "</color>";
}
