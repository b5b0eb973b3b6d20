#include "tables/forecast/TableTrv_AlignementMatierePrevisionnel.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/forecast/TableTrv_AlignementPrevisionnel.h"

MK_DEFINIR_CLASSE(TXiAlignementMatierePrevisionnel_Base, TXiClientServeur<TypeAlignementMatierePrevisionnel>,
                  nullptr)
MK_DEFINIR_CLASSE(TXiAlignementMatierePrevisionnel, TXiAlignementMatierePrevisionnel_Base, nullptr)

TXiAlignementMatierePrevisionnel_Base::TXiAlignementMatierePrevisionnel_Base(TXiAlignementPrevisionnel* AAlignements,
                                                                             TXiMatiere* AMatieres)
    : FAlignements(AAlignements), FMatieres(AMatieres) {
  FIndexMatiereAlignement = DeclarerIndex(true, {u"NumeroMatiere", u"NumeroAlignementPrev"});
  FIndexAlignementMatiere = DeclarerIndex(false, {u"NumeroAlignementPrev", u"NumeroMatiere"});
}

void TXiAlignementMatierePrevisionnel_Base::DeclarerReferences() {
  TXiClientServeur<TypeAlignementMatierePrevisionnel>::DeclarerReferences();
  DeclarerReference(u"NumeroAlignementPrev", FAlignements, false);
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
}

void TXiAlignementMatierePrevisionnel_Base::DeclarerValeursInterdites() {
  TXiClientServeur<TypeAlignementMatierePrevisionnel>::DeclarerValeursInterdites();
  const uint32_t matiereVide = FMatieres->GetNumeroMatiereVide();
  if (matiereVide != 0) AjouterValeurInterdite(u"NumeroMatiere", matiereVide);
}

TypeListeCardinal TXiAlignementMatierePrevisionnel_Base::NumerosAlignementsMatiereDAlignement(
    uint32_t ANumeroAlignementPrev) {
  return ListeNumerosDeCle(FIndexAlignementMatiere, {ANumeroAlignementPrev});
}

TypeListeCardinal TXiAlignementMatierePrevisionnel_Base::NumerosAlignementsMatiereDeMatiere(uint32_t ANumeroMatiere) {
  return ListeNumerosDeCle(FIndexMatiereAlignement, {ANumeroMatiere});
}

uint32_t TXiAlignementMatierePrevisionnel_Base::NumeroAlignementMatiere(uint32_t ANumeroMatiere,
                                                                        uint32_t ANumeroAlignementPrev) {
  return NumeroDeCle(FIndexMatiereAlignement, {ANumeroMatiere, ANumeroAlignementPrev});
}

TXiAlignementMatierePrevisionnel::TXiAlignementMatierePrevisionnel(TXiAlignementPrevisionnel* AAlignements,
                                                                   TXiMatiere* AMatieres)
    : TXiAlignementMatierePrevisionnel_Base(AAlignements, AMatieres) {}
