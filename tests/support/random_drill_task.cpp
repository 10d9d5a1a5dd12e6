/*
 * Draws a random task, writes it as text, and works on hole sets in two forms: bit masks, which
 * are timed and written out directly, and lists, which a dynamic programme picks and holesText
 * writes. Blocks and joints count from 1, joint i lying between blocks i and i+1. The draws share
 * the caller's generator, so reordering them changes the tasks a seed yields.
 */
#include "random_drill_task.h"

RandomTask makeRandomTask(std::mt19937& random, const TaskShape& shape) {
  RandomTask t;
  t.blockCount = std::uniform_int_distribution<int>(shape.minBlocks, shape.maxBlocks)(random);
  t.massLimit = std::uniform_int_distribution<int>(0, shape.maxLimit)(random);
  // Slot 0 is unused, and the last block's joint mass and drilling time stay 0; scanHoles adds
  // that last time.
  t.blockMass.assign(t.blockCount + 1, 0);
  t.jointMass.assign(t.blockCount + 1, 0);
  t.drillTime.assign(t.blockCount + 1, 0);
  for (int i = 1; i <= t.blockCount; ++i) {
    t.blockMass[i] = std::uniform_int_distribution<int>(shape.minBlockMass,
                                                        t.massLimit + shape.blockExcess)(random);
  }
  for (int i = 1; i < t.blockCount; ++i) {
    t.jointMass[i] = std::uniform_int_distribution<int>(shape.minJointMass, 8)(random);
    t.drillTime[i] = std::uniform_int_distribution<int>(shape.minTime, shape.maxTime)(random);
  }
  return t;
}

std::string taskText(const RandomTask& t) {
  std::string text = std::to_string(t.blockCount) + " " + std::to_string(t.massLimit) + "\n";
  for (int i = 1; i <= t.blockCount; ++i) text += std::to_string(t.blockMass[i]) + "\n";
  for (int i = 1; i < t.blockCount; ++i) {
    text += std::to_string(t.jointMass[i]) + " " + std::to_string(t.drillTime[i]) + "\n";
  }
  return text;
}

int timeOfHoleSet(const RandomTask& t, std::uint32_t holes) {
  int time = 0;
  int pieceMass = 0;
  for (int block = 1; block <= t.blockCount; ++block) {
    pieceMass += t.blockMass[block];
    // The right end closes a piece whatever its bit; testing it first also keeps the shift below
    // 32 for up to 33 blocks.
    if (block == t.blockCount || ((holes >> (block - 1)) & 1u) != 0) {
      if (pieceMass > t.massLimit) return -1;
      if (block < t.blockCount) time += t.drillTime[block];
      pieceMass = 0;
    } else {
      pieceMass += t.jointMass[block];
    }
  }
  return time;
}

std::string answerText(const RandomTask& t, std::uint32_t holes) {
  std::string lines;
  int count = 0;
  for (int h = 1; h < t.blockCount; ++h) {
    if (((holes >> (h - 1)) & 1u) != 0) {
      lines += std::to_string(h) + "\n";
      ++count;
    }
  }
  return std::to_string(count) + "\n" + lines;
}

std::vector<int> scanHoles(const RandomTask& t) {
  std::vector<int> prefix(t.blockCount + 1, 0);
  for (int i = 1; i <= t.blockCount; ++i) {
    // Each prefix includes the joint after its block, so a piece's mass must leave out its
    // right-hand joint. Blocks 2, 3, 4 with joints 1, 1 give 3, 7, 11; blocks 2 to 3 weigh 11 - 3
    // - 0 = 8.
    prefix[i] = prefix[i - 1] + t.blockMass[i] + (i < t.blockCount ? t.jointMass[i] : 0);
  }
  std::vector<int> best(t.blockCount + 1, 0);
  std::vector<int> from(t.blockCount + 1, 0);
  for (int i = 1; i <= t.blockCount; ++i) {
    const int joint = i < t.blockCount ? t.jointMass[i] : 0;
    // A lone block is taken without comparing it with the limit.
    from[i] = i - 1;
    for (int j = i - 2; j >= 0; --j) {
      if (prefix[i] - prefix[j] - joint > t.massLimit) break;
      // Strictly less, so a tie keeps the nearer start.
      if (best[j] < best[from[i]]) from[i] = j;
    }
    best[i] = best[from[i]] + t.drillTime[i];
  }
  std::vector<int> holes;
  // Start 0 is the left end, not a hole; inserting in front turns the backward walk into
  // increasing order.
  for (int at = from[t.blockCount]; at > 0; at = from[at]) holes.insert(holes.begin(), at);
  return holes;
}

std::string holesText(const std::vector<int>& holes) {
  std::string answer = std::to_string(holes.size()) + "\n";
  for (const int h : holes) answer += std::to_string(h) + "\n";
  return answer;
}
