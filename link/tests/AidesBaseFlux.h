#pragma once
// What the tests of the stream transfer, the base download and the base
// cache share: a school base created, given rows and saved by the program in
// a folder of the test (the grades product's base object and client-server
// base, with the product's formatter registry), a temporary folder, a
// program information naming the product, and a link to the simulated main
// server with the transfer's services registered.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/I_InstanciateurBase.h"
#include "foundation/InformationApplication.h"
#include "foundation/Interface.h"
#include "foundation/MulticastEvent.h"
#include "link/tests/AidesReseau.h"
#include "platform/Minuterie.h"
#include "storage/bases/NetBaseClientServeurVLM.h"

class TGestionnaireInterlocuteurs;
class TMkClientServeur;
class IInterlocuteur;

namespace AidesBaseFlux {

// A folder of its own, removed with its content at the end.
class TDossierEssai {
 public:
  TDossierEssai();
  ~TDossierEssai();
  // Final separator included.
  const Chaine& Chemin() const { return FChemin; }
  std::string CheminNatif() const;

 private:
  Chaine FChemin;
};

class TBaseFluxEssai {
 public:
  TBaseFluxEssai();
  ~TBaseFluxEssai();
  TBaseFluxEssai(const TBaseFluxEssai&) = delete;
  TBaseFluxEssai& operator=(const TBaseFluxEssai&) = delete;

  // Creates the base file "Base<extension>" in ADossier with ANombreVilles
  // towns and a few subjects, and saves it; the file's bytes.
  std::vector<uint8_t> Creer(const Chaine& ADossier, int32_t ANombreVilles);
  // Adds a town, saves; the file's new bytes.
  std::vector<uint8_t> AjouterVilleEtEnregistrer(const Chaine& ANom);
  Chaine Identifiant() const;

  Chaine Chemin;
  IPtr<IInterface> Personnalisation;
  std::unique_ptr<TBaseXiVlm> BaseXi;
  std::unique_ptr<TNetBaseClientServeurVLM> Base;

 private:
  bool FInformationInscrite = false;
};

// Hands a base made by a test to the list of open bases, which then owns it
// (the test releases its pointers once the list has it).
class TInstanciateurDonne : public TObjetInterfacable, public IInstanciateurBase {
 public:
  explicit TInstanciateurDonne(TBaseFluxEssai& ABase) : TObjetInterfacable(true), FBase(ABase) {}
  void InstancierBase(int32_t, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override;
  TNetBase* GetBasePubliee() override { return nullptr; }
  void SetBasePubliee(TNetBase*) override {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TBaseFluxEssai& FBase;
};

// The product "VIRAMEL", version 21.3.0.0.
class TInformationFluxEssai : public TInformationApplication {
 public:
  TInformationFluxEssai();
  Chaine GetNomProduit() override { return u"VIRAMEL"; }
};

// The program's side of a connection to the simulated main server: the data
// client's component on interlocutor 1 (registered in the manager of
// interlocutors), the transfer's orders and services declared and
// registered. Removed at the end.
class TLiaisonFluxEssai {
 public:
  TLiaisonFluxEssai();
  ~TLiaisonFluxEssai();
  // Starts the server with AArguments and connects; false (with a test
  // failure) when it cannot.
  bool Connecter(const std::vector<std::string>& AArguments = {});
  // The server's lines that begin with "FLUX ", in order, until AFin (a
  // prefix) or 20 s; the last one is AFin's.
  std::vector<std::string> LignesFlux(const std::string& AFin);

  THorlogeMinuteriesSimulee Horloge;
  AidesReseau::TJournauxReseauInscrits Journaux;
  TMulticastEventsManager Evenements;
  IPtr<TGestionnaireInterlocuteurs> Gestionnaire;
  AidesReseau::TServeurSimuleEssai Serveur;
  std::unique_ptr<TMkClientServeur> Client;
  IPtr<IInterlocuteur> Interlocuteur;
};

std::vector<uint8_t> LireOctets(const Chaine& AChemin);
void EcrireOctets(const Chaine& AChemin, const std::vector<uint8_t>& AOctets);

}  // namespace AidesBaseFlux
