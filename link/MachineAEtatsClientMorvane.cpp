#include "link/MachineAEtatsClientMorvane.h"

#include "foundation/DictionnaireExtensions.h"
#include "link/GestionClient.h"
#include "link/InformationsConnexion.h"
#include "link/MkClient.h"
#include "shell/ApplicationMorvane.h"

MK_DEFINIR_CLASSE(TEtatConnexionClientMorvane, TEtatConnexionClient, nullptr)
MK_DEFINIR_CLASSE(TEtatEnRechercheDeServeurs, TEtatConnexionClientMorvane, nullptr)
MK_DEFINIR_CLASSE(TEtatRechercheDeServeursSuspendue, TEtatConnexionClientMorvane, nullptr)
MK_DEFINIR_CLASSE(TEtatEnCoursDeConnexion, TEtatConnexionClientMorvane, nullptr)
MK_DEFINIR_CLASSE(TEtatConnecte, TEtatConnexionClientMorvane, nullptr)
MK_DEFINIR_CLASSE(TEtatDeconnecte, TEtatConnexionClientMorvane, nullptr)
MK_DEFINIR_CLASSE(TEtatLogue, TEtatConnexionClientMorvane, nullptr)
MK_DEFINIR_CLASSE(TEtatDelogue, TEtatConnexionClientMorvane, nullptr)
MK_DEFINIR_CLASSE(TEtatBaseChargee, TEtatConnexionClientMorvane, nullptr)
MK_DEFINIR_CLASSE(TEtatActive, TEtatConnexionClientMorvane, nullptr)
MK_DEFINIR_CLASSE(TEtatDesactive, TEtatConnexionClientMorvane, nullptr)
MK_DEFINIR_CLASSE(TEtatTarvikEnRechercheDeServeurs, TEtatEnRechercheDeServeurs, nullptr)
MK_DEFINIR_CLASSE(TEtatTarvikRechercheDeServeursSuspendue, TEtatRechercheDeServeursSuspendue, nullptr)
MK_DEFINIR_CLASSE(TEtatTarvikEnCoursDeConnexion, TEtatEnCoursDeConnexion, nullptr)
MK_DEFINIR_CLASSE(TEtatTarvikConnecte, TEtatConnecte, nullptr)
MK_DEFINIR_CLASSE(TEtatTarvikDeconnecte, TEtatDeconnecte, nullptr)
MK_DEFINIR_CLASSE(TEtatTarvikLogue, TEtatLogue, nullptr)
MK_DEFINIR_CLASSE(TEtatTarvikDelogue, TEtatDelogue, nullptr)
MK_DEFINIR_CLASSE(TEtatTarvikBaseChargee, TEtatBaseChargee, nullptr)
MK_DEFINIR_CLASSE(TEtatTarvikActive, TEtatActive, nullptr)
MK_DEFINIR_CLASSE(TEtatTarvikDesactive, TEtatDesactive, nullptr)
MK_DEFINIR_CLASSE(TMachineAEtatsClientMorvane, TMachineAEtatsClient, nullptr)
MK_DEFINIR_CLASSE(TMachineAEtatsClientTarvik, TMachineAEtatsClientMorvane, nullptr)

// ---- predicates

bool TEtatConnexionClientMorvane::EstConnecte() { return false; }
bool TEtatConnexionClientMorvane::EstEnCoursDeConnexion() { return false; }
bool TEtatConnexionClientMorvane::EstDeconnecte() { return false; }
bool TEtatConnexionClientMorvane::RechercheServeurEstSuspendue() { return false; }
bool TEtatConnexionClientMorvane::EstEnEdition() { return false; }
bool TEtatConnexionClientMorvane::EstEnSaisieDeLogin() { return false; }
bool TEtatConnexionClientMorvane::EstDelogueDuServeur() { return false; }
bool TEtatConnexionClientMorvane::ConnexionAuServeurEstPrete() { return false; }
bool TEtatConnexionClientMorvane::OnPeutRechercherServeurs() { return false; }
bool TEtatConnexionClientMorvane::OnPeutSuspendreRechercheServeurs() { return false; }
bool TEtatConnexionClientMorvane::OnPeutSeConnecter() { return false; }
bool TEtatConnexionClientMorvane::OnPeutSeDeconnecter() { return false; }
bool TEtatConnexionClientMorvane::OnPeutSeLoguer() { return false; }
bool TEtatConnexionClientMorvane::OnPeutSeDeloguer() { return false; }
bool TEtatConnexionClientMorvane::OnPeutActiver() { return false; }
bool TEtatConnexionClientMorvane::OnPeutDesactiver() { return false; }

bool TEtatEnRechercheDeServeurs::OnPeutSeConnecter() { return true; }
bool TEtatRechercheDeServeursSuspendue::OnPeutRechercherServeurs() { return true; }
bool TEtatRechercheDeServeursSuspendue::OnPeutSeConnecter() { return true; }
bool TEtatConnecte::OnPeutSeDeconnecter() { return true; }
bool TEtatConnecte::OnPeutSeLoguer() { return true; }
bool TEtatDeconnecte::OnPeutRechercherServeurs() { return true; }
bool TEtatDeconnecte::OnPeutSeConnecter() { return true; }
bool TEtatLogue::OnPeutSeDeloguer() { return true; }
bool TEtatBaseChargee::OnPeutSeDeloguer() { return true; }
bool TEtatBaseChargee::OnPeutActiver() { return true; }

// ---- commands

bool TMachineAEtatsClientMorvane::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TMachineAEtatsClientMorvane, IMachineAEtatsClientMorvane>(this, AIID, AObj) ||
         TMachineAEtatsClient::ChercherInterface(AIID, AObj);
}

TEtatConnexionClientMorvane* TMachineAEtatsClientMorvane::EtatCourantMorvane() const {
  return dynamic_cast<TEtatConnexionClientMorvane*>(EtatCourant());
}

TMkClientDonnees* TMachineAEtatsClientMorvane::Client() const {
  return FGestionClient ? FGestionClient->Client() : nullptr;
}

bool TMachineAEtatsClientMorvane::Permis(bool (TEtatConnexionClientMorvane::*APredicat)()) {
  TEtatConnexionClientMorvane* etat = EtatCourantMorvane();
  return etat != nullptr && (etat->*APredicat)();
}

void TMachineAEtatsClientMorvane::Demarrer(const IPtr<IGestionClient>& AGestionClient) {
  FGestionClient = AGestionClient;
  AfterConstruction();
  TMachineAEtatsClient::Demarrer(Etat<TEtatRechercheDeServeursSuspendue>());
}

void TMachineAEtatsClientMorvane::Arreter() {
  FGestionClient.reset();
  TMachineAEtatsClient::Arreter();
}

void TMachineAEtatsClientMorvane::RechercherServeurs() {
  TMkClientDonnees* client = Client();
  if (client == nullptr) return;
  client->Desactiver(MDA_Silencieux, 0, false);
  TCommunicationTcpClient* tcp = client->CommunicationTcp();
  if (tcp == nullptr) return;
  bool active = false;
  switch (tcp->Protocole()) {
    case UDP:
      client->Activer(TMkClientServeur::cTransportUdp);
      active = client->UdpActif();
      break;
    case TCP:
      client->Activer(TMkClientServeur::cTransportTcp);
      active = client->TcpActif();
      break;
    default: break;
  }
  if (active) PasserEnRechercheDeServeurs();
}

bool TMachineAEtatsClientMorvane::RecupererBaseUtilisateurs() {
  TMkClientDonnees* client = Client();
  if (client == nullptr) return false;
  TApplicationMorvane* application = TInstanceApplicationMorvane::Instance();
  // The machine must not move while the users base is awaited: its wait
  // serves the sockets, not the idle pass.
  struct TIdleSuspendu {
    TApplicationMorvane* Application;
    explicit TIdleSuspendu(TApplicationMorvane* AApplication) : Application(AApplication) {
      if (Application != nullptr) Application->SetIdleActif(false);
    }
    ~TIdleSuspendu() {
      if (Application != nullptr) Application->SetIdleActif(true);
    }
  } suspendu(application);
  return DemanderBaseUtilisateurs(client);
}

bool TMachineAEtatsClientMorvane::DemanderBaseUtilisateurs(TMkClientDonnees* AClient) {
  return AClient->RecupererBaseUtilisateurs();
}

void TMachineAEtatsClientMorvane::RechercherOuSeConnecter() {
  if (ConnexionDirecte())
    SeConnecter();
  else if (Permis(&TEtatConnexionClientMorvane::OnPeutRechercherServeurs))
    EffectuerRechercheServeurs();
}

void TMachineAEtatsClientMorvane::PasserEnRechercheDeServeurs() { Passer<TEtatEnRechercheDeServeurs>(); }

void TMachineAEtatsClientMorvane::SuspendreRechercheServeurs() {
  if (Permis(&TEtatConnexionClientMorvane::OnPeutSuspendreRechercheServeurs)) EffectuerSuspensionRecherche();
}

void TMachineAEtatsClientMorvane::PasserEnRechercheSuspendue() { Passer<TEtatRechercheDeServeursSuspendue>(); }

void TMachineAEtatsClientMorvane::SeConnecter() {
  if (Permis(&TEtatConnexionClientMorvane::OnPeutSeConnecter)) EffectuerConnexion();
}

void TMachineAEtatsClientMorvane::PasserConnecte() { Passer<TEtatConnecte>(); }

void TMachineAEtatsClientMorvane::SeDeconnecter() {
  if (Permis(&TEtatConnexionClientMorvane::OnPeutSeDeconnecter)) EffectuerDeconnexion();
}

void TMachineAEtatsClientMorvane::PasserDeconnecte() { Passer<TEtatDeconnecte>(); }

void TMachineAEtatsClientMorvane::SeLoguer(uint8_t AStatut) {
  if (Permis(&TEtatConnexionClientMorvane::OnPeutSeLoguer)) EffectuerLogin(AStatut);
}

void TMachineAEtatsClientMorvane::PasserLogue() { Passer<TEtatLogue>(); }

void TMachineAEtatsClientMorvane::SeDeloguer() {
  if (Permis(&TEtatConnexionClientMorvane::OnPeutSeDeloguer)) EffectuerDelogin();
}

void TMachineAEtatsClientMorvane::PasserDelogue() { Passer<TEtatDelogue>(); }

void TMachineAEtatsClientMorvane::PasserBaseChargee() { Passer<TEtatBaseChargee>(); }

void TMachineAEtatsClientMorvane::Activer() {
  if (Permis(&TEtatConnexionClientMorvane::OnPeutActiver)) EffectuerActivation();
}

void TMachineAEtatsClientMorvane::PasserActive() { Passer<TEtatActive>(); }

void TMachineAEtatsClientMorvane::Desactiver() {
  if (Permis(&TEtatConnexionClientMorvane::OnPeutDesactiver)) EffectuerDesactivation();
}

void TMachineAEtatsClientMorvane::PasserDesactive() { Passer<TEtatDesactive>(); }

// ---- what the commands run

bool TMachineAEtatsClientMorvane::ConnexionDirecte() { return false; }

void TMachineAEtatsClientMorvane::EffectuerRechercheServeurs() { RechercherServeurs(); }

void TMachineAEtatsClientMorvane::EffectuerSuspensionRecherche() {}

void TMachineAEtatsClientMorvane::EffectuerConnexion() {
  TMkClientDonnees* client = Client();
  const IPtr<IInformationsConnexion> infos = I_InformationsConnexion::InformationsConnexion();
  if (client == nullptr || !infos) return;
  client->SeConnecterA(infos->GetAdresse(), infos->GetPort(), infos->GetVersion());
  Passer<TEtatEnCoursDeConnexion>();
}

void TMachineAEtatsClientMorvane::EffectuerDeconnexion() {
  if (TMkClientDonnees* client = Client()) client->Desactiver(MDA_Aucun, 0, false);
}

void TMachineAEtatsClientMorvane::EffectuerLogin(uint8_t AStatut) {
  TMkClientDonnees* client = Client();
  const IPtr<IInformationsConnexion> infos = I_InformationsConnexion::InformationsConnexion();
  if (client == nullptr || !infos) return;
  client->StatutDemande = static_cast<TypeStatutConnection>(AStatut);
  TypeLoginCrypte login{};
  TypeLoginCrypte loginEtendu{};
  TypeMotDePasseCrypte motDePasse{};
  TypeMotDePasseCrypte motDePasseEtendu{};
  infos->GetLogin(login);
  infos->GetMotDePasse(motDePasse);
  infos->GetLoginEtendu(loginEtendu);
  infos->GetMotDePasseEtendu(motDePasseEtendu);
  client->Identifier(client->IdentConnexion(), infos->GetGenreProcess(), login, motDePasse, loginEtendu,
                     motDePasseEtendu);
}

void TMachineAEtatsClientMorvane::EffectuerDelogin() {}

void TMachineAEtatsClientMorvane::EffectuerActivation() {}

void TMachineAEtatsClientMorvane::EffectuerDesactivation() {}

bool TMachineAEtatsClientTarvik::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TMachineAEtatsClientTarvik, IMachineAEtatsClientTarvik>(this, AIID, AObj) ||
         TMachineAEtatsClientMorvane::ChercherInterface(AIID, AObj);
}

namespace I_MachineAEtatsClientMorvane {

IPtr<IMachineAEtatsClientMorvane> MachineAEtatsClientMorvane() {
  return GetExtensionTypee<IMachineAEtatsClientMorvane>();
}

}  // namespace I_MachineAEtatsClientMorvane
