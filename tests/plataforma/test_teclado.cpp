#include "teclado.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(EnterComoTab, EnterMoveOFocoENaoChegaAoControle)
{
    QWidget janela;
    auto *layout = new QVBoxLayout(&janela);
    auto *a = new QLineEdit(&janela);
    auto *b = new QLineEdit(&janela);
    layout->addWidget(a);
    layout->addWidget(b);
    bool enterChegou = false;
    QObject::connect(a, &QLineEdit::returnPressed, [&] { enterChegou = true; });
    InstalaEnterComoTab(&janela);
    janela.show();
    QApplication::setActiveWindow(&janela);
    a->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(a->hasFocus());
    QTest::keyClick(a, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(b->hasFocus());
    EXPECT_FALSE(enterChegou);
    // Other keys pass unchanged.
    QTest::keyClicks(b, u"12"_s);
    EXPECT_EQ(b->text(), u"12"_s);
}

TEST(SelecionaTexto, SelecionaTudo)
{
    QLineEdit caixa(u"4,50"_s);
    SelecionaTexto(&caixa);
    EXPECT_EQ(caixa.selectedText(), u"4,50"_s);
}
