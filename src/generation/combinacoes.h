#pragma once
// The dialogs that run the first stage of a generation: "Combinações" for the
// full combination and the complete closing, "Combinações reduzidas" for the
// reduced combination. Each shows the parameters the main window set; its
// start button writes a history line, loads the card and runs the combiner
// (and, when asked, the hit statistic) with its progress bar, then closes.

#include "combinador.h"
#include "estado.h"
#include "eventos.h"
#include "operacoes_principal.h"

#include <QDialog>
#include <memory>

class BarraProgresso;
class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;

// What both dialogs share: the parameter grid, the progress bar, the status
// line, the two buttons, Cancel, and the run of the combiner.
class DialogoCombinacao : public QDialog {
    Q_OBJECT
public:
    void BtnCancelar_Click();

    BarraProgresso *Progresso = nullptr;
    QLabel *LblMensagem = nullptr;
    QPushButton *BtnIniciar = nullptr;
    QPushButton *BtnCancelar = nullptr;

protected:
    DialogoCombinacao(Estado &estado, OperacoesPrincipal &principal, const QString &nome, const QString &titulo,
                      QWidget *pai);
    void reject() override;  // the close box and Esc count as "Cancelar"

    // A bold value label of the grid, named `nome`, after its caption in row `linha`.
    QLabel *Valor(const QString &nome, const QString &legenda, int linha);
    // Announces `unidades` units of work with `mensagem` and lets it show.
    void Anuncia(qint64 unidades, const QString &mensagem);
    // The engines' link to this dialog: the bar follows them, the event loop
    // runs on its time budget, and the cancel flag stops them.
    ::Progresso ProgressoDaJanela();
    // Runs the combiner over the generation parameters. A failure shows its
    // message and closes the dialog as cancelled; a Cancel during the run
    // leaves the cancel flag set. True when the rows are all there.
    bool RodaCombinador(const OpcoesCombina &opcoes);
    // The end of a run the memory could not hold: the failure message, the
    // table released, Cancelado set and the dialog closed; no bets.
    void FalhaMemoria();
    // Whether the run goes on (no Cancel came).
    bool Continua() const { return !estado_.Cancelado; }
    // The run ended well: the status line is emptied and the dialog closes.
    void Conclui();

    Estado &estado_;
    OperacoesPrincipal &principal_;
    QGridLayout *grade_ = nullptr;
    std::unique_ptr<LacoEventos> laco_;
};

class Combinacoes : public DialogoCombinacao {
    Q_OBJECT
public:
    Combinacoes(Estado &estado, OperacoesPrincipal &principal, QWidget *pai = nullptr);
    ~Combinacoes() override;

    void BtnIniciar_Click();

    QLabel *LblDezComb = nullptr;
    QLabel *LblDezCart = nullptr;
    QLabel *LblTotAp = nullptr;
    QLabel *LblValAp = nullptr;
    QCheckBox *ChkAuto = nullptr;
    QCheckBox *ChkEst = nullptr;
};

class CombinacoesReduz : public DialogoCombinacao {
    Q_OBJECT
public:
    // `garantia` and `acertar` are the texts of the main window's tier boxes.
    CombinacoesReduz(Estado &estado, OperacoesPrincipal &principal, const QString &garantia,
                     const QString &acertar, QWidget *pai = nullptr);
    ~CombinacoesReduz() override;

    void BtnIniciar_Click();

    QLabel *LblDezComb = nullptr;
    QLabel *LblDezApo = nullptr;
    QLabel *LblGarantia = nullptr;
    QLabel *LblAcertar = nullptr;
};
