import QtQuick
import Tessaran

// Takes the size of its text; with a width it wraps. The base sets the text up from the options.
LabelBase {
    Text {}
}
