#include "domain/DeclarationsDomaine.h"

#include "base/BaseXiTrv.h"
#include "domain/CorrectionsApresChargement.h"
#include "domain/CriteresExtraction.h"
#include "domain/NumerosCoursAnnulation.h"
#include "domain/TraitementsNettoyage.h"
#include "domain/VlmColon.h"
#include "domain/VlmEleve.h"
#include "domain/VlmGlobales.h"
#include "domain/VlmImportOrientations.h"
#include "domain/VlmPunition.h"
#include "domain/VlmSanction.h"
#include "foundation/ClasseFinalisable.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ObjetInterfacable.h"
#include "link/FermetureBaseDomaine.h"
#include "link/UtilisateurConnecteDomaine.h"
#include "storage/common/TraitementsExternesBase.h"

// Frees the catalogue at exit.
class TFinalisationCatalogueColonnes : public TClasseFinalisable {
  MK_CLASSE(TFinalisationCatalogueColonnes);

 public:
  static void Finaliser() { VlmColon::LibererCatalogue(); }
};

MK_DEFINIR_CLASSE(TFinalisationCatalogueColonnes, TClasseFinalisable, nullptr)

namespace {

// What the storage layer's bases call when they prepare a base in memory.
class TInitialisationBaseDomaine : public TObjetInterfacable, public IInitialisationBaseDomaine {
 public:
  TInitialisationBaseDomaine() : TObjetInterfacable(true) {}

  void SurInitialisationBaseXi(TBaseXi* ABaseXi) override {
    VlmGlobales::SurInitialisationBaseXi(dynamic_cast<TBaseXiTrv*>(ABaseXi));
  }
  void ReinitialiserOptionsAffichage() override { VlmGlobales::ReinitialiserOptionsAffichage(); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TInitialisationBaseDomaine, IInitialisationBaseDomaine>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// What the link's base-file manager calls when a base is closed or fails to
// open.
class TFermetureBaseDomaine : public TObjetInterfacable, public IFermetureBaseDomaine {
 public:
  TFermetureBaseDomaine() : TObjetInterfacable(true) {}

  void ReinitialiserCriteresPunitionsEtSanctions() override {
    VlmPunition::ReinitialiserCriteres();
    VlmSanction::ReinitialiserCriteres();
  }
  void ViderNumerosCoursDeBase(int32_t ANumeroBase) override {
    NumerosCoursAnnulation::ViderNumerosDeBase(ANumeroBase);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TFermetureBaseDomaine, IFermetureBaseDomaine>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// What the link's data module records at login: the ident of a login in
// modification is the current teacher's ident, the one of a login in
// restricted modification the current staff member's, which the rights
// tests of the current persons read.
class TUtilisateurConnecteDomaine : public TObjetInterfacable, public IUtilisateurConnecteDomaine {
 public:
  TUtilisateurConnecteDomaine() : TObjetInterfacable(true) {}

  void SetIdentUtilisateurConnecte(uint32_t AIdent) override { VlmEleve::SetIdentProfesseurCourant(AIdent); }
  void SetIdentUtilisateurConnecteRestreint(uint32_t AIdent) override { VlmEleve::SetIdentPersonnelCourant(AIdent); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TUtilisateurConnecteDomaine, IUtilisateurConnecteDomaine>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

}  // namespace

void DeclarerDomaine() {
  VlmColon::InitialiserCatalogue();
  TClasseFinalisable::EnregistrerFinalisation<TFinalisationCatalogueColonnes>();
  TSingletonDictionnaireExtensions::AjouterExtension(
      IInitialisationBaseDomaine::IID, IPtr<IInterface>((new TInitialisationBaseDomaine())->CommeInterface()));
  TSingletonDictionnaireExtensions::AjouterExtension(
      IFermetureBaseDomaine::IID, IPtr<IInterface>((new TFermetureBaseDomaine())->CommeInterface()));
  TSingletonDictionnaireExtensions::AjouterExtension(
      IUtilisateurConnecteDomaine::IID, IPtr<IInterface>((new TUtilisateurConnecteDomaine())->CommeInterface()));
  DeclarerOperationsNettoyage();
  CriteresExtraction::InitialiserAuDemarrage();
  CorrectionsApresChargement::Declarer();
  VlmImportOrientations::Declarer();
}
