/*
 * Shows a topic's title and description and pages through its numbered pictures. Initialize loads
 * the pictures before it shows the first, because ChangeSlide takes the total, the picture and the
 * state of both buttons from slideImages.
 */
#include "foundation/message/ModalSlides.h"

#include "engine/core/Resources.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/shared/Strings.h"

namespace {
// A single digit follows the fixed "_0" in a path, so the numbering ends at "_09".
constexpr int kMostSlides = 9;
}

void ModalSlides::OnStarted() {
    nextButton->onClick.AddListener(this, [this] { ChangeSlide(1); });
    previousButton->onClick.AddListener(this, [this] { ChangeSlide(-1); });
}

void ModalSlides::Initialize(const QString& topicName) {
    Object()->SetActive(true);
    titleText->SetText(topicName.toUpper());
    const auto& topics = Strings::slides_Description;
    const auto topic = std::ranges::find(topics, topicName, &std::pair<QString, QString>::first);
    descriptionText->SetText(topic == topics.end() ? QString() : topic->second);

    GetSlides(topicName);
    page = 1;
    // A step of 0 draws page 1 without turning. The count is blanked only afterwards, because
    // ChangeSlide writes it.
    ChangeSlide(0);
    if (slideImages.size() == 1) pageText->SetText({});
}

void ModalSlides::GetSlides(const QString& topicName) {
    slideImages.clear();
    // The first gap ends the list: with _01, _02 and _04 present, two pictures are loaded.
    while (slideImages.size() < kMostSlides) {
        const QString path = "Slides/" + topicName + "_0" + QString::number(slideImages.size() + 1);
        if (!Resources::Has(path, ResourceKind::Picture)) return;
        slideImages.push_back(Sprite::Load(path));
    }
}

void ModalSlides::ChangeSlide(int direction) {
    page += direction;
    pageText->SetText(QString("%1 / %2").arg(page).arg(slideImages.size()));
    slideImage->SetSprite(slideImages.ValueOr(page - 1));
    nextButton->SetActive(page < slideImages.size());
    previousButton->SetActive(page > 1);
}
