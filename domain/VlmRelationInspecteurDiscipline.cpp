#include "domain/VlmRelationInspecteurDiscipline.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_RelationInspecteurDiscipline.h"

namespace {

TXiRelationInspecteurDiscipline* TableRelationsInspecteur() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr ? base->XiRelationInspecteurDiscipline() : nullptr;
}

}  // namespace

bool TRelationInspecteurDiscipline::Existe(uint32_t ANumeroInspecteur, uint32_t ANumeroDiscipline) {
  TXiRelationInspecteurDiscipline* relations = TableRelationsInspecteur();
  if (relations == nullptr) return false;
  TypeRelationInspecteurDiscipline cle{};
  cle.NumeroInspecteur = ANumeroInspecteur;
  cle.NumeroDiscipline = ANumeroDiscipline;
  return relations->FIndexInspecteurDiscipline->NumeroPremierEgal(cle, 2) != 0;
}

TypeListeCardinal TRelationInspecteurDiscipline::GetListeArticlesDInspecteur(uint32_t ANumeroInspecteur) {
  TXiRelationInspecteurDiscipline* relations = TableRelationsInspecteur();
  return relations != nullptr ? relations->GetRelationsDInspecteur(ANumeroInspecteur) : TypeListeCardinal();
}

TypeListeCardinal TRelationInspecteurDiscipline::GetListeDisciplineDInspecteur(uint32_t ANumeroInspecteur) {
  TypeListeCardinal disciplines;
  TXiRelationInspecteurDiscipline* relations = TableRelationsInspecteur();
  const TypeListeCardinal numeros = GetListeArticlesDInspecteur(ANumeroInspecteur);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    TypeRelationInspecteurDiscipline relation;
    if (relations->TryLireArticle(numeros.Element(i), relation) && relation.NumeroDiscipline != 0 &&
        !disciplines.Contient(relation.NumeroDiscipline))
      disciplines.Ajouter(relation.NumeroDiscipline);
  }
  return disciplines;
}

bool TRelationInspecteurDiscipline::LeProfesseurFaitPartieDesProfsInspectesParLInspecteur(
    uint32_t ANumeroProfesseur, uint32_t ANumeroInspecteur) {
  if (ANumeroProfesseur == 0 || ANumeroInspecteur == 0) return false;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiProfesseur() == nullptr) return false;
  const TypeListeCardinal disciplines = GetListeDisciplineDInspecteur(ANumeroInspecteur);
  for (int32_t i = 0; i < disciplines.Count(); ++i)
    if (base->XiProfesseur()->GetProfesseursDeDiscipline(disciplines.Element(i)).Contient(ANumeroProfesseur))
      return true;
  return false;
}
