#pragma once

// HUELARK_VECTOR_CLONES: copies of a function for AVX-512 and AVX2 beside the
// plain one, picked when the program loads, where the toolchain can (GCC and
// Clang on x86-64 Linux). HUELARK_INLINE_STEP: a step such a function loops
// over, compiled inside each copy for its instructions.
#if defined(__x86_64__) && defined(__linux__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define HUELARK_VECTOR_CLONES __attribute__((target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default")))
#endif
#endif
#ifndef HUELARK_VECTOR_CLONES
#define HUELARK_VECTOR_CLONES
#endif
#if defined(__GNUC__)
#define HUELARK_INLINE_STEP [[gnu::always_inline]] inline
#else
#define HUELARK_INLINE_STEP inline
#endif
