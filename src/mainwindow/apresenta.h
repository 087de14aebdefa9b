#pragma once
// The splash window: the program's pictures and the button "Entrar".

#include <QPointer>
#include <QWidget>

class QPushButton;
class Varimbo;
struct Estado;

class Apresenta : public QWidget {
    Q_OBJECT
public:
    explicit Apresenta(Estado &estado, QWidget *pai = nullptr);

    void BtnEntrar_Click();
    // The main window once "Entrar" has opened it.
    Varimbo *JanelaPrincipal() const { return principal_; }

    QPushButton *BtnEntrar = nullptr;

private:
    Estado &estado_;
    QPointer<Varimbo> principal_;
};
