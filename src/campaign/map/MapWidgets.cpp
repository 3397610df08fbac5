/*
 * Drives the moving parts of the campaign map: paths of level nodes, the glide to a node, zooming,
 * the roads between nodes and the boss picture. A path numbers its nodes by position and wires
 * their buttons to CampaignManager; a tap on a mastermind node also sends the mover there. The
 * mover and the zoom meet in the scale of the map, which the mover uses to turn a node's place
 * into a scroll position. Glide, pinch, roads and boss picture advance once a frame.
 */
#include "campaign/map/MapWidgets.h"

#include <QQuickItem>

#include "campaign/levels/CampaignManager.h"
#include "catalogue/cards/CardDataBase.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/states/States.h"

namespace {

const QString kLocked = "locked", kCurrent = "current", kCompleted = "completed";

// A child counts as a level node only if its States knows both "locked" and "current"; anything
// else gives a null reference, which callers use as the test.
Ref<States> LooksOf(const SceneObject& node) {
    const Ref<States> looks = const_cast<SceneObject&>(node).Find<States>();
    return looks && looks->ContainsState(kLocked) && looks->ContainsState(kCurrent) ? looks : Ref<States>();
}

}  // namespace

// The path.

void CampaignPath::OnCreated() {
    if (const Character* found = CardDataBase::GetCharacter(RosterMember(character), false)) characterClass = *found;
    UpdateValues();
}

// Children without the level looks are skipped, so decoration between nodes doesn't shift the
// level numbers: the nth entry is level n + 1, counting n from 0.
List<Ref<SceneObject>> CampaignPath::Nodes() const {
    List<Ref<SceneObject>> nodes;
    for (int n = 0; n < Object()->ChildCount(); ++n)
        if (LooksOf(*Object()->Child(n))) nodes.push_back(Object()->Child(n));
    return nodes;
}

void CampaignPath::UpdateValues() {
    // The world is the path's place among its siblings: index 3 is world 3. Reordering the paths
    // in the scene therefore renumbers the worlds.
    if (Kind() == ::pathType::Mastermind) world = QString::number(Object()->SiblingIndex());
    const QString portrait = "HeroProfilePics/" + character;
    const List<Ref<SceneObject>> nodes = Nodes();
    for (int n = 0; n < nodes.size(); ++n) {
        const SceneObject& node = *nodes[n];
        const int level = n + 1;
        for (const char* image : {"image_current", "image_completed"})
            if (const auto shown = node.Descendant(image).As<Picture>()) shown->SetSource(portrait);
        // Level 3 reads "2-3" on the mastermind path of world 2 and "3" on a hero path; other
        // kinds get an empty label.
        const QString text = Kind() == ::pathType::Mastermind ? QString("%1-%2").arg(world).arg(level)
                             : Kind() == ::pathType::Hero     ? QString::number(level)
                                                              : QString();
        if (const auto label = node.Descendant("Text_Level_1").As<Label>()) label->SetText(text);
        const auto button = nodes[n]->FindBelow<Button>();
        if (!button) continue;
        // Clearing first keeps a repeated UpdateValues from stacking listeners, which would send
        // several requests for one tap. It also drops listeners added elsewhere.
        button->onClick.RemoveAllListeners();
        const Ref<SceneObject> tapped = nodes[n];
        if (Kind() == ::pathType::Mastermind) {
            // The level and node are captured by value because the loop moves on, while world is
            // read through this at the moment of the tap.
            button->onClick.AddListener(this, [this, level, tapped] {
                CampaignManager::Reference->GetLevelSetup(QString("%1-%2").arg(world).arg(level));
                if (MapMover::Reference) MapMover::Reference->_SetPosition(tapped);
            });
        } else if (Kind() == ::pathType::Hero) {
            button->onClick.AddListener(this, [this, level, tapped] {
                CampaignManager::Reference->GetHeroLevelSetup(QString("%1-1-%2").arg(characterClass.name).arg(level),
                                                              tapped, true);
            });
        }
    }
}

// With 3, nodes 1 and 2 are completed, 3 is current and the rest are locked. With 0 all are
// locked; a number above the node count completes the whole path.
void CampaignPath::SetHighestLevelUnlocked(int highestLevel) {
    const List<Ref<SceneObject>> nodes = Nodes();
    for (int n = 0; n < nodes.size(); ++n) {
        const int level = n + 1;
        LooksOf(*nodes[n])->OpenState(level < highestLevel ? kCompleted : level == highestLevel ? kCurrent : kLocked);
    }
}

void CampaignPath::SetUnlocked() {
    SetHighestLevelUnlocked(1);
}

// Entries match nodes by position, and a surplus on either side is ignored. The star count itself
// picks the state of the star group.
void CampaignPath::SetVp(const List<HeroStarVP>& stars) {
    const List<Ref<SceneObject>> nodes = Nodes();
    for (int k = 0; k < stars.size() && k < nodes.size(); ++k)
        if (const auto group = nodes[k]->Descendant("StarGroup"))
            if (const auto looks = group->Find<States>()) looks->OpenState(stars[k].starCount);
}

// The mover.

QPointF MapMover::TargetFor(const SceneObject& node) const {
    // mapToItem gives the place in the map's own unscaled coordinates; the scale turns it into
    // scroll coordinates.
    const QPointF centre = node.mapToItem(map, QPointF(node.width() / 2, node.height() / 2)) * map->scale();
    const QPointF wanted = centre - QPointF(view->width() / 2, view->height() / 2);
    // The lower bound of 0 keeps the clamp range valid when the content is smaller than the view.
    // For a node at 900, a view 400 wide and content 1000 wide, the wanted 700 is cut to 600.
    const qreal most_x = std::max(0.0, view->property("contentWidth").toReal() - view->width());
    const qreal most_y = std::max(0.0, view->property("contentHeight").toReal() - view->height());
    return {std::clamp(wanted.x(), 0.0, most_x), std::clamp(wanted.y(), 0.0, most_y)};
}

// A locked node is ignored, but a node without level looks is accepted.
void MapMover::_SetPosition(SceneObject* node) {
    if (!node) return;
    if (const auto looks = LooksOf(*node); looks && looks->IsStateOn(kLocked)) return;
    // Starting from the present scroll position lets a new tap during a glide carry on from there
    // without a jump.
    from_ = {view->property("contentX").toReal(), view->property("contentY").toReal()};
    to_ = TargetFor(*node);
    glide_ = 0;
    CampaignManager::Reference->_SetCurrentLevelArt(node);
}

void MapMover::SetPositionInstantly(SceneObject* node) {
    if (!node) return;
    // A negative value stops a glide under way, which would otherwise overwrite this position on
    // the next frame.
    glide_ = -1;
    const QPointF target = TargetFor(*node);
    view->setProperty("contentX", target.x());
    view->setProperty("contentY", target.y());
    CampaignManager::Reference->_SetCurrentLevelArt(node);
}

void MapMover::OnFrame() {
    if (glide_ < 0) return;
    glide_ = std::min(1.0f, glide_ + Clock::FrameTime() / kGlideSeconds);
    // Smoothstep, slow at both ends: a quarter of the time covers about 0.16 of the way, half the
    // time covers half.
    const float eased = glide_ * glide_ * (3 - 2 * glide_);
    const QPointF at = from_ + (to_ - from_) * eased;
    view->setProperty("contentX", at.x());
    view->setProperty("contentY", at.y());
    if (glide_ >= 1) RemoveParent();
}

// Zooming.

float PinchZoom::Scale() const {
    return float(mapScaler->scale());
}

void PinchZoom::OnScroll(float delta) {
    const float scale = std::clamp(Scale() + delta / scrollSpeed, kLeastWheel, kMostWheel);
    mapScaler->setScale(scale);
}

void PinchZoom::OnFrame() {
    const List<Touch>& touches = Input::Touches();
    if (touches.size() >= 2) {
        // Dragging is turned off during a pinch so that the fingers don't scroll the map as well.
        scroll->setProperty("interactive", false);
        dist = (touches[0].position - touches[1].position).length();
        if (!onTwoFingersDown) {
            // Starting from the present distance makes the first frame's change 0, so the scale
            // doesn't jump when the second finger lands.
            highestDist = dist;
            onTwoFingersDown = true;
        }
        const float change = std::abs(highestDist - dist) * scaleMultiplier;
        const float scale =
            dist > highestDist ? std::min(kMostPinch, Scale() + change) : std::max(kLeastPinch, Scale() - change);
        mapScaler->setScale(scale);
    } else {
        onTwoFingersDown = false;
    }
    // Dragging comes back only once every finger is up, so the one left after a pinch doesn't pull
    // the map along.
    if (touches.empty() && !scroll->property("interactive").toBool()) scroll->setProperty("interactive", true);
    // The next frame compares with this frame's distance, not with the widest one of the gesture:
    // going from 200 to 210 adds 10 × scaleMultiplier.
    highestDist = dist;
}

// The road between two nodes.

void PathArtUI::OnFrame() {
    // Both centres are taken in the parent's coordinates because the x and y set below are
    // relative to the parent.
    const QPointF a = target1->mapToItem(Object()->parentItem(), QPointF(target1->width() / 2, target1->height() / 2));
    const QPointF b = target2->mapToItem(Object()->parentItem(), QPointF(target2->width() / 2, target2->height() / 2));
    const QPointF middle = (a + b) / 2;
    SceneObject& self = *Object();
    self.setX(middle.x() - self.width() / 2);
    self.setY(middle.y() - self.height() / 2);
    // The factor turns radians into degrees: from (0, 0) to (100, 100) the road is turned by 45
    // and is about 141 long.
    self.setRotation(std::atan2(b.y() - a.y(), b.x() - a.x()) * 57.29578);
    self.setWidth(std::hypot(b.x() - a.x(), b.y() - a.y()));
}

// The boss node.

void StageBossNodeAnimation::IncrementIndex() {
    // An empty list must return here, as the remainder by 0 below is undefined.
    if (mastermindSprites.empty()) return;
    index_ = (index_ + 1) % int(mastermindSprites.size());
}

// The second image shows the successor of the first, and the next call starts with that successor:
// with pictures A, B, C and the index at 0, the pairs are A B, B C, C A.
void StageBossNodeAnimation::SwitchPicture() {
    if (mastermindSprites.empty()) return;
    image1->SetSource(mastermindSprites[index_]);
    IncrementIndex();
    image2->SetSource(mastermindSprites[index_]);
}

void StageBossNodeAnimation::OnFrame() {
    shown_ += Clock::FrameTime();
    if (shown_ < animationSpeed) return;
    shown_ = 0;
    SwitchPicture();
}
