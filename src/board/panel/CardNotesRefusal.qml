import QtQuick
import Tessaran

PanelNote { edge: Theme.bad }
