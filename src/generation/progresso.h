#pragma once
// The progress bar of the long jobs, as arithmetic, and the link between an
// engine and the window that runs it.
//
// A window announces the work with IniciaProgresso and hands the engine a
// Progresso: the engine counts its units of work through it in batches, the
// window hears when the bar's value changed (and lets the event loop run on
// its own time budget), and a cancel flag that the window's Cancel button
// sets stops the engine at the next batch.

#include "estado.h"

#include <functional>

// How a long job ended.
enum class ResultadoTrabalho {
    Concluido,  // all the work was done
    Cancelado,  // the cancel flag stopped it early
    Falha,      // refused or failed; nothing usable was made
};

// Prepares the bar for `total` units of work: a step of 1 unit below 1000
// units, else 100; maximum total / step + 1 (1234 units give 13.34); value 0.
// ContaProgresso is left as it is.
void IniciaProgresso(EstadoProgresso &estado, qint64 total);

// `unidades` units of work done, with the same effect as that many single
// calls: each unit at which ContaProgresso is a multiple of the step adds one
// to ValorProgresso, and ContaProgresso goes on modulo 1000. The bar takes a
// value only up to its maximum. Returns true when the bar's value changed.
bool AvancaProgresso(EstadoProgresso &estado, qint64 unidades = 1);

// The flag for a run that nobody can cancel.
inline constexpr bool SemCancelamento = false;

class Progresso {
public:
    // Told each time the bar's value changed; the window shows
    // estado.ValorBarra and, when its time budget says so, lets the event
    // loop run.
    using Aviso = std::function<void(const EstadoProgresso &estado)>;

    // Rows an engine handles between two calls of Avanca.
    static constexpr qint64 LoteLinhas = 4096;

    explicit Progresso(EstadoProgresso &estado, Aviso aviso = {},
                       const bool &cancelado = SemCancelamento)
        : estado_(estado), aviso_(std::move(aviso)), cancelado_(cancelado)
    {
    }

    // Counts `unidades` units of work and tells the window when the bar
    // moved. Returns false when the run is to stop (the cancel flag is set).
    bool Avanca(qint64 unidades)
    {
        if (AvancaProgresso(estado_, unidades) && aviso_)
            aviso_(estado_);
        return !cancelado_;
    }

    bool Cancelado() const { return cancelado_; }
    const EstadoProgresso &Estado() const { return estado_; }

private:
    EstadoProgresso &estado_;
    Aviso aviso_;
    const bool &cancelado_;
};
