#pragma once
// RelatorioConferencia: what the bank-check window and the test-draw
// statistic window share. The report box and its writers, the
// minimum points, the title and status lines, the buttons to print and to
// close, the point counting against the window's result or the test draw,
// the test draw itself, and the resize rule.
//
// The report is a virtualised document: literal coloured runs plus ranges
// of report lines rendered from (bet, points), so a report of millions of
// lines costs a few bytes per listed bet. Its lines are rendered from the
// bank as the report read it: from the first run on, the window keeps a copy
// of the bank that shares its storage until the bank changes, so a report
// left open never shows bets the bank no longer has. Before a run nothing is
// kept, so a window merely left open costs the bank nothing.
//
// The report box is read-only; its text can be selected and copied.

#include "banco_apostas.h"
#include "documento_banco.h"
#include "estado.h"
#include "fecho_adiado.h"
#include "pontos.h"

#include <QDialog>
#include <vector>

class CaixaRica;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class RelatorioConferencia : public QDialog {
    Q_OBJECT
public:
    ~RelatorioConferencia() override;

    // Points of bet g against the window's result / the last test draw.
    qint16 RetPontos(qint32 g) const;
    qint16 RetPontos2(qint32 g) const;
    // Bet g as TextoAposta.
    QString RetApostaVetBan(qint32 g) const;
    // Appends the report line of bet g with its points.
    void InsereRTF(qint32 g, qint16 pontos);
    // Appends green text, bold when asked.
    void EscreveRTF(const QString &texto, bool negrito);
    // Whether n is already in the test draw being built.
    bool TestaRepVAleat(qint16 n) const;

    void BtnImprimir_Click();
    void BtnCancelar_Click();
    void Form_Resize();

    // The minimum points: Val of TxtPontos.
    double MinimoPontos() const;
    // The report and the bank it reads: the bank as the last run took it,
    // or the bank itself before any run.
    DocumentoBanco &Relatorio() { return relatorio_; }
    const BancoApostas &BancoDoRelatorio() const { return copiaFeita_ ? banco_ : estado_.Banco; }
    // Listed bets per points value in the current run (entries 0 to 100 at least).
    const std::vector<qint64> &TotPontos() const { return totPontos_; }
    bool Trabalhando() const { return fecho_.Ocupado(); }

    CaixaRica *RTFConf = nullptr;
    QGroupBox *FraConf = nullptr;
    QLabel *LblTitulo = nullptr;
    QLabel *LblMensagem = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *TxtPontos = nullptr;
    QPushButton *BtnImprimir = nullptr;
    QPushButton *BtnCancelar = nullptr;
    QLabel *Image1 = nullptr;

protected:
    // `nome`: the window's name; `textoLabel4`: the text before the minimum.
    RelatorioConferencia(Estado &estado, const QString &nome, const QString &textoLabel4, QWidget *pai);

    // The window's own start button, in its place in the frame.
    QPushButton *CriaBotaoInicio(const QString &texto, const QString &nome);
    // The minimum of the game in force ("4", "3", "0", "11").
    static QString MinimoDoJogo(const QString &nomeJogo);
    // Draws a new test draw into the shared VetAleat.
    void SorteiaVetAleat();
    // Starts a new report: the box emptied, the bank taken as it is now.
    void NovoRelatorio();
    // Takes the bank as it is now for the report, unless a run took it.
    void GaranteCopia();
    // A run the memory could not hold: the report emptied and shown, the
    // status line cleared, and the memory message for `acao`.
    void RelatorioSemMemoria(const QString &acao);
    // The window's result, against which RetPontos counts.
    void DefineResultado(const SorteioPontos &resultado) { resultado_ = resultado; }
    const SorteioPontos &Resultado() const { return resultado_; }

    // While a run goes on the window cannot be closed: a close asked for
    // meanwhile is done when the run ends.
    class Trabalho {
    public:
        explicit Trabalho(RelatorioConferencia &janela);
        ~Trabalho();
        Trabalho(const Trabalho &) = delete;
        Trabalho &operator=(const Trabalho &) = delete;

    private:
        RelatorioConferencia &janela_;
        // A run is a command under way for the main window too.
        ComandoEmAndamento comando_;
        FechoAdiado::Trabalho ocupacao_;
    };

    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void reject() override;

    Estado &estado_;
    std::vector<qint64> totPontos_ = std::vector<qint64>(101, 0);
    qint16 QuantAleat = 0;
    QPushButton *botaoInicio_ = nullptr;

private:
    BancoApostas banco_;
    DocumentoBanco relatorio_;
    SorteioPontos resultado_;
    bool copiaFeita_ = false;
    FechoAdiado fecho_;
};
