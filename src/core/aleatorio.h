#pragma once
// The process-wide random source: one uniform generator for the whole run.

// A uniform value in [0, 1).
double Rnd();
// Reseeds the generator from the clock.
void Randomize();
// Reseeds with a fixed seed (tests).
void RandomizeCom(unsigned long long semente);
