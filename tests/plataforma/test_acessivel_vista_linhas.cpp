// The accessible interface of the program's own text views: each kind of
// view (the bank display, the report box, the read-only listing, the
// editable listing) read through it as a screen reader would, its answers set
// against the text select-all + copy gives and against Qt's own rules over
// that text; the caret and selection followed through the keys; the events
// of the edits.

#include "acessivel_vista_linhas.h"
#include "banco_apostas.h"
#include "caixa_editavel.h"
#include "caixa_rica.h"
#include "documento_banco.h"
#include "janela_ativa.h"
#include "nome_caso.h"
#include "texto_editavel.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <climits>
#include <random>

using namespace Qt::StringLiterals;

namespace {

// Events told to assistive technology while the object lives (the offscreen
// platform has none: the views' receiver takes them).
class Eventos {
public:
    struct Evento {
        QAccessible::Event tipo{};
        int posicao = -1;  // change position, or selection start
        int fim = -1;      // selection end
        int cursor = -1;
        QString removido, inserido;
    };

    Eventos()
    {
        atual_ = this;
        AcessivelVistaLinhas::DefineReceptor(&Captura);
    }
    ~Eventos()
    {
        AcessivelVistaLinhas::DefineReceptor(nullptr);
        atual_ = nullptr;
    }
    std::vector<Evento> Do(QObject *objeto, QAccessible::Event tipo) const
    {
        std::vector<Evento> r;
        for (const auto &[o, e] : lista_)
            if (o == objeto && e.tipo == tipo)
                r.push_back(e);
        return r;
    }
    // Events of the text's content (insert, remove, update) for `objeto`.
    std::vector<Evento> DeTexto(QObject *objeto) const
    {
        std::vector<Evento> r;
        for (const auto &[o, e] : lista_)
            if (o == objeto
                && (e.tipo == QAccessible::TextInserted || e.tipo == QAccessible::TextRemoved
                    || e.tipo == QAccessible::TextUpdated))
                r.push_back(e);
        return r;
    }
    void Limpa() { lista_.clear(); }

private:
    static void Captura(QAccessibleEvent *e)
    {
        if (!atual_)
            return;
        Evento r;
        r.tipo = e->type();
        switch (e->type()) {
        case QAccessible::TextCaretMoved:
            r.cursor = static_cast<QAccessibleTextCursorEvent *>(e)->cursorPosition();
            break;
        case QAccessible::TextSelectionChanged: {
            auto *s = static_cast<QAccessibleTextSelectionEvent *>(e);
            r.posicao = s->selectionStart();
            r.fim = s->selectionEnd();
            r.cursor = s->cursorPosition();
            break;
        }
        case QAccessible::TextInserted: {
            auto *t = static_cast<QAccessibleTextInsertEvent *>(e);
            r.posicao = t->changePosition();
            r.inserido = t->textInserted();
            r.cursor = t->cursorPosition();
            break;
        }
        case QAccessible::TextRemoved: {
            auto *t = static_cast<QAccessibleTextRemoveEvent *>(e);
            r.posicao = t->changePosition();
            r.removido = t->textRemoved();
            r.cursor = t->cursorPosition();
            break;
        }
        case QAccessible::TextUpdated: {
            auto *t = static_cast<QAccessibleTextUpdateEvent *>(e);
            r.posicao = t->changePosition();
            r.removido = t->textRemoved();
            r.inserido = t->textInserted();
            r.cursor = t->cursorPosition();
            break;
        }
        default:
            return;
        }
        atual_->lista_.emplace_back(e->object(), r);
    }

    static inline Eventos *atual_ = nullptr;
    std::vector<std::pair<QObject *, Evento>> lista_;
};

// Qt's own answers over a whole string: the text interface's default
// boundaries, which Qt's text boxes use.
class Referencia : public QAccessibleTextInterface {
public:
    explicit Referencia(QString texto) : texto_(std::move(texto)) {}
    QString text(int a, int z) const override { return texto_.mid(a, z - a); }
    int characterCount() const override { return int(texto_.size()); }
    void selection(int, int *a, int *z) const override { *a = *z = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *, int *) const override { return {}; }

private:
    QString texto_;
};

enum class Tipo { Exibicao, Relatorio, Listagem, Editavel };

struct Caso {
    const char *nome;
    Tipo tipo;
};

void PrintTo(const Caso &c, std::ostream *os)
{
    *os << c.nome;
}

// A window with one view of each kind's content over a small bank, shown and
// active, the view holding the focus.
class Janela {
public:
    explicit Janela(Tipo tipo, qint32 apostas = 23)
    {
        for (qint32 b = 0; b < apostas; ++b)
            banco.AcrescentaNumeros(std::vector<qint16>{qint16(b % 50 + 1), qint16(b % 7 + 51), 59});
        doc.DefineBanco(&banco);
        switch (tipo) {
        case Tipo::Exibicao:
            doc.AcrescentaTexto(u"Dezenas escolhidas: 07 09\r\nhistórico do banco\r\n"_s, CorAnotacao, true);
            doc.AcrescentaLinhasAposta(0, apostas, 1);
            doc.AcrescentaTexto(u"\r\n\r\n   fim, com brancos  "_s, CorPadrao);
            break;
        case Tipo::Relatorio: {
            doc.AcrescentaTexto(u"Resultado: 01 02 03\r\n\r\n"_s, CorAnotacao, true);
            std::vector<qint32> listadas;
            std::vector<quint16> pontos;
            for (qint32 b = 0; b < apostas; b += 2) {
                listadas.push_back(b);
                pontos.push_back(quint16(b % 4));
            }
            doc.AcrescentaLinhasConferencia(listadas, pontos);
            doc.AcrescentaTexto(u"Total: 12 apostas\r\n"_s, CorAnotacao);
            break;
        }
        case Tipo::Listagem:
        case Tipo::Editavel:
            doc.AcrescentaTexto(u"LISTAGEM - MEGA-SENA\r\n\r\n"_s, CorPadrao);
            doc.AcrescentaLinhasListagem(apostas, 3, 5);
            doc.AcrescentaTexto(u"\r\nFim da listagem"_s, CorPadrao);
            break;
        }
        auto *layout = new QVBoxLayout(&janela);
        if (tipo == Tipo::Editavel) {
            editavel = new CaixaEditavel(&janela);
            editavel->DefineBase(&doc);
            vista = editavel;
        } else {
            rica = new CaixaRica(&janela);
            rica->DefineDocumento(&doc);
            vista = rica;
        }
        layout->addWidget(vista);
        janela.resize(420, 300);
        EXPECT_TRUE(MostraAtiva(janela, vista));
    }
    ~Janela()
    {
        if (rica)
            rica->DefineDocumento(nullptr);
        if (editavel)
            editavel->DefineBase(nullptr);
    }
    QAccessibleInterface *Interface() const { return QAccessible::queryAccessibleInterface(vista); }
    QAccessibleTextInterface *Texto() const { return Interface()->textInterface(); }
    // What select-all + copy gives.
    QString Copia()
    {
        QTest::keyClick(vista, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(vista, Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->text();
    }

    BancoApostas banco;
    DocumentoBanco doc;
    QWidget janela;
    QWidget *vista = nullptr;
    CaixaRica *rica = nullptr;
    CaixaEditavel *editavel = nullptr;
};

// The offset of line `linha`, column `coluna` in a text with CR LF breaks.
int Offset(const QString &texto, int linha, int coluna)
{
    qsizetype i = 0;
    for (int l = 0; l < linha; ++l)
        i = texto.indexOf(u"\r\n"_s, i) + 2;
    return int(i) + coluna;
}

class TiposDeVista : public ::testing::TestWithParam<Caso> {};

}  // namespace

TEST_P(TiposDeVista, OTextoEOQueSelecionarTudoECopiarDaEAsFronteirasAsDoQt)
{
    Janela j(GetParam().tipo);
    const bool editavel = GetParam().tipo == Tipo::Editavel;
    const QString copia = j.Copia();
    ASSERT_GT(copia.size(), 300);
    QAccessibleInterface *i = j.Interface();
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->role(), QAccessible::EditableText);
    EXPECT_EQ(i->state().readOnly, !editavel);
    EXPECT_EQ(i->state().editable, editavel);
    EXPECT_EQ(i->editableTextInterface() != nullptr, editavel);
    QAccessibleTextInterface *t = i->textInterface();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->characterCount(), copia.size());
    EXPECT_EQ(t->text(0, t->characterCount()), copia);
    int a = 0, z = 0;
    EXPECT_EQ(t->textAtOffset(5, QAccessible::NoBoundary, &a, &z), copia);
    EXPECT_EQ(z, copia.size());
    EXPECT_EQ(i->text(QAccessible::Value), copia);

    // Every offset, every boundary, before, at and after: as Qt's own rules
    // give them over the copied text (but for the end of a text ending in a
    // word, where Qt's own loops for ever: there the view answers an empty word).
    const Referencia r(copia);
    using Consulta = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int *, int *) const;
    const std::pair<const char *, Consulta> consultas[] = {{"antes", &QAccessibleTextInterface::textBeforeOffset},
                                                           {"em", &QAccessibleTextInterface::textAtOffset},
                                                           {"depois", &QAccessibleTextInterface::textAfterOffset}};
    const QAccessible::TextBoundaryType limites[] = {QAccessible::CharBoundary, QAccessible::WordBoundary,
                                                     QAccessible::LineBoundary, QAccessible::ParagraphBoundary};
    for (int o = -1; o <= copia.size() + 1; ++o)
        for (const auto &[nome, consulta] : consultas)
            for (const QAccessible::TextBoundaryType limite : limites) {
                if (consulta == &QAccessibleTextInterface::textAtOffset && limite == QAccessible::WordBoundary
                    && (o == -1 || o == copia.size()) && copia.back().isLetterOrNumber()) {
                    int a = 0, z = 0;
                    EXPECT_EQ((t->*consulta)(o, limite, &a, &z), QString());
                    continue;
                }
                int a1 = -9, z1 = -9, a2 = -9, z2 = -9;
                const QString esperado = (r.*consulta)(o, limite, &a1, &z1);
                const QString obtido = (t->*consulta)(o, limite, &a2, &z2);
                ASSERT_EQ(obtido, esperado) << nome << " " << o << " limite " << int(limite);
                ASSERT_EQ(a2, a1) << nome << " " << o << " limite " << int(limite);
                ASSERT_EQ(z2, z1) << nome << " " << o << " limite " << int(limite);
            }
    // Sentences are taken as lines.
    EXPECT_EQ(t->textAtOffset(40, QAccessible::SentenceBoundary, &a, &z),
              t->textAtOffset(40, QAccessible::LineBoundary, &a, &z));

    // A span cut inside a line break.
    const int quebra = int(copia.indexOf(u"\r\n"_s, 100));
    EXPECT_EQ(t->text(quebra - 2, quebra + 1), copia.mid(quebra - 2, 3));
    EXPECT_EQ(t->text(quebra + 1, quebra + 4), copia.mid(quebra + 1, 3));

    // Every character's box is on the line it belongs to, and the point in
    // its middle names it back.
    for (int o : {0, 3, Offset(copia, 2, 4), Offset(copia, 5, 0), Offset(copia, 6, 12)}) {
        const QRect caixa = t->characterRect(o);
        ASSERT_GT(caixa.width(), 0) << o;
        EXPECT_EQ(t->offsetAtPoint(caixa.center()), o) << o;
    }
    EXPECT_EQ(t->offsetAtPoint(j.vista->mapToGlobal(QPoint(-5, -5))), -1);
}

TEST_P(TiposDeVista, OCursorEASelecaoSeguemAsTeclas)
{
    Janela j(GetParam().tipo);
    const QString copia = j.Copia();
    QAccessibleTextInterface *t = j.Texto();
    ASSERT_NE(t, nullptr);
    Eventos eventos;
    const auto cursorAvisado = [&] {
        const auto lista = eventos.Do(j.vista, QAccessible::TextCaretMoved);
        return lista.empty() ? -1 : lista.back().cursor;
    };
    struct Passo {
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        int esperado;  // the caret's offset after the key
    };
    const int fimLinha2 = int(copia.indexOf(u"\r\n"_s, Offset(copia, 2, 0)));
    const Passo passos[] = {
        {Qt::Key_Home, Qt::ControlModifier, 0},
        {Qt::Key_Down, {}, Offset(copia, 1, 0)},
        {Qt::Key_Down, {}, Offset(copia, 2, 0)},
        {Qt::Key_Right, {}, Offset(copia, 2, 1)},
        {Qt::Key_End, {}, fimLinha2},
        {Qt::Key_Right, {}, Offset(copia, 3, 0)},
        {Qt::Key_Left, {}, fimLinha2},
        {Qt::Key_End, Qt::ControlModifier, int(copia.size())},
        {Qt::Key_Home, {}, int(copia.lastIndexOf(u"\r\n"_s)) + 2},
    };
    for (const Passo &p : passos) {
        QTest::keyClick(j.vista, p.tecla, p.modificadores);
        EXPECT_EQ(t->cursorPosition(), p.esperado) << p.tecla;
        EXPECT_EQ(cursorAvisado(), p.esperado) << p.tecla;
        EXPECT_EQ(t->selectionCount(), 0) << p.tecla;
    }

    // A selection made with the keys is the one the view copies.
    QTest::keyClick(j.vista, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(j.vista, Qt::Key_Down);
    QTest::keyClick(j.vista, Qt::Key_Down);
    QTest::keyClick(j.vista, Qt::Key_Right);
    eventos.Limpa();
    for (int k = 0; k < 3; ++k)
        QTest::keyClick(j.vista, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(j.vista, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(j.vista, Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
    ASSERT_EQ(t->selectionCount(), 1);
    int a = -1, z = -1;
    t->selection(0, &a, &z);
    EXPECT_EQ(a, Offset(copia, 2, 1));
    EXPECT_EQ(z, t->cursorPosition());
    QTest::keyClick(j.vista, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(t->text(a, z), QGuiApplication::clipboard()->text());
    const auto selecoes = eventos.Do(j.vista, QAccessible::TextSelectionChanged);
    ASSERT_EQ(selecoes.size(), 5u);
    EXPECT_EQ(selecoes.back().posicao, a);
    EXPECT_EQ(selecoes.back().fim, z);
    EXPECT_EQ(selecoes.back().cursor, z);
    // Left drops it at its start, telling so.
    QTest::keyClick(j.vista, Qt::Key_Left);
    EXPECT_EQ(t->selectionCount(), 0);
    EXPECT_EQ(t->cursorPosition(), a);
    EXPECT_EQ(eventos.Do(j.vista, QAccessible::TextSelectionChanged).back().fim, a);

    // Set through the interface: the view's own selection and caret follow.
    t->setSelection(0, Offset(copia, 4, 2), Offset(copia, 2, 1));
    t->selection(0, &a, &z);
    EXPECT_EQ(a, Offset(copia, 2, 1));
    EXPECT_EQ(z, Offset(copia, 4, 2));
    EXPECT_EQ(t->cursorPosition(), Offset(copia, 2, 1));
    QTest::keyClick(j.vista, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), copia.mid(a, z - a));
    t->removeSelection(0);
    EXPECT_EQ(t->selectionCount(), 0);
    t->setCursorPosition(Offset(copia, 3, 5));
    QTest::keyClick(j.vista, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(j.vista, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), copia.mid(Offset(copia, 3, 5), 1));
}

INSTANTIATE_TEST_SUITE_P(Casos, TiposDeVista,
                         ::testing::Values(Caso{"exibicao do banco", Tipo::Exibicao},
                                           Caso{"relatorio", Tipo::Relatorio},
                                           Caso{"listagem somente leitura", Tipo::Listagem},
                                           Caso{"listagem editavel", Tipo::Editavel}),
                         NomeDoCaso<Caso>);

TEST(AcessivelVistaLinhas, CadaEdicaoAvisaSeuTipoPosicaoETexto)
{
    Janela j(Tipo::Editavel);
    CaixaEditavel &c = *j.editavel;
    QAccessibleTextInterface *t = j.Texto();
    QAccessibleEditableTextInterface *e = j.Interface()->editableTextInterface();
    ASSERT_NE(e, nullptr);
    Eventos eventos;
    QString modelo = c.Texto();
    struct Edicao {
        const char *nome;
        std::function<void()> faz;
        QAccessible::Event tipo{};
        int posicao;
        QString removido, inserido;
    };
    const int p23 = Offset(modelo, 2, 3);
    const int p24 = p23 + 1;
    const Edicao edicoes[] = {
        {"digitar", [&] { c.DefineCursor({2, 3}); QTest::keyClicks(&c, u"x"_s); }, QAccessible::TextInserted, p23, {},
         u"x"_s},
        {"backspace", [&] { QTest::keyClick(&c, Qt::Key_Backspace); }, QAccessible::TextRemoved, p23, u"x"_s, {}},
        {"delete no fim da linha", [&] { c.DefineCursor({1, 0}); QTest::keyClick(&c, Qt::Key_Delete); },
         QAccessible::TextRemoved, Offset(modelo, 1, 0), u"\r\n"_s, {}},
        {"enter", [&] { QTest::keyClick(&c, Qt::Key_Return); }, QAccessible::TextInserted, Offset(modelo, 1, 0), {},
         u"\r\n"_s},
        {"selecao trocada pelo digitado",
         [&] { c.DefineCursor({2, 3}); c.DefineCursor({3, 1}, true); QTest::keyClicks(&c, u"Z"_s); },
         QAccessible::TextUpdated, p23, modelo.mid(p23, Offset(modelo, 3, 1) - p23), u"Z"_s},
        {"colar com quebras soltas",
         [&] { QGuiApplication::clipboard()->setText(u"um\ndois\rtrês"_s); QTest::keyClick(&c, Qt::Key_V, Qt::ControlModifier); },
         QAccessible::TextInserted, p24, {}, u"um\r\ndois\r\ntrês"_s},
        {"insertText", [&] { e->insertText(5, u"ok"_s); }, QAccessible::TextInserted, 5, {}, u"ok"_s},
        {"deleteText", [&] { e->deleteText(5, 7); }, QAccessible::TextRemoved, 5, u"ok"_s, {}},
        {"replaceText", [&] { e->replaceText(0, 8, u"Listagem"_s); }, QAccessible::TextUpdated, 0, u"LISTAGEM"_s,
         u"Listagem"_s},
    };
    for (const Edicao &ed : edicoes) {
        eventos.Limpa();
        ed.faz();
        // The model edited the same way.
        modelo.replace(ed.posicao, ed.removido.size(), ed.inserido);
        ASSERT_EQ(c.Texto(), modelo) << ed.nome;
        EXPECT_EQ(t->text(0, t->characterCount()), modelo) << ed.nome;
        const auto lista = eventos.DeTexto(&c);
        ASSERT_EQ(lista.size(), 1u) << ed.nome;
        EXPECT_EQ(lista[0].tipo, ed.tipo) << ed.nome;
        EXPECT_EQ(lista[0].posicao, ed.posicao) << ed.nome;
        EXPECT_EQ(lista[0].removido, ed.removido) << ed.nome;
        EXPECT_EQ(lista[0].inserido, ed.inserido) << ed.nome;
        // The caret after the new text, told too.
        const int cursor = ed.posicao + int(ed.inserido.size());
        EXPECT_EQ(t->cursorPosition(), cursor) << ed.nome;
        EXPECT_EQ(lista[0].cursor, cursor) << ed.nome;
        EXPECT_EQ(eventos.Do(&c, QAccessible::TextCaretMoved).back().cursor, cursor) << ed.nome;
    }
}

TEST(AcessivelVistaLinhas, AExibicaoAvisaOQueCresceEOEsvaziar)
{
    Janela j(Tipo::Exibicao);
    Eventos eventos;
    const int antes = j.Texto()->characterCount();
    j.doc.AcrescentaLinhasAposta(2, 3, 24);
    QCoreApplication::processEvents();
    auto lista = eventos.DeTexto(j.rica);
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].tipo, QAccessible::TextInserted);
    EXPECT_EQ(lista[0].posicao, antes);
    EXPECT_EQ(lista[0].inserido, j.doc.Texto().mid(antes));
    EXPECT_TRUE(lista[0].inserido.endsWith(u"00026)   05 55 59 \r\n"_s)) << lista[0].inserido.toStdString();

    // Emptied: what it held is gone, blanks of its length stand for it.
    eventos.Limpa();
    const int cheio = j.Texto()->characterCount();
    j.doc.Esvazia();
    j.doc.AcrescentaTexto(u"novo"_s, CorPadrao);
    QCoreApplication::processEvents();
    lista = eventos.DeTexto(j.rica);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].tipo, QAccessible::TextRemoved);
    EXPECT_EQ(lista[0].posicao, 0);
    EXPECT_EQ(lista[0].removido, QString(cheio, u' '));
    EXPECT_EQ(lista[1].tipo, QAccessible::TextInserted);
    EXPECT_EQ(lista[1].inserido, u"novo"_s);
    EXPECT_EQ(j.Texto()->text(0, 4), u"novo"_s);
}

TEST(AcessivelVistaLinhas, TextoAlemDeIntMaxEVistoAteIntMaxSemSerMontado)
{
    // A listing of 1 500 000 000 rows with no bets in the bank: every row is
    // three blanks and CR LF, 7.5 billion characters that exist only as a
    // range. Building them would take 15 GB.
    CaixaRica caixa;
    DocumentoBanco doc;
    BancoApostas banco;
    doc.DefineBanco(&banco);
    doc.AcrescentaTexto(u"Cabeçalho\r\n"_s, CorPadrao);
    doc.AcrescentaLinhasListagem(1'500'000'000, 1, 10);
    caixa.DefineDocumento(&doc);
    ASSERT_GT(doc.QuantCaracteres(), qint64(INT_MAX));
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(&caixa);
    QAccessibleTextInterface *t = i->textInterface();
    EXPECT_EQ(t->characterCount(), INT_MAX);
    EXPECT_EQ(i->text(QAccessible::Value), QString());
    int a = 0, z = 0;
    // The row that holds offset INT_MAX - 3 starts where the rows before it end.
    const int o = INT_MAX - 3;
    EXPECT_EQ(t->textAtOffset(o, QAccessible::LineBoundary, &a, &z), u"   \r\n"_s);
    EXPECT_EQ((a - 11) % 5, 0);
    EXPECT_LE(a, o);
    EXPECT_GT(z, o);
    EXPECT_EQ(t->textAtOffset(INT_MAX, QAccessible::CharBoundary, &a, &z), QString());
    EXPECT_EQ(t->textBeforeOffset(INT_MAX, QAccessible::CharBoundary, &a, &z).size(), 1);
    EXPECT_EQ(z, INT_MAX);
    EXPECT_EQ(t->text(INT_MAX - 10, INT_MAX).size(), 10);
    t->setCursorPosition(INT_MAX);
    EXPECT_EQ(t->cursorPosition(), INT_MAX);
    caixa.DefineDocumento(nullptr);
}

TEST(TextoEditavel, PosicoesComoNumaUnicaString)
{
    // Random edits over a document of several pieces; after each one every
    // place's position, every position's place and random spans agree with
    // the same text kept as one string.
    BancoApostas banco;
    for (qint32 b = 0; b < 40; ++b)
        banco.AcrescentaNumeros(std::vector<qint16>{qint16(b % 50 + 1), 7, 9});
    DocumentoBanco doc;
    doc.DefineBanco(&banco);
    doc.AcrescentaTexto(u"Cabeçalho\r\nsegunda linha\r\n"_s, CorPadrao);
    doc.AcrescentaLinhasListagem(40, 2, 5);
    doc.AcrescentaTexto(u"\r\n\r\nfim"_s, CorPadrao);
    TextoEditavel t;
    t.DefineBase(&doc);
    std::mt19937 gerador(20261215);
    const auto ao = [&](qint64 n) { return qint64(std::uniform_int_distribution<qint64>(0, n - 1)(gerador)); };
    const QString pedacos[] = {u"a"_s, u"xyz "_s, u"\r\n"_s, u"\n"_s, u"éç\r\nfim"_s, u"\t"_s, u""_s};
    for (int passo = 0; passo < 150; ++passo) {
        const QString texto = t.Texto();
        ASSERT_EQ(t.QuantCaracteres(), texto.size()) << passo;
        qint64 posicao = 0;
        for (qint64 l = 0; l < t.QuantLinhas(); ++l) {
            for (qint64 c = 0; c <= t.TamanhoLinha(l); ++c) {
                ASSERT_EQ(t.Posicao({l, c}), posicao + c) << passo << " " << l << " " << c;
                ASSERT_EQ(t.Lugar(posicao + c), (PosicaoTexto{l, c})) << passo;
            }
            posicao += t.TamanhoLinha(l);
            if (l + 1 < t.QuantLinhas()) {  // the LF of the break is the end of the line too
                ASSERT_EQ(t.Lugar(posicao + 1), (PosicaoTexto{l, t.TamanhoLinha(l)})) << passo;
                posicao += 2;
            }
        }
        for (int k = 0; k < 20; ++k) {
            const qint64 a = ao(texto.size() + 1), z = ao(texto.size() + 1);
            ASSERT_EQ(t.Trecho(a, z), a < z ? texto.mid(a, z - a) : QString()) << passo << " " << a << " " << z;
        }
        const qint64 l = ao(t.QuantLinhas());
        const PosicaoTexto de{l, ao(t.TamanhoLinha(l) + 1)};
        const PosicaoTexto ate = ao(3) == 0 ? de : PosicaoTexto{std::min(l + ao(4), t.QuantLinhas() - 1), 0};
        QString novo;
        for (qint64 k = ao(4); k > 0; --k)
            novo += pedacos[ao(std::size(pedacos))];
        t.Substitui(de, ate, novo);
    }
}
