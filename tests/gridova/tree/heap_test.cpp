#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <vector>

#include "common/output.hpp"
#include "gridova/modules/pointtree.hpp"
#include "gridova/modules/priority_queue.hpp"

namespace {

using namespace gridova;
using namespace gridova::priority_queue;
using testing::ElementsAre;

struct Heap : testing::Test {
  std::vector<KdMatch> storage{64};
  KdResultHeap heap = pq_create({storage.data(), 64, 1});

  std::vector<double> extract_all() {
    std::vector<double> distances;
    for (KdMatch top{}; heap.size > 0; distances.push_back(top.distance)) pq_extract_max(heap, top);
    return distances;
  }
};

TEST_F(Heap, KeepsTheFarthestOnTop) {
  EXPECT_EQ(pq_replace_max(heap, 7, 9), 7);
  EXPECT_EQ(heap.size, 0);
  EXPECT_EQ(pq_insert(heap, 3, 1), 3);
  EXPECT_EQ(pq_insert(heap, 1, 2), 3);
  EXPECT_EQ(pq_insert(heap, 2, 3), 3);
  EXPECT_EQ(pq_replace_max(heap, 0.5, 4), 2);
  pq_insert(heap, 2, 5);
  KdMatch top{};
  pq_max(heap, top);
  EXPECT_EQ(top.number, 3) << "an equal distance stays below";

  for (const auto restore : {heapify, pq_adjust_heap}) {
    heap.top().distance = 0;
    restore(heap, 1);
  }
  EXPECT_EQ(pq_maxpri(heap), 1);
  EXPECT_THAT(extract_all(), ElementsAre(1, 0.5, 0, 0));
}

TEST_F(Heap, StaysAHeapWhicheverElementIsDeleted) {
  // The last element, which fills the gap, is larger than the whole left branch.
  const std::vector<double> distances{100, 10, 90, 8, 9, 80, 85};
  for (std::int32_t position = 1; position <= std::ssize(distances); ++position) {
    heap.size = 0;
    for (const double distance : distances) pq_insert(heap, distance, 0);
    pq_delete(heap, position);
    for (int i = 2; i <= heap.size; ++i) EXPECT_GE(heap.at(i / 2).distance, heap.at(i).distance);

    std::vector<double> rest = distances;
    rest.erase(rest.begin() + position - 1);
    std::sort(rest.rbegin(), rest.rend());
    EXPECT_EQ(extract_all(), rest);
  }
}

TEST_F(Heap, MisuseEndsTheProcessAsAFailure) {
  const auto failed = testing::ExitedWithCode(1);
  const auto show_stdout = [] { ::dup2(STDERR_FILENO, STDOUT_FILENO); };
  KdMatch top{};
  EXPECT_EXIT((show_stdout(), pq_max(heap, top)), failed, " PQ_MAX: ERROR, heap_size < 1\n");
  EXPECT_EXIT((show_stdout(), pq_maxpri(heap)), failed, " PQ_MAX_PRI: ERROR, heapsize < 1\n");
  EXPECT_EXIT((show_stdout(), pq_extract_max(heap, top)), failed, " PQ_EXTRACT_MAX: error");
  EXPECT_EXIT((show_stdout(), pq_delete(heap, 1)), failed, " PQ_DELETE: error");
  EXPECT_EQ(test::stdout_of([] {
              pq_create({nullptr, 0, 1});
            }),
            " PQ_CREATE: error, input arrays must be allocated.\n");
}

TEST(HeapSort, MovesTheNumbersAlong) {
  std::mt19937 random(1);
  for (const std::int32_t n : {0, 1, 2, 3, 100}) {
    std::vector<double> values;
    std::vector<std::int32_t> numbers;
    std::vector<KdMatch> matches;
    for (std::int32_t i = 0; i < n; ++i) matches.push_back({1.0 * (random() % 20), i});
    for (const KdMatch& match : matches) values.push_back(match.distance);
    for (const KdMatch& match : matches) numbers.push_back(match.number);
    const std::vector<double> original = values;

    pointtree::heapsort(values.data(), numbers.data(), n);
    pointtree::heapsort_struct(matches.data(), n);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    for (std::int32_t i = 0; i < n; ++i) {
      EXPECT_EQ(original[numbers[i]], values[i]);
      EXPECT_EQ(matches[i].number, numbers[i]);
    }
  }
}

}  // namespace
