#pragma once

#include "engine/core/SceneObject.h"

/// What buttons, toggles, sliders, dropdowns and input fields share. One that is not interactable still takes the
/// pointer from what lies behind it.
class Control : public SceneObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY lookChanged)
    Q_PROPERTY(bool hovered MEMBER hovered_ NOTIFY lookChanged)
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY lookChanged)
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
public:
    Control();

    /// The control that was pressed or given the keyboard last, until the pointer goes down elsewhere.
    static Ref<Control> Selected();
    /// Gives it the keyboard.
    Q_INVOKABLE virtual void Select();

    bool IsInteractable() const { return interactable_; }
    Q_INVOKABLE void SetInteractable(bool interactable);
    bool IsHovered() const { return hovered_; }
    bool IsPressed() const { return pressed_; }
    /// The caption; for an input field, its content.
    QString Text() const { return text_; }
    Q_INVOKABLE virtual void SetText(const QString& text);

signals:
    void lookChanged();
    void textChanged();

protected:
    /// A click, or Return or Space while it has the keyboard.
    virtual void Activate() {}
    virtual void OnPressChanged() {}
    void MarkSelected();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetPressed(bool pressed);

    QString text_;
    bool interactable_ = true, hovered_ = false, pressed_ = false;
};
