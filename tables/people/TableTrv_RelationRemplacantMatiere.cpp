#include "tables/people/TableTrv_RelationRemplacantMatiere.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"

MK_DEFINIR_CLASSE(TXiRelationRemplacantMatiere_Base, TXiClientServeur<TypeRelationRemplacantMatiere>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationRemplacantMatiere, TXiRelationRemplacantMatiere_Base, nullptr)

TXiRelationRemplacantMatiere_Base::TXiRelationRemplacantMatiere_Base(TXiMatiere* AMatieres,
                                                                     TXiProfesseur* AProfesseurs)
    : FMatieres(AMatieres), FProfesseurs(AProfesseurs) {
  FIndexRemplacantMatiere = DeclarerIndex(true, {u"NumeroRemplacant", u"NumeroMatiere"});
  FIndexMatiereRemplacant = DeclarerIndex(false, {u"NumeroMatiere", u"NumeroRemplacant"});
}

void TXiRelationRemplacantMatiere_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationRemplacantMatiere>::DeclarerReferences();
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
  DeclarerReference(u"NumeroRemplacant", FProfesseurs, false);
}

void TXiRelationRemplacantMatiere_Base::DeclarerValeursInterdites() {
  TXiClientServeur<TypeRelationRemplacantMatiere>::DeclarerValeursInterdites();
  if (FMatieres != nullptr && FMatieres->GetNumeroMatiereVide() != 0)
    AjouterValeurInterdite(u"NumeroMatiere", FMatieres->GetNumeroMatiereVide());
  if (FProfesseurs != nullptr && FProfesseurs->GetNumeroProfesseurVide() != 0)
    AjouterValeurInterdite(u"NumeroRemplacant", FProfesseurs->GetNumeroProfesseurVide());
}

uint32_t TXiRelationRemplacantMatiere_Base::NumeroRelation(uint32_t ANumeroRemplacant, uint32_t ANumeroMatiere) {
  return NumeroDeCle(FIndexRemplacantMatiere, {ANumeroRemplacant, ANumeroMatiere});
}

void TXiRelationRemplacantMatiere_Base::NumerosRelationsDeMatiere(uint32_t ANumeroMatiere,
                                                                  TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexMatiereRemplacant, {ANumeroMatiere}, ANumeros);
}

void TXiRelationRemplacantMatiere_Base::NumerosRelationsDeRemplacant(uint32_t ANumeroRemplacant,
                                                                     TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexRemplacantMatiere, {ANumeroRemplacant}, ANumeros);
}

TXiRelationRemplacantMatiere::TXiRelationRemplacantMatiere(TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs)
    : TXiRelationRemplacantMatiere_Base(AMatieres, AProfesseurs) {}
