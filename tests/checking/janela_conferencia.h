#pragma once
// Fixture of the check window tests: the shared state set to a game, banks
// built by hand, the window opened as "Conferir banco" opens it, and its
// controls found by object name.

#include "caixa_rica.h"
#include "jogo_em_vigor.h"
#include "conf_apostas.h"
#include "estado.h"
#include "jogos.h"
#include "roteiro.h"
#include "twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

class JanelaConferencia : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (janela) {
            janela->hide();
            delete janela.data();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void Jogo(const QString &nomeJogo)
    {
        ASSERT_NE(PoeJogoEmVigor(estado, nomeJogo), nullptr);
    }

    // The card lists as the main window loads them: `escolhidos` chosen,
    // `fixos` fixed (in the result line only). VetEscolhidos holds every
    // chosen number, VetDezenas no more than the longest bet.
    void Cartela(const QList<int> &escolhidos, const QList<int> &fixos = {})
    {
        QList<int> todos = escolhidos + fixos;
        std::sort(todos.begin(), todos.end());
        estado.DezenasEscolhidas.clear();
        for (int n : todos)
            estado.DezenasEscolhidas += QString::number(n).rightJustified(2, u'0') + u' ';
        estado.VetEscolhidos.fill(-1);
        std::copy(escolhidos.begin(), escolhidos.end(), estado.VetEscolhidos.begin());
        const qsizetype quant = std::min<qsizetype>(escolhidos.size(), MaximoNumerosAposta);
        for (qsizetype p = 0; p < quant; ++p)
            estado.VetDezenas[size_t(p)] = QString::number(escolhidos[p]).rightJustified(2, u'0');
        estado.VetDezenas[size_t(quant)] = u"#"_s;
    }

    void Aposta(std::initializer_list<qint16> numeros)
    {
        estado.Banco.AcrescentaNumeros(std::span<const qint16>(numeros.begin(), numeros.size()));
    }

    // Opens the window as "Conferir banco" does: load, result, show.
    ConfApostas *Abre()
    {
        janela = new ConfApostas(estado);
        janela->CarregaResultado();
        janela->show();
        QApplication::setActiveWindow(janela);
        QCoreApplication::processEvents();
        return janela;
    }

    template <typename T>
    T *Controle(const QString &nome)
    {
        T *c = janela ? janela->findChild<T *>(nome) : nullptr;
        EXPECT_NE(c, nullptr) << "sem controle " << nome.toStdString();
        return c;
    }

    // "Iniciar conferência", its closing message answered.
    void Confere()
    {
        RoteiroMensagens roteiro;
        roteiro.Espera(Mensagens::Estilo::Informacao, u"Conferência concluída!"_s);
        QTest::mouseClick(Controle<QPushButton>(u"BtnIniciar"_s), Qt::LeftButton);
    }

    QString Relatorio() { return Controle<CaixaRica>(u"RTFConf"_s)->Texto(); }

    // Lets a closed window go.
    static void Recolhe() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    Estado estado;
    QPointer<ConfApostas> janela;
};
