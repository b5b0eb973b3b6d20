#pragma once
// The canteen's daily control rows: per day, the counts of each meal
// (registered, announced absentees, meals to prepare and served, with their
// extras), a lock per meal and the time the lock was recorded. Besides the
// plain setters, the counts of meals to prepare and served move by one when
// a pupil's meal absence is created or deleted. Plain registration, mask
// 10. The setters open no transaction; the meal of slots 0 to 6 is a
// Cardinal ordinal, and any value but lunch (0) or dinner (1) is refused
// before anything is read. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_ControleDemiPension.h"

class TServiceControleDemiPension final : public TServiceLocal, public IServiceControleDemiPension {
  MK_CLASSE(TServiceControleDemiPension);

 public:
  TServiceControleDemiPension(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // A blank row with the date, the time and, for the meal, its lock and
  // five counts; the announced absentees and the other meal keep the blank
  // row's values.
  void Creer(TDateTime ADate, TDateTime AHeure, bool AVerrouille, uint32_t AGenreRepas, uint32_t ANbrInscrits,
             uint32_t ANbrAPreparer, uint32_t ANbrAPreparerSup, uint32_t ANbrServis, uint32_t ANbrServisSup,
             uint32_t& ANumeroCree) override;
  // Five counts of the meal; the extra meals to prepare keep their value.
  void Modifier(uint32_t ANumeroControleDemiPension, uint32_t AGenreRepas, uint32_t ANbrInscrits, uint32_t ANbrAbsents,
                uint32_t ANbrAPreparer, uint32_t ANbrServis, uint32_t ANbrServisSup) override;
  void ModifierNombreRepasAPreparerDemiPension(uint32_t ANumeroControleDemiPension, uint32_t ANombre,
                                               uint32_t AGenreRepas) override;
  void ModifierNombreRepasAPreparerSupDemiPension(uint32_t ANumeroControleDemiPension, uint32_t ANombre,
                                                  uint32_t AGenreRepas) override;
  void ModifierNombreRepasServisDemiPension(uint32_t ANumeroControleDemiPension, uint32_t ANombre,
                                            uint32_t AGenreRepas) override;
  void ModifierNombreRepasServisSupDemiPension(uint32_t ANumeroControleDemiPension, uint32_t ANombre,
                                               uint32_t AGenreRepas) override;
  // The meal's lock and three counts, and the row's one time (which both
  // meals share), in one write.
  void ModifierVerrouillageDemiPension(uint32_t ANumeroControleDemiPension, bool AVerrouille, uint32_t AGenreRepas,
                                       TDateTime AHeure, uint32_t ANbrInscrits, uint32_t ANbrAPreparer,
                                       uint32_t ANbrServis) override;
  // A pupil's state set of the meal at ADate went from AOldSet to ANewSet:
  // on a day whose control counts that meal, an announced absence withdrawn
  // (added) gives one meal to prepare more (less) unless the meal is
  // locked, and an observed absence withdrawn (added) one meal served more
  // (less) whatever the lock; a count at 0 stays 0. In one transaction.
  void GererSurModificationGenreAbsenceRepasALaDate(const TypeGenreRepasEleve& AGenreRepas, TDateTime ADate,
                                                    const TypeSetEtatAbsenceRepas& AOldSet,
                                                    const TypeSetEtatAbsenceRepas& ANewSet) override;
  void Supprimer(uint32_t ANumeroControleDemiPension) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiControleDemiPension& Xi() const;
  void ModifierNombre(uint32_t ANumero, TypeTableauCardinalGenreRepasEleve TypeControleDemiPension::*AChamp,
                      uint32_t AGenreRepas, uint32_t ANombre);
};
