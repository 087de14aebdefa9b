// The window "Eliminação aleatória de números", driven through its controls.

#include "janela_edicao.h"

#include "aleatorio.h"
#include "eliminar.h"
#include "falha_alocacao.h"
#include "memoria.h"
#include "roteiro.h"
#include "texto_numero.h"

#include <QLineEdit>
#include <QPushButton>
#include <set>

using namespace Qt::StringLiterals;

namespace {

const QString MensagemKMaior = u"Não é possível eliminar mais números\rdo que o total de números de cada aposta!"_s;
const QString LinhaEliminacao = u": Eliminação de números\r\n"_s;

class JanelaEliminar : public JanelaEdicao<Eliminar> {
protected:
    void SetUp() override { FixaSementeRandomize(31); }
    void TearDown() override { FixaSementeRandomize(std::nullopt); }

    void Inicia(const QString &quantidade)
    {
        QLineEdit *t = C<QLineEdit>(u"TxtQuant"_s);
        t->clear();
        QTest::keyClicks(t, quantidade);
        Clica(C<QPushButton>(u"BtnIniciar"_s));
    }
    // "Iniciar" with `quantidade` is refused with `mensagem`; the window stays.
    void IniciaRecusada(const QString &quantidade, const QString &mensagem)
    {
        SCOPED_TRACE(quantidade.toStdString());
        RoteiroMensagens roteiro;
        roteiro.Espera(Mensagens::Estilo::Recusa, mensagem);
        Inicia(quantidade);
        EXPECT_TRUE(roteiro.Cumprido());
        EXPECT_TRUE(janela->isVisible());
    }
    // The 210 bets of six of 01 to 10, in order.
    QStringList Combinacoes210()
    {
        QStringList l;
        for (int a = 1; a <= 10; ++a)
            for (int b = a + 1; b <= 10; ++b)
                for (int c = b + 1; c <= 10; ++c)
                    for (int d = c + 1; d <= 10; ++d)
                        for (int e = d + 1; e <= 10; ++e)
                            for (int f = e + 1; f <= 10; ++f) {
                                QStringList n;
                                for (int x : {a, b, c, d, e, f})
                                    n << Format(x, 2);
                                l << n.join(u' ');
                            }
        return l;
    }
    static bool Subsequencia(const QString &curta, const QString &longa)
    {
        const QStringList c = curta.split(u' ', Qt::SkipEmptyParts), l = longa.split(u' ', Qt::SkipEmptyParts);
        qsizetype i = 0;
        for (const QString &x : c) {
            while (i < l.size() && l[i] != x)
                ++i;
            if (i == l.size())
                return false;
            ++i;
        }
        return true;
    }
    int LinhasHistorico() const { return int(estado.DescricaoBanco.count(LinhaEliminacao)); }
};

}  // namespace

TEST_F(JanelaEliminar, AbreVazia)
{
    Abre();
    EXPECT_EQ(janela->windowTitle(), u"Eliminação aleatória de números"_s);
    EXPECT_EQ(C<QLabel>(u"Label1"_s)->text(), u"Eliminação aleatória de números de apostas"_s);
    EXPECT_EQ(C<QLabel>(u"Label2"_s)->text(), u"Informe a quantidade de números a eliminar por aposta:"_s);
    EXPECT_TRUE(C<QLineEdit>(u"TxtQuant"_s)->text().isEmpty());
    EXPECT_EQ(C<QPushButton>(u"BtnIniciar"_s)->text(), u"Iniciar"_s);
    EXPECT_TRUE(C<QLabel>(u"LblCont"_s)->text().isEmpty());
}

TEST_F(JanelaEliminar, DuasDeSeisEm210Apostas)
{
    const QStringList antes = Combinacoes210();
    Banco(antes);
    estado.DezenasEscolhidas = u"01 02 03 04 05 06 07 08 09 10 "_s;
    estado.DescricaoBanco = u"x: Combinação\r\n"_s;
    Abre();
    janela->IntervaloEventosMs = 0;
    Registro registro(C<QLabel>(u"LblCont"_s));
    Inicia(u"2"_s);
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(janela->result(), QDialog::Accepted);

    const QStringList depois = Apostas();
    ASSERT_EQ(depois.size(), 210);
    std::set<QString> padroes;
    for (int i = 0; i < 210; ++i) {
        EXPECT_EQ(depois[i].split(u' ').size(), 4) << i;
        EXPECT_TRUE(Subsequencia(depois[i], antes[i])) << depois[i].toStdString() << " / " << antes[i].toStdString();
        // Which positions went: the draw differs from bet to bet.
        QString padrao;
        for (const QString &x : antes[i].split(u' '))
            padrao += depois[i].contains(x) ? u'1' : u'0';
        padroes.insert(padrao);
    }
    EXPECT_GT(padroes.size(), 10u);

    QStringList esperado;
    for (int n = 13; n <= 208; n += 13)
        esperado << Format(n, 6);
    registro.textos.removeAll(QString());
    EXPECT_EQ(registro.textos, esperado);
    EXPECT_EQ(C<QLabel>(u"LblCont"_s)->text(), u"000208"_s);

    EXPECT_TRUE(estado.DescricaoBanco.startsWith(u"x: Combinação\r\n"_s));
    EXPECT_TRUE(estado.DescricaoBanco.endsWith(LinhaEliminacao));
    QString exibicao = u"Dezenas escolhidas: 01 02 03 04 05 06 07 08 09 10 \r\n"_s + estado.DescricaoBanco + u"\r\n"_s;
    for (int i = 0; i < 210; ++i)
        exibicao += Format(i + 1, 5) + u")   "_s + depois[i] + u" \r\n"_s;
    exibicao += u"\r\n\r\n"_s;
    EXPECT_EQ(principal.Texto(), exibicao);
    EXPECT_EQ(principal.reescritasComCabecalho, 1);
    EXPECT_FALSE(principal.oculto);
}

TEST_F(JanelaEliminar, KMaiorQueOTamanhoRecusaComAJanelaAbertaEDepoisKIgualEsvazia)
{
    const QStringList antes = Combinacoes210();
    Banco(antes);
    const QString exibicao = principal.Texto();
    Abre();
    IniciaRecusada(u"7"_s, MensagemKMaior);
    EXPECT_EQ(Apostas(), antes);
    EXPECT_EQ(principal.Texto(), exibicao);
    EXPECT_EQ(LinhasHistorico(), 1);

    Inicia(u"6"_s);
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(Apostas(), QStringList(210, QString()));
    EXPECT_EQ(LinhasHistorico(), 2);
    EXPECT_TRUE(principal.Texto().contains(u"\r\n00001)   \r\n00002)   \r\n"_s));
}

TEST_F(JanelaEliminar, ApostasDeTamanhosDiferentes)
{
    // Bet 0 has three numbers: K = 2 is allowed; each bet loses at most its own length.
    Banco({u"01 02 03"_s, u"10 20 30 40 50 60"_s, u"07"_s, u""_s, u"33 11"_s});
    Abre();
    Inicia(u"2"_s);
    const QStringList depois = Apostas();
    ASSERT_EQ(depois.size(), 5);
    const QStringList antes = {u"01 02 03"_s, u"10 20 30 40 50 60"_s, u"07"_s, u""_s, u"33 11"_s};
    const int tamanhos[] = {1, 4, 0, 0, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(depois[i].split(u' ', Qt::SkipEmptyParts).size(), tamanhos[i]) << i;
        EXPECT_TRUE(Subsequencia(depois[i], antes[i])) << i;
    }
}

TEST_F(JanelaEliminar, BancoVazio)
{
    Abre();
    IniciaRecusada(u"1"_s, MensagemKMaior);
    Inicia(u"0"_s);
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(estado.Banco.QuantApostas(), 0);
    EXPECT_EQ(principal.Texto(), u"Dezenas escolhidas: \r\n"_s + estado.DescricaoBanco + u"\r\n\r\n\r\n"_s);
    EXPECT_EQ(LinhasHistorico(), 2);
}

TEST_F(JanelaEliminar, QuantidadesQueNaoTiramNadaEQuantidadeForaDe16Bits)
{
    const QStringList antes = {u"01 02 03"_s, u"04 05 06"_s};
    Banco(antes);
    Abre();
    IniciaRecusada(u"40000"_s, u"Quantidade inválida!"_s);
    EXPECT_EQ(Apostas(), antes);
    EXPECT_EQ(principal.reescritasComCabecalho, 0);
    for (const QString &k : {u"-3"_s, u"abc"_s, u"0"_s}) {
        Abre();
        RoteiroMensagens roteiro;
        Inicia(k);
        EXPECT_TRUE(roteiro.Mostradas().empty()) << k.toStdString();
        EXPECT_FALSE(janela->isVisible());
        EXPECT_EQ(Apostas(), antes);
    }
    EXPECT_EQ(principal.reescritasComCabecalho, 3);
    EXPECT_EQ(LinhasHistorico(), 4);
}

TEST_F(JanelaEliminar, DuranteOTrabalhoIniciarEFechamentoNaoAgem)
{
    QStringList apostas;
    for (int i = 0; i < 100; ++i)
        apostas << u"01 02 03 04 05 06"_s;
    Banco(apostas);
    Abre();
    janela->IntervaloEventosMs = 0;
    C<QLineEdit>(u"TxtQuant"_s)->setText(u"1"_s);
    int tentativas = 0;
    QTimer::singleShot(0, janela.get(), [&] {
        EXPECT_TRUE(janela->EmAndamento());
        EXPECT_TRUE(principal.oculto);
        janela->close();
        janela->BtnIniciar_Click();
        QTest::keyClick(janela.get(), Qt::Key_Escape);
        EXPECT_TRUE(janela->isVisible());
        ++tentativas;
    });
    C<QPushButton>(u"BtnIniciar"_s)->click();
    EXPECT_EQ(tentativas, 1);
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(janela->result(), QDialog::Accepted);
    EXPECT_EQ(LinhasHistorico(), 1);
    for (const QString &a : Apostas())
        EXPECT_EQ(a.split(u' ').size(), 5);
}

TEST_F(JanelaEliminar, SemMemoriaParaTomarOBancoDeUmRelatorioNadaMudaEAExibicaoSegueOBanco)
{
    // 300 bets of 80 numbers: 48 000 bytes of cells, more than the window
    // itself allocates at once.
    QStringList numeros;
    for (int n = 1; n <= 80; ++n)
        numeros << Format(n, 2);
    const QStringList antes(300, numeros.join(u' '));
    Banco(antes);
    // A report left open holds the bank: changing it needs a copy of its own,
    // and there is no memory for one.
    const BancoApostas doRelatorio = estado.Banco;
    Abre();
    janela->IntervaloEventosMs = 0;
    {
        FalhaAlocacao falha(40000);
        RoteiroMensagens roteiro;
        roteiro.Espera(Mensagens::Estilo::Recusa, TextoSemMemoria(u"eliminar números desse banco de apostas"_s));
        Inicia(u"2"_s);
        EXPECT_TRUE(roteiro.Cumprido());
        EXPECT_GT(falha.Falhas(), 0);
    }
    EXPECT_EQ(Apostas(), antes);
    EXPECT_EQ(doRelatorio.QuantApostas(), 300);
    EXPECT_EQ(principal.reescritasComCabecalho, 1);
    EXPECT_EQ(principal.Texto().count(u")   "_s), 300);
    EXPECT_FALSE(principal.oculto);
    EXPECT_FALSE(janela->isVisible());
}
