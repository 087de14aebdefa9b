#pragma once
// Opens a widget's context menu as a right click at `ponto` would, and
// triggers the action named `acao` once the menu is up (the menu runs its own
// loop, so it is answered from a timer). Answers the menu's object name and
// whether the action was found enabled.

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <utility>

inline std::pair<QString, bool> AcionaMenuDeContexto(QWidget *alvo, const QString &acao, QPoint ponto = {10, 10})
{
    QString nome;
    bool habilitada = false;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        vigia.stop();
        nome = menu->objectName();
        if (auto *a = menu->findChild<QAction *>(acao)) {
            habilitada = a->isEnabled();
            a->trigger();
        }
        menu->close();
    });
    vigia.start(10);
    QContextMenuEvent evento(QContextMenuEvent::Mouse, ponto, alvo->mapToGlobal(ponto));
    QApplication::sendEvent(alvo, &evento);
    return {nome, habilitada};
}

// Opens a widget's context menu as a right click at `ponto` would and answers
// the texts of its actions (separators left out), closing it untouched.
inline QStringList TextosDoMenuDeContexto(QWidget *alvo, QPoint ponto = {10, 10})
{
    QStringList textos;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        vigia.stop();
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                textos.append(a->text());
        menu->close();
    });
    vigia.start(10);
    QContextMenuEvent evento(QContextMenuEvent::Mouse, ponto, alvo->mapToGlobal(ponto));
    QApplication::sendEvent(alvo, &evento);
    return textos;
}
