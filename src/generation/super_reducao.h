#pragma once
// The super-reduction: the bets of a ready-made block of the game's table
// file, keyed by the count of chosen numbers n, the hits a and the guarantee
// g, each bet given as positions within the chosen numbers. No widgets here:
// the super-reduction window shows the outcome.

#include "banco_apostas.h"

#include <QString>
#include <span>

enum class ResultadoSuperReducao {
    Feita,             // the block's bets are in `Apostas`
    SemBloco,          // no table, no key, or d is not the game's simple size
    TabelaDefeituosa,  // the block cannot be read; `Falha` says why
};

struct SuperReducao {
    ResultadoSuperReducao Resultado = ResultadoSuperReducao::SemBloco;
    QString Falha;     // the stop-icon message, naming the table file
    QByteArray Chave;  // ChaveSuperReducao, when one was built
    BancoApostas Apostas;
};

// The message when no block serves the parameters.
QString TextoSemSuperReducao();

// Looks up the block of `nomeJogo` (NomeJogo) for n, a, g in the table file
// of that game inside `pasta` and turns its rows into bets: token t stands for
// escolhidos[t - 1] (the chosen numbers in ascending order). A row keeps its
// token order, unless there are fixed numbers: then they are merged in and the
// bet is sorted.
//
// SemBloco: Lotomania (no table), d not the game's simple bet size, a table
// file that does not exist (it counts as empty), or a key it lacks; the first
// block with the key is the one read. TabelaDefeituosa, with no bet made: a
// file that exists but cannot be read; a block without its end "##", or with
// "##" on a line of its own (which would make a bet of no number); more than
// 10001 rows; a row of more than 80 numbers (or more than 81 with the fixed
// numbers), or of any count but the game's simple bet size; a token that is
// not a position from 01 to n; a position twice in one row.
SuperReducao MontaSuperReducao(const QString &pasta, const QString &nomeJogo, qint16 n, qint16 a, qint16 g,
                               qint16 d, std::span<const qint16> escolhidos, std::span<const qint16> fixos);
