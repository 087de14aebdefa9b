// Closing the main window while a command runs: the close waits for the
// command (whose windows live on its handler's stack), stops the work that
// has a Cancel as its Cancel would, and then comes again as a normal close,
// with its offer to save.

#include "janela_banco.h"

#include "aleatorio.h"
#include "apresenta.h"
#include "caixa_rica.h"
#include "conf_apostas.h"
#include "pasta_programa.h"
#include "semente_fixa.h"
#include "texto_numero.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;
using Mensagens::Estilo;
using Mensagens::Resposta;

namespace {

const QString PerguntaSalvar = u"Deseja salvar as apostas atuais?"_s;

// Points the program's folder at a test folder while it lives (the closing
// deletes a file there).
struct PastaProgramaDeTeste {
    explicit PastaProgramaDeTeste(const QString &pasta) { DefinePastaPrograma(pasta); }
    ~PastaProgramaDeTeste() { DefinePastaPrograma(QString()); }
};

// What a close of the main window met when it was asked for.
struct Pedido {
    bool feito = false;
    qint32 comandos = 0;     // commands under way then
    bool aceito = true;      // what close() answered
    bool visivel = false;    // the window right after it
};

// Runs `acao` once, from the event processing that the work of the window
// named `nome` does first after it shows: the call is posted behind the
// start that the window posts for itself when it shows.
class AoTrabalhar : public QObject {
public:
    AoTrabalhar(const QString &nome, std::function<void()> acao) : nome_(nome), acao_(std::move(acao))
    {
        qApp->installEventFilter(this);
    }
    ~AoTrabalhar() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Show && objeto->objectName() == nome_ && acao_) {
            auto acao = std::move(acao_);
            acao_ = nullptr;
            // Posted twice: the first call runs before the window's own start
            // (posted after this event), the second behind it.
            QMetaObject::invokeMethod(
                this, [this, acao] { QMetaObject::invokeMethod(this, acao, Qt::QueuedConnection); },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QString nome_;
    std::function<void()> acao_;
};

class Fechar : public JanelaBanco {
protected:
    void SetUp() override
    {
        JanelaBanco::SetUp();
        programa_ = std::make_unique<PastaProgramaDeTeste>(pasta.path());
    }
    void TearDown() override
    {
        programa_.reset();
        JanelaBanco::TearDown();
    }

    void Escolhe(int de, int ate)
    {
        for (int n = de; n <= ate; ++n)
            ClicaNumero(n - estado.MenorDezena);
    }

    // Asks the main window to close, as its close box does, and notes what
    // the close met.
    void Fecha()
    {
        pedido.feito = true;
        pedido.comandos = estado.ComandosEmAndamento;
        pedido.aceito = janela->close();
        pedido.visivel = janela->isVisible();
    }
    // The same, posted: the next event processing handles it.
    void PedeFechar()
    {
        QMetaObject::invokeMethod(janela.get(), [this] { Fecha(); }, Qt::QueuedConnection);
    }
    // The combination dialog starts its run with a close posted before: the
    // run's first event processing handles it.
    void CombinaFechandoNoInicio()
    {
        AoAbrir(u"Combinacoes"_s, [this](QDialog *d) {
            PedeFechar();
            d->findChild<QPushButton *>(u"BtnIniciar"_s)->click();
        });
    }
    // Closes from inside the work once the display shows `apostas` bet lines
    // or more: the writer of the display is the work itself.
    void FechaComApostasNaExibicao(qint32 apostas)
    {
        auto *contexto = new QObject(janela.get());
        QObject::connect(janela->TxtBanco->Documento(), &DocumentoBanco::Alterado, contexto,
                         [this, contexto, apostas] {
                             if (pedido.feito || estado.QuantApostas() < apostas)
                                 return;
                             Fecha();
                             contexto->deleteLater();
                         });
    }

    // The close came while the command ran and left the window open.
    void ConfereAdiado() const
    {
        ASSERT_TRUE(pedido.feito) << "o fechamento não foi pedido";
        EXPECT_GT(pedido.comandos, 0) << "o fechamento não veio durante o comando";
        EXPECT_FALSE(pedido.aceito);
        EXPECT_TRUE(pedido.visivel);
    }

    // The command has returned: the window is still open, its close waiting;
    // the close then comes by itself, offering to save when `pergunta`
    // (answered `resposta`).
    void ConfereFechamentoDepois(bool pergunta, Resposta resposta = Resposta::Nao)
    {
        ConfereAdiado();
        EXPECT_EQ(estado.ComandosEmAndamento, 0);
        EXPECT_TRUE(janela->isVisible());
        EXPECT_TRUE(janela->FechamentoPendente());
        RoteiroMensagens roteiro;
        if (pergunta)
            roteiro.Espera(Estilo::SimNao, PerguntaSalvar, resposta);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !janela->isVisible(); }, 10000));
        EXPECT_TRUE(roteiro.Cumprido());
        EXPECT_EQ(roteiro.Mostradas().size(), pergunta ? 1u : 0u);
        EXPECT_FALSE(janela->FechamentoPendente());
    }

    // The display holds the header, then one line per bet of the bank from
    // 00001, then `fim`.
    void ConfereExibicaoDoBanco(const QString &fim)
    {
        QString esperado = janela->CabecalhoBanco();
        for (qint32 b = 0; b < estado.QuantApostas(); ++b)
            esperado += Format(qint64(b) + 1, 5) + u")   "_s + estado.Banco.TextoAposta(b) + u"\r\n"_s;
        EXPECT_EQ(TextoBanco(), esperado + fim);
    }

    Pedido pedido;

private:
    std::unique_ptr<PastaProgramaDeTeste> programa_;
};

}  // namespace

TEST_F(Fechar, NaCombinacaoCancelaOCombinadorEDepoisFecha)
{
    AcrescentaApostas(3);
    const BancoApostas antes = estado.Banco;
    const QString exibicao = TextoBanco();
    Escolhe(1, 20);
    VigiaJanelas vigia;
    CombinaFechandoNoInicio();
    janela->BtnIniciar->click();

    // Cancelled as by its Cancel: no question about clearing the bank, no
    // insertion, the rows released, the bank as it was.
    EXPECT_FALSE(vigia.Mostrada(u"InsereVetor"_s));
    EXPECT_TRUE(estado.Cancelado);
    EXPECT_EQ(estado.VetRes.Gravadas(), 0);
    EXPECT_EQ(estado.Banco, antes);
    EXPECT_EQ(TextoBanco(), exibicao);
    EXPECT_TRUE(estado.DescricaoBanco.endsWith(u": Combinação de 20 números  de 06 em 06\r\n"_s));
    ConfereFechamentoDepois(true);
    EXPECT_EQ(estado.Banco, antes);
}

TEST_F(Fechar, NoFechamentoCancelaELimpaACartelaComoOCancelar)
{
    const int terno = janela->CmbFecha->findText(u"Terno"_s);
    ASSERT_GE(terno, 0);
    janela->CmbFecha->setCurrentIndex(terno);
    VigiaJanelas vigia;
    CombinaFechandoNoInicio();
    janela->BtnFechar->click();

    EXPECT_FALSE(vigia.Mostrada(u"InsereVetor"_s));
    EXPECT_TRUE(estado.Banco.Vazio());
    EXPECT_TRUE(TextoBanco().isEmpty());
    EXPECT_EQ(estado.VetRes.Gravadas(), 0);
    EXPECT_FALSE(estado.FechamentoCompleto);
    EXPECT_EQ(janela->ContaNumeros(), 0);
    // An empty display: nothing to offer to save.
    ConfereFechamentoDepois(false);
}

TEST_F(Fechar, NaInsercaoParaComoOCancelarEOJogadorSalvaDepois)
{
    Escolhe(1, 12);
    ClicaAoAbrir(u"Combinacoes"_s, u"BtnIniciar"_s);
    // The close comes while the first bet is written; the insertion looks at
    // the flag every 13 bets.
    FechaComApostasNaExibicao(1);
    janela->BtnIniciar->click();

    ASSERT_EQ(estado.QuantApostas(), 13);
    EXPECT_EQ(estado.Banco.TextoAposta(0), u"01 02 03 04 05 06 "_s);
    EXPECT_EQ(estado.Banco.TextoAposta(12), u"01 02 03 04 06 12 "_s);
    ConfereExibicaoDoBanco(u"\r\n"_s);
    EXPECT_EQ(estado.VetRes.Gravadas(), 0);
    EXPECT_TRUE(janela->TxtBanco->isVisibleTo(janela.get()));

    // Yes to the offer to save: the bank of the 13 bets is written.
    const QString caminho = Caminho(u"fechando.Apo"_s);
    RoteiroArquivos arquivos;
    arquivos.Escolhe(caminho);
    ConfereFechamentoDepois(true, Resposta::Sim);
    EXPECT_TRUE(arquivos.Cumprido());
    const auto registros = Registros(LeBytes(caminho));
    ASSERT_EQ(registros.size(), 16u);
    EXPECT_EQ(registros[6], QByteArray(" 13"));
    EXPECT_TRUE(registros[5].startsWith("010203040506#010203040507#"));
    EXPECT_EQ(registros[5].count('#'), 13);
}

TEST_F(Fechar, NaReducaoCancelaEDeixaSoOCabecalho)
{
    Escolhe(1, 14);
    janela->CmbGarantia->setCurrentText(u"Quadra"_s);
    janela->TxtDezAp2->setText(u"07"_s);
    ClicaAoAbrir(u"CombinacoesReduz"_s, u"BtnIniciar"_s);
    AoTrabalhar fecha(u"InsereVetorReduz"_s, [this] { Fecha(); });
    janela->BtnReduz->click();

    EXPECT_TRUE(estado.Banco.Vazio());
    EXPECT_EQ(TextoBanco(), janela->CabecalhoBanco());
    EXPECT_FALSE(estado.ReduzEmAndamento);
    EXPECT_EQ(estado.VetRes.Gravadas(), 0);
    ConfereFechamentoDepois(true);
}

TEST_F(Fechar, NaSuperReducaoNadaChegaAoBanco)
{
    for (int n : {3, 8, 15, 21, 27, 33, 40, 52})
        ClicaNumero(n - 1);
    janela->ChkReduzir->setChecked(true);
    janela->CmbGarantia->setCurrentText(u"Quadra"_s);
    janela->CmbAcertar->setCurrentText(u"4"_s);
    AoTrabalhar fecha(u"CombSuperReduz"_s, [this] { Fecha(); });
    janela->BtnReduz->click();

    EXPECT_TRUE(estado.Banco.Vazio());
    EXPECT_TRUE(TextoBanco().isEmpty());
    ConfereFechamentoDepois(false);
}

TEST_F(Fechar, NaEliminacaoElaTerminaEODisplayEReescrito)
{
    AcrescentaApostas(40);
    const BancoApostas antes = estado.Banco;
    SementeFixa semente(7);
    AoAbrir(u"Eliminar"_s, [this](QDialog *d) {
        d->findChild<QLineEdit *>(u"TxtQuant"_s)->setText(u"2"_s);
        // Handled where the work shows its last count, before the display
        // is rewritten.
        PedeFechar();
        d->findChild<QPushButton *>(u"BtnIniciar"_s)->click();
    });
    janela->BtnEliminar->click();

    // No Cancel: every bet lost two of its numbers, in their order.
    ASSERT_EQ(estado.QuantApostas(), 40);
    for (qint32 b = 0; b < 40; ++b) {
        ASSERT_EQ(estado.Banco.Tamanho(b), 4) << b;
        qsizetype j = 0;
        for (qsizetype i = 0; i < 4; ++i) {
            while (j < 6 && antes.Numero(b, j) != estado.Banco.Numero(b, i))
                ++j;
            EXPECT_LT(j, 6) << "aposta " << b;
            ++j;
        }
    }
    EXPECT_TRUE(estado.DescricaoBanco.endsWith(u": Eliminação de números\r\n"_s));
    ConfereExibicaoDoBanco(u"\r\n\r\n"_s);
    ConfereFechamentoDepois(true);
}

TEST_F(Fechar, NaConferenciaElaTerminaEAJanelaDelaFechaJunto)
{
    AcrescentaApostas(20);
    Marca({1, 2, 3, 4});
    Clica(janela->BtnConferir);
    QPointer<ConfApostas> conf = janela->JanelaConferencia();
    ASSERT_FALSE(conf.isNull());
    {
        RoteiroMensagens roteiro;
        roteiro.Espera(Estilo::Informacao, u"Conferência concluída!"_s);
        // Handled at the run's only event processing, before the report.
        PedeFechar();
        conf->findChild<QPushButton *>(u"BtnIniciar"_s)->click();
        EXPECT_TRUE(roteiro.Cumprido());
    }
    ASSERT_FALSE(conf.isNull());
    const QString relatorio = conf->findChild<CaixaRica *>(u"RTFConf"_s)->Texto();
    EXPECT_TRUE(relatorio.contains(u"Resultado: 01 02 03 04 \r\n"_s));
    EXPECT_TRUE(relatorio.contains(u"00001)   01 02 03 04 05 11    4 pontos\r\n"_s)) << relatorio.toStdString();
    EXPECT_TRUE(conf->isVisible());
    ConfereFechamentoDepois(true);
    EXPECT_TRUE(conf.isNull() || !conf->isVisible());
}

TEST_F(Fechar, NaEstatisticaElaTerminaEAJanelaDelaFechaAoFim)
{
    AcrescentaApostas(10);
    QString relatorio;
    bool visivelAoFim = true;
    AoAbrir(u"Estatisticas"_s, [&](QDialog *d) {
        d->findChild<QLineEdit *>(u"TxtPontos"_s)->setText(u"0"_s);
        // The close comes while the run asks how many draws to make.
        AoAbrir(u"EntraTexto"_s, [this](QDialog *e) {
            Fecha();
            e->findChild<QLineEdit *>(u"TxtTexto"_s)->setText(u"3"_s);
            e->findChild<QPushButton *>(u"BtnOK"_s)->click();
        });
        RandomizeCom(1);
        d->findChild<QPushButton *>(u"BtnEstatistica"_s)->click();
        relatorio = d->findChild<CaixaRica *>(u"RTFConf"_s)->Texto();
        visivelAoFim = d->isVisible();
    });
    Clica(janela->CommandButton2);

    // The run went to its end; then its window closed, not before.
    EXPECT_TRUE(relatorio.contains(u"Total de testes:  3\r\nTotal de testes pontuados:  3\r\n"_s))
        << relatorio.toStdString();
    EXPECT_FALSE(visivelAoFim);
    EXPECT_EQ(estado.QuantApostas(), 10);
    ConfereFechamentoDepois(true);
}

// A command's window that waits for the player is closed as by its close
// box, the command ends, and the main window closes.
TEST_F(Fechar, JanelaQueEsperaOJogadorFechaComoPeloBotaoDeFechar)
{
    const struct {
        const char *nome;
        std::function<void(Varimbo &)> comando;
    } casos[] = {
        {"Combinacoes", [](Varimbo &j) { j.BtnIniciar_Click(); }},
        {"Eliminar", [](Varimbo &j) { j.BtnEliminar_Click(); }},
        {"Filtrar", [](Varimbo &j) { j.BtnFiltrar_Click(); }},
        {"SortComb", [](Varimbo &j) { j.PicSort1_Click(); }},
        {"Estatisticas", [](Varimbo &j) { j.CommandButton2_Click(); }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        Reinicia();
        pedido = Pedido();
        AcrescentaApostas(5);
        Escolhe(1, 8);
        const BancoApostas antes = estado.Banco;
        bool fechouAJanela = false;
        AoAbrir(QString::fromLatin1(c.nome), [&](QDialog *d) {
            Fecha();
            fechouAJanela = !d->isVisible();
        });
        c.comando(*janela);
        EXPECT_TRUE(fechouAJanela);
        EXPECT_EQ(estado.Banco, antes);
        ConfereFechamentoDepois(true);
    }
}

// Through the splash, as the program starts: the main window is not deleted
// by its close, whenever that close comes; it goes with the splash.
TEST(FecharApresentacao, AJanelaPrincipalSoSaiComAApresentacaoMesmoFechadaNumComando)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    PastaProgramaDeTeste programa(pasta.path());
    Estado estado;
    QPointer<Varimbo> principal;
    {
        Apresenta apresenta(estado);
        apresenta.show();
        QTest::mouseClick(apresenta.BtnEntrar, Qt::LeftButton);
        principal = apresenta.JanelaPrincipal();
        ASSERT_TRUE(principal);
        principal->Timer1->stop();
        QTest::mouseClick(principal->Num[0], Qt::LeftButton);
        estado.Banco.AcrescentaNumeros(std::vector<qint16>{1, 2, 3, 4, 5, 6});
        principal->EscreveBanco();
        principal->BtnConferir->click();
        QPointer<ConfApostas> conf = principal->JanelaConferencia();
        ASSERT_FALSE(conf.isNull());
        bool aceito = true;
        {
            RoteiroMensagens roteiro;
            roteiro.Espera(Estilo::Informacao, u"Conferência concluída!"_s);
            QMetaObject::invokeMethod(principal.data(), [&] { aceito = principal->close(); }, Qt::QueuedConnection);
            conf->findChild<QPushButton *>(u"BtnIniciar"_s)->click();
            EXPECT_TRUE(roteiro.Cumprido());
        }
        EXPECT_FALSE(aceito);
        ASSERT_TRUE(principal);
        EXPECT_TRUE(principal->isVisible());
        {
            RoteiroMensagens roteiro;
            roteiro.Espera(Estilo::SimNao, PerguntaSalvar, Resposta::Nao);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !principal || !principal->isVisible(); }, 10000));
            EXPECT_TRUE(roteiro.Cumprido());
        }
        // Events and deferred deletions run: the closed window stays.
        QTest::qWait(1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(principal);
    }
    EXPECT_FALSE(principal);
}
