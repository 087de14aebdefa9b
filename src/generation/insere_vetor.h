#pragma once
// The insertion window: turns the rows of the work table left by a full
// combination or a complete closing into bets of the bank, with the card's
// fixed numbers merged in and, with "Auto-completar", random numbers added up
// to the game's bet size; each bet also becomes one line of the bank display,
// after a green header and before the optional hit-statistic text. It starts
// its work when it is first shown and closes itself when the work is done.

#include "estado.h"
#include "operacoes_principal.h"

#include <QDialog>
#include <array>
#include <span>

class QLabel;
class QPushButton;

class InsereVetor : public QDialog {
    Q_OBJECT
public:
    InsereVetor(Estado &estado, OperacoesPrincipal &principal, QWidget *pai = nullptr);
    ~InsereVetor() override;

    // The whole insertion.
    void InsereVetRes(qint16 k);
    // Appends row j of the work table as the next bet of the bank and
    // returns its TextoAposta.
    QString RetAposta(qint64 j, qint16 k);
    // The rejection test of auto-complete.
    bool DezenaRepetida(int x) const;
    void BtnCancelar_Click();

    bool InsercaoFeita() const { return insercaoFeita_; }
    qint16 TamApostaJogo() const { return tamApostaJogo_; }

    QLabel *LblCont = nullptr;
    QLabel *LblTotal = nullptr;
    QPushButton *BtnCancelar = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    void done(int resultado) override;
    void reject() override;

private:
    void Ativacao();
    // Builds bet j of the work table in the list (ascending when merged) and
    // returns how many numbers it holds.
    int MontaAposta(qint64 j, qint16 k);
    // Appends bet j of the work table to the bank (at most 81 numbers).
    void AcrescentaAposta(qint64 j, qint16 k);

    Estado &estado_;
    OperacoesPrincipal &principal_;
    bool insercaoFeita_ = false;
    bool ativada_ = false;
    qint16 tamApostaJogo_ = 0;
    qint16 maiorDezena_ = 0;
    // The numbers of the bet being built (the sorted list of the window).
    std::array<qint16, 200> lista_{};
    int tamanhoLista_ = 0;
};
