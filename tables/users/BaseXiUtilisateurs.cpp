#include "tables/users/BaseXiUtilisateurs.h"

#include "tables/communication/TableCP_LiveEdu.h"
#include "tables/users/TableUTI_AffectationUtilisateur.h"
#include "tables/users/TableUTI_GroupeUtilisateurs.h"
#include "tables/users/TableUTI_ProfilServeur.h"
#include "tables/users/TableUTI_Utilisateur.h"

MK_DEFINIR_CLASSE(TBaseXiUtilisateurs, TBaseXi, nullptr)

TBaseXiUtilisateurs::TBaseXiUtilisateurs(int32_t ANumeroBase) : TBaseXi(ANumeroBase) {}

void TBaseXiUtilisateurs::CreerTables() {
  FLiveEdu = new TXiLiveEdu();
  AjouterTable(FLiveEdu);
  FUtilisateurs = new TXiUtilisateur(FLiveEdu);
  AjouterTable(FUtilisateurs);
  FGroupesUtilisateurs = new TXiGroupeUtilisateurs(FLiveEdu);
  AjouterTable(FGroupesUtilisateurs);
  FProfilsServeur = new TXiProfilServeur();
  AjouterTable(FProfilsServeur);
  FAffectationsUtilisateurs = new TXiAffectationUtilisateur(FGroupesUtilisateurs, FUtilisateurs, FProfilsServeur);
  AjouterTable(FAffectationsUtilisateurs);
}

// The tables are walked in creation order, so that a table's references are
// merged after the tables they point to.
void TBaseXiUtilisateurs::Desynchroniser() {
  FLiveEdu->Desynchroniser();
  FUtilisateurs->Desynchroniser();
  FGroupesUtilisateurs->Desynchroniser();
  FProfilsServeur->Desynchroniser();
  FAffectationsUtilisateurs->Desynchroniser();
}

void TBaseXiUtilisateurs::SupprimerNonSynchronises() {
  FLiveEdu->SupprimerNonSynchronises();
  FUtilisateurs->SupprimerNonSynchronises();
  FGroupesUtilisateurs->SupprimerNonSynchronises();
  FProfilsServeur->SupprimerNonSynchronises();
  FAffectationsUtilisateurs->SupprimerNonSynchronises();
}

void TBaseXiUtilisateurs::Fusionner(TBaseXiUtilisateurs* ASource) {
  if (ASource == nullptr) return;
  FLiveEdu->Fusionner(ASource->FLiveEdu);
  FUtilisateurs->Fusionner(ASource->FUtilisateurs);
  FGroupesUtilisateurs->Fusionner(ASource->FGroupesUtilisateurs);
  FProfilsServeur->Fusionner(ASource->FProfilsServeur);
  FAffectationsUtilisateurs->Fusionner(ASource->FAffectationsUtilisateurs);
}
