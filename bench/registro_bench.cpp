#include "registro_bench.h"

namespace {

std::vector<CasoBench> &Registro()
{
    static std::vector<CasoBench> casos;
    return casos;
}

}  // namespace

const std::vector<CasoBench> &CasosBench()
{
    return Registro();
}

bool RegistraCasoBench(CasoBench caso)
{
    Registro().push_back(std::move(caso));
    return true;
}
