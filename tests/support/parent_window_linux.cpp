/*
 * Opens no window; the handle is just the object's own address.
 */
#include "tests/support/parent_window.h"

CParentWindow::CParentWindow(int /*left*/) : Handle(this) {}

CParentWindow::~CParentWindow() = default;
