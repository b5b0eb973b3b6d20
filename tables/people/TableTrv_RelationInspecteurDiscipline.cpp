#include "tables/people/TableTrv_RelationInspecteurDiscipline.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"

MK_DEFINIR_CLASSE(TXiRelationInspecteurDiscipline_Base, TXiClientServeur<TypeRelationInspecteurDiscipline>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationInspecteurDiscipline, TXiRelationInspecteurDiscipline_Base, nullptr)

TXiRelationInspecteurDiscipline_Base::TXiRelationInspecteurDiscipline_Base(TXiDiscipline* ADisciplines,
                                                                           TXiInspecteurPedagogique* AInspecteurs)
    : FDisciplines(ADisciplines), FInspecteurs(AInspecteurs) {
  FIndexInspecteurDiscipline = DeclarerIndex(true, {u"NumeroInspecteur", u"NumeroDiscipline"});
  FIndexDisciplineInspecteur = DeclarerIndex(false, {u"NumeroDiscipline", u"NumeroInspecteur"});
}

void TXiRelationInspecteurDiscipline_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationInspecteurDiscipline>::DeclarerReferences();
  DeclarerReference(u"NumeroDiscipline", FDisciplines, false);
  DeclarerReference(u"NumeroInspecteur", FInspecteurs, false);
}

TypeListeCardinal TXiRelationInspecteurDiscipline_Base::GetRelationsDeDiscipline(uint32_t ANumeroDiscipline) {
  return ListeNumerosDeCle(FIndexDisciplineInspecteur, {ANumeroDiscipline});
}

TypeListeCardinal TXiRelationInspecteurDiscipline_Base::GetRelationsDInspecteur(uint32_t ANumeroInspecteur) {
  return ListeNumerosDeCle(FIndexInspecteurDiscipline, {ANumeroInspecteur});
}

TypeListeCardinal TXiRelationInspecteurDiscipline_Base::GetDisciplinesDInspecteur(uint32_t ANumeroInspecteur) {
  TypeListeCardinal disciplines;
  TParcoursIndex parcours;
  InitParcoursDeCle(parcours, FIndexInspecteurDiscipline, {ANumeroInspecteur});
  TypeRelationInspecteurDiscipline relation;
  while (ParcoursSuivantEtLire(parcours, relation) && relation.NumeroInspecteur == ANumeroInspecteur)
    disciplines.Ajouter(relation.NumeroDiscipline);
  return disciplines;
}

TXiRelationInspecteurDiscipline::TXiRelationInspecteurDiscipline(TXiDiscipline* ADisciplines,
                                                                 TXiInspecteurPedagogique* AInspecteurs)
    : TXiRelationInspecteurDiscipline_Base(ADisciplines, AInspecteurs) {}
