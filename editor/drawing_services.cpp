/*
 * Passes drawing requests on to the context that the editor's view has parked in the wrapper. Each
 * function puts its work in a lambda, which WhileDrawing runs at once or not at all, so capturing
 * arguments by reference is sound. Modes, colours, the pen position and the font are set on the
 * context, so a setter has to come before the drawing calls that rely on it, within the same draw.
 * Only the font cache lives in the wrapper and carries over from one draw to the next.
 */
#include "editor/drawing_services.h"

#include <algorithm>

#include "editor/service_rules.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace {

// One description for each face, without size or style, for as long as the wrapper lives.
CFontDesc* CachedFont(CVeST& wrapper, const std::string& name) {
  std::vector<TCounted<CFontDesc>>& cache = wrapper.FontCache;
  // Searches from the newest entry back. A name is added only when no entry matches it, so there
  // is one match at most and the direction affects only speed. "Arial" and "ARIAL" share the entry
  // made for whichever came first.
  const auto known = std::find_if(
      cache.rbegin(), cache.rend(),
      [&](const TCounted<CFontDesc>& font) { return TextEqualsIgnoreCase(font->name, name); });
  if (known != cache.rend()) return known->get();
  // The size of 0 and the normal face are placeholders: VeST_SetFont hands the real size and style
  // to the context separately, so one entry serves them all.
  return cache.emplace_back(TCounted<CFontDesc>::make(name, 0.0, kNormalFace)).get();
}

}  // namespace

bool VeST_SetDrawMode(CVeST* wrapper, int32_t mode) {
  return WhileDrawing(wrapper,
                      [&](CDrawContext& context) { context.setDrawMode(CDrawMode{mode}); });
}

bool VeST_SetFontColor(CVeST* wrapper, int32_t red, int32_t green, int32_t blue, int32_t alpha) {
  return WhileDrawing(wrapper, [&](CDrawContext& context) {
    // PackColor keeps the low byte of each component, so 300 becomes 44.
    context.setFontColor(PackColor(red, green, blue, alpha));
  });
}

bool VeST_SetFillColor(CVeST* wrapper, int32_t red, int32_t green, int32_t blue, int32_t alpha) {
  return WhileDrawing(wrapper, [&](CDrawContext& context) {
    context.setFillColor(PackColor(red, green, blue, alpha));
  });
}

bool VeST_SetFrameColor(CVeST* wrapper, int32_t red, int32_t green, int32_t blue, int32_t alpha) {
  return WhileDrawing(wrapper, [&](CDrawContext& context) {
    context.setFrameColor(PackColor(red, green, blue, alpha));
  });
}

bool VeST_MoveTo(CVeST* wrapper, double x, double y) {
  return WhileDrawing(wrapper, [&](CDrawContext& context) { context.moveTo({x, y}); });
}

bool VeST_LineTo(CVeST* wrapper, double x, double y) {
  return WhileDrawing(wrapper, [&](CDrawContext& context) { context.lineTo({x, y}); });
}

bool VeST_DrawPoint(CVeST* wrapper, double x, double y, int32_t red, int32_t green, int32_t blue,
                    int32_t alpha) {
  return WhileDrawing(wrapper, [&](CDrawContext& context) {
    // The colour travels with the call, so no colour needs to be set first.
    context.drawPoint({x, y}, PackColor(red, green, blue, alpha));
  });
}

bool VeST_GetPoint(CVeST* wrapper, double x, double y, int32_t* red, int32_t* green, int32_t* blue,
                   int32_t* alpha) {
  return WhileDrawing(wrapper, [&](CDrawContext& context) {
    // Outside a draw the four outputs keep what they held. During one, all four are written, so
    // none may be null.
    UnpackColor(context.getPoint({x, y}), red, green, blue, alpha);
  });
}

bool VeST_DrawRect(CVeST* wrapper, double left, double top, double right, double bottom,
                   int32_t style) {
  return WhileDrawing(wrapper, [&](CDrawContext& context) {
    // The style decides whether the fill colour, the frame colour or both come into play.
    context.drawRect({left, top, right, bottom}, CDrawStyle{style});
  });
}

bool VeST_DrawEllipse(CVeST* wrapper, double left, double top, double right, double bottom,
                      int32_t style) {
  return WhileDrawing(wrapper, [&](CDrawContext& context) {
    context.drawEllipse({left, top, right, bottom}, CDrawStyle{style});
  });
}

bool VeST_DrawArc(CVeST* wrapper, double left, double top, double right, double bottom,
                  double startAngle, double endAngle, int32_t style) {
  return WhileDrawing(wrapper, [&](CDrawContext& context) {
    // The context takes its angles as float, so they are narrowed here.
    context.drawArc({left, top, right, bottom}, static_cast<float>(startAngle),
                    static_cast<float>(endAngle), CDrawStyle{style});
  });
}

bool VeST_SetFont(CVeST* wrapper, const char* name, int32_t size, int32_t style) {
  // The name is tested first because CachedFont takes a std::string, which must not be built from
  // a null pointer.
  return name && WhileDrawing(wrapper, [&](CDrawContext& context) {
           context.setFont(CachedFont(*wrapper, name), size, style);
         });
}

int32_t VeST_GetFontSize(CVeST* wrapper) {
  // The context's size can have a fraction, which is dropped: 12.9 answers 12.
  return WhileDrawing(
      wrapper, [](CDrawContext& context) { return Truncate<int32_t>(context.getFont().size); });
}

double VeST_GetStringWidth(CVeST* wrapper, const char* text) {
  // Measures with the font now set on the context, so VeST_SetFont has to come first. Outside a
  // draw the answer is 0, which differs from the -1 for text that cannot be measured.
  return WhileDrawing(wrapper, [&](CDrawContext& context) { return context.getStringWidth(text); });
}

bool VeST_DrawStringAtPoint(CVeST* wrapper, const char* text, double x, double y, bool antialias) {
  return WhileDrawing(wrapper, [&](CDrawContext& context) {
    // Naming CPoint selects the overload that draws at a point, not the one that takes a
    // rectangle.
    context.drawString(text, CPoint{x, y}, antialias);
  });
}

bool VeST_DrawStringInRect(CVeST* wrapper, const char* text, double left, double top, double right,
                           double bottom, int32_t align, bool antialias) {
  return WhileDrawing(wrapper, [&](CDrawContext& context) {
    // This overload takes the alignment before its flag, while the one in VeST_DrawString takes
    // the flag first. The order and the CTextAlign type tell the two apart, so keep both when
    // changing either call.
    context.drawString(text, {left, top, right, bottom}, CTextAlign{align}, antialias);
  });
}

bool VeST_DrawString(CVeST* wrapper, const char* text, double left, double top, double right,
                     double bottom, bool opaque, int32_t align) {
  return WhileDrawing(wrapper, [&](CDrawContext& context) {
    context.drawString(text, {left, top, right, bottom}, opaque, CTextAlign{align});
  });
}
