#include "estatistica_acertos.h"

#include "texto_numero.h"

#include <algorithm>
#include <bit>

using namespace Qt::StringLiterals;

namespace {

enum class Grupo { Nenhum, Sena, Quina };

Grupo GrupoDoJogo(const QString &jogoMaiusculo)
{
    if (jogoMaiusculo == u"MEGA-SENA"_s || jogoMaiusculo == u"DUPLA SENA"_s)
        return Grupo::Sena;
    if (jogoMaiusculo == u"QUINA"_s)
        return Grupo::Quina;
    return Grupo::Nenhum;
}

// Rows counted by which draw positions (bit p: the row holds the p-th number
// of the assumed draw) they hold.
using Histograma = std::array<qint64, 64>;

// Rows whose draw positions among `faixa` are exactly `x`.
qint64 ComExatamente(const Histograma &h, unsigned faixa, int x)
{
    qint64 total = 0;
    for (unsigned m = 0; m < 64; ++m)
        if (std::popcount(m & faixa) == x)
            total += h[m];
    return total;
}

QString T(qint64 x)
{
    return TextoInteiro(double(x));
}

}  // namespace

ResultadoTrabalho EstatisticaAcertos(const QString &jogo, std::span<const qint16> escolhidos,
                                     const TabelaCombinacoes &tabela,
                                     ContadoresAcertos &contadores, Progresso &progresso)
{
    const Grupo grupo = GrupoDoJogo(jogo.toUpper());
    if (grupo == Grupo::Nenhum)
        return ResultadoTrabalho::Concluido;

    // Which draw positions each number is: a number is at most one of them
    // for a proper card, but the bits add up all the same.
    std::array<quint8, 256> posicoes{};
    for (size_t p = 0; p < 6 && p < escolhidos.size(); ++p) {
        const qint16 v = escolhidos[p];
        if (v >= 0 && v <= 255)
            posicoes[size_t(v)] |= quint8(1u << p);
    }

    // One pass over the rows: how many rows hold each set of draw positions.
    // Each count below is then a sum over this histogram.
    Histograma h{};
    const qint64 linhas = tabela.Gravadas();
    const int k = tabela.K();
    qint64 feitas = 0;
    while (feitas < linhas) {
        const qint64 lote = std::min(linhas - feitas, Progresso::LoteLinhas);
        const quint8 *linha = tabela.Linha(feitas);
        for (qint64 r = 0; r < lote; ++r, linha += k) {
            unsigned m = 0;
            for (int j = 0; j < k; ++j)
                m |= posicoes[linha[j]];
            ++h[m];
        }
        feitas += lote;
        // The six counts are six units of work per row.
        if (!progresso.Avanca(6 * lote))
            return ResultadoTrabalho::Cancelado;
    }

    if (grupo == Grupo::Sena) {
        contadores.AcertosQuadra[0] = ComExatamente(h, 0x0F, 4);
        contadores.AcertosQuina[0] = ComExatamente(h, 0x1F, 5);
        contadores.AcertosQuadra[1] = ComExatamente(h, 0x1F, 4);
        contadores.AcertosSena = ComExatamente(h, 0x3F, 6);
        contadores.AcertosQuina[1] = ComExatamente(h, 0x3F, 5);
        contadores.AcertosQuadra[2] = ComExatamente(h, 0x3F, 4);
    } else {
        contadores.AcertosTerno[0] = ComExatamente(h, 0x07, 3);
        contadores.AcertosQuadra[0] = ComExatamente(h, 0x0F, 4);
        contadores.AcertosTerno[1] = ComExatamente(h, 0x0F, 3);
        contadores.AcertosQuina[0] = ComExatamente(h, 0x1F, 5);
        contadores.AcertosQuadra[1] = ComExatamente(h, 0x1F, 4);
        contadores.AcertosTerno[2] = ComExatamente(h, 0x1F, 3);
    }
    return ResultadoTrabalho::Concluido;
}

QString TextoEstatistica(const QString &nomeJogo, const ContadoresAcertos &c)
{
    const QString crlf = u"\r\n"_s;
    if (nomeJogo == u"QUINA"_s) {
        return u"Acertando 3 dezenas pega "_s + T(c.AcertosTerno[0]) + u" ternos."_s + crlf
               + u"Acertando 4 dezenas pega "_s + T(c.AcertosQuadra[0]) + u" quadras e "_s
               + T(c.AcertosTerno[1]) + u" ternos."_s + crlf
               + u"Acertando 5 dezenas pega "_s + T(c.AcertosQuina[0]) + u" quina(s), "_s
               + T(c.AcertosQuadra[1]) + u" quadras e "_s + T(c.AcertosTerno[2])
               + u" ternos."_s + crlf;
    }
    if (nomeJogo == u"MEGA-SENA"_s || nomeJogo == u"DUPLA SENA"_s) {
        return u"Acertando 4 dezenas pega "_s + T(c.AcertosQuadra[0]) + u" quadras."_s + crlf
               + u"Acertando 5 dezenas pega "_s + T(c.AcertosQuina[0]) + u" quina(s), "_s
               + T(c.AcertosQuadra[1]) + u" quadras."_s + crlf
               + u"Acertando 6 dezenas pega "_s + T(c.AcertosSena) + u" sena, "_s
               + T(c.AcertosQuina[1]) + u" quina(s) e "_s + T(c.AcertosQuadra[2])
               + u" quadras."_s;
    }
    return QString();
}
