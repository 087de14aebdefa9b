#include "janela.h"
#include "locale_processo.h"
#include "quando.h"
#include "roteiro.h"

#include "caixa_rica.h"
#include "documento_banco.h"
#include "super_reducao.h"
#include "texto_numero.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <bit>

using namespace Qt::StringLiterals;
using Mensagens::Estilo;
using Mensagens::Resposta;

namespace {

class Reducoes : public JanelaPrincipal {
protected:
    void Escolhe(int de, int ate)
    {
        for (int n = de; n <= ate; ++n)
            ClicaNumero(n - estado.MenorDezena);
    }
    // The player picks a guarantee from the list.
    void EscolheGarantia(const QString &texto)
    {
        const int i = janela->CmbGarantia->findText(texto);
        ASSERT_GE(i, 0);
        janela->CmbGarantia->setCurrentIndex(i);
        Q_EMIT janela->CmbGarantia->activated(i);
    }
    // Starts a reduction from its button and starts it in the dialog too;
    // gives the hit count the dialog's LblAcertar showed (empty if the dialog
    // never opened).
    QString ReduzLendoSeAcertar()
    {
        QString acertarNoDialogo;
        AoAbrir(u"CombinacoesReduz"_s, [&](QDialog *d) {
            acertarNoDialogo = d->findChild<QLabel *>(u"LblAcertar"_s)->text();
            d->findChild<QPushButton *>(u"BtnIniciar"_s)->click();
        });
        janela->BtnReduz->click();
        return acertarNoDialogo;
    }
    // A window that a refusal should have kept closed is closed after a
    // while, so the test fails instead of hanging.
    void FechaJanelaInesperada()
    {
        QTimer::singleShot(5000, janela.get(), [this] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                inesperada_ = w->objectName();
                w->close();
            }
        });
    }
    // Each line of the history without its date and time.
    QStringList Historico() const
    {
        QStringList l;
        for (const QString &linha : estado.DescricaoBanco.split(u"\r\n"_s, Qt::SkipEmptyParts))
            l << linha.mid(linha.indexOf(u": "_s));
        return l;
    }
    // How many g-subsets of 1..n lie in no bet of the bank.
    qint64 ForaDeTodas(int n, int g) const
    {
        std::vector<quint64> apostas;
        for (qint32 b = 0; b < estado.QuantApostas(); ++b) {
            quint64 m = 0;
            for (qsizetype j = 0; j < estado.Banco.Tamanho(b); ++j)
                m |= quint64(1) << estado.Banco.Numero(b, j);
            apostas.push_back(m);
        }
        qint64 fora = 0;
        for (quint64 s = 0; s < (quint64(1) << (n + 1)); s += 2) {
            if (std::popcount(s) != g)
                continue;
            fora += std::none_of(apostas.begin(), apostas.end(), [s](quint64 a) { return (a & s) == s; });
        }
        return fora;
    }

    QString inesperada_;
};

}  // namespace

TEST_F(Reducoes, DezNumerosQuadraSemReduzirAoMinimo)
{
    Escolhe(1, 10);
    EscolheGarantia(u"Quadra"_s);
    EXPECT_EQ(janela->CmbAcertar->currentText(), u"4"_s);
    EXPECT_FALSE(janela->CmbAcertar->isEnabled());
    EXPECT_EQ(ReduzLendoSeAcertar(), u"4"_s);
    EXPECT_EQ(estado.QuantDezenas, 10);
    EXPECT_EQ(estado.DezenasPorAposta, 4);
    EXPECT_EQ(estado.DezenasPorApostaReduz, 6);
    EXPECT_EQ(estado.QuantAcertar, 4);
    EXPECT_EQ(estado.TotalCombinacoes, 210);
    EXPECT_EQ(Historico(), (QStringList{u": Combinação reduzida"_s,
                                        u": Garantia de no mínimo  Quadra se acertar 4 números dentro das dezenas escolhidas."_s}));
    ASSERT_GT(estado.QuantApostas(), 0);
    EXPECT_LT(estado.QuantApostas(), 210);
    EXPECT_EQ(ForaDeTodas(10, 4), 0);
    EXPECT_EQ(estado.Banco.TextoAposta(0), u"01 02 03 04 05 06 "_s);
    const QString texto = TextoBanco();
    EXPECT_TRUE(texto.startsWith(u"Dezenas escolhidas: 01 02 03 04 05 06 07 08 09 10 \r\n"_s));
    EXPECT_TRUE(texto.contains(u"\r\n00001)   01 02 03 04 05 06 \r\n"_s));
    EXPECT_TRUE(texto.endsWith(u" \r\n\r\n"_s));
    EXPECT_FALSE(estado.ReduzEmAndamento);
    EXPECT_EQ(estado.ComandosEmAndamento, 0);
    EXPECT_EQ(janela->ContaNumeros(), 10);  // the card keeps its marks
}

TEST_F(Reducoes, SemReduzirAoMinimoASeAcertarGravadaEAGarantia)
{
    Escolhe(1, 10);
    EscolheGarantia(u"Quadra"_s);
    Clica(janela->ChkReduzir);
    EXPECT_TRUE(janela->CmbAcertar->isEnabled());
    EscolheGarantia(u"9"_s);
    EXPECT_EQ(janela->CmbAcertar->currentText(), u"4"_s);  // the box keeps its text
    Clica(janela->ChkReduzir);
    EXPECT_FALSE(janela->CmbAcertar->isEnabled());
    EXPECT_EQ(janela->CmbAcertar->currentText(), u"4"_s);
    ClicaAoAbrir(u"CombinacoesReduz"_s, u"BtnIniciar"_s);
    janela->BtnReduz->click();
    EXPECT_EQ(estado.QuantAcertar, 9);
    EXPECT_EQ(Historico().value(1), u": Garantia de no mínimo  9 se acertar 9 números dentro das dezenas escolhidas."_s);
    // d <= g: every subset a bet of its own.
    EXPECT_EQ(estado.QuantApostas(), 10);
}

// Hits at or above the guarantee keep their text: every g-subset lies in a
// bet, so the promise holds for them too.
TEST_F(Reducoes, SemReduzirAoMinimoASeAcertarAcimaDaGarantiaFica)
{
    Escolhe(1, 10);
    EXPECT_EQ(janela->CmbGarantia->currentText(), u"Quina"_s);
    Clica(janela->ChkReduzir);
    const int oito = janela->CmbAcertar->findText(u"8"_s);
    ASSERT_GE(oito, 0);
    janela->CmbAcertar->setCurrentIndex(oito);
    Clica(janela->ChkReduzir);
    EXPECT_FALSE(janela->CmbAcertar->isEnabled());
    EXPECT_EQ(ReduzLendoSeAcertar(), u"8"_s);
    EXPECT_EQ(estado.QuantAcertar, 8);
    EXPECT_EQ(Historico().value(1), u": Garantia de no mínimo  Quina se acertar 8 números dentro das dezenas escolhidas."_s);
    EXPECT_EQ(estado.DezenasPorAposta, 5);
    EXPECT_EQ(ForaDeTodas(10, 5), 0);
}

TEST_F(Reducoes, CaixasDaGarantiaEDaSeAcertarAndamJuntas)
{
    EscolheGarantia(u"9"_s);
    EXPECT_EQ(janela->CmbAcertar->currentText(), u"9"_s);
    Clica(janela->ChkReduzir);
    EscolheGarantia(u"12"_s);
    EXPECT_EQ(janela->CmbAcertar->currentText(), u"9"_s);
    // A tier word still resets "Se acertar".
    EscolheGarantia(u"Terno"_s);
    EXPECT_EQ(janela->CmbAcertar->currentText(), u"3"_s);
    Clica(janela->ChkReduzir);
    EscolheGarantia(u"15"_s);
    EXPECT_EQ(janela->CmbAcertar->currentText(), u"15"_s);
}

TEST_F(Reducoes, RecusasDeixamOBancoVazioENenhumaJanelaAberta)
{
    const struct {
        const char16_t *jogo;
        int numeros;
        const char16_t *garantia;
        bool reduzir;
        const char16_t *acertar;
        const char16_t *dezenasPorAposta;
        Estilo estilo;
        QString mensagem;
    } casos[] = {
        {u"Mega-Sena", 0, u"Quina", false, u"5", u"06", Estilo::Informacao, u"Favor selecionar os números a combinar"_s},
        {u"Mega-Sena", 6, u"Sena", false, u"6", u"06", Estilo::Recusa,
         u"Não é possível fazer redução com os parâmetros informados!"_s},
        {u"Mega-Sena", 8, u"Sena", true, u"5", u"06", Estilo::Recusa,
         u"A garantia deve ser menor ou igual à quant. a acertar!"_s},
        {u"Mega-Sena", 60, u"8", false, u"8", u"06", Estilo::Recusa,
         u"Esta redução partiria de 2.558.620.845 combinações, mais do que o banco de apostas comporta (2.147.483.647)."_s},
        {u"Lotomania", 85, u"Quina", false, u"5", u"85", Estilo::Recusa,
         u"Uma aposta pode ter no máximo 81 números; com estes parâmetros cada aposta teria 85 números."_s},
    };
    for (const auto &c : casos) {
        const QString jogo = QString::fromUtf16(c.jogo);
        janela->MudaLoteria(jogo);
        Escolhe(estado.MenorDezena, estado.MenorDezena + c.numeros - 1);
        janela->ChkReduzir->setChecked(c.reduzir);
        janela->CmbGarantia->setCurrentText(QString::fromUtf16(c.garantia));
        janela->CmbAcertar->setCurrentText(QString::fromUtf16(c.acertar));
        janela->TxtDezAp2->setText(QString::fromUtf16(c.dezenasPorAposta));
        estado.Banco.AcrescentaNumeros(std::vector<qint16>{1, 2, 3});
        janela->EscreveBanco();
        estado.BancoAlterado = false;  // nothing to offer for saving
        RoteiroMensagens roteiro;
        roteiro.Espera(c.estilo, c.mensagem);
        FechaJanelaInesperada();
        janela->BtnReduz->click();
        EXPECT_TRUE(roteiro.Cumprido()) << c.mensagem.toStdString();
        EXPECT_EQ(roteiro.Mostradas().size(), 1u) << c.mensagem.toStdString();
        EXPECT_TRUE(inesperada_.isEmpty()) << inesperada_.toStdString();
        EXPECT_TRUE(estado.Banco.Vazio());
        EXPECT_TRUE(janela->BancoVazio());
        janela->LimpaNumeros();
    }
}

// The count of subsets past the bank's limit is written whole, with thousand
// dots, under the C library's locale and the player's alike.
TEST_F(Reducoes, ContagemGrandeDaRecusaPorInteiroComPontos)
{
    const std::pair<const char *, std::function<LocaleProcesso()>> locales[] = {
        {"C", &LocaleProcesso::C}, {"pt_BR.UTF-8", &LocaleProcesso::Brasileiro}};
    Escolhe(1, 60);
    for (const auto &[nome, locale] : locales) {
        const LocaleProcesso emVigor = locale();
        EXIGE_LOCALE(emVigor);
        for (const auto &[garantia, contagem] : {std::pair{u"20"_s, u"4.191.844.505.805.495"_s},
                                                 std::pair{u"15"_s, u"53.194.089.192.720"_s},
                                                 std::pair{u"12"_s, u"1.399.358.844.975"_s}}) {
            EscolheGarantia(garantia);
            RoteiroMensagens roteiro;
            roteiro.Espera(Estilo::Recusa, u"Esta redução partiria de "_s + contagem
                                               + u" combinações, mais do que o banco de apostas comporta (2.147.483.647)."_s);
            FechaJanelaInesperada();
            janela->BtnReduz->click();
            EXPECT_TRUE(roteiro.Cumprido()) << nome << ": " << garantia.toStdString();
            EXPECT_TRUE(inesperada_.isEmpty()) << inesperada_.toStdString();
        }
    }
}

TEST_F(Reducoes, PerguntaDeSalvarVemPrimeiroECancelarNaoFazNada)
{
    estado.Banco.AcrescentaNumeros(std::vector<qint16>{1, 2, 3});
    janela->EscreveBanco();
    ASSERT_TRUE(estado.BancoAlterado);
    const QString historico = estado.DescricaoBanco = LinhaDescricao(u": antes"_s);
    {
        RoteiroMensagens roteiro;
        roteiro.Espera(Estilo::SimNaoCancelar, u"Deseja salvar as apostas atuais?"_s, Resposta::Cancelar);
        janela->BtnReduz->click();
        EXPECT_TRUE(roteiro.Cumprido());
        EXPECT_EQ(roteiro.Mostradas().size(), 1u);
    }
    EXPECT_EQ(estado.QuantApostas(), 1);
    EXPECT_EQ(estado.DescricaoBanco, historico);
    {
        // No chosen number: after No the bank is empty and the hint follows.
        RoteiroMensagens roteiro;
        roteiro.Espera(Estilo::SimNaoCancelar, u"Deseja salvar as apostas atuais?"_s, Resposta::Nao)
            .Espera(Estilo::Informacao, u"Favor selecionar os números a combinar"_s);
        janela->BtnReduz->click();
        EXPECT_TRUE(roteiro.Cumprido());
    }
    EXPECT_TRUE(estado.Banco.Vazio());
}

TEST_F(Reducoes, SuperReducaoDaTabelaDaMegaSena)
{
    for (int n : {3, 8, 15, 21, 27, 33, 40, 52})
        ClicaNumero(n - 1);
    Clica(janela->ChkReduzir);
    EscolheGarantia(u"Quadra"_s);
    ASSERT_EQ(janela->CmbAcertar->currentText(), u"4"_s);
    janela->BtnReduz->click();
    const std::vector<qint16> escolhidos{3, 8, 15, 21, 27, 33, 40, 52};
    const SuperReducao esperada =
        MontaSuperReducao(QStringLiteral(VARIMBO_BIN), u"MEGA-SENA"_s, 8, 4, 4, 6, escolhidos, {});
    ASSERT_EQ(esperada.Resultado, ResultadoSuperReducao::Feita);
    ASSERT_EQ(estado.QuantApostas(), esperada.Apostas.QuantApostas());
    EXPECT_EQ(estado.Banco, esperada.Apostas);
    EXPECT_EQ(Historico(), QStringList{u": Combinação reduzida"_s});
    const QString texto = TextoBanco();
    EXPECT_TRUE(texto.contains(u"\r\n00001)   "_s + estado.Banco.TextoAposta(0) + u"\r\n"_s));
    // No final line end after the last bet.
    EXPECT_TRUE(texto.endsWith(estado.Banco.TextoAposta(estado.QuantApostas() - 1) + u"\r\n"_s));
    EXPECT_FALSE(texto.endsWith(u"\r\n\r\n"_s));
}

TEST_F(Reducoes, SuperReducaoComSenaSeAcertar6AbreAJanelaELotomaniaNaoTemTabela)
{
    Escolhe(1, 8);
    Clica(janela->ChkReduzir);
    EscolheGarantia(u"Sena"_s);
    ASSERT_EQ(janela->CmbAcertar->currentText(), u"6"_s);
    VigiaJanelas vigia;
    janela->BtnReduz->click();
    EXPECT_TRUE(vigia.Mostrada(u"CombSuperReduz"_s));
    EXPECT_GT(estado.QuantApostas(), 0);

    {
        RoteiroMensagens roteiro;
        roteiro.Espera(Estilo::SimNaoCancelar, u"Deseja salvar as apostas atuais?"_s, Resposta::Nao);
        janela->MenuLotomania->trigger();
    }
    Escolhe(0, 9);
    janela->ChkReduzir->setChecked(true);
    // The tier boxes are disabled for Lotomania and keep "Sena".
    janela->CmbAcertar->setCurrentText(u"6"_s);
    RoteiroMensagens roteiro;
    roteiro.Espera(Estilo::Recusa, TextoSemSuperReducao());
    janela->BtnReduz->click();
    EXPECT_TRUE(roteiro.Cumprido());
    EXPECT_TRUE(estado.Banco.Vazio());
}

TEST_F(Reducoes, CancelarNaReducaoDeixaSoOCabecalhoEOProgramaSegue)
{
    janela->MenuLotoFacil->trigger();
    Escolhe(1, 25);
    EscolheGarantia(u"11"_s);
    janela->TxtDezAp2->setText(u"15"_s);
    ClicaAoAbrir(u"CombinacoesReduz"_s, u"BtnIniciar"_s);
    AoAbrir(u"InsereVetorReduz"_s, [](QDialog *d) {
        // Cancelled in the middle of the greedy pass.
        Quando(
            d, [d] { return d->findChild<QLabel *>(u"LblMensagem"_s)->text() == u"Reduzindo combinações..."_s; },
            [d] { d->findChild<QPushButton *>(u"BtnCancelar"_s)->click(); }, "a redução em andamento");
    });
    janela->BtnReduz->click();
    EXPECT_TRUE(estado.Banco.Vazio());
    EXPECT_EQ(TextoBanco(), janela->CabecalhoBanco());
    EXPECT_FALSE(estado.ReduzEmAndamento);
    EXPECT_EQ(estado.VetRes.Gravadas(), 0);

    // The next reduction runs as usual.
    janela->LimpaNumeros();
    Escolhe(1, 6);
    EscolheGarantia(u"Duque"_s);
    janela->TxtDezAp2->setText(u"04"_s);
    ClicaAoAbrir(u"CombinacoesReduz"_s, u"BtnIniciar"_s);
    {
        RoteiroMensagens roteiro;
        roteiro.Espera(Estilo::SimNaoCancelar, u"Deseja salvar as apostas atuais?"_s, Resposta::Nao);
        janela->BtnReduz->click();
    }
    ASSERT_EQ(estado.QuantApostas(), 3);
    EXPECT_EQ(estado.Banco.TextoAposta(2), u"03 04 05 06 "_s);
}

TEST_F(Reducoes, AExibicaoAcompanhaAsApostasAcrescentadas)
{
    Escolhe(1, 6);
    auto *banco = Controle<CaixaRica>(u"TxtBanco"_s);
    for (int i = 0; i < 40; ++i) {
        Clica(janela->BtnSeta);
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(estado.QuantApostas(), 40);
    const qint64 linhas = banco->Documento()->QuantLinhas();
    ASSERT_GT(linhas, banco->LinhasVisiveis());
    // The caret at the end and the newest bet in view.
    EXPECT_EQ(banco->SelStart(), banco->Documento()->QuantCaracteres());
    EXPECT_EQ(banco->SelLength(), 0);
    EXPECT_GE(banco->PrimeiraLinhaVisivel() + banco->LinhasVisiveis(), linhas - 1);
    EXPECT_GT(banco->PrimeiraLinhaVisivel(), 0);
}

TEST_F(JanelaPrincipal, AbreComOFocoNoPrimeiroControle)
{
    QWidget *primeiro = janela->nextInFocusChain();
    while (!(primeiro->focusPolicy() & Qt::TabFocus) || !primeiro->isEnabled() || !primeiro->isVisible())
        primeiro = primeiro->nextInFocusChain();
    EXPECT_EQ(QApplication::focusWidget(), primeiro) << QApplication::focusWidget()->objectName().toStdString();
    EXPECT_FALSE(janela->TxtDezAp2->hasFocus());
}

TEST_F(Reducoes, SuperReducaoComUmaDezenaAMaisPorApostaNaoTemBloco)
{
    for (int n : {3, 8, 15, 21, 27, 33, 40, 52})
        ClicaNumero(n - 1);
    Clica(janela->ChkReduzir);
    EscolheGarantia(u"Quadra"_s);
    janela->TxtDezAp2->setText(u"07"_s);
    RoteiroMensagens roteiro;
    roteiro.Espera(Estilo::Recusa, TextoSemSuperReducao());
    janela->BtnReduz->click();
    EXPECT_TRUE(roteiro.Cumprido());
    EXPECT_TRUE(estado.Banco.Vazio());
    EXPECT_EQ(estado.DezenasPorApostaReduz, 7);
}
