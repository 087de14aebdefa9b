// The bank listing: the text built in one pass and the same text rendered row
// by row from the bank, and the window: its boxes, the listing built once per
// showing, the read-only view of a large bank, the font, printing.

#include "caixa_editavel.h"
#include "caixa_rica.h"
#include "jogo_em_vigor.h"
#include "dialogo_modal.h"
#include "documento_banco.h"
#include "impressao.h"
#include "jogos.h"
#include "leitor_pdf.h"
#include "listagem_banco.h"
#include "rel_banco.h"
#include "roteiro.h"
#include "texto_numero.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QClipboard>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString Num(int n) { return Format(n, 2); }

// Bet i of the small banks: k consecutive numbers from a start that moves on.
std::vector<qint16> ApostaN(int i, int k, int menor, int maior)
{
    std::vector<qint16> a;
    const int faixa = maior - menor + 1;
    for (int j = 0; j < k; ++j)
        a.push_back(qint16(menor + (i * 7 + j) % faixa));
    std::sort(a.begin(), a.end());
    a.erase(std::unique(a.begin(), a.end()), a.end());
    return a;
}

BancoApostas Banco(const QString &jogo, qint32 n, int k)
{
    const Jogo *j = JogoPorNome(jogo);
    BancoApostas b;
    b.Reserva(n, k);
    for (qint32 i = 0; i < n; ++i)
        b.AcrescentaNumeros(ApostaN(i, k, j->menorDezena, j->maiorDezena));
    return b;
}

QString Texto(const BancoApostas &b, qint32 i)
{
    QString s;
    for (qsizetype j = 0; j < b.Tamanho(i); ++j)
        s += Num(b.Numero(i, j)) + u' ';
    return s;
}

DadosListagem Dados(const QString &jogo)
{
    DadosListagem d;
    d.nomeJogo = jogo;
    d.quando = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7));
    d.nomeArquivo = u"/tmp/meu banco.Apo"_s;
    d.dezenasEscolhidas = u"01 02 03 "_s;
    d.descricao = u"01/02/2026 10:00:00: Combinação completa\r\n01/02/2026 10:05:00: Filtro\r\n"_s;
    d.estatistica = u"Prêmios garantidos: nenhum"_s;
    return d;
}

QString Cabecalho(const DadosListagem &d)
{
    return u"Listagem de apostas - "_s + d.nomeJogo + u"\r\n"_s + TextoData(d.quando) + u"\r\nNome do arquivo: "_s
           + d.nomeArquivo + u"\r\n\r\nDezenas escolhidas: "_s + d.dezenasEscolhidas + u"\r\n"_s + d.descricao
           + u"\r\n"_s;
}

QString Rodape(const DadosListagem &d) { return u"\r\n\r\n"_s + d.estatistica + u"\r\n\r\n"_s; }

// The listing as a document, read back whole and line by line.
void ConfereDocumento(const BancoApostas &banco, const DadosListagem &d)
{
    const QString texto = ListagemBanco(banco, d);
    DocumentoBanco doc;
    MontaDocumentoListagem(doc, banco, d);
    EXPECT_EQ(doc.Texto(), texto);
    EXPECT_EQ(doc.QuantCaracteres(), texto.size());
    const QStringList linhas = texto.split(u"\r\n"_s);
    ASSERT_EQ(doc.QuantLinhas(), linhas.size());
    for (qsizetype l = 0; l < linhas.size(); ++l) {
        ASSERT_EQ(doc.Linha(l).texto, linhas[l]) << "linha " << l;
        EXPECT_EQ(doc.LinhaDaPosicao(doc.InicioLinha(l)), l);
    }
    EXPECT_EQ(doc.CoresUsadas(), std::vector<CorTexto>{CorPadrao});
}

}  // namespace

TEST(ListagemBanco, MegaSenaNoveApostasFechaComUmaCelulaETresVazias)
{
    const BancoApostas b = Banco(u"MEGA-SENA"_s, 9, 6);
    const DadosListagem d = Dados(u"MEGA-SENA"_s);
    auto celula = [&](int i) { return Format(i + 1, 5) + u")  "_s + Texto(b, i) + u"   "_s; };
    const QString esperado = Cabecalho(d) + celula(0) + celula(1) + celula(2) + celula(3) + u"\r\n"_s + celula(4)
                             + celula(5) + celula(6) + celula(7) + u"\r\n"_s + celula(8) + u"         \r\n"_s + Rodape(d);
    EXPECT_EQ(ListagemBanco(b, d), esperado);
    EXPECT_TRUE(esperado.contains(u"\r\n00009)  "_s + Texto(b, 8) + u"            \r\n"_s));
    ConfereDocumento(b, d);
}

TEST(ListagemBanco, MegaSenaOitoApostasFechaComDozeBrancos)
{
    const BancoApostas b = Banco(u"MEGA-SENA"_s, 8, 6);
    DadosListagem d = Dados(u"MEGA-SENA"_s);
    d.descricao.clear();
    const QString t = ListagemBanco(b, d);
    // An empty history leaves one empty line before the first row.
    EXPECT_TRUE(t.startsWith(u"Listagem de apostas - MEGA-SENA\r\n"_s + TextoData(d.quando)
                             + u"\r\nNome do arquivo: /tmp/meu banco.Apo\r\n\r\nDezenas escolhidas: 01 02 03 \r\n\r\n00001)  "_s));
    EXPECT_TRUE(t.endsWith(u"   \r\n"_s + QString(12, u' ') + u"\r\n\r\n\r\nPrêmios garantidos: nenhum\r\n\r\n"_s));
    ConfereDocumento(b, d);
}

TEST(ListagemBanco, CelulasPorLinhaDeCadaJogo)
{
    struct Caso {
        QString jogo;
        int k, colunas;
    } casos[] = {{u"MEGA-SENA"_s, 6, 4}, {u"DUPLA SENA"_s, 6, 4}, {u"QUINA"_s, 5, 5}, {u"LOTOMANIA"_s, 50, 1},
                 {u"LOTOFÁCIL"_s, 15, 2}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.jogo.toStdString());
        EXPECT_EQ(ColunasLinha(c.jogo), c.colunas);
        const BancoApostas b = Banco(c.jogo, 23, c.k);
        const DadosListagem d = Dados(c.jogo);
        const QStringList linhas = ListagemBanco(b, d).split(u"\r\n"_s);
        const qsizetype primeira = linhas.indexOf(u""_s, 6) + 1;  // after the history's empty line
        ASSERT_GT(primeira, 0);
        // Every row of bets but the closing one holds `colunas` cells.
        const int cheias = 23 / c.colunas;
        for (int r = 0; r < cheias; ++r)
            EXPECT_EQ(linhas[primeira + r].count(u")  "_s), c.colunas) << r;
        EXPECT_EQ(linhas[primeira + cheias].count(u")  "_s), 23 % c.colunas);
        EXPECT_EQ(linhas[primeira + cheias + 1], u""_s);
        ConfereDocumento(b, d);
    }
}

TEST(ListagemBanco, SeteDigitosACemMilApostas)
{
    const DadosListagem d = Dados(u"QUINA"_s);
    const BancoApostas menor = Banco(u"QUINA"_s, 99999, 5);
    const QString t1 = ListagemBanco(menor, d);
    EXPECT_TRUE(t1.contains(u"\r\n00001)  "_s));
    EXPECT_TRUE(t1.contains(u"99999)  "_s + Texto(menor, 99998) + u"   "_s + u"   "_s + u"\r\n\r\n\r\n"_s));
    EXPECT_FALSE(t1.contains(u"0000001)"_s));

    const BancoApostas maior = Banco(u"QUINA"_s, 100000, 5);
    const QString t2 = ListagemBanco(maior, d);
    EXPECT_TRUE(t2.contains(u"\r\n0000001)  "_s));
    EXPECT_TRUE(t2.contains(u"   0100000)  "_s + Texto(maior, 99999) + u"   \r\n"_s + QString(15, u' ') + u"\r\n"_s));
    ConfereDocumento(maior, d);
}

TEST(ListagemBanco, NumerosMaisLargosQueOFormatoEBancoQueEncolheu)
{
    // Numbers wider than the format take their digits; rows of bets the bank
    // no longer has read as blank cells, and the document stays consistent.
    const BancoApostas b = Banco(u"LOTOFÁCIL"_s, 25, 15);
    DocumentoBanco doc;
    doc.DefineBanco(&b);
    doc.AcrescentaLinhasListagem(25, 2, 1);
    QString esperado;
    for (qint64 l = 0; l < 13; ++l)
        DocumentoBanco::AnexaLinhaListagem(&b, l, 25, 2, 1, esperado);
    EXPECT_TRUE(esperado.startsWith(u"1)  "_s));
    EXPECT_TRUE(esperado.contains(u"   10)  "_s));
    EXPECT_EQ(doc.Texto(), esperado);

    BancoApostas encolhido = b;
    doc.DefineBanco(&encolhido);
    encolhido.Limpa();
    for (int i = 0; i < 5; ++i)
        encolhido.AcrescentaNumeros(ApostaN(i, 15, 1, 25));
    QString depois;
    for (qint64 l = 0; l < doc.QuantLinhas() - 1; ++l)
        depois += doc.Linha(l).texto + u"\r\n"_s;
    EXPECT_EQ(doc.Texto(), depois);
    EXPECT_EQ(doc.QuantLinhas(), 14);
    EXPECT_EQ(doc.Linha(4).texto, QString(6, u' '));
    EXPECT_EQ(doc.Linha(2).texto, u"5)  "_s + Texto(encolhido, 4) + u"   "_s + u"   "_s);
}

// ---- the window ----------------------------------------------------------------------------

namespace {

class JanelaListagem : public ::testing::Test {
protected:
    void TearDown() override
    {
        Impressao::RemovePreparador();
        delete janela.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void Jogo(const QString &nome)
    {
        ASSERT_NE(PoeJogoEmVigor(estado, nome), nullptr);
        estado.DezenasEscolhidas = u"05 09 "_s;
        estado.NomeArquivoBanco = u"/tmp/x.Apo"_s;
        estado.DescricaoBanco = u"01/01/2026 00:00:00: Banco criado\r\n"_s;
        estado.EstatisticaBanco = u"Estatística"_s;
    }

    RelBanco *Abre()
    {
        janela = new RelBanco(estado);
        janela->show();
        QApplication::setActiveWindow(janela);
        QCoreApplication::processEvents();
        return janela;
    }

    // The listing the window should show, its date taken from the window's line.
    QString Esperada(const QString &mostrada)
    {
        DadosListagem d;
        d.nomeJogo = estado.NomeJogo;
        d.nomeArquivo = estado.NomeArquivoBanco;
        d.dezenasEscolhidas = estado.DezenasEscolhidas;
        d.descricao = estado.DescricaoBanco;
        d.estatistica = estado.EstatisticaBanco;
        QString t = ListagemBanco(estado.Banco, d);
        QStringList l = t.split(u"\r\n"_s);
        const QStringList m = mostrada.split(u"\r\n"_s);
        if (l.size() > 1 && m.size() > 1 && m[1].startsWith(u"Data: "_s))
            l[1] = m[1];
        return l.join(u"\r\n"_s);
    }

    QString ImpressoraEmPdf(const QString &nome)
    {
        return ::ImpressoraEmPdf(pasta.filePath(nome));
    }

    Estado estado;
    QPointer<RelBanco> janela;
    QTemporaryDir pasta;
};

}  // namespace

TEST_F(JanelaListagem, TextosCaixasETamanhoDaLotomania)
{
    for (const QString &jogo : {u"MEGA-SENA"_s, u"LOTOMANIA"_s}) {
        SCOPED_TRACE(jogo.toStdString());
        Jogo(jogo);
        Abre();
        EXPECT_EQ(janela->windowTitle(), u"Listagem do banco de apostas"_s);
        EXPECT_TRUE(janela->isModal());
        EXPECT_EQ(janela->findChild<QLabel *>(u"Label1"_s)->text(), u"Listagem do banco de apostas - Preview"_s);
        EXPECT_EQ(janela->findChild<QLabel *>(u"Label2"_s)->text(),
                  u"Obs.: os dados do relatório poderão ser copiados ou alterados."_s);
        EXPECT_EQ(janela->findChild<QPushButton *>(u"BtnImprimir"_s)->text(), u"  Imprimir"_s);
        EXPECT_EQ(janela->findChild<QPushButton *>(u"BtnCancelar"_s)->text(), u"  Cancelar"_s);
        auto *fonte = janela->findChild<QComboBox *>(u"CmbFonte"_s);
        auto *tamanho = janela->findChild<QComboBox *>(u"CmbTamanho"_s);
        ASSERT_TRUE(fonte && tamanho);
        EXPECT_FALSE(fonte->isEditable());
        EXPECT_FALSE(tamanho->isEditable());
        EXPECT_EQ(fonte->currentText(), u"Arial"_s);
        QStringList tamanhos;
        for (int i = 0; i < tamanho->count(); ++i)
            tamanhos << tamanho->itemText(i);
        QStringList esperados;
        for (int t = 6; t <= 24; ++t)
            esperados << QString::number(t);
        EXPECT_EQ(tamanhos, esperados);
        auto *caixa = janela->findChild<CaixaEditavel *>(u"RTFRel"_s);
        ASSERT_NE(caixa, nullptr);
        const bool lotomania = jogo == u"LOTOMANIA";
        EXPECT_EQ(tamanho->currentText(), lotomania ? u"8"_s : u"10"_s);
        EXPECT_EQ(caixa->font().pointSizeF(), lotomania ? 8.0 : 9.75);
        EXPECT_EQ(janela->pos(), QPoint(0, 0));
        TearDown();
    }
}

TEST_F(JanelaListagem, MontaNaPrimeiraAtivacaoEGuardaAsEdicoes)
{
    Jogo(u"LOTOFÁCIL"_s);
    estado.Banco = Banco(u"LOTOFÁCIL"_s, 7, 15);
    Abre();
    ASSERT_TRUE(janela->ListagemFeita());
    const QString mostrada = janela->TextoListagem();
    EXPECT_EQ(mostrada, Esperada(mostrada));
    EXPECT_FALSE(janela->SomenteLeitura());
    EXPECT_FALSE(janela->findChild<QLabel *>(u"LblSomenteLeitura"_s)->isVisible());
    auto *caixa = janela->findChild<CaixaEditavel *>(u"RTFRel"_s);
    ASSERT_NE(caixa, nullptr);
    EXPECT_EQ(caixa->Conteudo().QuantLinhas(), mostrada.count(u"\r\n"_s) + 1);

    // The player edits; another activation keeps the edit.
    caixa->DefineCursor({0, 0});
    QTest::keyClicks(caixa, u"Minha nota "_s);
    QApplication::setActiveWindow(nullptr);
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(janela);
    QEvent ativa(QEvent::WindowActivate);
    QCoreApplication::sendEvent(janela.data(), &ativa);
    EXPECT_EQ(janela->TextoListagem(), u"Minha nota "_s + mostrada);

    // Closing and opening again builds it anew.
    QTest::mouseClick(janela->findChild<QPushButton *>(u"BtnCancelar"_s), Qt::LeftButton);
    EXPECT_FALSE(janela->isVisible());
    delete janela.data();
    Abre();
    EXPECT_EQ(janela->TextoListagem(), Esperada(janela->TextoListagem()));
}

TEST_F(JanelaListagem, BancoVazioNaoMontaNada)
{
    Jogo(u"QUINA"_s);
    Abre();
    EXPECT_TRUE(janela->ListagemFeita());
    EXPECT_TRUE(janela->TextoListagem().isEmpty());
    // Printing prints only the empty first line.
    const QString caminho = ImpressoraEmPdf(u"vazio.pdf"_s);
    QTest::mouseClick(janela->findChild<QPushButton *>(u"BtnImprimir"_s), Qt::LeftButton);
    const DocumentoPdf pdf = LePdf(caminho);
    ASSERT_TRUE(pdf.valido);
    EXPECT_EQ(pdf.paginas.size(), 1u);
    EXPECT_TRUE(pdf.Pecas().isEmpty());
}

TEST_F(JanelaListagem, AcimaDoLimiteSomenteLeituraPelaVistaVirtual)
{
    Jogo(u"MEGA-SENA"_s);
    // 1 000 004 bets: 250 002 rows, past the limit.
    const qint32 n = qint32(RelBanco::LimiteLinhasEditaveis) * 4 + 4;
    estado.Banco = Banco(u"MEGA-SENA"_s, n, 6);
    Abre();
    EXPECT_TRUE(janela->SomenteLeitura());
    auto *caixa = janela->findChild<CaixaRica *>(u"RTFRel"_s);
    ASSERT_NE(caixa, nullptr);
    EXPECT_EQ(janela->findChildren<QWidget *>(u"RTFRel"_s).size(), 1);
    EXPECT_TRUE(caixa->isVisible());
    auto *aviso = janela->findChild<QLabel *>(u"LblSomenteLeitura"_s);
    EXPECT_TRUE(aviso->isVisible());
    EXPECT_EQ(aviso->text(), RelBanco::TextoSomenteLeitura());
    // The note above the listing no longer says it can be changed.
    EXPECT_EQ(janela->findChild<QLabel *>(u"Label2"_s)->text(),
              u"Obs.: os dados do relatório poderão ser copiados, mas não alterados."_s);
    const DocumentoBanco *doc = caixa->Documento();
    ASSERT_NE(doc, nullptr);
    const QString mostrada = janela->TextoListagem();
    EXPECT_EQ(mostrada, Esperada(mostrada));
    EXPECT_EQ(doc->QuantLinhas(), 7 + (n / 4 + 1) + 5);
    EXPECT_EQ(doc->Linha(7).texto.left(10), u"0000001)  "_s);
    // Select and copy still work.
    caixa->DefineSelStart(0);
    caixa->DefineSelLength(22);
    EXPECT_EQ(caixa->TextoSelecionado(), u"Listagem de apostas - "_s);
    // A font change reaches the view.
    auto *fonte = janela->findChild<QComboBox *>(u"CmbFonte"_s);
    fonte->setCurrentIndex(fonte->findText(u"Liberation Mono"_s));
    Q_EMIT fonte->activated(fonte->currentIndex());
    EXPECT_EQ(caixa->font().family(), u"Liberation Mono"_s);

    // The view goes on rendering the bank it listed when the bank changes.
    const BancoApostas menor = Banco(u"MEGA-SENA"_s, 5, 6);
    estado.Banco = menor;
    EXPECT_EQ(janela->TextoListagem(), mostrada);
}

// The limit counts the rows that hold a bet: a closing row left empty (the
// bank a multiple of the row's cells) does not make a bank read-only.
TEST_F(JanelaListagem, LimiteContaAsLinhasQueTemApostas)
{
    const qint32 limite = qint32(RelBanco::LimiteLinhasEditaveis);
    const struct {
        QString jogo;
        int k;
        qint32 apostas;
        bool somenteLeitura;
    } casos[] = {
        {u"LOTOMANIA"_s, 50, limite, false},
        {u"LOTOMANIA"_s, 50, limite + 1, true},
        {u"MEGA-SENA"_s, 6, limite * 4, false},
        {u"MEGA-SENA"_s, 6, limite * 4 + 1, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.jogo.toStdString() + " " + std::to_string(c.apostas));
        const int colunas = ColunasLinha(c.jogo);
        EXPECT_EQ(LinhasComApostas(c.apostas, colunas) > limite, c.somenteLeitura);
        Jogo(c.jogo);
        estado.Banco = Banco(c.jogo, c.apostas, c.k);
        Abre();
        EXPECT_EQ(janela->SomenteLeitura(), c.somenteLeitura);
        if (c.somenteLeitura)
            EXPECT_NE(janela->findChild<CaixaRica *>(u"RTFRel"_s), nullptr);
        else
            EXPECT_NE(janela->findChild<CaixaEditavel *>(u"RTFRel"_s), nullptr);
        EXPECT_EQ(janela->findChild<QLabel *>(u"LblSomenteLeitura"_s)->isVisible(), c.somenteLeitura);
        TearDown();
        estado.Banco = BancoApostas();
    }
}

TEST(ListagemBanco, LinhasComApostasSemALinhaDeFechoVazia)
{
    EXPECT_EQ(LinhasComApostas(0, 4), 0);
    EXPECT_EQ(LinhasComApostas(1, 4), 1);
    EXPECT_EQ(LinhasComApostas(8, 4), 2);
    EXPECT_EQ(LinhasComApostas(9, 4), 3);
    EXPECT_EQ(LinhasComApostas(7, 1), 7);
    EXPECT_EQ(LinhasComApostas(11, 5), 3);
    // The listing itself still closes with a row of its own.
    EXPECT_EQ(LinhasApostas(8, 4), 3);
    EXPECT_EQ(LinhasApostas(9, 4), 3);
}

TEST_F(JanelaListagem, FonteETamanhoDaCaixaEDaImpressao)
{
    Jogo(u"MEGA-SENA"_s);
    estado.Banco = Banco(u"MEGA-SENA"_s, 300, 6);
    Abre();
    auto *caixa = janela->findChild<CaixaEditavel *>(u"RTFRel"_s);
    auto *fonte = janela->findChild<QComboBox *>(u"CmbFonte"_s);
    auto *tamanho = janela->findChild<QComboBox *>(u"CmbTamanho"_s);
    ASSERT_TRUE(caixa && fonte && tamanho);

    // Printed without touching the boxes: Arial 10.
    const QString padrao = ImpressoraEmPdf(u"padrao.pdf"_s);
    QTest::mouseClick(janela->findChild<QPushButton *>(u"BtnImprimir"_s), Qt::LeftButton);

    const int indice = fonte->findText(u"Liberation Mono"_s);
    ASSERT_GE(indice, 0);
    fonte->setCurrentIndex(indice);
    Q_EMIT fonte->activated(indice);
    tamanho->setCurrentIndex(tamanho->findText(u"20"_s));
    Q_EMIT tamanho->activated(tamanho->currentIndex());
    EXPECT_EQ(caixa->font().family(), u"Liberation Mono"_s);
    EXPECT_EQ(caixa->font().pointSizeF(), 20.0);
    const QString escolhida = ImpressoraEmPdf(u"escolhida.pdf"_s);
    QTest::mouseClick(janela->findChild<QPushButton *>(u"BtnImprimir"_s), Qt::LeftButton);

    const DocumentoPdf a = LePdf(padrao), b = LePdf(escolhida);
    ASSERT_TRUE(a.valido && b.valido);
    // Twice the size: more pages, fewer lines a page.
    EXPECT_GT(b.paginas.size(), a.paginas.size());
    EXPECT_LT(b.paginas[0].size(), a.paginas[0].size()) << a.Pecas().join(u'|').left(300).toStdString();
    QFile fa(padrao), fb(escolhida);
    ASSERT_TRUE(fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly));
    const QByteArray ba = fa.readAll(), bb = fb.readAll();
    EXPECT_TRUE(ba.contains("LiberationSans")) << "Arial is Liberation Sans here";
    EXPECT_FALSE(ba.contains("LiberationMono"));
    EXPECT_TRUE(bb.contains("LiberationMono"));
}

namespace {

// What was printed is `texto` line by line: rows wider than the page wrap at
// blanks and no number is lost, so the pieces joined again are the text's
// lines that are not blank.
void ConfereImpressao(const DocumentoPdf &pdf, const QString &texto)
{
    ASSERT_TRUE(pdf.valido);
    QStringList esperadas;
    for (const QString &l : texto.split(u"\r\n"_s))
        if (!l.trimmed().isEmpty())
            esperadas << l.simplified();
    QStringList juntas;
    for (const QString &p : pdf.Pecas()) {
        if (!juntas.isEmpty() && juntas.size() <= esperadas.size()
            && juntas.back().simplified() != esperadas[juntas.size() - 1])
            juntas.back() += u' ' + p;
        else
            juntas << p;
    }
    for (QString &j : juntas)
        j = j.simplified();
    ASSERT_EQ(juntas.size(), esperadas.size()) << pdf.Pecas().join(u'|').left(600).toStdString();
    for (qsizetype i = 0; i < juntas.size(); ++i)
        ASSERT_EQ(juntas[i].toStdString(), esperadas[i].toStdString()) << i;
}

}  // namespace

TEST_F(JanelaListagem, MostraCopiaEImprimeOMesmoTextoEmCadaJogo)
{
    // The box shows, line by line, the listing the one-pass builder writes;
    // select all and copy gives it whole; printing prints its lines.
    struct Caso {
        QString jogo;
        qint32 apostas;
        int k;
    } casos[] = {{u"MEGA-SENA"_s, 9, 6}, {u"DUPLA SENA"_s, 8, 6}, {u"QUINA"_s, 23, 5}, {u"LOTOMANIA"_s, 3, 50},
                 {u"LOTOFÁCIL"_s, 100001, 15}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.jogo.toStdString());
        Jogo(c.jogo);
        estado.Banco = Banco(c.jogo, c.apostas, c.k);
        Abre();
        auto *caixa = janela->findChild<CaixaEditavel *>(u"RTFRel"_s);
        ASSERT_NE(caixa, nullptr);
        const QString mostrada = janela->TextoListagem();
        const QString esperada = Esperada(mostrada);
        ASSERT_TRUE(mostrada.contains(u"Data: "_s));
        EXPECT_EQ(mostrada, esperada);
        const QStringList linhas = esperada.split(u"\r\n"_s);
        ASSERT_EQ(caixa->Conteudo().QuantLinhas(), linhas.size());
        for (qsizetype l = 0; l < linhas.size(); l += std::max<qsizetype>(1, linhas.size() / 500))
            ASSERT_EQ(caixa->Conteudo().Linha(l), linhas[l]) << l;
        caixa->setFocus();
        QTest::keyClick(caixa, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(caixa, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), esperada);
        if (c.apostas < 100) {
            const QString caminho = ImpressoraEmPdf(c.jogo + u".pdf"_s);
            QTest::mouseClick(janela->findChild<QPushButton *>(u"BtnImprimir"_s), Qt::LeftButton);
            ConfereImpressao(LePdf(caminho), esperada);
        }
        TearDown();
    }
}

TEST_F(JanelaListagem, ImprimeOTextoComAsEdicoesEmPaginas)
{
    Jogo(u"LOTOMANIA"_s);
    estado.Banco = Banco(u"LOTOMANIA"_s, 150, 50);
    Abre();
    auto *caixa = janela->findChild<CaixaEditavel *>(u"RTFRel"_s);
    ASSERT_NE(caixa, nullptr);
    caixa->setFocus();
    const QStringList antes = janela->TextoListagem().split(u"\r\n"_s);
    // Typed at the start; from the middle of the card's numbers to the
    // middle of the history's line deleted, joining the two lines; two lines
    // pasted in the middle of the 10th bet's row.
    caixa->DefineCursor({0, 0});
    QTest::keyClicks(caixa, u"Editado "_s);
    caixa->DefineCursor({4, 11});
    caixa->DefineCursor({5, 10}, true);
    QTest::keyClick(caixa, Qt::Key_Delete);
    qsizetype dez = -1;
    for (qsizetype l = 0; l < antes.size(); ++l)
        if (antes[l].startsWith(u"00010)"_s))
            dez = l - 1;  // one line fewer after the deletion
    ASSERT_GT(dez, 0);
    QGuiApplication::clipboard()->setText(u"colada um\r\ncolada dois "_s);
    caixa->DefineCursor({dez, 8});
    QTest::keyClick(caixa, Qt::Key_V, Qt::ControlModifier);

    QStringList depois = antes;
    depois[0].prepend(u"Editado "_s);
    depois[4] = antes[4].left(11) + antes[5].mid(10);
    depois.removeAt(5);
    depois[dez] = antes[dez + 1].left(8) + u"colada um"_s;
    depois.insert(dez + 1, u"colada dois "_s + antes[dez + 1].mid(8));
    const QString editado = depois.join(u"\r\n"_s);
    ASSERT_EQ(janela->TextoListagem(), editado);

    const QString caminho = ImpressoraEmPdf(u"listagem.pdf"_s);
    QTest::mouseClick(janela->findChild<QPushButton *>(u"BtnImprimir"_s), Qt::LeftButton);
    const DocumentoPdf pdf = LePdf(caminho);
    ASSERT_TRUE(pdf.valido);
    EXPECT_GT(pdf.paginas.size(), 2u);
    // Lotomania rows are wider than the page at 8 pt: they wrap.
    EXPECT_GT(pdf.Pecas().size(), editado.split(u"\r\n"_s, Qt::SkipEmptyParts).size());
    ConfereImpressao(pdf, editado);
}

// Printing is a job like the others: while it runs the command counts as
// under way, a close of the window waits for its end, and "Cancelar" in its
// progress throws the pages away and leaves the window open.
TEST_F(JanelaListagem, ImpressaoEmAndamentoFechaSoNoFimEPodeSerCancelada)
{
    Jogo(u"MEGA-SENA"_s);
    estado.Banco = Banco(u"MEGA-SENA"_s, 12, 6);
    Abre();
    auto *imprimir = janela->findChild<QPushButton *>(u"BtnImprimir"_s);
    auto progresso = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == u"Imprimindo"_s && w->isVisible())
                return w;
        return static_cast<QWidget *>(nullptr);
    };

    // Cancelled as soon as the progress shows.
    const QString cancelado = ImpressoraEmPdf(u"cancelado.pdf"_s);
    bool viuProgresso = false;
    QWidget *paiDoProgresso = nullptr;
    QTimer::singleShot(0, [&] {
        QWidget *p = progresso();
        viuProgresso = p != nullptr;
        paiDoProgresso = p ? p->parentWidget() : nullptr;
        if (p)
            p->findChild<QPushButton *>(u"BtnCancelar"_s)->click();
    });
    {
        RoteiroMensagens roteiro;  // nothing to say
        QTest::mouseClick(imprimir, Qt::LeftButton);
    }
    EXPECT_TRUE(viuProgresso);
    EXPECT_EQ(paiDoProgresso, janela.data());  // it stays over the listing
    EXPECT_FALSE(QFile::exists(cancelado));
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(progresso(), nullptr);

    // Closed while printing: the pages are all printed, then the window closes.
    const QString caminho = ImpressoraEmPdf(u"listagem.pdf"_s);
    qint32 comandos = 0;
    bool imprimindo = false, visivelDepoisDeFechar = false;
    QTimer::singleShot(0, [&] {
        comandos = estado.ComandosEmAndamento;
        imprimindo = janela->Imprimindo();
        janela->close();
        visivelDepoisDeFechar = janela->isVisible();
    });
    QTest::mouseClick(imprimir, Qt::LeftButton);
    EXPECT_EQ(comandos, 1);
    EXPECT_TRUE(imprimindo);
    EXPECT_TRUE(visivelDepoisDeFechar);
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(estado.ComandosEmAndamento, 0);
    const DocumentoPdf pdf = LePdf(caminho);
    ASSERT_TRUE(pdf.valido);
    EXPECT_EQ(pdf.Pecas().value(0), u"Listagem de apostas - MEGA-SENA"_s);
    EXPECT_EQ(pdf.Pecas().back(), u"Estatística"_s);
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"listagem.pdf"_s});
}

TEST_F(JanelaListagem, SemImpressoraOfereceArquivoPdfEFalhaAvisa)
{
    Jogo(u"QUINA"_s);
    estado.Banco = Banco(u"QUINA"_s, 12, 5);
    Abre();
    Impressao::InstalaPreparador([](QPrinter &) { return false; });
    const QString caminho = pasta.filePath(u"salvo"_s);
    {
        RoteiroMensagens roteiro;
        roteiro.Espera(Mensagens::Estilo::SimNao, Impressao::TextoSemImpressora(), Mensagens::Resposta::Sim);
        RoteiroArquivos arquivos;
        arquivos.Escolhe(caminho);
        QTest::mouseClick(janela->findChild<QPushButton *>(u"BtnImprimir"_s), Qt::LeftButton);
        EXPECT_TRUE(roteiro.Cumprido());
        EXPECT_TRUE(arquivos.Cumprido());
    }
    const DocumentoPdf pdf = LePdf(caminho + u".pdf"_s);
    ASSERT_TRUE(pdf.valido);
    EXPECT_EQ(pdf.Pecas().value(0), u"Listagem de apostas - QUINA"_s);

    Impressao::InstalaPreparador([](QPrinter &p) {
        p.setPrinterName(u"impressora-que-nao-existe"_s);
        return true;
    });
    RoteiroMensagens roteiro;
    roteiro.Espera(Mensagens::Estilo::Recusa, Impressao::TextoFalhaInicio());
    QTest::mouseClick(janela->findChild<QPushButton *>(u"BtnImprimir"_s), Qt::LeftButton);
    EXPECT_TRUE(roteiro.Cumprido());
}
