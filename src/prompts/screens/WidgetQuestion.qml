import QtQuick
import Tessaran

// A question with a widget between its text and its buttons.
QuestionPage {
    id: page

    property alias widget: area.data

    panel { y: 280; height: 500; widgetHeight: 190; done { active: true; text: "Confirm" } }

    Item {
        id: area
        x: page.panel.x + page.panel.textX
        y: page.panel.y + page.panel.height - 96 - height
        width: page.panel.width - page.panel.textX - 24
        height: page.panel.widgetHeight - 10
    }
}
