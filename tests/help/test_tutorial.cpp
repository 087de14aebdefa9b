#include "dialogo_modal.h"
#include "documento_banco.h"
#include "estado.h"
#include "impressao.h"
#include "paginas_ajuda.h"
#include "rel_banco.h"
#include "rtf.h"
#include "topicos.h"
#include "pasta_programa.h"
#include "roteiro.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

using namespace Qt::StringLiterals;

namespace {

QByteArray LeArquivo(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The tutorial shipped beside the program in the build tree.
QString TutorialNoBin() { return QDir(QStringLiteral(VARIMBO_BIN)).filePath(u"Varimbo.doc"_s); }

// The tutorial's text as the program's RTF reader sees it.
QString TextoTutorial()
{
    DocumentoBanco documento;
    LeRtf(LeArquivo(TutorialNoBin()), documento);
    return documento.Texto();
}

// The text of section `titulo` ("17. Ajuda"), up to the next section's title.
QString Secao(const QString &texto, const QString &titulo)
{
    const qsizetype inicio = texto.indexOf(u"\r\n"_s + titulo + u"\r\n"_s);
    if (inicio < 0)
        return {};
    const QRegularExpression proxima(u"\r\n\\d+\\. [^\r\n]*\r\n"_s);
    const QRegularExpressionMatch m = proxima.match(texto, inicio + titulo.size() + 2);
    return texto.mid(inicio, m.hasMatch() ? m.capturedStart() - inicio : -1);
}

// A count of pages written out, as the tutorial writes it.
QString PorExtenso(int n)
{
    static const char16_t *const nomes[] = {u"nenhuma", u"uma", u"duas", u"três", u"quatro", u"cinco",
                                            u"seis",    u"sete", u"oito", u"nove", u"dez"};
    return n >= 0 && n <= 10 ? QString::fromUtf16(nomes[n]) : QString::number(n);
}

// 250000 as "250 000".
QString ComBrancos(qint64 n)
{
    QString s = QString::number(n);
    for (qsizetype i = s.size() - 3; i > 0; i -= 3)
        s.insert(i, u' ');
    return s;
}

}  // namespace

TEST(Tutorial, FicaAoLadoDoProgramaComONomeQueOIndiceAbre)
{
    const QByteArray fonte = LeArquivo(QDir(QStringLiteral(VARIMBO_FONTES)).filePath(u"data/Varimbo.doc"_s));
    const QByteArray aoLado = LeArquivo(TutorialNoBin());
    ASSERT_FALSE(fonte.isEmpty());
    EXPECT_EQ(aoLado, fonte);
    DefinePastaPrograma(QStringLiteral(VARIMBO_BIN));
    EXPECT_EQ(QFileInfo(ArquivoTutorial()).canonicalFilePath(), QFileInfo(TutorialNoBin()).canonicalFilePath());
    DefinePastaPrograma(QString());
}

TEST(Tutorial, RtfBemFormado)
{
    const QByteArray rtf = LeArquivo(TutorialNoBin());
    ASSERT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    // Plain ASCII: accents as \'xx in code page 1252.
    for (char c : rtf)
        ASSERT_LT(static_cast<unsigned char>(c), 128u);
    // Groups balance and close at the end; escaped braces do not count.
    int nivel = 0;
    qsizetype fim = -1;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '{') {
            ++nivel;
        } else if (c == '}') {
            --nivel;
            ASSERT_GE(nivel, 0) << "at " << i;
            if (nivel == 0 && fim < 0)
                fim = i;
        }
    }
    EXPECT_EQ(nivel, 0);
    EXPECT_EQ(rtf.mid(fim + 1).trimmed(), QByteArray());
}

TEST(Tutorial, LidoPeloLeitorRtfDoPrograma)
{
    DocumentoBanco documento;
    LeRtf(LeArquivo(TutorialNoBin()), documento);
    const QString texto = documento.Texto();
    ASSERT_TRUE(texto.startsWith(u"Tutorial do Varimbo\r\n"_s));
    // No control word, group or undecoded character leaks into the text.
    EXPECT_FALSE(texto.contains(u'\\'));
    EXPECT_FALSE(texto.contains(u'{'));
    EXPECT_FALSE(texto.contains(u"\uFFFD"_s));
    EXPECT_TRUE(texto.contains(u"administração"_s));

    const qsizetype palavras = texto.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts).size();
    EXPECT_GE(palavras, 2000);
    EXPECT_LE(palavras, 3100);

    // It walks through the program with the captions its windows show.
    const char16_t *const legendas[] = {
        u"\"Entrar\"",
        u"\"Mega-Sena\", \"Dupla Sena\", \"Quina\", \"Lotomania\" ou \"Lotofácil\"",
        u"\"Fixar números\"",
        u"\"Total escolhidos:\"",
        u"\"Iniciar Combinação completa\"",
        u"\"Favor selecionar os números a combinar\"",
        u"\"Fazer estatística de acertos\"",
        u"\"Iniciar combinação\"",
        u"\"Limpar o banco de apostas para inserir os novos jogos?\"",
        u"\"Iniciar fechamento\"",
        u"\"Auto-completar\"",
        u"\"Iniciar Combinação reduzida\"",
        u"\"Reduzir quant. de jogos ao mínimo possível\"",
        u"\"Não há super-reduções para os parâmetros informados!\"",
        u"\"Sortear apostas pelo computador\"",
        u"\"Garantir os seguintes números em todas as apostas:\"",
        u"\"Digitar apostas\"",
        u"\"Inserir no banco de apostas\"",
        u"\"Qtd. Apostas:\"",
        u"\"Arquivo de apostas (*.Apo)\"",
        u"\"Salvar Como\"",
        u"\"Filtrar banco de apostas\"",
        u"\"Outros cartões com a mesma aposta\"",
        u"\"Eliminação aleatória de números\"",
        u"\"Conferir banco\"",
        u"\"Iniciar conferência\"",
        u"\"Estatística de acerto\"",
        u"\"Informe a quantidade de conferências a efetuar:\"",
        u"\"Conferência jogo a jogo\"",
        u"\"Listagem do banco de apostas\"",
        u"\"Tópicos da ajuda\"",
        u"\"Sobre o Varimbo\"",
        u"\"Novidades\"",
    };
    for (const char16_t *l : legendas)
        EXPECT_TRUE(texto.contains(QString::fromUtf16(l))) << QString::fromUtf16(l).toStdString();
}

TEST(Tutorial, DizQuantasPaginasDeAjudaOIndiceLista)
{
    // The pages the topic index opens, topic by topic (topic 0 is the tutorial).
    Estado estado;
    Topicos topicos(estado);
    std::set<int> abertas;
    for (int i = 1; i < int(topicos.LblHelp.size()); ++i) {
        estado.IndiceAjuda = -1;
        DialogoModal pagina(u"Help"_s, [](QDialog *d) { d->close(); });
        topicos.LblHelp_Click(i);
        ASSERT_TRUE(pagina.Executado()) << i;
        abertas.insert(estado.IndiceAjuda);
    }
    // Not every page has a topic: the tutorial must say which it leaves out.
    ASSERT_LT(int(abertas.size()), QuantPaginasAjuda);

    const QString ajuda = Secao(TextoTutorial(), u"17. Ajuda"_s);
    ASSERT_FALSE(ajuda.isEmpty());
    EXPECT_TRUE(ajuda.contains(u"\"Tópicos da ajuda\" lista este tutorial e "_s + PorExtenso(int(abertas.size())) + u" das "_s
                               + PorExtenso(QuantPaginasAjuda) + u" páginas de ajuda"_s))
        << ajuda.toStdString();
    // Each page the index leaves out is named, with the way to it.
    for (int p = 0; p < QuantPaginasAjuda; ++p) {
        if (!abertas.count(p)) {
            EXPECT_TRUE(ajuda.contains(u"a página \""_s + PaginasAjuda(p).Titulo + u"\" só se abre pelo ponto de interrogação"_s))
                << PaginasAjuda(p).Titulo.toStdString();
        }
    }
}

TEST(Tutorial, DizAteOndeAListagemPodeSerAlterada)
{
    const QString listagem = Secao(TextoTutorial(), u"16. Listagem e impressão"_s);
    ASSERT_FALSE(listagem.isEmpty());
    EXPECT_TRUE(listagem.contains(u"numa listagem de até "_s + ComBrancos(RelBanco::LimiteLinhasEditaveis)
                                  + u" linhas de apostas você pode corrigir"_s))
        << listagem.toStdString();
    EXPECT_TRUE(listagem.contains(u"somente para leitura, com o aviso \""_s + RelBanco::TextoSomenteLeitura() + u"\""_s));
}

// Without a printer the pages go to a PDF file, and a progress window shows
// while printing: the tutorial says so with the texts the printing shows.
TEST(Tutorial, DizQueSemImpressoraAsPaginasVaoParaUmPdfEComoOAndamentoAparece)
{
    const QString listagem = Secao(TextoTutorial(), u"16. Listagem e impressão"_s);
    ASSERT_FALSE(listagem.isEmpty());

    // A printing with no printer known, as the listing starts it.
    QTemporaryDir pasta;
    Impressao::InstalaPreparador([](QPrinter &) { return false; });
    QString titulo, paginas, cancelar;
    {
        RoteiroMensagens roteiro;
        roteiro.Espera(Mensagens::Estilo::SimNao, Impressao::TextoSemImpressora(), Mensagens::Resposta::Sim);
        RoteiroArquivos arquivos;
        arquivos.Escolhe(pasta.filePath(u"listagem.pdf"_s));
        Impressao impressao(nullptr);
        ASSERT_TRUE(impressao.Inicia(u"Listagem"_s));
        for (int i = 0; i < 1000 && impressao.Paginas() < 1; ++i)
            ASSERT_TRUE(impressao.ImprimeLinha(u"Linha"_s));
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == u"Imprimindo"_s && w->isVisible()) {
                titulo = w->windowTitle();
                paginas = w->findChild<QLabel *>(u"LblPaginas"_s)->text();
                cancelar = w->findChild<QPushButton *>(u"BtnCancelar"_s)->text();
            }
        }
        EXPECT_TRUE(impressao.Termina());
        EXPECT_TRUE(roteiro.Cumprido());
        EXPECT_TRUE(arquivos.Cumprido());
    }
    Impressao::RemovePreparador();
    EXPECT_TRUE(QFileInfo::exists(pasta.filePath(u"listagem.pdf"_s)));
    ASSERT_FALSE(titulo.isEmpty());
    ASSERT_TRUE(paginas.contains(u':'));

    EXPECT_TRUE(listagem.contains(u"Sem uma impressora conhecida do sistema, o programa pergunta \""_s
                                  + Impressao::TextoSemImpressora() + u"\""_s))
        << listagem.toStdString();
    EXPECT_TRUE(listagem.contains(u"as páginas são gravadas nele em PDF"_s));
    EXPECT_TRUE(listagem.contains(u"a janela \""_s + titulo + u"\" mostra as \""_s + paginas.left(paginas.indexOf(u':'))
                                  + u"\" e traz o botão \""_s + cancelar + u"\""_s))
        << listagem.toStdString();
}

TEST(Tutorial, SemTabelaDeSuperReducaoOBancoFicaVazio)
{
    // The reduced combination clears the bank before it looks for a table.
    const QString reducao = Secao(TextoTutorial(), u"6. Combinações reduzidas"_s);
    ASSERT_FALSE(reducao.isEmpty());
    EXPECT_TRUE(reducao.contains(u"\"Não há super-reduções para os parâmetros informados!\" e o banco fica vazio"_s))
        << reducao.toStdString();
    EXPECT_FALSE(reducao.contains(u"fica como estava"_s));
}
