#include "arquivo_apostas.h"
#include "disco_limitado.h"
#include "gravacao_segura.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <stdexcept>
#include <sys/stat.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// ---- Fixtures ---------------------------------------------------------------

const QByteArray RtfExemplo = "{\\rtf1\\ansi\\par}";

TextosArquivoApostas TextosMegaSena()
{
    TextosArquivoApostas t;
    t.NomeJogo = u"MEGA-SENA"_s;
    t.EscolhidosCartao = u"01020304050607"_s;
    t.TxtQuantApostas = u"2"_s;
    t.TxtValorApostas = u"9,00"_s;
    t.DezenasEscolhidas = u"01 02 03 04 05 06 07 "_s;
    t.DescricaoBanco = u"01/02/2024 10:00:00: Combinação de 7 números (fácil)\r\n"_s;
    t.TxtValAp = u"4,50"_s;
    t.TxtDezAp = u"06"_s;
    t.TxtDezAp2 = u"06"_s;
    t.CmbGarantia = u"Quina"_s;
    t.CmbAcertar = u"5"_s;
    return t;
}

BancoApostas BancoMegaSena()
{
    BancoApostas b;
    b.Acrescenta("010203040506", 6);
    b.Acrescenta("010203040507", 6);
    return b;
}

// The file the two-bet Mega-Sena bank above must give, written out by hand:
// every length field is the digits then blanks up to 10 bytes, and the
// accented letters of the history are single bytes of code page 1252.
const QByteArray ArquivoMegaSena =
    "9         MEGA-SENA"
    "14        01020304050607"
    "16        {\\rtf1\\ansi\\par}"
    "1         2"
    "4         9,00"
    "26        010203040506#010203040507#"
    "2          2"
    "0         "
    "21        01 02 03 04 05 06 07 "
    "54        01/02/2024 10:00:00: Combina\xE7\xE3o de 7 n\xFAmeros (f\xE1" "cil)\r\n"
    "0         "
    "4         4,50"
    "2         06"
    "2         06"
    "5         Quina"
    "1         5";

// Streams `rtf` in pieces of `pedaco` bytes.
GeraRegistroRtf RtfEmPedacos(QByteArray rtf, qsizetype pedaco = 5)
{
    return [rtf, pedaco](const EscreveBytes &escreve) {
        for (qsizetype i = 0; i < rtf.size(); i += pedaco)
            if (!escreve(QByteArrayView(rtf).sliced(i, std::min(pedaco, rtf.size() - i))))
                return false;
        return true;
    };
}

QByteArray Conteudo(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void Escreve(const QString &caminho, const QByteArray &bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The bank of every `k`-number bet over the numbers 1 to `n`, in lexicographic order.
BancoApostas CombinacaoCompleta(int n, int k)
{
    BancoApostas b;
    std::vector<qint16> c(static_cast<size_t>(k));
    for (int i = 0; i < k; ++i)
        c[size_t(i)] = qint16(i + 1);
    for (;;) {
        b.AcrescentaNumeros(c);
        int i = k - 1;
        while (i >= 0 && c[size_t(i)] == n - k + i + 1)
            --i;
        if (i < 0)
            return b;
        ++c[size_t(i)];
        for (int j = i + 1; j < k; ++j)
            c[size_t(j)] = qint16(c[size_t(j - 1)] + 1);
    }
}

// The sixteen records of a file put back together from their texts.
QByteArray Monta(const std::array<QByteArray, 16> &registros)
{
    QByteArray r;
    for (const QByteArray &t : registros) {
        QByteArray campo = QByteArray::number(t.size());
        campo.append(10 - campo.size(), ' ');
        r += campo + t;
    }
    return r;
}

std::array<QByteArray, 16> RegistrosMegaSena()
{
    return {"MEGA-SENA", "01020304050607", RtfExemplo, "2", "9,00", "010203040506#010203040507#", " 2", "",
            "01 02 03 04 05 06 07 ", "01/02/2024 10:00:00: Combina\xE7\xE3o\r\n", "", "4,50", "06", "06",
            "Quina", "5"};
}

class ArquivoApostas : public ::testing::Test {
protected:
    QString Caminho(const QString &nome) const { return pasta_.filePath(nome); }
    QStringList Arquivos() const { return QDir(pasta_.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir pasta_;
};

// ---- The format ---------------------------------------------------------------

TEST_F(ArquivoApostas, GravaBancoMegaSenaDeDuasApostasByteAByte)
{
    const QString caminho = Caminho(u"mega.Apo"_s);
    const auto r = GravaArquivoApostas(caminho, TextosMegaSena(), BancoMegaSena(), RtfEmPedacos(RtfExemplo));
    ASSERT_TRUE(r.Ok) << r.Erro.toStdString();
    EXPECT_TRUE(r.Erro.isEmpty());
    EXPECT_EQ(Conteudo(caminho), ArquivoMegaSena);
    EXPECT_EQ(Arquivos(), QStringList{u"mega.Apo"_s});  // no temporary file left behind

    const auto lido = LeArquivoApostas(caminho);
    ASSERT_TRUE(lido.Arquivo) << lido.Erro.toStdString();
    EXPECT_EQ(lido.Arquivo->Textos, TextosMegaSena());
    ASSERT_EQ(lido.Arquivo->Banco.QuantApostas(), 2);
    EXPECT_EQ(lido.Arquivo->Banco, BancoMegaSena());
    EXPECT_EQ(lido.Arquivo->Banco.TextoAposta(1), u"01 02 03 04 05 07 "_s);
    EXPECT_EQ(lido.Arquivo->Rtf(), RtfExemplo);
}

TEST_F(ArquivoApostas, BancoDe5005ApostasVaiEVoltaInteiro)
{
    const BancoApostas banco = CombinacaoCompleta(15, 6);
    ASSERT_EQ(banco.QuantApostas(), 5005);
    TextosArquivoApostas t = TextosMegaSena();
    t.TxtQuantApostas = u"5005"_s;
    const QString caminho = Caminho(u"quinze.Apo"_s);
    ASSERT_TRUE(GravaArquivoApostas(caminho, t, banco, RtfEmPedacos(RtfExemplo)).Ok);

    const QByteArray bytes = Conteudo(caminho);
    const QByteArray campoBanco = "65065     010203040506#010203040507#";
    const qsizetype inicioBanco = bytes.indexOf(campoBanco);
    ASSERT_GT(inicioBanco, 0);
    EXPECT_EQ(bytes.mid(inicioBanco + 10 + 65065 - 13, 13 + 10 + 5), "101112131415#" "5         " " 5005");

    const auto lido = LeArquivoApostas(caminho);
    ASSERT_TRUE(lido.Arquivo) << lido.Erro.toStdString();
    EXPECT_EQ(lido.Arquivo->Banco, banco);
    EXPECT_EQ(lido.Arquivo->Textos, t);
}

TEST_F(ArquivoApostas, LotomaniaGuardaZeroZeroECincoEApostasDeTodoTamanho)
{
    TextosArquivoApostas t;
    t.NomeJogo = u"LOTOMANIA"_s;
    t.EscolhidosCartao = u"0005"_s;
    t.FixosCartao = u"0099"_s;
    t.DezenasEscolhidas = u"00 05 "_s;
    BancoApostas banco;
    std::vector<qint16> grande(81, 0);
    for (int i = 0; i < 81; ++i)
        grande[size_t(i)] = qint16(i);
    banco.AcrescentaNumeros(grande);               // the largest bet a bank holds
    banco.AcrescentaNumeros({});                   // the card added with nothing marked
    banco.AcrescentaNumeros(std::vector<qint16>{0, 5, 99});

    const QString caminho = Caminho(u"lotomania.Apo"_s);
    ASSERT_TRUE(GravaArquivoApostas(caminho, t, banco, {}).Ok);  // no display: an empty record 3
    const QByteArray bytes = Conteudo(caminho);
    EXPECT_TRUE(bytes.startsWith("9         LOTOMANIA4         00050         "));
    EXPECT_TRUE(bytes.contains("4         0099"));

    const auto lido = LeArquivoApostas(caminho);
    ASSERT_TRUE(lido.Arquivo) << lido.Erro.toStdString();
    EXPECT_EQ(lido.Arquivo->Textos.EscolhidosCartao, u"0005"_s);
    EXPECT_EQ(lido.Arquivo->Textos.FixosCartao, u"0099"_s);
    EXPECT_EQ(lido.Arquivo->Textos, t);
    ASSERT_EQ(lido.Arquivo->Banco.QuantApostas(), 3);
    EXPECT_EQ(lido.Arquivo->Banco, banco);
    EXPECT_EQ(lido.Arquivo->Banco.Tamanho(0), 81);
    EXPECT_EQ(lido.Arquivo->Banco.Tamanho(1), 0);
    EXPECT_EQ(lido.Arquivo->Banco.TextoAposta(2), u"00 05 99 "_s);
    EXPECT_TRUE(lido.Arquivo->Rtf().isEmpty());
}

TEST_F(ArquivoApostas, BancoSoDeApostasVaziasVaiEVolta)
{
    // No bet has a cell, so the bank holds no cell storage at all.
    BancoApostas banco;
    banco.AcrescentaNumeros(std::vector<qint16>{});
    banco.AcrescentaNumeros(std::vector<qint16>{});
    const QString caminho = Caminho(u"vazias.Apo"_s);
    const auto r = GravaArquivoApostas(caminho, TextosMegaSena(), banco, {});
    ASSERT_TRUE(r.Ok) << r.Erro.toStdString();
    EXPECT_TRUE(Conteudo(caminho).contains("2         ##2          2"));

    const auto lido = LeArquivoApostas(caminho);
    ASSERT_TRUE(lido.Arquivo) << lido.Erro.toStdString();
    ASSERT_EQ(lido.Arquivo->Banco.QuantApostas(), 2);
    EXPECT_EQ(lido.Arquivo->Banco.Tamanho(0), 0);
    EXPECT_EQ(lido.Arquivo->Banco.Tamanho(1), 0);
}

TEST_F(ArquivoApostas, LetrasAcentuadasSaoUmByteCadaNaPaginaDeCodigo1252)
{
    TextosArquivoApostas t = TextosMegaSena();
    t.NomeJogo = u"LOTOFÁCIL"_s;
    t.DescricaoBanco = u"ação €"_s;
    const QString caminho = Caminho(u"lotofacil.Apo"_s);
    ASSERT_TRUE(GravaArquivoApostas(caminho, t, BancoApostas(), RtfEmPedacos("{\\rtf1 F\\'e1cil}")).Ok);
    const QByteArray bytes = Conteudo(caminho);
    EXPECT_TRUE(bytes.startsWith("9         LOTOF\xC1" "CIL"));
    EXPECT_TRUE(bytes.contains("0         2          0"));  // empty bank, count " 0"
    EXPECT_TRUE(bytes.contains("6         a\xE7\xE3o \x80"));

    const auto lido = LeArquivoApostas(caminho);
    ASSERT_TRUE(lido.Arquivo) << lido.Erro.toStdString();
    EXPECT_EQ(lido.Arquivo->Textos, t);
    EXPECT_EQ(lido.Arquivo->Banco.QuantApostas(), 0);
    EXPECT_EQ(lido.Arquivo->Rtf(), "{\\rtf1 F\\'e1cil}");
}

TEST_F(ArquivoApostas, NomeDoJogoEmLetrasMinusculasValeComoMaiusculas)
{
    std::array<QByteArray, 16> reg = RegistrosMegaSena();
    reg[0] = "lotof\xE1" "cil";
    const auto lido = InterpretaArquivoApostas(Monta(reg));
    ASSERT_TRUE(lido.Arquivo) << lido.Erro.toStdString();
    EXPECT_EQ(lido.Arquivo->Textos.NomeJogo, u"LOTOFÁCIL"_s);
}

TEST_F(ArquivoApostas, TextoDoRegistro3ContinuaValidoDepoisDeOArquivoSerSubstituido)
{
    const QString caminho = Caminho(u"aberto.Apo"_s);
    const QByteArray rtf = QByteArray(100'000, 'x').prepend("{\\rtf1 ").append('}');
    ASSERT_TRUE(GravaArquivoApostas(caminho, TextosMegaSena(), BancoMegaSena(), RtfEmPedacos(rtf, 4096)).Ok);
    auto lido = LeArquivoApostas(caminho);
    ASSERT_TRUE(lido.Arquivo);
    ArquivoApostasLido guardado = std::move(*lido.Arquivo);
    lido.Arquivo.reset();

    // Saving over the open file while its display is still in use.
    ASSERT_TRUE(GravaArquivoApostas(caminho, TextosMegaSena(), BancoApostas(), RtfEmPedacos("{}")).Ok);
    EXPECT_EQ(guardado.Rtf(), rtf);
    EXPECT_EQ(guardado.Banco, BancoMegaSena());
    const auto novo = LeArquivoApostas(caminho);
    ASSERT_TRUE(novo.Arquivo);
    EXPECT_EQ(novo.Arquivo->Rtf(), "{}");
}

// ---- Saving never loses the old file ----------------------------------------------

TEST_F(ArquivoApostas, GravacaoQueFalhaDeixaOArquivoAnteriorIntacto)
{
    struct Caso {
        const char *nome;
        GeraRegistroRtf rtf;
        QString trecho;
    };
    const QByteArray grande(3 << 20, 'r');
    const std::vector<Caso> casos = {
        {"produtor desiste no meio",
         [&](const EscreveBytes &escreve) { return escreve(QByteArrayView(grande).first(1 << 20)) && false; },
         u"a gravação foi interrompida"_s},
        {"produtor sem memória",
         [&](const EscreveBytes &escreve) -> bool {
             escreve(grande);
             throw std::bad_alloc();
         },
         u"a memória do computador é insuficiente"_s},
        {"produtor com erro",
         [&](const EscreveBytes &escreve) -> bool {
             escreve(grande);
             throw std::runtime_error("falha");
         },
         u"erro inesperado"_s},
    };
    const QString caminho = Caminho(u"guardado.Apo"_s);
    Escreve(caminho, ArquivoMegaSena);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const auto r = GravaArquivoApostas(caminho, TextosMegaSena(), CombinacaoCompleta(15, 6), c.rtf);
        EXPECT_FALSE(r.Ok);
        EXPECT_TRUE(r.Erro.startsWith(u"Não foi possível gravar o arquivo de apostas \""_s)) << r.Erro.toStdString();
        EXPECT_TRUE(r.Erro.contains(c.trecho)) << r.Erro.toStdString();
        EXPECT_TRUE(r.Erro.endsWith(u"O arquivo que já existia não foi alterado."_s)) << r.Erro.toStdString();
        EXPECT_EQ(Conteudo(caminho), ArquivoMegaSena);
        EXPECT_EQ(Arquivos(), QStringList{u"guardado.Apo"_s});
    }
}

// A disk that fills up while the file is written, the last buffered bytes
// included (the ones only the end of the writing pushes out): the save is
// refused with a message of the program's own, and the old file stays.
TEST_F(ArquivoApostas, DiscoCheioNaoDeixaArquivoCortado)
{
    const BancoApostas banco = CombinacaoCompleta(15, 6);
    const QString medida = Caminho(u"medida.Apo"_s);
    ASSERT_TRUE(GravaArquivoApostas(medida, TextosMegaSena(), banco, RtfEmPedacos(RtfExemplo)).Ok);
    const qint64 tamanho = QFileInfo(medida).size();
    ASSERT_GT(tamanho, 49152);
    ASSERT_TRUE(QFile::remove(medida));

    const QString caminho = Caminho(u"guardado.Apo"_s);
    Escreve(caminho, ArquivoMegaSena);
    for (const qint64 limite : {tamanho - 1, tamanho - 200, qint64(49152), tamanho / 3}) {
        SCOPED_TRACE(limite);
        ResultadoGravacao r;
        {
            DiscoLimitado disco(limite);
            ASSERT_TRUE(disco.Ok());
            r = GravaArquivoApostas(caminho, TextosMegaSena(), banco, RtfEmPedacos(RtfExemplo));
        }
        EXPECT_FALSE(r.Ok);
        EXPECT_EQ(r.Erro, u"Não foi possível gravar o arquivo de apostas \"%1\": %2. O arquivo que já existia não foi alterado."_s
                              .arg(QDir::toNativeSeparators(caminho), MotivoFalhaEscrita()));
        EXPECT_EQ(Conteudo(caminho), ArquivoMegaSena);
        EXPECT_EQ(Arquivos(), QStringList{u"guardado.Apo"_s});
    }
    // With room for the whole file the same save goes through.
    {
        DiscoLimitado disco(tamanho);
        ASSERT_TRUE(GravaArquivoApostas(caminho, TextosMegaSena(), banco, RtfEmPedacos(RtfExemplo)).Ok);
    }
    EXPECT_EQ(QFileInfo(caminho).size(), tamanho);
    EXPECT_TRUE(LeArquivoApostas(caminho));
}

TEST_F(ArquivoApostas, LugarOndeNaoSePodeGravarDaMensagemClara)
{
    Escreve(Caminho(u"comum.txt"_s), "nada");
    ASSERT_TRUE(QDir(pasta_.path()).mkdir(u"pasta.Apo"_s));
    struct Caso {
        QString caminho;
        QString trecho;
    };
    const std::vector<Caso> casos = {
        {Caminho(u"comum.txt/novo.Apo"_s), u"não é uma pasta"_s},
        {Caminho(u"nao_existe/novo.Apo"_s), u"não existe"_s},
        {Caminho(u"pasta.Apo"_s), u"já existe uma pasta com esse nome"_s},
        {QString(), u"nenhum nome de arquivo foi dado"_s},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caminho.toStdString());
        const auto r = GravaArquivoApostas(c.caminho, TextosMegaSena(), BancoMegaSena(), RtfEmPedacos(RtfExemplo));
        EXPECT_FALSE(r.Ok);
        EXPECT_TRUE(r.Erro.startsWith(u"Não foi possível gravar o arquivo de apostas"_s)) << r.Erro.toStdString();
        EXPECT_TRUE(r.Erro.contains(c.trecho)) << r.Erro.toStdString();
    }
    EXPECT_EQ(Conteudo(Caminho(u"comum.txt"_s)), "nada");
}

TEST_F(ArquivoApostas, BancoQueNaoSeLeriaDeVoltaNaoEGravado)
{
    struct Caso {
        const char *nome;
        QString jogo;
        std::function<void(BancoApostas &)> aposta;
        QString trecho;
    };
    const std::vector<Caso> casos = {
        {"aposta de 82 números", u"LOTOMANIA"_s,
         [](BancoApostas &b) { b.AcrescentaNumeros(std::vector<qint16>(82, qint16(7))); },
         u"a aposta nº 3 tem mais de 81 números"_s},
        {"número com #", u"QUINA"_s,
         [](BancoApostas &b) { b.Acrescenta("01#2", 2); },
         u"a aposta nº 3 tem um número com o caractere \"#\""_s},
        {"jogo desconhecido", u"LOTECA"_s, [](BancoApostas &) {},
         u"o nome do jogo (\"LOTECA\") não é nenhum dos cinco jogos"_s},
    };
    const QString caminho = Caminho(u"antigo.Apo"_s);
    Escreve(caminho, ArquivoMegaSena);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        BancoApostas banco = BancoMegaSena();
        c.aposta(banco);
        TextosArquivoApostas t = TextosMegaSena();
        t.NomeJogo = c.jogo;
        bool chamado = false;
        const auto r = GravaArquivoApostas(caminho, t, banco, [&](const EscreveBytes &) { return chamado = true; });
        EXPECT_FALSE(r.Ok);
        EXPECT_TRUE(r.Erro.contains(c.trecho)) << r.Erro.toStdString();
        EXPECT_FALSE(chamado);
        EXPECT_EQ(Conteudo(caminho), ArquivoMegaSena);
        EXPECT_EQ(Arquivos(), QStringList{u"antigo.Apo"_s});
    }
}

TEST_F(ArquivoApostas, GravarPorCimaTrocaOConteudoSemDeixarRestos)
{
    const QString caminho = Caminho(u"banco.Apo"_s);
    Escreve(caminho, "conteúdo antigo, maior do que o novo arquivo terá depois de gravado, "
                     "para ver que nada dele sobra no fim: ......................................"
                     "..............................................................................");
    ASSERT_TRUE(GravaArquivoApostas(caminho, TextosMegaSena(), BancoMegaSena(), RtfEmPedacos(RtfExemplo)).Ok);
    EXPECT_EQ(Conteudo(caminho), ArquivoMegaSena);
    EXPECT_EQ(Arquivos(), QStringList{u"banco.Apo"_s});
}

// ---- Files that break the format --------------------------------------------------

TEST(ArquivoApostasInvalido, CadaRegraQuebradaDaUmErroESemBanco)
{
    using Registros = std::array<QByteArray, 16>;
    auto com = [](int registro, QByteArray texto, int outro = 0, QByteArray outroTexto = {}) {
        Registros r = RegistrosMegaSena();
        r[size_t(registro - 1)] = texto;
        if (outro)
            r[size_t(outro - 1)] = outroTexto;
        return Monta(r);
    };
    const QByteArray valido = Monta(RegistrosMegaSena());
    ASSERT_TRUE(InterpretaArquivoApostas(valido).Arquivo);
    const qsizetype inicio16 = valido.lastIndexOf("1         5");
    const QByteArray aposta82 = QByteArray(164, '1') + '#';

    struct Caso {
        const char *nome;
        QByteArray bytes;
        QString trecho;
    };
    const std::vector<Caso> casos = {
        {"arquivo vazio", {}, u"o arquivo está vazio"_s},
        {"campo de tamanho com letras", "9x        MEGA-SENA" + valido.mid(19), u"campo de tamanho do registro 1 não é um número"_s},
        {"campo de tamanho em branco", "          " + valido.mid(10), u"campo de tamanho do registro 1 não é um número"_s},
        {"campo de tamanho com branco antes", " 9        MEGA-SENA" + valido.mid(19), u"registro 1 não é um número"_s},
        {"campo de tamanho com sinal", "+9        MEGA-SENA" + valido.mid(19), u"registro 1 não é um número"_s},
        {"tamanho que passa do fim", valido.first(inicio16) + "99        5", u"o registro 16 deveria ter 99 caracteres"_s},
        {"registro 16 faltando", valido.first(inicio16), u"termina depois do registro 15"_s},
        {"campo de tamanho cortado", valido.first(inicio16 + 4), u"campo de tamanho do registro 16 está cortado"_s},
        {"bytes depois do último registro", valido + "\r\n", u"há 2 bytes depois do último registro"_s},
        {"aposta de 82 números", com(6, aposta82, 7, " 1"), u"a aposta nº 1 tem mais de 81 números"_s},
        {"banco sem # no fim", com(6, "010203040506#010203040507"), u"não termina em \"#\""_s},
        {"número cortado ao meio", com(6, "010203040506#01020304057#"), u"a aposta nº 2 tem um número cortado ao meio"_s},
        {"quantidade com casas decimais", com(7, " 2.5"), u"(\" 2.5\") não é um número inteiro"_s},
        {"quantidade com letras", com(7, " dois"), u"não é um número inteiro"_s},
        {"quantidade negativa", com(7, "-2"), u"não é um número inteiro"_s},
        {"quantidade vazia", com(7, ""), u"não é um número inteiro"_s},
        {"quantidade grande demais", com(7, " 99999999999"), u"é grande demais"_s},
        {"quantidade menor que o banco", com(7, " 1"), u"a quantidade de apostas (1) não confere com as 2 apostas do banco"_s},
        {"quantidade maior que o banco", com(7, " 3"), u"a quantidade de apostas (3) não confere com as 2 apostas do banco"_s},
        {"quantidade muito maior que o banco", com(7, " 2000000000"), u"não confere com as 2 apostas"_s},
        {"jogo desconhecido", com(1, "MEGA SENA"), u"o nome do jogo (\"MEGA SENA\") não é nenhum dos cinco jogos"_s},
        {"jogo vazio", com(1, ""), u"o nome do jogo (\"\") não é nenhum"_s},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const auto r = InterpretaArquivoApostas(c.bytes);
        EXPECT_FALSE(r.Arquivo.has_value());
        EXPECT_TRUE(r.Erro.startsWith(u"O arquivo não é um arquivo de apostas válido: "_s)) << r.Erro.toStdString();
        EXPECT_TRUE(r.Erro.contains(c.trecho)) << r.Erro.toStdString();
    }
}

TEST_F(ArquivoApostas, ArquivoQueNaoSePodeLerDaMensagemClara)
{
    ASSERT_TRUE(QDir(pasta_.path()).mkdir(u"pasta.Apo"_s));
    const QString fila = Caminho(u"fila.Apo"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(fila).constData(), 0600), 0);  // opening it would block
    Escreve(Caminho(u"ruim.Apo"_s), "9         MEGA-SENA");

    struct Caso {
        QString caminho;
        QString trecho;
    };
    const std::vector<Caso> casos = {
        {Caminho(u"nao_existe.Apo"_s), u"Não foi possível abrir o arquivo de apostas \"%1\": o arquivo não existe."_s
                                            .arg(QDir::toNativeSeparators(Caminho(u"nao_existe.Apo"_s)))},
        {Caminho(u"pasta.Apo"_s), u"é uma pasta"_s},
        {fila, u"não é um arquivo comum"_s},
        {QString(), u"nenhum nome de arquivo foi dado"_s},
        {Caminho(u"ruim.Apo"_s), u"O arquivo não é um arquivo de apostas válido: o arquivo termina depois do registro 1"_s},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caminho.toStdString());
        const auto r = LeArquivoApostas(c.caminho);
        EXPECT_FALSE(r.Arquivo.has_value());
        EXPECT_TRUE(r.Erro.contains(c.trecho)) << r.Erro.toStdString();
    }
}

TEST(ArquivoApostasInvalido, BytesQuaisquerNuncaDerrubamOLeitor)
{
    std::mt19937 gerador(20240201);
    auto confere = [](const QByteArray &bytes) {
        const auto r = InterpretaArquivoApostas(bytes);
        if (r.Arquivo) {
            EXPECT_TRUE(r.Erro.isEmpty());
            EXPECT_LE(r.Arquivo->Rtf().size(), bytes.size());
        } else {
            EXPECT_TRUE(r.Erro.startsWith(u"O arquivo não é um arquivo de apostas válido: "_s));
        }
        return r.Arquivo.has_value();
    };

    // Every cut of a valid file is refused.
    const QByteArray valido = Monta(RegistrosMegaSena());
    for (qsizetype n = 0; n < valido.size(); ++n)
        EXPECT_FALSE(confere(valido.first(n))) << "cortado em " << n;
    EXPECT_TRUE(confere(valido));

    // Random junk, and the valid file with a few bytes changed.
    int aceitos = 0;
    for (int i = 0; i < 3000; ++i) {
        QByteArray bytes;
        if (i % 2 == 0) {
            bytes.resize(qsizetype(gerador() % 400));
            for (char &c : bytes)
                c = char(gerador() % 4 == 0 ? gerador() % 256 : "0123456789 #"[gerador() % 12]);
        } else {
            bytes = valido;
            for (unsigned k = 0, n = 1 + gerador() % 4; k < n; ++k)
                bytes[qsizetype(gerador() % unsigned(bytes.size()))] = char(gerador() % 256);
        }
        aceitos += confere(bytes);
    }
    EXPECT_GT(aceitos, 0);  // changes inside free texts still make a valid file
}

}  // namespace
