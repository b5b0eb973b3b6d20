#include "link/MkClientServeur.h"

#include <vector>

#include "foundation/BinaryFormatter.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "foundation/ExceptionSerialisable.h"
#include "foundation/MetaInfo.h"
#include "foundation/OutilsSerialisation.h"
#include "foundation/RessourcesFondation.h"
#include "datacore/VerrouBase.h"
#include "link/CodesOrdreReseau.h"
#include "link/OrdreDeclencherException.h"
#include "link/RessourcesLien.h"
#include "platform/ApplicationPlateforme.h"
#include "platform/BoucleMessages.h"
#include "platform/Chaines.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Format.h"
#include "platform/RessourcesPlateforme.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"
#include "tables/users/I_GestionBaseUtilisateurs.h"
#include "tables/users/TableUTI_ProfilServeur.h"

MK_DEFINIR_CLASSE(TMkClientServeur, TObjetInterfacable, nullptr)

// ------------------------------------------------- users-base notifications

namespace NotificationsBaseUtilisateurs {

namespace {

std::vector<TNotificationBaseUtilisateurs>& Liste(TypeNotificationsBaseUtilisateurs AListe) {
  static std::vector<TNotificationBaseUtilisateurs> listes[4];
  return listes[AListe];
}

}  // namespace

void Enregistrer(TypeNotificationsBaseUtilisateurs AListe, const TNotificationBaseUtilisateurs& AHandler) {
  Liste(AListe).push_back(AHandler);
}

void Desenregistrer(TypeNotificationsBaseUtilisateurs AListe, const TNotificationBaseUtilisateurs& AHandler) {
  std::vector<TNotificationBaseUtilisateurs>& liste = Liste(AListe);
  for (auto i = liste.begin(); i != liste.end(); ++i)
    if (*i == AHandler) {
      liste.erase(i);
      return;
    }
}

void Notifier(TypeNotificationsBaseUtilisateurs AListe, uint8_t AGenreModification, uint32_t AIdentifiant,
              TObject* ATable) {
  // A copy: a handler may unregister itself.
  const std::vector<TNotificationBaseUtilisateurs> liste = Liste(AListe);
  for (const TNotificationBaseUtilisateurs& handler : liste) handler(AGenreModification, AIdentifiant, ATable);
}

int32_t Nombre(TypeNotificationsBaseUtilisateurs AListe) { return static_cast<int32_t>(Liste(AListe).size()); }

}  // namespace NotificationsBaseUtilisateurs

// ------------------------------------------------------------- the component

namespace {

bool SupporteArretServeur(const Exception& AException) {
  auto* interface = dynamic_cast<IInterface*>(const_cast<Exception*>(&AException));
  if (interface == nullptr) return false;
  void* arret = nullptr;
  return interface->QueryInterface(IArretServeurNecessaire::IID, &arret) == S_OK && arret != nullptr;
}

bool MemesNoms(const Chaine& A, const Chaine& B) { return CompareText(A, B) == 0; }

void JournaliserReponse(const Chaine& ATexte) {
  const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements();
  if (!journaux) return;
  journaux->AjouterEvenement(LoadResString(ConstJournalEvenements_RS_IdBase),
                             LoadResString(I_JournalEvenements_RS_PrioriteErreur), ATexte, Chaine(), 1);
}

}  // namespace

TMkClientServeur::TMkClientServeur()
    : TObjetInterfacable(false), FTimerIndicateur(cDelaiIndicateurAttente, [this] { FIndicateurDu = true; }) {
  NotificationsBaseUtilisateurs::Enregistrer(NBU_Utilisateurs,
                                             TNotificationBaseUtilisateurs(this, &TMkClientServeur::NotifierUtilisateurs));
  NotificationsBaseUtilisateurs::Enregistrer(NBU_Groupes,
                                             TNotificationBaseUtilisateurs(this, &TMkClientServeur::NotifierGroupes));
  NotificationsBaseUtilisateurs::Enregistrer(NBU_Profils,
                                             TNotificationBaseUtilisateurs(this, &TMkClientServeur::NotifierProfils));
  NotificationsBaseUtilisateurs::Enregistrer(
      NBU_Affectations, TNotificationBaseUtilisateurs(this, &TMkClientServeur::NotifierAffectations));
}

TMkClientServeur::~TMkClientServeur() {
  Desactiver(MDA_Aucun, cTransportUdp | cTransportTcp, false);
  // The transports no longer tell a component being destroyed anything.
  if (FTcp) {
    FTcp->SurActivation = {};
    FTcp->SurDesactivation = {};
    FTcp->SurRequeteActivation = {};
    FTcp->SurRequeteDesactivation = {};
    FTcp->SurConnexion = {};
    FTcp->SurDeconnexion = {};
    FTcp->SurIdentConnexion = {};
    FTcp->OnChangementModeExclusif = {};
    FTcp->OnChangementVerrouModeExclusif = {};
    FTcp->OnDeconnexionApplicatif = {};
    FTcp->SurConnexionPerdue = {};
  }
  if (FUdp) {
    FUdp->SurActivation = {};
    FUdp->SurDesactivation = {};
    FUdp->SurRequeteActivation = {};
    FUdp->SurRequeteDesactivation = {};
  }
  FTcp.reset();
  FUdp.reset();
  NotificationsBaseUtilisateurs::Desenregistrer(
      NBU_Utilisateurs, TNotificationBaseUtilisateurs(this, &TMkClientServeur::NotifierUtilisateurs));
  NotificationsBaseUtilisateurs::Desenregistrer(NBU_Groupes,
                                                TNotificationBaseUtilisateurs(this, &TMkClientServeur::NotifierGroupes));
  NotificationsBaseUtilisateurs::Desenregistrer(NBU_Profils,
                                                TNotificationBaseUtilisateurs(this, &TMkClientServeur::NotifierProfils));
  NotificationsBaseUtilisateurs::Desenregistrer(
      NBU_Affectations, TNotificationBaseUtilisateurs(this, &TMkClientServeur::NotifierAffectations));
  FOrdresEnAttente.clear();
}

bool TMkClientServeur::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TMkClientServeur, ICommuniquantReseau>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

// ---- transports

void TMkClientServeur::SetCommunicationUdp(TCommunicationUdpClient* AUdp) {
  FUdp.reset(AUdp);
  if (!FUdp) return;
  FUdp->GenreApplication = FGenreApplication;
  FUdp->NomApplication = FNomApplication;
  LierUdp();
}

void TMkClientServeur::SetCommunicationTcp(TCommunicationTcpClient* ATcp) {
  FTcp.reset(ATcp);
  if (!FTcp) return;
  FTcp->GenreApplication = FGenreApplication;
  FTcp->NomApplication = FNomApplication;
  LierTcp();
}

void TMkClientServeur::SetGenreApplication(TypeGenreProcess AGenre) {
  FGenreApplication = AGenre;
  if (FUdp) FUdp->GenreApplication = AGenre;
  if (FTcp) FTcp->GenreApplication = AGenre;
}

void TMkClientServeur::SetNomApplication(const TypeNomApplication& ANom) {
  FNomApplication = ANom;
  if (FUdp) FUdp->NomApplication = ANom;
  if (FTcp) FTcp->NomApplication = ANom;
}

void TMkClientServeur::SetIdentifiantProfil(uint32_t AIdentifiant) {
  FIdentifiantProfil = AIdentifiant;
  ChangerProfil();
}

void TMkClientServeur::ChangerProfil() {}

uint32_t TMkClientServeur::NumeroProfil() const {
  if (FIdentifiantProfil == 0) return 0;
  TXiProfilServeur* profils = I_GestionBaseUtilisateurs::TableProfilsServeur();
  return profils != nullptr ? profils->GetNumeroDIdent(FIdentifiantProfil) : 0;
}

void TMkClientServeur::LierUdp() {
  FUdp->SurRequeteActivation = TSurRequeteActivation(this, &TMkClientServeur::SurRequeteActivationUdpInterne);
  FUdp->SurRequeteDesactivation = TSurRequeteActivation(this, &TMkClientServeur::SurRequeteDesactivationUdpInterne);
  FUdp->SurActivation = TSurActivation(this, &TMkClientServeur::SurActivationUdpInterne);
  FUdp->SurDesactivation = TSurActivation(this, &TMkClientServeur::SurDesactivationUdpInterne);
}

void TMkClientServeur::LierTcp() {
  FTcp->SurRequeteActivation = TSurRequeteActivation(this, &TMkClientServeur::SurRequeteActivationTcpInterne);
  FTcp->SurRequeteDesactivation = TSurRequeteActivation(this, &TMkClientServeur::SurRequeteDesactivationTcpInterne);
  FTcp->SurActivation = TSurActivation(this, &TMkClientServeur::SurActivationTcpInterne);
  FTcp->SurDesactivation = TSurActivation(this, &TMkClientServeur::SurDesactivationTcpInterne);
  FTcp->SurConnexion = TSurConnexionDeconnexion(this, &TMkClientServeur::NotifierConnexionServeur);
  FTcp->SurDeconnexion = TSurConnexionDeconnexion(this, &TMkClientServeur::NotifierDeconnexionServeur);
  FTcp->SurIdentConnexion = TSurConnexionDeconnexion(this, &TMkClientServeur::NotifierCommunicationPrete);
  FTcp->EnregistrerOrdre(cOrdreEnvoyerMessage, TypeTraitementOrdre(this, &TMkClientServeur::TraiterMessageServeur));
  FTcp->OnChangementModeExclusif = TOnChangementModeExclusif(this, &TMkClientServeur::SurChangementModeExclusifTcp);
  FTcp->OnChangementVerrouModeExclusif =
      TOnChangementVerrouModeExclusif(this, &TMkClientServeur::SurChangementVerrouTcp);
  FTcp->OnDeconnexionApplicatif = TSurDeconnexionApplicatif(this, &TMkClientServeur::NotifierDeconnexionApplicatif);
  FTcp->SurConnexionPerdue = TSurConnexionPerdue(this, &TMkClientServeur::RelayerDeconnexion);
}

bool TMkClientServeur::SurRequeteActivationUdpInterne(TObject* ASender) {
  return !SurRequeteActivationUdp || SurRequeteActivationUdp(ASender);
}

bool TMkClientServeur::SurRequeteDesactivationUdpInterne(TObject* ASender) {
  return !SurRequeteDesactivationUdp || SurRequeteDesactivationUdp(ASender);
}

void TMkClientServeur::SurActivationUdpInterne(TObject* ASender) {
  if (SurActivationUdp) SurActivationUdp(ASender);
}

void TMkClientServeur::SurDesactivationUdpInterne(TObject* ASender) {
  if (SurDesactivationUdp) SurDesactivationUdp(ASender);
}

bool TMkClientServeur::SurRequeteActivationTcpInterne(TObject* ASender) {
  return !SurRequeteActivationTcp || SurRequeteActivationTcp(ASender);
}

bool TMkClientServeur::SurRequeteDesactivationTcpInterne(TObject* ASender) {
  return !SurRequeteDesactivationTcp || SurRequeteDesactivationTcp(ASender);
}

void TMkClientServeur::SurActivationTcpInterne(TObject* ASender) {
  if (SurActivationTcp) SurActivationTcp(ASender);
}

void TMkClientServeur::SurDesactivationTcpInterne(TObject* ASender) {
  FReponseArrivee = true;
  if (SurDesactivationTcp) SurDesactivationTcp(ASender);
}

void TMkClientServeur::NotifierConnexionServeur(TObject* ASender, int32_t AIdentConnexion,
                                                int32_t AIdentConnexionServeur) {
  if (SurConnexionServeur) SurConnexionServeur(ASender, AIdentConnexion, AIdentConnexionServeur);
}

void TMkClientServeur::NotifierDeconnexionServeur(TObject* ASender, int32_t AIdentConnexion,
                                                  int32_t AIdentConnexionServeur) {
  if (FTcp) FTcp->MarquerTermine(false);
  FOrdresEnAttente.clear();
  if (SurDeconnexionServeur) SurDeconnexionServeur(ASender, AIdentConnexion, AIdentConnexionServeur);
}

void TMkClientServeur::NotifierDeconnexionApplicatif(TObject* ASender, int32_t AIdentConnexion,
                                                     TypeModeDeconnexionApplicatif ACause, TDateTime ADate) {
  if (DeconnexionApplicatif) DeconnexionApplicatif(ASender, AIdentConnexion, ACause, ADate);
}

void TMkClientServeur::NotifierCommunicationPrete(TObject* ASender, int32_t, int32_t AIdentConnexion) {
  if (SurCommunicationPrete) SurCommunicationPrete(ASender, AIdentConnexion);
}

void TMkClientServeur::RelayerDeconnexion(int32_t AIdentConnexion, int32_t AIdentConnexionServeur) {
  if (FParent != nullptr && FParent->SurDeconnexionServeur)
    FParent->SurDeconnexionServeur(this, AIdentConnexion, AIdentConnexionServeur);
}

void TMkClientServeur::SurChangementModeExclusifTcp(TObject* ASender, bool aModeExclusif, TypeGenreProcess aGenreProc,
                                                    int32_t aIdentConnexion, bool aValider, uint8_t aAction,
                                                    int32_t aIdentDemandeur) {
  if (SurChangementModeExclusif)
    SurChangementModeExclusif(ASender, aModeExclusif, aGenreProc, aIdentConnexion, aValider, aAction, aIdentDemandeur);
}

void TMkClientServeur::SurChangementVerrouTcp(TObject* ASender, bool aVerrou, TypeGenreProcess aGenreProc,
                                              int32_t aIdentConnexion) {
  if (SurChangementVerrouModeExclusif) SurChangementVerrouModeExclusif(ASender, aVerrou, aGenreProc, aIdentConnexion);
}

void TMkClientServeur::NotifierProfils(uint8_t AGenreModification, uint32_t AIdentifiant, TObject*) {
  if (SurChangementProfilsServeurs) SurChangementProfilsServeurs(AGenreModification, AIdentifiant);
}

void TMkClientServeur::NotifierUtilisateurs(uint8_t AGenreModification, uint32_t AIdentifiant, TObject*) {
  if (SurChangementUtilisateurs) SurChangementUtilisateurs(AGenreModification, AIdentifiant);
}

void TMkClientServeur::NotifierGroupes(uint8_t AGenreModification, uint32_t AIdentifiant, TObject*) {
  if (SurChangementGroupesUtilisateurs) SurChangementGroupesUtilisateurs(AGenreModification, AIdentifiant);
}

void TMkClientServeur::NotifierAffectations(uint8_t AGenreModification, uint32_t AIdentifiant, TObject*) {
  if (SurChangementAffectationsUtilisateurs) SurChangementAffectationsUtilisateurs(AGenreModification, AIdentifiant);
}

bool TMkClientServeur::TraiterMessageServeur(const TSockAddrIn&, const TypeInfosEchange&, uint32_t,
                                             const uint8_t* AParametre, uint32_t ATaille) {
  TypeMessageStr message;
  if (!EnregistrementsCommunication::LireMessageStr(AParametre, ATaille, message)) return true;
  if (SurReceptionMessage && SurReceptionMessage(this, message)) return true;
  const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements();
  if (journaux)
    journaux->AjouterEvenement(LoadResString(ConstJournalEvenements_RS_IdBase),
                               LoadResString(I_JournalEvenements_RS_PrioriteInfo), LoadResString(rsLienMessageDuServeur),
                               message.Msg.EnChaine(), 1);
  return true;
}

bool TMkClientServeur::ModeExclusifClient() { return FTcp && FTcp->ModeExclusifClient(); }

void TMkClientServeur::Activer(uint8_t ATransports) {
  const bool udp = (ATransports & cTransportUdp) != 0;
  const bool tcp = (ATransports & cTransportTcp) != 0;
  if (udp && SurRequeteActivationUdp && !SurRequeteActivationUdp(this)) return;
  if (tcp && SurRequeteActivationTcp && !SurRequeteActivationTcp(this)) return;
  try {
    bool udpActif = true;
    if (udp) udpActif = FUdp && (FUdp->Activer(true) || FUdp->Actif());
    if (udpActif && tcp) {
      const bool tcpActif = FTcp && (FTcp->Activer(true) || FTcp->Actif());
      if (!tcpActif && FUdp) FUdp->Desactiver(MDA_Aucun, true);
    }
  } catch (...) {
    if (FUdp) FUdp->Desactiver(MDA_Aucun, true);
    if (FTcp) FTcp->Desactiver(MDA_Aucun, true);
    throw;
  }
}

void TMkClientServeur::Desactiver(TypeModeDeconnexionApplicatif ACause, uint8_t ATransports, bool AForce) {
  if (ATransports == 0) ATransports = cTransportUdp | cTransportTcp;
  const bool udp = (ATransports & cTransportUdp) != 0;
  const bool tcp = (ATransports & cTransportTcp) != 0;
  if (!AForce) {
    if (udp && SurRequeteDesactivationUdp && !SurRequeteDesactivationUdp(this)) return;
    if (tcp && SurRequeteDesactivationTcp && !SurRequeteDesactivationTcp(this)) return;
  }
  if (udp && FUdp) FUdp->Desactiver(ACause, true);
  if (tcp && FTcp && (!udp || !UdpActifConst())) FTcp->Desactiver(ACause, true);
}

TCommunicationIp* TMkClientServeur::Transport(uint8_t AProtocole) const {
  if (AProtocole == 0) return FUdp.get();
  return FTcp.get();
}

void TMkClientServeur::FermerLiaison() {
  if (FTcp && FTcp->Actif()) FTcp->Desactiver(MDA_Aucun, true);
  FOrdresEnAttente.clear();
}

// ---- sending

bool TMkClientServeur::AvecListeAttente() { return false; }

bool TMkClientServeur::AvecIndicateurAttente() { return false; }

IPtr<IProgression> TMkClientServeur::IndicateurAttente() { return nullptr; }

void TMkClientServeur::AvantEnvoiSynchrone() {}

void TMkClientServeur::ApresEnvoiSynchrone() {}

bool TMkClientServeur::OrdreSynchroneEnAttente() const {
  for (const TInfosOrdreEnAttente& infos : FOrdresEnAttente)
    if (infos.FMode == MEO_Synchrone && infos.FOrdre != nullptr) return true;
  return false;
}

void TMkClientServeur::EnvoyerOrdreReseauSynchrone(uint8_t AProtocole, const TypeInfosEchange& ADestination,
                                                   TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales,
                                                   IPtr<IResultat>& AResultat) {
  AResultat.reset();
  const IPtr<IInterlocuteur>& interlocuteur = AOrdre->GetInterlocuteur();
  const int32_t identifiant = interlocuteur ? interlocuteur->Identifiant() : 0;
  if (AOrdre->ReponseAttendue() && (OrdreSynchroneEnAttente() || FEnvoiEnCours)) {
    AResultat = NouvelleErreur(LoadResString(rsLienReentranceEnvoiSynchrone));
    return;
  }
  FEnvoiEnCours = true;
  // Whatever happens, the component is ready for the next sending.
  struct TFinEnvoi {
    TMkClientServeur& Composant;
    ~TFinEnvoi() {
      Composant.FEnvoiEnCours = false;
      Composant.FOctetsReponse.clear();
      Composant.FReponsePresente = false;
      Composant.ApresEnvoiSynchrone();
    }
  } fin{*this};
  if (AvecListeAttente()) FOrdresEnAttente.push_back({MEO_Synchrone, AOrdre, AOrdre->ClassName()});
  FOctetsReponse.clear();
  FReponsePresente = false;
  AvantEnvoiSynchrone();
  const TypeOctets donnees = FormesOrdre::Ecrire(AOrdre, TFSModeRequete::Classe());
  TCommunicationIp* transport = Transport(AProtocole);
  const bool envoye = transport != nullptr &&
                      transport->EnvoyerOrdreReseau(ADestination, AOrdre->ClassName(), AAutorisationsSpeciales,
                                                    identifiant, donnees.data(), static_cast<uint32_t>(donnees.size()));
  if (envoye) {
    AttendreReponse();
  } else if (AvecListeAttente() && !FOrdresEnAttente.empty() && FOrdresEnAttente.back().FOrdre == AOrdre) {
    // Nothing left: no reply will come for it.
    FOrdresEnAttente.pop_back();
  }
  if (FReponsePresente) {
    LireReponseSynchrone(AOrdre, AResultat);
    return;
  }
  // Neither a reply, nor the link lost, nor the time out: the stop ended
  // the wait, the link still up, and the reply may yet come.
  if (envoye && !FReponseArrivee && AOrdre->ReponseAttendue()) {
    for (TInfosOrdreEnAttente& infos : FOrdresEnAttente)
      if (infos.FOrdre == AOrdre) infos.FOrdre = nullptr;
    throw EAbort(LoadResString(rsFermetureApplicationEnCours));
  }
  if (AOrdre->ReponseAttendue()) throw Exception(LoadResString(rsLienPerteConnexion));
}

void TMkClientServeur::LireReponseSynchrone(TOrdreReseau* AOrdre, IPtr<IResultat>& AResultat) {
  TBytesStream flux(FOctetsReponse);
  TBinaryFormatter formatter(nullptr, true, &flux, false, nullptr);
  formatter.SetContexte(FormesOrdre::Contexte(AOrdre->GetInterlocuteur().get()).get());
  Chaine nom;
  ExigerLecture(formatter.ReadString(nom));
  if (MemesNoms(nom, AOrdre->ClassName())) {
    Serialisation::DeserialiserObjetAvecFormat(TFSModeReponse::Classe(), AOrdre, &formatter);
    AResultat = AOrdre->GetResultatTraiter();
    return;
  }
  const Chaine attendu = AOrdre->ClassName();
  if (!MemesNoms(nom, TOrdreDeclencherException::StaticClass()->Nom)) {
    // Neither the order's reply nor an exception: the replies are out of
    // step with the orders, nothing that comes next can be trusted.
    FermerLiaison();
    throw Exception(Format(LoadResString(rsLienReponseInattendue), {nom, attendu}));
  }
  flux.SetPosition(0);
  IPtr<IInterface> objet;
  try {
    LireObjet(&formatter, TFSModeReponse::Classe(), objet);
  } catch (const Exception&) {
    throw Exception(Format(LoadResString(rsLienReponseInattendue), {nom, attendu}));
  }
  auto* ordre = dynamic_cast<TOrdreReseau*>(objet.get());
  if (ordre == nullptr) {
    AbandonnerObjetLu(objet);
    throw Exception(Format(LoadResString(rsLienReponseInattendue), {nom, attendu}));
  }
  ordre->SetInterlocuteur(AOrdre->GetInterlocuteur().get());
  // The exception order raises its exception here, in the sender's caller.
  struct TLiberer {
    IPtr<IInterface>& Objet;
    ~TLiberer() { AbandonnerObjetLu(Objet); }
  } liberer{objet};
  IPtr<IResultat> resultat;
  ordre->TraiterLocalement(resultat);
  AResultat = resultat;
}

void TMkClientServeur::AttendreReponse() {
  FReponseArrivee = false;
  FDelaiDepasse = false;
  FIndicateurDu = false;
  IPtr<IProgression> indicateur;
  const bool avecIndicateur = AvecIndicateurAttente();
  if (avecIndicateur) FTimerIndicateur.SetActif(true);
  TMinuterie delai(DelaiAttenteReponse, [this] {
    FDelaiDepasse = true;
    FReponseArrivee = true;
  });
  if (DelaiAttenteReponse.count() > 0) delai.SetActif(true);
  struct TFinAttente {
    TMkClientServeur& Composant;
    IPtr<IProgression>& Indicateur;
    ~TFinAttente() {
      Composant.FTimerIndicateur.SetActif(false);
      if (Indicateur) Indicateur->Masquer();
      Indicateur.reset();
    }
  } fin{*this, indicateur};
  // Tested before each message: a wait begun once the stop is asked for
  // would otherwise block until something else comes.
  while (!FReponseArrivee && !ApplicationPlateforme::ArretDemande()) {
    TraiterMessages();
    if (!indicateur && avecIndicateur && FIndicateurDu) {
      FTimerIndicateur.SetActif(false);
      indicateur = IndicateurAttente();
      if (indicateur) indicateur->Afficher();
    }
  }
  if (FDelaiDepasse && !FReponsePresente) FermerLiaison();
}

void TMkClientServeur::EnvoyerOrdreReseauAsynchrone(uint8_t AProtocole, const TypeInfosEchange& ADestination,
                                                    TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales,
                                                    IPtr<IResultat>& AResultat) {
  AResultat.reset();
  const IPtr<IInterlocuteur>& interlocuteur = AOrdre->GetInterlocuteur();
  const int32_t identifiant = interlocuteur ? interlocuteur->Identifiant() : 0;
  const TypeOctets donnees = FormesOrdre::Ecrire(AOrdre, TFSModeRequete::Classe());
  TCommunicationIp* transport = Transport(AProtocole);
  if (transport == nullptr) return;
  const bool attente = AvecListeAttente() && AOrdre->ReponseAttendue();
  if (attente) FOrdresEnAttente.push_back({MEO_Asynchrone, nullptr, AOrdre->ClassName()});
  const bool envoye = transport->EnvoyerOrdreReseau(ADestination, AOrdre->ClassName(), AAutorisationsSpeciales,
                                                    identifiant, donnees.data(), static_cast<uint32_t>(donnees.size()));
  // An order that did not leave has no reply to wait for.
  if (!envoye && attente && !FOrdresEnAttente.empty()) FOrdresEnAttente.pop_back();
}

// ---- receiving

void TMkClientServeur::AvantExecution(TOrdreReseau*) {}

void TMkClientServeur::ApresExecution(TOrdreReseau*) {}

bool TMkClientServeur::PreFiltrerOrdre(TObject*, const TSockAddrIn&, const TypeInfosEchange&, const Chaine&, int32_t,
                                       int32_t, const uint8_t*, uint32_t) {
  return false;
}

void TMkClientServeur::EnvoyerReponse(uint8_t AProtocole, TOrdreReseau* AOrdre, int32_t AIdentConnexion) {
  TypeOctets donnees;
  Chaine nom;
  try {
    donnees = FormesOrdre::Ecrire(AOrdre, TFSModeReponse::Classe());
    nom = AOrdre->ClassName();
  } catch (const Exception& e) {
    TOrdreDeclencherException exception(e, AOrdre->GetInterlocuteur().get());
    donnees = FormesOrdre::Ecrire(&exception, TFSModeReponse::Classe());
    nom = exception.ClassName();
  }
  TypeInfosEchange destination;
  destination.IdentConnexion = AIdentConnexion;
  destination.Genre = GE_Unique;
  if (TCommunicationIp* transport = Transport(AProtocole))
    transport->RepondreOrdreReseau(destination, nom, donnees.data(), static_cast<uint32_t>(donnees.size()));
}

bool TMkClientServeur::ExecuterOrdre(TOrdreReseau* AOrdre, uint8_t AProtocole) {
  // A received order may change the tables: the pages being built on the
  // request threads finish first, and none starts until it is done.
  TGardeEcritureBase ecriture;
  AvantExecution(AOrdre);
  IPtr<IResultat> resultat;
  try {
    AOrdre->TraiterLocalement(resultat);
  } catch (...) {
    ApresExecution(AOrdre);
    throw;
  }
  ApresExecution(AOrdre);
  if (AOrdre->ReponseAttendue()) EnvoyerReponse(AProtocole, AOrdre, AOrdre->ConnexionEmetteur());
  return true;
}

bool TMkClientServeur::ExecuterOrdreTcp(TObject* ASender, const TSockAddrIn& AAdresseDistant,
                                        const TypeInfosEchange& AInfosEchange, const Chaine& ANomClasse,
                                        int32_t AAutorisationsSpeciales, int32_t AIdentifiantInterlocuteur,
                                        const uint8_t* ADonnees, uint32_t ATaille, bool APreFiltre) {
  if (APreFiltre && PreFiltrerOrdre(ASender, AAdresseDistant, AInfosEchange, ANomClasse, AAutorisationsSpeciales,
                                    AIdentifiantInterlocuteur, ADonnees, ATaille))
    return true;
  return ExecuterOrdreRecu(1, AInfosEchange, ANomClasse, AAutorisationsSpeciales, AIdentifiantInterlocuteur, ADonnees,
                           ATaille);
}

bool TMkClientServeur::ExecuterOrdreUdp(TObject*, const TSockAddrIn&, const TypeInfosEchange& AInfosEchange,
                                        const Chaine& ANomClasse, int32_t AAutorisationsSpeciales,
                                        int32_t AIdentifiantInterlocuteur, const uint8_t* ADonnees, uint32_t ATaille) {
  return ExecuterOrdreRecu(0, AInfosEchange, ANomClasse, AAutorisationsSpeciales, AIdentifiantInterlocuteur, ADonnees,
                           ATaille);
}

bool TMkClientServeur::TraitementOrdreReseauAutorise(int32_t AIdentConnexion, const Chaine& ANomOrdre,
                                                     int32_t AAutorisationsSpeciales,
                                                     int32_t AIdentifiantInterlocuteur) {
  return !SurTraitementOrdreReseauAutorise ||
         SurTraitementOrdreReseauAutorise(AIdentConnexion, ANomOrdre, AAutorisationsSpeciales,
                                          AIdentifiantInterlocuteur);
}

void TMkClientServeur::RefuserOrdre(uint8_t AProtocole, IInterlocuteur* AInterlocuteur, int32_t AIdentConnexion,
                                    const uint8_t* ADonnees, uint32_t ATaille) {
  bool reponseAttendue = true;
  IPtr<IInterface> objet;
  try {
    FormesOrdre::Lire(ADonnees, ATaille, TFSModeRequete::Classe(), AInterlocuteur, objet);
    if (const auto* ordre = dynamic_cast<TOrdreReseau*>(objet.get())) reponseAttendue = ordre->ReponseAttendue();
  } catch (const Exception&) {
    // An order that cannot be read is answered all the same: its sender
    // may be waiting.
  }
  AbandonnerObjetLu(objet);
  if (!reponseAttendue) return;
  TOrdreDeclencherException reponse(EExceptionSerialisable(LoadResString(rsLienReponseForceeNonAutorisee)),
                                    AInterlocuteur);
  EnvoyerReponse(AProtocole, &reponse, AIdentConnexion);
}

bool TMkClientServeur::ExecuterOrdreRecu(uint8_t AProtocole, const TypeInfosEchange& AInfosEchange,
                                         const Chaine& ANomClasse, int32_t AAutorisationsSpeciales,
                                         int32_t AIdentifiantInterlocuteur, const uint8_t* ADonnees, uint32_t ATaille) {
  IPtr<IInterlocuteur> interlocuteur;
  if (const IPtr<IGestionnaireInterlocuteurs> gestionnaire = GestionnaireInterlocuteurs())
    gestionnaire->GetInterlocuteur(AIdentifiantInterlocuteur, interlocuteur);
  if (!interlocuteur) return true;
  if (!TraitementOrdreReseauAutorise(AInfosEchange.IdentConnexion, ANomClasse, AAutorisationsSpeciales,
                                     AIdentifiantInterlocuteur)) {
    RefuserOrdre(AProtocole, interlocuteur.get(), AInfosEchange.IdentConnexion, ADonnees, ATaille);
    return true;
  }
  IPtr<IInterface> objet;
  TOrdreReseau* ordre = nullptr;
  try {
    FormesOrdre::Lire(ADonnees, ATaille, TFSModeRequete::Classe(), interlocuteur.get(), objet);
    ordre = dynamic_cast<TOrdreReseau*>(objet.get());
    if (ordre == nullptr) throw EReadError(LoadResString(rsErreurLectureFlux));
    ordre->SetInterlocuteur(interlocuteur.get());
    ordre->SetConnexionEmetteur(AInfosEchange.IdentConnexion);
    ExecuterOrdre(ordre, AProtocole);
  } catch (const Exception& e) {
    const bool reponse = ordre != nullptr ? ordre->ReponseAttendue() : !AvecListeAttente();
    AbandonnerObjetLu(objet);
    if (reponse) {
      TOrdreDeclencherException exception(e, interlocuteur.get());
      EnvoyerReponse(AProtocole, &exception, AInfosEchange.IdentConnexion);
    }
    if (SupporteArretServeur(e)) throw;
    // Answered to the sender, when it waits; the program goes on.
    return true;
  }
  AbandonnerObjetLu(objet);
  return true;
}

void TMkClientServeur::TraiterReponseOrdre(const TypeInfosEchange&, const TypeReponseOrdreReseau& AReponse,
                                           const uint8_t* ADonnees, uint32_t ATaille) {
  // The reply of an order may apply changes to the tables, as a received
  // order does.
  TGardeEcritureBase ecriture;
  if (FOrdresEnAttente.empty()) {
    FermerLiaison();
    throw Exception(Format(LoadResString(rsLienReponseInattendue), {AReponse.NomClasse, Chaine()}));
  }
  const TInfosOrdreEnAttente infos = FOrdresEnAttente.front();
  FOrdresEnAttente.pop_front();
  // The reply of a synchronous order given up for the stop: nobody reads it.
  if (infos.FMode == MEO_Synchrone && infos.FOrdre == nullptr) return;
  if (infos.FMode == MEO_Synchrone) {
    // The waiting sender checks the class itself and raises in its caller.
    FOctetsReponse.assign(ADonnees, ADonnees + ATaille);
    FReponsePresente = true;
    FReponseArrivee = true;
    return;
  }
  if (!MemesNoms(AReponse.NomClasse, infos.FNomClasse) &&
      !MemesNoms(AReponse.NomClasse, TOrdreDeclencherException::StaticClass()->Nom)) {
    FermerLiaison();
    throw Exception(Format(LoadResString(rsLienReponseInattendue), {AReponse.NomClasse, infos.FNomClasse}));
  }
  IPtr<IInterface> objet;
  try {
    FormesOrdre::Lire(ADonnees, ATaille, TFSModeReponse::Classe(), nullptr, objet);
    auto* ordre = dynamic_cast<TOrdreReseau*>(objet.get());
    if (ordre == nullptr) throw EReadError(LoadResString(rsErreurLectureFlux));
    IPtr<IResultat> resultat;
    ordre->TraiterReponse(resultat);
  } catch (const Exception& e) {
    // The reply of an order whose sender is gone: what it raises is
    // journalled, the link is in step and stays up.
    JournaliserReponse(e.Message());
  }
  AbandonnerObjetLu(objet);
}

Chaine TMkClientServeur::PortUdpServeur() const { return FUdp ? FUdp->PortServeur : Chaine(); }

void TMkClientServeur::SetPortUdpServeur(const Chaine& APort) {
  if (FPortUdpServeurParDefaut.empty()) FPortUdpServeurParDefaut = APort;
  if (FUdp) FUdp->PortServeur = APort;
}

Chaine TMkClientServeur::PortTcpServeur() const { return FTcp ? FTcp->PortServeur : Chaine(); }

void TMkClientServeur::SetPortTcpServeur(const Chaine& APort) {
  if (FPortTcpServeurParDefaut.empty()) FPortTcpServeurParDefaut = APort;
  if (FTcp) FTcp->PortServeur = APort;
}

Chaine TMkClientServeur::PortUdpLocal() const { return FUdp ? FUdp->PortLocal : Chaine(); }

void TMkClientServeur::SetPortUdpLocal(const Chaine& APort) {
  if (FUdp) FUdp->PortLocal = APort;
}

Chaine TMkClientServeur::PortTcpLocal() const { return FTcp ? FTcp->PortLocal : Chaine(); }

void TMkClientServeur::SetPortTcpLocal(const Chaine& APort) {
  if (FTcp) FTcp->PortLocal = APort;
}

void TMkClientServeur::ReinitialiserPorts() {
  for (TCommunicationIp* transport : {static_cast<TCommunicationIp*>(FUdp.get()),
                                      static_cast<TCommunicationIp*>(FTcp.get())}) {
    if (transport == nullptr) continue;
    transport->PortLocal = u"0";
    transport->PortServeur = u"0";
  }
  if (FUdp && !FPortUdpServeurParDefaut.empty()) FUdp->PortServeur = FPortUdpServeurParDefaut;
  if (FTcp && !FPortTcpServeurParDefaut.empty()) FTcp->PortServeur = FPortTcpServeurParDefaut;
}

bool TMkClientServeur::EnvoyerMessage(int32_t ADestination, const TypeMessageStr& AMessage) {
  return FTcp && FTcp->EnvoyerMessageTexte(ADestination, AMessage);
}

TClass TMkClientServeur::ClasseOrdreParNom(const Chaine& ANom) {
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfo> metaInfo;
  TSingletonMetaInfo::GetMetaInfoParNom(ANom, metaInfo);
  const IPtr<IMetaInfoClasse> metaInfoClasse = Supports<IMetaInfoClasse>(metaInfo);
  return metaInfoClasse ? metaInfoClasse->GetClasse() : nullptr;
}
