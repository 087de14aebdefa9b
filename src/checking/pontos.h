#pragma once
// Point counting, the engine of the bank check and of the test-draw
// statistic: how many numbers of a bet appear in a draw (the result marked on
// the card, or a random test draw), the report line of a bet, the random test
// draw of a game, and the sweep of the whole bank against a draw.

#include "banco_apostas.h"
#include "documento_banco.h"
#include "mascaras_apostas.h"

#include <QString>
#include <QStringView>
#include <array>
#include <functional>
#include <span>
#include <vector>

// A draw made ready for counting. Points are counted by exact text: each
// cell of a bet adds one point per entry of the draw that is the same
// two-digit text, so a bet that repeats a number scores each copy, and a cell
// that is not two digits never scores.
class SorteioPontos {
public:
    SorteioPontos() = default;
    // The entries of `lista` up to the one before its first "#" (the whole
    // list when it has none).
    explicit SorteioPontos(std::span<const QString> lista);

    // Points of a bet given as its raw cells, two characters each.
    int Pontos(std::span<const char> celulas) const
    {
        int pontos = 0;
        for (size_t i = 0; i + 1 < celulas.size(); i += 2)
            pontos += Vezes(celulas[i], celulas[i + 1]);
        return pontos;
    }
    int Pontos(const BancoApostas &banco, qint32 aposta) const { return Pontos(banco.Celulas(aposta)); }

    // Entries of the draw equal to the cell (a, b).
    int Vezes(char a, char b) const
    {
        const int n = Numero(a, b);
        return n >= 0 ? vezes_[size_t(n)] : 0;
    }
    // Entries read before the "#", two-digit or not.
    int Quantidade() const { return quantidade_; }
    // Whether the draw holds each number at most once, and then its numbers
    // into `mascara`.
    bool Conjunto(MascaraNumeros &mascara) const;

    // The number 0 to 99 of a two-digit cell (a, b), -1 for any other cell:
    // only such cells score.
    static int Numero(char a, char b)
    {
        const unsigned d = unsigned(static_cast<unsigned char>(a)) - '0';
        const unsigned u = unsigned(static_cast<unsigned char>(b)) - '0';
        return d < 10 && u < 10 ? int(d * 10 + u) : -1;
    }
    // The same for an entry of a draw: -1 unless it is two digits.
    static int Numero(QStringView entrada)
    {
        return entrada.size() == 2 && entrada[0].unicode() < 128 && entrada[1].unicode() < 128
                   ? Numero(char(entrada[0].unicode()), char(entrada[1].unicode()))
                   : -1;
    }

private:
    std::array<quint16, 100> vezes_{};
    int quantidade_ = 0;
};

// RetPontos / RetPontos2: points of bet g against a draw.
int RetPontos(const BancoApostas &banco, qint32 g, const SorteioPontos &sorteio);

// RetApostaVetBan: the bet as TextoAposta.
QString RetApostaVetBan(const BancoApostas &banco, qint32 g);

// LinhaConferencia: Format(g + 1, "00000") & ")   " & TextoAposta & "  " &
// Str(pontos) & " ponto" (0 or 1 point) or " pontos" & quebraLinha. Its
// first six characters are dark red, the rest blue.
QString LinhaConferencia(const BancoApostas &banco, qint32 g, int pontos, const QString &quebraLinha);

// "Total de cartelas com " & Str(pontos) & " pontos: " & Str(quantidade) & quebraLinha.
QString LinhaTotal(int pontos, qint64 quantidade, const QString &quebraLinha);

// The random test draw being built: its numbers as two-digit texts in the
// order drawn, "#" after the last.
using VetorAleatorio = std::array<QString, 81>;

// TestaRepVAleat: whether one of the first `quantAleat` entries, read as a
// number, is n.
bool TestaRepVAleat(const VetorAleatorio &vetAleat, qint16 quantAleat, qint16 n);

// SorteiaVetAleat: draws `dezenasSorteio` distinct numbers from `menor` to
// `maior` with the process-wide generator (not reseeded), stores them as
// two-digit texts in the order drawn and "#" after them. Returns the count
// placed (QuantAleat), which is `dezenasSorteio` unless the game has fewer
// numbers or the array less room.
qint16 SorteiaVetAleat(VetorAleatorio &vetAleat, qint16 menor, qint16 maior, qint16 dezenasSorteio);

// The sweep of the bank against a draw.
struct OpcoesConferencia {
    bool listar = true;  // keep the listed bets (the check), or only count them (the statistic)
    // Threads that count: 0 for the machine's cores, 1 for none besides the
    // caller. A large bank is counted in ranges on several threads, each
    // range in bank order, and the ranges joined in order.
    int threads = 0;
    // Hears the count of bets read now and then; `cancelado`, when given and
    // set, stops the sweep.
    std::function<void(qint64 lidas)> progresso;
    const bool *cancelado = nullptr;
};

struct ResultadoConferencia {
    // The bets that reached the minimum, in bank order, with their points.
    ListaConferencia listadas;
    // TotPontos: listed bets per points value, index = points (at least 101
    // entries, 0 to 100).
    std::vector<qint64> totais = std::vector<qint64>(101, 0);
    bool concluida = true;  // false when cancelled
};

// The least points that reach `minimo`, points being whole (3.5 needs 4);
// 0 when `minimo` is not above zero, and a count no bet reaches when it is
// beyond any count.
qint64 PontosMinimos(double minimo);

// Points of every bet against `sorteio`; a bet is listed when its points are
// at least `minimo` (a whole number or not: 3.5 lists 4 and up). Against a
// draw that holds each number at most once (any result of the card, any
// test draw) the cells are read in a packed form, many at a time, which
// scores exactly as the text form does; any other draw is counted cell by
// cell.
ResultadoConferencia ConfereBanco(const BancoApostas &banco, const SorteioPontos &sorteio, double minimo,
                                  const OpcoesConferencia &opcoes = {});
