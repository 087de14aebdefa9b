#pragma once
// What the window cases of the benchmark program share: one application,
// message boxes answered by script, dialogs driven as they open, the bank
// display shown at its end, and the process's memory figures.

#include <QString>
#include <QtGlobal>
#include <functional>

class BancoApostas;
struct Estado;
class QDialog;
class Varimbo;

// One application for the process, on the offscreen platform unless another
// is asked for; never destroyed, so it outlives every window. Each call
// installs the scripted answers again (questions "No", every other box OK)
// and forgets the last refusal.
void GaranteAplicacao();
// The text of the last stop-icon message since GaranteAplicacao (empty: none).
const QString &UltimaRecusa();

// Runs `acao` on the modal dialog named `nome` as soon as it shows.
void AoAbrir(const QString &nome, std::function<void(QDialog *)> acao);

// Shows `janela` on Lotofácil with its closing box at "13" (5 200 300 bets),
// ready for "Fechar".
void PreparaFechamentoLotofacil13(Varimbo &janela);

// The bank display scrolled to its last line and painted; throws when the
// display is not visible.
void MostraOFim(Varimbo &janela);

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 when unknown.
qint64 StatusKb(const char *campo);
// The peak of resident memory starts again from what is resident now.
void ZeraPico();

// The game `nome` in force in `estado` (name, lowest and highest number,
// numbers drawn), as the game switch leaves it.
void DefineJogo(Estado &estado, const QString &nome);

// Appends to `banco` the k-subsets of 1..n in lexicographic order, the first
// `quantos` of them.
void Subconjuntos(BancoApostas &banco, int n, int k, qint64 quantos);
