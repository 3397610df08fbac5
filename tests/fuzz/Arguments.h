#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

/// The command line, without the test framework's options.
inline int argc = 0;
inline char** argv = nullptr;

}  // namespace fuzz

/// libFuzzer's loop, for a program that has a main of its own. It ends the program when it is done.
extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv,
                                   int (*callback)(const std::uint8_t* data, std::size_t size));
