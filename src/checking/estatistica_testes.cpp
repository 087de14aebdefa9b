#include "estatistica_testes.h"

#include "mascaras_apostas.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#endif

namespace {

constexpr int MaxFaixas = 101;
constexpr qint32 TestesPorGrupo = 256;  // draws counted together against each block of bets
constexpr qint64 ApostasPorBloco = 2048;
constexpr qint64 ParesPorThread = 4'000'000;  // below this much work a thread is not worth starting

// The bank made ready for counting: the mask of every bet in bank order;
// the odd bets (a cell that is not two digits, a number twice) have an empty
// mask there and are counted apart with their numbers.
struct BancoMascaras {
    std::unique_ptr<std::uint64_t[]> baixas, altas;  // altas only when numbers pass 63
    qint64 quantidade = 0;
    struct Outra {
        qint64 indice;
        std::vector<int> numeros;  // -1 for a cell that never scores
    };
    std::vector<Outra> outras;
};

// The masks of bets [primeira, primeira + n), the first at index 0, made
// by `partes` (at least 1) threads.
BancoMascaras PreparaBanco(const BancoApostas &banco, qint64 primeira, qint64 n, bool duasPalavras, int partes)
{
    BancoMascaras r;
    r.quantidade = n;
    // Written by the threads that fill them, never zeroed first.
    r.baixas.reset(new std::uint64_t[size_t(std::max<qint64>(1, n))]);
    if (duasPalavras)
        r.altas.reset(new std::uint64_t[size_t(std::max<qint64>(1, n))]);
    std::vector<std::vector<qint64>> estranhas(static_cast<size_t>(partes));
    const qint64 passo = (n + partes - 1) / partes;
    EmPartes(partes, [&](int parte) {
        const qint64 a = std::min(n, parte * passo), z = std::min(n, (parte + 1) * passo);
        if (a < z)
            MascarasApostas(banco, primeira + a, z - a, r.baixas.get() + a, duasPalavras ? r.altas.get() + a : nullptr,
                            estranhas[size_t(parte)]);
    });
    const std::span<const char> celulas = banco.TodasCelulas();
    const std::span<const qint64> fins = banco.FinsApostas();
    for (const std::vector<qint64> &lista : estranhas)
        for (qint64 g : lista) {
            const qint64 ini = g == 0 ? 0 : fins[size_t(g) - 1], fim = fins[size_t(g)];
            BancoMascaras::Outra o{g, {}};
            for (qint64 c = ini; c < fim; ++c)
                o.numeros.push_back(SorteioPontos::Numero(celulas[size_t(2 * c)], celulas[size_t(2 * c + 1)]));
            r.outras.push_back(std::move(o));
        }
    return r;
}

// Counts bets [ini, fim) of the masks against `quantos` draws: histograma
// entry d * faixas + p gets the bets of draw d with p >= limite points.
// Written once, compiled twice: with the processor's population count
// instruction, and without it for processors that lack it.
#define VARIMBO_NUCLEO_CONTAGEM(CONTA_BITS)                                                                     \
    for (qint64 b0 = ini; b0 < fim; b0 += ApostasPorBloco) {                                                    \
        const qint64 b1 = std::min(fim, b0 + ApostasPorBloco);                                                  \
        for (int d = 0; d < quantos; ++d) {                                                                     \
            const std::uint64_t sb = sorteios[d].baixa, sa = sorteios[d].alta;                                  \
            /* Four interleaved tallies, so that equal points in a row do not wait on each other. */            \
            std::uint32_t conta[4][MaxFaixas];                                                                  \
            for (auto &c : conta)                                                                               \
                std::fill(c, c + faixas, 0u);                                                                   \
            qint64 g = b0;                                                                                      \
            for (; g + 4 <= b1; g += 4) {                                                                       \
                int p0 = CONTA_BITS(baixas[g] & sb), p1 = CONTA_BITS(baixas[g + 1] & sb);                       \
                int p2 = CONTA_BITS(baixas[g + 2] & sb), p3 = CONTA_BITS(baixas[g + 3] & sb);                   \
                if constexpr (DuasPalavras) {                                                                   \
                    p0 += CONTA_BITS(altas[g] & sa);                                                            \
                    p1 += CONTA_BITS(altas[g + 1] & sa);                                                        \
                    p2 += CONTA_BITS(altas[g + 2] & sa);                                                        \
                    p3 += CONTA_BITS(altas[g + 3] & sa);                                                        \
                }                                                                                               \
                if (p0 >= limite) ++conta[0][p0];                                                                 \
                if (p1 >= limite) ++conta[1][p1];                                                                 \
                if (p2 >= limite) ++conta[2][p2];                                                                 \
                if (p3 >= limite) ++conta[3][p3];                                                                 \
            }                                                                                                   \
            for (; g < b1; ++g) {                                                                               \
                int p = CONTA_BITS(baixas[g] & sb);                                                             \
                if constexpr (DuasPalavras)                                                                     \
                    p += CONTA_BITS(altas[g] & sa);                                                             \
                if (p >= limite) ++conta[0][p];                                                                   \
            }                                                                                                   \
            qint64 *h = histograma + qint64(d) * faixas;                                                        \
            for (int p = std::max(0, limite); p < faixas; ++p)                                                  \
                h[p] += qint64(conta[0][p]) + conta[1][p] + conta[2][p] + conta[3][p];                          \
        }                                                                                                       \
    }

using Contador = void (*)(const std::uint64_t *, const std::uint64_t *, qint64, qint64, const MascaraNumeros *, int, int,
                          int, qint64 *);

template <bool DuasPalavras>
void ContaPadrao(const std::uint64_t *baixas, const std::uint64_t *altas, qint64 ini, qint64 fim,
                 const MascaraNumeros *sorteios, int quantos, int limite, int faixas, qint64 *histograma)
{
    VARIMBO_NUCLEO_CONTAGEM(std::popcount)
}

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define VARIMBO_CONTAGEM_POPCNT 1
template <bool DuasPalavras>
__attribute__((target("popcnt"))) void ContaPopcnt(const std::uint64_t *baixas, const std::uint64_t *altas,
                                                   qint64 ini, qint64 fim, const MascaraNumeros *sorteios, int quantos,
                                                   int limite, int faixas, qint64 *histograma)
{
    VARIMBO_NUCLEO_CONTAGEM(__builtin_popcountll)
}
#endif

#ifdef VARIMBO_CONTAGEM_POPCNT
// Which of four bets reach the minimum (points above `abaixo`), as four bits.
__attribute__((target("avx2"))) inline int AlcancamMinimo4(const std::uint64_t *p, __m256i sorteio, __m256i tabela,
                                                           __m256i nibble, __m256i abaixo)
{
    const __m256i v = _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(p)), sorteio);
    const __m256i c = _mm256_add_epi8(_mm256_shuffle_epi8(tabela, _mm256_and_si256(v, nibble)),
                                      _mm256_shuffle_epi8(tabela, _mm256_and_si256(_mm256_srli_epi16(v, 4), nibble)));
    const __m256i pontos = _mm256_sad_epu8(c, _mm256_setzero_si256());
    return _mm256_movemask_pd(_mm256_castsi256_pd(_mm256_cmpgt_epi64(pontos, abaixo)));
}

// Numbers below 64 and a minimum of at least one point: four bets at a time
// in vector registers (population counts by nibble lookup), and only the
// rare bets that reach the minimum counted one by one.
__attribute__((target("avx2,popcnt"))) void ContaVetorial(const std::uint64_t *baixas, const std::uint64_t *,
                                                          qint64 ini, qint64 fim, const MascaraNumeros *sorteios,
                                                          int quantos, int limite, int faixas, qint64 *histograma)
{
    const __m256i tabela = _mm256_setr_epi8(0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4, 0, 1, 1, 2, 1, 2, 2, 3,
                                            1, 2, 2, 3, 2, 3, 3, 4);
    const __m256i nibble = _mm256_set1_epi8(0x0f);
    const __m256i abaixo = _mm256_set1_epi64x(limite - 1);
    for (qint64 b0 = ini; b0 < fim; b0 += ApostasPorBloco) {
        const qint64 b1 = std::min(fim, b0 + ApostasPorBloco);
        for (int d = 0; d < quantos; ++d) {
            const std::uint64_t sb = sorteios[d].baixa;
            const __m256i s = _mm256_set1_epi64x(qint64(sb));
            qint64 *h = histograma + qint64(d) * faixas;
            qint64 g = b0;
            for (; g + 8 <= b1; g += 8) {
                const int m = AlcancamMinimo4(baixas + g, s, tabela, nibble, abaixo)
                              | (AlcancamMinimo4(baixas + g + 4, s, tabela, nibble, abaixo) << 4);
                if (m) [[unlikely]] {
                    for (int k = 0; k < 8; ++k)
                        if (m >> k & 1)
                            ++h[__builtin_popcountll(baixas[g + k] & sb)];
                }
            }
            for (; g < b1; ++g) {
                const int p = __builtin_popcountll(baixas[g] & sb);
                if (p >= limite)
                    ++h[p];
            }
        }
    }
}
#endif

Contador EscolheContador(bool duasPalavras, int limite)
{
#ifdef VARIMBO_CONTAGEM_POPCNT
    if (!duasPalavras && limite >= 1 && __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt"))
        return &ContaVetorial;
    if (__builtin_cpu_supports("popcnt"))
        return duasPalavras ? &ContaPopcnt<true> : &ContaPopcnt<false>;
#endif
    return duasPalavras ? &ContaPadrao<true> : &ContaPadrao<false>;
}

}  // namespace

ResultadoEstatistica EstatisticaTestes(const BancoApostas &banco, const ParametrosEstatistica &parametros,
                                       VetorAleatorio &vetAleat, const OpcoesEstatistica &opcoes)
{
    ResultadoEstatistica r;
    const qint32 testes = std::max<qint32>(0, parametros.testes);
    const int limite = int(std::min<qint64>(PontosMinimos(parametros.minimo), MaxFaixas));
    // Numbers above 63 can be drawn only when the game reaches them.
    const bool duasPalavras = parametros.maior >= 64;
    const qint64 apostas = banco.QuantApostas();
    const std::span<const qint64> fins = banco.FinsApostas();
    int maiorAposta = 0;
    for (qint64 g = 0; g < apostas; ++g)
        maiorAposta = std::max<int>(
            maiorAposta, int(std::min<qint64>(fins[size_t(g)] - (g == 0 ? 0 : fins[size_t(g) - 1]), MaxFaixas - 1)));
    r.faixas = maiorAposta + 1;
    r.porTeste.assign(size_t(testes) * size_t(r.faixas), 0);

    // Every draw first, in order, on this thread.
    std::vector<MascaraNumeros> sorteios(static_cast<size_t>(testes));
    for (qint32 t = 0; t < testes; ++t) {
        r.quantAleat = ::SorteiaVetAleat(vetAleat, parametros.menor, parametros.maior, parametros.dezenasSorteio);
        MascaraNumeros m;
        for (qint16 i = 0; i < r.quantAleat; ++i) {
            const int x = SorteioPontos::Numero(vetAleat[size_t(i)]);
            if (x >= 0 && (duasPalavras || x < 64))
                PoeBit(m, x);
        }
        sorteios[size_t(t)] = m;
    }

    // The bank lot by lot, so that its masks never cost more than a lot;
    // each lot against every group of draws.
    const Contador conta = EscolheContador(duasPalavras, limite);
    const qint64 lote = opcoes.apostasPorLote > 0 ? opcoes.apostasPorLote : (qint64(1) << 22);
    bool primeiro = true;
    for (qint64 c0 = 0; c0 < apostas && limite < r.faixas && testes > 0; c0 += lote) {
        const qint64 n = std::min(lote, apostas - c0);
        const int partes = ThreadsPara(opcoes.threads, n * std::min<qint64>(testes, TestesPorGrupo), ParesPorThread);
        const BancoMascaras bm = PreparaBanco(banco, c0, n, duasPalavras, partes);
        std::vector<std::vector<qint64>> parciais(static_cast<size_t>(partes));
        for (qint32 t0 = 0; t0 < testes; t0 += TestesPorGrupo) {
            if (!primeiro) {
                if (opcoes.progresso)
                    opcoes.progresso(qint32((qint64(testes) * c0 + qint64(t0) * n) / std::max<qint64>(1, apostas)));
                if (opcoes.cancelado && *opcoes.cancelado) {
                    r.concluida = false;
                    r.testes = 0;
                    r.porTeste.clear();
                    return r;
                }
            }
            primeiro = false;
            const int quantos = int(std::min<qint32>(TestesPorGrupo, testes - t0));
            const MascaraNumeros *grupo = sorteios.data() + t0;
            qint64 *destino = r.porTeste.data() + qint64(t0) * r.faixas;
            // Ordinary bets: each part counts its range into its own tallies.
            const qint64 passo = (n + partes - 1) / partes;
            EmPartes(partes, [&](int k) {
                std::vector<qint64> &h = parciais[size_t(k)];
                h.assign(size_t(quantos) * size_t(r.faixas), 0);
                const qint64 ini = std::min(n, k * passo), fim = std::min(n, (k + 1) * passo);
                if (ini < fim)
                    conta(bm.baixas.get(), duasPalavras ? bm.altas.get() : nullptr, ini, fim, grupo, quantos, limite,
                          r.faixas, h.data());
            });
            for (const std::vector<qint64> &h : parciais)
                for (size_t i = 0; i < h.size(); ++i)
                    destino[i] += h[i];
            // The odd bets, cell by cell, in place of the 0 points their empty mask counted.
            for (const BancoMascaras::Outra &o : bm.outras)
                for (int d = 0; d < quantos; ++d) {
                    int p = 0;
                    for (int x : o.numeros)
                        p += x >= 0 && TemBit(grupo[d], x);
                    qint64 *h = destino + qint64(d) * r.faixas;
                    if (limite <= 0)
                        --h[0];
                    if (p >= limite && p < r.faixas)
                        ++h[p];
                }
        }
    }
    for (qint32 t = 0; t < testes; ++t) {
        bool pontuou = false;
        for (int p = 0; p < r.faixas; ++p) {
            const qint64 c = r.porTeste[size_t(t) * size_t(r.faixas) + size_t(p)];
            if (c > 0) {
                r.totGeral[size_t(p)] += c;
                pontuou = true;
            }
        }
        r.testesPontuados += pontuou;
    }
    r.testes = testes;
    if (opcoes.progresso)
        opcoes.progresso(r.testes);
    return r;
}
