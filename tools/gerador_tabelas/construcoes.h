#pragma once
// Known constructions of covering designs, used as starting points of the search.

#include "busca.h"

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
