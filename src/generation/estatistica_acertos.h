#pragma once
// The hit statistic of a full combination: assuming the draw hits the lowest
// chosen numbers, how many of the combination's bets win each prize tier.

#include "estado.h"
#include "progresso.h"
#include "tabela_combinacoes.h"

#include <QString>
#include <span>

// Counts over the rows of `tabela` (a full combination of the chosen numbers)
// the bets that hold exactly x of the first m chosen numbers, for the tiers
// and hits of the game:
//   "MEGA-SENA", "DUPLA SENA": AcertosQuadra[0] (4 of 4), AcertosQuina[0]
//     (5 of 5), AcertosQuadra[1] (4 of 5), AcertosSena (6 of 6),
//     AcertosQuina[1] (5 of 6), AcertosQuadra[2] (4 of 6);
//   "QUINA": AcertosTerno[0] (3 of 3), AcertosQuadra[0] (4 of 4),
//     AcertosTerno[1] (3 of 4), AcertosQuina[0] (5 of 5), AcertosQuadra[1]
//     (4 of 5), AcertosTerno[2] (3 of 5).
// The assumed draw is escolhidos[0..5] (VetEscolhidos); a position past the
// chosen numbers holds -1 and matches nothing. The game name is compared in
// upper case; for any other game nothing is counted, no progress is made and
// the counters keep their values. Only the counters of the game's six counts
// are written; the others keep theirs.
//
// Progress: 6 units per row (the six counts), told in batches; the caller
// announces IniciaProgresso(6 x N) first. Cancelado: the cancel flag was set
// during the run, which stopped; the counters are then left as they were.
ResultadoTrabalho EstatisticaAcertos(const QString &jogo, std::span<const qint16> escolhidos,
                                     const TabelaCombinacoes &tabela,
                                     ContadoresAcertos &contadores, Progresso &progresso);

// The statistic as the text kept with the bank (EstatisticaBanco), for the
// game `nomeJogo` compared exactly ("MEGA-SENA", "DUPLA SENA", "QUINA");
// empty for any other game. The Quina text ends with CR LF, the Mega-Sena and
// Dupla Sena text does not.
QString TextoEstatistica(const QString &nomeJogo, const ContadoresAcertos &contadores);
