#pragma once
// The dialogs that run the first stage of a generation: "Combinações" for the
// full combination and the complete closing, "Combinações reduzidas" for the
// reduced combination. Each shows the parameters the main window set; its
// start button writes a history line, loads the card and runs the combiner
// (and, when asked, the hit statistic) with its progress bar, then closes.

#include "estado.h"
#include "operacoes_principal.h"

#include <QDialog>

class BarraProgresso;
class QCheckBox;
class QLabel;
class QPushButton;
class LacoEventos;

class Combinacoes : public QDialog {
    Q_OBJECT
public:
    Combinacoes(Estado &estado, OperacoesPrincipal &principal, QWidget *pai = nullptr);
    ~Combinacoes() override;

    void BtnIniciar_Click();
    void BtnCancelar_Click();

    QLabel *LblDezComb = nullptr;
    QLabel *LblDezCart = nullptr;
    QLabel *LblTotAp = nullptr;
    QLabel *LblValAp = nullptr;
    QCheckBox *ChkAuto = nullptr;
    QCheckBox *ChkEst = nullptr;
    BarraProgresso *Progresso = nullptr;
    QLabel *LblMensagem = nullptr;
    QPushButton *BtnIniciar = nullptr;
    QPushButton *BtnCancelar = nullptr;

protected:
    void reject() override;  // the close box and Esc count as "Cancelar"

private:
    Estado &estado_;
    OperacoesPrincipal &principal_;
};

class CombinacoesReduz : public QDialog {
    Q_OBJECT
public:
    // `garantia` and `acertar` are the texts of the main window's tier boxes.
    CombinacoesReduz(Estado &estado, OperacoesPrincipal &principal, const QString &garantia,
                     const QString &acertar, QWidget *pai = nullptr);
    ~CombinacoesReduz() override;

    void BtnIniciar_Click();
    void BtnCancelar_Click();

    QLabel *LblDezComb = nullptr;
    QLabel *LblDezApo = nullptr;
    QLabel *LblGarantia = nullptr;
    QLabel *LblAcertar = nullptr;
    BarraProgresso *Progresso = nullptr;
    QLabel *LblMensagem = nullptr;
    QPushButton *BtnIniciar = nullptr;
    QPushButton *BtnCancelar = nullptr;

protected:
    void reject() override;

private:
    Estado &estado_;
    OperacoesPrincipal &principal_;
};
