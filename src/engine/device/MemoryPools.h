#pragma once

namespace eng {

// Has every thread allocate from one memory pool. The C library otherwise
// gives each thread that allocates a pool of its own, and what it frees stays
// there, held for that pool: the pictures read ahead at the start on a
// thread of their own would keep their megabytes when freed, as would each of
// the software rasteriser's threads its few pages. The game's threads
// allocate little once started, so sharing costs no time. Call first thing,
// before any thread starts. Where the library has no such pools it does
// nothing.
void ShareOneMemoryPool();

}  // namespace eng
