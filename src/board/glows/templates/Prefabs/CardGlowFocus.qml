import Tessaran

CardHalo { name: "CardGlowFocus"; color: "#45d8e8" }
