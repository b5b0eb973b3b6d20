#include "foundation/BaseCourante.h"

#include <vector>

namespace Stockage {

thread_local constinit int32_t BaseCourante = 0;

namespace {

// Freed with its thread.
thread_local std::vector<int32_t> tPileBases;

}  // namespace

int32_t ChangerBaseCourante(int32_t ANumero) {
  BaseCourante = ANumero;
  return BaseCourante;
}

void EmpilerBaseCourante() { tPileBases.push_back(BaseCourante); }

void DepilerBaseCourante() {
  if (tPileBases.empty()) return;
  const int32_t numero = tPileBases.back();
  tPileBases.pop_back();
  ChangerBaseCourante(numero);
}

TGardeBaseCourante::TGardeBaseCourante(int32_t ANumero) {
  EmpilerBaseCourante();
  ChangerBaseCourante(ANumero);
}

TGardeBaseCourante::~TGardeBaseCourante() { DepilerBaseCourante(); }

}  // namespace Stockage
