/*
 * Checks which form of the word for points follows a number, leading space included, over teens,
 * hundreds, negative numbers and both ends of int.
 */
#include "points_word.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct Case {
  int n;
  const char* word;
};

constexpr Case kCases[] = {
    {0, " баллов"},   {1, " балл"},         {2, " балла"},        {3, " балла"},
    {4, " балла"},    {5, " баллов"},       {9, " баллов"},       {10, " баллов"},
    {11, " баллов"},  {12, " баллов"},      {13, " баллов"},      {14, " баллов"},
    {15, " баллов"},  {20, " баллов"},      {21, " балл"},        {22, " балла"},
    {24, " балла"},   {101, " балл"},       {104, " балла"},      {110, " баллов"},
    {111, " баллов"}, {112, " баллов"},     {113, " баллов"},     {114, " баллов"},
    {115, " баллов"}, {121, " балл"},       {163, " балла"},      {211, " балл"},
    {212, " балла"},  {213, " балла"},      {-1, " балл"},        {-12, " балла"},
    {-11, " балл"},   {INT_MIN, " баллов"}, {INT_MAX, " баллов"},
};

// The teen exceptions cover 11-14 and 111-114 only, so 212 goes by its last digit 2. Negative
// numbers use the size of the last digit without the exceptions: -11 goes by 1.
TEST(PointsWord, FollowsTheLastDigitAndTheTwoTeenRanges) {
  for (const Case& c : kCases) EXPECT_EQ(tarvolin::PointsWord(c.n), c.word) << "n = " << c.n;
}

}  // namespace
