#include "janela.h"

#include "caixa_rica.h"
#include "conf_apostas.h"
#include "roteiro.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

class Conferencia : public JanelaPrincipal {
protected:
    void Marca(std::initializer_list<int> numeros)
    {
        for (int n : numeros)
            ClicaNumero(n - estado.MenorDezena);
    }
    void Aposta(std::initializer_list<qint16> numeros)
    {
        estado.Banco.AcrescentaNumeros(std::span<const qint16>(numeros.begin(), numeros.size()));
    }
    QString Relatorio(ConfApostas *c) { return c->findChild<CaixaRica *>(u"RTFConf"_s)->Texto(); }
    void Confere(ConfApostas *c)
    {
        RoteiroMensagens roteiro;
        roteiro.Espera(Mensagens::Estilo::Informacao, u"Conferência concluída!"_s);
        c->findChild<QPushButton *>(u"BtnIniciar"_s)->click();
    }
    static void Recolhe() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

}  // namespace

TEST_F(Conferencia, ConferirBancoAbreUmaJanelaSoERecarregaOResultado)
{
    ASSERT_EQ(estado.NomeJogo, u"MEGA-SENA"_s);
    Aposta({1, 2, 3, 4, 5, 6});
    Aposta({7, 8, 9, 10, 11, 12});
    Marca({1, 2, 3, 4});
    Clica(janela->BtnConferir);
    QPointer<ConfApostas> conf = janela->JanelaConferencia();
    ASSERT_FALSE(conf.isNull());
    EXPECT_TRUE(conf->isVisible());
    EXPECT_FALSE(conf->isModal());
    EXPECT_EQ(conf->objectName(), u"ConfApostas"_s);
    Confere(conf);
    EXPECT_TRUE(Relatorio(conf).contains(u"Resultado: 01 02 03 04 \r\n"_s));
    EXPECT_TRUE(Relatorio(conf).contains(u"00001)   01 02 03 04 05 06    4 pontos\r\n"_s));

    // The minimum typed stays: a second press only reloads the result.
    conf->findChild<QLineEdit *>(u"TxtPontos"_s)->setText(u"2"_s);
    Marca({7, 8});
    QApplication::setActiveWindow(janela.get());
    Clica(janela->BtnConferir);
    QCoreApplication::processEvents();
    EXPECT_EQ(janela->JanelaConferencia(), conf.data());
    EXPECT_EQ(janela->findChildren<ConfApostas *>().size(), 1);
    EXPECT_EQ(conf->findChild<QLineEdit *>(u"TxtPontos"_s)->text(), u"2"_s);
    Confere(conf);
    EXPECT_TRUE(Relatorio(conf).contains(u"Resultado: 01 02 03 04 07 08 \r\n"_s));
    EXPECT_TRUE(Relatorio(conf).contains(u"00002)   07 08 09 10 11 12    2 pontos\r\n"_s));

    // A card emptied in between: the next press closes it with the message.
    {
        RoteiroMensagens roteiro;
        roteiro.Espera(Mensagens::Estilo::Exclamacao, u"Informe o resultado na seção \"Escolha de números\""_s);
        janela->LimpaNumeros();
        QApplication::setActiveWindow(janela.get());
        Clica(janela->BtnConferir);
        QCoreApplication::processEvents();
        Recolhe();
    }
    EXPECT_TRUE(conf.isNull());
    EXPECT_EQ(janela->JanelaConferencia(), nullptr);
}

TEST_F(Conferencia, ResultadoEPontosVemDoMesmoCarregamentoDaCartela)
{
    Aposta({1, 2, 3, 10, 20, 30});
    Aposta({40, 41, 42, 43, 44, 45});
    janela->ChkFixar->setChecked(true);
    Marca({30});
    janela->ChkFixar->setChecked(false);
    Marca({1, 2, 3});
    Clica(janela->BtnConferir);
    QPointer<ConfApostas> conf = janela->JanelaConferencia();
    ASSERT_FALSE(conf.isNull());
    // Another command reloads the card lists with another card meanwhile.
    janela->LimpaNumeros();
    Marca({40, 41, 42, 43});
    janela->CarregaNumeros();
    janela->CarregaVetDezenas();
    conf->findChild<QLineEdit *>(u"TxtPontos"_s)->setText(u"0"_s);
    Confere(conf);
    // The fixed 30 is in the result line but scores nothing.
    EXPECT_TRUE(Relatorio(conf).contains(u"Resultado: 01 02 03 30 \r\n\r\n"
                                         u"00001)   01 02 03 10 20 30    3 pontos\r\n"
                                         u"00002)   40 41 42 43 44 45    0 ponto\r\n"_s));
}

TEST_F(Conferencia, FecharAJanelaPrincipalFechaAConferencia)
{
    Marca({5});
    Clica(janela->BtnConferir);
    QPointer<ConfApostas> conf = janela->JanelaConferencia();
    ASSERT_FALSE(conf.isNull());
    EXPECT_TRUE(janela->close());
    Recolhe();
    EXPECT_TRUE(conf.isNull() || !conf->isVisible());
}

TEST_F(Conferencia, ConferirLogoDepoisDeFecharAbreUmaJanelaNova)
{
    Marca({5});
    Clica(janela->BtnConferir);
    QPointer<ConfApostas> primeira = janela->JanelaConferencia();
    ASSERT_FALSE(primeira.isNull());
    primeira->findChild<QPushButton *>(u"BtnCancelar"_s)->click();
    // Pressed again before the closed window is gone: a new one opens.
    Clica(janela->BtnConferir);
    QPointer<ConfApostas> segunda = janela->JanelaConferencia();
    ASSERT_FALSE(segunda.isNull());
    EXPECT_NE(segunda.data(), primeira.data());
    EXPECT_TRUE(segunda->isVisible());
    Recolhe();
    EXPECT_TRUE(primeira.isNull());
    ASSERT_FALSE(segunda.isNull());
    EXPECT_TRUE(segunda->isVisible());
}

TEST_F(Conferencia, CemNumerosDaLotomaniaNoResultadoPontuamTodos)
{
    janela->MenuLotomania->trigger();  // empty bank: no question
    ASSERT_EQ(estado.NomeJogo, u"LOTOMANIA"_s);
    Aposta({0, 40, 81});
    Aposta({81, 99});
    for (int i = 0; i <= 99; ++i)
        ClicaNumero(i);
    Clica(janela->BtnConferir);
    QPointer<ConfApostas> conf = janela->JanelaConferencia();
    ASSERT_FALSE(conf.isNull());
    Confere(conf);
    // Every number of the result line scores, 81 to 99 and 00 too.
    EXPECT_TRUE(Relatorio(conf).contains(u"Resultado: 00 01 02 "_s));
    EXPECT_TRUE(Relatorio(conf).contains(u" 97 98 99 \r\n\r\n00001)   00 40 81    3 pontos\r\n"
                                         u"00002)   81 99    2 pontos\r\n"_s));
}
