#include "tables/forecast/TableTrv_StructurePRV.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/timetable/TableTrv_Ponderation.h"

MK_DEFINIR_CLASSE(TXiStructurePRV_Base, TXiClientServeur<TypeStructurePRV>, nullptr)
MK_DEFINIR_CLASSE(TXiStructurePRV, TXiStructurePRV_Base, nullptr)

TXiStructurePRV_Base::TXiStructurePRV_Base(TXiDiscipline* ADisciplines, TXiMatiere* AMatieres, TXiNiveau* ANiveaux,
                                           TXiPonderation* APonderations)
    : FDisciplines(ADisciplines), FMatieres(AMatieres), FNiveaux(ANiveaux), FPonderations(APonderations) {
  FIndexCle = DeclarerIndex(true, {u"NumeroNiveau", u"NumeroMatiere", u"Modalite", u"NumeroSousMatiere",
                                   u"NumeroDiscipline", u"GenreDuree", u"DureeMEF", u"NumeroPonderation"});
  FIndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
  FIndexDiscipline = DeclarerIndex(false, {u"NumeroDiscipline"});
  FIndexSousMatiere = DeclarerIndex(false, {u"NumeroSousMatiere"});
  FIndexPonderation = DeclarerIndex(false, {u"NumeroPonderation"});
}

void TXiStructurePRV_Base::DeclarerReferences() {
  TXiClientServeur<TypeStructurePRV>::DeclarerReferences();
  DeclarerReference(u"NumeroDiscipline", FDisciplines, true);
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
  DeclarerReference(u"NumeroSousMatiere", FMatieres, false);
  DeclarerReference(u"NumeroNiveau", FNiveaux, true);
  DeclarerReference(u"NumeroPonderation", FPonderations, false);
}

void TXiStructurePRV_Base::DeclarerValeursInterdites() {
  TXiClientServeur<TypeStructurePRV>::DeclarerValeursInterdites();
  const uint32_t matiereVide = FMatieres->GetNumeroMatiereVide();
  if (matiereVide == 0) return;
  AjouterValeurInterdite(u"NumeroMatiere", matiereVide);
  AjouterValeurInterdite(u"NumeroSousMatiere", matiereVide);
}

TypeListeCardinal TXiStructurePRV_Base::NumerosStructuresDeNiveau(uint32_t ANumeroNiveau) {
  return ListeNumerosDeCle(FIndexCle, {ANumeroNiveau});
}

TypeListeCardinal TXiStructurePRV_Base::NumerosStructuresDeMatiere(uint32_t ANumeroMatiere) {
  return ListeNumerosDeCle(FIndexMatiere, {ANumeroMatiere});
}

TypeListeCardinal TXiStructurePRV_Base::NumerosStructuresDeDiscipline(uint32_t ANumeroDiscipline) {
  return ListeNumerosDeCle(FIndexDiscipline, {ANumeroDiscipline});
}

TypeListeCardinal TXiStructurePRV_Base::NumerosStructuresDeSousMatiere(uint32_t ANumeroSousMatiere) {
  return ListeNumerosDeCle(FIndexSousMatiere, {ANumeroSousMatiere});
}

TypeListeCardinal TXiStructurePRV_Base::NumerosStructuresDePonderation(uint32_t ANumeroPonderation) {
  return ListeNumerosDeCle(FIndexPonderation, {ANumeroPonderation});
}

TXiStructurePRV::TXiStructurePRV(TXiDiscipline* ADisciplines, TXiMatiere* AMatieres, TXiNiveau* ANiveaux,
                                 TXiPonderation* APonderations)
    : TXiStructurePRV_Base(ADisciplines, AMatieres, ANiveaux, APonderations) {}

uint32_t TXiStructurePRV::NombreDe(uint32_t ANumero, bool AGroupes) const {
  const TypeStructurePRV* structure = RecordSiExiste(*this, ANumero);
  if (structure == nullptr) return 0;
  return AGroupes ? structure->NombreGroupes : structure->NombreClasses;
}
