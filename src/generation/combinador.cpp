#include "combinador.h"

#include "banco_apostas.h"
#include "memoria.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

using namespace Qt::StringLiterals;

namespace {

// A row holds at most 82 numbers (positions 0 to 81).
constexpr int MaxNumerosLinha = 82;

}  // namespace

QString TextoFalhaMemoria()
{
    return TextoSemMemoria(u"essa quantidade de combinações"_s);
}

std::optional<qint64> ContaCombinacoes(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    k = std::min(k, n - k);
    using Largo = unsigned __int128;
    Largo c = 1;
    for (int i = 1; i <= k; ++i) {
        // c * (n - k + i) / i is whole at every step.
        c = c * unsigned(n - k + i) / unsigned(i);
        if (c > Largo(std::numeric_limits<qint64>::max()))
            return std::nullopt;
    }
    return qint64(c);
}

qint64 MemoriaNecessaria(qint64 N, int k, qint64 dezenasApostaBanco, qint64 bytesAdicionais)
{
    qint64 total = TabelaCombinacoes::BytesPara(N, k);
    if (dezenasApostaBanco > 0)
        total += BancoApostas::BytesPara(N, dezenasApostaBanco);
    return total + std::max<qint64>(0, bytesAdicionais);
}

ResultadoTrabalho Combina(qint16 n, qint16 k, qint64 N, std::span<const qint16> escolhidos,
                          TabelaCombinacoes &tabela, Progresso &progresso,
                          const OpcoesCombina &opcoes)
{
    // Every refusal is decided here, before the table is touched.
    if (n < 0 || size_t(n) > escolhidos.size())
        return ResultadoTrabalho::Falha;
    if (std::min(n, k) > MaxNumerosLinha)
        return ResultadoTrabalho::Falha;
    const std::optional<qint64> conta = ContaCombinacoes(n, k);
    if (!conta || *conta != N)
        return ResultadoTrabalho::Falha;
    for (int i = 0; i < n && N > 0; ++i)
        if (escolhidos[size_t(i)] < 0 || escolhidos[size_t(i)] > 99)
            return ResultadoTrabalho::Falha;

    // The table of an earlier run goes first, so its memory counts as free.
    tabela.Libera();
    const qint64 necessaria = MemoriaNecessaria(N, k, opcoes.DezenasApostaBanco,
                                                opcoes.BytesAdicionais);
    if (!CabeNaMemoria(necessaria, opcoes.MemoriaDisponivel))
        return ResultadoTrabalho::Falha;

    try {
        tabela.Prepara(N, k);
    } catch (const std::bad_alloc &) {
        tabela.Libera();
        return ResultadoTrabalho::Falha;
    }
    if (N == 0)
        return ResultadoTrabalho::Concluido;

    // The subsets are walked backwards in lexicographic order of their
    // indices c[0] < ... < c[k-1], starting from the last one (the last k
    // indices). The step back from a subset lowers the rightmost index that
    // has room below it by one and raises every index after it to its top.
    int c[MaxNumerosLinha];
    quint8 linha[MaxNumerosLinha];
    const int base = n - k;  // c[j] may rise up to base + j
    for (int j = 0; j < k; ++j) {
        c[j] = base + j;
        linha[j] = quint8(escolhidos[size_t(c[j])]);
    }
    const size_t bytesLinha = size_t(k);

    qint64 feitas = 0;
    try {
        while (feitas < N) {
            const qint64 lote = std::min(N - feitas, Progresso::LoteLinhas);
            quint8 *destino = tabela.AcrescentaLinhas(lote);
            for (qint64 r = 0; r < lote; ++r) {
                if (bytesLinha > 0)  // k = 0: one empty row, whose storage may be no pointer at all
                    std::memcpy(destino, linha, bytesLinha);
                destino += bytesLinha;
                if (feitas + r + 1 == N)
                    break;  // that was the first subset
                int i = k - 1;
                if (c[i] - 1 > (i > 0 ? c[i - 1] : -1)) {
                    // The common step: only the last number changes.
                    --c[i];
                    linha[i] = quint8(escolhidos[size_t(c[i])]);
                    continue;
                }
                while (c[i] - 1 == (i > 0 ? c[i - 1] : -1))
                    --i;
                --c[i];
                linha[i] = quint8(escolhidos[size_t(c[i])]);
                for (int j = i + 1; j < k; ++j) {
                    c[j] = base + j;
                    linha[j] = quint8(escolhidos[size_t(c[j])]);
                }
            }
            feitas += lote;
            if (!progresso.Avanca(lote))
                return ResultadoTrabalho::Cancelado;
        }
    } catch (const std::bad_alloc &) {
        return ResultadoTrabalho::Falha;
    }
    return ResultadoTrabalho::Concluido;
}
