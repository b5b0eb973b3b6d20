#include "link/Interlocuteur.h"

#include "foundation/Erreur.h"
#include "link/InvocationService.h"
#include "link/RessourcesLien.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Guid.h"
#include "platform/RessourcesPlateforme.h"
#include "shell/GestionnaireInterlocuteurs.h"

MK_DEFINIR_CLASSE(TInterlocuteur, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TInterlocuteurReseau, TInterlocuteur, nullptr)
MK_DEFINIR_CLASSE(TInterlocuteurClient, TInterlocuteurReseau, nullptr)
MK_DEFINIR_CLASSE(TInterlocuteurClientUnique, TInterlocuteurClient, nullptr)
MK_DEFINIR_CLASSE(TInterlocuteurServeur, TInterlocuteurReseau, nullptr)

// ------------------------------------------------------------ TInterlocuteur

TInterlocuteur::TInterlocuteur(int32_t AIdentifiant, TypeClasseComportement AComportementParDefaut)
    : TObjetInterfacable(true), FIdentifiant(AIdentifiant), FComportementParDefaut(AComportementParDefaut) {}

TInterlocuteur::~TInterlocuteur() = default;

bool TInterlocuteur::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TInterlocuteur, IInterlocuteur, IInterlocuteurOrdres>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TInterlocuteur::GetContexteSerialisation(IPtr<IInterface>& AContexte) { AContexte = FContexteSerialisation; }

void TInterlocuteur::SetContexteSerialisation(const IPtr<IInterface>& AContexte) { FContexteSerialisation = AContexte; }

TListeProxiesServicesInvocables* TInterlocuteur::ListeProxies() { return FListeProxies.get(); }

int32_t TInterlocuteur::Identifiant() { return FIdentifiant; }

TypeClasseComportement TInterlocuteur::ComportementParDefaut() { return FComportementParDefaut; }

void TInterlocuteur::SetComportementParDefaut(TypeClasseComportement AComportement) {
  FComportementParDefaut = AComportement;
}

TListeProxiesServicesInvocables* TInterlocuteur::ListeProxiesParIdentifiant(const TGUID& AIdentifiant) {
  if (AIdentifiant == TGUID{}) return FListeProxies.get();
  for (const auto& [identifiant, liste] : FListesProxies)
    if (identifiant == AIdentifiant) return liste;
  throw Exception(Format(LoadResString(rsLienListeProxiesNonRecensee), {GUIDToString(AIdentifiant)}));
}

void TInterlocuteur::AjouterListeProxies(TListeProxiesServicesInvocables* AListe) {
  if (AListe == nullptr) return;
  for (const auto& [identifiant, liste] : FListesProxies)
    if (identifiant == AListe->IdentifiantReseau()) throw EListError(LoadResString(rsDoublonsNonAutorises));
  FListesProxies.emplace_back(AListe->IdentifiantReseau(), AListe);
}

void TInterlocuteur::RetirerListeProxies(TListeProxiesServicesInvocables* AListe) {
  if (AListe == nullptr) return;
  for (auto i = FListesProxies.begin(); i != FListesProxies.end(); ++i)
    if (i->first == AListe->IdentifiantReseau()) {
      FListesProxies.erase(i);
      return;
    }
}

void TInterlocuteur::LibererListeProxies() { FListeProxies.reset(); }

// ------------------------------------------------------ TInterlocuteurReseau

TInterlocuteurReseau::TInterlocuteurReseau(int32_t AIdentifiant, TypeClasseComportement AComportementParDefaut,
                                           uint8_t ATransport)
    : TInterlocuteur(AIdentifiant, AComportementParDefaut), FTransport(ATransport) {}

bool TInterlocuteurReseau::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TInterlocuteurReseau, IInterlocuteurReseau, IComportementCS, IComportementSynchrone,
                            IComportementAsynchrone>(this, AIID, AObj) ||
         TInterlocuteur::ChercherInterface(AIID, AObj);
}

bool TInterlocuteurReseau::EstConnecte() {
  const IPtr<ICommuniquantReseau> communiquant = Communiquant();
  if (!communiquant) return false;
  if (FTransport == 0) return communiquant->UdpActif();
  if (FTransport == 1) return communiquant->TcpActif();
  return false;
}

bool TInterlocuteurReseau::ModeExclusif() {
  const IPtr<ICommuniquantReseau> communiquant = Communiquant();
  return communiquant && communiquant->ModeExclusifClient();
}

IPtr<ICommuniquantReseau> TInterlocuteurReseau::CommuniquantOuvert(IPtr<IResultat>& AResultat) {
  AResultat.reset();
  IPtr<ICommuniquantReseau> communiquant = Communiquant();
  if (!communiquant || !communiquant->TcpActif()) {
    AResultat = NouvelleErreur(LoadResString(rsLienEnvoiSurConnexionClose));
    return nullptr;
  }
  return communiquant;
}

void TInterlocuteurReseau::EnvoyerSynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales,
                                            IPtr<IResultat>& AResultat) {
  const IPtr<ICommuniquantReseau> communiquant = CommuniquantOuvert(AResultat);
  if (!communiquant) return;
  communiquant->EnvoyerOrdreReseauSynchrone(FTransport, Destination(AAutorisationsSpeciales), AOrdre,
                                            AAutorisationsSpeciales, AResultat);
}

void TInterlocuteurReseau::EnvoyerAsynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales,
                                             IPtr<IResultat>& AResultat) {
  const IPtr<ICommuniquantReseau> communiquant = CommuniquantOuvert(AResultat);
  if (!communiquant) return;
  communiquant->EnvoyerOrdreReseauAsynchrone(FTransport, Destination(AAutorisationsSpeciales), AOrdre,
                                             AAutorisationsSpeciales, AResultat);
}

// ------------------------------------------------------- TInterlocuteurClient

TInterlocuteurClient::TInterlocuteurClient(int32_t AIdentifiant, ICommuniquantReseau* ACommuniquant, uint8_t ATransport)
    : TInterlocuteurReseau(AIdentifiant, TComportementAsynchrone::Classe(), ATransport), FCommuniquant(ACommuniquant) {}

TInterlocuteurClientUnique::TInterlocuteurClientUnique(int32_t AIdentifiant, ICommuniquantReseau* ACommuniquant,
                                                       uint8_t ATransport, int32_t AIdentConnexion)
    : TInterlocuteurClient(AIdentifiant, ACommuniquant, ATransport), FIdentConnexion(AIdentConnexion) {}

TypeInfosEchange TInterlocuteurClientUnique::Destination(int32_t) {
  TypeInfosEchange destination;
  destination.IdentConnexion = FIdentConnexion;
  destination.Genre = GE_Unique;
  return destination;
}

// ------------------------------------------------------ TInterlocuteurServeur

TInterlocuteurServeur::TInterlocuteurServeur(int32_t AIdentifiant,
                                             std::vector<IPtr<ICommuniquantReseau>> ACommuniquants,
                                             int32_t AAutorisationsSpeciales,
                                             TMulticastEventsManager* AGestionnaireEvenements)
    : TInterlocuteurReseau(AIdentifiant, TComportementSynchrone::Classe(), 1),
      FCommuniquants(std::move(ACommuniquants)),
      FAutorisationsSpeciales(AAutorisationsSpeciales),
      FGestionnaireEvenements(AGestionnaireEvenements) {
  if (FGestionnaireEvenements != nullptr)
    FGestionnaireEvenements->Event<TEvenementCommunicationClient>().Add(
        TEvenementCommunicationClient(this, &TInterlocuteurServeur::SurCommunicationClient));
}

TInterlocuteurServeur::~TInterlocuteurServeur() {
  if (FGestionnaireEvenements != nullptr)
    FGestionnaireEvenements->Event<TEvenementCommunicationClient>().Remove(
        TEvenementCommunicationClient(this, &TInterlocuteurServeur::SurCommunicationClient));
}

bool TInterlocuteurServeur::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TInterlocuteurServeur, IInterlocuteurServeur>(this, AIID, AObj) ||
         TInterlocuteurReseau::ChercherInterface(AIID, AObj);
}

TListeProxiesServicesInvocables* TInterlocuteurServeur::ListeProxies() {
  if (FListeProxies) return FListeProxies.get();
  if (!Communiquant()) return nullptr;
  auto liste = std::make_unique<TListeProxiesServicesInvocables>();
  try {
    const IPtr<IInvocateurService> invocateur =
        NetInvocateurService::CreerInvocateurListeParDefaut(this, TypesClientTous);
    invocateur->SetAutorisationsSpeciales(FAutorisationsSpeciales);
    ServiceGestionProxies::RecupererProxies(liste.get(), invocateur.get());
  } catch (const std::exception&) {
    return nullptr;
  }
  FListeProxies = std::move(liste);
  return FListeProxies.get();
}

IPtr<ICommuniquantReseau> TInterlocuteurServeur::Communiquant() {
  for (const IPtr<ICommuniquantReseau>& communiquant : FCommuniquants)
    if (communiquant && communiquant->TcpActif()) return communiquant;
  return nullptr;
}

TypeInfosEchange TInterlocuteurServeur::Destination(int32_t) {
  TypeInfosEchange destination;
  destination.IdentConnexion = FIdentConnexion;
  destination.Genre = GE_Unique;
  return destination;
}

void TInterlocuteurServeur::SurCommunicationClient(TObject* ACommuniquant, uint8_t AGenre, int32_t APremier,
                                                   int32_t ASecond) {
  bool sien = false;
  for (const IPtr<ICommuniquantReseau>& communiquant : FCommuniquants)
    if (communiquant && dynamic_cast<TObject*>(communiquant.get()) == ACommuniquant) sien = true;
  if (!sien) return;
  if (AGenre == 1) {
    if (APremier == 0) FIdentConnexion = ASecond;
  } else if (AGenre == 2) {
    LibererListeProxies();
    FIdentConnexion = 0;
  }
}

// ------------------------------------------------------------- the manager

namespace I_GestionnaireInterlocuteurs {

IPtr<IGestionnaireInterlocuteurs> GestionnaireInterlocuteurs() { return ::GestionnaireInterlocuteurs(); }

TListeProxiesServicesInvocables* ListeProxiesInterlocuteur(int32_t AIdentifiant) {
  const IPtr<IGestionnaireInterlocuteurs> gestionnaire = GestionnaireInterlocuteurs();
  if (!gestionnaire) return nullptr;
  IPtr<IInterlocuteur> interlocuteur;
  if (!gestionnaire->GetInterlocuteur(AIdentifiant, interlocuteur)) return nullptr;
  const IPtr<IInterlocuteurOrdres> ordres = Supports<IInterlocuteurOrdres>(interlocuteur);
  return ordres ? ordres->ListeProxies() : nullptr;
}

}  // namespace I_GestionnaireInterlocuteurs
