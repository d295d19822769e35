/*
 * Draws legwear, a skirt and two dresses from parts that share one set of coordinates. Legs or
 * skirt are laid down first, then seams, pockets and folds, and finally the waistband or sash that
 * covers the join at the waist. A part used by several garments, such as the waistband, fits them
 * because their upper edges agree, so changing it affects each of them.
 */
#include "backoffice/drawing/Garments.h"

namespace backoffice::garments {
namespace {

using enum Tailor::Material;

void longLegs(Tailor &tailor)
{
    tailor.bothSides([&] {
        // The halves meet along x = 0 from y = 140 to 372; below that point the legs part.
        tailor.piece("M0 140 L146 134 C170 200 180 270 180 340 C180 520 178 720 176 900 Q122 910 68 902 "
                     "C52 720 30 520 0 372 Z");
        tailor.fold("M14 366 Q60 350 110 312 Q70 362 14 366");
        tailor.fold("M48 610 Q90 640 140 636 Q84 654 48 610");
    });
}

/// The waistband with its loops, and the fly.
void waist(Tailor &tailor)
{
    // Starts at y = 156, just inside the lower edge of the band drawn afterwards, which hides the
    // upper end.
    tailor.stitches("M36 156 L36 280 Q36 312 2 322");
    tailor.piece(whole("M0 100 Q80 100 140 96 L140 130 L0 140"), Lining);
    tailor.piece(whole("M0 120 Q80 118 142 96 L149 136 Q80 160 0 160"), Cloth, 90);
    tailor.bothSides([&] { tailor.piece("M78 110 L91 107 L95 158 L82 161 Z"); });
    tailor.seam("M-14 121 L-14 160");
    tailor.buttons(4, 140, 140, 1, 9.5, Leather);
}

void slantedPockets(Tailor &tailor)
{
    tailor.bothSides([&] {
        tailor.seam("M116 148 Q132 220 174 268");
        tailor.stitches("M106 152 Q122 226 174 282");
    });
}

/// The flared skirt of a dress, from a waist at y = 400.
void flare(Tailor &tailor)
{
    tailor.piece(
        whole("M0 400 L104 400 C170 510 240 700 286 858 Q252 890 206 880 Q166 916 112 900 Q60 926 0 912"));
    tailor.bothSides([&] {
        // Both folds end on corners of the hem, 206 880 and 112 900, and have to follow if the hem
        // moves.
        tailor.fold("M78 430 Q160 650 206 880 L178 897 Q146 650 78 430");
        tailor.fold("M38 440 Q84 680 112 900 L84 911 Q70 680 38 440");
    });
    // Straddles the middle line, so it stays outside bothSides, which would darken it twice.
    tailor.fold("M0 520 Q10 720 10 914 L-10 914 Q0 720 0 520");
}

} // namespace

void trousers(Tailor &tailor)
{
    longLegs(tailor);
    slantedPockets(tailor);
    tailor.bothSides([&] {
        tailor.fold("M86 190 Q108 540 122 904 L127 904 Q114 540 86 190");
        tailor.stitches("M68 876 Q122 884 175 875");
    });
    // The band reaches down to y = 160 and hides the tops of the legs at 134 to 140, so it comes
    // last.
    waist(tailor);
}

void jeans(Tailor &tailor)
{
    longLegs(tailor);
    tailor.bothSides([&] {
        tailor.seam("M76 156 C78 210 120 226 167 222");
        tailor.stitches(
            "M66 158 C68 220 116 237 169 232 M170 240 C174 450 170 700 166 856 M12 384 Q56 640 74 856");
        tailor.buttons(158, 216, 216, 1, 4.5, Leather);
        // Covers the lower ends of the stitches, which run on to y = 856.
        tailor.piece("M61 854 Q120 862 180 852 L179 904 Q122 914 65 906 Z", Lining);
    });
    tailor.stitches("M-146 172 L-104 178 L-106 208");
    waist(tailor);
}

void shorts(Tailor &tailor)
{
    // The waist and pockets keep the trousers' coordinates and the whole is enlarged about y =
    // 500. The top at 134 lands at 500 - 366 * 1.42 + 262 = 242, the hem at 534 at 500 + 34 * 1.42
    // + 262 = 810.
    tailor.placed({0, 262}, 0, 1.42, [&] {
        tailor.bothSides([&] {
            tailor.piece("M0 140 L146 134 C176 220 196 360 208 500 L36 526 Q22 430 0 366 Z");
            tailor.fold("M14 362 Q60 350 110 312 Q70 362 14 362");
            tailor.fold("M92 200 Q112 350 122 500 L128 500 Q118 350 92 200");
            tailor.piece("M30 496 L209 470 L213 508 L35 534 Z");
        });
        slantedPockets(tailor);
        waist(tailor);
    });
}

void skirt(Tailor &tailor)
{
    constexpr int pleats = 7;
    constexpr double degreesApart = 2.55;
    // Pleats are wedges that fan out from a point far above the waist, the middle ones on top.
    tailor.bothSides([&] {
        for (int pleat = pleats - 1; pleat >= 0; --pleat) {
            // Turns about (0, -180), as the last translate applies to a point first. The outermost
            // pleat turns 6 * 2.55 = 15.3 degrees, which moves its top 107 to the right and its
            // hem, further from the pivot, 270.
            const auto turn = QTransform().translate(0, -180).rotate(-degreesApart * pleat).translate(0, 180);
            tailor.piece(turn.map(Outline("M0 225 L20 225 L50 834 Q26 844 0 842 Z")), Cloth,
                         -degreesApart * pleat);
        }
    });
    tailor.piece(whole("M0 164 Q70 164 122 158 L122 200 L0 200"), Lining);
    // Ends at y = 236 in the middle, below the pleat tops at 225, and so hides where they begin.
    tailor.piece(whole("M0 180 Q70 178 124 158 L130 212 Q70 234 0 236"), Rib);
}

void dress(Tailor &tailor)
{
    tailor.bothSides([&] {
        tailor.piece("M130 122 C180 130 214 190 232 256 Q196 286 146 284 L118 240 Z", Cloth, -25);
        tailor.fold("M160 170 Q186 220 190 278 L178 282 Q178 220 160 170");
    });
    tailor.piece(whole("M0 122 Q40 122 66 98 L90 200 L0 300"), Lining);
    tailor.label(132);
    flare(tailor);
    tailor.bothSides([&] {
        // Each front crosses the middle to x = -80; the unmirrored one is drawn second and wraps
        // over the other.
        tailor.piece(
            "M66 98 L144 126 C132 180 130 220 138 262 Q126 340 102 404 L-80 404 C-10 320 56 220 66 98 Z");
        tailor.fold("M70 396 Q84 340 84 290 Q96 340 70 396");
    });
    tailor.piece(whole("M0 392 Q60 392 106 386 L112 422 Q60 430 0 430"), Solid);
    // The bow goes on one side only: tails first, then the loops, and the knot last over the point
    // where they meet.
    tailor.piece("M58 412 C50 480 30 540 24 600 L58 586 C62 530 70 470 68 412 Z", Solid);
    tailor.piece("M62 412 C84 460 100 510 104 566 L132 544 C118 490 96 450 72 408 Z", Solid);
    tailor.piece(
        "M62 408 C20 360 -6 396 4 420 C14 444 44 424 62 408 C96 362 130 382 124 408 C118 434 84 420 62 408 Z",
        Solid);
    tailor.piece(oval(63, 409, 13, 15), Solid);
}

void sundress(Tailor &tailor)
{
    tailor.bothSides([&] {
        // The straps come before the bodice, whose peaks at y = 206 cover the front straps' ends
        // at 220.
        tailor.cord("M60 250 Q64 150 76 96", 7, Lining);
        tailor.cord("M76 96 Q88 140 84 220", 9, Solid);
    });
    tailor.piece(whole("M0 236 L120 240 L100 320 L0 320"), Lining);
    flare(tailor);
    tailor.piece(whole("M0 262 C24 226 56 206 84 206 Q106 236 132 248 Q126 330 102 404 L0 408"));
    tailor.bothSides([&] { tailor.seam("M82 210 Q80 310 58 400"); });
    tailor.piece(whole("M0 396 Q60 396 104 390 L108 416 Q60 424 0 424"), Solid);
    tailor.buttons(0, 290, 370, 3, 8, Leather);
}

} // namespace backoffice::garments
