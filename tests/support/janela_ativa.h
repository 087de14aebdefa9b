#pragma once
// A test window brought up as the player finds it: shown, exposed, the active
// window, with `foco` holding the focus and the events of all that handled.

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>

// False when the window was never exposed.
inline bool MostraAtiva(QWidget &janela, QWidget *foco)
{
    janela.show();
    QApplication::setActiveWindow(&janela);
    const bool exposta = QTest::qWaitForWindowExposed(&janela);
    foco->setFocus();
    QCoreApplication::processEvents();
    return exposta;
}
