#include "support/ClientTest.h"
#include "support/TextsInSight.h"

namespace {

class TextsInSightTest : public ClientTest {};

// Each scene holds the text "Read me" at 20, 20; the check says what keeps it from being read, or nothing.
TEST_F(TextsInSightTest, NamesWhatCoversOrCutsTheTextOfAWindow) {
    const struct {
        const char *scene, *fault;
    } cases[] = {
        {R"(SceneObject { blocking: true; width: 400; height: 300
                Label { x: 20; y: 20; text: "Read me" }
                Rectangle { width: 200; height: 40; color: "black" } })",
         "\"Read me\" in QQuickText lies under QQuickRectangle (QQuickRectangle)"},
        // A ring round the text covers none of it.
        {R"(SceneObject { blocking: true; width: 400; height: 300
                Label { x: 20; y: 20; text: "Read me" }
                Rectangle { width: 300; height: 100; color: "transparent"; border.width: 2 } })",
         ""},
        {R"(SceneObject {
                SceneObject { blocking: true; width: 400; height: 300; Label { x: 20; y: 20; text: "Read me" } }
                SceneObject { name: "Over"; blocking: true; width: 400; height: 300; Rectangle { anchors.fill: parent } } })",
         ""},
        {R"(SceneObject { blocking: true; width: 400; height: 300
                Item { x: 20; y: 20; width: 40; height: 100; clip: true; Label { text: "Read me" } } })",
         "is cut by"},
        // The lines at the edge of a list that scrolls.
        {R"(SceneObject { blocking: true; width: 400; height: 300
                ScrollView {
                    x: 20; y: 20; width: 300; height: 50
                    ColumnGroup { width: parent.width; Label { text: "Read me" } Label { text: "Read me" } Label { text: "Read me" } }
                } })",
         ""},
        {R"(SceneObject { blocking: true; width: 400; height: 300; Label { x: 20; y: 20; width: 40; maxLines: 1; text: "Read me" } })",
         "is cut short"},
        // The table's own labels lie under whatever stands on the table.
        {R"(SceneObject { width: 400; height: 300
                Label { x: 20; y: 20; text: "Read me" }
                Rectangle { width: 200; height: 40; color: "black" } })",
         ""},
    };
    for (const auto& [scene, fault] : cases) {
        const Ref<SceneObject> shown = Show(scene);
        const QStringList faults = TextsOutOfSight(*shown);
        EXPECT_EQ(faults.size(), *fault ? 1 : 0) << scene << '\n' << faults.join('\n').toStdString();
        if (*fault) EXPECT_TRUE(faults.value(0).contains(fault)) << faults.value(0).toStdString();
        shown->Destroy();
        Step();
    }
}

}  // namespace
