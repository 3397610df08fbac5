/*
 * Declares a panel that shows one picture of a topic at a time. Initialize has to load the topic
 * first, since ChangeSlide only moves within the pictures already loaded.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/picture/Sprite.h"

class Button;
class Label;
class Picture;

/// Pages through the pictures "Slides/<topic>_01" and on.
class ModalSlides : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(Label, titleText);
    LINK(Label, descriptionText);
    LINK(Label, pageText);
    LINK(Button, nextButton);
    LINK(Button, previousButton);
    LINK(Picture, slideImage);
    // Refilled for each topic; the picture for `page` is at index page - 1.
    List<Sprite> slideImages;
    /// From 1.
    SETTING(int, page) = 1;

    Q_INVOKABLE void Initialize(const QString& topicName);
    Q_INVOKABLE void ChangeSlide(int direction);

protected:
    void OnStarted() override;

private:
    void GetSlides(const QString& topicName);
};
