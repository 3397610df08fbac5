/*
 * Tests the components that write to a label: the gradual text reveal, two countdowns, a timer
 * with its bar, and the small writers. The fixture places them on a single rich-text label, and
 * its helpers read back either the whole text or the part in front of the first colour tag. Events
 * go to the Probe, so silence can be checked as well as order.
 */
#include "engine/picture/Picture.h"
#include "engine/widgets/Label.h"
#include "foundation/ProbeTest.h"
#include "foundation/text/Countdowns.h"
#include "foundation/text/TextRevealer.h"
#include "foundation/text/TextWriters.h"

namespace {

class Texts : public ProbeTest {
protected:
    // The colour given here matters: the reveal repeats it in its tags, with the opacity added as
    // two more hex digits.
    void ShowLabel(const QString& components) {
        ShowProbed("Label { id: label; name: 'label'; rich: true; color: '#f1e4c6'; " + components + " }");
    }
    QString Written() { return Named("label").As<Label>()->Text(); }
    /// What comes before the fading front.
    QString Revealed() { return Written().section("<color", 0, 0); }
};

TEST_F(Texts, TheFrontFadesOutAndTheRestKeepsItsPlaceUnseen) {
    ShowLabel("TextRevealer { text: label }");
    // The fade is 3 characters wide, so opacity falls by about a third from one to the next: 0x80
    // is roughly 0.5 and 0x2C roughly 0.17. The rest is written fully transparent instead of being
    // left out, so that the layout does not shift as it appears.
    EXPECT_EQ(The<TextRevealer>()->BuildPartiallyRevealedString("éabcde", 0.5f, 0, 5, 3),
              "éa<color=#F1E4C680>b</color><color=#F1E4C62C>c</color><color=#00000000>de</color>");
}

TEST_F(Texts, ParagraphsAreRevealedOneAtATime) {
    ShowLabel("TextRevealer { text: label; @allRevealed }");
    const auto revealer = The<TextRevealer>();
    revealer->ShowText("The gate is shut.\n\nRing the bell, and wait.\nNobody comes.\n\n");
    Wait(0.7f);
    EXPECT_TRUE(Revealed().startsWith("The") && Revealed().size() < 12) << Revealed();
    Shot("reveal");
    ASSERT_TRUE(WaitUntil([&] { return !revealer->isRevealing; }));
    // A paragraph ends at a line break, and blank lines do not count as paragraphs. This text has
    // three, so the event comes only after the third.
    EXPECT_EQ(Revealed(), "The gate is shut.\n");

    revealer->RevealNextParagraphAsync();
    Wait(0.2f);
    revealer->ShowNextParagraphWithoutAnimation();
    // The long wait shows that the interrupted reveal neither runs on into the third paragraph nor
    // raises the event.
    Wait(3);
    EXPECT_TRUE(Revealed().endsWith("and wait.\n"));
    EXPECT_EQ(Notes(), "");
    revealer->RevealNextParagraphAsync();
    Wait(3);
    EXPECT_EQ(Notes(), "allRevealed");
}

TEST_F(Texts, ARevealStaysWithinATextThatReplacesIt) {
    ShowLabel("TextRevealer { text: label; @allRevealed }");
    for (const QString replacement : {"Short.", ""}) {
        // Ninety characters are still being revealed after 1.5 seconds, so the shorter text
        // arrives in the middle of the run. The old position must not reach past the new end, even
        // when the new text is empty.
        The<TextRevealer>()->ShowText(QString(90, 'x'));
        Wait(1.5f);
        The<TextRevealer>()->ShowText(replacement);
        Wait(0.1f);
        EXPECT_EQ(Revealed(), replacement);
        EXPECT_EQ(Notes(), "allRevealed");
    }
}

TEST_F(Texts, CountdownsChooseTheirUnitsAndRoundHalvesToEven) {
    ShowLabel("TimeStampCountdown {} TimeStampCountdownSimple {}");
    // Minutes are rounded, with halves going to the even number: 150 seconds are 2.5 minutes and
    // give 2, 90 are 1.5 and also give 2. At 3599 the minutes round up to 60 without turning into
    // an hour.
    const std::pair<int, QString> simple[] = {{7500, "2h 5m"}, {3599, "60m"}, {150, "2m"}, {90, "2m"}, {59, "59s"}};
    for (const auto& [seconds, text] : simple) {
        The<TimeStampCountdownSimple>()->SetCurrentTime(seconds, "In: ");
        Step();
        EXPECT_EQ(Written(), "In: " + text);
    }
    // Both countdowns write to the same label, so this one has to be quiet before the other is
    // read.
    The<TimeStampCountdownSimple>()->SetEnabled(false);
    for (const auto& [seconds, text] : {std::pair{45, "0h 1m"}, {29, "29s"}}) {
        // This countdown takes the moment at which it ends, where the simple one takes the seconds
        // left.
        The<TimeStampCountdown>()->SetCurrentTime(Clock::UtcNow() + seconds, "");
        Step();
        EXPECT_EQ(Written(), text);
    }
}

TEST_F(Texts, ACountdownFinishesOnceAndOnlyIfItRan) {
    ShowLabel("TimeStampCountdownSimple { @onFinished @onLessThanZero }");
    const auto countdown = The<TimeStampCountdownSimple>();
    countdown->onFinishedAction = [] { The<Probe>()->Note("action"); };
    // A countdown that starts at zero reports onLessThanZero and does not finish, however long it
    // is left.
    countdown->SetCurrentTime(0, "In: ");
    Wait(2);
    countdown->SetCurrentTime(2, "In: ");
    Wait(1.9f);
    EXPECT_EQ(Notes(), "onLessThanZero");
    Wait(2);
    EXPECT_EQ(Notes(), "onFinished action");
    // The prefix is dropped once the time is up.
    EXPECT_EQ(Written(), "0s");
}

TEST_F(Texts, ATimerDrivesABarAndCanBeSetBack) {
    ShowProbed(R"(Picture { id: bar; name: 'bar' }
        Timer { timeLimit: 2; bReset: true; @onTimesUp Listener { event: 'percentFinished'; target: bar; method: 'fill' } }
        Timer { bReset: true; @onTimesUp }
        Picture { id: grown; name: 'grown'; BarFill { fillImage: grown; fillLimit: 0.6 } })");
    Wait(1.5f);
    // Half of the limit of 2 is taken off the 1.5 seconds gone, leaving 0.5. Another half second
    // makes 1 of 2, a bar half full.
    The<Timer>()->SubtractPercentageTime(0.5f);
    Wait(0.5f);
    EXPECT_NEAR(Named("bar").As<Picture>()->Fill(), 0.5, 0.03);
    EXPECT_FLOAT_EQ(Named("grown").As<Picture>()->Fill(), 0.6f);
    EXPECT_EQ(Notes(), "");
    Wait(4);
    // One note in four seconds: the first timer does not start over by itself, and the one without
    // a limit never fires.
    EXPECT_EQ(Notes(), "onTimesUp");
}

TEST_F(Texts, WritersChangeTheirLabel) {
    ShowLabel(R"(SetText { script: count; variableName: 'myData' } SOData { id: count; myData: 12 }
                 AddToString { stringToAdd: ' gold' } DataDictionary { id: words } TextStyle {})");
    The<SetText>()->SetTextValue();
    The<AddToString>()->AddToEnd();
    // A name that the source does not have leaves the label as it is, so "12 gold" remains.
    The<SetText>()->variableName = "unknown";
    The<SetText>()->SetTextValue();
    EXPECT_EQ(Written(), "12 gold");
    Driver::Set("TextStyle.setStyle", true);
    EXPECT_EQ(Written(), "12 GOLD");
    EXPECT_EQ(Named("label")->property("fontSize"), 86);
}

}  // namespace
