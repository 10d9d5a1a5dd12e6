/*
 * Runs the tour checker on stored instances and compares its verdict line with lengths computed
 * here. loadInstance reads the cities, the declared length and the route, tourLength adds up a
 * route, and expectAccepted and expectRejected take the output apart at fixed offsets. Each test
 * runs once per instance on data that SetUp loads afresh; the tests differ in the route and the
 * length they declare.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "run_program.h"

namespace {

// Published tours of real instances: N up to 100, coordinates as integers,
// decimals, negative decimals and in exponent notation.
const char* const instanceNames[] = {"eil51", "berlin52", "gr96", "kroA100", "rd100"};

// Each instance is a task folder of the golden cases.
std::string instancePath(const std::string& name, const char* file) {
  return std::string(GOLDEN_CASES_DIR) + "/tourcheck/tsplib-" + name + "/" + file;
}

struct Instance {
  std::vector<double> x, y;  // indexed 1..N
  long double declaredLength = 0;
  std::vector<int> route;
};

Instance loadInstance(const std::string& name) {
  Instance instance;
  std::istringstream input(readFileBytes(instancePath(name, "task.txt")));
  int count = 0;
  input >> count;
  instance.x.assign(count + 1, 0);
  instance.y.assign(count + 1, 0);
  for (int k = 1; k <= count; ++k) {
    std::string x, y;
    input >> x >> y;
    // Rounded twice, to long double and then to double, which can differ in the last bit from
    // reading a double directly.
    instance.x[k] = static_cast<double>(std::strtold(x.c_str(), nullptr));
    instance.y[k] = static_cast<double>(std::strtold(y.c_str(), nullptr));
  }
  std::istringstream answer(readFileBytes(instancePath(name, "answer-published-tour.txt")));
  std::string length;
  answer >> length;
  instance.declaredLength = std::strtold(length.c_str(), nullptr);
  for (int city = 0; answer >> city;) instance.route.push_back(city);
  return instance;
}

// T as the checker computes it: extended steps, each leg and each partial sum
// rounded to a double, the new leg added to the running total.
double tourLength(const Instance& instance, const std::vector<int>& route) {
  // No closing leg is added, so the route must repeat its first city at the end. For cities (0,0),
  // (3,0) and (3,4), route 1 2 3 1 gives 3 + 4 + 5 = 12, but 1 2 3 only 7. City numbers index the
  // tables unchecked.
  double total = 0;
  for (std::size_t i = 1; i < route.size(); ++i) {
    const long double dx =
        static_cast<long double>(instance.x[route[i - 1]]) - instance.x[route[i]];
    const long double dy =
        static_cast<long double>(instance.y[route[i - 1]]) - instance.y[route[i]];
    const long double square = dx * dx + dy * dy;
    const double leg = static_cast<double>(sqrtl(square));
    // Keeping the total in long double would skip the rounding after each leg and could change the
    // last digits.
    total = static_cast<double>(static_cast<long double>(leg) + total);
  }
  return total;
}

std::string answerText(long double length, const std::vector<int>& route) {
  char text[64];
  // Nineteen digits are more than a double needs, so a long double length is not cut to double
  // precision on its way to the program.
  std::snprintf(text, sizeof text, "%.19Lg\n", length);
  std::string answer = text;
  for (std::size_t i = 0; i < route.size(); ++i) {
    if (i > 0) answer += ' ';
    answer += std::to_string(route[i]);
  }
  return answer + "\n";
}

// The 23-character real text at `offset` of the verdict line, read back.
double realAt(const std::string& output, std::size_t offset) {
  return std::strtod(output.substr(offset, 23).c_str(), nullptr);
}

// 16 significant digits, the last of which may be off by one.
void expectSameLength(double written, double computed) {
  // In the worst case, a leading digit of 1, one unit in the 16th digit is 1e-15 of the value;
  // with half a unit of rounding that is 1.5e-15, still inside the bound. A computed length of 0
  // would leave no tolerance at all.
  EXPECT_NEAR(written, computed, 2e-15 * computed);
}

void expectAccepted(const ProgramRun& run, double length) {
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The size is asserted first so that the offsets below are in range: the number fills 8 to 30
  // and the line end starts at 31. A failed ASSERT leaves only this helper, not the calling test.
  ASSERT_EQ(run.output.size(), 8u + 23u + 2u) << run.output;
  EXPECT_EQ(run.output.substr(0, 8), "Korras: ");
  EXPECT_EQ(run.output.substr(31), "\r\n");
  expectSameLength(realAt(run.output, 8), length);
}

void expectRejected(const ProgramRun& run, long double declared, double length) {
  const std::string middle = ", peaks olema ";
  ASSERT_EQ(run.exitCode, 1) << run.output;
  ASSERT_EQ(run.output.size(), 12u + 23u + middle.size() + 23u + 2u) << run.output;
  EXPECT_EQ(run.output.substr(0, 12), "Vale pikkus ");
  // The first number ends at 12 + 23 = 35. The middle text has 14 characters, so the second number
  // starts at 49.
  EXPECT_EQ(run.output.substr(35, middle.size()), middle);
  expectSameLength(realAt(run.output, 12), static_cast<double>(declared));
  expectSameLength(realAt(run.output, 35 + middle.size()), length);
}

class InstanceTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    name_ = GetParam();
    instance_ = loadInstance(name_);
    input_ = readFileBytes(instancePath(name_, "task.txt"));
  }
  std::string name_;
  Instance instance_;
  std::string input_;
};

TEST_P(InstanceTest, PublishedTourIsAcceptedWithItsLength) {
  const ProgramRun run = runProgram(
      TOURCHECK_PATH,
      {instancePath(name_, "task.txt"), instancePath(name_, "answer-published-tour.txt")});
  const double length = tourLength(instance_, instance_.route);
  // Checks the stored data itself: the published length must agree with the recomputed one before
  // it can serve as a reference.
  EXPECT_NEAR(length, instance_.declaredLength, 1e-9 * length);
  expectAccepted(run, length);
}

TEST_P(InstanceTest, LengthTwiceTheToleranceAwayIsRejected) {
  // A declared length of 100 becomes 100.002, off by 0.002 where a relative tolerance of 1e-5
  // allows about 0.001.
  const long double declared = instance_.declaredLength * (1 + 2e-5L);
  const ProgramRun run = runOnFiles(TOURCHECK_PATH, input_, answerText(declared, instance_.route));
  expectRejected(run, declared, tourLength(instance_, instance_.route));
}

// The tour is judged by its own length, not by the published one.
TEST_P(InstanceTest, TourWithTwoCitiesSwappedIsJudgedByItsOwnLength) {
  std::vector<int> swapped = instance_.route;
  // The first and last entries stay in place, so the route still returns to its start and visits
  // the same cities.
  std::swap(swapped[1], swapped[2]);
  const double length = tourLength(instance_, swapped);
  expectAccepted(runOnFiles(TOURCHECK_PATH, input_, answerText(length, swapped)), length);

  // If the swap hardly changed the length, the published one would still be within tolerance and
  // the rejection below would prove nothing.
  ASSERT_GT(std::fabs(length - instance_.declaredLength), 1e-5 * length);
  expectRejected(runOnFiles(TOURCHECK_PATH, input_, answerText(instance_.declaredLength, swapped)),
                 instance_.declaredLength, length);
}

INSTANTIATE_TEST_SUITE_P(Tsplib, InstanceTest, ::testing::ValuesIn(instanceNames),
                         [](const auto& testInfo) { return std::string(testInfo.param); });

}  // namespace
