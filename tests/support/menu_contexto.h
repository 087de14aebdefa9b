#pragma once
// A widget's context menu opened as a right click at a point would, and
// handled once it is up (the menu runs its own loop, so it is answered from
// a timer).

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <functional>
#include <utility>

// Opens `alvo`'s context menu as a right click at `ponto` would, hands the
// menu to `noMenu` once it is up and then closes it.
inline void NoMenuDeContexto(QWidget *alvo, QPoint ponto, const std::function<void(QMenu *)> &noMenu)
{
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        vigia.stop();
        noMenu(menu);
        menu->close();
    });
    vigia.start(10);
    QContextMenuEvent evento(QContextMenuEvent::Mouse, ponto, alvo->mapToGlobal(ponto));
    QApplication::sendEvent(alvo, &evento);
}

// Opens the context menu and triggers its action named `acao`. Answers the menu's
// object name and whether the action was found enabled.
inline std::pair<QString, bool> AcionaMenuDeContexto(QWidget *alvo, const QString &acao, QPoint ponto = {10, 10})
{
    QString nome;
    bool habilitada = false;
    NoMenuDeContexto(alvo, ponto, [&](QMenu *menu) {
        nome = menu->objectName();
        if (auto *a = menu->findChild<QAction *>(acao)) {
            habilitada = a->isEnabled();
            a->trigger();
        }
    });
    return {nome, habilitada};
}

// Opens the context menu and answers the texts of its actions (separators left out),
// closing it untouched.
inline QStringList TextosDoMenuDeContexto(QWidget *alvo, QPoint ponto = {10, 10})
{
    QStringList textos;
    NoMenuDeContexto(alvo, ponto, [&](QMenu *menu) {
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                textos.append(a->text());
    });
    return textos;
}
