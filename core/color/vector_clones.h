#pragma once

// HUELARK_VECTOR_CLONES makes a function in several builds, for x86-64's
// baseline and for its AVX2 and AVX-512 levels, and picks the one the
// processor runs when the program loads. Where that is not available (other
// compilers or processors, Windows) it is the one portable build, as it is
// under the sanitizers, whose runs then test that build. Shared by the HCT
// solver's lanes and the color-space batches. Built without contraction
// (core's -ffp-contract=off), every clone computes the same doubles from
// plain arithmetic; code that fuses multiply-adds itself differs in the
// last bits and suits results checked against error bounds.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__ELF__)                      \
    && !defined(__SANITIZE_ADDRESS__)
#define HUELARK_VECTOR_CLONES __attribute__((target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default")))
#else
#define HUELARK_VECTOR_CLONES
#endif

// For a body that must be compiled inside each clone.
#if defined(__GNUC__)
#define HUELARK_ALWAYS_INLINE [[gnu::always_inline]] inline
#else
#define HUELARK_ALWAYS_INLINE inline
#endif
