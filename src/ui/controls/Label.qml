import QtQuick
import Tessaran

// Takes the size of its text; with a width it wraps.
LabelBase {
    id: label

    property bool titled: false
    property bool bold: false
    property bool centered: false
    // Shrinks a text that is too long for the label's width and height.
    property bool fit: false
    // A dark outline, for text on pictures.
    property bool outlined: false
    property alias align: drawn.horizontalAlignment
    property alias valign: drawn.verticalAlignment
    // Further lines are cut off with an ellipsis.
    property int maxLines: 0

    implicitWidth: Math.ceil(drawn.implicitWidth)
    implicitHeight: drawn.implicitHeight
    fontSize: Theme.body
    color: Theme.paper

    Text {
        id: drawn
        anchors.fill: parent
        text: label.markup
        textFormat: label.rich || label.visibleCharacters >= 0 ? Text.StyledText : Text.PlainText
        color: label.color
        font { family: label.titled ? Theme.titleFont : Theme.textFont; pixelSize: label.fontSize; bold: label.titled || label.bold }
        horizontalAlignment: label.centered ? Text.AlignHCenter : Text.AlignLeft
        verticalAlignment: label.centered ? Text.AlignVCenter : Text.AlignTop
        wrapMode: label.maxLines === 1 ? Text.NoWrap : label.fit ? Text.WordWrap : Text.Wrap
        maximumLineCount: label.maxLines > 1 ? label.maxLines : 9999
        elide: label.maxLines > 0 ? Text.ElideRight : Text.ElideNone
        fontSizeMode: !label.fit ? Text.FixedSize : label.maxLines === 1 ? Text.HorizontalFit : Text.Fit
        minimumPixelSize: Math.min(18, label.fontSize)
        style: label.outlined ? Text.Outline : Text.Normal
        styleColor: Theme.well
    }
}
