// Makes each piece as long as it may be, from the left: always valid, not
// always the least time.
#include <cstdio>
#include <vector>

int main() {
  int n;
  long long limit;
  if (std::scanf("%d %lld", &n, &limit) != 2) return 1;
  std::vector<long long> block(n + 1, 0), joint(n + 1, 0), time(n + 1, 0);
  for (int i = 1; i <= n; ++i) std::scanf("%lld", &block[i]);
  for (int i = 1; i < n; ++i) std::scanf("%lld %lld", &joint[i], &time[i]);
  std::vector<int> holes;
  long long mass = block[1];
  for (int i = 2; i <= n; ++i) {
    if (mass + joint[i - 1] + block[i] > limit) {
      holes.push_back(i - 1);
      mass = block[i];
    } else {
      mass += joint[i - 1] + block[i];
    }
  }
  std::printf("%zu\n", holes.size());
  for (int hole : holes) std::printf("%d\n", hole);
}
