/* Runs a program under a seccomp filter that refuses, with EPERM, every way
 * to start a process (fork, vfork, clone, clone3, execveat) and memory files
 * (memfd_create), as some grading hosts do: seccomp_launcher PROGRAM ARGS...
 * The launcher's own execve stays allowed; after it, so does nothing else. */

#include <errno.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <stddef.h>
#include <stdio.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#if defined(__x86_64__)
#define LAUNCHER_ARCH AUDIT_ARCH_X86_64
#elif defined(__aarch64__)
#define LAUNCHER_ARCH AUDIT_ARCH_AARCH64
#else
#error "no seccomp architecture for this processor"
#endif

#define REFUSE(name)                                 \
  BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, (name), 0, 1), \
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA))

/* The calls a host may refuse beside those, by name: --refuse NAME. */
struct Refusable {
  const char* name;
  unsigned number;
};
static const struct Refusable refusable[] = {
    {"sigaltstack", __NR_sigaltstack},
    {"fcntl", __NR_fcntl},
};

/* With --no-signal-calls, the signal actions and the signal mask cannot be
 * set either (rt_sigaction, rt_sigprocmask); with --refuse NAME, the call
 * NAME cannot be made (each option may be given more than once). */
int main(int argc, char** argv) {
  enum { extraLimit = 8 };
  struct sock_filter extra[2 * extraLimit];
  size_t extraCount = 0;
  for (;;) {
    if (argc > 1 && strcmp(argv[1], "--no-signal-calls") == 0 && extraCount + 4 <= 2 * extraLimit) {
      const struct sock_filter signals[] = {
          REFUSE(__NR_rt_sigaction),
          REFUSE(__NR_rt_sigprocmask),
      };
      memcpy(extra + extraCount, signals, sizeof signals);
      extraCount += 4;
      ++argv, --argc;
      continue;
    }
    if (argc > 2 && strcmp(argv[1], "--refuse") == 0 && extraCount + 2 <= 2 * extraLimit) {
      size_t i = 0;
      while (i < sizeof refusable / sizeof refusable[0] && strcmp(refusable[i].name, argv[2]) != 0)
        ++i;
      if (i == sizeof refusable / sizeof refusable[0]) {
        fprintf(stderr, "seccomp_launcher: no call %s to refuse\n", argv[2]);
        return 2;
      }
      const struct sock_filter refused[] = {REFUSE(refusable[i].number)};
      memcpy(extra + extraCount, refused, sizeof refused);
      extraCount += 2;
      argv += 2, argc -= 2;
      continue;
    }
    break;
  }
  if (argc < 2) {
    fputs("usage: seccomp_launcher [--no-signal-calls] [--refuse CALL] program [arguments...]\n",
          stderr);
    return 2;
  }
  struct sock_filter program[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, LAUNCHER_ARCH, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
#ifdef __NR_fork
      REFUSE(__NR_fork),
#endif
#ifdef __NR_vfork
      REFUSE(__NR_vfork),
#endif
      REFUSE(__NR_clone),
      REFUSE(__NR_clone3),
      REFUSE(__NR_execveat),
      REFUSE(__NR_memfd_create),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  /* The extra calls' tests go before the final ALLOW. */
  enum { ruleCount = sizeof program / sizeof program[0] };
  struct sock_filter filtered[ruleCount + 2 * extraLimit];
  const size_t kept = ruleCount - 1;
  memcpy(filtered, program, kept * sizeof program[0]);
  size_t count = kept;
  memcpy(filtered + count, extra, extraCount * sizeof extra[0]);
  count += extraCount;
  filtered[count++] = program[ruleCount - 1];
  struct sock_fprog filter = {(unsigned short)count, filtered};
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
      prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0) {
    perror("seccomp_launcher: cannot install the filter");
    return 2;
  }
  execv(argv[1], argv + 1);
  perror("seccomp_launcher: cannot run the program");
  return 127;
}
