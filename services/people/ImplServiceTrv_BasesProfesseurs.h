#pragma once
// The journal of the teachers' offline grade-book bases exchanged with a
// school base: one row per teacher, generation and exchange. Plain
// registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_BasesProfesseurs.h"

class TServiceBasesProfesseurs final : public TServiceLocal, public IServiceBasesProfesseurs {
  MK_CLASSE(TServiceBasesProfesseurs);

 public:
  TServiceBasesProfesseurs(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given.
  void CreerBaseTessarinProfesseurSurModele(TypeBasesProfesseurs& ABaseTessarinProfesseur,
                                            uint32_t& ANumeroCree) override;
  // The teacher must exist (0 refused: EExceptionArticleInexistant); a row
  // of the table's defaults gets the teacher, the generation, the way the
  // base travelled and, in the element of AGenreAction only, the counts,
  // the executor's name and the date.
  void CreerInfosBaseProf(uint32_t ANumeroProfesseur, uint32_t ANoGeneration, TypeVecteurBaseProfesseur AVecteur,
                          TypeGenreImportExport AGenreAction, uint32_t ANbDevoirs, uint32_t ANbNotes,
                          uint32_t ANbAppreciations, uint32_t ANbOrientationsEleve, const Chaine& ANomExecuteur,
                          TDateTime ADate, uint32_t& ANumeroCree) override;
  // The caller's record replaces the row, keeping the row's Ident (which
  // the record receives); a missing row raises EExceptionArticleInexistant.
  void ModifierInfosBaseProf(uint32_t ANumeroBasesProfesseurs, TypeBasesProfesseurs& ABaseTessarinProfesseur) override;
  // The row must exist; then it is deleted.
  void SupprimerInfosBaseProf(uint32_t ANumeroBasesProfesseurs) override;
  MK_OPERATIONS_GENEREES(TServiceBasesProfesseurs);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiBasesProfesseurs& Xi() const;
};
