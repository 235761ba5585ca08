// Process-wide memory settings for a program that runs for hours.
//
// Two things made the resident size creep up by megabytes over ten minutes
// at a 1 ms interval with the settings opened now and then:
//
// - Painting through a clip of many rectangles makes Qt's raster engine take
//   a block of (clip height x rectangle count) spans, megabytes for a tick's
//   scattered star boxes, and give it back after the paint. glibc serves such
//   blocks by mmap() at first, but once one is freed it raises its threshold
//   and serves later ones from the heap, which then grows in fragments. A
//   fixed threshold keeps every block of 128 KiB or more mapped on its own
//   and returned when freed.
// - The style keeps the pixmaps it draws for each new prompt (their keys
//   carry the prompt's own palette) in QPixmapCache, up to 10 MiB by default,
//   though no prompt is ever shown again. A smaller limit keeps the main
//   window's few pixmaps and lets old prompts' go.
#pragma once

namespace halvora {

// Call once, right after the QApplication is made.
void SettleMemoryForLongRuns();

}  // namespace halvora
