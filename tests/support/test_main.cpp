// Test main: the offscreen Qt platform unless another is asked for, one
// application object (the program's own) for the whole run, a deadline for
// every test, then GoogleTest.

#include "aplicacao.h"
#include "prazo_teste.h"

#include <gtest/gtest.h>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    AplicacaoVarimbo app(argc, argv);
    const PrazoDosTestes prazo;
    return RUN_ALL_TESTS();
}
