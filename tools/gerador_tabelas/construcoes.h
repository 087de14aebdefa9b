#pragma once
// Known constructions of covering designs, used as starting points of the search.

#include "busca.h"

#include <cstdint>
#include <vector>

// Every k-subset of n numbers.
std::vector<Bloco> TodosSubconjuntos(int n, int k);

// The Steiner system S(5,6,12): the orbit of {inf,1,3,4,5,9} under PSL(2,11)
// acting on the projective line over GF(11); 132 bets, every 5-set in exactly one.
std::vector<Bloco> Steiner5612();

// The Steiner system S(5,6,24): a union of orbits of 6-sets under PSL(2,23)
// acting on the projective line over GF(23); 7084 bets, every 5-set in exactly one.
std::vector<Bloco> Steiner5624();

// Bets through one number, without it: from an S(t,k,v) an S(t-1,k-1,v-1).
std::vector<Bloco> Derivado(const std::vector<Bloco> &blocos, int ponto);

// C(v+1,k,t) from C(v,k,t) and C(v,k-1,t-1): the second gets the new number v.
std::vector<Bloco> UmNumeroAMais(const std::vector<Bloco> &semNovo, const std::vector<Bloco> &comNovo, int v);

// A table for n-1 numbers from one for n: number n-1 is replaced in every bet
// by the smallest number the bet lacks; repeated bets are dropped.
std::vector<Bloco> UmNumeroAMenos(const std::vector<Bloco> &blocos, int n);

// Sorted, without repeats.
std::vector<Bloco> Normaliza(std::vector<Bloco> blocos);

// The Steiner system S(5,8,24): the 759 octads (words of weight 8) of the
// extended binary Golay code, the [23,12] cyclic code of generator polynomial
// x^11 + x^9 + x^7 + x^6 + x^5 + x + 1 with a parity bit as number 23.
std::vector<Bloco> Steiner5824();

// The Steiner system S(3,6,22): S(5,8,24) derived twice (the octads through
// numbers 23 and 22, without them); 77 bets, every 3-set in exactly one.
std::vector<Bloco> Steiner3622();

// The inversive plane (circle geometry) S(3, q+1, q^2+1) for a prime power
// q <= 5: the orbit of the subline GF(q) with infinity under PGL(2,q^2) acting
// on the projective line over GF(q^2) (numbers 0..q^2-1 the field elements, q^2
// infinity); q(q^2+1) bets, every 3-set in exactly one. Empty for other q.
std::vector<Bloco> PlanoInversivo(int q);

// A Steiner system S(t,k,v) that is a union of orbits of the group generated,
// on the v / m cycles {c m, ..., c m + m - 1} (numbers past the last whole
// cycle fixed), by x -> x + 1 and x -> a x (mod m) on each cycle and by the map
// that moves each cycle to the next. Found by an exact search over the orbits
// of k-sets that meet no t-set twice: the orbit of t-sets with the fewest
// candidates first. Empty when there is none or the search gives up.
// Known to succeed: S(4,6,27) (m = 13, a = 3), S(3,5,26) (13, 2),
// S(3,4,20) (10, 3), S(3,4,26) (13, 2), S(3,4,28) (14, 3), S(2,4,13) (13, 3),
// the Steiner triple systems S(2,3,v) (v, 1) for v = 1, 3 mod 6 but 9 (8, 1).
std::vector<Bloco> SteinerCiclico(int v, int k, int t, int m, int a);

// The Steiner quadruple system S(3,4,2^m), m <= 5: the 4-sets of GF(2)^m of sum
// zero (the planes of the affine space AG(m,2)).
std::vector<Bloco> QuadruplasBooleanas(int m);

// Direct sum of coverings: the numbers split into V1 = {0..n1-1} and
// V2 = {n1..n1+n2-1}; every pair (B1, B2) of one of the given pairs of tables
// (B1 on V1 numbered from 0, B2 on V2 numbered from 0) gives the bet B1 u B2,
// completed up to k numbers with the smallest numbers it lacks. With, for each
// i = 0..t, a C(n1,k_i,i) and a C(n2,k-k_i,t-i) (pairs for impossible i left
// out) the result is a C(n1+n2,k,t).
std::vector<Bloco> SomaDireta(int n1, int n2, int k,
                              const std::vector<std::pair<std::vector<Bloco>, std::vector<Bloco>>> &pares);

// The bets through the number of fewest bets, without it: from a C(v,k,t) a
// C(v-1,k-1,t-1) (any (t-1)-set with that number lies in a bet through it).
std::vector<Bloco> DerivadoMinimo(const std::vector<Bloco> &blocos, int n);

// A Kirkman triple system on 15 numbers: the 35 lines {x, y, x xor y} of PG(3,2)
// (the nonzero vectors of GF(2)^4, vector x as number x - 1) split into 7
// parallel classes of 5 disjoint lines (a packing of PG(3,2)), found by exact
// search. Every pair of numbers lies in exactly one line.
std::vector<std::vector<Bloco>> KirkmanPG32();

// C(2v,6,3) from two copies of a Kirkman triple system on v numbers (given by
// its parallel classes; copies on 0..v-1 and v..2v-1). For each class, T u U for
// every line T of the class in the first copy and U of the class in the second:
// a pair of one copy lies in one line, and the same class has a line through
// any number of the other copy. Then, in each copy, 6-sets covering the triples
// that are not lines, found by local search (`passos` steps). Empty when v > 16.
std::vector<Bloco> DuplicacaoKirkman(const std::vector<std::vector<Bloco>> &classes, int v, std::uint64_t passos,
                                     std::uint64_t semente);
