import Tessaran

TapMarker {}
