#pragma once

#include <vector>

#include "base/random.h"

/// The order in which items are shown.
namespace gallery {

/// For each task, the index of its item.
using Order = std::vector<int>;

/// Each task wants a new item with the probability `newRate`, and else one that has been shown. No item follows itself,
/// so there must be two.
Order randomSequence(int items, int tasks, double newRate, base::Random& random);

/// Every item once, as in the file.
Order plainOrder(int items);

/// Swaps every place with a random one. Not every order is equally likely.
void mix(Order& order, base::Random& random);

/// Brings the first item back as the third, fourth or fifth, so that every run has one to recognise.
void plantRepeat(Order& order, base::Random& random);

/// Swaps an item that follows itself with the next different one, if there is one.
void separateRepeats(Order& order);

/// Whether the item of a task, counted from 0, has come before.
bool wasSeen(const Order& order, int task);

}  // namespace gallery
