/*
 * Holds the one trace that the probes append to, and registers both probe classes with their ops.
 */
#include "Probe.h"

#include "engine/core/ClassRegistry.h"

namespace eng::testutil {

std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}

CURBSIDE_CLASS(Probe, c.op("Ping", &Probe::Ping).op("Say", &Probe::Say););
CURBSIDE_CLASS(LateProbe, c.op("Ping", &LateProbe::Ping).setupOrder(10););

}  // namespace eng::testutil
