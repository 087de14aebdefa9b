#pragma once
// Estatisticas: the hit statistic over random test draws. Asks how many test
// contests to simulate, draws that many random results of the game in force,
// counts for each one the bets that reach the minimum points, and writes a
// report per test draw and a summary over all of them. Modal; changes neither
// the bank nor the card.
//
// Every counter is 64-bit, so large banks are counted exactly; an answer
// beyond the 16-bit range of the count of draws (above 32767), or that is not
// a finite number, is refused with "Quantidade inválida!" and the report
// stays as it was.

#include "relatorio_conferencia.h"

#include <functional>
#include <vector>

class Estatisticas : public RelatorioConferencia {
    Q_OBJECT
public:
    // How the window asks for the number of draws: puts the prompt and the
    // default into TextoPergunta and TextoEntrada, shows the text-input
    // dialog modally and returns TextoEntrada as it left it.
    using Pergunta = std::function<QString(Estado &, const QString &pergunta, const QString &padrao, QWidget *pai)>;

    Estatisticas(Estado &estado, Pergunta pergunta, QWidget *pai = nullptr);
    ~Estatisticas() override;

    void BtnEstatistica_Click();

    // The last run's figures.
    qint16 NumTestes() const { return numTestes_; }
    const std::vector<qint64> &TotGeral() const { return totGeral_; }
    qint64 TestesPontuados() const { return testesPontuados_; }

    QPushButton *BtnEstatistica = nullptr;

private:
    // The test draws and their report.
    void FazEstatistica();

    Pergunta pergunta_;
    qint16 numTestes_ = 0;
    std::vector<qint64> totGeral_ = std::vector<qint64>(101, 0);
    qint64 testesPontuados_ = 0;
};

// The prompt of the question.
QString TextoPerguntaTestes();
