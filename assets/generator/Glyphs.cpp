#include "Glyphs.h"

#include <utility>

namespace morlune::artwork {
namespace {

// Takes the concrete shape so the variant is built in place, once.
template <typename ConcreteShape>
Layer InkLayer(ConcreteShape shape) {
  return {Shape{std::in_place_type<ConcreteShape>, std::move(shape)}, Ink::Black};
}

// A cat sitting side-on and facing right: haunch behind, chest and front legs below the
// head, ears reaching the rim of the disc, the tail wrapped round the front paws.
Drawing CatDrawing() {
  Drawing cat;
  cat.push_back(InkLayer(Ellipse{{15.5, 26.3}, 8.3, 7.0}));  // haunch
  // The back sweeps from the nape down to the haunch, the chest falls from the chin to the
  // front legs; the base is straight where the cat sits.
  std::vector<Point> body = QuadraticCurve({19.5, 13.5}, {10.5, 16.0}, {8.5, 26.0}, 8);
  body.push_back({14.0, 33.0});
  body.push_back({27.8, 32.8});
  const std::vector<Point> chest = QuadraticCurve({28.0, 21.0}, {27.8, 16.0}, {25.5, 15.0}, 6);
  body.insert(body.end(), chest.begin(), chest.end());
  cat.push_back(InkLayer(Polygon{body}));
  cat.push_back(InkLayer(RoundedRectangle{23.0, 19.0, 5.0, 14.0, 2.0}));      // front legs
  cat.push_back(InkLayer(Ellipse{{24.5, 10.5}, 6.2, 5.2}));                   // head
  cat.push_back(InkLayer(Ellipse{{29.5, 12.5}, 2.6, 2.2}));                   // muzzle
  cat.push_back(InkLayer(Polygon{{{18.8, 8.5}, {19.8, 0.6}, {24.2, 5.6}}}));  // rear ear
  cat.push_back(InkLayer(Polygon{{{24.5, 5.5}, {27.5, 2.0}, {30.0, 8.2}}}));  // front ear
  // The tail leaves the haunch low at the back, runs along the ground under the body, one with
  // it, and curls up in front of the front paws with its tip turned back towards them.
  std::vector<Point> tail = QuadraticCurve({9.0, 29.5}, {9.0, 34.2}, {15.0, 34.2}, 6);
  tail.push_back({28.5, 34.2});
  const std::vector<Point> curl = QuadraticCurve({28.5, 34.2}, {34.6, 34.2}, {34.2, 28.6}, 8);
  tail.insert(tail.end(), curl.begin() + 1, curl.end());
  const std::vector<Point> tip = QuadraticCurve({34.2, 28.6}, {34.0, 25.8}, {31.6, 26.0}, 4);
  tail.insert(tail.end(), tip.begin() + 1, tip.end());
  cat.push_back(InkLayer(Stroke{tail, 1.7}));
  return cat;
}

// A thick X with round ends, symmetric about the centre of the disc.
Drawing CrossDrawing() {
  const double reach = 8.5;
  const double penRadius = 3.6;
  const double lo = DesignExtent / 2 - reach;
  const double hi = DesignExtent / 2 + reach;
  return {InkLayer(Stroke{{{lo, lo}, {hi, hi}}, penRadius}),
          InkLayer(Stroke{{{lo, hi}, {hi, lo}}, penRadius})};
}

// Three upright pales with round tops, held by two rails.
Drawing FenceDrawing() {
  Drawing fence;
  const double halfWidth = 3.0;
  const double top = 6.0;
  const double bottom = 32.5;
  for (const double center : {11.0, 20.0, 29.0}) {
    fence.push_back(InkLayer(Circle{{center, top + halfWidth}, halfWidth}));
    fence.push_back(InkLayer(RoundedRectangle{center - halfWidth, top + halfWidth, 2 * halfWidth,
                                              bottom - top - halfWidth, 0.0}));
  }
  fence.push_back(InkLayer(RoundedRectangle{7.0, 15.5, 26.0, 3.2, 0.0}));
  fence.push_back(InkLayer(RoundedRectangle{7.0, 25.5, 26.0, 3.2, 0.0}));
  return fence;
}

}  // namespace

Circle Disc() {
  return {{DesignExtent / 2, DesignExtent / 2}, DesignExtent / 2};
}

Drawing GlyphDrawing(CellImage image) {
  switch (image) {
    case EmptyCellImage:
      return {};
    case CatImage:
      return CatDrawing();
    case CrossImage:
      return CrossDrawing();
    case FenceImage:
      return FenceDrawing();
  }
  return {};
}

}  // namespace morlune::artwork
