#include "link/NetUser.h"

#include "foundation/DictionnaireExtensions.h"
#include "foundation/LoginCrypte.h"
#include "link/CommunicationTcpClient.h"
#include "link/MkClient.h"
#include "shell/ParametresServeurHttp.h"
#include "tables/users/I_GestionBaseUtilisateurs.h"
#include "tables/users/TableUTI_ProfilServeur.h"

namespace {

struct TEtatNetUser {
  TEtatNetUser() { Login.SetLogin(u"KEE"); }
  TypeLoginCrypte Login;
  uint32_t IdentProfilServeur = 0;
  TMkClientDonnees* ClientDonnees = nullptr;
  TMkClient* ClientPrimaire = nullptr;
  TMkClient* ClientSecondaire = nullptr;
  Chaine NomBaseChargee;
};

TEtatNetUser& Etat() {
  static TEtatNetUser etat;
  return etat;
}

bool Connecte(TMkClient* AClient) {
  return AClient != nullptr && AClient->CommunicationTcp() != nullptr && AClient->ConnecteEnTcp();
}

}  // namespace

namespace NetUser {

TypeLoginCrypte& LoginMemorise() { return Etat().Login; }

uint32_t GetIdentProfilServeur() { return Etat().IdentProfilServeur; }

bool GetProfilServeur(TypeProfilServeur& ARecord) {
  TXiProfilServeur* profils = I_GestionBaseUtilisateurs::TableProfilsServeur();
  if (profils == nullptr || Etat().IdentProfilServeur == 0) return false;
  const uint32_t numero = profils->GetNumeroDIdent(Etat().IdentProfilServeur);
  if (numero == 0) return false;
  profils->LireArticle(numero, ARecord);
  return true;
}

void SetProfilServeur(const TypeProfilServeur& ARecord) {
  Etat().IdentProfilServeur = I_GestionBaseUtilisateurs::TableProfilsServeur() != nullptr ? ARecord.Ident : 0;
}

void OublierProfilServeur() { Etat().IdentProfilServeur = 0; }

void RetenirProfilServeurCourant() {
  TXiProfilServeur* profils = I_GestionBaseUtilisateurs::TableProfilsServeur();
  TypeProfilServeur profil{};
  if (profils != nullptr && profils->TryLireArticle(profils->GetNumeroProfilCourant(), profil))
    SetProfilServeur(profil);
  else
    OublierProfilServeur();
}

TMkClientDonnees* GetClientDonnees() { return Etat().ClientDonnees; }

void SetClientDonnees(TMkClientDonnees* AClient) { Etat().ClientDonnees = AClient; }

const Chaine& GetNomBaseChargee() { return Etat().NomBaseChargee; }

void SetNomBaseChargee(const Chaine& ANom) { Etat().NomBaseChargee = ANom; }

IPtr<IGestionParametresServiceNT> GetGestionParametresServiceNT() {
  return GetExtensionTypee<IGestionParametresServiceNT>();
}

}  // namespace NetUser

void ClientBaseUtilisateur::SetClientPrimaire(TMkClient* AClient) { Etat().ClientPrimaire = AClient; }

void ClientBaseUtilisateur::SetClientSecondaire(TMkClient* AClient) { Etat().ClientSecondaire = AClient; }

TMkClient* ClientBaseUtilisateur::GetClient() {
  if (Connecte(Etat().ClientPrimaire)) return Etat().ClientPrimaire;
  if (Connecte(Etat().ClientSecondaire)) return Etat().ClientSecondaire;
  return nullptr;
}
