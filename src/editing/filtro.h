#pragma once
// The bank filters: removes from the bank every bet that shows one of the
// properties the player ticked, keeping the others in their order.
//
// Tests, in their order: 1 a run of consecutive numbers, 2 too many numbers
// on one line, 3 on one column of the card, 4 too many empty lines, 5 empty
// columns, 6 too many even numbers, 7 too many odd ones, 8 being a copy of
// another bet. A bet leaves the bank at the first ticked test it fails.
//
// A cell counts, in tests 1 to 7, as Val of its two characters rounded to the
// nearest whole number (halves to even): "07" is 7, and so are " 7", "7 " and
// "7a"; "a7" and "  " are 0, "-3" is -3. A run needs the next cell to be that
// number plus one written with two digits. Cells that are not two digits come
// only from bet files written elsewhere.
//
// The card the line and column tests refer to has ten columns: number n lies
// on line (n - 1) div 10 and in column (n - 1) mod 10; 0 (00, or any cell
// read as 0) counts as 100 (line 9, column 9, Lotomania's last cell). A number
// whose line lies past the game's card (61 to 99, and 00, in a Mega-Sena bet)
// counts on no line but still in its column; a negative one counts on no line
// and no column.
//
// Copies: a bet is removed when a later bet of the bank holds exactly the
// same numbers in the same order; of each set of equal bets only the last one
// stays. Each bet that reaches this test is hashed and put, as (hash, number),
// into a group of hashes, the groups kept in bank order; each group then goes
// through a small table that stays in the cache, the cells of two bets
// compared when their hashes match. The work is linear in the bank.

#include "banco_apostas.h"

#include <QString>
#include <QStringView>
#include <array>
#include <functional>
#include <optional>
#include <span>

enum class TesteFiltro { Seq, Lin, Col, LinVaz, ColVaz, Par, Impar, Igual };
inline constexpr int QuantTestesFiltro = 8;
// Tests 1 to 7 have a threshold each.
inline constexpr int QuantLimitesFiltro = 7;

struct ParametrosFiltro {
    std::array<bool, QuantTestesFiltro> Marcado{};      // the ticked tests
    std::array<qint16, QuantLimitesFiltro> Limite{};    // T1 to T7
    qint16 NumLinhas = 0;                               // lines of the game's card

    bool Marca(TesteFiltro t) const { return Marcado[size_t(t)]; }
    qint16 LimiteDe(TesteFiltro t) const { return Limite[size_t(t)]; }
};

// Lines of the card of a game by its NomeJogo: MEGA-SENA 6, DUPLA SENA 5,
// QUINA 8, LOTOMANIA 10; any other game 0 (Lotofácil has no line tests).
qint16 LinhasCartao(const QString &nomeJogo);

// A threshold typed into a box: Val of the text rounded to 16 bits (halves to
// even), a value beyond 16 bits saturated to -32768 or 32767. Empty when the
// text holds no number at its start (an empty box, "abc").
std::optional<qint16> LeLimite(QStringView texto);

// Tests 1 to 7 (those ticked) on one bet given as its cells, two characters
// a number, in stored order. True when the bet passes them all.
bool Filtro(std::span<const char> celulas, const ParametrosFiltro &p);

// Bytes the filtering takes besides the bank for `apostas` bets at most: one
// a bet, and eight more a bet for the copies.
qint64 MemoriaFiltro(qint64 apostas, bool comIgual);

enum class ResultadoFiltro {
    Concluido,   // the bank holds the bets that passed
    SemMemoria,  // refused before anything changed
};

// Told the index of the bet under test at each multiple of 13 (0, 13, 26 ...),
// in order, before any change of the bank.
using AvisoFiltro = std::function<void(qint64 aposta)>;

// Filters the whole bank in place. `memoriaDisponivel`: the bytes the run may
// take; empty: what the system reports now, less a margin for the rest of the
// program (a need of a few megabytes is then always tried). A run that would
// not fit is refused before it starts, and so is one whose memory the system
// denies; the bank is then as it was.
// `espera` is told now and then during the copy search that follows the
// last bet, so the caller may let the event loop run.
ResultadoFiltro FiltraBanco(BancoApostas &banco, const ParametrosFiltro &p, const AvisoFiltro &aviso = {},
                            std::optional<qint64> memoriaDisponivel = std::nullopt,
                            const std::function<void()> &espera = {});
