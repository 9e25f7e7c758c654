/*
 * Gives up one reference; at zero the object deletes itself, so it must live on the heap.
 */
#include "platform/kit/base_object.h"

void CBaseObject::forget() {
  if (--references_ == 0) delete this;
}
