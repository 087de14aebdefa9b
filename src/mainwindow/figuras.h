#pragma once
// The program's pictures live in the resources of this library; they are
// registered once before the first window is built.
void CarregaFiguras();
