/*
 * Paints a card's face from a recipe, and the moving sky of an ultra-rare card as an atlas of
 * frames. FacePainter settles skin, frame and palettes in its constructor, where an unknown role
 * throws Error; Draw then works from back to front, so that later steps cover earlier ones. Both
 * entry points share PaintLivingSky: a whole ultra-rare face shows it at phase 0, the atlas at a
 * new phase in each frame, and the recipe's overlay flag leaves it out of the face.
 */
#include <QJsonArray>

#include "Assets.h"
#include "Atlas.h"
#include "Card.h"
#include "Emblem.h"
#include "Kinds.h"
#include "Prose.h"
#include "Scenery.h"

namespace art {
namespace {

constexpr QRectF kTitleBox(28, 16, 444, 70);
constexpr QRectF kWindow(22, 86, 456, 366);
// Runs from y 428 to 472 and so covers the seam between the window, which ends at 452, and the
// paper, which starts at 456. The rules box begins 5 pixels below it.
constexpr QRectF kRibbon(44, 428, 412, 44);
constexpr QRectF kPaperBox(22, 456, 456, 230);
constexpr QRectF kRulesBox(36, 477, 428, 203);
constexpr QPointF kFigureCentre(250, 260);
constexpr double kFigureSide = 296;

// What a card gives is at its upper left, which a fanned hand leaves in view; what it takes is at its lower right.
constexpr QPointF kGainCentre(62, 142), kPriceCentre(438, 645), kSignCentre(444, 126);
constexpr double kNumberRadius = 52, kSignRadius = 35;

// Scales the 500 by 708 card by about 0.34 both ways, so its shape is kept; the 4 by 3 frames make
// an atlas of 680 by 723.
constexpr QSize kAtlasFrame(170, 241);

enum class Skin { Plain, Rare, UltraRare };

struct Frame {
    const char* role;
    const char* body;  // Null for the illustration's own palette.
    const char* metal;
};

constexpr Frame kFrames[] = {
    {"Hero", nullptr, "bronze"},        {"Starter", nullptr, "bronze"},
    {"Officer", nullptr, "bronze"},     {"Ally", nullptr, "bronze"},
    {"Villager", nullptr, "bronze"},    {"Villain", "crimson", "iron"},
    {"Henchmen", "crimson", "iron"},    {"Tactic", "shadow", "iron"},
    {"Mastermind", "shadow", "silver"}, {"Epic Mastermind", "attack", "gold"},
    {"Scheme", "violet", "silver"},     {"Event", nullptr, "iron"},
    {"Wound", nullptr, "iron"},
};

// The match is exact, capitals included. The result points into the constant table, so callers may
// keep the reference.
const Frame& FindFrame(const QString& role) {
    for (const Frame& frame : kFrames) {
        if (role == frame.role) return frame;
    }
    throw Error("there is no card role \"" + role + "\"");
}

Skin ReadSkin(const Recipe& recipe) {
    const QString skin = recipe.Text("skin");
    // Any other word gives Plain, whereas an unknown role throws.
    return skin == "rare" ? Skin::Rare : skin == "ultrarare" ? Skin::UltraRare : Skin::Plain;
}

/// The sky of an ultra-rare card: it fills the card and is the only part that moves.
void PaintLivingSky(Canvas& canvas, const Recipe& recipe, double phase) {
    Scenery scenery(recipe);
    scenery.light = scenery.rays = 1;
    scenery.horizon = 0.62;
    scenery.phase = phase;
    // The lights reach well past the card's edge, so they are clipped to its rounded shape;
    // restore gives the caller its own clip back.
    canvas.save();
    canvas.setClipPath(Rounded(Inset(kCardBox, 5), kCardCorner));
    scenery.PaintSky(canvas, kCardBox);
    constexpr int kLights = 6;
    for (int i = 0; i < kLights; ++i) {
        // Over one loop each light moves a sixth of the circle, to the place and hue where the
        // next one began, so the last frame leads into the first without a jump. At phase 0.5,
        // light 0 stands at 1/12 of a turn, or 30 degrees.
        const double turn = (i + phase) / kLights;
        canvas.Glow(Around(kFigureCentre, 240, 360 * turn), 220, QColor::fromHsvF(float(turn), 0.75f, 1, 0.7f));
    }
    canvas.restore();
}

// Paints one face and is then spent, because Finish ends its canvas. It keeps a reference to the
// recipe, which must outlive it.
class FacePainter {
public:
    // The initialisers of the two palettes read the skin, the frame and the scenery, so those
    // members have to stay declared ahead of them.
    explicit FacePainter(const Recipe& recipe)
        : recipe_(recipe),
          skin_(ReadSkin(recipe)),
          bare_(recipe.Flag("bare")),
          frame_(FindFrame(recipe.Text("role"))),
          scenery_(recipe),
          body_(frame_.body ? Palette::Named(frame_.body) : scenery_.palette),
          metal_(Palette::Named(skin_ == Skin::Plain  ? frame_.metal
                                : skin_ == Skin::Rare ? "gold"
                                                      : "frost")) {}

    QImage Draw() {
        if (skin_ == Skin::UltraRare) {
            PaintOpenScene();
        } else {
            PaintBody();
            PaintWindow();
        }
        PaintPaper();
        PaintRibbon();
        PaintCardRim(canvas_, metal_, skin_ == Skin::Plain ? 9 : 12);
        PaintTitle();
        PaintGains();
        PaintSigns();
        // The price is painted first because the box it returns is the part of the rules box that
        // the text has to leave free.
        PaintRules(PaintPrice());
        return canvas_.Finish();
    }

private:
    void PaintBody() {
        const QPainterPath card = Rounded(Inset(kCardBox, 3), kCardCorner);
        if (skin_ == Skin::Rare) return canvas_.Fill(card, Metal(QRectF(0, 0, 500, 260), metal_));
        canvas_.Fill(card, Vertical(kCardBox, {Mix(body_.dark, body_.base, 0.35), body_.dark, body_.deep}));
    }

    void PaintWindow() {
        const QPainterPath window = Rounded(kWindow, 12);
        // A bare card gets neither scenery nor figure, only a shaded panel with a thin metal line.
        if (bare_) {
            canvas_.Fill(window, Vertical(kWindow, {body_.deep, body_.dark, body_.deep}));
            return canvas_.Stroke(window, Faded(metal_.glow, 0.55), 1.5);
        }
        canvas_.save();
        canvas_.setClipPath(window);
        scenery_.Paint(canvas_, kWindow);
        // An epic card is gilded even with a plain skin; its figure then takes the metal of its
        // role's frame.
        const bool gilded = skin_ == Skin::Rare || recipe_.Flag("epic");
        if (gilded) PaintHalo();
        canvas_.Figure(recipe_.Text("icon"), kFigureCentre, kFigureSide, gilded ? metal_ : scenery_.palette);
        canvas_.restore();
        // Both borders wait until the clip is lifted, which would otherwise cut away the outer
        // half of their width. The thin bright line runs along the middle of the dark one.
        canvas_.Stroke(window, body_.deep, 6);
        canvas_.Stroke(window, Faded(metal_.glow, 0.55), 1.5);
    }

    void PaintHalo() {
        // The ring lies just outside the figure, whose half side is 148. In the framed window the
        // star's top tip, at y 78, is cut by the clip, as the window starts at 86.
        canvas_.Stroke(Circle(kFigureCentre, 156), Faded(metal_.glow, 0.75), 4);
        canvas_.Stroke(Star(kFigureCentre, 24, 182, 164), Faded(metal_.glow, 0.5), 2);
    }

    /// No frame around the illustration; as an overlay, no sky either.
    void PaintOpenScene() {
        if (!recipe_.Flag("overlay")) PaintLivingSky(canvas_, recipe_, 0);
        canvas_.save();
        canvas_.setClipPath(Rounded(Inset(kCardBox, 3), kCardCorner));
        scenery_.horizon = 0.56;
        scenery_.PaintLand(canvas_, kCardBox);
        const QRectF top(0, 0, 500, 130);
        // Darkens the scene behind the title and fades to nothing at y 130, so that no edge shows.
        canvas_.fillRect(top, Vertical(top, {Faded(body_.deep, 0.9), Faded(body_.deep, 0.6), Faded(body_.deep, 0)}));
        PaintHalo();
        canvas_.Figure(recipe_.Text("icon"), kFigureCentre, kFigureSide * 1.1, scenery_.palette);
        canvas_.restore();
    }

    void PaintPaper() {
        const QPainterPath paper = Rounded(kPaperBox, 14);
        // Here the paper is see-through dark glass over the open scene, which is why PaintRules
        // changes to light ink for this skin.
        if (skin_ == Skin::UltraRare) {
            canvas_.Fill(paper, Faded(body_.deep, 0.8));
            return canvas_.Stroke(paper, Metal(kPaperBox, metal_), 2);
        }
        canvas_.Fill(paper, Vertical(kPaperBox, {Mix(kPaper, Qt::white, 0.3), kPaper, Mix(kPaper, body_.base, 0.2)}));
        canvas_.Stroke(paper, body_.deep, 3);
    }

    void PaintRibbon() {
        // The tips stand 20 pixels outside the ribbon at half its height, at (24, 450) and (476,
        // 450); the gems sit on them.
        const QPointF left(kRibbon.left() - 20, kRibbon.center().y()), right(kRibbon.right() + 20, left.y());
        const QPainterPath ribbon =
            Polygon({left, kRibbon.topLeft(), kRibbon.topRight(), right, kRibbon.bottomRight(), kRibbon.bottomLeft()});
        canvas_.Fill(ribbon, Vertical(kRibbon, {body_.dark, body_.deep}));
        canvas_.Stroke(ribbon, Metal(kRibbon, metal_), 3);
        const QString skill = recipe_.Text("skill");
        QStringList words{recipe_.Text("owner"), skill.isEmpty() ? recipe_.Text("role") : Emblem::Named(skill).title};
        // Dropping empty words keeps a lone separator from showing: with no owner and no skill,
        // the ribbon reads just the role. A skill's title takes the role's place.
        words.removeAll(QString());
        if (bare_) words.clear();
        canvas_.Heading(words.join(" · "), kRibbon, TitleFont(27), kPaper, Qt::transparent);
        if (skin_ == Skin::Plain) return;
        for (QPointF end : {left, right}) canvas_.Gem(end, 12, scenery_.palette, metal_);
    }

    void PaintTitle() {
        const bool engraved = skin_ == Skin::Rare;
        // A rare card's body is bright metal, so its title is dark with a pale edge; the others
        // have light letters with a dark outline.
        canvas_.Heading(recipe_.Text("title"), kTitleBox, TitleFont(48),
                        engraved ? QBrush(kInk) : Vertical(kTitleBox, {Qt::white, Qt::white, kPaper, kGold}),
                        engraved ? Faded(metal_.pale, 0.7) : body_.deep);
    }

    void PaintNumber(const QString& number, QPointF centre, double radius, const Palette& face) {
        // The font's asterisk is a small raised mark.
        if (number == "*") {
            const QPainterPath star = Star(centre, 6, radius * 0.6, radius * 0.24);
            canvas_.Stroke(star, face.deep, radius * 0.14);
            return canvas_.Fill(star, Qt::white);
        }
        // Heading shrinks the font to the width only. At radius 46.8 a number starts at 63 pixels
        // and has about 69 pixels of width, so longer numbers come out smaller.
        canvas_.Heading(number, Square(centre, radius * 0.74), BodyFont(int(radius * 1.36), QFont::ExtraBold),
                        Qt::white, face.deep);
    }

    /// Attack is a spiked burst and recruit a milled coin, so that they differ in more than colour.
    void PaintPoints(const QString& number, QPointF centre, const QString& kind) {
        const Palette face = Palette::Named(kind), gold = Palette::Named("gold");
        // The kind picks both the palette and the outline; a kind other than attack or recruit,
        // such as cost, gets a plain circle.
        const QPainterPath edge = kind == "attack"    ? Star(centre, 10, kNumberRadius * 1.1, kNumberRadius * 0.8)
                                  : kind == "recruit" ? Star(centre, 28, kNumberRadius, kNumberRadius * 0.92)
                                                      : Circle(centre, kNumberRadius * 0.96);
        canvas_.Stroke(edge, Faded(kInk, 0.85), 5);
        canvas_.Fill(edge, Metal(Square(centre, kNumberRadius), kind == "attack" ? face : gold));
        canvas_.Medallion(centre, kNumberRadius * 0.9, face, gold);
        PaintNumber(number, centre, kNumberRadius * 0.9, face);
    }

    void PaintGains() {
        QPointF centre = kGainCentre;
        for (const char* kind : {"attack", "recruit"}) {
            if (recipe_.Text(kind).isEmpty()) continue;
            PaintPoints(recipe_.Text(kind), centre, kind);
            Emblem::Named(kind).Paint(canvas_, centre + QPointF(0, kNumberRadius + 8), 21);
            // The centre moves only after a number was painted, so a card that gives recruit alone
            // shows it in the upper place. With both, the second sits 140 pixels lower, at y 282.
            centre.ry() += 2 * kNumberRadius + 36;
        }
    }

    void PaintSigns() {
        QPointF centre = kSignCentre;
        for (const char* key : {"skill", "team"}) {
            if (recipe_.Text(key).isEmpty()) continue;
            Emblem::Named(recipe_.Text(key)).Paint(canvas_, centre, kSignRadius);
            // Signs close up in the same way, 76 pixels apart: with both a skill and a team, the
            // victory banner is centred at y 278, with one of them at 202.
            centre.ry() += 2 * kSignRadius + 6;
        }
        if (recipe_.Number("victoryGained") > 0) PaintVictoryPoints(centre);
    }

    void PaintVictoryPoints(QPointF at) {
        const Palette cloth = Palette::Named("royal");
        const QPainterPath banner = Polygon({{-34, -42}, {34, -42}, {34, 52}, {0, 70}, {-34, 52}}).translated(at);
        canvas_.Fill(banner, Vertical(banner.boundingRect(), {cloth.base, cloth.dark}));
        canvas_.Stroke(banner, Metal(banner.boundingRect(), Palette::Named("gold")), 4);
        PaintNumber(QString::number(recipe_.Number("victoryGained")), at - QPointF(0, 6), 42, cloth);
        canvas_.Heading("VP", Square(at + QPointF(0, 39), 30), BodyFont(26, QFont::ExtraBold), kGold, cloth.deep);
    }

    /// Returns the room it takes.
    QRectF PaintPrice() {
        // A threat hides the recruit cost. The cost is tested by presence, not by value, so a cost
        // of 0 is still shown. With neither, the empty box returned leaves the rules their whole
        // width.
        if (!recipe_.Text("threat").isEmpty()) {
            PaintPoints(recipe_.Text("threat"), kPriceCentre, "attack");
        } else if (recipe_.fields.contains("recruitCost")) {
            PaintPoints(QString::number(recipe_.Number("recruitCost")), kPriceCentre, "cost");
        } else {
            return {};
        }
        // Ten pixels of air round the number make this a box from (376, 583) to (500, 707).
        return Square(kPriceCentre, kNumberRadius + 10);
    }

    void PaintRules(const QRectF& price) {
        const QStringList rules = recipe_.fields["rules"].toVariant().toStringList();
        const bool onPaper = skin_ != Skin::UltraRare;
        // A card without rules shows its icon faintly on the paper instead; a bare one leaves the
        // paper blank.
        if (rules.isEmpty()) {
            if (bare_) return;
            return canvas_.Silhouette(recipe_.Text("icon"), kRulesBox.center(), 150, Faded(body_.base, 0.2));
        }
        Prose{rules,
              kRulesBox,
              price,
              34,
              19,
              onPaper ? kInk : kPaper,
              onPaper ? Mix(body_.dark, body_.base, 0.3) : body_.glow}
            .Paint(canvas_);
    }

    const Recipe& recipe_;
    const Skin skin_;
    /// The frame and its colours alone: what stands in for a face that is missing.
    const bool bare_;
    // Refers to an entry of the constant table.
    const Frame& frame_;
    Scenery scenery_;
    const Palette body_, metal_;
    Canvas canvas_{kCardSize, Canvas::Transparent};
};

}  // namespace

QImage DrawCard(const Recipe& recipe) {
    return FacePainter(recipe).Draw();
}

QImage DrawCardSky(const Recipe& recipe) {
    return DrawAtlas(kAtlasFrame, kCardSize, Canvas::Transparent,
                     [&](Canvas& canvas, double phase) { PaintLivingSky(canvas, recipe, phase); });
}

}  // namespace art
