#include "tables/people/TableTrv_AutorisationPersonnel.h"

#include "tables/common/ArticlesProteges.h"
#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiAutorisationPersonnel_Base, TXiClientServeur<TypeAutorisationPersonnel>, nullptr)
MK_DEFINIR_CLASSE(TXiAutorisationPersonnel, TXiAutorisationPersonnel_Base, nullptr)

TXiAutorisationPersonnel_Base::TXiAutorisationPersonnel_Base() {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexOrigineCreation = DeclarerIndexConditionnel<&TXiAutorisationPersonnel_Base::ModeIndexationOrigineCreation>(
      {u"OrigineCreation"});
}

TXiAutorisationPersonnel::TXiAutorisationPersonnel() : FAutorisationsProtegees(new TArticlesProteges(this)) {}

TypeModeIndexation TXiAutorisationPersonnel::ModeIndexationOrigineCreation(
    const TypeAutorisationPersonnel& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCAPe_Pre_Profil1, OCAPe_Pre_Profil1);
}

void TXiAutorisationPersonnel::InitialiserArticle(TypeAutorisationPersonnel& AArticle) {
  TXiAutorisationPersonnel_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = OCAPe_Utilisateur;
  AArticle.Autorisations[MCP_Viramel].SaisieAutorisee = true;
  AArticle.Autorisations[MCP_Net].SaisieAutorisee = true;
  InitialiserRubrique(AArticle.Autorisations, MCP_Viramel);
  InitialiserRubrique(AArticle.Autorisations, MCP_Net);
}

bool TXiAutorisationPersonnel::EstModifiable(uint32_t ANumero) { return !FAutorisationsProtegees->Contient(ANumero); }

bool TXiAutorisationPersonnel::EstSupprimable(uint32_t ANumero) {
  return !FAutorisationsProtegees->Contient(ANumero);
}

void TXiAutorisationPersonnel::Vider() {
  // The protected set empties itself with the table (a hook told of the
  // clearing); the default profile's number is kept until the manager sets
  // it again.
  TXiAutorisationPersonnel_Base::Vider();
}

uint32_t TXiAutorisationPersonnel::GetNumeroAutorisation(const Chaine& ALibelle) {
  return NumeroDeCle(FIndexLibelle, {ALibelle});
}

uint32_t TXiAutorisationPersonnel::GetNumeroAutorisationPredefinie() {
  return NumeroDeCle(FIndexOrigineCreation, {OCAPe_Pre_Profil1});
}

void TXiAutorisationPersonnel::ProtegerAutorisation(uint32_t ANumero) { FAutorisationsProtegees->Ajouter(ANumero); }

bool TXiAutorisationPersonnel::EstAutorisationProtegee(uint32_t ANumero) const {
  return FAutorisationsProtegees->Contient(ANumero);
}
