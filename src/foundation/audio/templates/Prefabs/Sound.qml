import Tessaran

SceneObject {
    name: "Sound"

    AudioSource { id: speaker }
    PlaySound { source: speaker }
}
