// The least any checker can cost: open both files, read each to its end in
// 256-byte blocks, write one line. Static, like the checkers.
#include <fcntl.h>
#include <unistd.h>

static int readToEnd(const char* path) {
  const int file = open(path, O_RDONLY);
  if (file < 0) return 1;
  char block[256];
  while (read(file, block, sizeof block) > 0) {
  }
  close(file);
  return 0;
}

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  if (readToEnd(argv[1]) != 0 || readToEnd(argv[2]) != 0) return 1;
  return write(1, "OK\r\n", 4) == 4 ? 0 : 1;
}
