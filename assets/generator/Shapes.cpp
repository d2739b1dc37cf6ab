/*
 * Implements the point-in-shape tests and bounding boxes for each kind of Shape, plus sampling of
 * quadratic curves into point lists. The tests and boxes are dispatched through std::visit, with
 * one visitor for each question. The circle, ellipse, stroke and rounded-rectangle tests count the
 * boundary as inside. None of the tests takes a square root.
 */
#include "Shapes.h"

#include <algorithm>
#include <cstddef>

namespace morlune::artwork {
namespace {

double Square(double value) {
  return value * value;
}

bool ContainsCircle(const Circle& circle, Point point) {
  return Square(point.x - circle.center.x) + Square(point.y - circle.center.y) <=
         Square(circle.radius);
}

bool ContainsEllipse(const Ellipse& ellipse, Point point) {
  return Square((point.x - ellipse.center.x) / ellipse.radiusX) +
             Square((point.y - ellipse.center.y) / ellipse.radiusY) <=
         1.0;
}

// Non-zero winding number, counted with exact sign tests on the edges that cross the
// horizontal line through the point.
bool ContainsPolygon(const Polygon& polygon, Point point) {
  int winding = 0;
  const std::size_t count = polygon.corners.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Point a = polygon.corners[i];
    const Point b = polygon.corners[(i + 1) % count];
    // The sign of this cross product tells which side of the edge from a to b the point lies on.
    const double side = (b.x - a.x) * (point.y - a.y) - (point.x - a.x) * (b.y - a.y);
    // Each edge covers a half-open range of y, its lower end included, so a corner exactly at the
    // point's height is counted once, not twice.
    if (a.y <= point.y) {
      if (b.y > point.y && side > 0.0) ++winding;
    } else if (b.y <= point.y && side < 0.0) {
      --winding;
    }
  }
  return winding != 0;
}

bool WithinSegment(Point a, Point b, double radius, Point point) {
  const double ex = b.x - a.x;
  const double ey = b.y - a.y;
  const double lengthSquared = Square(ex) + Square(ey);
  double t = 0.0;
  if (lengthSquared > 0.0) {
    // t is the point's projection onto the segment as a fraction of its length, clamped so the
    // nearest point stays between a and b; beyond the ends this gives round caps. A zero-length
    // segment keeps t at 0, which makes the test a disc.
    t = std::clamp(((point.x - a.x) * ex + (point.y - a.y) * ey) / lengthSquared, 0.0, 1.0);
  }
  const double nearestX = a.x + t * ex;
  const double nearestY = a.y + t * ey;
  return Square(point.x - nearestX) + Square(point.y - nearestY) <= Square(radius);
}

bool ContainsStroke(const Stroke& stroke, Point point) {
  // A single point has no segment, so it is drawn as a dot. With no points at all, the loop below
  // runs zero times and returns false.
  if (stroke.points.size() == 1) {
    return WithinSegment(stroke.points[0], stroke.points[0], stroke.radius, point);
  }
  for (std::size_t i = 0; i + 1 < stroke.points.size(); ++i) {
    if (WithinSegment(stroke.points[i], stroke.points[i + 1], stroke.radius, point)) return true;
  }
  return false;
}

bool ContainsRoundedRectangle(const RoundedRectangle& box, Point point) {
  if (point.x < box.left || point.x > box.left + box.width || point.y < box.top ||
      point.y > box.top + box.height) {
    return false;
  }
  // Distance past the inner rectangle whose corners are the centres of the corner arcs.
  const double innerLeft = box.left + box.cornerRadius;
  const double innerRight = box.left + box.width - box.cornerRadius;
  const double innerTop = box.top + box.cornerRadius;
  const double innerBottom = box.top + box.height - box.cornerRadius;
  // dx and dy are how far the point lies past the inner rectangle, zero inside it. For the front
  // legs {23, 19, 5, 14, 2} at (23.5, 19.5), dx = dy = 1.5, and 4.5 > 4 puts the point outside the
  // corner. With cornerRadius 0, any point in the box passes.
  const double dx = std::max({innerLeft - point.x, 0.0, point.x - innerRight});
  const double dy = std::max({innerTop - point.y, 0.0, point.y - innerBottom});
  return Square(dx) + Square(dy) <= Square(box.cornerRadius);
}

Bounds BoundsOfPoints(const std::vector<Point>& points, double margin) {
  Bounds bounds{points.front().x, points.front().y, points.front().x, points.front().y};
  for (const Point& point : points) {
    bounds.left = std::min(bounds.left, point.x);
    bounds.top = std::min(bounds.top, point.y);
    bounds.right = std::max(bounds.right, point.x);
    bounds.bottom = std::max(bounds.bottom, point.y);
  }
  // The margin widens the box on every side; for a stroke it is the pen radius, as far as the pen
  // reaches past its points.
  return {bounds.left - margin, bounds.top - margin, bounds.right + margin, bounds.bottom + margin};
}

struct BoundsVisitor {
  Bounds operator()(const Circle& circle) const {
    return {circle.center.x - circle.radius, circle.center.y - circle.radius,
            circle.center.x + circle.radius, circle.center.y + circle.radius};
  }
  Bounds operator()(const Ellipse& ellipse) const {
    return {ellipse.center.x - ellipse.radiusX, ellipse.center.y - ellipse.radiusY,
            ellipse.center.x + ellipse.radiusX, ellipse.center.y + ellipse.radiusY};
  }
  Bounds operator()(const Polygon& polygon) const { return BoundsOfPoints(polygon.corners, 0.0); }
  Bounds operator()(const Stroke& stroke) const {
    return BoundsOfPoints(stroke.points, stroke.radius);
  }
  Bounds operator()(const RoundedRectangle& box) const {
    return {box.left, box.top, box.left + box.width, box.top + box.height};
  }
};

struct ContainsVisitor {
  Point point;
  bool operator()(const Circle& circle) const { return ContainsCircle(circle, point); }
  bool operator()(const Ellipse& ellipse) const { return ContainsEllipse(ellipse, point); }
  bool operator()(const Polygon& polygon) const { return ContainsPolygon(polygon, point); }
  bool operator()(const Stroke& stroke) const { return ContainsStroke(stroke, point); }
  bool operator()(const RoundedRectangle& box) const {
    return ContainsRoundedRectangle(box, point);
  }
};

}  // namespace

Bounds BoundsOf(const Shape& shape) {
  return std::visit(BoundsVisitor{}, shape);
}

bool Contains(const Shape& shape, Point point) {
  return std::visit(ContainsVisitor{point}, shape);
}

std::vector<Point> QuadraticCurve(Point from, Point control, Point to, int segments) {
  std::vector<Point> points;
  points.reserve(static_cast<std::size_t>(segments) + 1);
  for (int i = 0; i <= segments; ++i) {
    // t is worked out afresh from i; at i = 0 and i = segments the weights are exactly 1 and 0, so
    // the ends are from and to. With 2 segments the middle point is from / 4 + control / 2 + to /
    // 4.
    const double t = static_cast<double>(i) / segments;
    const double u = 1.0 - t;
    points.push_back({u * u * from.x + 2.0 * u * t * control.x + t * t * to.x,
                      u * u * from.y + 2.0 * u * t * control.y + t * t * to.y});
  }
  return points;
}

}  // namespace morlune::artwork
