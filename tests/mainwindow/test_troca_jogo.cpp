// The game switch from the menu "Loterias" and the toolbar, and the toolbar's
// file buttons.

#include "janela_banco.h"

#include "arquivo_apostas.h"
#include "texto_numero.h"

#include <QFile>

using namespace Qt::StringLiterals;
using Mensagens::Estilo;
using Mensagens::Resposta;

namespace {
const QString PerguntaSalvar = u"Deseja salvar as apostas atuais?"_s;
}  // namespace

class TrocaDeJogo : public JanelaBanco {
protected:
    QToolButton *Botao(int indice) { return Controle<QToolButton>(u"BarraSup_"_s + QString::number(indice)); }
    void ClicaBotao(int indice)
    {
        QToolButton *b = Botao(indice);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    std::vector<bool> Marcas() const { return Fotografa().menus; }

    // The card shows the game's numbers, none marked.
    void EsperaCartelaLimpa(int menor, int maior)
    {
        for (int i = 0; i < 105; ++i) {
            const int n = menor + i;
            EXPECT_EQ(janela->Num[size_t(i)]->text(), n <= maior && i < 100 ? Format(n, 2) : QString()) << i;
            EXPECT_EQ(janela->Num[size_t(i)]->CorFundo(), janela->Paleta().CorFundoNormal) << i;
        }
        EXPECT_EQ(janela->TxtEscolhidos->text(), u"00"_s);
    }
};

TEST_F(TrocaDeJogo, QuinaPeloMenuComMegaSenaNaTela)
{
    const QString salvo = Caminho(u"troca.Apo"_s);
    const struct {
        const char *caso;
        int apostas;
        bool salvar;                    // saved before the switch
        std::optional<Resposta> resposta;  // to the offer to save, when it comes
    } casos[] = {
        {"banco vazio", 0, false, std::nullopt},
        {"banco salvo e sem mudança", 3, true, std::nullopt},
        {"banco alterado, Não", 3, false, Resposta::Nao},
        {"banco alterado, Sim", 3, false, Resposta::Sim},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Reinicia();
        QFile::remove(salvo);
        AcrescentaApostas(c.apostas);
        Marca({1, 60});
        Marca({7}, true);
        if (c.salvar) {
            RoteiroArquivos arquivos;
            arquivos.Escolhe(salvo);
            janela->MenuSalvar->trigger();
            ASSERT_FALSE(estado.BancoAlterado);
            QFile::remove(salvo);
        }
        {
            RoteiroMensagens mensagens;
            RoteiroArquivos arquivos;
            if (c.resposta) {
                mensagens.Espera(Estilo::SimNaoCancelar, PerguntaSalvar, *c.resposta);
                if (*c.resposta == Resposta::Sim)
                    arquivos.Escolhe(salvo);
            }
            janela->MenuQuina->trigger();
        }
        EXPECT_EQ(TextoBanco(), QString());
        EXPECT_TRUE(estado.Banco.Vazio());
        EsperaCartelaLimpa(1, 80);
        EXPECT_EQ(Marcas(), (std::vector<bool>{false, false, true, false, false}));
        EXPECT_EQ(estado.NomeJogo, u"QUINA"_s);
        EXPECT_EQ(janela->TxtLoteria->text(), u"Quina"_s);
        EXPECT_EQ(janela->TxtValAp->text(), u"2,00"_s);
        EXPECT_EQ(estado.NomeArquivo, QString());
        EXPECT_EQ(LinhasHistorico(estado.DescricaoBanco), 1);
        EXPECT_TRUE(estado.DescricaoBanco.endsWith(u": Limpou banco de apostas\r\n"_s));
        // Only Yes writes the bank, the Mega-Sena one.
        EXPECT_EQ(QFile::exists(salvo), c.resposta == Resposta::Sim);
        if (c.resposta == Resposta::Sim) {
            const auto lido = LeArquivoApostas(salvo);
            ASSERT_TRUE(lido) << lido.Erro.toStdString();
            EXPECT_EQ(lido.Arquivo->Textos.NomeJogo, u"MEGA-SENA"_s);
            EXPECT_EQ(lido.Arquivo->Banco.QuantApostas(), 3);
        }
        EXPECT_EQ(janela->windowTitle(), u"Varimbo"_s);
    }
}

TEST_F(TrocaDeJogo, OMesmoJogoDeNovoLimpaBancoECartela)
{
    AcrescentaApostas(4);
    Marca({10, 20, 30});
    {
        RoteiroMensagens mensagens;
        mensagens.Espera(PerguntaSalvar, Resposta::Nao);
        janela->MenuMegaSena->trigger();
    }
    EXPECT_TRUE(estado.Banco.Vazio());
    EXPECT_EQ(TextoBanco(), QString());
    EsperaCartelaLimpa(1, 60);
    EXPECT_EQ(Marcas(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(estado.NomeJogo, u"MEGA-SENA"_s);
}

TEST_F(TrocaDeJogo, BotoesDosJogosFazemOQueOMenuFaz)
{
    const struct {
        int botao;
        QString loteria, nomeJogo;
        int menor, maior;
    } casos[] = {
        {8, u"Quina"_s, u"QUINA"_s, 1, 80},       {9, u"Lotomania"_s, u"LOTOMANIA"_s, 0, 99},
        {7, u"Dupla Sena"_s, u"DUPLA SENA"_s, 1, 50}, {10, u"Lotofácil"_s, u"LOTOFÁCIL"_s, 1, 25},
        {10, u"Lotofácil"_s, u"LOTOFÁCIL"_s, 1, 25}, {6, u"Mega-Sena"_s, u"MEGA-SENA"_s, 1, 60},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.botao);
        AcrescentaApostas(2);
        Marca({c.menor + 3});
        {
            RoteiroMensagens mensagens;
            mensagens.Espera(PerguntaSalvar, Resposta::Nao);
            ClicaBotao(c.botao);
        }
        EXPECT_EQ(estado.NomeJogo, c.nomeJogo);
        EXPECT_EQ(janela->TxtLoteria->text(), c.loteria);
        EXPECT_TRUE(estado.Banco.Vazio());
        EXPECT_EQ(TextoBanco(), QString());
        EsperaCartelaLimpa(c.menor, c.maior);
        std::vector<bool> marcas(5, false);
        marcas[size_t(c.botao - 6)] = true;
        EXPECT_EQ(Marcas(), marcas);
    }
}

TEST_F(TrocaDeJogo, CancelarNaPerguntaNaoMudaNadaVisivelEEsqueceOArquivo)
{
    const struct {
        const char *caso;
        std::function<void()> troca;
    } casos[] = {
        {"menu Quina", [this] { janela->MenuQuina->trigger(); }},
        {"botão 8", [this] { ClicaBotao(8); }},
        {"menu Mega-Sena, o jogo atual", [this] { janela->MenuMegaSena->trigger(); }},
        {"botão 9", [this] { ClicaBotao(9); }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Reinicia();
        const QString caminho = Caminho(u"cancelar.Apo"_s);
        QFile::remove(caminho);
        AcrescentaApostas(3);
        Marca({2, 4});
        Marca({6}, true);
        {
            RoteiroArquivos arquivos;
            arquivos.Escolhe(caminho);
            janela->MenuSalvar->trigger();
        }
        const QByteArray dados = LeBytes(caminho);
        ASSERT_FALSE(dados.isEmpty());
        AcrescentaApostas(1);  // modified since
        AtualizaContagem();
        const Foto antes = Fotografa();
        {
            RoteiroMensagens mensagens;
            mensagens.Espera(Estilo::SimNaoCancelar, PerguntaSalvar, Resposta::Cancelar);
            c.troca();
        }
        EXPECT_EQ(Diferencas(antes, Fotografa()), "NomeArquivo");
        EXPECT_EQ(estado.NomeArquivo, QString());
        EXPECT_EQ(Marcas(), (std::vector<bool>{true, false, false, false, false}));
        // "Salvar" now asks for a name instead of writing the file that was open.
        {
            RoteiroArquivos arquivos;
            arquivos.Escolhe(QString());
            janela->MenuSalvar->trigger();
            EXPECT_EQ(arquivos.Titulos(), QStringList{u"Salvar arquivo de apostas"_s});
        }
        EXPECT_EQ(LeBytes(caminho), dados);
        EXPECT_TRUE(estado.BancoAlterado);
    }
}

TEST_F(TrocaDeJogo, BotaoCincoNaoFazNada)
{
    AcrescentaApostas(2);
    Marca({5});
    const Foto antes = Fotografa();
    {
        RoteiroMensagens mensagens;  // no box
        RoteiroArquivos arquivos;    // no dialog
        ClicaBotao(5);
    }
    EXPECT_EQ(Diferencas(antes, Fotografa()), "");
}

TEST_F(TrocaDeJogo, BotoesUmADoisETresSaoNovoAbrirESalvar)
{
    AcrescentaApostas(2);
    estado.DescricaoBanco = LinhaDescricao(u": Foi feito sorteio de números pelo computador"_s);
    const QString caminho = Caminho(u"barra.Apo"_s);

    // 3: Save, through the Save As dialog.
    {
        RoteiroArquivos arquivos;
        arquivos.Escolhe(caminho);
        ClicaBotao(3);
        EXPECT_EQ(arquivos.Titulos(), QStringList{u"Salvar arquivo de apostas"_s});
    }
    EXPECT_FALSE(estado.BancoAlterado);
    ASSERT_TRUE(LeArquivoApostas(caminho));

    // 1: New; the saved bank is cleared without a question, the history emptied.
    Marca({1});
    {
        RoteiroMensagens mensagens;
        ClicaBotao(1);
    }
    EXPECT_TRUE(estado.Banco.Vazio());
    EXPECT_EQ(TextoBanco(), QString());
    EXPECT_EQ(janela->ContaNumeros(), 0);
    EXPECT_EQ(estado.DescricaoBanco, QString());
    EXPECT_EQ(estado.NomeArquivo, QString());

    // 2: Open.
    {
        RoteiroMensagens mensagens;  // the display is empty: no question
        RoteiroArquivos arquivos;
        arquivos.Escolhe(caminho);
        ClicaBotao(2);
        EXPECT_EQ(arquivos.Titulos(), QStringList{u"Abrir arquivo de apostas"_s});
    }
    EXPECT_EQ(estado.QuantApostas(), 2);
    EXPECT_EQ(janela->windowTitle(), u"Varimbo - "_s + caminho);
    EXPECT_TRUE(estado.DescricaoBanco.endsWith(u": Foi feito sorteio de números pelo computador\r\n"_s));
}
