import QtQuick
import Tessaran

Modal {
    id: modal

    name: "Slides"
    width: 1440
    height: 940

    ModalSlides {
        linkedTo: "Menu.modalSlides"
        titleText: modal.titleLabel
        descriptionText: description
        pageText: page
        nextButton: next
        previousButton: previous
        slideImage: slide
    }

    Label { id: description; width: parent.width; centered: true; color: Theme.muted }
    Picture {
        id: slide
        anchors { left: previous.right; right: next.left; top: description.bottom; bottom: page.top; margins: Theme.gap }
        radius: Theme.radius
    }
    Button { id: previous; name: "Button_Previous"; anchors.verticalCenter: parent.verticalCenter; icon: "previous-button" }
    Button { id: next; name: "Button_Next"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } icon: "next-button" }
    Label { id: page; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } bold: true }
}
