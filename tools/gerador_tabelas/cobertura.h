#pragma once
// Weighted set cover by local search: the engine behind the orbit covers and
// the constructions that must cover what is left of a family of sets.

#include <cstdint>
#include <vector>

struct ProblemaCobertura {
    std::vector<double> custo;                      // per column
    std::vector<std::vector<std::int32_t>> cobre;   // per column, the rows it covers
    std::vector<std::vector<std::int32_t>> linhas;  // per row, the columns that cover it
};

// The columns of the cheapest cover met (1 = chosen): a greedy cover, then
// `passos` swaps of the chosen column of least loss for the column of most
// gain for a random uncovered row, the rows left uncovered weighing more at
// every step (row-weighting local search). Deterministic for a seed. Empty when
// some row has no column.
std::vector<char> CoberturaPorBusca(const ProblemaCobertura &p, std::uint64_t passos, std::uint64_t semente);
