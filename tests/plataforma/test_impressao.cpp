#include "disco_limitado.h"
#include "impressao.h"
#include "leitor_pdf.h"
#include "roteiro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray Bytes(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void GravaBytes(const QString &caminho, const QByteArray &bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

class Impressora : public ::testing::Test {
protected:
    void TearDown() override { Impressao::RemovePreparador(); }

    // The "system printer" writes a PDF file in the temporary folder.
    QString ImpressoraEmPdf(const QString &nome = u"impresso.pdf"_s)
    {
        return ::ImpressoraEmPdf(pasta.filePath(nome));
    }

    QTemporaryDir pasta;
};

}  // namespace

TEST_F(Impressora, ImprimeLinhasEmOrdemEPassaDePagina)
{
    const QString caminho = ImpressoraEmPdf();
    QStringList linhas;
    for (int i = 1; i <= 150; ++i)
        linhas << u"Linha número %1 do relatório"_s.arg(i);
    Impressao impressao(nullptr);
    ASSERT_TRUE(impressao.Inicia(u"Teste"_s));
    impressao.ImprimeLinha(QString());
    for (const QString &l : linhas)
        impressao.ImprimeLinha(l);
    const int paginas = impressao.Paginas();
    EXPECT_TRUE(impressao.Termina());

    const DocumentoPdf pdf = LePdf(caminho);
    ASSERT_TRUE(pdf.valido);
    EXPECT_GT(paginas, 1);
    EXPECT_EQ(int(pdf.paginas.size()), paginas);
    EXPECT_EQ(pdf.Pecas(), linhas);
    // Every page but the last is full: as many lines on each.
    for (size_t p = 1; p + 1 < pdf.paginas.size(); ++p)
        EXPECT_EQ(pdf.paginas[p].size(), pdf.paginas[1].size());
}

TEST_F(Impressora, LinhaLongaQuebraNosBrancos)
{
    const QString caminho = ImpressoraEmPdf();
    QStringList palavras;
    for (int i = 0; i < 80; ++i)
        palavras << u"aposta%1"_s.arg(i, 2, 10, QLatin1Char('0'));
    const QString longa = palavras.join(u' ');
    const QString semBrancos = QString(400, u'x');
    Impressao impressao(nullptr);
    ASSERT_TRUE(impressao.Inicia(u"Teste"_s));
    impressao.ImprimeLinha(longa);
    impressao.ImprimeLinha(u"fim"_s);
    impressao.ImprimeLinha(semBrancos);
    ASSERT_TRUE(impressao.Termina());

    const QStringList pecas = LePdf(caminho).Pecas();
    const qsizetype fim = pecas.indexOf(u"fim"_s);
    ASSERT_GT(fim, 1) << pecas.join(u'|').toStdString();
    // The long line comes out in several pieces, each made of whole words.
    const QStringList partes = pecas.mid(0, fim);
    EXPECT_EQ(partes.join(u' '), longa);
    for (const QString &p : partes) {
        EXPECT_FALSE(p.startsWith(u' ') || p.endsWith(u' ')) << p.toStdString();
        for (const QString &w : p.split(u' '))
            EXPECT_TRUE(palavras.contains(w)) << w.toStdString();
    }
    // A word wider than the page is cut where the page ends.
    const QStringList cortes = pecas.mid(fim + 1);
    EXPECT_GT(cortes.size(), 1);
    EXPECT_EQ(cortes.join(QString()), semBrancos);
}

TEST_F(Impressora, SemImpressoraOfereceSalvarEmPdf)
{
    Impressao::InstalaPreparador([](QPrinter &) { return false; });
    const QString semExtensao = pasta.filePath(u"relatorio"_s);
    {
        RoteiroMensagens mensagens;
        mensagens.Espera(Mensagens::Estilo::SimNao, Impressao::TextoSemImpressora(), Mensagens::Resposta::Sim);
        RoteiroArquivos arquivos;
        arquivos.Escolhe(semExtensao);
        Impressao impressao(nullptr);
        ASSERT_TRUE(impressao.Inicia(u"Teste"_s));
        impressao.ImprimeLinha(u"Conferência de apostas"_s);
        EXPECT_TRUE(impressao.Termina());
        EXPECT_EQ(arquivos.Titulos(), QStringList{u"Salvar em PDF"_s});
    }
    const DocumentoPdf pdf = LePdf(semExtensao + u".pdf"_s);
    ASSERT_TRUE(pdf.valido);
    EXPECT_EQ(pdf.Pecas(), QStringList{u"Conferência de apostas"_s});

    // Declined, or no file chosen: nothing starts and nothing more is said.
    {
        RoteiroMensagens mensagens;
        mensagens.Espera(Mensagens::Estilo::SimNao, Impressao::TextoSemImpressora(), Mensagens::Resposta::Nao);
        Impressao impressao(nullptr);
        EXPECT_FALSE(impressao.Inicia(u"Teste"_s));
        EXPECT_FALSE(impressao.Iniciada());
    }
    {
        RoteiroMensagens mensagens;
        mensagens.Espera(Mensagens::Estilo::SimNao, Impressao::TextoSemImpressora(), Mensagens::Resposta::Sim);
        RoteiroArquivos arquivos;
        arquivos.Escolhe(QString());
        Impressao impressao(nullptr);
        EXPECT_FALSE(impressao.Inicia(u"Teste"_s));
    }
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{u"relatorio.pdf"_s});
}

// A PDF file that cannot be created says which file and why; one that
// cannot be written whole says so at the end.
TEST_F(Impressora, FalhaAoIniciarOuConcluirMostraMensagem)
{
    struct Caso {
        const char *nome;
        Impressao::Preparador prepara;
        bool inicia;  // the failure comes at the end, not at the start
        QString mensagem;
    };
    auto pdfEm = [](const QString &caminho) {
        return [caminho](QPrinter &p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(caminho);
            return true;
        };
    };
    const QString semPasta = pasta.filePath(u"pasta-que-nao-existe"_s);
    const QString comum = pasta.filePath(u"comum.txt"_s);
    GravaBytes(comum, "texto");
    const Caso casos[] = {
        {"impressora desconhecida", [](QPrinter &p) { p.setPrinterName(u"impressora-que-nao-existe"_s); return true; },
         false, Impressao::TextoFalhaInicio()},
        {"arquivo numa pasta que não existe", pdfEm(semPasta + u"/relatorio.pdf"_s), false,
         u"Não foi possível gravar o arquivo PDF \"%1/relatorio.pdf\": a pasta \"%1\" não existe."_s.arg(semPasta)},
        {"arquivo dentro de um arquivo comum", pdfEm(comum + u"/relatorio.pdf"_s), false,
         u"Não foi possível gravar o arquivo PDF \"%1/relatorio.pdf\": \"%1\" não é uma pasta."_s.arg(comum)},
        {"dispositivo cheio", pdfEm(u"/dev/full"_s), true, Impressao::TextoFalhaPdf(u"/dev/full"_s, false)},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        if (!c.inicia || QFileInfo::exists(u"/dev/full"_s)) {
            Impressao::InstalaPreparador(c.prepara);
            RoteiroMensagens mensagens;
            mensagens.Espera(Mensagens::Estilo::Recusa, c.mensagem);
            Impressao impressao(nullptr);
            EXPECT_EQ(impressao.Inicia(u"Teste"_s), c.inicia);
            impressao.ImprimeLinha(u"texto"_s);
            EXPECT_FALSE(impressao.Termina());
            EXPECT_TRUE(mensagens.Cumprido());
        }
    }
    EXPECT_EQ(Bytes(comum), "texto");
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{u"comum.txt"_s});
}

namespace {

// The progress window of the printing under way, if one shows.
QWidget *Progresso()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == u"Imprimindo"_s && w->isVisible())
            return w;
    return nullptr;
}

// Prints numbered lines until the printing stops taking them (or a number
// far beyond what any test here needs); returns the lines taken.
int ImprimeAteParar(Impressao &impressao)
{
    int i = 0;
    while (i < 3'000'000 && impressao.ImprimeLinha(u"Linha %1 do relatório de teste"_s.arg(i)))
        ++i;
    return i;
}

}  // namespace

// While printing, events run (the progress shows the pages done), no second
// printing starts, and Cancel stops at the end of the page being printed:
// nothing is written, and a file that was there stays as it was.
TEST_F(Impressora, CancelarParaNaPaginaEDescartaOArquivo)
{
    for (const bool existia : {false, true}) {
        SCOPED_TRACE(existia);
        const QString caminho = ImpressoraEmPdf(existia ? u"antigo.pdf"_s : u"novo.pdf"_s);
        if (existia)
            GravaBytes(caminho, "o arquivo que já estava aqui");
        RoteiroMensagens mensagens;  // no message at all
        Impressao impressao(nullptr);
        int paginaDoClique = 0;
        QString rotulo;
        bool segundaComecou = true;
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            QWidget *progresso = Progresso();
            if (paginaDoClique > 0 || !progresso || impressao.Paginas() < 3)
                return;
            paginaDoClique = impressao.Paginas();
            rotulo = progresso->findChild<QLabel *>(u"LblPaginas"_s)->text();
            Impressao segunda(nullptr);
            segundaComecou = segunda.Inicia(u"Outra"_s);
            EXPECT_TRUE(Impressao::EmAndamento());
            progresso->findChild<QPushButton *>(u"BtnCancelar"_s)->click();
        });
        vigia.start(0);
        ASSERT_TRUE(impressao.Inicia(u"Teste"_s));
        EXPECT_TRUE(Impressao::EmAndamento());
        ImprimeAteParar(impressao);
        vigia.stop();

        ASSERT_GE(paginaDoClique, 3);
        EXPECT_EQ(rotulo, Impressao::TextoPaginas(paginaDoClique));
        EXPECT_FALSE(segundaComecou);
        EXPECT_TRUE(impressao.Cancelada());
        EXPECT_EQ(impressao.Paginas(), paginaDoClique);
        EXPECT_FALSE(impressao.ImprimeLinha(u"depois"_s));
        EXPECT_FALSE(impressao.Termina());
        EXPECT_FALSE(Impressao::EmAndamento());
        EXPECT_EQ(Progresso(), nullptr);
        EXPECT_TRUE(mensagens.Mostradas().empty());
        if (existia) {
            EXPECT_EQ(Bytes(caminho), "o arquivo que já estava aqui");
        }
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden),
                  existia ? QStringList{u"antigo.pdf"_s} : QStringList());
    }
}

// "Salvar em PDF" onto an existing file asks first, No as default: No
// leaves the file as it was and prints nothing; Yes puts the pages in its
// place once they are all written.
TEST_F(Impressora, PdfSobreArquivoExistentePerguntaAntes)
{
    Impressao::InstalaPreparador([](QPrinter &) { return false; });
    const QString caminho = pasta.filePath(u"banco.Apo"_s);
    GravaBytes(caminho, "um arquivo de apostas");
    for (const auto resposta : {Mensagens::Resposta::Nao, Mensagens::Resposta::Sim}) {
        SCOPED_TRACE(int(resposta));
        RoteiroMensagens mensagens;
        mensagens.Espera(Mensagens::Estilo::SimNao, Impressao::TextoSemImpressora(), Mensagens::Resposta::Sim);
        mensagens.Espera(Mensagens::Estilo::SimNao, DialogosArquivo::TextoSobrescrever(), resposta);
        RoteiroArquivos arquivos;
        arquivos.Escolhe(caminho);
        Impressao impressao(nullptr);
        const bool iniciou = impressao.Inicia(u"Teste"_s);
        EXPECT_EQ(iniciou, resposta == Mensagens::Resposta::Sim);
        ASSERT_EQ(mensagens.Mostradas().size(), 2u);
        EXPECT_EQ(mensagens.Mostradas()[1].padrao, Mensagens::Resposta::Nao);
        if (iniciou) {
            impressao.ImprimeLinha(u"Listagem"_s);
            EXPECT_EQ(Bytes(caminho), "um arquivo de apostas");
            EXPECT_TRUE(impressao.Termina());
        } else {
            EXPECT_EQ(Bytes(caminho), "um arquivo de apostas");
        }
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"banco.Apo"_s});
    }
    EXPECT_EQ(LePdf(caminho).Pecas(), QStringList{u"Listagem"_s});
}

// A PDF that cannot be written whole (the disk fills up, at the last bytes
// or well before) is reported and leaves the file that was there untouched.
TEST_F(Impressora, PdfQueFalhaDeixaOArquivoAnterior)
{
    auto imprime = [](const QString &titulo) {
        Impressao impressao(nullptr);
        if (!impressao.Inicia(titulo))
            return false;
        for (int i = 0; i < 400; ++i)
            impressao.ImprimeLinha(u"Linha %1 do relatório"_s.arg(i, 4, 10, QLatin1Char('0')));
        return impressao.Termina();
    };
    const QString medida = ImpressoraEmPdf(u"medida.pdf"_s);
    ASSERT_TRUE(imprime(u"Teste"_s));
    const qint64 tamanho = QFileInfo(medida).size();
    ASSERT_GT(tamanho, 8192);
    ASSERT_TRUE(QFile::remove(medida));

    const QString caminho = ImpressoraEmPdf(u"relatorio.pdf"_s);
    GravaBytes(caminho, "o relatório de ontem");
    for (const qint64 limite : {tamanho - 1, qint64(4096)}) {
        SCOPED_TRACE(limite);
        RoteiroMensagens mensagens;
        mensagens.Espera(Mensagens::Estilo::Recusa,
                         u"Não foi possível gravar o arquivo PDF \"%1\": houve um erro ao escrever no disco; verifique "
                         "se há espaço livre. O arquivo que já existia não foi alterado."_s.arg(caminho));
        {
            DiscoLimitado disco(limite);
            ASSERT_TRUE(disco.Ok());
            EXPECT_FALSE(imprime(u"Teste"_s));
        }
        EXPECT_TRUE(mensagens.Cumprido());
        EXPECT_EQ(Bytes(caminho), "o relatório de ontem");
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"relatorio.pdf"_s});
    }
}

namespace {

// Bytes on the disk of the file open for writing in folder `pasta` (a save
// file's temporary file may have no name there: it is found among the
// process's open files); -1 when there is none.
qint64 BytesEmEscrita(const QString &pasta)
{
    const QString prefixo = QDir(pasta).canonicalPath() + u'/';
    const QDir descritores(u"/proc/self/fd"_s);
    for (const QString &fd : descritores.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString caminho = descritores.filePath(fd);
        char alvo[4096];
        const ssize_t n = ::readlink(QFile::encodeName(caminho).constData(), alvo, sizeof alvo);
        if (n > 0 && QFile::decodeName(QByteArray(alvo, qsizetype(n))).startsWith(prefixo))
            return QFileInfo(caminho).size();
    }
    return -1;
}

QString LinhaDeTeste(int i)
{
    return u"Linha %1 do relatório de teste, com texto bastante para encher a linha"_s.arg(i, 5, 10, QLatin1Char('0'));
}

}  // namespace

// A disk that fills up in the middle of a long printing stops it at the page
// whose writing crossed the limit, not at the last page: the writes are
// buffered and reach the disk (and fail) some pages after they were made,
// so the page is found from the bytes on the disk after each page of the
// same printing without a limit. The message names the file and the reason,
// and the file that was there stays as it was.
TEST_F(Impressora, DiscoQueEncheNoMeioParaNaPaginaQueOCruzou)
{
    if (!QFileInfo(u"/proc/self/fd"_s).isDir())
        GTEST_SKIP() << "sem /proc/self/fd para medir o arquivo em escrita";
    constexpr int Linhas = 6000;
    const QString caminho = ImpressoraEmPdf(u"relatorio.pdf"_s);

    // No limit: noDisco[p] is what the disk holds once page p has ended.
    std::vector<qint64> noDisco(1, 0);
    {
        Impressao impressao(nullptr);
        ASSERT_TRUE(impressao.Inicia(u"Teste"_s));
        for (int i = 0; i < Linhas; ++i) {
            ASSERT_TRUE(impressao.ImprimeLinha(LinhaDeTeste(i)));
            while (int(noDisco.size()) < impressao.Paginas())
                noDisco.push_back(BytesEmEscrita(pasta.path()));
        }
        ASSERT_TRUE(impressao.Termina());
    }
    const int paginas = int(noDisco.size());
    ASSERT_GE(paginas, 60);
    ASSERT_GT(noDisco.back(), noDisco[paginas / 3]);
    ASSERT_TRUE(QFile::remove(caminho));

    // The limit falls just past what the disk held after a third of the pages.
    const qint64 limite = noDisco[size_t(paginas / 3)] + 1;
    int cruzou = 0;  // the page whose end took the file past the limit
    while (noDisco[size_t(cruzou)] <= limite)
        ++cruzou;
    ASSERT_LT(cruzou + 10, paginas);

    GravaBytes(caminho, "o relatório de ontem");
    RoteiroMensagens mensagens;
    mensagens.Espera(Mensagens::Estilo::Recusa, Impressao::TextoFalhaPdf(caminho, true));
    int impressas = 0, parou = 0;
    {
        DiscoLimitado disco(limite);
        ASSERT_TRUE(disco.Ok());
        Impressao impressao(nullptr);
        ASSERT_TRUE(impressao.Inicia(u"Teste"_s));
        while (impressas < Linhas && impressao.ImprimeLinha(LinhaDeTeste(impressas)))
            ++impressas;
        parou = impressao.Paginas();
        EXPECT_FALSE(impressao.Iniciada());
        EXPECT_FALSE(impressao.Termina());
        EXPECT_FALSE(Impressao::EmAndamento());
    }
    EXPECT_TRUE(mensagens.Cumprido());
    EXPECT_LT(impressas, Linhas);
    EXPECT_GE(parou, cruzou);
    EXPECT_LE(parou, cruzou + 2) << "o limite foi cruzado na página " << cruzou << " de " << paginas;
    EXPECT_EQ(Bytes(caminho), "o relatório de ontem");
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"relatorio.pdf"_s});
    EXPECT_EQ(Progresso(), nullptr);
}

// The progress window belongs to the window that prints and stays over it;
// it goes away with the printing.
TEST_F(Impressora, ProgressoFicaSobreAJanelaQueImprime)
{
    ImpressoraEmPdf();
    QWidget janela;
    janela.setObjectName(u"JanelaQueImprime"_s);
    janela.show();
    Impressao impressao(&janela);
    ASSERT_TRUE(impressao.Inicia(u"Teste"_s));
    QWidget *progresso = Progresso();
    ASSERT_NE(progresso, nullptr);
    EXPECT_EQ(progresso->parentWidget(), &janela);
    EXPECT_TRUE(progresso->isWindow());
    impressao.ImprimeLinha(u"texto"_s);
    EXPECT_TRUE(impressao.Termina());
    EXPECT_EQ(Progresso(), nullptr);
    EXPECT_TRUE(janela.findChildren<QWidget *>().isEmpty());
}

namespace {

// A one-page PDF laid out as Qt's writer lays it out: each stream's length
// in an object of its own, an end of line before "endstream". The content
// stream is compressed and its compressed data handed back, so a caller can
// look for a content whose data ends with a given byte.
QByteArray PdfDeUmaPagina(const QByteArray &conteudo, QByteArray *comprimido)
{
    const QByteArray mapa = "beginbfchar\n<0041> <0041>\n<0042> <0042>\nendbfchar\n";
    *comprimido = qCompress(conteudo).mid(4);  // zlib data without Qt's size prefix
    QByteArray pdf = "%PDF-1.4\n";
    pdf += "1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n";
    pdf += "2 0 obj\n<< /Type /Pages /Kids [3 0 R] /Count 1 >>\nendobj\n";
    pdf += "3 0 obj\n<< /Type /Page /Parent 2 0 R /Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R >>\nendobj\n";
    pdf += "4 0 obj\n<< /Type /Font /ToUnicode 7 0 R >>\nendobj\n";
    pdf += "5 0 obj\n<< /Length 6 0 R /Filter /FlateDecode >>\nstream\n" + *comprimido + "\nendstream\nendobj\n";
    pdf += "6 0 obj\n" + QByteArray::number(comprimido->size()) + "\nendobj\n";
    pdf += "7 0 obj\n<< /Length " + QByteArray::number(mapa.size()) + " >>\nstream\n" + mapa + "\nendstream\nendobj\n";
    return pdf;
}

}  // namespace

// The compressed data of a stream is binary: it may end in a CR or an LF
// byte, right before the writer's own end of line, and the reader must still
// take all of it.
TEST(LeitorDePdf, FluxoComprimidoQueTerminaEmFimDeLinha)
{
    QTemporaryDir pasta;
    for (const char ultimo : {'\r', '\n'}) {
        SCOPED_TRACE(int(ultimo));
        QByteArray pdf, comprimido;
        bool achou = false;
        // The last bytes of zlib data are the low bytes of a sum of the
        // text's bytes, so a comment of one changing byte after a growing
        // run of letters reaches every ending within a few hundred tries.
        for (int n = 0; n < 20000 && !achou; ++n) {
            const QByteArray comentario = QByteArray(n / 95, 'x') + char(32 + n % 95);
            pdf = PdfDeUmaPagina("BT /F1 12 Tf <00410042> Tj ET\n% " + comentario + "\n", &comprimido);
            achou = comprimido.endsWith(ultimo);
        }
        ASSERT_TRUE(achou);
        const QString caminho = pasta.filePath(u"manual.pdf"_s);
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pdf);
        f.close();
        const DocumentoPdf doc = LePdf(caminho);
        ASSERT_TRUE(doc.valido);
        EXPECT_EQ(doc.Pecas(), QStringList{u"AB"_s});
    }
}
