#pragma once
// Slow, literal versions of the combiner's walk and of the six counting
// passes of the hit statistic, step by step as the program's design gives
// them (left-out indices with their limits and carries; per-row marks and
// sub-combinations of the assumed draw). The tests hold the fast engines
// against them.

#include "estado.h"

#include <QString>
#include <vector>

namespace literal {

using Linhas = std::vector<std::vector<int>>;

// Every b-subset of base[0 .. a-1] by the walk over the left-out indices:
// VetIndice holds the indices left out, strictly increasing, each up to its
// limit; a carry moves left, a reset refills the positions after it.
inline Linhas Combina(const std::vector<int> &base, int a, int b)
{
    Linhas linhas;
    const int ultIndice = a - 1;
    const int ultPosicao = a - 1 - b;
    std::vector<int> vetIndice(size_t(std::max(0, ultPosicao + 1)));
    std::vector<int> vetLimite(vetIndice.size());
    for (int i = 0; i <= ultPosicao; ++i) {
        vetIndice[size_t(i)] = i;
        vetLimite[size_t(i)] = ultIndice - (ultPosicao - i);
    }
    auto naCombinacao = [&](int i) {
        for (int p = 0; p <= ultPosicao; ++p)
            if (vetIndice[size_t(p)] == i)
                return true;
        return false;
    };
    auto grava = [&] {
        std::vector<int> linha;
        for (int i = 0; i <= ultIndice; ++i)
            if (!naCombinacao(i))
                linha.push_back(base[size_t(i)]);
        linhas.push_back(linha);
        return ultPosicao < 0 || vetIndice[0] >= vetLimite[0];
    };
    for (;;) {
        if (grava())
            return linhas;
        const size_t ult = size_t(ultPosicao);
        if (vetIndice[ult] < vetLimite[ult]) {
            ++vetIndice[ult];
            continue;
        }
        int posAvanco = ultPosicao - 1;
        for (; posAvanco >= 0; --posAvanco) {
            ++vetIndice[size_t(posAvanco)];
            if (vetIndice[size_t(posAvanco)] < vetLimite[size_t(posAvanco)])
                break;
            if (grava())
                return linhas;
        }
        for (int posAjuste = posAvanco + 1; posAjuste <= ultPosicao; ++posAjuste)
            vetIndice[size_t(posAjuste)] = vetIndice[size_t(posAvanco)] + (posAjuste - posAvanco);
    }
}

// The six passes over `linhas` (each of k numbers), with the draw taken
// from escolhidos[0..5] (-1 past the chosen numbers).
inline void Estatistica(const QString &jogo, const std::vector<int> &escolhidos,
                        const Linhas &linhas, int k, ContadoresAcertos &c)
{
    std::vector<int> resultado(6, -1);
    for (size_t p = 0; p < 6 && p < escolhidos.size(); ++p)
        resultado[p] = escolhidos[p];
    std::vector<bool> marca(linhas.size() + 1, false);
    auto contem = [&](size_t r, int numero) {
        for (int pos = 0; pos < k; ++pos)
            if (linhas[r][size_t(pos)] == numero)
                return true;
        return false;
    };
    auto testa = [&](size_t r, const std::vector<int> &numeros, int m) {
        if (marca[r] || m < 1 || k < 1)
            return false;
        for (int p = 0; p < m; ++p)
            if (!contem(r, numeros[size_t(p)]))
                return false;
        marca[r] = true;
        return true;
    };
    auto limpa = [&] { std::fill(marca.begin(), marca.end(), false); };
    auto passo = [&](qint64 &contador, int m) {
        contador = 0;
        for (size_t r = 0; r < linhas.size(); ++r)
            if (testa(r, resultado, m))
                ++contador;
    };
    auto passoSub = [&](qint64 &contador, int b, int a) {
        const Linhas sub = Combina(resultado, a, b);
        contador = 0;
        for (size_t r = 0; r < linhas.size(); ++r)
            for (const auto &s : sub)
                if (testa(r, s, b))
                    ++contador;  // the row is marked now: the next tests fail on it
    };
    const QString j = jogo.toUpper();
    if (j == QStringLiteral("MEGA-SENA") || j == QStringLiteral("DUPLA SENA")) {
        passo(c.AcertosQuadra[0], 4);
        limpa();
        passo(c.AcertosQuina[0], 5);
        passoSub(c.AcertosQuadra[1], 4, 5);
        limpa();
        passo(c.AcertosSena, 6);
        passoSub(c.AcertosQuina[1], 5, 6);
        passoSub(c.AcertosQuadra[2], 4, 6);
    } else if (j == QStringLiteral("QUINA")) {
        passo(c.AcertosTerno[0], 3);
        limpa();
        passo(c.AcertosQuadra[0], 4);
        passoSub(c.AcertosTerno[1], 3, 4);
        limpa();
        passo(c.AcertosQuina[0], 5);
        passoSub(c.AcertosQuadra[1], 4, 5);
        passoSub(c.AcertosTerno[2], 3, 5);
    }
}

}  // namespace literal
