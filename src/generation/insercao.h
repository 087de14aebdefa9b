#pragma once
// The insertion of a combination into the bank: every row of the work table
// left by a full combination or a complete closing becomes the next bet of the
// bank, with the card's fixed numbers merged in and, with auto-complete,
// random numbers added up to the game's bet size; every bet also becomes one
// line of the bank display, after a green header and before the optional
// hit-statistic text.
//
// Long work, as the other engines of this folder do it: the caller hears the
// count of bets written at every multiple of 13 (where a window shows it and
// lets the event loop run on its time budget), and a cancel flag set by then
// stops the run there. The engine never sees a widget: the display is written
// through the main window's display writers (OperacoesPrincipal), so a test or
// a benchmark hands it a stand-in.

#include "estado.h"
#include "operacoes_principal.h"
#include "progresso.h"
#include "tabela_combinacoes.h"

#include <QtGlobal>
#include <functional>
#include <vector>

// What an insertion needs besides the table, the bank and the display.
struct ParametrosInsercao {
    qint16 k = 0;                   // numbers in each row of the table (DezenasPorAposta)
    qint64 total = 0;               // rows to insert (TotalCombinacoes)
    bool autoCompletar = false;     // AutoCompletar is 1
    bool fazerEstatistica = false;  // FazerEstatistica is not 0
    qint16 tamanhoAposta = 0;       // the game's bet size, the target of auto-complete
    qint16 menorDezena = 1;         // the game's lowest number: 1 keeps 00 out of auto-complete
    qint16 maiorDezena = 0;         // the game's highest number, the top of the draw
    std::vector<qint16> fixos;      // the card's fixed numbers, merged into every bet
};

// The card's fixed numbers: VetFixos up to its first empty entry.
std::vector<qint16> DezenasFixas(const Estado &estado);

// The parameters as the shared state holds them now: k given; the rest from
// TotalCombinacoes, AutoCompletar, FazerEstatistica, the game in force
// (its bet size by NomeJogo, 0 for a name that is no game; MenorDezena,
// MaiorDezena) and VetFixos up to its first empty entry.
ParametrosInsercao ParametrosInsercaoDe(const Estado &estado, qint16 k);

// The number auto-complete draws from r in [0, 1): Int((maior + 1) x r) with
// the product in single precision. An r just below 1 can round that product up
// to maior + 1, beyond the game's numbers: such a draw gives -1, and the
// insertion draws again.
int DezenaAutoCompletar(qint16 maior, double r);

// Told the count of bets written so far at every multiple of 13.
using AvisoInsercao = std::function<void(qint64 inseridas)>;

// The whole insertion:
//  1. the display is hidden and gets CabecalhoBanco() in green bold;
//  2. rows total - 1 down to 0 of `tabela` (so the bets come in lexicographic
//     order) each become the next bet of `banco` and one display line,
//     numbered from 1 within this insertion whatever the bank held before
//     (EscreveLinhaAposta(bet, i + 1)). A bet is its row as stored when
//     neither of the next two applies, otherwise the ascending union of:
//       - the row, and with auto-complete random numbers drawn from the
//         process-wide source (Rnd) until the bet holds tamanhoAposta numbers:
//         never 00 where the game starts at 01, never a number the bet
//         already holds; the draw stops early when no number is left to draw;
//       - the fixed numbers.
//     Every number goes into the bet: the commands refuse parameters whose
//     bets would pass MaximoNumerosAposta before they get here. When the
//     table holds fewer rows than `total` (a run stopped early), only the
//     rows it holds are inserted, from its last one down;
//  3. after every 13th bet `aviso` hears the count, then a set `cancelado`
//     stops the run there, so a cancelled run writes a multiple of 13 bets;
//  4. whether cancelled or not: with fazerEstatistica, CR LF,
//     RetornaEstatistica(), CR LF x 3 in green bold; then CR LF in green
//     bold; the display is shown again.
// Returns Concluido when every row was inserted, Cancelado when the flag
// stopped it first, Falha when the memory ran out first: the run then stopped
// as a Cancel does (step 4 still comes), keeping the bets written so far. The
// bank and the display always hold the same bets.
ResultadoTrabalho InsereVetResNoBanco(const ParametrosInsercao &parametros, const TabelaCombinacoes &tabela,
                                      BancoApostas &banco, OperacoesPrincipal &exibicao,
                                      const AvisoInsercao &aviso = {},
                                      const bool &cancelado = SemCancelamento);
