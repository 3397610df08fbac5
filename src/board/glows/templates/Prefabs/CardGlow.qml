import Tessaran

CardHalo { name: "CardGlow"; color: "#ffc83c" }
