#pragma once
// ListagemBanco: the bank as a printable plain-text listing. A header with
// the game, the date and time, the file name, the card's numbers and the
// bank's history; every bet numbered and laid out several to a row; a
// closing row; and the guaranteed-prize text of the last full combination.
// Every line ends with CR LF.
//
// The listing is built in one pass into text of the exact size, or as a
// document whose rows are rendered from the bank when they are read
// (DocumentoBanco), with the same text: the window shows the document.

#include "banco_apostas.h"

#include <QDateTime>
#include <QString>

class DocumentoBanco;

// What the header and the footer take from the shared state.
struct DadosListagem {
    QString nomeJogo;
    QDateTime quando;
    QString nomeArquivo;         // NomeArquivoBanco
    QString dezenasEscolhidas;   // DezenasEscolhidas
    QString descricao;           // DescricaoBanco, its lines ending in CR LF
    QString estatistica;         // EstatisticaBanco
};

// ColunasLinha: bet cells a row by game (4, 4, 5, 1, 2; 1 for a name it does not know).
int ColunasLinha(const QString &nomeJogo);
// Digits of the numbering: 5, or 7 when the bank holds 100000 bets or more.
int DigitosNumeracao(qint32 apostas);
// Rows of bets, the closing row included: apostas / colunas + 1.
qint64 LinhasApostas(qint32 apostas, int colunas);
// Rows that hold a bet: apostas / colunas rounded up. The closing row counts
// only when a bet lies on it.
qint64 LinhasComApostas(qint32 apostas, int colunas);

// "Data: " & the system's short date & " " & the time.
QString TextoData(const QDateTime &quando);
// Lines 1 to 6: the header and the history, then the empty line.
QString CabecalhoListagem(const DadosListagem &dados);
// The two empty lines, the prize text, CR LF CR LF.
QString RodapeListagem(const DadosListagem &dados);

// The whole listing as one text, built in one pass.
QString ListagemBanco(const BancoApostas &banco, const DadosListagem &dados);
// The same listing as a document rendered from `banco` (which must outlive it).
void MontaDocumentoListagem(DocumentoBanco &documento, const BancoApostas &banco, const DadosListagem &dados);
