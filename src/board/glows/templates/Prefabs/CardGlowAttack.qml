import Tessaran

CardHalo { name: "CardGlowAttack"; color: "#ff4636" }
