#pragma once

#include "engine/core/Component.h"

class Label;

/// Types a text out one paragraph at a time, behind a fading front. A paragraph ends with a line feed.
///
/// The front is made of colour tags around each character, so the text must be our own (the tutorial's words, the
/// story's lines): it is markup, and a character of it is never escaped.
class TextRevealer : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// It must show our tags.
    LINK(Label, text);
    SETTING(int, numCharactersFade) = 3;
    SETTING(float, charsPerSecond) = 30;
    /// How long the typing takes to speed up, and to slow down.
    SETTING(float, smoothSeconds) = 0.75f;
    SETTING(float, percentageThreshold) = 0.5f;
    EVENT(VoidEvent, allRevealed);
    /// In every frame of a reveal that is past the threshold.
    EVENT(VoidEvent, percentageRevealed);

    QString originalString;
    /// The characters before this index are fully shown.
    int nRevealedCharacters = 0;
    bool isRevealing = false;

    /// Starts on the first paragraph of a new text.
    Q_INVOKABLE void ShowText(const QString& textString);
    /// Takes a new text and hides it. A running reveal goes on.
    Q_INVOKABLE void RestartWithText(const QString& strText);
    Q_INVOKABLE void RevealNextParagraphAsync() { RevealNextParagraph(); }
    Q_INVOKABLE void ShowNextParagraphWithoutAnimation();
    Q_INVOKABLE void ShowEverythingWithoutAnimation();
    /// Leaves the text as it is.
    Q_INVOKABLE void StopRevealing();

    bool IsRevealing() const { return isRevealing; }
    bool IsAllRevealed() const { return nRevealedCharacters >= originalString.size(); }
    bool IsPercentageRevealed(float start, float end) const { return percentageThreshold < start / end; }
    /// The index of the paragraph's last character; -1 beyond the text.
    int GetNextParagraphEnd(int startingFrom) const;
    QString BuildPartiallyRevealedString(const QString& original, float keyCharIndex, int minIndex, int maxIndex,
                                         int fadeLength) const;

private:
    Routine RevealNextParagraph();
    float Speed(float elapsed, float charactersLeft) const;
    void FinishParagraph(int paragraphEnd);
};
