#pragma once
// Small random drilling tasks, their files, and the hole sets a test judges
// them by: every set by its bits, and the set the optimum's steps pick.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

struct RandomTask {
  int blockCount = 0;
  int massLimit = 0;
  std::vector<int> blockMass;  // 1..N
  std::vector<int> jointMass;  // 1..N-1
  std::vector<int> drillTime;  // 1..N-1
};

// The ranges a random task is drawn from: a block mass from minBlockMass to
// the limit plus blockExcess, a joint mass from minJointMass to 8, a drilling
// time from minTime to maxTime.
struct TaskShape {
  int minBlocks;
  int maxBlocks;
  int maxLimit;
  int minJointMass;
  int minBlockMass = 0;
  int blockExcess = 0;
  int minTime = 0;
  int maxTime = 30;
};

RandomTask makeRandomTask(std::mt19937& random, const TaskShape& shape);

// The task input file.
std::string taskText(const RandomTask& t);

// The sums below are plain int: for times and masses whose sums fit.
// Bit h-1 of `holes` drills joint h. The time, or -1 when a piece is too heavy.
int timeOfHoleSet(const RandomTask& t, std::uint32_t holes);
// The answer file naming those holes.
std::string answerText(const RandomTask& t, std::uint32_t holes);

// The holes of the optimum as its steps find it, one start at a time: for each
// end the nearest start of least best time before the first piece above the
// limit, walked back from the right end. Sums without wrapping.
std::vector<int> scanHoles(const RandomTask& t);
// The answer file naming increasing holes.
std::string holesText(const std::vector<int>& holes);
