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

#define REFUSE(name) \
  BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, (name), 0, 1), \
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA))

int main(int argc, char** argv) {
  if (argc < 2) {
    fputs("usage: seccomp_launcher program [arguments...]\n", stderr);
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
  struct sock_fprog filter = {sizeof program / sizeof program[0], program};
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
      prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0) {
    perror("seccomp_launcher: cannot install the filter");
    return 2;
  }
  execv(argv[1], argv + 1);
  perror("seccomp_launcher: cannot run the program");
  return 127;
}
