#pragma once
// The vocabulary of the connection state machine: ten state classes whose
// predicates say which command each state allows, and the command layer
// TMachineAEtatsClientMorvane, which turns the commands of the rest of the
// program into calls on the data client (through IGestionClient) and into
// queued states. A command whose predicate answers False does nothing and
// reports nothing. Queuing a state asks for its generic class: the machine
// answers with its first state of that class or of a class derived from it,
// so that the program's own states (derived from the Tarvik ones) are the
// ones entered.
//
// The address, port, version, process kind and credentials the commands use
// come from the registered IInformationsConnexion.
// Main thread only.
#include <cstdint>

#include "link/MachineAEtatsClient.h"

class IGestionClient;
class TMkClientDonnees;

class TEtatConnexionClientMorvane : public TEtatConnexionClient {
  MK_CLASSE(TEtatConnexionClientMorvane);

 public:
  // False unless a state overrides them; the first eight are False in
  // every state of this program.
  virtual bool EstConnecte();
  virtual bool EstEnCoursDeConnexion();
  virtual bool EstDeconnecte();
  virtual bool RechercheServeurEstSuspendue();
  virtual bool EstEnEdition();
  virtual bool EstEnSaisieDeLogin();
  virtual bool EstDelogueDuServeur();
  virtual bool ConnexionAuServeurEstPrete();
  virtual bool OnPeutRechercherServeurs();
  virtual bool OnPeutSuspendreRechercheServeurs();
  virtual bool OnPeutSeConnecter();
  virtual bool OnPeutSeDeconnecter();
  virtual bool OnPeutSeLoguer();
  virtual bool OnPeutSeDeloguer();
  virtual bool OnPeutActiver();
  virtual bool OnPeutDesactiver();
};

class TEtatEnRechercheDeServeurs : public TEtatConnexionClientMorvane {
  MK_CLASSE(TEtatEnRechercheDeServeurs);

 public:
  bool OnPeutSeConnecter() override;
};

class TEtatRechercheDeServeursSuspendue : public TEtatConnexionClientMorvane {
  MK_CLASSE(TEtatRechercheDeServeursSuspendue);

 public:
  bool OnPeutRechercherServeurs() override;
  bool OnPeutSeConnecter() override;
};

class TEtatEnCoursDeConnexion : public TEtatConnexionClientMorvane {
  MK_CLASSE(TEtatEnCoursDeConnexion);
};

class TEtatConnecte : public TEtatConnexionClientMorvane {
  MK_CLASSE(TEtatConnecte);

 public:
  bool OnPeutSeDeconnecter() override;
  bool OnPeutSeLoguer() override;
};

class TEtatDeconnecte : public TEtatConnexionClientMorvane {
  MK_CLASSE(TEtatDeconnecte);

 public:
  bool OnPeutRechercherServeurs() override;
  bool OnPeutSeConnecter() override;
};

class TEtatLogue : public TEtatConnexionClientMorvane {
  MK_CLASSE(TEtatLogue);

 public:
  bool OnPeutSeDeloguer() override;
};

class TEtatDelogue : public TEtatConnexionClientMorvane {
  MK_CLASSE(TEtatDelogue);
};

class TEtatBaseChargee : public TEtatConnexionClientMorvane {
  MK_CLASSE(TEtatBaseChargee);

 public:
  bool OnPeutSeDeloguer() override;
  bool OnPeutActiver() override;
};

class TEtatActive : public TEtatConnexionClientMorvane {
  MK_CLASSE(TEtatActive);
};

class TEtatDesactive : public TEtatConnexionClientMorvane {
  MK_CLASSE(TEtatDesactive);
};

// The intermediate level from which the program's own states derive.
class TEtatTarvikEnRechercheDeServeurs : public TEtatEnRechercheDeServeurs {
  MK_CLASSE(TEtatTarvikEnRechercheDeServeurs);
};
class TEtatTarvikRechercheDeServeursSuspendue : public TEtatRechercheDeServeursSuspendue {
  MK_CLASSE(TEtatTarvikRechercheDeServeursSuspendue);
};
class TEtatTarvikEnCoursDeConnexion : public TEtatEnCoursDeConnexion {
  MK_CLASSE(TEtatTarvikEnCoursDeConnexion);
};
class TEtatTarvikConnecte : public TEtatConnecte {
  MK_CLASSE(TEtatTarvikConnecte);
};
class TEtatTarvikDeconnecte : public TEtatDeconnecte {
  MK_CLASSE(TEtatTarvikDeconnecte);
};
class TEtatTarvikLogue : public TEtatLogue {
  MK_CLASSE(TEtatTarvikLogue);
};
class TEtatTarvikDelogue : public TEtatDelogue {
  MK_CLASSE(TEtatTarvikDelogue);
};
class TEtatTarvikBaseChargee : public TEtatBaseChargee {
  MK_CLASSE(TEtatTarvikBaseChargee);
};
class TEtatTarvikActive : public TEtatActive {
  MK_CLASSE(TEtatTarvikActive);
};
class TEtatTarvikDesactive : public TEtatDesactive {
  MK_CLASSE(TEtatTarvikDesactive);
};

class IMachineAEtatsClientMorvane : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{2E98471A-7257-420E-95E4-ACC4134E6338}"_guid;
  // Keeps AGestionClient, then starts on the state of class
  // TEtatRechercheDeServeursSuspendue.
  virtual void Demarrer(const IPtr<IGestionClient>& AGestionClient) = 0;
  virtual void Suspendre() = 0;
  virtual void Reprendre() = 0;
  // Forgets the IGestionClient, then stops.
  virtual void Arreter() = 0;
  virtual void SurIdle(bool& ADone) = 0;
  // The data client down silently, then, by the TCP communication's
  // protocol setting, UDP discovery (0) or TCP (1) up; when that succeeded,
  // TEtatEnRechercheDeServeurs is queued.
  virtual void RechercherServeurs() = 0;
  // The complete users base, with the application's idle processing off
  // meanwhile (back on in every case).
  virtual bool RecupererBaseUtilisateurs() = 0;
  virtual void RechercherOuSeConnecter() = 0;
  virtual void PasserEnRechercheDeServeurs() = 0;
  virtual void SuspendreRechercheServeurs() = 0;
  virtual void PasserEnRechercheSuspendue() = 0;
  virtual void SeConnecter() = 0;
  virtual void PasserConnecte() = 0;
  virtual void SeDeconnecter() = 0;
  virtual void PasserDeconnecte() = 0;
  virtual void SeLoguer(uint8_t AStatut) = 0;
  virtual void PasserLogue() = 0;
  virtual void SeDeloguer() = 0;
  virtual void PasserDelogue() = 0;
  virtual void PasserBaseChargee() = 0;
  virtual void Activer() = 0;
  virtual void PasserActive() = 0;
  virtual void Desactiver() = 0;
  virtual void PasserDesactive() = 0;

 protected:
  ~IMachineAEtatsClientMorvane() = default;
};

class TMachineAEtatsClientMorvane : public TMachineAEtatsClient, public virtual IMachineAEtatsClientMorvane {
  MK_CLASSE(TMachineAEtatsClientMorvane);

 public:
  using TMachineAEtatsClient::Demarrer;
  void Demarrer(const IPtr<IGestionClient>& AGestionClient) override;
  void Suspendre() override { TMachineAEtatsClient::Suspendre(); }
  void Reprendre() override { TMachineAEtatsClient::Reprendre(); }
  void Arreter() override;
  void SurIdle(bool& ADone) override { TMachineAEtatsClient::SurIdle(ADone); }
  void RechercherServeurs() override;
  bool RecupererBaseUtilisateurs() override;
  void RechercherOuSeConnecter() override;
  void PasserEnRechercheDeServeurs() override;
  void SuspendreRechercheServeurs() override;
  void PasserEnRechercheSuspendue() override;
  void SeConnecter() override;
  void PasserConnecte() override;
  void SeDeconnecter() override;
  void PasserDeconnecte() override;
  void SeLoguer(uint8_t AStatut) override;
  void PasserLogue() override;
  void SeDeloguer() override;
  void PasserDelogue() override;
  void PasserBaseChargee() override;
  void Activer() override;
  void PasserActive() override;
  void Desactiver() override;
  void PasserDesactive() override;

  const IPtr<IGestionClient>& GestionClient() const { return FGestionClient; }

 protected:
  // The operations the commands run once their predicate allows them.
  virtual bool ConnexionDirecte();
  virtual void EffectuerRechercheServeurs();
  virtual void EffectuerSuspensionRecherche();
  // Connects to the address, port and version of the connection
  // information, then queues TEtatEnCoursDeConnexion.
  virtual void EffectuerConnexion();
  // The data client down (no cause, both transports, its request events
  // asked first).
  virtual void EffectuerDeconnexion();
  // The status asked for, then the identification with the connection
  // information's process kind and credentials.
  virtual void EffectuerLogin(uint8_t AStatut);
  virtual void EffectuerDelogin();
  virtual void EffectuerActivation();
  virtual void EffectuerDesactivation();
  // The data client's complete retrieval of the users base.
  virtual bool DemanderBaseUtilisateurs(TMkClientDonnees* AClient);

  // The current state as a Morvane state; nil when none.
  TEtatConnexionClientMorvane* EtatCourantMorvane() const;
  // The data client of GestionClient; nil when none.
  TMkClientDonnees* Client() const;
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  template <class T>
  void Passer() {
    PasserA(Etat<T>());
  }
  // The current state allows it (APredicat); false without a current state.
  bool Permis(bool (TEtatConnexionClientMorvane::*APredicat)());

  IPtr<IGestionClient> FGestionClient;
};

class IMachineAEtatsClientTarvik : public virtual IMachineAEtatsClientMorvane {
 public:
  static constexpr TGUID IID = "{E5CC3A66-DDC9-48DF-B9AB-D44D8707F414}"_guid;

 protected:
  ~IMachineAEtatsClientTarvik() = default;
};

// The intermediate level from which the program's machine derives.
class TMachineAEtatsClientTarvik : public TMachineAEtatsClientMorvane, public virtual IMachineAEtatsClientTarvik {
  MK_CLASSE(TMachineAEtatsClientTarvik);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

namespace I_MachineAEtatsClientMorvane {
// The registered machine; nil when none.
IPtr<IMachineAEtatsClientMorvane> MachineAEtatsClientMorvane();
}  // namespace I_MachineAEtatsClientMorvane
