/*
 * Merges lines of move indices into a tree in which equal beginnings share nodes, counts the lines
 * through each node, and writes the tree as bytes. A node's byte is followed at once by its whole
 * subtree and then by its next sibling. The root's children follow the order of the options;
 * deeper siblings go from most to least common.
 */
#include "book_builder.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/opening_book.h"

namespace {

// Index repeats the key in the parent's map, so a node can be written without its parent. The
// root's own Index and Count are not used.
struct TTrieNode {
  int Index = 0;
  int Count = 0; // lines through this node
  std::map<int, std::unique_ptr<TTrieNode>> Children;
};

// Writes the siblings `order` (nullptr entries are the separator) and their subtrees.
void WriteSiblings(const std::vector<const TTrieNode*>& order, std::vector<uint8_t>& out, const TBookOptions& options);

std::vector<const TTrieNode*> ChildOrder(const TTrieNode& node, const TBookOptions& options) {
  std::vector<const TTrieNode*> children;
  for (const auto& [index, child] : node.Children) children.push_back(child.get());
  // The map yields children by rising index and the sort is stable, so equal counts stay in index
  // order and the same lines give the same bytes.
  std::stable_sort(children.begin(), children.end(),
                   [](const TTrieNode* a, const TTrieNode* b) { return a->Count > b->Count; });
  if (children.empty()) return children;
  const int most = children.front()->Count;
  std::vector<const TTrieNode*> order;
  bool separated = false;
  for (const TTrieNode* child : children) {
    // With a divisor of 4 and a top count of 8, a count of 2 is kept (2 * 4 is not below 8) and a
    // count of 1 is rare. The counts fall, so everything after the separator is rare too.
    if (!separated && child->Count * options.RareDivisor < most) {
      order.push_back(nullptr);
      separated = true;
    }
    order.push_back(child);
  }
  return order;
}

void WriteNode(const TTrieNode& node, bool last, std::vector<uint8_t>& out, const TBookOptions& options) {
  const bool children = !node.Children.empty();
  out.push_back(uint8_t(node.Index | (children ? BookChildren : 0) | (last ? BookLast : 0)));
  if (children) WriteSiblings(ChildOrder(node, options), out, options);
}

void WriteSiblings(const std::vector<const TTrieNode*>& order, std::vector<uint8_t>& out, const TBookOptions& options) {
  for (size_t i = 0; i < order.size(); ++i) {
    if (!order[i])
      out.push_back(BookSeparator);
    else
      WriteNode(*order[i], i + 1 == order.size(), out, options);
  }
}

} // namespace

std::vector<uint8_t> BuildBookTree(const std::vector<std::vector<int>>& lines, const TBookOptions& options) {
  TTrieNode root;
  for (const auto& line : lines) {
    if (line.empty() || std::find(options.RootMoves.begin(), options.RootMoves.end(), line[0]) == options.RootMoves.end())
      continue;
    TTrieNode* node = &root;
    const size_t plies = options.MaxPlies > 0 ? std::min(line.size(), size_t(options.MaxPlies)) : line.size();
    // An index that cannot be stored ends the line here, but the moves before it stay in the tree
    // and are counted.
    for (size_t i = 0; i < plies && line[i] < BookSeparator; ++i) {
      auto& child = node->Children[line[i]];
      if (!child) {
        child = std::make_unique<TTrieNode>();
        child->Index = line[i];
      }
      node = child.get();
      ++node->Count;
    }
  }
  std::vector<uint8_t> out{0xFF};
  std::vector<const TTrieNode*> order;
  for (size_t i = 0; i < options.RootMoves.size(); ++i) {
    if (int(i) == options.FirstChoices && i > 0) order.push_back(nullptr);
    const auto it = root.Children.find(options.RootMoves[i]);
    if (it != root.Children.end()) order.push_back(it->second.get());
  }
  // When no move after the separator occurs in the lines, the separator would end the list. Only a
  // move byte can carry BookLast, so the list must end with a move.
  if (!order.empty() && !order.back()) order.pop_back();
  WriteSiblings(order, out, options);
  return out;
}
