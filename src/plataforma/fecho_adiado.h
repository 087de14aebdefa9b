#pragma once
// A window whose work lets the event loop run cannot close under that work:
// a close asked for meanwhile (close box, Esc, a button) is remembered and
// made when the work ends.

#include <QWidget>

class FechoAdiado {
public:
    bool Ocupado() const { return ocupado_; }

    // For closeEvent and reject: true when the window is busy, the close then
    // being put off until the work ends.
    bool Adia()
    {
        if (ocupado_)
            fecharAoTerminar_ = true;
        return ocupado_;
    }

    // Marks the window busy while it lives; at its end, a close put off
    // meanwhile is made.
    class Trabalho {
    public:
        Trabalho(FechoAdiado &fecho, QWidget &janela) : fecho_(fecho), janela_(janela)
        {
            fecho_.ocupado_ = true;
            fecho_.fecharAoTerminar_ = false;
        }
        ~Trabalho()
        {
            fecho_.ocupado_ = false;
            if (fecho_.fecharAoTerminar_) {
                fecho_.fecharAoTerminar_ = false;
                janela_.close();
            }
        }
        Trabalho(const Trabalho &) = delete;
        Trabalho &operator=(const Trabalho &) = delete;

    private:
        FechoAdiado &fecho_;
        QWidget &janela_;
    };

private:
    bool ocupado_ = false;
    bool fecharAoTerminar_ = false;
};
