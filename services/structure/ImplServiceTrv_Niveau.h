#pragma once
// The levels (school years). Plain registration, mask 10. Creations and
// changes are thin; the deletion of a level leaves the classes, groups,
// forecast classes and courses, training modules and forecast structures of
// that level without a level, and deletes the rows that only make sense
// with it (its meta-subject, orientation, marking-period and teacher links,
// annual appreciations, history rows, historical evaluations and
// progressions), all through their services, in one transaction. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Niveau.h"

class TXiNiveau;

class TServiceNiveau final : public TServiceLocal, public IServiceNiveau {
  MK_CLASSE(TServiceNiveau);

 public:
  TServiceNiveau(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as it is.
  void CreerSurModele(TypeNiveau& ANiveau, uint32_t& ANumeroCree) override;
  // The table's defaults with the label, created.
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  // The stored row's Ident copied into the caller's record, which then
  // replaces the row; no modifiability check. A number that designates no
  // row (0 among them) raises EExceptionArticleInexistant.
  void Modifier(uint32_t ANumeroNiveau, TypeNiveau& ANiveau) override;
  MK_OPERATIONS_GENEREES(TServiceNiveau);
  // The level checked as deletable, then in one transaction what uses it
  // detached or deleted (see the header's note), then the row deleted.
  void Supprimer(uint32_t ANumeroNiveau) override;
  // Supprimer on each level, each deleted one counted; only an EResultat is
  // handed to the partial result under AOption: any other exception leaves
  // at once, the levels already deleted staying deleted.
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauNiveaux, TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiNiveau& Xi() const;
};
