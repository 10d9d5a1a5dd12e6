// The tour 1, 2, ..., N, 1 and its length, summed in long double.
#include <cmath>
#include <cstdio>
#include <vector>

// Reads N points and prints the closed tour in input order; the modulo pairs the last city with
// the first, so the loop counts the closing leg too.
int main() {
  int n;
  if (std::scanf("%d", &n) != 1) return 1;
  std::vector<double> x(n), y(n);
  for (int i = 0; i < n; ++i) std::scanf("%lf %lf", &x[i], &y[i]);
  long double length = 0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    length +=
        std::hypot(static_cast<long double>(x[j]) - x[i], static_cast<long double>(y[j]) - y[i]);
  }
  std::printf("%.9Lf\n", length);
  for (int i = 1; i <= n; ++i) std::printf("%d ", i);
  std::printf("1\n");
}
