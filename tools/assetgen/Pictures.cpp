/*
 * Paints flat cartoon pictures in code and lists them by name for a caller to produce. Pictures()
 * builds the list without painting. Each entry holds a closure that, when run, makes a new
 * Painter, hands it to a drawing function and returns the finished Picture. The drawing functions
 * keep no state of their own: they place shapes in 0..1 coordinates with y down, and later shapes
 * cover earlier ones, so the order of calls inside a drawing is part of the picture. Shared
 * drawings such as Bottle, Ticket and RoundButton come first in the drawings that add details on
 * top.
 */
#include "Pictures.h"

#include <cmath>
#include <utility>

namespace assetgen {

namespace {

using glm::vec2;
using glm::vec4;

// At this size one picture unit is 128 pixels, so the default outline of 0.035 is about 4.5 pixels
// wide.
constexpr int kIcon = 128;  // item and status pictures
// Frame keeps a border of 20 pixels on each side, which leaves 64 - 40 = 24 pixels in the middle
// to stretch.
constexpr int kFrame = 64;  // stretchable panels and buttons

// A rounded frame that stretches: fill, rim and a lighter top edge.
Picture Frame(vec4 fill, vec4 rim, vec4 shine) {
  Painter p(kFrame);
  // The rim is a full-size box. The fill painted next is 0.06 smaller on each side, so about 4 of
  // the 64 pixels stay visible as the rim.
  p.Fill(Box({0.5f, 0.5f}, {0.5f, 0.5f}, 0.3f), rim);
  p.Fill(Box({0.5f, 0.5f}, {0.44f, 0.44f}, 0.25f), fill);
  // The shine spans y 0.14 to 0.26, or pixels 9 to 17. That lies inside the 20 pixel border, so
  // its height does not change when the frame is stretched.
  p.Fill(Box({0.5f, 0.2f}, {0.36f, 0.06f}, 0.06f), shine);
  // The corner radius is 0.3 * 64 = 19.2 pixels, so a border of 20 just covers it. A larger
  // rounding or a smaller border would let stretching distort the corners.
  return p.Done(20);
}

// Food and drink pictures share a few drawings in their own colours.
void Bottle(Painter& p, vec4 liquid, vec4 cap) {
  // Body and neck are joined before inking, so one outline runs round both and no dark line
  // crosses the bottle where they meet.
  p.Inked(Union(Box({0.5f, 0.6f}, {0.17f, 0.28f}, 0.08f), Box({0.5f, 0.27f}, {0.07f, 0.1f})), Rgb(0xdff3ff, 0.9f));
  p.Fill(Box({0.5f, 0.66f}, {0.14f, 0.2f}, 0.06f), liquid);
  p.Inked(Box({0.5f, 0.15f}, {0.09f, 0.04f}, 0.01f), cap, 0.02f);
  p.Fill(Box({0.41f, 0.58f}, {0.025f, 0.16f}, 0.02f), Rgb(0xffffff, 0.6f));
}
void Can(Painter& p, vec4 body, vec4 band) {
  p.Inked(Box({0.5f, 0.53f}, {0.22f, 0.33f}, 0.05f), body);
  // The band has the can's own half width of 0.22 and square corners, so it runs from edge to
  // edge. The pale streak comes last so that it crosses the band too.
  p.Fill(Box({0.5f, 0.55f}, {0.22f, 0.08f}), band);
  p.Fill(Box({0.5f, 0.22f}, {0.2f, 0.02f}), Rgb(0xc9ccd1));
  p.Fill(Box({0.37f, 0.55f}, {0.03f, 0.26f}, 0.02f), Rgb(0xffffff, 0.45f));
}
void Carton(Painter& p, vec4 body, vec4 label) {
  // The roof and the sides form one convex outline of five corners, as Poly requires. The fold
  // line below is at y 0.3, where the roof meets the sides.
  p.Inked(Poly({{0.28f, 0.3f}, {0.5f, 0.12f}, {0.72f, 0.3f}, {0.72f, 0.88f}, {0.28f, 0.88f}}), body);
  p.Fill(Box({0.5f, 0.6f}, {0.15f, 0.13f}, 0.04f), label);
  p.Fill(Segment({0.3f, 0.3f}, {0.7f, 0.3f}, 0.012f), kInk);
}
void Bowl(Painter& p, vec4 food, vec4 bowl) {
  // The food goes first, as a whole ellipse. The bowl painted after it hides the lower half, and
  // only the heap above the bowl's edge at y 0.5 stays in view.
  p.Inked(Ellipse({0.5f, 0.5f}, {0.34f, 0.16f}), food);
  p.Fill(Circle({0.4f, 0.45f}, 0.05f), Rgb(0xffffff, 0.5f));
  // The box covers the picture's full width from y 0 to 0.5, so cutting it from the circle leaves
  // the lower half as the bowl.
  p.Inked(Cut(Circle({0.5f, 0.5f}, 0.36f), Box({0.5f, 0.25f}, {0.5f, 0.25f})), bowl);
  p.Fill(Box({0.5f, 0.72f}, {0.2f, 0.025f}), Rgb(0xffffff, 0.35f));
}
void Bun(Painter& p, vec4 body, vec4 top) {
  p.Inked(Ellipse({0.5f, 0.6f}, {0.36f, 0.25f}), body);
  p.Fill(Ellipse({0.5f, 0.5f}, {0.25f, 0.12f}), top);
  p.Fill(Ellipse({0.4f, 0.5f}, {0.08f, 0.04f}), Rgb(0xffffff, 0.45f));
}
void Fruit(Painter& p, vec4 skin, vec4 leaf) {
  p.Inked(Union(Circle({0.4f, 0.58f}, 0.25f), Circle({0.6f, 0.58f}, 0.25f)), skin);
  p.Inked(Ellipse({0.62f, 0.22f}, {0.12f, 0.06f}), leaf, 0.025f);
  p.Fill(Segment({0.5f, 0.36f}, {0.52f, 0.2f}, 0.02f), kInk);
  p.Fill(Circle({0.34f, 0.5f}, 0.06f), Rgb(0xffffff, 0.5f));
}
void Cup(Painter& p, vec4 body, vec4 lid) {
  p.Inked(Poly({{0.3f, 0.3f}, {0.7f, 0.3f}, {0.64f, 0.88f}, {0.36f, 0.88f}}), body);
  p.Inked(Box({0.5f, 0.27f}, {0.24f, 0.05f}, 0.03f), lid, 0.025f);
  p.Fill(Box({0.5f, 0.58f}, {0.17f, 0.08f}), Rgb(0xffffff, 0.5f));
}
void Skewer(Painter& p, vec4 a, vec4 b) {
  p.Fill(Segment({0.2f, 0.85f}, {0.8f, 0.15f}, 0.02f), Rgb(0xc8a165));
  for (int i = 0; i < 3; ++i) {
    // The pieces sit at (0.36, 0.66), (0.50, 0.50) and (0.64, 0.34), which follows the slope of
    // the stick to within 0.01. Moving the stick means changing this start and step as well.
    vec2 c = vec2(0.36f, 0.66f) + float(i) * vec2(0.14f, -0.16f);
    // Colours alternate a, b, a, and the later pieces overlap the earlier ones.
    p.Inked(Box(c, {0.09f, 0.09f}, 0.04f), i % 2 ? b : a, 0.025f);
  }
}
void Bar(Painter& p, vec4 wrap, vec4 end) {
  p.Inked(Box({0.5f, 0.5f}, {0.38f, 0.16f}, 0.03f), wrap);
  // The end strips reach exactly to the wrapper's sides: 0.16 - 0.04 = 0.12 is also 0.5 - 0.38.
  p.Fill(Box({0.16f, 0.5f}, {0.04f, 0.16f}), end);
  p.Fill(Box({0.84f, 0.5f}, {0.04f, 0.16f}), end);
  p.Fill(Box({0.5f, 0.5f}, {0.16f, 0.07f}, 0.03f), Rgb(0xffffff, 0.7f));
}
void Ticket(Painter& p, vec4 paper, vec4 mark) {
  // The two circles are centred on the ticket's short edges at x 0.12 and 0.88, so each takes a
  // half-round notch out of the paper.
  p.Inked(Cut(Box({0.5f, 0.5f}, {0.38f, 0.24f}, 0.03f), Union(Circle({0.12f, 0.5f}, 0.07f), Circle({0.88f, 0.5f}, 0.07f))), paper);
  // The grey panel spans x 0.38 to 0.78. The lottery items draw their own symbol on it, so they
  // must call Ticket first or the panel would hide the symbol.
  p.Fill(Box({0.58f, 0.5f}, {0.2f, 0.13f}, 0.03f), Rgb(0xb8bcc2));
  p.Fill(Circle({0.28f, 0.5f}, 0.07f), mark);
}
void Egg(Painter& p, vec4 shell, vec4 dot) {
  p.Inked(Ellipse({0.5f, 0.55f}, {0.24f, 0.32f}), shell);
  p.Fill(Circle({0.42f, 0.45f}, 0.05f), dot);
  p.Fill(Circle({0.58f, 0.62f}, 0.04f), dot);
}

using Draw = std::function<void(Painter&)>;

// Items 101 to 124: each its own drawing or colours.
std::vector<Draw> Items() {
  // The position in this list decides the item's number: Pictures() names entry i as item 101 + i.
  // An entry inserted or removed in the middle would shift the names of the ones after it, so new
  // items belong at the end.
  return {
      [](Painter& p) { Bun(p, Rgb(0xd9964a), Rgb(0xeab673)); },   // 101 bread
      [](Painter& p) { Bottle(p, Rgb(0x54a8ff), Rgb(0x2d6bd1)); },  // 102 water
      [](Painter& p) { Can(p, Rgb(0xd8322f), Rgb(0xffffff)); },     // 103 cola
      [](Painter& p) { Bun(p, Rgb(0xf4efe4), Rgb(0xfffdf8)); },     // 104 steamed bun
      [](Painter& p) { Bowl(p, Rgb(0xf8f4ea), Rgb(0x4f86c6)); },    // 105 rice
      [](Painter& p) { Bowl(p, Rgb(0xf2c35a), Rgb(0xc94b3c)); },    // 106 noodles
      [](Painter& p) {  // 107 lottery ticket "red luck": a star
        Ticket(p, Rgb(0xf3d34a), Rgb(0xd8322f));
        // A star is not convex, so it cannot be a single Poly. Two triangles, one pointing up and
        // one down, are joined and inked as one shape.
        p.Inked(Union(Poly({{0.58f, 0.36f}, {0.66f, 0.6f}, {0.5f, 0.6f}}), Poly({{0.47f, 0.45f}, {0.69f, 0.45f}, {0.58f, 0.66f}})),
                Rgb(0xd8322f), 0.02f);
      },
      [](Painter& p) {  // 108 lottery ticket "blue sea": waves
        Ticket(p, Rgb(0x8fd0f0), Rgb(0x2d6bd1));
        // Two rows of three waves. The box cut from each ring starts at the ring's centre and goes
        // down, so only the upper arc is left.
        for (float y : {0.45f, 0.55f})
          for (float x : {0.47f, 0.58f, 0.69f})
            p.Fill(Cut(Ring(Circle({x, y}, 0.05f), 0.018f), Box({x, y + 0.04f}, {0.06f, 0.04f})), Rgb(0x2d6bd1));
      },
      [](Painter& p) {  // 109 lottery ticket "pink diamond": a gem
        Ticket(p, Rgb(0xf2a0c0), Rgb(0x7a3fa0));
        p.Inked(Poly({{0.5f, 0.46f}, {0.58f, 0.38f}, {0.66f, 0.46f}, {0.58f, 0.64f}}), Rgb(0xc77ddb), 0.02f);
        p.Fill(Segment({0.5f, 0.46f}, {0.66f, 0.46f}, 0.008f), Rgb(0xffffff, 0.8f));
      },
      [](Painter& p) { Fruit(p, Rgb(0xe23b2e), Rgb(0x4caf50)); },   // 110 apple
      [](Painter& p) { Fruit(p, Rgb(0xf59a23), Rgb(0x3d8b40)); },   // 111 orange
      [](Painter& p) { Skewer(p, Rgb(0xa0522d), Rgb(0xd2691e)); },  // 112 meat skewer
      [](Painter& p) { Egg(p, Rgb(0xf6e7d0), Rgb(0xc9a880)); },     // 113 egg
      [](Painter& p) { Bar(p, Rgb(0x6b3f23), Rgb(0xd4af37)); },     // 114 chocolate
      [](Painter& p) { Carton(p, Rgb(0xf7f7f7), Rgb(0x4f86c6)); },  // 115 milk
      [](Painter& p) { Carton(p, Rgb(0xf59a23), Rgb(0x4caf50)); },  // 116 juice
      [](Painter& p) { Cup(p, Rgb(0x8b5a3c), Rgb(0xf7f1e3)); },     // 117 coffee
      [](Painter& p) {  // 118 empty bottle: a crushed clear bottle lying down, capless
        p.Inked(Union(Box({0.44f, 0.58f}, {0.3f, 0.13f}, 0.07f), Box({0.8f, 0.58f}, {0.08f, 0.055f}, 0.02f)),
                Rgb(0xd6e4e8, 0.85f));
        // The creases slant by 0.05 to the right and run from y 0.47 to 0.69, just inside the
        // body, which spans 0.45 to 0.71.
        for (float x : {0.3f, 0.44f, 0.58f}) p.Fill(Segment({x, 0.47f}, {x + 0.05f, 0.69f}, 0.012f), Rgb(0x8fa3aa));
        p.Fill(Box({0.4f, 0.51f}, {0.2f, 0.02f}, 0.01f), Rgb(0xffffff, 0.7f));
      },
      [](Painter& p) { Can(p, Rgb(0x9aa3ab), Rgb(0x6c757d)); },     // 119 crushed can
      [](Painter& p) {                                              // 120 cardboard
        p.Inked(Box({0.5f, 0.55f}, {0.34f, 0.26f}, 0.02f), Rgb(0xc49a6c));
        p.Fill(Box({0.5f, 0.4f}, {0.34f, 0.02f}), Rgb(0x8d6a45));
      },
      [](Painter& p) {  // 121 newspaper
        p.Inked(Box({0.5f, 0.5f}, {0.3f, 0.36f}, 0.02f), Rgb(0xe9e6dc));
        // Five lines of print at y 0.3, 0.4, 0.5, 0.6 and 0.7, on a page that spans 0.14 to 0.86.
        for (int i = 0; i < 5; ++i) p.Fill(Box({0.5f, 0.3f + 0.1f * i}, {0.22f, 0.02f}), Rgb(0x7d7a72));
      },
      [](Painter& p) {  // 122 rice-ball wrapper: an empty, crumpled film
        p.Inked(Poly({{0.2f, 0.4f}, {0.45f, 0.22f}, {0.8f, 0.35f}, {0.76f, 0.74f}, {0.3f, 0.8f}}), Rgb(0xf3f5f0, 0.9f));
        p.Fill(Poly({{0.25f, 0.62f}, {0.72f, 0.56f}, {0.74f, 0.64f}, {0.28f, 0.7f}}), Rgb(0x2e7d32));
        p.Fill(Segment({0.35f, 0.3f}, {0.55f, 0.55f}, 0.012f), Rgb(0xa7aca2));
        p.Fill(Segment({0.62f, 0.3f}, {0.5f, 0.5f}, 0.012f), Rgb(0xa7aca2));
      },
      [](Painter& p) {  // 123 milk-tea cup: drunk, tipped over, the straw still in
        p.Inked(Poly({{0.22f, 0.5f}, {0.72f, 0.42f}, {0.72f, 0.78f}, {0.22f, 0.7f}}), Rgb(0xf6f0e6, 0.9f));
        p.Inked(Box({0.74f, 0.6f}, {0.035f, 0.2f}, 0.015f), Rgb(0xf06292), 0.025f);
        p.Fill(Segment({0.76f, 0.6f}, {0.92f, 0.3f}, 0.02f), Rgb(0x4f86c6));
        p.Fill(Circle({0.3f, 0.64f}, 0.03f), Rgb(0x8b5a3c));
        p.Fill(Circle({0.38f, 0.66f}, 0.025f), Rgb(0x8b5a3c));
      },
      [](Painter& p) {  // 124 scrap copper: a coil of wire and a bent pipe
        // This ring is wider than the copper one painted over it at the same radius, so ink shows
        // along both of its sides as an outline.
        p.Fill(Ring(Circle({0.4f, 0.56f}, 0.2f), 0.05f), kInk);
        p.Fill(Ring(Circle({0.4f, 0.56f}, 0.2f), 0.03f), Rgb(0xc46a2b));
        p.Fill(Ring(Circle({0.4f, 0.56f}, 0.12f), 0.03f), Rgb(0xd98a4a));
        // The upright and the foot overlap at the lower right, and both end at x 0.75, so they
        // join into one bent pipe with a shared outline.
        p.Inked(Union(Box({0.7f, 0.42f}, {0.05f, 0.2f}, 0.03f), Box({0.62f, 0.66f}, {0.13f, 0.05f}, 0.03f)), Rgb(0xb8733a));
        p.Fill(Box({0.69f, 0.36f}, {0.015f, 0.12f}), Rgb(0xffffff, 0.45f));
      },
  };
}

void Heart(Painter& p) {
  // The triangle's upper corners must lie inside the circles. At y 0.47 the left circle reaches x
  // 0.34 - sqrt(0.19² - 0.07²), about 0.163, so the corner at 0.17 does not stick out of the
  // outline.
  p.Inked(Union(Union(Circle({0.34f, 0.4f}, 0.19f), Circle({0.66f, 0.4f}, 0.19f)),
                Poly({{0.17f, 0.47f}, {0.83f, 0.47f}, {0.5f, 0.85f}})),
          Rgb(0xe53935));
  p.Fill(Circle({0.32f, 0.36f}, 0.06f), Rgb(0xffffff, 0.6f));
}
void Coin(Painter& p) {
  p.Inked(Circle({0.5f, 0.5f}, 0.38f), Rgb(0xf2b705));
  p.Fill(Ring(Circle({0.5f, 0.5f}, 0.29f), 0.04f), Rgb(0xb07d00));
  p.Fill(Box({0.5f, 0.5f}, {0.05f, 0.18f}, 0.02f), Rgb(0xb07d00));
  p.Fill(Circle({0.38f, 0.36f}, 0.05f), Rgb(0xffffff, 0.6f));
}
void Drop(Painter& p) {
  // The tip meets the round part at y 0.52, where the circle is about 0.229 wide on either side of
  // the middle. The triangle's corners at 0.27 and 0.73 match that, so a change of radius needs
  // new corners.
  p.Inked(Union(Circle({0.5f, 0.62f}, 0.25f), Poly({{0.5f, 0.12f}, {0.73f, 0.52f}, {0.27f, 0.52f}})), Rgb(0x42a5f5));
  p.Fill(Circle({0.42f, 0.64f}, 0.07f), Rgb(0xffffff, 0.6f));
}
void Food(Painter& p) {
  // The bowl comes first because the two sticks lie over the food. They end at y 0.5, level with
  // the bowl's edge.
  Bowl(p, Rgb(0xf8f4ea), Rgb(0xd84315));
  p.Fill(Segment({0.62f, 0.1f}, {0.5f, 0.5f}, 0.018f), Rgb(0x8d6a45));
  p.Fill(Segment({0.72f, 0.12f}, {0.56f, 0.5f}, 0.018f), Rgb(0x8d6a45));
}
void Bag(Painter& p) {
  p.Inked(Union(Ellipse({0.5f, 0.62f}, {0.32f, 0.28f}), Poly({{0.38f, 0.2f}, {0.62f, 0.2f}, {0.7f, 0.4f}, {0.3f, 0.4f}})),
          Rgb(0xa1887f));
  p.Fill(Box({0.5f, 0.36f}, {0.16f, 0.03f}), Rgb(0x5d4037));
  p.Fill(Box({0.5f, 0.66f}, {0.12f, 0.1f}, 0.03f), Rgb(0x8d6e63));
}
void Trash(Painter& p) {
  p.Inked(Poly({{0.24f, 0.3f}, {0.76f, 0.3f}, {0.7f, 0.88f}, {0.3f, 0.88f}}), Rgb(0x43a047));
  p.Inked(Box({0.5f, 0.24f}, {0.3f, 0.05f}, 0.02f), Rgb(0x2e7d32), 0.025f);
  p.Fill(Box({0.5f, 0.14f}, {0.08f, 0.03f}, 0.02f), kInk);
  for (float x : {0.4f, 0.5f, 0.6f}) p.Fill(Segment({x, 0.42f}, {x, 0.78f}, 0.02f), Rgb(0x1b5e20));
}
// The speaker is kept at x 0.5 and left of it, which frees the right half of the disc for the arcs
// of SoundOn or the cross of SoundOff. Both call this first, as the disc would cover their marks.
void Speaker(Painter& p, vec4 back) {
  p.Inked(Circle({0.5f, 0.5f}, 0.42f), back);
  p.Fill(Union(Box({0.33f, 0.5f}, {0.07f, 0.09f}), Poly({{0.33f, 0.5f}, {0.5f, 0.3f}, {0.5f, 0.7f}})), Rgb(0xffffff));
}
void SoundOn(Painter& p) {
  Speaker(p, Rgb(0x43a047));
  // The cut box spans x 0.3 to 0.5 over the full height and removes the left side of the rings, so
  // that two arcs open to the right remain.
  for (float r : {0.12f, 0.2f})
    p.Fill(Cut(Ring(Circle({0.5f, 0.5f}, r), 0.04f), Box({0.4f, 0.5f}, {0.1f, 0.5f})), Rgb(0xffffff));
}
void SoundOff(Painter& p) {
  Speaker(p, Rgb(0x8a8f96));
  p.Fill(Segment({0.58f, 0.42f}, {0.72f, 0.58f}, 0.03f), Rgb(0xe53935));
  p.Fill(Segment({0.58f, 0.58f}, {0.72f, 0.42f}, 0.03f), Rgb(0xe53935));
}
// Both states use the same circle and outline, so switching between them changes the colour but
// not the size or place of the dot.
void Pip(Painter& p, bool on) {
  // The lit pip is near white: each row tints it its own colour.
  p.Inked(Circle({0.5f, 0.5f}, 0.36f), on ? Rgb(0xf6f6f0) : Rgb(0x4a4f57), 0.06f);
  if (on) p.Fill(Circle({0.4f, 0.4f}, 0.1f), Rgb(0xffffff, 0.7f));
}

// The on-screen controls: stick base and knob, and the action buttons.
void StickBase(Painter& p) {
  p.Fill(Circle({0.5f, 0.5f}, 0.48f), Rgb(0x000000, 0.28f));
  p.Fill(Ring(Circle({0.5f, 0.5f}, 0.45f), 0.03f), Rgb(0xffffff, 0.55f));
  // Quarter turns in radians, one arrowhead for each direction. With y pointing down, 1.5708 is
  // the arrow at the bottom.
  for (float a : {0.0f, 1.5708f, 3.1416f, 4.7124f}) {
    // d points outwards and side is d turned by a right angle, which gives the arrow its width.
    // For angle 0 the tip is at (0.9, 0.5) and the other corners are at (0.83, 0.55) and (0.83,
    // 0.45).
    vec2 d(std::cos(a), std::sin(a)), side(-d.y, d.x);
    vec2 tip = vec2(0.5f) + d * 0.4f, back = vec2(0.5f) + d * 0.33f;
    p.Fill(Poly({tip, back + side * 0.05f, back - side * 0.05f}), Rgb(0xffffff, 0.5f));
  }
}
void StickKnob(Painter& p) {
  p.Inked(Circle({0.5f, 0.5f}, 0.42f), Rgb(0xe8e4dc, 0.95f));
  p.Fill(Circle({0.5f, 0.5f}, 0.3f), Rgb(0xc9c2b6));
  p.Fill(Circle({0.42f, 0.4f}, 0.1f), Rgb(0xffffff, 0.6f));
}
// The common base of the action buttons. Its discs cover the middle of the picture, so an icon
// must call it before painting its symbol.
void RoundButton(Painter& p, vec4 back) {
  p.Inked(Circle({0.5f, 0.5f}, 0.44f), back);
  // The face is 12 percent brighter than the edge, with alpha left alone. A channel of 208 becomes
  // about 233; one above 227 would go past full brightness, so the colours passed in stay below
  // that.
  p.Fill(Circle({0.5f, 0.5f}, 0.38f), back * vec4(1.12f, 1.12f, 1.12f, 1));
}
void JumpIcon(Painter& p) {
  RoundButton(p, Rgb(0x3d7fb8));
  p.Fill(Union(Poly({{0.5f, 0.2f}, {0.74f, 0.46f}, {0.26f, 0.46f}}), Box({0.5f, 0.6f}, {0.09f, 0.16f})), Rgb(0xffffff));
  p.Fill(Box({0.5f, 0.82f}, {0.2f, 0.03f}, 0.02f), Rgb(0xffffff));
}
void SearchIcon(Painter& p) {
  RoundButton(p, Rgb(0x4f9a45));
  // The handle comes before the rim and the glass, so they cover its upper end.
  p.Fill(Segment({0.55f, 0.55f}, {0.76f, 0.76f}, 0.055f), Rgb(0x5d4037));
  p.Fill(Ring(Circle({0.42f, 0.42f}, 0.17f), 0.06f), Rgb(0xffffff));
  p.Fill(Circle({0.42f, 0.42f}, 0.13f), Rgb(0xbfe6ff, 0.7f));
}
void TalkIcon(Painter& p) {
  RoundButton(p, Rgb(0xd08a2c));
  p.Fill(Union(Ellipse({0.5f, 0.44f}, {0.28f, 0.2f}), Poly({{0.34f, 0.56f}, {0.46f, 0.6f}, {0.3f, 0.76f}})), Rgb(0xffffff));
  // The dots repeat the button's colour and so look like holes in the bubble. The two colours must
  // be changed together.
  for (float x : {0.4f, 0.5f, 0.6f}) p.Fill(Circle({x, 0.44f}, 0.035f), Rgb(0xd08a2c));
}
void PunchIcon(Painter& p) {
  RoundButton(p, Rgb(0xb8433d));
  p.Inked(Box({0.5f, 0.46f}, {0.2f, 0.15f}, 0.07f), Rgb(0xf1c9a0), 0.025f);
  for (float x : {0.38f, 0.46f, 0.54f, 0.62f}) p.Fill(Segment({x, 0.36f}, {x, 0.44f}, 0.012f), Rgb(0xb07a50));
  p.Inked(Box({0.5f, 0.68f}, {0.12f, 0.08f}, 0.03f), Rgb(0xf1c9a0), 0.025f);
}

// The search panels: the trap (a rat among broken glass) and the covers of
// a box's cells (crumpled cardboard) and a can's (a knotted bin bag in the
// bin's dark mouth). Both are opaque wherever the cell's picture lies.
void Trap(Painter& p) {
  p.Inked(Circle({0.5f, 0.5f}, 0.46f), Rgb(0xb3261e, 0.85f), 0.03f);
  const vec4 glass = Rgb(0xc8ecff, 0.9f);
  p.Inked(Poly({{0.12f, 0.44f}, {0.22f, 0.16f}, {0.31f, 0.42f}}), glass, 0.025f);
  p.Inked(Poly({{0.29f, 0.36f}, {0.43f, 0.12f}, {0.48f, 0.33f}}), glass, 0.025f);
  p.Inked(Poly({{0.5f, 0.3f}, {0.6f, 0.18f}, {0.63f, 0.32f}}), glass, 0.02f);
  p.Fill(Segment({0.2f, 0.36f}, {0.23f, 0.24f}, 0.012f), Rgb(0xffffff, 0.85f));
  p.Fill(Segment({0.38f, 0.28f}, {0.42f, 0.2f}, 0.012f), Rgb(0xffffff, 0.85f));
  const vec4 fur = Rgb(0x80858c), pink = Rgb(0xf48fb1);
  // The tail is painted before the body. It starts at about the body's edge, where the body's
  // outline then covers its root.
  p.Fill(Segment({0.82f, 0.7f}, {0.93f, 0.56f}, 0.018f), pink);
  p.Fill(Segment({0.93f, 0.56f}, {0.88f, 0.4f}, 0.016f), pink);
  // Body, head and snout are joined into one shape so that a single outline runs round the rat.
  // The ear, eye and nose follow, since they lie on top of it.
  p.Inked(Union(Ellipse({0.6f, 0.64f}, {0.24f, 0.14f}), Union(Circle({0.38f, 0.6f}, 0.11f),
                                                              Poly({{0.32f, 0.52f}, {0.32f, 0.69f}, {0.16f, 0.64f}}))),
          fur);
  p.Inked(Circle({0.42f, 0.48f}, 0.06f), fur, 0.025f);
  p.Fill(Circle({0.42f, 0.48f}, 0.035f), pink);
  p.Fill(Circle({0.17f, 0.64f}, 0.028f), pink);
  p.Fill(Circle({0.32f, 0.58f}, 0.022f), kInk);
  p.Fill(Circle({0.325f, 0.573f}, 0.007f), Rgb(0xffffff));
  // The feet are centred on y 0.78, the lowest point of the body, so they show half below it.
  for (float x : {0.45f, 0.7f}) p.Fill(Box({x, 0.78f}, {0.035f, 0.02f}, 0.01f), pink);
}
void Cardboard(Painter& p) {
  p.Inked(Box({0.5f, 0.5f}, {0.45f, 0.45f}, 0.05f), Rgb(0xb58b57), 0.03f);
  p.Fill(Poly({{0.08f, 0.1f}, {0.55f, 0.08f}, {0.38f, 0.46f}}), Rgb(0xc99e66));
  p.Fill(Poly({{0.6f, 0.52f}, {0.92f, 0.5f}, {0.9f, 0.9f}}), Rgb(0xa27848));
  p.Fill(Box({0.5f, 0.5f}, {0.45f, 0.06f}), Rgb(0xd8c18a, 0.9f));
  // Only the first element spells out std::pair. The list's element type is deduced from it, and
  // the plain braces after it convert to that type.
  for (auto [a, b] : {std::pair{vec2(0.15f, 0.3f), vec2(0.42f, 0.2f)}, {vec2(0.58f, 0.75f), vec2(0.85f, 0.66f)},
                      {vec2(0.2f, 0.78f), vec2(0.4f, 0.66f)}})
    p.Fill(Segment(a, b, 0.012f), Rgb(0x7d5a32, 0.8f));
}
void BinBag(Painter& p) {
  // The bin's dark inside behind the bag fills the square: nothing of the
  // cell below shows around the knot.
  p.Fill(Box({0.5f, 0.5f}, {0.5f, 0.5f}, 0.04f), Rgb(0x1e2124));
  p.Inked(Box({0.5f, 0.55f}, {0.44f, 0.4f}, 0.12f), Rgb(0x2d3034), 0.03f);
  // Both ears of the knot end in the point (0.5, 0.2). The circle painted next is centred there
  // and hides the join.
  p.Inked(Union(Poly({{0.5f, 0.2f}, {0.34f, 0.06f}, {0.42f, 0.04f}}), Poly({{0.5f, 0.2f}, {0.66f, 0.06f}, {0.58f, 0.04f}})),
          Rgb(0x3a3e43), 0.025f);
  p.Inked(Circle({0.5f, 0.2f}, 0.06f), Rgb(0x3a3e43), 0.025f);
  p.Fill(Ellipse({0.32f, 0.45f}, {0.06f, 0.2f}), Rgb(0xffffff, 0.16f));
  for (float x : {0.45f, 0.62f, 0.76f}) p.Fill(Segment({x, 0.3f}, {x - 0.06f, 0.86f}, 0.01f), Rgb(0x000000, 0.5f));
}
void Padlock(Painter& p) {
  // The box removes the ring from y 0.42 down and leaves the arch of the shackle. The body's top
  // is at 0.43, and its outline, painted later, closes the small gap.
  p.Inked(Cut(Ring(Circle({0.5f, 0.4f}, 0.18f), 0.05f), Box({0.5f, 0.62f}, {0.3f, 0.2f})), Rgb(0xb0b7bf), 0.025f);
  p.Inked(Box({0.5f, 0.64f}, {0.27f, 0.21f}, 0.05f), Rgb(0xf2b705));
  p.Fill(Union(Circle({0.5f, 0.6f}, 0.05f), Box({0.5f, 0.7f}, {0.02f, 0.06f})), Rgb(0x5b4300));
  p.Fill(Box({0.36f, 0.52f}, {0.06f, 0.03f}, 0.02f), Rgb(0xffffff, 0.5f));
}

// The story's fighting controls, beside punch and jump.
void KickIcon(Painter& p) {  // a boot swinging forward, with a burst where it lands
  RoundButton(p, Rgb(0x8e5a2b));
  p.Inked(Union(Segment({0.34f, 0.24f}, {0.47f, 0.5f}, 0.075f),
                Poly({{0.4f, 0.46f}, {0.56f, 0.45f}, {0.72f, 0.54f}, {0.72f, 0.65f}, {0.42f, 0.65f}})),
          Rgb(0xffffff), 0.025f);
  p.Fill(Box({0.57f, 0.66f}, {0.15f, 0.025f}, 0.01f), Rgb(0x5d4037));
  // Three short rays fan out to the right of the toe, each starting a little way off the point
  // (0.76, 0.56) so that they do not touch there.
  for (vec2 d : {vec2(1, -0.5f), vec2(1, 0), vec2(1, 0.5f)})
    p.Fill(Segment(vec2(0.76f, 0.56f) + d * 0.04f, vec2(0.76f, 0.56f) + d * 0.1f, 0.018f), Rgb(0xffe082));
}
void BlockIcon(Painter& p) {
  RoundButton(p, Rgb(0x5b6f86));
  p.Inked(Poly({{0.28f, 0.26f}, {0.72f, 0.26f}, {0.72f, 0.5f}, {0.5f, 0.8f}, {0.28f, 0.5f}}), Rgb(0xffffff), 0.025f);
  // The stripe has the button's colour, so the shield looks split down the middle. Keep it equal
  // to the colour given to RoundButton.
  p.Fill(Box({0.5f, 0.47f}, {0.035f, 0.2f}), Rgb(0x5b6f86));
}
void AimIcon(Painter& p) {
  RoundButton(p, Rgb(0x7b3f9e));
  p.Fill(Ring(Circle({0.5f, 0.5f}, 0.2f), 0.035f), Rgb(0xffffff));
  // The four strokes run from 0.1 to 0.3 off the centre. They cross the ring at 0.2 and leave the
  // middle free for the red dot.
  for (vec2 d : {vec2(1, 0), vec2(-1, 0), vec2(0, 1), vec2(0, -1)})
    p.Fill(Segment(vec2(0.5f) + d * 0.1f, vec2(0.5f) + d * 0.3f, 0.025f), Rgb(0xffffff));
  p.Fill(Circle({0.5f, 0.5f}, 0.04f), Rgb(0xe53935));
}
void RunIcon(Painter& p) {
  RoundButton(p, Rgb(0x2e8b57));
  // Each arrow is a triangle with a second one cut out of its back. For x 0.36 the outer tip is at
  // 0.54 and the inner one at 0.44. The next arrow starts at 0.54, where the first one ends.
  for (float x : {0.36f, 0.54f})
    p.Fill(Cut(Poly({{x, 0.28f}, {x + 0.18f, 0.5f}, {x, 0.72f}}), Poly({{x - 0.08f, 0.28f}, {x + 0.08f, 0.5f}, {x - 0.08f, 0.72f}})),
           Rgb(0xffffff));
}
// A roll: a curled arrow, three quarters of a ring with its head.
void RollIcon(Painter& p) {
  RoundButton(p, Rgb(0xb85c2e));
  // The box covers x 0.5 to 0.9 and y 0.1 to 0.5, the upper right quarter of the ring, and makes
  // room for the arrow's head.
  p.Fill(Cut(Ring(Circle({0.5f, 0.5f}, 0.21f), 0.055f), Box({0.7f, 0.3f}, {0.2f, 0.2f})), Rgb(0xffffff));
  p.Fill(Poly({{0.62f, 0.2f}, {0.8f, 0.31f}, {0.62f, 0.42f}}), Rgb(0xffffff));
}
// A closed padlock: the mark of a locked level.
void LevelPadlock(Painter& p) {
  p.Inked(Cut(Ring(Circle({0.5f, 0.42f}, 0.17f), 0.05f), Box({0.5f, 0.72f}, {0.5f, 0.3f})), Rgb(0xb0b6bd), 0.03f);
  // This strip joins the cut ends of the shackle to the body. It starts at y 0.43, and the body
  // covers it from 0.45 down.
  p.Fill(Box({0.5f, 0.47f}, {0.215f, 0.04f}), Rgb(0xb0b6bd));
  p.Inked(Box({0.5f, 0.65f}, {0.27f, 0.2f}, 0.05f), Rgb(0xf2b705));
  p.Fill(Union(Circle({0.5f, 0.6f}, 0.05f), Poly({{0.5f, 0.6f}, {0.54f, 0.74f}, {0.46f, 0.74f}})), kInk);
  p.Fill(Box({0.33f, 0.56f}, {0.025f, 0.1f}, 0.02f), Rgb(0xffffff, 0.45f));
}
// The loading screen's picture: houses at night under a moon, lit windows.
void Loading(Painter& p) {
  p.Inked(Box({0.5f, 0.5f}, {0.44f, 0.36f}, 0.06f), Rgb(0x2b2f4a));
  p.Fill(Circle({0.72f, 0.32f}, 0.08f), Rgb(0xfff1b8));
  // A second disc in the sky's colour, shifted up and to the right, turns the moon into a
  // crescent. It must match the background colour above.
  p.Fill(Circle({0.75f, 0.3f}, 0.07f), Rgb(0x2b2f4a));
  struct House {
    // The middle, the half width and the roof's height of a house. All houses stand on y 0.84.
    float x, w, top;
  } houses[] = {{0.2f, 0.1f, 0.5f}, {0.38f, 0.08f, 0.38f}, {0.55f, 0.09f, 0.55f}, {0.74f, 0.1f, 0.46f}};
  for (auto h : houses) {
    // The box is worked out from its top and bottom edges. A roof at 0.5 gives a centre at 0.67
    // and a half height of 0.17.
    p.Fill(Box({h.x, (h.top + 0.84f) / 2}, {h.w, (0.84f - h.top) / 2}), Rgb(0x141625));
    // Window rows start 0.06 below the roof and stop before 0.78, so taller houses get more. A
    // roof at 0.5 has rows at 0.56, 0.66 and 0.76, and one at 0.38 has four.
    for (float y = h.top + 0.06f; y < 0.78f; y += 0.1f) p.Fill(Box({h.x, y}, {0.025f, 0.025f}), Rgb(0xffd27f));
  }
}

// The lottery's red mark round a winning cell: a ring drawn in red ink.
void RedMark(Painter& p) {
  p.Fill(Ring(Circle({0.5f, 0.5f}, 0.44f), 0.045f), Rgb(0xe0241b, 0.9f));
  p.Fill(Ring(Circle({0.52f, 0.49f}, 0.4f), 0.02f), Rgb(0xe0241b, 0.55f));
}

// The menu's backdrop: a street at dusk, sky fading from violet to orange
// over a skyline, lit windows, and street lamps with warm pools of light.
// The application's icon: the green bin under a lit street lamp on a dusk
// tile. Drawn anew at each size, so the small ones stay crisp.
void AppIcon(Painter& p) {
  p.Fill(Box({0.5f, 0.5f}, {0.48f, 0.48f}, 0.16f), Rgb(0x231c45));
  p.Fill(Box({0.5f, 0.78f}, {0.48f, 0.2f}, 0.16f), Rgb(0xf2894a));
  // The box above has rounded corners at its top too, from y 0.58 to 0.74. This square one covers
  // exactly that stretch, so the horizon is straight while the tile's lower corners stay round.
  p.Fill(Box({0.5f, 0.66f}, {0.48f, 0.08f}), Rgb(0xf2894a));
  p.Fill(Box({0.5f, 0.9f}, {0.44f, 0.04f}, 0.02f), Rgb(0x5b5566));
  p.Fill(Circle({0.26f, 0.22f}, 0.16f), Rgb(0xffc56b, 0.3f));
  p.Inked(Segment({0.26f, 0.26f}, {0.26f, 0.88f}, 0.03f), Rgb(0x3a3f47), 0.03f);
  p.Inked(Circle({0.26f, 0.22f}, 0.07f), Rgb(0xffd27a), 0.03f);
  p.Inked(Poly({{0.42f, 0.46f}, {0.86f, 0.46f}, {0.81f, 0.88f}, {0.47f, 0.88f}}), Rgb(0x43a047), 0.04f);
  p.Inked(Box({0.64f, 0.41f}, {0.25f, 0.05f}, 0.02f), Rgb(0x2e7d32), 0.03f);
  for (float x : {0.56f, 0.64f, 0.72f}) p.Fill(Segment({x, 0.55f}, {x, 0.8f}, 0.022f), Rgb(0x1b5e20));
}

// Unlike the icons, this makes its own Painter at 512 pixels and works from back to front: sky,
// sun, towers, buildings, street, lamps.
Picture DuskStreet() {
  Painter p(512);
  const vec4 top = Rgb(0x231c45), horizon = Rgb(0xf2894a);
  for (int i = 0; i < 160; ++i) {
    // y is the middle of the strip. t grows from 0 to 1 at y 0.66 and stays there, and the power
    // keeps the upper sky violet for longer: at y 0.5 it is about 0.64, not 0.76.
    float y = (i + 0.5f) / 160, t = std::pow(std::min(1.0f, y / 0.66f), 1.6f);
    // Each strip is 0.002 taller on both sides than its share, so neighbours overlap and their
    // soft edges leave no gaps between them.
    p.Fill(Box({0.5f, y}, {0.5f, 0.5f / 160 + 0.002f}), top + (horizon - top) * t);
  }
  p.Fill(Circle({0.5f, 0.64f}, 0.09f), Rgb(0xffc56b, 0.85f));
  p.Fill(Circle({0.5f, 0.64f}, 0.16f), Rgb(0xffb060, 0.18f));
  // A fixed seed gives the same street on each run. The numbers are used up in order, so one more
  // or one fewer call to next() changes what is drawn after it.
  unsigned seed = 7;
  auto next = [&seed] {
    // Unsigned arithmetic wraps round on overflow, and the generator relies on that.
    seed = seed * 1103515245u + 12345u;
    // Bits 8 to 23 give a value from 0 to 1, both included. The lowest bits are dropped because
    // they repeat quickly in this kind of generator.
    return float((seed >> 8) & 0xffff) / 65535.0f;
  };
  // Far towers, then near buildings with windows, both against the glow.
  for (float x = 0; x < 1.05f; x += 0.07f) {
    float h = 0.22f + next() * 0.2f;
    // A half width of 0.036 at a step of 0.07 makes neighbouring towers overlap by 0.002, so no
    // sky shows between them.
    p.Fill(Box({x, 0.8f - h / 2}, {0.036f, h / 2}), Rgb(0x4a3560));
  }
  for (float x = 0.02f; x < 1.05f; x += 0.16f) {
    // The half width is at most 0.08, half the step of 0.16, so buildings can touch but not
    // overlap. The width takes its random number before the height does.
    float w = 0.06f + next() * 0.02f, h = 0.22f + next() * 0.18f, base = 0.8f;
    p.Fill(Box({x, base - h / 2}, {w, h / 2}), Rgb(0x1e1930));
    // Windows keep clear of the roof, the ground and the side walls. next() is asked for each
    // window place, lit or dark, so changing the lit share does not alter the later buildings.
    for (float wy = base - h + 0.04f; wy < base - 0.04f; wy += 0.055f)
      for (float wx = x - w + 0.025f; wx < x + w - 0.015f; wx += 0.035f)
        if (next() < 0.45f) p.Fill(Box({wx, wy}, {0.01f, 0.014f}, 0.003f), Rgb(0xffd27a, 0.9f));
  }
  // The street and its kerb, then the lamps and their light on the ground.
  p.Fill(Box({0.5f, 0.9f}, {0.5f, 0.1f}), Rgb(0x2a2633));
  // The kerb spans y 0.797 to 0.813 and so covers the line at 0.8 where the buildings meet the
  // street.
  p.Fill(Box({0.5f, 0.805f}, {0.5f, 0.008f}), Rgb(0x5a5262));
  // For each lamp the pools of light go down first, so the pole stands in front of them. The halo
  // and then the bright bulb come last, at the end of the arm.
  for (float x : {0.12f, 0.5f, 0.88f}) {
    p.Fill(Ellipse({x, 0.88f}, {0.13f, 0.04f}), Rgb(0xffc46a, 0.22f));
    p.Fill(Ellipse({x, 0.88f}, {0.07f, 0.022f}), Rgb(0xffd48a, 0.25f));
    p.Fill(Segment({x, 0.86f}, {x, 0.52f}, 0.005f), Rgb(0x15121c));
    p.Fill(Segment({x, 0.52f}, {x + 0.04f, 0.52f}, 0.005f), Rgb(0x15121c));
    p.Fill(Circle({x + 0.04f, 0.535f}, 0.05f), Rgb(0xffd48a, 0.18f));
    p.Fill(Circle({x + 0.04f, 0.535f}, 0.012f), Rgb(0xfff0c0));
  }
  return p.Done();
}

}  // namespace

std::vector<PictureRecipe> Pictures() {
  std::vector<PictureRecipe> t;
  // Wraps a drawing as a recipe for one 128 pixel picture. The inner closure runs after Pictures()
  // has returned, so it must hold its own copy of d; a reference would dangle. The outer one is
  // used only in this function and may refer to t.
  auto icon = [&](const std::string& name, Draw d) {
    t.push_back({name, [d] {
                   Painter p(kIcon);
                   d(p);
                   return p.Done();
                 }});
  };
  t.push_back({"image/panel", [] { return Frame(Rgb(0x2f3338, 0.94f), Rgb(0x15171a), Rgb(0xffffff, 0.06f)); }});
  // DuskStreet already returns a Picture, so it serves as the recipe itself and does not go
  // through icon().
  t.push_back({"image/menuback", DuskStreet});
  t.push_back({"image/button", [] { return Frame(Rgb(0xf0a030), Rgb(0x8a4b10), Rgb(0xffffff, 0.3f)); }});
  // A level button of the story: a blue street sign with a white rim.
  t.push_back({"image/levelbutton", [] { return Frame(Rgb(0x2d5fa8), Rgb(0xf2f2f2), Rgb(0xffffff, 0.22f)); }});
  icon("on", SoundOn);
  icon("off", SoundOff);
  icon("image/pip", [](Painter& p) { Pip(p, false); });
  icon("image/pip_on", [](Painter& p) { Pip(p, true); });
  icon("image/coin", Coin);
  icon("image/heart", Heart);
  icon("image/food", Food);
  icon("image/water", Drop);
  icon("image/bag", Bag);
  icon("image/trash", Trash);
  icon("image/stick", StickBase);
  icon("image/knob", StickKnob);
  icon("image/jump", JumpIcon);
  icon("image/search", SearchIcon);
  icon("image/talk", TalkIcon);
  icon("image/punch", PunchIcon);
  icon("image/5", Trap);
  icon("image/cover1", Cardboard);
  icon("image/cover2", BinBag);
  icon("image/lock", Padlock);

  icon("image/kick", KickIcon);
  icon("image/block", BlockIcon);
  icon("image/aim", AimIcon);
  icon("image/run", RunIcon);
  icon("image/roll", RollIcon);
  icon("image/padlock", LevelPadlock);
  icon("image/loading", Loading);
  icon("image/hong", RedMark);
  // The desktop's icons of the game, and the window's own.
  for (int size : {16, 32, 48, 64, 128, 256})
    t.push_back({"icon/curbside-" + std::to_string(size), [size] {
                   Painter p(size);
                   AppIcon(p);
                   return p.Done();
                 }});
  std::vector<Draw> items = Items();
  // Entry 0 becomes image/item101 and entry 23 becomes image/item124.
  for (size_t i = 0; i < items.size(); ++i) icon("image/item" + std::to_string(101 + i), items[i]);
  return t;
}

}  // namespace assetgen
