#pragma once
// What the verification layer does for a school base once its data have
// been read (storage's IVerificationsApresChargement): a credential that
// several persons share is split between them; the audience rows of
// web news items and events that name a deleted item, event or member are
// deleted when the file was written by a version older than 11.0.0.8 or its
// data are being converted, by the one-off correction of the audience table
// with its two checks. The object is registered in the extension registry
// at start. Main thread only.
#include <cstdint>
#include <memory>

#include "foundation/ObjetInterfacable.h"
#include "storage/common/TraitementsExternesBase.h"

class TDuplicateurAuthentifiant;
class TNetBase;
struct TypeVersion;

// The news audiences (TXiInternetRelationActualitePublic); class operations.
class TVerificateurInternetRelationActualitePublic {
 public:
  TVerificateurInternetRelationActualitePublic() = delete;
  // The accounts go under AErreurMere ("RÉSUMÉ CORRECTIONS" made when nil).
  // Nothing without a school base.
  static void TraitementApresChargementBase(const TypeVersion& AVersionLue, TNetBase* ANetBase,
                                            IPtr<IErreur>& AErreurMere);
};

// The event audiences (TXiInternetRelationEvenementPublic), the same way.
class TVerificateurInternetRelationEvenementPublic {
 public:
  TVerificateurInternetRelationEvenementPublic() = delete;
  static void TraitementApresChargementBase(const TypeVersion& AVersionLue, TNetBase* ANetBase,
                                            IPtr<IErreur>& AErreurMere);
};

class TVerificationsApresChargementTrv : public TObjetInterfacable, public IVerificationsApresChargement {
  MK_CLASSE(TVerificationsApresChargementTrv);

 public:
  TVerificationsApresChargementTrv();
  ~TVerificationsApresChargementTrv() override;

  // Splits the credential that several persons share (TDuplicateurAuthentifiant,
  // one for the object's life); the logins it could not carry over are
  // raised afterwards as one Exception naming the persons, never the logins.
  void DupliquerLAuthentifiant(uint32_t ANumeroAuthentifiant, TBaseXiTrv* ABaseXiTrv) override;
  void TraitementApresChargementActualitesPublic(const TypeVersion& AVersionLue, TNetBase* ANetBase,
                                                 IPtr<IErreur>& AErreurMere) override;
  void TraitementApresChargementEvenementsPublic(const TypeVersion& AVersionLue, TNetBase* ANetBase,
                                                 IPtr<IErreur>& AErreurMere) override;

  // Registers the object under IVerificationsApresChargement, and withdraws it.
  static void Enregistrer();
  static void Retirer();

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  std::unique_ptr<TDuplicateurAuthentifiant> FDuplicateur;
};
