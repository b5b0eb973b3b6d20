#include "tables/people/TableTrv_RelationProfNiveau.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"

MK_DEFINIR_CLASSE(TXiRelationProfNiveau_Base, TXiClientServeur<TypeRelationProfNiveau>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationProfNiveau, TXiRelationProfNiveau_Base, nullptr)

TXiRelationProfNiveau_Base::TXiRelationProfNiveau_Base(TXiNiveau* ANiveaux, TXiProfesseur* AProfesseurs)
    : FNiveaux(ANiveaux), FProfesseurs(AProfesseurs) {
  FIndexProfNiveau = DeclarerIndex(true, {u"NumeroProf", u"NumeroNiveau"});
  FIndexNiveauOrdreProf = DeclarerIndex(false, {u"NumeroNiveau", u"Ordre", u"NumeroProf"});
  FIndexProfOrdreNiveau = DeclarerIndex(false, {u"NumeroProf", u"Ordre", u"NumeroNiveau"});
}

void TXiRelationProfNiveau_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationProfNiveau>::DeclarerReferences();
  DeclarerReference(u"NumeroNiveau", FNiveaux, false);
  DeclarerReference(u"NumeroProf", FProfesseurs, false);
}

void TXiRelationProfNiveau_Base::DeclarerValeursInterdites() {
  TXiClientServeur<TypeRelationProfNiveau>::DeclarerValeursInterdites();
  if (FProfesseurs != nullptr && FProfesseurs->GetNumeroProfesseurVide() != 0)
    AjouterValeurInterdite(u"NumeroProf", FProfesseurs->GetNumeroProfesseurVide());
}

void TXiRelationProfNiveau_Base::NumerosRelationsDeNiveau(uint32_t ANumeroNiveau, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexNiveauOrdreProf, {ANumeroNiveau}, ANumeros);
}

void TXiRelationProfNiveau_Base::NumerosRelationsDeProfesseur(uint32_t ANumeroProf, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexProfOrdreNiveau, {ANumeroProf}, ANumeros);
}

uint32_t TXiRelationProfNiveau_Base::NumeroRelation(uint32_t ANumeroProf, uint32_t ANumeroNiveau) {
  return NumeroDeCle(FIndexProfNiveau, {ANumeroProf, ANumeroNiveau});
}

TXiRelationProfNiveau::TXiRelationProfNiveau(TXiNiveau* ANiveaux, TXiProfesseur* AProfesseurs)
    : TXiRelationProfNiveau_Base(ANiveaux, AProfesseurs) {}
