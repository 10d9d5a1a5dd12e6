// One file for every compiler and processor: the x87 steps where the
// processor has the unit, the same steps in integer code elsewhere.
#if !defined(CHECKRT_SOFT_EXTENDED)
#if defined(__i386__) || defined(__x86_64__)
#define CHECKRT_SOFT_EXTENDED 0
#else
#define CHECKRT_SOFT_EXTENDED 1
#endif
#endif
