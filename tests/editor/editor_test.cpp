/*
 * Drives the editor, its frame and its view by hand, with host opcodes and window events, and
 * checks what reaches the callback slots. Slots filled with Hear append their tag and arguments to
 * the shared list Heard, and TakeHeard empties it, so that one check does not see the calls of the
 * one before. A bare editor is opened on construction, and its frame exists only while it is open.
 */
#include <gmock/gmock.h>

#include "editor/vest_editor.h"
#include "tests/support/fake_host.h"
#include "tests/support/numbers.h"
#include "tests/support/parent_window.h"
#include "tests/support/recording_surface.h"
#include "tests/support/with_editor.h"

using testing::ElementsAre;

namespace {

// The cast is unchecked, so the wrapper must already have its editor from VeST_CreateEditor.
CVeSTEditor& EditorOf(CFakeHost& host) {
  return *static_cast<CVeSTEditor*>(host.Wrapper()->getEditor());
}

// An open editor of 200 by 120 with only the slots given, and no effect behind it.
struct TBareEditor {
  explicit TBareEditor(const TVeSTCallbacks& table)
      : Host([&](audioMasterCallback callback) {
          return VeST_GetAeffect(VeST_Create(nullptr, &table, callback, 1, 0));
        }) {
    // The size has to be given before the host can open the editor.
    VeST_CreateEditor(Host.Wrapper(), 200, 120);
    Host.Dispatch(kEditorOpen, 0, 0, Parent.Handle);
  }

  // Valid only while the editor is open; after a close the frame is null.
  CWindowListener& Frame() { return *EditorOf(Host).getFrame(); }

  // Declared before Host and so destroyed after it: the parent window outlives the editor inside
  // it.
  CParentWindow Parent;
  CFakeHost Host;
  CRecordingSurface Surface;
};

// The arguments of the slots that have been called.
std::vector<double> Heard;
std::vector<double> TakeHeard() { return std::exchange(Heard, {}); }

template <int kTag, class... Args>
void Hear(CVeST*, Args... args) {
  // Everything becomes a double, so that coordinates, buttons and flags can be compared as one
  // flat list that starts with the tag.
  Heard.insert(Heard.end(), {kTag, static_cast<double>(args)...});
}

}  // namespace

TEST(Editor, IsCreatedOnceAndOnlyWithASizeThatFits) {
  CFakeHost host;
  CVeST* const wrapper = host.Wrapper();
  int32_t width = -1, height = -1;
  EXPECT_FALSE(VeST_CreateEditor(nullptr, 10, 10));
  // The size is reported in 16-bit numbers: 32768 is one too many, and 65536 + 10 would pass for
  // 10 if it were cut before the check.
  for (const int32_t side : {-5, 0, 32768, 65536 + 10}) {
    EXPECT_FALSE(VeST_CreateEditor(wrapper, side, 10) || VeST_CreateEditor(wrapper, 10, side))
        << side;
  }
  EXPECT_FALSE(VeST_GetEditorSize(wrapper, &width, &height) ||
               VeST_GetEditorSize(nullptr, &width, &height));
  EXPECT_FALSE(VeST_Redraw(wrapper) || VeST_Redraw(nullptr));
  // The failed calls must have left both outputs at -1. The lowest flag tells the host that there
  // is an editor, and it appears only after the creation below.
  EXPECT_EQ(std::tuple(width, height, host.Record->flags), std::tuple(-1, -1, 0x1030));

  EXPECT_TRUE(VeST_CreateEditor(wrapper, 32767, 1));
  EXPECT_FALSE(VeST_CreateEditor(wrapper, 10, 10));
  EXPECT_TRUE(VeST_GetEditorSize(wrapper, &width, &height));
  EXPECT_EQ(std::tuple(width, height, host.Record->flags), std::tuple(32767, 1, 0x1031));

  const int16_t* rect = nullptr;
  EXPECT_EQ(host.Dispatch(kEditorRect), 0);
  ASSERT_EQ(host.Dispatch(kEditorRect, 0, 0, &rect), 1);
  // The order is top, left, bottom, right, so the height of 1 comes before the width.
  EXPECT_THAT(std::vector(rect, rect + 4), ElementsAre(0, 0, 1, 32767));
}

TEST(Editor, IdlesAndRedrawsOnlyWhileOpen) {
  TVeSTCallbacks table{};
  table.OnEditorIdle = Hear<1>;
  TBareEditor editor(table);
  const auto expectOpen = [&](bool open) {
    editor.Host.Dispatch(kEditorIdle);
    // Hear<1> gets nothing but the wrapper and adds one number, so the size is 1 when open and 0
    // when closed.
    EXPECT_EQ(TakeHeard().size(), open);
    EXPECT_EQ(VeST_Redraw(editor.Host.Wrapper()), open);
  };
  expectOpen(true);
  // Closing twice and opening twice in a row must work as well, without a second callback for one
  // idle.
  for (const bool open : {false, false, true, true}) {
    EXPECT_EQ(editor.Host.Dispatch(open ? kEditorOpen : kEditorClose, 0, 0, editor.Parent.Handle),
              open);
    expectOpen(open);
  }
}

TEST(View, ParksTheContextForTheLengthOfADraw) {
  TVeSTCallbacks table{};
  table.OnDraw = [](CVeST* wrapper, double width, double height) {
    Hear<1>(wrapper, width, height, wrapper->DrawContext != nullptr);
    // Leaving by an exception shows that the context is taken back on that way out too.
    throw std::bad_alloc();
  };
  TBareEditor editor(table);
  EXPECT_THROW(editor.Frame().onPaint(editor.Surface), std::bad_alloc);
  EXPECT_THAT(TakeHeard(), ElementsAre(1, 200, 120, true));
  EXPECT_EQ(editor.Host.Wrapper()->DrawContext, nullptr);
}

TEST(View, FollowsTheMouseOutsideItselfOnlyDuringAPress) {
  TVeSTCallbacks table{};
  table.OnMouseDown = Hear<1>;
  table.OnMouseMove = Hear<2>;
  table.OnMouseUp = Hear<3>;
  TBareEditor editor(table);
  // The view is 200 wide, so x 200 is the first column outside and 199 the last inside. The first
  // and last moves come without a press and must not be heard.
  editor.Frame().onMove({200, 5}, 0);
  editor.Frame().onPress({199, 5}, 2);
  editor.Frame().onMove({200, 6}, 2);
  editor.Frame().onRelease({-1, 7}, 0);
  editor.Frame().onMove({-1, 8}, 0);
  EXPECT_THAT(TakeHeard(), ElementsAre(1, 199, 5, 2, 2, 200, 6, 2, 3, -1, 7, 0));
}

TEST(View, GetsKeysOnlyWithTheFocus) {
  TVeSTCallbacks table{};
  table.OnKeyDown = Hear<1>;
  table.OnKeyUp = Hear<2>;
  TBareEditor editor(table);
  EXPECT_EQ(editor.Host.Dispatch(kKeyDown, 'a', 5, nullptr, 9.0f), 0);

  EditorOf(editor.Host).getFrame()->setFocusView(EditorOf(editor.Host).View);
  EXPECT_EQ(editor.Host.Dispatch(kKeyDown, 'b', 5, nullptr, 9.0f), 1);
  EXPECT_EQ(editor.Host.Dispatch(kKeyUp, 'c', 6, nullptr, kNan), 1);
  // The modifiers travel in the float argument and arrive before the key value: 9.0 becomes 9, and
  // NaN becomes 0.
  EXPECT_THAT(TakeHeard(), ElementsAre(1, 'b', 9, 5, 2, 'c', 0, 6));
}

TEST(View, HandlesEverythingWithEmptySlots) {
  TBareEditor editor({});
  CVeSTView& view = *EditorOf(editor.Host).View;
  EXPECT_THAT((std::vector{view.onMouseDown({}, 0), view.onMouseMoved({}, 0), view.onMouseUp({}, 0),
                           view.onKeyDown({}), view.onKeyUp({})}),
              testing::Each(1));
  editor.Frame().onPaint(editor.Surface);
  EXPECT_TRUE(editor.Surface.Strokes.empty());
}

TEST(View, MayCloseTheEditorFromItsOwnEvents) {
  // The generic parameters let one lambda fill slots of different signatures.
  const auto close = [](CVeST* wrapper, auto...) { wrapper->getEditor()->close(); };
  TVeSTCallbacks table{};
  table.OnDraw = close;
  table.OnMouseDown = table.OnMouseMove = table.OnMouseUp = close;
  TBareEditor editor(table);
  const std::function<void(CWindowListener&)> events[] = {
      [&](CWindowListener& frame) { frame.onPaint(editor.Surface); },
      [](CWindowListener& frame) { frame.onPress({}, 2); },
      [](CWindowListener& frame) { frame.onMove({}, 0); },
      [](CWindowListener& frame) { frame.onRelease({}, 0); }};
  for (const auto& event : events) {
    // The event before has closed the editor, so it is opened again. The callback then destroys
    // the frame whose own method is still running.
    editor.Host.Dispatch(kEditorOpen, 0, 0, editor.Parent.Handle);
    event(editor.Frame());
    EXPECT_EQ(EditorOf(editor.Host).getFrame(), nullptr);
  }
}

TEST(MouseCallbacks, MapTheButtonsAndRaiseTheRefreshRate) {
  CFakeHost host;
  TTarn& effect = host.Effect();
  // Sums of single bits: 0x18 is 0x08 for 2 and 0x10 for 8, together 10; 0x24 gives 64 + 4. Bits
  // without a meaning here, as in 0x300, add nothing.
  for (const auto& [buttons, cap] :
       {std::pair{0x02, 1}, {0x18, 10}, {0x24, 68}, {0x40, 16}, {0x300, 0}, {0x402, 1}}) {
    BridgeOnMouseDown(host.Wrapper(), 0, 0, buttons);
    EXPECT_EQ(effect.MouseCap, cap) << buttons;
  }
  for (const auto callback : {BridgeOnMouseDown, BridgeOnMouseMove, BridgeOnMouseUp}) {
    // A rate of 0 is raised to 30, while one that is already higher stays.
    for (const auto& [before, after] : {std::pair{0.0, 30.0}, {60.0, 60.0}}) {
      effect.GfxRate = before;
      callback(host.Wrapper(), 0, 0, 0x02);
      EXPECT_EQ(effect.GfxRate, after);
    }
  }
  // The release came last and clears the state, even though 0x02 was passed to it.
  EXPECT_EQ(effect.MouseCap, 0.0);
}
