#include "tables/forecast/TableTrv_AlignementPrevisionnel.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Matiere.h"

MK_DEFINIR_CLASSE(TXiAlignementPrevisionnel_Base, TXiClientServeur<TypeAlignementPrevisionnel>, nullptr)
MK_DEFINIR_CLASSE(TXiAlignementPrevisionnel, TXiAlignementPrevisionnel_Base, nullptr)

TXiAlignementPrevisionnel_Base::TXiAlignementPrevisionnel_Base(TXiMatiere* AMatieres) : FMatieres(AMatieres) {
  FIndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
}

void TXiAlignementPrevisionnel_Base::DeclarerReferences() {
  TXiClientServeur<TypeAlignementPrevisionnel>::DeclarerReferences();
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
}

TypeListeCardinal TXiAlignementPrevisionnel_Base::NumerosAlignementsDeMatiere(uint32_t ANumeroMatiere) {
  return ListeNumerosDeCle(FIndexMatiere, {ANumeroMatiere});
}

TXiAlignementPrevisionnel::TXiAlignementPrevisionnel(TXiMatiere* AMatieres)
    : TXiAlignementPrevisionnel_Base(AMatieres) {}
