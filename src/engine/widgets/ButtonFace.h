#pragma once

#include "engine/picture/Box.h"
#include "engine/widgets/Button.h"

/// The plate of a button in the theme's colours for the button's state: hovered, pressed, with the keyboard, not
/// interactable, primary or selected. Working them out here, rather than in a binding for each colour, keeps the
/// commonest control of a screen cheap to create. Decoration only.
class ButtonFace : public Box {
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonFaceBase)
    Q_PROPERTY(Button* button READ GetButton WRITE SetButton NOTIFY buttonChanged REQUIRED)
    Q_PROPERTY(bool primary READ IsPrimary WRITE SetPrimary NOTIFY faceChanged)
    /// Marks the chosen one of several, with a thicker edge as well as a lighter face.
    Q_PROPERTY(bool selected READ IsSelected WRITE SetSelected NOTIFY faceChanged)
    /// How much lighter than the resting face it is.
    Q_PROPERTY(qreal light READ Light NOTIFY faceChanged)
public:
    Button* GetButton() const { return button_; }
    void SetButton(Button* button);
    bool IsPrimary() const { return primary_; }
    void SetPrimary(bool primary);
    bool IsSelected() const { return selected_; }
    void SetSelected(bool selected);
    qreal Light() const;

signals:
    void buttonChanged();
    void faceChanged();

protected:
    void componentComplete() override;

private:
    void Paint();

    QPointer<Button> button_;
    QMetaObject::Connection lookWatch_, focusWatch_;
    bool primary_ = false, selected_ = false;
};
