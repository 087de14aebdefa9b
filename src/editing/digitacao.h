#pragma once
// The window "Digitação de apostas", open beside the main window: the player
// types the numbers of one bet into a row of boxes, puts the bet on a list,
// repeats, may delete lines of the list, and inserts the listed bets into the
// bank in the order typed.

#include "estado.h"
#include "operacoes_principal.h"

#include <QWidget>
#include <array>

class BotaoComando;
class CaixaRascunho;
class QLineEdit;
class QListWidget;

class Digitacao : public QWidget {
    Q_OBJECT
public:
    Digitacao(Estado &estado, OperacoesPrincipal &principal, QWidget *pai = nullptr);
    ~Digitacao() override;

    void AtualizaCaixas();
    void LimpaCaixas();
    void InsereRascunhoBanco();
    bool TestaVazio() const;
    bool TestaRepeticao(const QString &t, qint16 k) const;

    void BtnInserir_Click();
    void BtnExcluir_Click();
    void BtnInserirBanco_Click();
    void BtnSair_Click();

    qint16 CaixaAtual() const { return caixaAtual_; }
    bool Avisado() const { return avisado_; }
    // The numbers of listed bet i, as stored in the bank.
    QStringList ApostaListada(int i) const;

    QLineEdit *TxtQNum = nullptr;
    std::array<QLineEdit *, 60> TxtNum{};
    QListWidget *LstApostas = nullptr;
    BotaoComando *BtnInserir = nullptr;
    BotaoComando *BtnExcluir = nullptr;
    BotaoComando *BtnInserirBanco = nullptr;
    BotaoComando *BtnSair = nullptr;
    CaixaRascunho *RTFRascunho = nullptr;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    // The texts of the active boxes, in box order.
    QStringList TextosAtivos() const;
    // Writes every active box's number with two digits.
    void FormataCaixas();
    // Formats every active box and looks for a repeated number: the box that
    // repeats an earlier one is emptied and given the focus after one
    // "Número Repetido!". True when a repeat was found.
    bool VerificaSaida();
    void EntradaCaixa(int i, Qt::FocusReason motivo);

    Estado &estado_;
    OperacoesPrincipal &principal_;
    qint16 caixaAtual_ = 0;
    bool avisado_ = false;
};
