#pragma once
// The course modalities of a school base. Plain registration, mask 10. The
// two built-in rows (the empty modality and the general-course modality
// "CG") can be neither modified nor deleted; a deleted modality's courses
// move to the general-course one. TraiterCorrespondances matches the
// modalities with those of the administrative import. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Modalite.h"

class TXiModalite;

class TServiceModalite final : public TServiceLocal, public IServiceModalite {
  MK_CLASSE(TServiceModalite);

 public:
  TServiceModalite(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeModalite& AModalite, uint32_t& ANumeroCree) override;
  // The table's defaults with the four fields.
  void Creer(uint32_t ANumeroModaliteGEP, TypeOrigineCreationModalite AOrigineCreation, const Chaine& ACode,
             const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  // The modality must exist (0 refused), the import modality too (0
  // allowed); no modifiability check: the built-in rows are matched too.
  void ModifierModaliteGEP(uint32_t ANumeroModalite, uint32_t ANumeroModaliteGEP) override;
  MK_OPERATIONS_GENEREES(TServiceModalite);
  // In one transaction: each modality but the empty one whose import
  // modality does not bear its code (ignoring case) gets the import
  // modality of its code, or else the one coded "CG", or else none; the
  // import modalities so used are marked processed; then each import
  // modality not yet processed is given to the modality of its code that
  // has none, or makes a new modality, and is marked processed.
  void TraiterCorrespondances() override;
  // The deletability check, then in one transaction: the modality's courses
  // moved to the general-course modality over the whole year (the course
  // service's refusals are not examined), then the row.
  void Supprimer(uint32_t ANumeroModalite) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiModalite& Xi() const;
};
