#pragma once
// The specialities of the orientations. Plain registration, mask 10. A
// speciality belongs to an existing orientation; a deleted speciality's
// links to the options and to the establishments go with it, and the
// pupils' orientation wishes that named it are left with none. Main thread
// only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Specialite.h"

class TXiSpecialite;

class TServiceSpecialite final : public TServiceLocal, public IServiceSpecialite {
  MK_CLASSE(TServiceSpecialite);

 public:
  TServiceSpecialite(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given (the table checks it and gives the ident).
  void CreerSurModele(TypeSpecialite& ASpecialite, uint32_t& ANumeroCree) override;
  // The orientation must exist (0 refused); then the table's defaults with
  // the label and the orientation.
  void Creer(const Chaine& ALibelle, uint32_t ANumeroOrientation, uint32_t& ANumeroCree) override;
  // The caller's record written, given the stored row's ident first (which
  // the caller gets back).
  void Modifier(uint32_t ANumeroSpecialite, TypeSpecialite& ASpecialite) override;
  // The speciality must exist; in one transaction: each of its option
  // links, then each of its establishment links deleted by its service,
  // each orientation wish that names it rewritten without it by the wishes'
  // service, then the row deleted. Any failure undoes it all and goes on to
  // the caller.
  void Supprimer(uint32_t ANumeroSpecialite) override;
  MK_OPERATIONS_GENEREES(TServiceSpecialite);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiSpecialite& Xi() const;
};
