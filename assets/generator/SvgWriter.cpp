/*
 * Builds the SVG text of the icon as one string. A white disc is drawn first, and the same disc is
 * declared as a clip path. Each layer of the drawing is then emitted inside a group clipped to
 * that disc, in order, so later layers cover earlier ones. A visitor over each layer's shape
 * variant turns it into one element. Every coordinate goes through FormatSvgNumber, which rounds
 * to thousandths, so equal drawings give byte-equal files.
 */
#include "SvgWriter.h"

#include <cmath>
#include <cstdlib>
#include <variant>

#include "Glyphs.h"

namespace morlune::artwork {
namespace {

std::string PaintOf(Ink ink) {
  // Only Ink::Black maps to black; any other ink value paints white.
  return ink == Ink::Black ? "#000000" : "#ffffff";
}

// Produces space-separated "x,y" pairs, e.g. "1,2 3.5,4". An empty list gives an empty attribute.
std::string PointList(const std::vector<Point>& points) {
  std::string text;
  for (const Point& point : points) {
    if (!text.empty()) text += ' ';
    text += FormatSvgNumber(point.x) + ',' + FormatSvgNumber(point.y);
  }
  return text;
}

std::string CircleElement(const Circle& circle, const std::string& extra) {
  return "<circle cx=\"" + FormatSvgNumber(circle.center.x) + "\" cy=\"" +
         FormatSvgNumber(circle.center.y) + "\" r=\"" + FormatSvgNumber(circle.radius) + "\"" +
         extra + "/>";
}

struct ElementVisitor {
  std::string fill;  // ` fill="#..."` for filled shapes
  // The bare colour, used as the stroke colour for polylines, where the fill attribute cannot
  // apply.
  std::string paint;

  std::string operator()(const Circle& circle) const { return CircleElement(circle, fill); }

  std::string operator()(const Ellipse& ellipse) const {
    return "<ellipse cx=\"" + FormatSvgNumber(ellipse.center.x) + "\" cy=\"" +
           FormatSvgNumber(ellipse.center.y) + "\" rx=\"" + FormatSvgNumber(ellipse.radiusX) +
           "\" ry=\"" + FormatSvgNumber(ellipse.radiusY) + "\"" + fill + "/>";
  }

  std::string operator()(const Polygon& polygon) const {
    return "<polygon points=\"" + PointList(polygon.corners) + "\"" + fill + "/>";
  }

  std::string operator()(const Stroke& stroke) const {
    // A one-point stroke has no length for a polyline to show, so it becomes a filled circle of
    // the stroke's radius.
    if (stroke.points.size() == 1) return CircleElement({stroke.points[0], stroke.radius}, fill);
    // The width is the diameter, so radius 1.5 gives stroke-width "3". Round caps and joins make
    // each end and bend a half-disc of that radius.
    return "<polyline points=\"" + PointList(stroke.points) + "\" fill=\"none\" stroke=\"" + paint +
           "\" stroke-width=\"" + FormatSvgNumber(2 * stroke.radius) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
  }

  std::string operator()(const RoundedRectangle& box) const {
    std::string corner;
    // With a zero or negative radius, rx is left out and the rectangle keeps square corners.
    if (box.cornerRadius > 0.0) corner = " rx=\"" + FormatSvgNumber(box.cornerRadius) + "\"";
    return "<rect x=\"" + FormatSvgNumber(box.left) + "\" y=\"" + FormatSvgNumber(box.top) +
           "\" width=\"" + FormatSvgNumber(box.width) + "\" height=\"" +
           FormatSvgNumber(box.height) + "\"" + corner + fill + "/>";
  }
};

}  // namespace

std::string FormatSvgNumber(double value) {
  // Example: -1.2345 gives llround(-1234.5) = -1235, so magnitude 1235 and the result is "-1.235".
  // Anything within half a thousandth of zero becomes "0", with no minus sign.
  const long long thousandths = std::llround(value * 1000.0);
  const long long magnitude = std::llabs(thousandths);
  std::string text = thousandths < 0 ? "-" : "";
  text += std::to_string(magnitude / 1000);
  long long fraction = magnitude % 1000;
  if (fraction != 0) {
    std::string digits = std::to_string(fraction);
    // Padding to three digits keeps 5 thousandths as ".005" rather than ".5". The trailing zeros
    // are then stripped, so 0.25 gives "250" and then ".25".
    digits.insert(0, 3 - digits.size(), '0');
    while (digits.back() == '0')
      digits.pop_back();
    text += '.' + digits;
  }
  return text;
}

std::string SvgDocument(const Circle& disc, const Drawing& drawing, int pixelSize) {
  const std::string size = std::to_string(pixelSize);
  const std::string extent = FormatSvgNumber(DesignExtent);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + size + "\" height=\"" + size +
         "\" viewBox=\"0 0 " + extent + ' ' + extent + "\">\n";
  svg += "  <title>Morlune</title>\n";
  svg += "  <defs><clipPath id=\"disc\">" + CircleElement(disc, "") + "</clipPath></defs>\n";
  // The white disc sits outside the clipped group, so paper shows wherever no layer is drawn.
  svg += "  " + CircleElement(disc, " fill=\"#ffffff\"") + "\n";
  svg += "  <g clip-path=\"url(#disc)\">\n";
  for (const Layer& layer : drawing) {
    const std::string paint = PaintOf(layer.ink);
    svg +=
        "    " + std::visit(ElementVisitor{" fill=\"" + paint + "\"", paint}, layer.shape) + "\n";
  }
  svg += "  </g>\n</svg>\n";
  return svg;
}

}  // namespace morlune::artwork
