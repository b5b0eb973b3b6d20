#pragma once
// Interlocutors: the other party of order exchanges. Each carries an
// identifier that both sides use to designate it (the sender puts it in the
// order envelope, the receiver finds its own interlocutor by it), a default
// behaviour, the serialisation context in which that party's orders are
// read and written, and the lists of service proxies through which that
// party's services are called or through which it may call ours.
//
// - TInterlocuteur: the common part (IInterlocuteurOrdres);
// - TInterlocuteurReseau: one that reaches its party through a
//   communication component (ICommuniquantReseau, the client/server
//   component): it carries the network behaviours (IComportementSynchrone,
//   IComportementAsynchrone), refusing to send while the component's TCP
//   side is down ("Tentative d'envoi sur connexion close");
// - TInterlocuteurClient, TInterlocuteurClientUnique: a client of a server
//   (the second one of a given connection);
// - TInterlocuteurServeur: the main server; its own connection identifier
//   follows the client-communication events of the application's events
//   manager.
//
// Interlocutors are reference counted and freed with their last reference.
// Main thread only.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "datacore/ComportementCS.h"
#include "datacore/InterlocuteurOrdres.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/MulticastEvent.h"
#include "link/TrameReseau.h"
#include "shell/GestionnaireInterlocuteurs.h"

// The client-communication event of the application's events manager: the
// communication component, the kind (0 servers present changed, 1
// communication ready, 2 connection closed) and two numbers (for kind 1,
// the parent identifier and the connection identifier).
using TEvenementCommunicationClient =
    TMethode<void(TObject* ACommuniquant, uint8_t AGenre, int32_t APremier, int32_t ASecond),
             struct EtiquetteEvenementCommunicationClient>;

// What the interlocutors use of the client/server component.
class ICommuniquantReseau : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{080EC2FB-7D4F-4EF3-ABFF-B46F1A6FB85D}"_guid;
  // AProtocole: 0 the UDP side, 1 the TCP side.
  virtual void EnvoyerOrdreReseauSynchrone(uint8_t AProtocole, const TypeInfosEchange& ADestination,
                                           TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales,
                                           IPtr<IResultat>& AResultat) = 0;
  virtual void EnvoyerOrdreReseauAsynchrone(uint8_t AProtocole, const TypeInfosEchange& ADestination,
                                            TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales,
                                            IPtr<IResultat>& AResultat) = 0;
  virtual bool UdpActif() = 0;
  virtual bool TcpActif() = 0;
  // The exclusive mode held on the client side of the TCP link.
  virtual bool ModeExclusifClient() = 0;

 protected:
  ~ICommuniquantReseau() = default;
};

class IInterlocuteurReseau : public virtual IInterlocuteurOrdres {
 public:
  static constexpr TGUID IID = "{E8183812-ABF8-44CA-8B0C-6B2E04250305}"_guid;
  // Transport 0: the component's UDP side is active; 1: its TCP side;
  // false for any other transport or without a component.
  virtual bool EstConnecte() = 0;
  // The component's exclusive mode; false without a component.
  virtual bool ModeExclusif() = 0;
  // The addressing of what is sent to this party.
  virtual TypeInfosEchange Destination(int32_t AAutorisationsSpeciales) = 0;

 protected:
  ~IInterlocuteurReseau() = default;
};

class IInterlocuteurServeur : public virtual IInterlocuteurReseau {
 public:
  static constexpr TGUID IID = "{25C758DD-7688-449A-8FC3-E3F1F11B115A}"_guid;
  // The identifier the main server gave to this program's connection; 0
  // when not connected.
  virtual int32_t IdentConnexion() = 0;
  virtual void SetIdentConnexion(int32_t AIdentConnexion) = 0;

 protected:
  ~IInterlocuteurServeur() = default;
};

class TInterlocuteur : public TObjetInterfacable, public virtual IInterlocuteurOrdres {
  MK_CLASSE(TInterlocuteur);

 public:
  TInterlocuteur(int32_t AIdentifiant, TypeClasseComportement AComportementParDefaut);
  ~TInterlocuteur() override;

  void GetContexteSerialisation(IPtr<IInterface>& AContexte) override;
  void SetContexteSerialisation(const IPtr<IInterface>& AContexte) override;
  // The own list, nil until one exists.
  TListeProxiesServicesInvocables* ListeProxies() override;
  int32_t Identifiant() override;
  TypeClasseComportement ComportementParDefaut() override;
  void SetComportementParDefaut(TypeClasseComportement AComportement) override;
  TListeProxiesServicesInvocables* ListeProxiesParIdentifiant(const TGUID& AIdentifiant) override;
  void AjouterListeProxies(TListeProxiesServicesInvocables* AListe) override;
  void RetirerListeProxies(TListeProxiesServicesInvocables* AListe) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
  // Frees and forgets the own list.
  void LibererListeProxies();

  IPtr<IInterface> FContexteSerialisation;
  int32_t FIdentifiant;
  TypeClasseComportement FComportementParDefaut;
  std::unique_ptr<TListeProxiesServicesInvocables> FListeProxies;
  // Lists of other parties by network identifier; not owned.
  std::vector<std::pair<TGUID, TListeProxiesServicesInvocables*>> FListesProxies;
};

class TInterlocuteurReseau : public TInterlocuteur,
                             public virtual IInterlocuteurReseau,
                             public IComportementSynchrone,
                             public IComportementAsynchrone {
  MK_CLASSE(TInterlocuteurReseau);

 public:
  // ATransport: 0 the component's UDP side, 1 its TCP side.
  TInterlocuteurReseau(int32_t AIdentifiant, TypeClasseComportement AComportementParDefaut, uint8_t ATransport);

  bool EstConnecte() override;
  bool ModeExclusif() override;
  // Without an active TCP side: the error "Tentative d'envoi sur connexion
  // close", nothing sent. Otherwise the component's sending, to
  // Destination.
  void EnvoyerSynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales, IPtr<IResultat>& AResultat) override;
  void EnvoyerAsynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales, IPtr<IResultat>& AResultat) override;

  // The component to send through; nil when none.
  virtual IPtr<ICommuniquantReseau> Communiquant() = 0;

  uint8_t Transport() const { return FTransport; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  // The component with an active TCP side, else the closed-link error.
  IPtr<ICommuniquantReseau> CommuniquantOuvert(IPtr<IResultat>& AResultat);

  uint8_t FTransport;
};

class TInterlocuteurClient : public TInterlocuteurReseau {
  MK_CLASSE(TInterlocuteurClient);

 public:
  // Sends asynchronously by default.
  TInterlocuteurClient(int32_t AIdentifiant, ICommuniquantReseau* ACommuniquant, uint8_t ATransport);

  IPtr<ICommuniquantReseau> Communiquant() override { return FCommuniquant; }

 private:
  IPtr<ICommuniquantReseau> FCommuniquant;
};

class TInterlocuteurClientUnique : public TInterlocuteurClient {
  MK_CLASSE(TInterlocuteurClientUnique);

 public:
  TInterlocuteurClientUnique(int32_t AIdentifiant, ICommuniquantReseau* ACommuniquant, uint8_t ATransport,
                             int32_t AIdentConnexion);

  // (the client's connection, GE_Unique).
  TypeInfosEchange Destination(int32_t AAutorisationsSpeciales) override;
  int32_t IdentConnexionClient() const { return FIdentConnexion; }

 private:
  int32_t FIdentConnexion;
};

class TInterlocuteurServeur : public TInterlocuteurReseau, public virtual IInterlocuteurServeur {
  MK_CLASSE(TInterlocuteurServeur);

 public:
  // Transport 1, synchronous by default; subscribes to the
  // client-communication event of AGestionnaireEvenements (not owned; it
  // must outlive the interlocutor).
  TInterlocuteurServeur(int32_t AIdentifiant, std::vector<IPtr<ICommuniquantReseau>> ACommuniquants,
                        int32_t AAutorisationsSpeciales, TMulticastEventsManager* AGestionnaireEvenements);
  ~TInterlocuteurServeur() override;

  // The own list when it exists; otherwise, while a component is active,
  // the list of the main server's services, fetched now and kept until the
  // next disconnection. A failed fetch leaves no list (nil) and no error:
  // the next call tries again.
  TListeProxiesServicesInvocables* ListeProxies() override;
  // The first component whose TCP side is active; nil when none is.
  IPtr<ICommuniquantReseau> Communiquant() override;
  // (own connection identifier, GE_Unique).
  TypeInfosEchange Destination(int32_t AAutorisationsSpeciales) override;
  int32_t IdentConnexion() override { return FIdentConnexion; }
  void SetIdentConnexion(int32_t AIdentConnexion) override { FIdentConnexion = AIdentConnexion; }
  int32_t AutorisationsSpeciales() const { return FAutorisationsSpeciales; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  // Ignored unless ACommuniquant is one of its own components. Kind 1 with
  // a first number 0: the second becomes the own connection identifier.
  // Kind 2: the own proxy list goes and the identifier becomes 0.
  void SurCommunicationClient(TObject* ACommuniquant, uint8_t AGenre, int32_t APremier, int32_t ASecond);

  std::vector<IPtr<ICommuniquantReseau>> FCommuniquants;
  int32_t FIdentConnexion = 0;
  int32_t FAutorisationsSpeciales;
  TMulticastEventsManager* FGestionnaireEvenements;
};

namespace I_GestionnaireInterlocuteurs {
// The registered interlocutor manager, nil when none.
IPtr<IGestionnaireInterlocuteurs> GestionnaireInterlocuteurs();
// The own proxy list of the interlocutor registered under AIdentifiant;
// nil when there is no such interlocutor (or it has no list).
TListeProxiesServicesInvocables* ListeProxiesInterlocuteur(int32_t AIdentifiant);
}  // namespace I_GestionnaireInterlocuteurs
