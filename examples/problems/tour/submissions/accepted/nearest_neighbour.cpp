// Any closed tour is accepted: here the nearest unvisited city next, each time.
#include <cmath>
#include <iostream>
#include <vector>

// Grows a route from city 0, rescanning all cities at each step, so the time is quadratic in N.
// The loop adds each chosen leg to the length; the leg back to the start is added after it.
int main() {
  int n;
  std::cin >> n;
  std::vector<double> x(n), y(n);
  for (int i = 0; i < n; ++i) std::cin >> x[i] >> y[i];
  std::vector<bool> visited(n, false);
  std::vector<int> route = {0};
  visited[0] = true;
  double length = 0;
  for (int step = 1; step < n; ++step) {
    const int from = route.back();
    int best = -1;
    for (int c = 0; c < n; ++c) {
      if (visited[c]) continue;
      // The first unvisited city is taken unmeasured; the strict comparison then keeps the lowest
      // index on a tie.
      if (best < 0 || std::hypot(x[c] - x[from], y[c] - y[from]) <
                          std::hypot(x[best] - x[from], y[best] - y[from])) {
        best = c;
      }
    }
    length += std::hypot(x[best] - x[from], y[best] - y[from]);
    visited[best] = true;
    route.push_back(best);
  }
  length += std::hypot(x[route.back()] - x[0], y[route.back()] - y[0]);
  std::cout.precision(12);
  std::cout << length << '\n';
  for (int c : route) std::cout << c + 1 << ' ';
  std::cout << 1 << '\n';
}
