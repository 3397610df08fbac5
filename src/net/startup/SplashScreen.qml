import Tessaran

TitleScreen { name: "Splash" }
