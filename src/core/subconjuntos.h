#pragma once
// Every r-subset of a set of points, as bit masks: the hot loop of the table
// generator and of the table verifier. Each point is a bit number below the
// mask's width; f gets base | (the subset's bits), in lexicographic order of
// the positions in `pontos`.

#include <cstddef>
#include <span>

template <class Ponto, class Mascara, class F>
void PercorreSubconjuntos(std::span<const Ponto> pontos, int r, Mascara base, F &&f)
{
    constexpr int Maximo = int(sizeof(Mascara) * 8);
    const int m = int(pontos.size());
    if (r < 0 || r > m || r > Maximo)
        return;
    if (r == 0) {
        f(base);
        return;
    }
    int indice[Maximo];
    Mascara acumulado[Maximo + 1];
    acumulado[0] = base;
    for (int i = 0; i < r; ++i) {
        indice[i] = i;
        acumulado[i + 1] = acumulado[i] | (Mascara(1) << pontos[size_t(i)]);
    }
    for (;;) {
        f(acumulado[r]);
        int i = r - 1;
        while (i >= 0 && indice[i] == m - r + i)
            --i;
        if (i < 0)
            return;
        ++indice[i];
        acumulado[i + 1] = acumulado[i] | (Mascara(1) << pontos[size_t(indice[i])]);
        for (int j = i + 1; j < r; ++j) {
            indice[j] = indice[j - 1] + 1;
            acumulado[j + 1] = acumulado[j] | (Mascara(1) << pontos[size_t(indice[j])]);
        }
    }
}
