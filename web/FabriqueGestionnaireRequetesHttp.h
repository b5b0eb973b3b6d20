#pragma once
// TFabriqueGestionnaireRequetesHttp: what the server's base instanciator
// asks for each base it loads: the registry of the base's named requests,
// over the application's published-files manager, with the requests the
// web server's options declare at that moment. Registered by the
// application under IFabriqueGestionnaireRequetesHttp while the space
// server exists. Main thread only.
#include "foundation/ObjetInterfacable.h"
#include "domain/FabriquesBaseServeurHttp.h"

class TGestionnaireFichiersPubliesRurovEra;

class TFabriqueGestionnaireRequetesHttp : public TObjetInterfacable, public IFabriqueGestionnaireRequetesHttp {
  MK_CLASSE(TFabriqueGestionnaireRequetesHttp);

 public:
  // Freed with its last reference; the manager is not owned and may be nil.
  explicit TFabriqueGestionnaireRequetesHttp(TGestionnaireFichiersPubliesRurovEra* AFichiersPublies);

  // Nil for a base that is not the product's.
  TObject* CreerGestionnaireRequetesHttp(TBaseXi* ABaseXi) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TGestionnaireFichiersPubliesRurovEra* FFichiersPublies;
};
