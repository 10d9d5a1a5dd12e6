// Numbers the cities from 0.
#include <cmath>
#include <cstdio>
#include <vector>

// Measures the closed tour visiting the points in input order, then prints its length and that
// tour.
int main() {
  int n;
  if (std::scanf("%d", &n) != 1) return 1;
  std::vector<double> x(n), y(n);
  for (int i = 0; i < n; ++i) std::scanf("%lf %lf", &x[i], &y[i]);
  double length = 0;
  for (int i = 0; i < n; ++i) {
    // Wraps to close the tour: for n = 3, i = 2 gives j = 0.
    const int j = (i + 1) % n;
    length += std::hypot(x[j] - x[i], y[j] - y[i]);
  }
  std::printf("%.9f\n", length);
  for (int i = 0; i < n; ++i) std::printf("%d ", i);
  std::printf("0\n");
}
