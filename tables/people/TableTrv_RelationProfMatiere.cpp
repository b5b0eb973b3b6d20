#include "tables/people/TableTrv_RelationProfMatiere.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"

MK_DEFINIR_CLASSE(TXiRelationProfMatiere_Base, TXiClientServeur<TypeRelationProfMatiere>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationProfMatiere, TXiRelationProfMatiere_Base, nullptr)

TXiRelationProfMatiere_Base::TXiRelationProfMatiere_Base(TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs)
    : FMatieres(AMatieres), FProfesseurs(AProfesseurs) {
  // The main subject (True) first.
  FIndexProfPrincipaleMatiere = DeclarerIndex(false, {u"NumeroProf", u"!MatierePrincipale", u"NumeroMatiere"});
  FIndexMatiereProf = DeclarerIndex(true, {u"NumeroMatiere", u"NumeroProf"});
}

void TXiRelationProfMatiere_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationProfMatiere>::DeclarerReferences();
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
  DeclarerReference(u"NumeroProf", FProfesseurs, false);
}

void TXiRelationProfMatiere_Base::DeclarerValeursInterdites() {
  TXiClientServeur<TypeRelationProfMatiere>::DeclarerValeursInterdites();
  if (FMatieres != nullptr && FMatieres->GetNumeroMatiereVide() != 0)
    AjouterValeurInterdite(u"NumeroMatiere", FMatieres->GetNumeroMatiereVide());
  if (FProfesseurs != nullptr && FProfesseurs->GetNumeroProfesseurVide() != 0)
    AjouterValeurInterdite(u"NumeroProf", FProfesseurs->GetNumeroProfesseurVide());
}

void TXiRelationProfMatiere_Base::NumerosRelationsDeMatiere(uint32_t ANumeroMatiere, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexMatiereProf, {ANumeroMatiere}, ANumeros);
}

void TXiRelationProfMatiere_Base::NumerosRelationsDeProfesseur(uint32_t ANumeroProf, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexProfPrincipaleMatiere, {ANumeroProf}, ANumeros);
}

uint32_t TXiRelationProfMatiere_Base::NumeroRelation(uint32_t ANumeroProf, uint32_t ANumeroMatiere) {
  return NumeroDeCle(FIndexMatiereProf, {ANumeroMatiere, ANumeroProf});
}

TXiRelationProfMatiere::TXiRelationProfMatiere(TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs)
    : TXiRelationProfMatiere_Base(AMatieres, AProfesseurs) {}
