#pragma once
// The ENT's answer to the export of the people's identifiers: for each
// person the ENT knows, the identifier the school gave it ("IdViramel") and
// its login on the ENT's CAS server ("IdCas"). Each person found by that
// identifier gets the login through its own service (teachers, pupils,
// guardians, internship masters, inspectors, staff, in this order); the
// service keeps no table and no state. The answer comes from outside: it is
// refused whole above cTailleMaxReponse bytes and read with the program's
// XML layer, which fetches nothing, reads no DTD and expands no entity; the
// namespace of its elements is the ENT settings' (the default without
// them). The caller gets neither result nor error: an answer refused or a
// handling cut short, and each person whose login could not be stored, are
// journaled as warnings, never with the login itself. Plain registration,
// mask 10. Main thread only.
#include <cstddef>

#include "platform/Ressources.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_GestionExportDonneesVersENT.h"

// The journal's texts about an answer.
extern const TResourceString rsReponseENTTropVolumineuse;
extern const TResourceString rsReponseENTIllisible;
extern const TResourceString rsReponseENTInterrompueAvantGroupes;
extern const TResourceString rsReponseENTInterrompue;
extern const TResourceString rsReponseENTLoginCASNonEnregistre;
extern const TResourceString rsReponseENTLoginCASTropLong;

class TServiceGestionExportDonneesVersENT final : public TServiceLocal, public IServiceGestionExportDonneesVersENT {
  MK_CLASSE(TServiceGestionExportDonneesVersENT);

 public:
  // Room for some fifty thousand people: an answer above it is not read.
  static constexpr size_t cTailleMaxReponse = 8u * 1024u * 1024u;

  TServiceGestionExportDonneesVersENT(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void GererReponseRequetesENT(TOpenArray<uint8_t> AReponse) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};
