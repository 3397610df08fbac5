/*
 * Drives the widgets with pointer, touch, wheel and text input, and checks both their state and
 * the Qt text items that draw them. Most widget tests build a small scene with Show, act through
 * the driver or a setter, let frames pass where an animation or layout needs them, and then read
 * the result. Drawn gives access to the text item inside a widget, which lets tests tell the text
 * a widget holds from the text it currently draws. The last tests work on the markup rules alone,
 * without a scene.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/CaptionButton.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "support/ClientTest.h"

#include <QPointer>

namespace {

using Widgets = ClientTest;

TEST_F(Widgets, ControlsFollowPointerAndKeys) {
    const auto form = Show(R"(Dialog {
        title: "Widgets"; height: 900
        ColumnGroup {
            width: parent.width
            Label { name: "echo"; rich: true; text: "Gain <b>2</b> <sprite=5> and <color=#62d486>draw</color>." }
            InputField { name: "field"; placeholder: "Name" }
            Toggle { name: "toggle"; text: "Remember me" }
            Slider { name: "slider"; minValue: -60; maxValue: 10; value: 10 }
            Dropdown { name: "choice"; options: ["One", "Two", "Three"] }
            ProgressBar { fill: 0.4 }
            RowGroup {
                height: 142
                Button { text: "Go"; primary: true; Listener { target: tile; method: "text"; argument: "Gone" } }
                Button { text: "Share"; icon: "share" }
                TileButton { id: tile; text: "Shop"; icon: "shop" }
            }
        }
    })");
    Click("toggle");
    // A click lands on the slider's centre, so the value becomes (-60 + 10) / 2 = -25. It starts
    // at 10, so a click that did nothing would be noticed.
    Click("slider");
    Click("Go");
    // The accented letter checks that text beyond ASCII arrives unchanged.
    Fill("field", "Wren é");
    Click("choice");
    Wait(0.3f);
    Shot("widgets");
    Click("Three");

    EXPECT_TRUE(form->FindBelow<Toggle>()->IsOn());
    EXPECT_NEAR(form->FindBelow<Slider>()->Value(), -25, 0.5);
    // The word comes from the listener on "Go", which passes its argument to the tile's text.
    EXPECT_TRUE(driver.Shows("Gone"));
    EXPECT_EQ(form->FindBelow<InputField>()->Text(), "Wren é");
    EXPECT_FALSE(form->FindBelow<InputField>()->IsFocused());
    // The value is an index from zero, so "Three" is 2. That "Two" is no longer shown means that
    // the list of options has closed.
    EXPECT_EQ(form->FindBelow<Dropdown>()->Value(), 2);
    EXPECT_FALSE(driver.Shows("Two"));
}

TEST_F(Widgets, AFingerPressesAButton) {
    const auto button = Show(R"(Button { x: 100; y: 100; text: "Go" })").As<Button>();
    int clicks = 0;
    button->onClick.AddListener(button, [&] { ++clicks; });
    Finger(QEvent::TouchBegin, driver.Locate("Go"));
    Finger(QEvent::TouchEnd, driver.Locate("Go"));
    // Exactly one: Qt can also make mouse events out of touches, so a tap handled both ways would
    // count twice.
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, APressedButtonEasesDownAndBack) {
    const auto button = Show(R"(Button { x: 100; y: 100; text: "Go" })").As<Button>();
    EXPECT_EQ(button->scale(), 1) << "its first scale is taken at once";
    // The point is taken before the press, so that press and release use the same place while the
    // button changes its size.
    const QPointF go = driver.Locate("Go");
    driver.Press(go);
    Step();
    // After one frame the scale must be strictly between 0.97 and 1; a button that jumped to its
    // pressed size would fail here.
    EXPECT_LT(button->scale(), 1);
    EXPECT_GT(button->scale(), 0.97) << "on its way";
    Wait(0.3f);
    EXPECT_FLOAT_EQ(button->scale(), 0.97f);
    driver.Release(go);
    Wait(0.3f);
    EXPECT_FLOAT_EQ(button->scale(), 1);
}

TEST_F(Widgets, AListScrollsByDragAndWheelWithoutClickingItsCells) {
    const auto list = Show(R"(ScrollView {
        width: 400; height: 300
        ColumnGroup {
            width: parent.width
            Repeater { model: 20; Button { required property int index; text: "Cell " + index } }
        }
    })")
                          .As<ScrollView>();
    // The count is that of the buttons; the Repeater that makes them isn't among them. The later
    // steps need all twenty, so the test stops here if some are missing.
    ASSERT_EQ(list->Content()->ChildCount(), 20);
    int clicks = 0;
    for (const auto& cell : list->FindAll<Button>(true)) cell->onClick.AddListener(list, [&] { ++clicks; });

    driver.TurnWheel({100, 100}, -2);
    // Two notches of the wheel move the list by 200, which is 100 for each.
    EXPECT_EQ(list->Offset(), 200);
    // The pointer moves up by 200, which would take the offset from 200 towards 400. The check
    // asks for more than 300, leaving room for distance spent before the drag takes hold. The
    // press falls on a cell, yet must not click it.
    driver.Drag(QPointF(100, 250), QPointF(100, 50));
    EXPECT_GT(list->Offset(), 300);
    EXPECT_EQ(clicks, 0);

    list->ScrollToEnd();
    Wait(0.1f);
    EXPECT_FALSE(driver.Shows("Cell 0"));
    // This click also proves that the listeners work, so the count of zero above is due to the
    // drag and not to dead cells.
    Click("Cell 19");
    EXPECT_EQ(clicks, 1);
}

/// The first plain item of a skin, which draws its text.
QQuickItem* Drawn(QQuickItem* widget) {
    // Asks for the class by name, which needs no private Qt header. It looks at direct children
    // and doesn't search deeper; without a match the result is null, which callers assert before
    // they use it.
    for (QQuickItem* child : widget->childItems()) {
        if (child->inherits("QQuickText")) return child;
    }
    return nullptr;
}

TEST_F(Widgets, ALabelSetsUpItsTextAsItsOptionsChange) {
    const auto label = Show(R"(Label { width: 300; height: 80; text: "A few plain words" })").As<Label>();
    QQuickItem* text = Drawn(label);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), QSizeF(300, 80));
    EXPECT_EQ(text->property("font").value<QFont>().family(), "Open Sans");
    // Each step changes one option more; the text's properties are then as the theme's label has them.
    const struct {
        const char* option;
        QVariant value;
        // Properties that must hold after this step; those not listed aren't compared.
        std::vector<std::pair<const char*, QVariant>> expected;
    } steps[] = {
        {"centered", true, {{"horizontalAlignment", Qt::AlignHCenter}, {"verticalAlignment", Qt::AlignVCenter}}},
        {"align",
         int(Qt::AlignRight),
         {{"horizontalAlignment", Qt::AlignRight}, {"verticalAlignment", Qt::AlignVCenter}}},
        {"centered", false, {{"horizontalAlignment", Qt::AlignRight}, {"verticalAlignment", Qt::AlignTop}}},
        {"fit", true, {{"wrapMode", 1}, {"fontSizeMode", 3}, {"elide", 3}, {"maximumLineCount", 9999}}},
        {"maxLines", 1, {{"wrapMode", 0}, {"fontSizeMode", 1}, {"elide", 1}}},
        {"maxLines", 3, {{"wrapMode", 1}, {"fontSizeMode", 3}, {"maximumLineCount", 3}}},
        {"fontSize", 14, {{"minimumPixelSize", 14}}},
        {"outlined", true, {{"style", 1}, {"styleColor", QColor("#0b0d18")}}},
        {"rich", true, {{"textFormat", 4}}},
        {"color", QColor("#ff8378"), {{"color", QColor("#ff8378")}}},
    };
    // The steps build on each other, so their order matters. For example, "align" set while
    // "centered" is on changes the horizontal side but leaves the vertical centre, and turning
    // "centered" off then keeps the right side and returns to the top. Likewise "maxLines" 1 takes
    // wrapMode from 1 to 0, and 3 brings it back.
    for (const auto& step : steps) {
        label->setProperty(step.option, step.value);
        for (const auto& [property, value] : step.expected) {
            const QVariant actual = text->property(property);
            // A colour has no conversion to int: toInt() would give 0 on both sides and let a
            // wrong colour pass.
            if (value.typeId() == QMetaType::QColor)
                EXPECT_EQ(actual.value<QColor>(), value.value<QColor>()) << step.option << ": " << property;
            else
                EXPECT_EQ(actual.toInt(), value.toInt()) << step.option << ": " << property;
        }
    }
    // The size of 14 comes from the "fontSize" step above and must survive the change of family.
    label->setProperty("titled", true);
    const QFont font = text->property("font").value<QFont>();
    EXPECT_EQ(font.family(), "Cinzel");
    EXPECT_EQ(font.pixelSize(), 14);
    EXPECT_TRUE(font.bold());
}

TEST_F(Widgets, TextsOffScreenWaitToBeLaidOutUntilTheyAreShown) {
    const auto root = Show(R"(SceneObject {
        SceneObject {
            name: "Hidden"
            active: false
            Label { name: "Far"; text: "Far away" }
            Button { name: "Go"; text: "Go on" }
        }
        Row { Label { name: "Near"; text: "Near by" } }
    })");
    const auto far = root->Descendant("Far").As<Label>();
    const auto go = root->Descendant("Go").As<CaptionButton>();
    // This label sits in a plain Qt Row, so it is looked up through QObject and not through
    // Descendant.
    const auto near = Ref<Label>(root->findChild<Label*>("Near"));
    ASSERT_TRUE(far && go && near);
    EXPECT_EQ(Drawn(near)->property("text").toString(), QString("Near by"))
        << "on screen, even outside the scene's own objects";
    EXPECT_EQ(Drawn(far)->property("text").toString(), QString("")) << "hidden";
    EXPECT_EQ(Drawn(go)->property("text").toString(), QString(""));
    // What the label holds can be read at once, even while nothing has been handed to the item
    // that draws it.
    EXPECT_EQ(far->PlainText(), "Far away");

    // The text changes while the label is still hidden. No frame runs between SetActive and the
    // checks, so showing the parent must itself hand over the newest text and give the label its
    // size.
    far->SetText("Further");
    root->Descendant("Hidden")->SetActive(true);
    EXPECT_EQ(Drawn(far)->property("text").toString(), QString("Further")) << "in time for the frame that shows it";
    EXPECT_GT(far->implicitWidth(), 0);
    EXPECT_EQ(Drawn(go)->property("text").toString(), QString("Go on"));
    Step();
    EXPECT_TRUE(driver.Shows("Further"));
    EXPECT_TRUE(driver.Shows("Go on"));
}

TEST_F(Widgets, ALabelWithoutAWidthTakesItsTextsSize) {
    const auto label = Show(R"(Label { text: "Short" })").As<Label>();
    QQuickItem* text = Drawn(label);
    const qreal shortWidth = label->width();
    // The width is rounded up, so the label is never narrower than its text; the height below is
    // taken as it is.
    EXPECT_EQ(shortWidth, std::ceil(text->implicitWidth()));
    label->SetText("A good deal longer than that");
    Step();
    EXPECT_GT(label->width(), shortWidth);
    EXPECT_EQ(label->width(), std::ceil(text->implicitWidth()));
    EXPECT_EQ(label->height(), text->implicitHeight());
}

TEST_F(Widgets, AButtonsCaptionFollowsItsTextIconAndState) {
    const auto button = Show(R"(Button { bare: true; text: "Go" })").As<CaptionButton>();
    QQuickItem* caption = Drawn(button);
    ASSERT_TRUE(caption);
    EXPECT_EQ(button->width(), 220);
    EXPECT_EQ(caption->property("text").toString(), "Go");
    // A short caption is 2 pixels wider than its text, while the button keeps its width of 220.
    EXPECT_NEAR(caption->width(), button->TextWidth() + 2, 0.01);

    button->SetText("A caption far too long for the narrow button it is on");
    button->setWidth(300);
    Step();
    // A long caption stops at the button's width less 24, here 276.
    EXPECT_EQ(caption->width(), 300 - 24);
    EXPECT_EQ(caption->property("color").value<QColor>(), QColor("#f1e4c6"));
    // Set directly, without moving the pointer. The colour must follow at once, as no frame runs
    // before it is read.
    button->setProperty("hovered", true);
    EXPECT_EQ(caption->property("color").value<QColor>(), QColor("#f4d892"));

    // With an icon, the row beside it shows the caption.
    button->SetIcon("shop");
    Step();
    EXPECT_EQ(caption->property("text").toString(), "");
    EXPECT_TRUE(driver.Shows("A caption far too long for the narrow button it is on"));
    // The icon and a gap of 12 come off first, then the same 24: an icon 40 wide would leave 300 -
    // 52 - 24 = 224.
    EXPECT_NEAR(button->CaptionWidth(), 300 - (button->IconWidth() + 12) - 24, 0.01);

    // The row goes with the button.
    QPointer<QQuickItem> row;
    for (QQuickItem* child : button->childItems()) {
        if (child->inherits("QQuickRow")) row = child;
    }
    ASSERT_TRUE(row);
    // The QPointer turns null when the row is deleted, so the row can be checked after its button
    // is gone.
    button->DestroyNow();
    Step();
    EXPECT_FALSE(row);
}

TEST(RichText, OnlyOurOwnTagsAreReadAndEscapedTextShowsLiterally) {
    // One tag that we read, one that we don't, and a sprite whose number is replaced by a path.
    const QString hostile = "<b>x</b><img src=\"http://example.test/a.png\"><sprite=../../x>";
    // The outer tags are removed, while the same tag inside the escaped part comes back as plain
    // characters.
    EXPECT_EQ(RichText::Strip("<b>" + RichText::Escape(hostile) + "</b>"), hostile);
    EXPECT_FALSE(RichText::ToStyledText(RichText::Escape(hostile), 20).contains('<'));
    // Without escaping, a foreign image tag must not reach the styled text as a tag, since Qt's
    // text item would try to load its source. The sprite tag below is the counterpart that does
    // become an image, taken from a local file.
    EXPECT_FALSE(RichText::ToStyledText(hostile, 20).contains("<img"));
    EXPECT_TRUE(RichText::ToStyledText("<sprite=5>", 20).startsWith("<img src=\"file:"));
}

TEST(LabelText, CodeReachesOurTagsOnlyThroughRichTexts) {
    const QString outside = "<b>x</b> <sprite=1>";
    // Strings joined to a Rich count as literal text; the parts made by Rich::Tags are read as
    // tags. The result is thus bold, shows "KO <b>x</b> <sprite=1>" with the brackets visible, and
    // ends in one sprite, which adds nothing to the plain text.
    const Rich asked = Rich::Tags("<b>") + "KO " + outside + Rich::Tags("</b>") + Rich::Tags("<sprite=9>");
    Label rich, plain;
    rich.SetRich(true);
    struct Case {
        Label& label;
        // Runs inside the loop and not while the table is built, so each case is checked right
        // after its own write.
        std::function<void()> write;
        QString shown;
        bool bold;
    };
    const List<Case> cases{
        {rich, [&] { rich.SetText(outside); }, outside, false},
        {rich, [&] { rich.SetText(asked); }, "KO " + outside, true},
        {rich, [&] { rich.SetMarkup("<b>own</b>"); }, "own", true},
        {plain, [&] { plain.SetText(asked); }, "KO " + outside, false},
        {plain, [&] { plain.SetText(outside); }, outside, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.shown.toStdString());
        test.write();
        EXPECT_EQ(test.label.PlainText(), test.shown);
        // Bold counts when the label reads markup and its markup starts with the tag, which the
        // plain label never satisfies here.
        EXPECT_EQ(test.label.IsRich() && test.label.Markup().startsWith("<b>"), test.bold);
    }
    // The last write to the rich label was its own markup, which has no image. After the joined
    // text there is exactly one: the sprite from Rich::Tags, not the one spelled out in the
    // outside text.
    EXPECT_EQ(rich.Markup().count("<img"), 0);
    rich.SetText(asked);
    EXPECT_EQ(rich.Markup().count("<img"), 1);
}

TEST(LabelText, JoinsTheLastTwoWordsOfEachLineWhenAsked) {
    Label label;
    label.SetText("Energy will not be refilled if you quit.\n Progress is lost.");
    EXPECT_EQ(label.Markup(), label.Text());
    label.setProperty("joinsLastWords", true);
    // A line can't be broken at this blank, so the last word won't stand alone when the text
    // wraps.
    const QChar joint = QChar::Nbsp;
    // Each line is treated on its own, and the blank after the line break stays as it is. Text()
    // keeps the ordinary blanks, and a single word has nothing to be joined to.
    EXPECT_EQ(label.Markup(), QString("Energy will not be refilled if you%1quit.\n Progress is%1lost.").arg(joint));
    EXPECT_EQ(label.Text(), "Energy will not be refilled if you quit.\n Progress is lost.");
    label.SetText("Alone");
    EXPECT_EQ(label.Markup(), "Alone");
}

TEST(RichText, KeepsARunOfBlanksAsWritten) {
    // Styled text folds a run of blanks into one. The first of the three therefore stays a blank
    // and the other two become entities; the single blank between b and c is left alone.
    EXPECT_EQ(RichText::ToStyledText("<b>a</b>   b c", 20), "<b>a</b> &nbsp;&nbsp;b c");
}

}  // namespace
