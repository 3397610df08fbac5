#pragma once

#include <QRegularExpression>

#include "foundation/Probes.h"
#include "support/ClientTest.h"

/// Shows QML on a full screen that has a Probe with the id `probe`.
class ProbeTest : public ClientTest {
protected:
    /// In `content`, `@onHold` is a listener that notes "onHold", and `@=onToggle` one that notes what the event
    /// carries.
    void ShowProbed(QString content) {
        content.replace(QRegularExpression("@=(\\w+)"), R"(Listener { event: "\1"; target: probe; method: "Note" })");
        content.replace(QRegularExpression("@(\\w+)"),
                        R"(Listener { event: "\1"; target: probe; method: "Note"; argument: "\1" })");
        root = Show("SceneObject { name: 'Root'; anchors.fill: parent; Probe { id: probe } " + content + " }");
    }
    QString Notes() { return The<Probe>()->Take(); }
    Ref<SceneObject> Named(const QString& name) { return root->Descendant(name); }

    Ref<SceneObject> root;
};
