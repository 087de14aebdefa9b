// The bank display as assistive technology reads it through the main
// window: its text is what select-all + copy gives, not only its frame's
// title, and the lines of new bets are told as they come.

#include "janela_banco.h"

#include "acessivel_vista_linhas.h"

#include <QAccessible>
#include <QClipboard>

using namespace Qt::StringLiterals;

namespace {

struct Insercao {
    int posicao = -1;
    QString texto;
};
std::vector<Insercao> insercoes;

void Recebe(QAccessibleEvent *e)
{
    if (e->type() == QAccessible::TextInserted) {
        auto *t = static_cast<QAccessibleTextInsertEvent *>(e);
        insercoes.push_back({t->changePosition(), t->textInserted()});
    }
}

}  // namespace

class ExibicaoAcessivel : public JanelaBanco {
protected:
    void TearDown() override
    {
        AcessivelVistaLinhas::DefineReceptor(nullptr);
        JanelaBanco::TearDown();
    }
};

TEST_F(ExibicaoAcessivel, OTextoDaExibicaoEAsApostasQueChegam)
{
    AcrescentaApostas(12);
    QCoreApplication::processEvents();
    CaixaRica *caixa = janela->TxtBanco;
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(caixa);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->role(), QAccessible::EditableText);
    EXPECT_TRUE(i->state().readOnly);
    QAccessibleTextInterface *t = i->textInterface();
    ASSERT_NE(t, nullptr);

    caixa->setFocus();
    QTest::keyClick(caixa, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(caixa, Qt::Key_C, Qt::ControlModifier);
    const QString copia = QGuiApplication::clipboard()->text();
    ASSERT_TRUE(copia.contains(u"00012)"_s));
    EXPECT_EQ(t->characterCount(), copia.size());
    EXPECT_EQ(t->text(0, t->characterCount()), copia);
    int a = 0, z = 0;
    const QString ultima = t->textBeforeOffset(t->characterCount(), QAccessible::LineBoundary, &a, &z);
    EXPECT_TRUE(ultima.startsWith(u"00012)   12 13 14 15 16 22"_s)) << ultima.toStdString();
    EXPECT_EQ(z, copia.size());

    // A bet added: its line is told where the text ended.
    insercoes.clear();
    AcessivelVistaLinhas::DefineReceptor(&Recebe);
    Acrescenta({1, 2, 3, 4, 5, 6});
    QCoreApplication::processEvents();
    ASSERT_EQ(insercoes.size(), 1u);
    EXPECT_EQ(insercoes[0].posicao, copia.size());
    EXPECT_TRUE(insercoes[0].texto.startsWith(u"00013)   01 02 03 04 05 06"_s)) << insercoes[0].texto.toStdString();
    EXPECT_EQ(t->text(0, t->characterCount()), copia + insercoes[0].texto);
}
