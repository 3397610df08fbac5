import Tessaran

Label { name: "Text" }
