/*
 * Registers AdAdAd and its do-nothing Pause_ad as an operation.
 */
#include "ads/AdAdAd.h"

#include "engine/core/ClassRegistry.h"

CURBSIDE_CLASS(AdAdAd, c.op("Pause_ad", &AdAdAd::Pause_ad););
