// C++17 or later: the default of g++ 11 and 12 and of clang 16. Clang before
// 16 defaults to C++14, which lacks what the file is written in (string_view,
// inline variables), so there it needs the flag.
#if __cplusplus < 201703L
#error "this file is C++17: compile it with -std=c++17 or later (clang before 16 defaults to C++14)"
#endif

// One file for every compiler and processor: the x87 steps where the
// processor has the unit, the same steps in integer code elsewhere. This is
// the "soft" word of checkrt/platform/units.txt, which picks their units.
#if !defined(CHECKRT_SOFT_EXTENDED)
#if defined(__i386__) || defined(__x86_64__)
#define CHECKRT_SOFT_EXTENDED 0
#else
#define CHECKRT_SOFT_EXTENDED 1
#endif
#endif
