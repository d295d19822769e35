/*
 * Draws a scarf, headwear, socks and a bag as fixed sequences of Tailor calls. Each call paints
 * over the ones before it, so moving a line changes what hides what: loose ends and rear parts
 * come first, and the pieces that cover them follow. Coordinates count from the middle line at x =
 * 0, with y growing downwards.
 */
#include "backoffice/drawing/Garments.h"

#include "backoffice/book/Dice.h"

namespace backoffice::garments {
namespace {

using enum Tailor::Material;

void fringe(Tailor &tailor, const QLineF &edge)
{
    constexpr int tassels = 12;
    Dice dice(tassels);
    QPainterPath threads;
    for (int tassel = 0; tassel < tassels; ++tassel) {
        // Roots sit in the middle of twelve equal parts, from 0.5 / 12 = 0.04 to 11.5 / 12 = 0.96
        // of the edge, so no tassel hangs from a corner.
        const QPointF root = edge.pointAt((tassel + 0.5) / tassels);
        threads.moveTo(root);
        // The braces make the two throws happen from left to right, sideways before downwards;
        // parentheses would leave their order open.
        threads.quadTo(root + QPointF(0, 30),
                       root + QPointF{dice.between(-6, 6) * 1.0, dice.between(54, 66) * 1.0});
    }
    tailor.cord(threads, 7, Solid);
}

void sock(Tailor &tailor)
{
    tailor.piece("M-30 190 L140 190 C134 340 132 460 146 570 C164 640 150 690 96 722 L-120 838 "
                 "C-220 880 -274 760 -190 706 L-60 610 C-24 580 -22 400 -30 190 Z");
    // Heel and toe repeat stretches of the sock's outline, such as 146 570 to 96 722, so that the
    // edges coincide. All have to change together.
    tailor.piece("M146 570 C164 640 150 690 96 722 L62 740 C40 660 76 588 146 570 Z", Lining);
    tailor.piece("M-120 838 C-220 880 -274 760 -190 706 L-168 690 Q-110 740 -96 825 Z", Lining);
    tailor.piece("M-32 140 Q55 150 142 140 L141 236 Q55 246 -31 236 Z", Rib);
    tailor.fold("M-46 596 Q0 600 36 624 Q-6 612 -46 596");
}

} // namespace

void scarf(Tailor &tailor)
{
    tailor.piece(whole("M0 110 C90 110 160 124 176 190 L110 250 Q60 206 0 206"), Cloth);
    tailor.fold(whole("M0 150 C70 150 130 160 150 200 L110 250 Q60 206 0 206"));
    // This edge lies 4 above the hem of the piece drawn next, 762 against 766 and 778 against 782,
    // so that piece hides the roots. The second fringe works alike.
    fringe(tailor, {-196, 762, -20, 778});
    tailor.piece("M-140 330 L20 380 C-4 500 -14 640 -18 782 L-198 766 C-192 600 -176 450 -140 330 Z", Cloth,
                 5);
    tailor.fold("M-80 420 Q-112 580 -112 770 Q-130 580 -80 420");
    fringe(tailor, {22, 842, 204, 826});
    tailor.piece("M-10 380 L140 330 C180 480 198 660 206 830 L20 846 C20 680 12 520 -10 380 Z", Cloth, -5);
    tailor.fold("M80 430 Q116 620 112 834 Q98 620 80 430");
    // The wraps cross the middle line. The mirrored one is painted first, so the other lies on
    // top.
    tailor.bothSides([&] {
        tailor.piece("M150 146 C226 200 226 320 140 396 C80 446 -20 462 -100 424 C-110 380 -90 330 -50 306 "
                     "C50 300 140 250 150 146 Z",
                     Cloth, -30);
        tailor.fold("M180 230 C150 330 50 380 -70 372 C60 400 170 340 180 230");
    });
}

void cap(Tailor &tailor)
{
    // Reaches from y = 243 to 273 while the crown starts at 262, so just the upper part stays
    // visible.
    tailor.piece(oval(40, 258, 26, 15), Solid);
    tailor.piece("M-226 560 C-236 380 -130 262 40 262 C220 262 330 390 330 600 Q240 650 110 650 Z");
    tailor.seam("M40 264 C140 310 170 470 160 640 M40 264 C-80 300 -130 420 -122 560");
    tailor.stitches("M58 266 C154 314 182 470 172 640 M26 268 C128 318 158 470 148 640 "
                    "M22 264 C-94 300 -142 420 -134 560");
    tailor.cord(oval(216, 396, 6, 8), 3, Lining);
    tailor.cord(oval(10, 440, 40, 42), 11, Trim);
    tailor.piece("M-226 556 C-280 600 -350 650 -372 706 Q-374 730 -340 722 C-240 690 -120 780 -20 776 "
                 "C60 770 130 700 180 642 C70 570 -100 530 -226 556 Z");
    tailor.stitches(
        "M-222 582 C-270 620 -320 660 -338 696 C-230 668 -120 754 -22 752 C44 746 100 696 144 644");
    tailor.stitches("M-210 604 Q-260 640 -284 668 C-200 668 -110 732 -24 730 Q50 720 116 640");
}

void beanie(Tailor &tailor)
{
    tailor.piece(whole("M0 300 C150 300 250 430 252 680 L0 680"));
    tailor.bothSides([&] { tailor.fold("M20 306 Q110 350 146 470 Q96 370 20 306"); });
    tailor.piece(whole("M0 630 Q160 630 258 652 Q276 740 260 822 Q150 846 0 846"), Rib);
    tailor.piece("M104 700 L184 706 L182 780 L102 774 Z", Leather);
    tailor.cord(oval(143, 740, 15, 15), 4, Trim);

    constexpr int strands = 90;
    const QPointF centre(0, 236);
    tailor.piece(oval(centre.x(), centre.y(), 84, 84), Trim);
    Dice dice(strands);
    // The longest ring comes first and the shorter ones lie on top. The count shrinks with the
    // length: 90 * 96 / 200 = 43 strands, then 32 and 19.
    for (const int length : {96, 72, 44}) {
        QPainterPath ring;
        for (int strand = 0, count = strands * length / 200; strand < count; ++strand) {
            const auto ray =
                QLineF::fromPolar(length + dice.between(-7, 7), 360.0 * strand / count).translated(centre);
            ring.moveTo(ray.pointAt(0.4));
            ring.lineTo(ray.p2());
        }
        tailor.cord(ring, 10, Trim);
    }
}

void socks(Tailor &tailor)
{
    // Drawn first, so the other sock covers it where the two overlap.
    tailor.placed({-76, -24}, 6, 1, [&] { sock(tailor); });
    tailor.placed({140, 22}, -3, 1, [&] { sock(tailor); });
}

void bag(Tailor &tailor)
{
    // The rear strap comes before the bag, which hides its ends at y = 400. The front strap
    // follows the body and lies on it.
    tailor.cord("M-104 400 C-112 90 132 90 124 400", 19, Leather);
    tailor.piece(whole("M0 372 Q150 372 274 384 L260 430 L0 430"), Lining);
    tailor.piece(whole("M0 402 Q150 402 278 384 L240 830 Q236 862 204 864 L0 868"));
    // Repeats the lower outline of the body above, so a change to one corner has to be made in
    // both.
    tailor.piece(whole("M0 752 L247 748 L240 830 Q236 862 204 864 L0 868"), Solid);
    tailor.stitches("M-244 764 Q0 772 244 764 M-272 408 Q0 440 272 408");
    tailor.bothSides([&] { tailor.fold("M250 440 Q206 600 204 850 Q226 600 250 440"); });
    tailor.cord("M-120 480 L-120 400 C-126 110 126 110 120 400 L120 480", 23, Leather);
    tailor.bothSides([&] { tailor.buttons(120, 440, 472, 2, 5.5, Trim); });
}

} // namespace backoffice::garments
