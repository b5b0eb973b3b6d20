#pragma once
// The annex-data manager of a base: a remote call made while the base works
// in simulation carries the 10 bytes "SIMULATION"; a call received with them
// runs inside a simulation transaction on the base, undone once the call is
// over, and a call received without annex bytes runs inside a transaction
// committed when it succeeds (rolled back when it fails, or when it ran
// inside an enclosing simulation). Any other annex bytes stop the call before
// it runs: "Le serveur a reçu des données dans un format inconnu".
//
// It crosses the link as an object with no data of its own: read back, it
// takes the base of the serialisation context ("BaseXi"). Main thread only.
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetSerialisable.h"

class TBaseXi;

class TGestionDonneesAnnexesBaseXi : public TObjetSerialisable, public IGestionDonneesAnnexes {
  MK_OBJET_SERIALISABLE(TGestionDonneesAnnexesBaseXi, TObjetSerialisable);

 public:
  // The virtual constructor: no base until one is read.
  explicit TGestionDonneesAnnexesBaseXi(bool ALiberationAuto = true);
  // Free-when-unreferenced; the base is not owned.
  explicit TGestionDonneesAnnexesBaseXi(TBaseXi* ABase);

  void GetDonneesAnnexes(TypeOctetsService& ADonnees) override;
  void DebuterAvecDonneesAnnexes(const TypeOctetsService& ADonnees, IPtr<ITransactionBase>& ATransaction) override;
  void TerminerAvecDonneesAnnexes(ITransactionBase* ATransaction, bool ASucces) override;

  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;

  TBaseXi* Base() const { return FBase; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TBaseXi* FBase = nullptr;
};
