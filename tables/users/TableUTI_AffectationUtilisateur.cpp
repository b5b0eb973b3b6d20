#include "tables/users/TableUTI_AffectationUtilisateur.h"

#include "tables/users/SynchronisationTablesUTI.h"
#include "tables/users/TableUTI_GroupeUtilisateurs.h"
#include "tables/users/TableUTI_ProfilServeur.h"
#include "tables/users/TableUTI_Utilisateur.h"

MK_DEFINIR_CLASSE(TXiAffectationUtilisateur, TXiClientServeur<TypeAffectationUtilisateur>, nullptr)

TXiAffectationUtilisateur::TXiAffectationUtilisateur(TXiGroupeUtilisateurs* AGroupes, TXiUtilisateur* AUtilisateurs,
                                                     TXiProfilServeur* AProfils)
    : FProfils(AProfils), FUtilisateurs(AUtilisateurs), FGroupes(AGroupes) {
  FIndexProfilUtilisateur = DeclarerIndex(true, {u"NumeroProfilServeur", u"NumeroUtilisateur"});
  FIndexGroupeUtilisateurs = DeclarerIndex(false, {u"NumeroGroupeUtilisateurs"});
  FIndexUtilisateur = DeclarerIndex(false, {u"NumeroUtilisateur"});
}

void TXiAffectationUtilisateur::DeclarerReferences() {
  TXiClientServeur<TypeAffectationUtilisateur>::DeclarerReferences();
  DeclarerReference(u"NumeroProfilServeur", FProfils, false);
  DeclarerReference(u"NumeroUtilisateur", FUtilisateurs, false);
  DeclarerReference(u"NumeroGroupeUtilisateurs", FGroupes, false);
}

void TXiAffectationUtilisateur::InitialiserArticle(TypeAffectationUtilisateur& AArticle) {
  TXiClientServeur<TypeAffectationUtilisateur>::InitialiserArticle(AArticle);
  AArticle.Synchronise = true;
}

uint32_t TXiAffectationUtilisateur::GetAffectation(uint32_t AUtilisateur, uint32_t AProfil,
                                                   TypeAffectationUtilisateur& AAffectation) {
  TypeAffectationUtilisateur cle{};
  cle.NumeroProfilServeur = AProfil;
  cle.NumeroUtilisateur = AUtilisateur;
  const uint32_t numero = FIndexProfilUtilisateur->NumeroPremierEgal(cle, 2);
  TryLireArticle(numero, AAffectation);
  return numero;
}

uint32_t TXiAffectationUtilisateur::GetNumeroGroupeUtilisateurs(uint32_t AUtilisateur, uint32_t AProfil) {
  // 0 is never the supervisor: a base whose manager has not run yet has none.
  if (AUtilisateur != 0 && AUtilisateur == FUtilisateurs->GetNumeroSuperviseur())
    return FGroupes->GetNumeroGroupeAdministration();
  TypeAffectationUtilisateur affectation;
  if (GetAffectation(AUtilisateur, AProfil, affectation) == 0) return 0;
  return affectation.NumeroGroupeUtilisateurs;
}

uint32_t TXiAffectationUtilisateur::GetGroupeUtilisateurs(uint32_t AUtilisateur, uint32_t AProfil,
                                                          TypeGroupeUtilisateurs& AGroupe) {
  const uint32_t groupe = GetNumeroGroupeUtilisateurs(AUtilisateur, AProfil);
  if (groupe != 0) FGroupes->TryLireArticle(groupe, AGroupe);
  return groupe;
}

TypeGenreAutorisation TXiAffectationUtilisateur::GetAutorisation(uint32_t AUtilisateur, uint32_t AProfil) {
  if (!FUtilisateurs->ArticleExiste(AUtilisateur)) return GA_Consult;
  TypeGroupeUtilisateurs groupe;
  if (AUtilisateur == FUtilisateurs->GetNumeroSuperviseur()) {
    if (!FGroupes->TryLireArticle(FGroupes->GetNumeroGroupeAdministration(), groupe)) return GA_Consult;
    return groupe.Autorisations;
  }
  const uint32_t numero = GetGroupeUtilisateurs(AUtilisateur, AProfil, groupe);
  if (numero == 0 || !FGroupes->ArticleExiste(numero)) return GA_Consult;
  return groupe.Autorisations;
}

bool TXiAffectationUtilisateur::EstAutorise(uint32_t AUtilisateur, uint32_t AProfil) {
  if (!FUtilisateurs->ArticleExiste(AUtilisateur) || !FProfils->ArticleExiste(AProfil)) return false;
  TypeUtilisateur utilisateur;
  FUtilisateurs->LireArticle(AUtilisateur, utilisateur);
  if (TXiUtilisateur::EstSuperUtilisateur(utilisateur) || AUtilisateur == FUtilisateurs->GetNumeroInvite())
    return true;
  return GetNumeroGroupeUtilisateurs(AUtilisateur, AProfil) != 0;
}

void TXiAffectationUtilisateur::Desynchroniser() { DesynchroniserTable(*this); }

void TXiAffectationUtilisateur::SupprimerNonSynchronises() { SupprimerNonSynchronisesTable(*this); }

void TXiAffectationUtilisateur::Fusionner(TXiAffectationUtilisateur* ASource) {
  if (ASource == nullptr) return;
  FusionnerTable(*this, *ASource, [this, ASource](TypeAffectationUtilisateur& AArticle) {
    AArticle.NumeroProfilServeur = TraduireNumeroParIdent(AArticle.NumeroProfilServeur, ASource->FProfils, FProfils);
    AArticle.NumeroUtilisateur =
        TraduireNumeroParIdent(AArticle.NumeroUtilisateur, ASource->FUtilisateurs, FUtilisateurs);
    AArticle.NumeroGroupeUtilisateurs =
        TraduireNumeroParIdent(AArticle.NumeroGroupeUtilisateurs, ASource->FGroupes, FGroupes);
  });
}
