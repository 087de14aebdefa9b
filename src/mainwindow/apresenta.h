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
    ~Apresenta() override;

    void BtnEntrar_Click();
    // The main window once "Entrar" has opened it. It is not deleted when it
    // closes, since a close may be asked for from inside a handler; it goes
    // with the splash, once the event loop has ended.
    Varimbo *JanelaPrincipal() const { return principal_; }

    QPushButton *BtnEntrar = nullptr;

private:
    Estado &estado_;
    QPointer<Varimbo> principal_;
};
