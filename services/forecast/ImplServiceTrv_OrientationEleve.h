#pragma once
// The pupils' orientation rows, stage by stage of the procedure. Plain
// registration, mask 10. None of its methods opens a transaction: the
// copy of a pupil's rows from one stage to the next keeps, under
// OOT_AnnulerSiErreur, what it did for the pupils before the failing one.
// Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_OrientationEleve.h"

class TXiOrientationEleve;

class TServiceOrientationEleve final : public TServiceLocal, public IServiceOrientationEleve {
  MK_CLASSE(TServiceOrientationEleve);

 public:
  TServiceOrientationEleve(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The caller's record created as given.
  void CreerSurModele(TypeOrientationEleve& AOrientationEleve, uint32_t& ANumeroCree) override;
  // The pupil must exist (0 refused); then the table's defaults with the
  // pupil, the stage, the rank and the origin.
  void Creer(uint32_t ANumeroEleve, TypeGenreOrientation AGenreOrientation, uint32_t AOrdre,
             TypeOrigineSaisieOrientation AOrigineSaisie, uint32_t& ANumeroCree) override;
  // The row (EExceptionArticleInexistant when there is none) takes every
  // field of the caller's record but the Ident; the caller's record is left
  // as it was.
  void Modifier(uint32_t ANumeroOrientationEleve, TypeOrientationEleve& AOrientationEleve) override;
  MK_OPERATIONS_GENEREES(TServiceOrientationEleve);
  // For each pupil, first to last, its rows of stage AType1 in rank order:
  // the j-th one's content (orientation, speciality, establishment, option,
  // comment, zone, opinion, origin and detailed opinion) copied into the
  // pupil's row of stage AType2 and rank j, created first when missing
  // (CreerSurModele), then written (Modifier). Rows of AType2 beyond the
  // count of AType1's are left alone. A modification partial result over
  // the pupils, without success count.
  IPtr<IResultat> ReporterOrientationTableauElevesDeType1VersType2(TOpenArray<uint32_t> ATableauEleves,
                                                                   TypeGenreOrientation AType1,
                                                                   TypeGenreOrientation AType2,
                                                                   TypeOptionOperationTableau AOption) override;
  // Checked as deletable, then deleted by the table: no cascade.
  void Supprimer(uint32_t ANumeroOrientationEleve) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiOrientationEleve& Xi() const;
  // The copy of one pupil's rows.
  void ReporterOrientationsDEleve(uint32_t ANumeroEleve, TypeGenreOrientation AType1, TypeGenreOrientation AType2);
};
