#pragma once

/// Sets up the C library's allocator for this program, whose pictures are read on a pool of threads and drawn on
/// another: by default each of them keeps a pool of memory of its own and holds on to what is freed there, which held
/// about a third of the client's memory once its screens were up. Call it first thing in `main`, before any thread
/// starts. Where the allocator is another, it does nothing.
void SetUpAllocator();

/// Hands the pages that the pools hold free back to the system: freed memory otherwise stays with the process, counted
/// as its own, until the pools reuse it.
void GiveBackFreedMemory();
