/*
 * Turns drawing calls into lines of text that a test can compare. Each call hands its arguments to
 * Note, which converts them with the Text overloads, joins them with spaces and adds one entry to
 * Strokes. StrokesOf lends the wrapper a context on a fresh surface while an action runs, then
 * returns the entries in drawing order.
 */
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "bridge/vest.h"
#include "platform/kit/draw_context.h"

// Writes down what is drawn. Every character of a text is as wide as the font's size.
class CRecordingSurface : public CSurface {
 public:
  // What the action draws, when it is run as if within a draw of the wrapper's view.
  static std::vector<std::string> StrokesOf(CVeST* wrapper, const std::function<void()>& action) {
    CRecordingSurface surface;
    CDrawContext context(surface);
    wrapper->DrawContext = &context;
    action();
    // The context is a local variable, so the wrapper must not keep its address after the return.
    wrapper->DrawContext = nullptr;
    return surface.Strokes;
  }

  void setSmoothing(bool on) override { Note(on ? "smooth" : "sharp"); }
  void drawLine(CPoint from, CPoint to, CColor color) override { Note("line", from, to, color); }
  void fill(const CShape& shape, CColor color) override { Note("fill", shape, color); }
  void stroke(const CShape& shape, CColor color) override { Note("stroke", shape, color); }
  void drawImage(const CImage&, const CRect& target, CPoint, uint8_t) override {
    Note("image", target);
  }
  double textWidth(const char* text, const CFontDesc& font) override {
    // Three characters at size 10 measure 30, whatever fonts the machine has.
    return static_cast<double>(std::string(text).size()) * font.size;
  }
  void drawText(const char* text, const CFontDesc& font, CColor color, CPoint lowerLeft,
                const CRect* clip, bool antialias) override {
    Note(text, font, color, lowerLeft, clip ? "in " + Text(*clip) : "unclipped",
         antialias ? "smooth" : "sharp");
  }

  std::vector<std::string> Strokes;

 private:
  // With a single argument the separator goes unused, hence the attribute.
  static std::string Join([[maybe_unused]] char separator, const auto& first, const auto&... rest) {
    std::ostringstream text;
    ((text << first), ..., (text << separator << rest));
    return text.str();
  }
  static std::string Text(const std::string& text) { return text; }
  static std::string Text(CPoint p) { return Join(',', p.x, p.y); }
  static std::string Text(const CRect& r) { return Join(',', r.left, r.top, r.right, r.bottom); }
  // The plus signs promote the channels to int, so that a byte is written as a number and not as a
  // character.
  static std::string Text(CColor c) { return Join('/', +c.red, +c.green, +c.blue, +c.alpha); }
  static std::string Text(const CFontDesc& font) {
    return Join(':', font.name, font.size, font.style);
  }
  static std::string Text(const CShape& s) {
    if (s.kind == CShape::kArc) return Join(' ', "arc", Text(s.bounds), s.startAngle, s.sweepAngle);
    return Join(' ', s.kind == CShape::kRect ? "rect" : "ellipse", Text(s.bounds));
  }
  // An opaque red rectangle gives "fill rect 0,0,10,20 255/0/0/255".
  void Note(const auto&... words) { Strokes.push_back(Join(' ', Text(words)...)); }
};
