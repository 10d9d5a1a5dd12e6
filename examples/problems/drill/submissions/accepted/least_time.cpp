// best[i]: the least time of holes that cut the rock left of position i into
// pieces of at most M, with a hole at i (position N, the right end, is free).
// A piece between holes j < i holds blocks j+1..i and the joints inside it,
// j+1..i-1; the drilled joints' mass is gone.
#include <cstdio>
#include <vector>

int main() {
  int n;
  long long limit;
  if (std::scanf("%d %lld", &n, &limit) != 2) return 1;
  std::vector<long long> block(n + 1, 0), joint(n + 1, 0), time(n + 1, 0);
  for (int i = 1; i <= n; ++i) std::scanf("%lld", &block[i]);
  for (int i = 1; i < n; ++i) std::scanf("%lld %lld", &joint[i], &time[i]);

  const long long none = -1;
  std::vector<long long> best(n + 1, none);
  std::vector<int> previous(n + 1, 0);
  best[0] = 0;
  for (int i = 1; i <= n; ++i) {
    long long mass = 0;  // of the piece j+1..i
    for (int j = i - 1; j >= 0; --j) {
      mass += block[j + 1];
      if (j + 1 < i) mass += joint[j + 1];
      if (mass > limit) break;
      if (best[j] != none && (best[i] == none || best[j] + time[i] < best[i])) {
        best[i] = best[j] + time[i];
        previous[i] = j;
      }
    }
  }
  std::vector<int> holes;
  for (int at = previous[n]; at > 0; at = previous[at]) holes.push_back(at);
  std::printf("%zu\n", holes.size());
  for (auto hole = holes.rbegin(); hole != holes.rend(); ++hole) std::printf("%d\n", *hole);
}
