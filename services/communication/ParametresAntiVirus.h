#pragma once
// The anti-virus scan's settings in the program's parameter file, the group
//   PARAMETRESANTIVIRUS   ACTIF ("1": scan), ADRESSE (the ICAP server's IPv4
//                         address), PORT (1344 when empty), TYPECLIENT (the
//                         User-Agent sent; the default set's when empty),
//                         NOM (the server's display name, may be empty),
//                         DELAI (the seconds each step of the exchange may
//                         take, 1 to 300; 3 when empty or not valid, which
//                         is reported as a configuration incident);
// read when the provider is created (the parameter file only), never written.
// Scanning is off without the group, without ACTIF "1", or when the address
// or the port is not valid (reported as a configuration incident). The
// program registers the provider at start as the scan's parameter provider.
// Main thread only.
#include "foundation/I_PersistanceParametresApplicatif.h"
#include "foundation/ObjetInterfacable.h"
#include "services/communication/I_FournisseurParametresSse.h"

class TParametresAntiVirus : public TObjetInterfacable, public IFournisseurParametresSse {
  MK_CLASSE(TParametresAntiVirus);

 public:
  // Free-when-unreferenced; APersistance may be nil (scanning off).
  explicit TParametresAntiVirus(IPersistanceParametresApplicatif* APersistance);

  TypeParametresSse GetParametresSse() override { return FParametres; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  void Lire(IPersistanceParametresApplicatif& APersistance);

  TypeParametresSse FParametres = C_ParametresSseParDefaut;
};
