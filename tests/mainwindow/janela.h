#pragma once
// Fixture of the main window tests: the shared state and the main window,
// shown under the offscreen platform, with controls found by object name.

#include "estado.h"
#include "controles.h"
#include "varimbo.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

class JanelaPrincipal : public ::testing::Test {
protected:
    void SetUp() override
    {
        janela = std::make_unique<Varimbo>(estado);
        janela->show();
        QApplication::setActiveWindow(janela.get());
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        janela->hide();
        janela.reset();
    }

    template <typename T>
    T *Controle(const QString &nome)
    {
        T *c = janela->findChild<T *>(nome);
        EXPECT_NE(c, nullptr) << "sem controle " << nome.toStdString();
        return c;
    }

    void Clica(QWidget *w)
    {
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton);
    }
    void ClicaNumero(int i) { Clica(janela->Num[size_t(i)]); }
    // The mouse moves (no button pressed) to `pos` inside `w`.
    static void MoveMouse(QWidget *w, QPoint pos)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(pos), QPointF(w->mapToGlobal(pos)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    Estado estado;
    std::unique_ptr<Varimbo> janela;
};
