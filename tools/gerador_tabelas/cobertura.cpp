#include "cobertura.h"

#include <algorithm>
#include <random>

std::vector<char> CoberturaPorBusca(const ProblemaCobertura &p, std::uint64_t passos, std::uint64_t semente)
{
    const std::size_t colunas = p.custo.size(), linhas = p.linhas.size();
    for (const auto &l : p.linhas)
        if (l.empty())
            return {};
    const auto &custo = p.custo;
    std::mt19937_64 rng(semente);
    std::vector<int> vezes(linhas, 0);      // chosen columns covering each row
    std::vector<double> peso(linhas, 1.0);  // grows while the row stays uncovered
    std::vector<std::int32_t> descobertas, posicao(linhas, -1);
    std::vector<char> escolhida(colunas, 0);
    std::vector<std::int32_t> solucao;
    std::vector<std::uint64_t> quando(colunas, 0);  // step of the last change
    double total = 0;
    auto descobre = [&](std::int32_t i) {
        posicao[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(descobertas.size());
        descobertas.push_back(i);
    };
    auto cobre = [&](std::int32_t i) {
        const std::int32_t k = posicao[static_cast<std::size_t>(i)];
        descobertas[static_cast<std::size_t>(k)] = descobertas.back();
        posicao[static_cast<std::size_t>(descobertas.back())] = k;
        descobertas.pop_back();
        posicao[static_cast<std::size_t>(i)] = -1;
    };
    for (std::size_t i = 0; i < linhas; ++i)
        descobre(static_cast<std::int32_t>(i));
    // j in or out of the cover at step `passo` (0: the greedy start)
    auto poe = [&](std::int32_t j, std::uint64_t passo) {
        escolhida[static_cast<std::size_t>(j)] = 1;
        solucao.push_back(j);
        total += custo[static_cast<std::size_t>(j)];
        quando[static_cast<std::size_t>(j)] = passo;
        for (std::int32_t i : p.cobre[static_cast<std::size_t>(j)])
            if (vezes[static_cast<std::size_t>(i)]++ == 0)
                cobre(i);
    };
    auto tira = [&](std::int32_t j, std::uint64_t passo) {
        escolhida[static_cast<std::size_t>(j)] = 0;
        solucao.erase(std::find(solucao.begin(), solucao.end(), j));
        total -= custo[static_cast<std::size_t>(j)];
        quando[static_cast<std::size_t>(j)] = passo;
        for (std::int32_t i : p.cobre[static_cast<std::size_t>(j)])
            if (--vezes[static_cast<std::size_t>(i)] == 0)
                descobre(i);
    };
    // the weight of the rows column j covers `vezesAlvo` times, per unit of
    // cost: 0 gives the gain of putting it in, 1 the loss of taking it out
    auto pesoCoberto = [&](std::int32_t j, int vezesAlvo) {
        double g = 0;
        for (std::int32_t i : p.cobre[static_cast<std::size_t>(j)])
            if (vezes[static_cast<std::size_t>(i)] == vezesAlvo)
                g += peso[static_cast<std::size_t>(i)];
        return g / custo[static_cast<std::size_t>(j)];
    };
    // the column of `lista` of highest `nota`, other than `exceto` (ties: the one unchanged longest)
    auto melhorDe = [&](const std::vector<std::int32_t> &lista, std::int32_t exceto, auto &&nota) {
        std::int32_t r = -1;
        double maior = 0;
        for (std::int32_t j : lista) {
            if (j == exceto)
                continue;
            const double v = nota(j);
            if (r < 0 || v > maior || (v == maior && quando[static_cast<std::size_t>(j)] < quando[static_cast<std::size_t>(r)])) {
                r = j;
                maior = v;
            }
        }
        return r;
    };
    // the chosen column of least loss; among those covering row i, the one of most gain
    auto piorEscolhida = [&](std::int32_t exceto) { return melhorDe(solucao, exceto, [&](std::int32_t j) { return -pesoCoberto(j, 1); }); };
    auto melhorPara = [&](std::int32_t i, std::int32_t exceto) {
        return melhorDe(p.linhas[static_cast<std::size_t>(i)], exceto, [&](std::int32_t j) { return pesoCoberto(j, 0); });
    };
    // a greedy cover, then swaps: drop the column of least loss, add the column
    // of most gain for a random uncovered row, and weigh the rows still
    // uncovered more, so that the search leaves the places where it got stuck.
    // Whenever all is covered, the cover is kept if it is the cheapest and a
    // column is dropped.
    while (!descobertas.empty())
        poe(melhorPara(descobertas[rng() % descobertas.size()], -1), 0);
    std::vector<char> melhor = escolhida;
    double menor = total;
    std::int32_t ultima = -1;
    for (std::uint64_t passo = 1; passo <= passos; ++passo) {
        if (descobertas.empty()) {
            if (total < menor) {
                menor = total;
                melhor = escolhida;
            }
            tira(piorEscolhida(-1), passo);
            continue;
        }
        const std::int32_t fora = piorEscolhida(ultima);
        if (fora >= 0)
            tira(fora, passo);
        const std::int32_t i = descobertas[rng() % descobertas.size()];
        std::int32_t dentro = melhorPara(i, fora);
        if (dentro < 0)
            dentro = fora;
        poe(dentro, passo);
        ultima = dentro;
        for (std::int32_t d : descobertas)
            peso[static_cast<std::size_t>(d)] += 1.0;
    }
    if (descobertas.empty() && total < menor)
        melhor = escolhida;
    return melhor;
}
