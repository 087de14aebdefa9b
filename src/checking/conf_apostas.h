#pragma once
// ConfApostas: the bank check. The player marks a contest's result on the
// card and presses "Conferir banco"; this window lists every bet that reaches
// the minimum points, with its points, and ends with the count of listed bets
// per points value. It stays open beside the main window (modeless), one at
// a time.
//
// The result checked and the result line shown are both taken from the card
// when "Conferir banco" loads it (CarregaResultado), so nothing done in the
// main window afterwards can make the report show one result and score
// another. A result is a draw, not a bet: every chosen number of the card
// is scored, all 100 of Lotomania too, although the list of chosen numbers
// kept for bets (VetDezenas) stops at the longest bet.

#include "relatorio_conferencia.h"

class ConfApostas : public RelatorioConferencia {
    Q_OBJECT
public:
    // Loads the window: the minimum of the game in force, the reminder of
    // the second draw for Dupla Sena, the title.
    ConfApostas(Estado &estado, QWidget *pai = nullptr);
    ~ConfApostas() override;

    // Takes the result from the card lists the main window has just loaded:
    // the chosen numbers (VetEscolhidos) scored, the result line
    // (DezenasEscolhidas) shown.
    void CarregaResultado();
    // The activate check: with no result, asks for one and closes. Shown once
    // per activation, never again while its message is up.
    void Form_Activate();
    void BtnIniciar_Click();

    QString DezenasDoResultado() const { return dezenasEscolhidas_; }

    QPushButton *BtnIniciar = nullptr;

protected:
    bool event(QEvent *e) override;

private:
    // The check and its report.
    void Confere();

    bool temResultado_ = false;
    QString dezenasEscolhidas_;
    bool avisando_ = false;
};

// The message of the activate check.
QString TextoInformeResultado();
