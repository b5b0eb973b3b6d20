#include "tables/forecast/TableTrv_RelationDisciplineStructurePRV.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/forecast/TableTrv_StructurePRV.h"

MK_DEFINIR_CLASSE(TXiRelationDisciplineStructurePRV_Base, TXiClientServeur<TypeRelationDisciplineStructurePRV>,
                  nullptr)
MK_DEFINIR_CLASSE(TXiRelationDisciplineStructurePRV, TXiRelationDisciplineStructurePRV_Base, nullptr)

TXiRelationDisciplineStructurePRV_Base::TXiRelationDisciplineStructurePRV_Base(TXiDiscipline* ADisciplines,
                                                                               TXiStructurePRV* AStructures)
    : FDisciplines(ADisciplines), FStructures(AStructures) {
  FIndexStructureGenreIndice = DeclarerIndex(true, {u"NumeroStructure", u"GenreStructure", u"IndiceStructure"});
  FIndexDiscipline = DeclarerIndex(false, {u"NumeroDiscipline"});
}

void TXiRelationDisciplineStructurePRV_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationDisciplineStructurePRV>::DeclarerReferences();
  DeclarerReference(u"NumeroDiscipline", FDisciplines, true);
  DeclarerReference(u"NumeroStructure", FStructures, false);
}

void TXiRelationDisciplineStructurePRV_Base::NumerosRelationsDeStructure(uint32_t ANumeroStructure,
                                                                         TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexStructureGenreIndice, {ANumeroStructure}, ANumeros);
}

void TXiRelationDisciplineStructurePRV_Base::NumerosRelationsDeDiscipline(uint32_t ANumeroDiscipline,
                                                                          TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexDiscipline, {ANumeroDiscipline}, ANumeros);
}

namespace {

// Appends to ARelations the links of AStructure whose discipline is 0 or
// ADiscipline, in the order of the structure's links.
void AjouterRelationsDeStructureEtDiscipline(TXiRelationDisciplineStructurePRV_Base& ATable, uint32_t AStructure,
                                             uint32_t ADiscipline, TypeListeCardinal& ARelations) {
  TCardinalDynArray relations;
  ATable.NumerosRelationsDeStructure(AStructure, relations);
  for (const uint32_t numero : relations) {
    const uint32_t discipline =
        static_cast<const TypeRelationDisciplineStructurePRV*>(ATable.RecordDeNumero(numero))->NumeroDiscipline;
    if (discipline == 0 || discipline == ADiscipline) ARelations.Ajouter(numero);
  }
}

}  // namespace

void TXiRelationDisciplineStructurePRV_Base::NumerosRelationsDeStructureEtDiscipline(uint32_t ANumeroStructure,
                                                                                     uint32_t ANumeroDiscipline,
                                                                                     TCardinalDynArray& ANumeros) {
  TypeListeCardinal relations;
  AjouterRelationsDeStructureEtDiscipline(*this, ANumeroStructure, ANumeroDiscipline, relations);
  ANumeros = relations.VersTableau();
}

void TXiRelationDisciplineStructurePRV_Base::NumerosRelationsDeMatiereEtDiscipline(uint32_t ANumeroMatiere,
                                                                                   uint32_t ANumeroDiscipline,
                                                                                   TCardinalDynArray& ANumeros) {
  const TypeListeCardinal structures = FStructures->NumerosStructuresDeMatiere(ANumeroMatiere);
  TypeListeCardinal relations;
  for (int32_t i = 0; i < structures.Count(); ++i)
    AjouterRelationsDeStructureEtDiscipline(*this, structures.Element(i), ANumeroDiscipline, relations);
  ANumeros = relations.VersTableau();
}

void TXiRelationDisciplineStructurePRV_Base::NumerosRelationsDeStructureEtGenre(uint32_t ANumeroStructure,
                                                                                TypeGenreStructure AGenreStructure,
                                                                                TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexStructureGenreIndice, {ANumeroStructure, AGenreStructure}, ANumeros);
}

TXiRelationDisciplineStructurePRV::TXiRelationDisciplineStructurePRV(TXiDiscipline* ADisciplines,
                                                                     TXiStructurePRV* AStructures)
    : TXiRelationDisciplineStructurePRV_Base(ADisciplines, AStructures) {}
