#include "tables/structure/TableTrv_RelationClasseMatiere.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"

MK_DEFINIR_CLASSE(TXiRelationClasseMatiere_Base, TXiClientServeur<TypeRelationClasseMatiere>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationClasseMatiere, TXiRelationClasseMatiere_Base, nullptr)

TXiRelationClasseMatiere_Base::TXiRelationClasseMatiere_Base(TXiClasse* AClasses, TXiMatiere* AMatieres)
    : FClasses(AClasses), FMatieres(AMatieres) {
  FIndexClasseMatiere = DeclarerIndex(true, {u"NumeroClasse", u"NumeroMatiere"});
  FIndexMatiereClasse = DeclarerIndex(false, {u"NumeroMatiere", u"NumeroClasse"});
}

void TXiRelationClasseMatiere_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationClasseMatiere>::DeclarerReferences();
  DeclarerReference(u"NumeroClasse", FClasses, false);
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
}

void TXiRelationClasseMatiere_Base::DeclarerValeursInterdites() {
  TXiClientServeur<TypeRelationClasseMatiere>::DeclarerValeursInterdites();
  const uint32_t classeVide = FClasses->GetNumeroClasseVide();
  if (classeVide != 0) AjouterValeurInterdite(u"NumeroClasse", classeVide);
  const uint32_t matiereVide = FMatieres->GetNumeroMatiereVide();
  if (matiereVide != 0) AjouterValeurInterdite(u"NumeroMatiere", matiereVide);
}

TXiRelationClasseMatiere::TXiRelationClasseMatiere(TXiClasse* AClasses, TXiMatiere* AMatieres)
    : TXiRelationClasseMatiere_Base(AClasses, AMatieres) {}

void TXiRelationClasseMatiere::InitialiserArticle(TypeRelationClasseMatiere& AArticle) {
  TXiRelationClasseMatiere_Base::InitialiserArticle(AArticle);
  AArticle.Poids = 1;
}

uint32_t TXiRelationClasseMatiere::NumeroRelation(uint32_t AClasse, uint32_t AMatiere) {
  return NumeroDeCle(FIndexClasseMatiere, {AClasse, AMatiere});
}

TypeListeCardinal TXiRelationClasseMatiere::NumerosRelationsDeClasse(uint32_t AClasse) {
  return ListeNumerosDeCle(FIndexClasseMatiere, {AClasse});
}

TypeListeCardinal TXiRelationClasseMatiere::NumerosRelationsDeMatiere(uint32_t AMatiere) {
  return ListeNumerosDeCle(FIndexMatiereClasse, {AMatiere});
}
