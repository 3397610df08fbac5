import QtQuick
import Tessaran

PanelNote { edge: Theme.edge }
