/*
 * Checks the editor as a native window: its painting, mouse capture, lifetime, drawing objects and
 * use of OLE. Some tests load a built library, to see what is left after unloading; the others
 * create the effect in this program, so that its fields can be read directly. Mouse messages are
 * sent and handled at once, whereas paints wait until AwaitPixel runs the message loop or
 * UpdateWindow forces them.
 */
#include <gmock/gmock.h>
#include <ole2.h>

#include <thread>

#include "tests/editor/screen_windows.h"
#include "tests/support/probe_effect.h"
#include "tests/support/with_editor.h"

using testing::ElementsAre;

namespace {

constexpr TRgb kLogoGround = 0x162234, kLogoBar = 0x40C8B8, kLogoLine = 0xFABE46;

// SendMessageW returns after the window has handled the message, so the effect can be checked on
// the next line. Coordinates are packed into 16 bits, and negative ones must come out signed.
void Mouse(HWND window, UINT message, WPARAM held, int x, int y) {
  SendMessageW(window, message, held, MAKELPARAM(x, y));
}

// The query fails on a thread that has no COM apartment.
bool OleIsStarted() {
  APTTYPE type;
  APTTYPEQUALIFIER qualifier;
  return SUCCEEDED(CoGetApartmentType(&type, &qualifier));
}

}  // namespace

TEST(Window, ShowsTheLogoByWayOfIdleRedrawAndPaint) {
  const CLibrary library(EDITOR_LIBRARY);
  const CParentWindow parent;
  CFakeHost host(library.Entry());
  // The first paint comes before the plug-in is opened, and so finds no logo.
  OpenEditor(host, parent);
  // This point lies outside the 300 by 200 editor, so the parent's own white must still show
  // there.
  AwaitPixel(parent, 310, 210, kWhite);
  EXPECT_EQ(AwaitPixel(parent, 0, 0, kBlack).BoundsOf(kBlack), (CRect{0, 0, 300, 200}));
  host.Start();
  // Starting the plug-in does not repaint by itself; the logo needs the idle calls that follow.
  AwaitPixel(parent, 0, 0, kBlack);

  const TScreenshot shot =
      AwaitPixel(parent, 0, 0, kLogoGround, [&] { host.Dispatch(kEditorIdle); });
  EXPECT_EQ(shot.BoundsOf(kLogoGround), (CRect{0, 0, 200, 200}));
  EXPECT_EQ(shot.At(100, 42), kLogoLine);
  EXPECT_EQ(shot.At(100, 160), kLogoBar);
}

// The resource is looked up by type DATA, number 0 and language 1033, US English.
TEST(Window, IsNotOfferedByTheProductThoughItCarriesTheLogo) {
  const CLibrary library;
  const CParentWindow parent;
  CFakeHost host(library.Entry());
  EXPECT_EQ(host.Dispatch(kEditorOpen, 0, 0, parent.Handle), 0);
  EXPECT_TRUE(
      FindResourceExW(static_cast<HMODULE>(library.Handle), L"DATA", MAKEINTRESOURCEW(0), 1033));
}

TEST(Window, OpensForTwoInstancesAndLeavesNothingWhenUnloaded) {
  const CParentWindow left, right(CParentWindow::kWidth);
  for (int load = 0; load < 3; ++load) {
    // Declared before the hosts, so that they are gone before their code is unloaded at the end of
    // the round.
    const CLibrary library(EDITOR_LIBRARY);
    CFakeHost first(library.Entry()), second(library.Entry());
    first.Start();
    second.Start();
    // Opening again without a close must replace the first window, not add another.
    const HWND replaced = OpenEditor(first, left);
    OpenEditor(first, left);
    EXPECT_FALSE(IsWindow(replaced));
    wchar_t name[64] = {};
    GetClassNameW(OpenEditor(second, right), name, 64);
    // Windows does not unregister a library's window classes on unloading, so a class left behind
    // would keep pointing at code that is gone. It must last as long as one instance still has a
    // window.
    const auto classExists = [&] {
      WNDCLASSW description;
      return GetClassInfoW(static_cast<HINSTANCE>(library.Handle), name, &description) != 0;
    };
    AwaitPixel(left, 0, 0, kLogoGround);

    first.Close();
    AwaitPixel(left, 0, 0, kWhite);
    AwaitPixel(right, 0, 0, kLogoGround);
    EXPECT_TRUE(classExists());
    second.Close();
    EXPECT_FALSE(classExists());
  }
  EXPECT_FALSE(CLibrary::IsLoaded(EDITOR_LIBRARY));
}

TEST(Window, PassesTheMouseToTheEffect) {
  const CParentWindow parent;
  CFakeHost host(EntryWithEditor<TProbeEffect>);
  const HWND window = OpenEditor(host, parent);
  const TTarn& effect = host.Effect<TTarn>();
  const auto mouse = [&] {
    // Capture is what brings moves outside the window to it during a press.
    return std::vector<double>{effect.MouseCap, effect.MouseX, effect.MouseY,
                               1.0 * (GetCapture() == window)};
  };

  Mouse(window, WM_RBUTTONDOWN, MK_RBUTTON | MK_SHIFT, 10, 20);
  EXPECT_THAT(mouse(), ElementsAre(2 + 8, 10, 20, true));
  // Shift is no longer reported here, yet the sum stays 2 + 8: a move changes the position and
  // keeps the state of the press.
  Mouse(window, WM_MOUSEMOVE, MK_RBUTTON, -30, 400);
  EXPECT_THAT(mouse(), ElementsAre(2 + 8, -30, 400, true));
  Mouse(window, WM_RBUTTONUP, 0, 5, -6);
  EXPECT_THAT(mouse(), ElementsAre(0, 5, -6, false));

  BYTE keys[256] = {};
  // Mouse messages carry no flag for Alt, so it is set in the thread's key table, where 0x80 means
  // down.
  keys[VK_MENU] = 0x80;
  SetKeyboardState(keys);
  // A double click must count as a press: left 1, middle 64, Ctrl 4 and Alt 16 make 85.
  Mouse(window, WM_LBUTTONDBLCLK, MK_LBUTTON | MK_MBUTTON | MK_CONTROL, 7, 8);
  EXPECT_THAT(mouse(), ElementsAre(1 + 64 + 4 + 16, 7, 8, true));
  keys[VK_MENU] = 0;
  SetKeyboardState(keys);

  // Giving the capture to another window sends no button release, only the news of the loss.
  SetCapture(static_cast<HWND>(parent.Handle));
  EXPECT_THAT(mouse(), ElementsAre(0, 7, 8, false)) << "a press that is taken away must still end";
}

TEST(Window, GoesWithThePlugInInTheMiddleOfAPressAndCallsNobody) {
  const CParentWindow parent;
  CFakeHost host([](audioMasterCallback callback) {
    TVeSTCallbacks table;
    FillVeSTCallbacks(&table);
    // No message loop runs before the close, so a paint is still due when the plug-in goes.
    table.OnDraw = [](CVeST*, double, double) { ADD_FAILURE(); };
    // Losing the capture ends a press elsewhere, but during the close it must not call into the
    // effect.
    table.OnMouseUp = [](CVeST*, double, double, int32_t) { ADD_FAILURE(); };
    return VeST_GetAeffect(CreateInstance<TTarn>(table, callback));
  });
  VeST_CreateEditor(host.Wrapper(), 300, 200);
  const HWND window = OpenEditor(host, parent);
  Mouse(window, WM_LBUTTONDOWN, MK_LBUTTON, 1, 1);

  host.Close();
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(GetCapture(), nullptr);
  AwaitPixel(parent, 0, 0, kWhite);
}

TEST(Window, CopesWithAParentThatIsMissingOrGoesFirst) {
  CFakeHost host(EntryWithEditor<TProbeEffect>);
  EXPECT_EQ(host.Dispatch(kEditorOpen), 0);
  EXPECT_FALSE(VeST_Redraw(host.Wrapper()));

  // The temporary parent is destroyed at the end of this statement and takes its child window
  // along, while the editor still counts as open.
  const HWND orphan = OpenEditor(host, CParentWindow());
  EXPECT_FALSE(IsWindow(orphan));
  VeST_Redraw(host.Wrapper());
  host.Dispatch(kEditorIdle);
  host.Dispatch(kEditorClose);
  EXPECT_EQ(TProbeEffect::TakeNotes(), "");
}

TEST(Window, LeaksNoDrawingObjects) {
  const CLibrary library(EDITOR_LIBRARY);
  const CParentWindow parent;
  CFakeHost host(library.Entry());
  host.Start();
  // Handles are table slots, and freed ones are taken again first.
  const auto nextFreeSlotAfterPaints = [&] {
    // UpdateWindow paints at once, without a message loop, and each opening replaces the window
    // before.
    for (int i = 0; i < 50; ++i) UpdateWindow(OpenEditor(host, parent));
    std::vector<HBRUSH> brushes(20);
    WORD highest = 0;
    for (HBRUSH& brush : brushes) highest = std::max(highest, LOWORD(brush = CreateSolidBrush(1)));
    for (const HBRUSH brush : brushes) DeleteObject(brush);
    return highest;
  };
  // The first round lets caches fill. After that, one object leaked per paint would take 50 slots,
  // well beyond the margin of 20.
  const WORD settled = nextFreeSlotAfterPaints();
  EXPECT_LT(nextFreeSlotAfterPaints(), settled + 20);
}

TEST(Ole, IsUndoneOnlyWhereTheEditorStartedIt) {
  // On threads of their own, which nothing else has set up.
  std::jthread([] {
    CFakeHost host(EntryWithEditor<TTarn>);
    // Creating the instance is enough; no editor has been opened.
    EXPECT_TRUE(OleIsStarted());
    host.Close();
    EXPECT_FALSE(OleIsStarted());
  }).join();
  std::jthread([] {
    // OLE needs a single-threaded apartment and cannot start here, so the close has nothing to
    // undo and must leave this thread's COM alone.
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    CFakeHost{EntryWithEditor<TTarn>}.Close();
    EXPECT_TRUE(OleIsStarted());
    CoUninitialize();
  }).join();

  CFakeHost host(EntryWithEditor<TTarn>);
  std::jthread([&] {
    OleInitialize(nullptr);
    // The instance was created on another thread. Initialisation is counted per thread, so closing
    // here must not use up this thread's own.
    host.Close();
    EXPECT_TRUE(OleIsStarted());
    OleUninitialize();
  }).join();
}
