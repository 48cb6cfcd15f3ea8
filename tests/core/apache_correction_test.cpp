/*
 * Checks the tree of diagnostic categories behind the APACHE II correction: its shape, texts,
 * icons and weights, and how a weight is written. A node is known by its index in the flat list
 * from CorrectionNodes(), so the tables here name indices, and inserting a node shifts those after
 * it. CorrectionWeightText turns an index into text, and the last test hands that text to
 * ScoreApache and reads the corrected risk. Written weights depend on a decimal separator shared
 * by the whole program, so the tests that compare them use the fixture, which sets a comma first.
 */
#include "apache_correction.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "apache.h"
#include "number_format.h"

namespace {

using tarvolin::CorrectionNodes;
using tarvolin::CorrectionWeightText;

class CorrectionTest : public ::testing::Test {
 protected:
  // The separator outlives a test, so it is set again before each test of this fixture instead of
  // relying on what ran earlier.
  void SetUp() override { tarvolin::SetDecimalSeparator(","); }
};

TEST(CorrectionNodes, TwoRootsAndAPreOrderWalk) {
  const auto nodes = CorrectionNodes();
  ASSERT_EQ(nodes.size(), 83u);
  std::vector<int> roots;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const auto& node = nodes[i];
    if (node.parent < 0) {
      EXPECT_EQ(node.parent, -1);
      EXPECT_EQ(node.level, 0);
      roots.push_back(static_cast<int>(i));
      continue;
    }
    // Must be an ASSERT: the next lines use the parent as an index, and parents that lie before
    // their children also guarantee that the climb below ends.
    ASSERT_LT(node.parent, static_cast<int>(i)) << i;
    EXPECT_EQ(node.level, nodes[node.parent].level + 1) << i;
    // In pre-order the parent is the previous node or one of its ancestors.
    int ancestor = static_cast<int>(i) - 1;
    while (ancestor >= 0 && ancestor != node.parent) ancestor = nodes[ancestor].parent;
    EXPECT_EQ(ancestor, node.parent) << i;
  }
  EXPECT_EQ(roots, (std::vector<int>{0, 36}));
}

struct GroupCase {
  int node;
  int icon;
  const char* text;
  // Direct children only: node 0 has 6, namely 1, 10, 20, 23, 26 and 30.
  int children;
};

const GroupCase kGroups[] = {
    {0, 1, "Неоперированные пациенты", 6},
    {1, 2, "Дыхательная недостаточность", 8},
    {10, 3, "Сердечно-сосудистая недостаточность", 9},
    {20, 4, "Травма", 2},
    {23, 5, "Неврология", 2},
    {26, 7, "Другие", 3},
    {30, 8, "Если ничего не подходит - основная органная система", 5},
    {36, 9, "Послеоперационные пациенты", 2},
    {37, 7, "Плановые", 17},
    {54, 8, "Если ничего не подходит - основная органная система", 5},
    {60, 6, "Экстренные", 17},
    {77, 8, "Если ничего не подходит - основная органная система", 5},
};

TEST(CorrectionNodes, GroupsTheirIconsAndChildCounts) {
  const auto nodes = CorrectionNodes();
  std::array<int, 83> children{};
  for (const auto& node : nodes) {
    if (node.parent >= 0) ++children[node.parent];
  }
  int groups = 0;
  for (const GroupCase& c : kGroups) {
    EXPECT_EQ(nodes[c.node].text, c.text) << c.node;
    EXPECT_EQ(nodes[c.node].icon, c.icon) << c.node;
    EXPECT_EQ(children[c.node], c.children) << c.node;
  }
  for (size_t i = 0; i < nodes.size(); ++i) {
    // A leaf is recognised by its child count, so an icon on a childless node fails here.
    if (children[i] == 0) {
      EXPECT_EQ(nodes[i].icon, 0) << "leaf " << i;
    } else {
      ++groups;
      EXPECT_EQ(nodes[i].weight, 0) << "a node with children has no weight: " << i;
    }
  }
  // Closes the gap left by the first loop: a node with children that is absent from kGroups makes
  // the counts differ.
  EXPECT_EQ(groups, static_cast<int>(std::size(kGroups)));
}

TEST(CorrectionNodes, PlannedAndEmergencySurgeryListTheSameCategories) {
  const auto nodes = CorrectionNodes();
  // The planned categories start at 38 and the emergency ones at 61, 22 nodes each in the same
  // order. Offset 14, for example, is the pair 52 and 75.
  for (int i = 0; i < 22; ++i) {
    EXPECT_EQ(nodes[38 + i].text, nodes[61 + i].text) << i;
    // Node 16 of each is the fallback group, weight 0 in both.
    if (i != 16) {
      EXPECT_NE(nodes[38 + i].weight, nodes[61 + i].weight) << i;
    }
  }
}

struct WeightCase {
  int node;
  const char* text;
  // Compared exactly, so this literal must give the same double as the table's own value.
  double weight;
  const char* written;
};

const WeightCase kWeights[] = {
    {2, "Аспирация или отравления или токсины", -0.142, "-0,142"},
    {1, "Дыхательная недостаточность", 0, "0"},
    {52, "Дыхательная недостаточность", -0.14, "-0,14"},
    {75, "Дыхательная недостаточность", 0.463, "0,463"},
    {8, "Хронические неспецифические заболевания легких", -0.367, "-0,367"},
    {20, "Травма", 0, "0"},
    {27, "Передозировка препаратами", -3.353, "-3,353"},
    {34, "Середчно-сосудистая", 0.47, "0,47"},
    {58, "Сердечно-сосудистая", -0.797, "-0,797"},
    {38, "Множественная травма", -1.684, "-1,684"},
    {53, "Желудочно-кишечная перфорация / обструкция", 0.06, "0,06"},
    {32, "Дыхательная", -0.89, "-0,89"},
    {79, "Дыхательная", -0.007, "-0,007"},
    {82, "Желудочно-кишечная", -0.01, "-0,01"},
    {9, "Эмболия легких", -0.128, "-0,128"},
    {47, "Трепанация по поводу внутричерепного кровоизлияния, субдурального, субарахноидального",
     -0.788, "-0,788"},
};

// Each node of the table has its text, its weight in the tree and in the
// weight table, and its weight written as the dialog writes it.
template <size_t N>
void expectNodes(const WeightCase (&cases)[N]) {
  const auto nodes = CorrectionNodes();
  for (const WeightCase& c : cases) {
    EXPECT_EQ(nodes[c.node].text, c.text) << c.node;
    EXPECT_EQ(nodes[c.node].weight, c.weight) << c.node << " " << c.text;
    EXPECT_EQ(tarvolin::CorrectionWeights[c.node], c.weight) << c.node << " " << c.text;
    // Expects a comma in the text, so callers need the fixture.
    EXPECT_EQ(CorrectionWeightText(c.node), c.written) << c.node << " " << c.text;
  }
}

TEST_F(CorrectionTest, NamedNodesTheirWeightsAndWrittenTexts) { expectNodes(kWeights); }

// The weights of the diagnostic categories as Knaus et al. published them
// (APACHE II, Crit Care Med 1985), for the nodes whose weights once stood
// against the wrong diagnosis: the non-operative respiratory leaves, listed
// here in the tree's alphabetical order, and the emergency neurological one.
const WeightCase kPublished[] = {
    {2, "Аспирация или отравления или токсины", -0.142, "-0,142"},
    {3, "Астма или аллергия", -2.108, "-2,108"},
    {4, "Инфекция", 0, "0"},
    {5, "Новообразования", 0.891, "0,891"},
    // The publication's "after respiratory arrest".
    {6, "Острая дыхательная недостаточность", -0.168, "-0,168"},
    {7, "Отек легких (некардиогенный)", -0.251, "-0,251"},
    {8, "Хронические неспецифические заболевания легких", -0.367, "-0,367"},
    {9, "Эмболия легких", -0.128, "-0,128"},
    {80, "Нервная", -0.547, "-0,547"},
};

TEST_F(CorrectionTest, EachWeightBelongsToItsPublishedDiagnosis) { expectNodes(kPublished); }

TEST(CorrectionNodes, EveryEmergencyWeightIsItsPlannedTwinPlusTheEmergencyTerm) {
  const auto nodes = CorrectionNodes();
  for (int i = 0; i < 22; ++i) {
    if (i == 16) continue;  // the fallback group carries no weight
    // Three decimals each: a swapped digit is off by 0.009 or more.
    EXPECT_NEAR(nodes[61 + i].weight - nodes[38 + i].weight, 0.603, 5e-4)
        << nodes[61 + i].text << " (" << 61 + i << ")";
  }
}

TEST_F(CorrectionTest, EveryWrittenWeightIsShortAndParsesBack) {
  const auto nodes = CorrectionNodes();
  for (int i = 0; i < 83; ++i) {
    const std::string text = CorrectionWeightText(i);
    EXPECT_EQ(text.find_first_of("Ee."), std::string::npos) << i << ": " << text;
    // The last digit matters only after a comma: "0" is a proper text, while "0,470" would fail.
    if (text.find(',') != std::string::npos) {
      EXPECT_NE(text.back(), '0') << i << ": " << text;
    }
    const auto parsed = tarvolin::ParseDecimal(text);
    ASSERT_TRUE(parsed) << i << ": " << text;
    // Exact equality: the short text has to give back the very same double, or a picked weight
    // would differ from the table's.
    EXPECT_EQ(*parsed, nodes[i].weight) << i << ": " << text;
    EXPECT_EQ(tarvolin::CorrectionWeights[i], nodes[i].weight) << i;
  }
}

TEST_F(CorrectionTest, WrittenWithTheProgramSeparator) {
  tarvolin::SetDecimalSeparator(".");
  EXPECT_EQ(CorrectionWeightText(3), "-2.108");
  EXPECT_EQ(tarvolin::ParseDecimal(CorrectionWeightText(75)), 0.463);
  // Puts the comma back for later tests that do not use the fixture. A failed EXPECT above does
  // not leave the test, so this line is still reached.
  tarvolin::SetDecimalSeparator(",");
}

TEST_F(CorrectionTest, IndexOutsideTheTreeWritesNothing) {
  EXPECT_EQ(CorrectionWeightText(-1), "");
  EXPECT_EQ(CorrectionWeightText(83), "");
}

// A pick goes through the text of the correction input into the page.
TEST_F(CorrectionTest, PickedWeightCorrectsTheApacheRisk) {
  // Item indices, not points; they rate to 25 in total. That gives x = 25 * 0.146 - 3.517 = 0.133.
  // Node 3 adds -2.108, so x' = -1.975, e^x' is about 0.1388 and the risk 13.88 / 1.1388 = 12.19%.
  const std::array<int, 14> total25{5, 2, 3, 3, 4, 13, 5, 4, 3, 3, 4, 2, 3, 5};
  struct Pick {
    int node;
    const char* corrected;
  };
  const Pick picks[] = {
      {3, "Риск смерти (скорректированный): 12,19%"},   // asthma, -2,108
      {4, "Риск смерти (скорректированный): 53,32%"},   // infection, 0
      {5, "Риск смерти (скорректированный): 73,58%"},   // neoplasm, 0,891
      {8, "Риск смерти (скорректированный): 44,18%"},   // COPD, -0,367
      {80, "Риск смерти (скорректированный): 39,80%"},  // emergency, neurological, -0,547
      {27, "Риск смерти (скорректированный): 3,84%"},
      {34, "Риск смерти (скорректированный): 64,63%"},
      {20, "Риск смерти (скорректированный): 53,32%"},
  };
  for (const Pick& p : picks) {
    const auto r = tarvolin::ScoreApache(total25, CorrectionWeightText(p.node));
    EXPECT_EQ(r.resultTexts[2], p.corrected) << p.node;
  }
}

}  // namespace
