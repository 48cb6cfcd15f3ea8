#pragma once
// The diagnostic categories of the APACHE II correction dialog: a tree of
// 83 nodes under two roots, each node with the weight added to the logit.

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace tarvolin {

struct CorrectionNode {
  int parent;  // index of the parent node, -1 for a root
  int level;   // depth, 0 for a root
  int icon;    // index into the dialog's icon list
  std::string_view text;
  double weight;  // 0 for a root or a group heading
};

inline constexpr int kCorrectionNodeCount = 83;

// The nodes in pre-order: a node's index is its absolute index in the tree.
std::span<const CorrectionNode> CorrectionNodes();

// The weights by absolute index.
extern const std::array<double, kCorrectionNodeCount> CorrectionWeights;

// The weight of a node as the dialog writes it into the correction input
// (general format, program separator); empty for an index outside the tree.
std::string CorrectionWeightText(int index);

}  // namespace tarvolin
