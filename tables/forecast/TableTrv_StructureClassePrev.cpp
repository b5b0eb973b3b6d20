#include "tables/forecast/TableTrv_StructureClassePrev.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Discipline.h"

MK_DEFINIR_CLASSE(TXiStructureClassePrev_Base, TXiClientServeur<TypeStructureClassePrev>, nullptr)
MK_DEFINIR_CLASSE(TXiStructureClassePrev, TXiStructureClassePrev_Base, nullptr)

TXiStructureClassePrev_Base::TXiStructureClassePrev_Base(TXiDiscipline* ADisciplines) : FDisciplines(ADisciplines) {
  FIndexDiscipline = DeclarerIndex(false, {u"NumeroDiscipline"});
}

void TXiStructureClassePrev_Base::DeclarerReferences() {
  TXiClientServeur<TypeStructureClassePrev>::DeclarerReferences();
  DeclarerReference(u"NumeroDiscipline", FDisciplines, true);
}

TypeListeCardinal TXiStructureClassePrev_Base::NumerosStructuresClassePrevDeDiscipline(uint32_t ANumeroDiscipline) {
  return ListeNumerosDeCle(FIndexDiscipline, {ANumeroDiscipline});
}

TXiStructureClassePrev::TXiStructureClassePrev(TXiDiscipline* ADisciplines) : TXiStructureClassePrev_Base(ADisciplines) {}

void TXiStructureClassePrev::InitialiserArticle(TypeStructureClassePrev& AArticle) {
  TXiStructureClassePrev_Base::InitialiserArticle(AArticle);
  AArticle.NumeroDiscipline = 0;
  AArticle.Effectif = -1;
  // -101 as the main server writes it into the unsigned field.
  AArticle.NombreStructures = static_cast<uint32_t>(-101);
  AArticle.GenreDuree = gdpClasse;
}
