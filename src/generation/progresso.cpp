#include "progresso.h"

void IniciaProgresso(EstadoProgresso &estado, qint64 total)
{
    estado.PassoProgresso = total < 1000 ? 1 : 100;
    estado.MaximoProgresso = double(total) / estado.PassoProgresso + 1.0;
    estado.ValorProgresso = 0;
    estado.ValorBarra = 0;
}

bool AvancaProgresso(EstadoProgresso &estado, qint64 unidades)
{
    if (unidades <= 0)
        return false;
    const qint64 passo = estado.PassoProgresso > 0 ? estado.PassoProgresso : 1;
    const qint64 conta = estado.ContaProgresso;
    // The step divides 1000, so counting modulo 1000 keeps the multiples of
    // the step where they are: the units that move the bar are the multiples
    // of the step in [conta, conta + unidades).
    const qint64 passos = (conta + unidades + passo - 1) / passo - (conta + passo - 1) / passo;
    estado.ContaProgresso = qint16((conta + unidades) % 1000);
    if (passos == 0)
        return false;
    estado.ValorProgresso += passos;
    // The bar refuses a value above its maximum and keeps the last one it took.
    const double maximo = estado.MaximoProgresso;
    const qint64 aceito = double(estado.ValorProgresso) <= maximo
                              ? estado.ValorProgresso
                              : qint64(maximo);
    if (aceito <= estado.ValorBarra)
        return false;
    estado.ValorBarra = aceito;
    return true;
}
