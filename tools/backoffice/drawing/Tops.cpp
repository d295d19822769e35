/*
 * Draws shirts, knitwear and jackets, mostly by combining shared sleeves, bodies and necks.
 * Sleeves go first so that the body covers their inner edges, and the front of the neck or the
 * collar comes after the body to cover its cut edge. The parts meet because they agree on points
 * around the neck and shoulders, such as 88 162 and 212 214, so moving one means checking the
 * garments that use it.
 */
#include "backoffice/drawing/Garments.h"

namespace backoffice::garments {
namespace {

using enum Tailor::Material;

void longSleeves(Tailor &tailor, Tailor::Material cuff)
{
    tailor.bothSides([&] {
        // The cuff starts at y = 745 to 755 and the sleeve drawn next reaches 766 to 776, so the
        // sleeve overlaps it without a gap.
        tailor.piece("M266 755 L340 745 L341 826 L278 835 Z", cuff, -6);
        tailor.piece("M200 210 C255 226 280 290 295 370 C318 490 345 640 350 730 Q350 752 342 766 L268 776 "
                     "C248 740 232 560 185 400 Z",
                     Cloth, -10);
        tailor.fold("M232 500 Q268 530 305 535 Q262 545 232 500");
        tailor.fold("M292 770 Q282 720 286 660 Q294 720 292 770");
    });
}

void shortSleeves(Tailor &tailor, const std::function<void()> &hem)
{
    tailor.bothSides([&] {
        tailor.piece("M200 210 C262 226 312 310 360 402 Q310 442 250 464 L185 380 Z", Cloth, -28);
        tailor.fold("M208 385 Q235 345 240 295 Q250 355 208 385");
        // Runs inside bothSides, once per sleeve, so the caller gives coordinates for the right
        // side only and must not mirror them itself.
        hem();
    });
}

void bodyFolds(Tailor &tailor)
{
    // Each side has creases of its own, written out without bothSides, so that the body does not
    // look mirrored.
    tailor.fold("M192 420 Q160 520 120 590 Q176 530 192 420");
    tailor.fold("M-192 430 Q-168 500 -140 545 Q-182 505 -192 430");
    tailor.fold("M-190 650 Q-140 730 -70 760 Q-150 745 -190 650");
    tailor.fold("M190 690 Q160 750 110 775 Q170 762 190 690");
}

void backOfNeck(Tailor &tailor)
{
    // Extends to y = 460, far below the neckline. The front of the body has to follow and cover
    // all but the opening.
    tailor.piece(whole("M0 176 Q50 176 84 160 L100 260 L0 460"), Lining);
    tailor.piece(whole("M0 172 Q50 172 80 158 L80 182 Q45 194 0 194"), Rib);
    tailor.label(200);
}

void crewNeck(Tailor &tailor)
{
    // Spans y = 236 to 262 in the middle and so covers the edge of the body at 245, which has to
    // be there already.
    tailor.piece(whole("M0 236 C48 236 76 205 78 158 L102 166 C100 228 60 262 0 262"), Rib);
}

/// The body of a knitted top, gathered into a ribbed hem.
void knittedBody(Tailor &tailor)
{
    // The hem begins at y = 780 and the body ends at 796, so the body, drawn second, laps over it.
    tailor.piece(whole("M0 780 L186 770 L184 838 Q100 848 0 848"), Rib);
    tailor.piece(
        whole("M0 245 C50 245 84 210 88 162 L212 214 C200 290 195 350 202 410 C200 540 208 680 204 740 "
              "Q202 772 188 784 Q100 796 0 796"));
    bodyFolds(tailor);
}

void collar(Tailor &tailor, Tailor::Material material)
{
    // Unlike backOfNeck, this is painted over the finished front, so collar is called after the
    // body and its buttons.
    tailor.piece(whole("M0 132 Q45 132 70 122 L76 175 L0 240"), Lining);
    tailor.piece(whole("M0 126 Q45 126 70 118 L70 152 Q40 162 0 162"), material, 90);
    tailor.label(168);
    tailor.bothSides([&] {
        // The leaves come after the label and band, which they partly frame, and meet at 0 234.
        tailor.piece(
            "M0 234 C35 208 62 170 70 118 C90 132 104 158 110 182 C104 226 90 264 70 296 Q40 258 0 234 Z",
            material, 35);
    });
}

void lapels(Tailor &tailor)
{
    tailor.piece(whole("M0 116 Q45 116 70 110 L74 146 Q40 152 0 152"));
    tailor.label(172);
    tailor.bothSides([&] {
        tailor.piece("M68 110 C92 125 112 160 132 222 L96 246 L66 225 Q78 165 68 110 Z", Cloth, -20);
        // Crosses the middle to x = -4, so the right lapel, painted second, closes over the left
        // one.
        tailor.piece("M68 212 L102 244 L146 256 C125 350 60 450 -4 510 C30 410 58 300 68 212 Z", Cloth, 20);
        tailor.stitches("M134 262 C115 345 62 432 16 482");
    });
}

/// The sleeves and the lining of a tailored garment.
void tailoredBack(Tailor &tailor, double cuffHeight)
{
    tailor.bothSides([&] {
        // Moves just the end of the sleeve; the shoulder and elbow stay. With 812 the cuff runs
        // from 318 812 to 234 822, and its three buttons sit at 746, 766 and 786.
        const QPointF cuff(318, cuffHeight);
        QPainterPath sleeve = Outline("M205 196 C250 200 268 250 280 340 C295 450 312 560 316 640");
        sleeve.lineTo(cuff);
        sleeve.lineTo(cuff + QPointF(-84, 10));
        sleeve.lineTo(180, 400);
        sleeve.closeSubpath();
        tailor.piece(sleeve, Cloth, -6);
        tailor.fold("M222 500 Q255 525 290 528 Q250 540 222 500");
        tailor.buttons(302, cuffHeight - 66, cuffHeight - 26, 3, 6, Leather);
    });
    // Reaches down to y = 815 behind the fronts, which have to be drawn over it and leave it
    // visible at the neck.
    tailor.piece(whole("M0 130 L72 130 L170 400 L170 815 L0 815"), Lining);
}

} // namespace

void shirt(Tailor &tailor)
{
    longSleeves(tailor, Cloth);
    tailor.piece(whole("M0 200 L80 158 L212 214 C200 290 195 350 202 410 C192 550 196 690 204 790 "
                       "C160 800 130 868 0 868"));
    bodyFolds(tailor);
    tailor.bothSides([&] {
        tailor.seam("M104 212 L206 246");
        tailor.stitches("M202 778 C156 790 126 856 18 857");
        tailor.buttons(324, 796, 796, 1, 6.5, Trim);
    });
    // Outside bothSides, as the shirt has a pocket on one side only.
    tailor.piece("M66 352 L158 352 L158 444 L112 462 L66 444 Z");
    tailor.stitches("M68 372 L156 372");
    tailor.piece("M-18 225 L18 225 L18 868 L-18 868 Z");
    // Six buttons over 500 units, one every 100, on the strip drawn just before.
    tailor.buttons(0, 290, 790, 6, 8.5, Trim);
    collar(tailor, Cloth);
}

void tShirt(Tailor &tailor)
{
    // Runs along the lower edge of the sleeve, some 16 units inside it, and has to follow if that
    // edge changes.
    shortSleeves(tailor, [&] { tailor.stitches("M350 386 Q302 424 240 447"); });
    backOfNeck(tailor);
    tailor.piece(
        whole("M0 245 C50 245 84 210 88 162 L212 214 C200 290 198 350 208 410 C200 550 204 700 214 830 "
              "Q110 846 0 846"));
    bodyFolds(tailor);
    tailor.stitches("M-210 810 Q0 842 210 810");
    crewNeck(tailor);
}

void polo(Tailor &tailor)
{
    shortSleeves(tailor, [&] {
        tailor.piece("M358 398 L366 424 Q320 462 266 482 L248 460 Q308 438 358 398 Z", Rib, -28);
        tailor.cord("M358 415 Q314 450 263 470", 3.5, Trim);
    });
    tailor.piece(
        whole("M0 200 L80 158 L212 214 C200 290 198 350 208 410 C200 550 202 700 210 842 Q110 856 0 856"));
    bodyFolds(tailor);
    tailor.stitches("M-206 822 Q0 850 206 822");
    tailor.piece("M-21 225 L21 225 L21 412 L-21 412 Z", Solid);
    tailor.stitches("M-19 390 L19 390");
    tailor.buttons(0, 272, 362, 3, 8.5, Trim);
    tailor.cord(oval(118, 352, 9, 9), 4, Trim);
    collar(tailor, Solid);
    // Follows the edge of the collar leaves slightly inside it, so it has to come after collar.
    tailor.bothSides([&] { tailor.cord("M99 182 C94 218 84 248 69 276 Q46 248 16 230", 3, Trim); });
}

void sweater(Tailor &tailor)
{
    // The order matters: the body covers the sleeve tops and the back of the neck, and the
    // neckband then covers the body's edge.
    longSleeves(tailor, Rib);
    backOfNeck(tailor);
    knittedBody(tailor);
    crewNeck(tailor);
}

void cardigan(Tailor &tailor)
{
    longSleeves(tailor, Rib);
    backOfNeck(tailor);
    // One whole front is finished before the other. The ribbed band reaches from x = -20 to 20, so
    // the right front, painted second, hides the left band where they cross.
    tailor.bothSides([&] {
        tailor.piece("M0 780 L186 770 L184 838 Q100 848 0 848 Z", Rib);
        tailor.piece(
            "M0 450 C40 360 80 260 88 162 L212 214 C200 290 195 350 202 410 C200 540 208 680 204 740 "
            "Q202 772 188 784 Q100 796 0 796 Z");
        tailor.piece("M66 630 L166 630 L166 722 Q166 738 150 738 L82 738 Q66 738 66 722 Z");
        // Laid over the top edge of the pocket, which starts at y = 630, between 616 and 644.
        tailor.piece("M64 616 L168 616 L168 644 L64 644 Z", Rib);
        tailor.piece(
            "M70 160 L104 168 C96 270 56 375 20 455 L20 848 L-20 848 L-20 445 C20 365 64 260 70 160 Z", Rib,
            90);
    });
    // Drawn once on the middle line after both fronts; inside bothSides the second front would
    // cover the first row.
    tailor.buttons(0, 475, 812, 5, 12, Leather);
}

void hoodie(Tailor &tailor)
{
    longSleeves(tailor, Rib);
    knittedBody(tailor);
    tailor.piece(whole("M0 590 L100 590 C106 650 128 680 158 694 L150 770 L0 774"));
    tailor.bothSides([&] { tailor.stitches("M0 600 L90 600 C96 656 120 688 148 702 L142 762 L0 765"); });
    // The hood reaches down to y = 280 and covers the body's neckline at 245, so neither
    // backOfNeck nor crewNeck is needed.
    tailor.piece(whole("M0 84 C70 84 118 110 128 170 L90 240 L0 280"));
    tailor.piece(whole("M0 122 C50 122 90 130 96 170 L60 250 L0 280"), Lining);
    tailor.label(190);
    tailor.bothSides([&] {
        tailor.piece("M-14 278 C50 240 92 190 88 128 C120 128 146 170 146 204 C130 262 60 296 -14 300 Z");
        tailor.stitches("M8 284 C70 248 108 196 104 134");
    });
    // The drawstrings are written out singly and end at different heights, 446 and 424.
    tailor.cord("M-42 278 C-50 340 -34 380 -44 446", 6, Trim);
    tailor.cord("M42 278 C48 330 36 370 48 424", 6, Trim);
}

void blazer(Tailor &tailor)
{
    tailoredBack(tailor, 812);
    tailor.bothSides([&] {
        // Reaches past the middle to x = -14, so the right front laps over the left one.
        tailor.piece("M74 146 L222 200 C206 280 198 350 202 410 C184 500 184 560 194 640 Q206 740 212 830 "
                     "Q150 850 90 852 C30 850 4 740 -14 640 L-14 510 C30 410 70 280 74 146 Z");
        tailor.seam("M124 440 Q114 540 122 664");
        tailor.piece("M84 664 L186 656 L190 696 L96 704 Q86 704 84 664 Z");
    });
    // The strip drawn next covers the lower edge of this piece, which then seems to stick out of a
    // pocket.
    tailor.piece("M112 372 L128 338 L142 356 L156 334 L172 366 Z", Trim);
    tailor.piece("M100 372 L180 362 L182 382 L102 392 Z");
    // Comes after the fronts, whose slanting edge from 74 146 to -14 510 lies beneath the lapels.
    lapels(tailor);
    tailor.buttons(8, 540, 630, 2, 12, Leather);
}

void coat(Tailor &tailor)
{
    tailoredBack(tailor, 730);
    tailor.bothSides([&] {
        // Laps 70 past the middle, so the right front also carries the left row of buttons, at x =
        // -44.
        tailor.piece("M74 146 L222 200 C206 280 198 350 198 400 Q178 480 164 540 C200 660 228 800 240 912 "
                     "Q100 936 -70 928 L-66 540 L-10 500 C30 410 70 280 74 146 Z");
        tailor.piece("M132 640 L152 634 L184 740 L164 746 Z");
    });
    tailor.fold("M-110 580 Q-150 740 -152 915 Q-170 740 -110 580");
    tailor.fold("M90 580 Q116 760 130 920 Q96 760 90 580");
    lapels(tailor);
    tailor.bothSides([&] { tailor.buttons(44, 620, 780, 3, 12, Leather); });
    // The belt goes over the fronts and folds and hides the bend in their outline at y = 540; the
    // buckle follows, slightly taller than the belt.
    tailor.piece(whole("M0 526 Q90 526 168 518 L172 560 Q90 570 0 570"));
    tailor.cord("M-26 520 L26 520 L26 576 L-26 576 Z M-26 548 L6 548", 7, Leather);
}

} // namespace backoffice::garments
