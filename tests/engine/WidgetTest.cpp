#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "support/ClientTest.h"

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
    Click("slider");
    Click("Go");
    Fill("field", "Wren é");
    Click("choice");
    Wait(0.3f);
    Shot("widgets");
    Click("Three");

    EXPECT_TRUE(form->FindBelow<Toggle>()->IsOn());
    EXPECT_NEAR(form->FindBelow<Slider>()->Value(), -25, 0.5);
    EXPECT_TRUE(driver.Shows("Gone"));
    EXPECT_EQ(form->FindBelow<InputField>()->Text(), "Wren é");
    EXPECT_FALSE(form->FindBelow<InputField>()->IsFocused());
    EXPECT_EQ(form->FindBelow<Dropdown>()->Value(), 2);
    EXPECT_FALSE(driver.Shows("Two"));
}

TEST_F(Widgets, AFingerPressesAButton) {
    const auto button = Show(R"(Button { x: 100; y: 100; text: "Go" })").As<Button>();
    int clicks = 0;
    button->onClick.AddListener(button, [&] { ++clicks; });
    Finger(QEvent::TouchBegin, driver.Locate("Go"));
    Finger(QEvent::TouchEnd, driver.Locate("Go"));
    EXPECT_EQ(clicks, 1);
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
    ASSERT_EQ(list->Content()->ChildCount(), 20);
    int clicks = 0;
    for (const auto& cell : list->FindAll<Button>(true)) cell->onClick.AddListener(list, [&] { ++clicks; });

    driver.TurnWheel({100, 100}, -2);
    EXPECT_EQ(list->Offset(), 200);
    driver.Drag(QPointF(100, 250), QPointF(100, 50));
    EXPECT_GT(list->Offset(), 300);
    EXPECT_EQ(clicks, 0);

    list->ScrollToEnd();
    Wait(0.1f);
    EXPECT_FALSE(driver.Shows("Cell 0"));
    Click("Cell 19");
    EXPECT_EQ(clicks, 1);
}

TEST(RichText, OnlyOurOwnTagsAreReadAndEscapedTextShowsLiterally) {
    const QString hostile = "<b>x</b><img src=\"http://example.test/a.png\"><sprite=../../x>";
    EXPECT_EQ(RichText::Strip("<b>" + RichText::Escape(hostile) + "</b>"), hostile);
    EXPECT_FALSE(RichText::ToStyledText(RichText::Escape(hostile), 20).contains('<'));
    EXPECT_FALSE(RichText::ToStyledText(hostile, 20).contains("<img"));
    EXPECT_TRUE(RichText::ToStyledText("<sprite=5>", 20).startsWith("<img src=\"file:"));
}

TEST(LabelText, JoinsTheLastTwoWordsOfEachLineWhenAsked) {
    Label label;
    label.SetText("Energy will not be refilled if you quit.\n Progress is lost.");
    EXPECT_EQ(label.Markup(), label.Text());
    label.setProperty("joinsLastWords", true);
    const QChar joint = QChar::Nbsp;
    EXPECT_EQ(label.Markup(), QString("Energy will not be refilled if you%1quit.\n Progress is%1lost.").arg(joint));
    EXPECT_EQ(label.Text(), "Energy will not be refilled if you quit.\n Progress is lost.");
    label.SetText("Alone");
    EXPECT_EQ(label.Markup(), "Alone");
}

TEST(RichText, KeepsARunOfBlanksAsWritten) {
    EXPECT_EQ(RichText::ToStyledText("<b>a</b>   b c", 20), "<b>a</b> &nbsp;&nbsp;b c");
}

}  // namespace
