#pragma once
// The five games and the prize-tier words.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

struct Jogo {
    QString nomeMenu;       // name with which the game menu selects it ("Lotofácil")
    QString nomeJogo;       // NomeJogo, upper case ("LOTOFÁCIL")
    qint16 menorDezena;
    qint16 maiorDezena;
    qint16 dezenasSorteio;  // numbers drawn per contest
    qint16 tamanhoAposta;   // numbers of one simple bet
    QString valorAposta;    // price as the player types it ("4,50")
    QString faixaFecha;     // default of "Garantia de:" of the closing; empty: left as it was
    QString faixaGarantia;  // default of "Garantia de:" of the reduction; empty: left as it was
    bool fechamentoUsavel;  // closing and guarantee controls usable
};

// The five games in menu order: Mega-Sena, Dupla Sena, Quina, Lotomania, Lotofácil.
const std::array<Jogo, 5> &TabelaJogos();

// The game whose upper-case name is `nomeJogo`, compared exactly.
const Jogo *JogoPorNome(const QString &nomeJogo);

// The game whose menu name is exactly `nomeMenu` (same letters, same case).
const Jogo *JogoPorNomeMenu(const QString &nomeMenu);

// Prize tiers: "Duque" 2 ... "Sena" 6; the word for a number of hits, or the
// hits for a word. Tiers above 6 are the number itself.
std::optional<int> AcertosDaFaixa(const QString &palavra);  // exact comparison
QString FaixaDosAcertos(int acertos);

// The lists of the tier combo boxes of the main window.
QStringList ListaFecha();     // "Duque" .. "Sena", "7" .. "15"
QStringList ListaGarantia();  // "Duque" .. "Sena", "7" .. "20"
QStringList ListaAcertar();   // "2" .. "20"
