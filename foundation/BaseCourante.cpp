#include "foundation/BaseCourante.h"

#include "foundation/ClasseFinalisable.h"
#include "foundation/Stockage.h"

namespace Stockage {

int32_t BaseCourante = 0;

namespace {

TPile* gPileBases = nullptr;

void FinaliserPileBases() {
  TPile* pile = gPileBases;
  gPileBases = nullptr;
  delete pile;
}

TPile& PileBases() {
  if (gPileBases == nullptr) {
    gPileBases = new TPile;
    TClasseFinalisable::EnregistrerFinalisation(TypeClasseFinalisable{&FinaliserPileBases});
  }
  return *gPileBases;
}

}  // namespace

int32_t ChangerBaseCourante(int32_t ANumero) {
  BaseCourante = ANumero;
  return BaseCourante;
}

void EmpilerBaseCourante() { PileBases().Add(BaseCourante); }

void DepilerBaseCourante() {
  if (gPileBases != nullptr && gPileBases->Encore()) ChangerBaseCourante(gPileBases->Extraire());
}

TGardeBaseCourante::TGardeBaseCourante(int32_t ANumero) {
  EmpilerBaseCourante();
  ChangerBaseCourante(ANumero);
}

TGardeBaseCourante::~TGardeBaseCourante() { DepilerBaseCourante(); }

}  // namespace Stockage
