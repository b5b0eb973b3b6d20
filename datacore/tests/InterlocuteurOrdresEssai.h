#pragma once
// A stand-in for the link's network interlocutors in the tests of the
// orders: it records every order handed to it (how, the class, the
// reply-awaited flag and special authorisations at that moment, and the
// request bytes the order writes of itself as an object) and answers the
// result the test gives. With AReseau false it offers neither network
// behaviour, as an interlocutor that is not a network one.
#include <cstdint>
#include <string>
#include <vector>

#include "datacore/ComportementCS.h"
#include "datacore/InterlocuteurOrdres.h"

struct TEnvoiOrdreEssai {
  std::string Mode;  // "synchrone" or "asynchrone"
  Chaine Classe;
  bool ReponseAttendue = false;
  int32_t AutorisationsSpeciales = 0;
  std::string Requete;  // hexadecimal
  // The number of commands of a composite; -1 for another order.
  int32_t NombreCommandes = -1;
};

class TInterlocuteurOrdresEssai : public TObjetInterfacable,
                                  public IInterlocuteurOrdres,
                                  public IComportementSynchrone,
                                  public IComportementAsynchrone {
 public:
  explicit TInterlocuteurOrdresEssai(int32_t AIdentifiant = 1, bool AReseau = true);

  void GetContexteSerialisation(IPtr<IInterface>& AContexte) override { AContexte = FContexte; }
  void SetContexteSerialisation(const IPtr<IInterface>& AContexte) override { FContexte = AContexte; }
  int32_t Identifiant() override { return FIdentifiant; }
  TListeProxiesServicesInvocables* ListeProxies() override { return nullptr; }
  TypeClasseComportement ComportementParDefaut() override { return FComportement; }
  void SetComportementParDefaut(TypeClasseComportement AComportement) override { FComportement = AComportement; }
  TListeProxiesServicesInvocables* ListeProxiesParIdentifiant(const TGUID&) override { return nullptr; }
  void AjouterListeProxies(TListeProxiesServicesInvocables*) override {}
  void RetirerListeProxies(TListeProxiesServicesInvocables*) override {}

  void EnvoyerSynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales, IPtr<IResultat>& AResultat) override;
  void EnvoyerAsynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales, IPtr<IResultat>& AResultat) override;

  std::vector<TEnvoiOrdreEssai> Envois;
  // What a synchronous send answers.
  IPtr<IResultat> ResultatSynchrone;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  void Noter(const char* AMode, TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales);

  int32_t FIdentifiant;
  bool FReseau;
  TypeClasseComportement FComportement = nullptr;
  IPtr<IInterface> FContexte;
};
