#pragma once

#include <QCursor>

#include "engine/widgets/Control.h"

/// A field for typing. Its content is Text().
class InputField : public Control {
    Q_OBJECT
    QML_NAMED_ELEMENT(InputFieldBase)
    Q_PROPERTY(bool password MEMBER password NOTIFY lookChanged)
public:
    /// Fired for typing and for SetText alike.
    EVENT(StringEvent, onValueChanged);
    /// Return was pressed.
    EVENT(StringEvent, onSubmit);
    /// The field has lost the keyboard, or Return was pressed.
    EVENT(StringEvent, onEndEdit);
    /// The skin's text editor.
    LINK(QQuickItem, editor);
    bool password = false;

    InputField() { setCursor(Qt::IBeamCursor); }

    void SetText(const QString& text) override {
        if (text == Text()) return;
        Control::SetText(text);
        onValueChanged.Invoke(text);
    }
    void Select() override {
        MarkSelected();
        editor->forceActiveFocus();
    }
    Q_INVOKABLE void Deselect() { editor->setFocus(false); }
    bool IsFocused() const { return editor->hasActiveFocus() && IsLive(); }

    // For the skin.
    Q_INVOKABLE void NoteSubmitted() { onSubmit.Invoke(Text()); }
    Q_INVOKABLE void NoteEditEnded() { onEndEdit.Invoke(Text()); }

protected:
    void Activate() override { Select(); }
    void OnShownChanged() override {
        Control::OnShownChanged();
        if (editor && !IsLive()) Deselect();
    }
};
