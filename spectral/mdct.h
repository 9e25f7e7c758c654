#pragma once

// The modified discrete cosine transform, between N values and N/2 coefficients. Windowing,
// transforming there and back, windowing again and adding blocks that overlap by half gives the
// input back.
//
// The pair is scaled by 4/N: in the forward direction on the fast path, but in the inverse
// direction on the direct path, which serves a lookup that has no fast one.
// With a null lookup each of these does nothing. None allocates.

#include "spectral/mdct_lookup.h"

// in and out must not overlap. Uses the lookup's scratch, so one call at a time for each lookup.
void MdctForward(MdctLookup* lookup, const double* in, double* out);
// in and out must not overlap.
void MdctInverse(const MdctLookup* lookup, const double* in, double* out);
// in and out may be the same. Does nothing if the lookup has no window.
void ApplyMdctWindow(const MdctLookup* lookup, const double* in, double* out);
