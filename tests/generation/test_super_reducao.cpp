#include "comb_super_reduz.h"
#include "combinador.h"
#include "principal_falso.h"
#include "roteiro.h"

#include "pasta_programa.h"
#include "super_reducao.h"
#include "tabela_super_reducao.h"
#include "texto_numero.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const std::vector<qint16> Escolhidos8{3, 8, 15, 21, 27, 33, 40, 52};

// A table file of the given plain text (CR LF written out), stored complemented.
void GravaTabela(const QString &pasta, const QString &arquivo, const QByteArray &texto)
{
    QFile f(QDir(pasta).filePath(arquivo));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(InverteBits(texto));
}

QStringList Apostas(const BancoApostas &b)
{
    QStringList l;
    for (qint32 i = 0; i < b.QuantApostas(); ++i)
        l << b.TextoAposta(i).trimmed();
    return l;
}

class SuperReducaoTabela : public ::testing::Test {
protected:
    SuperReducao Monta(const QByteArray &texto, qint16 n, qint16 a, qint16 g, qint16 d = 6,
                       const std::vector<qint16> &escolhidos = Escolhidos8, const std::vector<qint16> &fixos = {},
                       const QString &jogo = u"MEGA-SENA"_s)
    {
        GravaTabela(pasta.path(), u"Megasena.zq"_s, texto);
        return MontaSuperReducao(pasta.path(), jogo, n, a, g, d, escolhidos, fixos);
    }
    QTemporaryDir pasta;
};

}  // namespace

TEST_F(SuperReducaoTabela, PosicoesViramOsNumerosEscolhidos)
{
    const SuperReducao r = Monta("QNC05A05G05\r\n01 02 03 04 05\r\n##\r\n"
                                 "MSC08A04G04\r\n01 02 03 05 07 08\r\n08 07 06 05 04 01 ##\r\n", 8, 4, 4);
    ASSERT_EQ(r.Resultado, ResultadoSuperReducao::Feita);
    EXPECT_EQ(r.Chave, QByteArray("MSC08A04G04"));
    // A row in descending order keeps it; "##" after a blank ends the last row.
    EXPECT_EQ(Apostas(r.Apostas), (QStringList{u"03 08 15 27 40 52"_s, u"52 40 33 27 21 03"_s}));
}

TEST_F(SuperReducaoTabela, ComFixosCadaApostaSaiOrdenada)
{
    const SuperReducao r = Monta("MSC08A04G04\r\n08 07 06 05 04 01 ##\r\n", 8, 4, 4, 6, Escolhidos8, {60, 1});
    ASSERT_EQ(r.Resultado, ResultadoSuperReducao::Feita);
    EXPECT_EQ(Apostas(r.Apostas), (QStringList{u"01 03 21 27 33 40 52 60"_s}));
}

TEST_F(SuperReducaoTabela, SoOPrimeiroDeDoisBlocosComAMesmaChave)
{
    const SuperReducao r = Monta("MSC08A04G04\r\n01 02 03 04 05 06 ##\r\n"
                                 "MSC08A04G04\r\n03 04 05 06 07 08 ##\r\n", 8, 4, 4);
    ASSERT_EQ(r.Resultado, ResultadoSuperReducao::Feita);
    EXPECT_EQ(Apostas(r.Apostas), (QStringList{u"03 08 15 21 27 33"_s}));
}

TEST_F(SuperReducaoTabela, SemBlocoParaOsParametros)
{
    const QByteArray texto = "MSC08A04G04\r\n01 02 03 04 05 06 ##\r\n";
    // Another key, d one more than the simple size, Lotomania.
    EXPECT_EQ(Monta(texto, 8, 5, 4).Resultado, ResultadoSuperReducao::SemBloco);
    EXPECT_EQ(Monta(texto, 8, 4, 4, 7).Resultado, ResultadoSuperReducao::SemBloco);
    EXPECT_EQ(Monta(texto, 8, 4, 4, 6, Escolhidos8, {}, u"LOTOMANIA"_s).Resultado, ResultadoSuperReducao::SemBloco);
    // No file at all counts as an empty one.
    QTemporaryDir vazia;
    EXPECT_EQ(MontaSuperReducao(vazia.path(), u"MEGA-SENA"_s, 8, 4, 4, 6, Escolhidos8, {}).Resultado,
              ResultadoSuperReducao::SemBloco);
    EXPECT_EQ(TextoSemSuperReducao(), u"Não há super-reduções para os parâmetros informados!"_s);
}

TEST_F(SuperReducaoTabela, TabelaDefeituosaNaoDaApostaENomeiaOArquivo)
{
    QByteArray muitasLinhas = "MSC08A04G04\r\n";
    for (int i = 0; i < 10002; ++i)
        muitasLinhas += "01 02 03 04 05 06\r\n";
    muitasLinhas += "01 02 03 04 05 06 ##\r\n";
    QByteArray linhaLonga = "MSC08A04G04\r\n01";
    for (int i = 0; i < 80; ++i)
        linhaLonga += " 02";
    linhaLonga += " ##\r\n";
    const struct {
        QByteArray texto;
        const char16_t *trecho;
    } casos[] = {
        {"MSC08A04G04\r\n01 02 03 04 05 09 ##\r\n", u"posição fora de 01 a 08"},
        {"MSC08A04G04\r\n00 02 03 04 05 06 ##\r\n", u"posição fora de 01 a 08"},
        {"MSC08A04G04\r\n01 02 x3 04 05 06 ##\r\n", u"posição fora de 01 a 08"},
        {"MSC08A04G04\r\n01 02 03 04 05 06\r\n", u"não termina com \"##\""},
        {muitasLinhas, u"10003 linhas, mais que 10001"},
        {linhaLonga, u"81 números, mais que 80"},
        // "##" on a line of its own would add a bet of no number.
        {"MSC08A04G04\r\n01 02 03 04 05 06\r\n##\r\n", u"o bloco MSC08A04G04 tem \"##\" numa linha própria."},
        {"MSC08A04G04\r\n##\r\n", u"o bloco MSC08A04G04 tem \"##\" numa linha própria."},
        // A number twice in one bet.
        {"MSC08A04G04\r\n01 01 02 03 04 05 ##\r\n", u"a linha 1 do bloco MSC08A04G04 repete a posição 01."},
        {"MSC08A04G04\r\n01 02 03 04 05 06\r\n01 02 08 04 05 08 ##\r\n",
         u"a linha 2 do bloco MSC08A04G04 repete a posição 08."},
        // Bets of another size than the game's simple bet.
        {"MSC08A04G04\r\n01 02 03 04 05 06\r\n01 02 03 04 05 ##\r\n",
         u"a linha 2 do bloco MSC08A04G04 tem 5 números em vez de 6."},
        {"MSC08A04G04\r\n01 02 03 04 05 06 07 ##\r\n", u"a linha 1 do bloco MSC08A04G04 tem 7 números em vez de 6."},
    };
    for (const auto &c : casos) {
        const SuperReducao r = Monta(c.texto, 8, 4, 4);
        EXPECT_EQ(r.Resultado, ResultadoSuperReducao::TabelaDefeituosa) << QString::fromUtf16(c.trecho).toStdString();
        EXPECT_TRUE(r.Falha.startsWith(u"A tabela de super-reduções \"Megasena.zq\" está danificada: "_s))
            << r.Falha.toStdString();
        EXPECT_TRUE(r.Falha.contains(QString::fromUtf16(c.trecho))) << r.Falha.toStdString();
        EXPECT_TRUE(r.Apostas.Vazio());
    }

    // A file that exists but cannot be read.
    QTemporaryDir outra;
    ASSERT_TRUE(QDir(outra.path()).mkdir(u"Megasena.zq"_s));
    const SuperReducao r = MontaSuperReducao(outra.path(), u"MEGA-SENA"_s, 8, 4, 4, 6, Escolhidos8, {});
    EXPECT_EQ(r.Resultado, ResultadoSuperReducao::TabelaDefeituosa);
    EXPECT_EQ(r.Falha, u"Não foi possível ler a tabela de super-reduções \"Megasena.zq\"."_s);
}

// Every bet of a table is one simple bet of its game: 6, 6, 5 or 15 numbers.
TEST(SuperReducaoTamanho, LinhaComOTamanhoDeOutroJogoERecusada)
{
    QTemporaryDir pasta;
    for (const TabelaDoJogo &t : TabelasSuperReducao()) {
        const int d = t.dezenasPorAposta, n = d + 2;
        std::vector<qint16> escolhidos;
        for (int x = 1; x <= n; ++x)
            escolhidos.push_back(qint16(x));
        auto linha = [](int quantos) {
            QByteArray l;
            for (int p = 1; p <= quantos; ++p)
                l += (p > 1 ? " " : "") + QByteArray::number(p).rightJustified(2, '0');
            return l;
        };
        for (const int quantos : {d - 1, d, d + 1}) {
            const QByteArray chave = ChaveSuperReducao(t.codigo, n, d - 1, d - 1);
            GravaTabela(pasta.path(), t.arquivo, chave + "\r\n" + linha(d) + "\r\n" + linha(quantos) + " ##\r\n");
            const SuperReducao r = MontaSuperReducao(pasta.path(), t.nomeJogo, qint16(n), qint16(d - 1), qint16(d - 1),
                                                     qint16(d), escolhidos, {});
            const std::string caso = t.arquivo.toStdString() + ", " + std::to_string(quantos) + " números";
            if (quantos == d) {
                EXPECT_EQ(r.Resultado, ResultadoSuperReducao::Feita) << caso << ": " << r.Falha.toStdString();
                EXPECT_EQ(r.Apostas.QuantApostas(), 2) << caso;
                continue;
            }
            EXPECT_EQ(r.Resultado, ResultadoSuperReducao::TabelaDefeituosa) << caso;
            EXPECT_EQ(r.Falha, u"A tabela de super-reduções \"%1\" está danificada: a linha 2 do bloco %2 tem %3 números em vez de %4."_s
                                   .arg(t.arquivo, QString::fromLatin1(chave))
                                   .arg(quantos)
                                   .arg(d))
                << caso;
            EXPECT_TRUE(r.Apostas.Vazio()) << caso;
        }
    }
}

TEST(SuperReducaoDistribuida, ChaveMSC08A04G04DaTabelaDaMegaSena)
{
    const QString pasta = QStringLiteral(VARIMBO_BIN);
    const SuperReducao r = MontaSuperReducao(pasta, u"MEGA-SENA"_s, 8, 4, 4, 6, Escolhidos8, {});
    ASSERT_EQ(r.Resultado, ResultadoSuperReducao::Feita);
    // The block as the table holds it, read on its own.
    QFile f(pasta + u"/Megasena.zq"_s);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray texto = InverteBits(f.readAll());
    const qsizetype p = ProcuraChave(texto, "MSC08A04G04");
    ASSERT_GT(p, 0);
    const BlocoLido bloco = LeTabela(texto, p + 13);
    ASSERT_TRUE(bloco.fechado);
    ASSERT_EQ(qsizetype(bloco.linhas.size()), r.Apostas.QuantApostas());
    for (size_t i = 0; i < bloco.linhas.size(); ++i) {
        ASSERT_EQ(qsizetype(bloco.linhas[i].size()), r.Apostas.Tamanho(qint32(i)));
        for (size_t j = 0; j < bloco.linhas[i].size(); ++j)
            EXPECT_EQ(r.Apostas.Numero(qint32(i), qsizetype(j)), Escolhidos8[size_t(bloco.linhas[i][j] - 1)]);
    }
}

// The reader takes every block of the four shipped tables, whole.
TEST(SuperReducaoDistribuida, TodoBlocoDasQuatroTabelasELido)
{
    const QString pasta = QStringLiteral(VARIMBO_BIN);
    for (const TabelaDoJogo &t : TabelasSuperReducao()) {
        QFile f(QDir(pasta).filePath(t.arquivo));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << t.arquivo.toStdString();
        const QByteArray texto = InverteBits(f.readAll());
        int blocos = 0;
        // Key line, block up to "##", CR LF; the next key line follows.
        for (qsizetype pos = 0; pos < texto.size();) {
            const qsizetype fimChave = texto.indexOf("\r\n", pos);
            ASSERT_GT(fimChave, pos) << t.arquivo.toStdString();
            const QByteArray chave = texto.mid(pos, fimChave - pos);
            const int n = chave.mid(t.codigo.size(), 2).toInt(), a = chave.mid(t.codigo.size() + 3, 2).toInt(),
                      g = chave.mid(t.codigo.size() + 6, 2).toInt();
            ASSERT_EQ(chave, ChaveSuperReducao(t.codigo, n, a, g));
            const BlocoLido bloco = LeTabela(texto, fimChave + 3);
            ASSERT_TRUE(bloco.fechado) << chave.toStdString();
            std::vector<qint16> escolhidos;
            for (int x = 1; x <= n; ++x)
                escolhidos.push_back(qint16(x));
            const SuperReducao r = MontaSuperReducao(pasta, t.nomeJogo, qint16(n), qint16(a), qint16(g),
                                                     qint16(t.dezenasPorAposta), escolhidos, {});
            ASSERT_EQ(r.Resultado, ResultadoSuperReducao::Feita) << chave.toStdString() << ": " << r.Falha.toStdString();
            EXPECT_EQ(size_t(r.Apostas.QuantApostas()), bloco.linhas.size()) << chave.toStdString();
            ++blocos;
            pos = bloco.posicaoFim + 2;
        }
        EXPECT_GT(blocos, 0) << t.arquivo.toStdString();
    }
}

// ---- the window ---------------------------------------------------------------------------

namespace {

class JanelaSuperReducao : public SuperReducaoTabela {
protected:
    void SetUp() override
    {
        DefinePastaPrograma(pasta.path());
        estado.NomeJogo = u"MEGA-SENA"_s;
        principal.escolhidos = Escolhidos8;
        principal.CarregaNumeros();
        for (size_t i = 0; i < Escolhidos8.size(); ++i)
            estado.VetDezenas[i] = Format(Escolhidos8[i], 2);
        estado.VetDezenas[Escolhidos8.size()] = u"#"_s;
        estado.QuantDezenas = 8;
        estado.QuantAcertar = 4;
        estado.DezenasPorAposta = 4;
        estado.DezenasPorApostaReduz = 6;
        estado.DescricaoBanco = u"H\r\n"_s;
    }
    void TearDown() override { DefinePastaPrograma(QString()); }

    void Executa()
    {
        CombSuperReduz janela(estado, principal);
        janela.exec();
        EXPECT_FALSE(janela.isVisible());
    }

    Estado estado;
    PrincipalFalso principal{estado};
};

}  // namespace

TEST_F(JanelaSuperReducao, ApostasNoBancoEExibicaoSemOFimDeLinhaFinal)
{
    GravaTabela(pasta.path(), u"Megasena.zq"_s, "MSC08A04G04\r\n01 02 03 05 07 08\r\n01 02 03 04 05 06 ##\r\n");
    Executa();
    ASSERT_EQ(estado.QuantApostas(), 2);
    EXPECT_EQ(estado.Banco.TextoAposta(0), u"03 08 15 27 40 52 "_s);
    EXPECT_EQ(principal.texto, principal.CabecalhoBanco() + u"00001)   03 08 15 27 40 52 \r\n00002)   03 08 15 21 27 33 \r\n"_s);
    EXPECT_EQ(principal.anotacoesNegrito, QStringList{principal.CabecalhoBanco()});
    EXPECT_FALSE(principal.oculto);
}

TEST_F(JanelaSuperReducao, MensagensDeixamOBancoComoEstava)
{
    estado.Banco.AcrescentaNumeros(std::vector<qint16>{1, 2, 3});
    principal.texto = u"antes"_s;
    const struct {
        QByteArray texto;
        QString mensagem;
    } casos[] = {
        {"MSC09A04G04\r\n01 02 03 04 05 06 ##\r\n", TextoSemSuperReducao()},
        {"MSC08A04G04\r\n01 02 03 04 05 19 ##\r\n",
         u"A tabela de super-reduções \"Megasena.zq\" está danificada: a linha 1 do bloco MSC08A04G04 tem uma posição fora de 01 a 08."_s},
    };
    for (const auto &c : casos) {
        GravaTabela(pasta.path(), u"Megasena.zq"_s, c.texto);
        RoteiroMensagens roteiro;
        roteiro.Espera(Mensagens::Estilo::Recusa, c.mensagem);
        Executa();
        EXPECT_TRUE(roteiro.Cumprido());
        ASSERT_EQ(estado.QuantApostas(), 1);
        EXPECT_EQ(principal.texto, u"antes"_s);
    }
}

TEST_F(JanelaSuperReducao, CancelarAntesDasApostasChegaremAoBancoNaoMudaNada)
{
    GravaTabela(pasta.path(), u"Megasena.zq"_s, "MSC08A04G04\r\n01 02 03 05 07 08 ##\r\n");
    estado.Banco.AcrescentaNumeros(std::vector<qint16>{1, 2, 3});
    principal.texto = u"antes"_s;
    RoteiroMensagens roteiro;  // no message either
    CombSuperReduz janela(estado, principal);
    janela.show();
    ASSERT_TRUE(janela.Trabalhando());
    janela.BtnCancelar->click();
    EXPECT_TRUE(janela.isVisible());  // the work closes it when it stops
    QCoreApplication::processEvents();
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(janela.result(), QDialog::Rejected);
    EXPECT_EQ(estado.QuantApostas(), 1);
    EXPECT_EQ(principal.texto, u"antes"_s);
    EXPECT_TRUE(estado.Cancelado);
    EXPECT_TRUE(roteiro.Mostradas().empty());
}

TEST_F(JanelaSuperReducao, SemMemoriaOBancoVoltaAoQueEraEAExibicaoOSegue)
{
    GravaTabela(pasta.path(), u"Megasena.zq"_s, "MSC08A04G04\r\n01 02 03 05 07 08\r\n01 02 03 04 05 06 ##\r\n");
    estado.Banco.AcrescentaNumeros(std::vector<qint16>{1, 2, 3, 4, 5, 6});
    principal.falhaNaLinha = 2;
    RoteiroMensagens roteiro;
    roteiro.Espera(Mensagens::Estilo::Recusa, TextoFalhaMemoria());
    Executa();
    EXPECT_TRUE(roteiro.Cumprido());
    ASSERT_EQ(estado.QuantApostas(), 1);
    EXPECT_EQ(estado.Banco.TextoAposta(0), u"01 02 03 04 05 06 "_s);
    EXPECT_EQ(principal.texto, principal.CabecalhoBanco() + u"00001)   01 02 03 04 05 06 \r\n\r\n\r\n"_s);
    EXPECT_FALSE(principal.oculto);
}
