#pragma once
// The reasons of the staff, class and room absences, a member of the
// reasons and natures family (ImplServiceTrv_MotifsEtNatures.h). The table
// forbids deleting its built-in reasons. A deletion takes the reason's
// absences with it, each on its own: one that cannot go leaves the reason
// named, the table then refuses to delete it, and the whole deletion is
// undone. Main thread only.
#include "services/interfaces/ServiceTrv_MotifAbsenceRessource.h"
#include "services/school-life/ImplServiceTrv_MotifsEtNatures.h"

class TXiMotifAbsenceRessource;

class TServiceMotifAbsenceRessource final : public TServiceMotifOuNature, public IServiceMotifAbsenceRessource {
  MK_CLASSE(TServiceMotifAbsenceRessource);

 public:
  TServiceMotifAbsenceRessource(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeMotifAbsenceRessource& AMotifAbsence, uint32_t& ANumeroCree) override;
  // The table's default row with the colour, the five statuses and the
  // label.
  void Creer(int32_t ACouleurMotif, const TypeTableauStatutsMotifs& AStatutMotif, const Chaine& ALibelle,
             uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceMotifAbsenceRessource);
  // The status of AGenre; a class's status goes to its groups and parts as
  // well.
  void ModifierStatutMotifDeGenre(uint32_t ANumeroMotifAbsenceRessource, TypeGenreRessource AGenre,
                                  TypeStatutMotif AStatutMotif) override;
  // Asks the table first (which lets every reason change).
  void ModifierLibelle(uint32_t ANumeroMotifAbsenceRessource, const Chaine& ALibelle) override;
  void Supprimer(uint32_t ANumeroMotifAbsenceRessource) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauMotifs, TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiMotifAbsenceRessource& Xi() const;
};
