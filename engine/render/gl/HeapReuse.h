#pragma once
// A GL driver that draws in software (Mesa's llvmpipe) frees its large per-frame buffers at the end of each
// frame. The C library then hands the top of its heap back to the system and faults it in again next frame,
// which took about half of the drawing thread's samples on the reference level. Keeping freed memory for
// reuse costs no more than the frame's peak, which the process holds anyway.

namespace engine::gl {

// Stops the C library returning freed heap to the system (where it is glibc; elsewhere it does nothing).
void KeepFreedHeapForReuse();

}  // namespace engine::gl
