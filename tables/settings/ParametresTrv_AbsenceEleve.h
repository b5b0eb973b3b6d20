#pragma once
// TParametresAbsenceEleve: the settings of pupils' absences (stored group
// "ABS"): how half-days are counted, the letter and SMS templates used for
// absences and lateness without a known reason, the default lateness and
// what teachers may do.
//
// Every setter is a numbered operation of the block (compare, announce to the
// persistence, store, record unless recording is off); ExecuterOperation
// replays the operations a peer recorded. The numbers and keys are shared
// with the main server (format-operations-absence-calculateur.md). Owned by
// the school base object; main thread only.
#include <cstdint>

#include "foundation/ParametresBase.h"
#include "platform/Boolean.h"

// The article numbers of the templates used when the reason of an absence or
// a lateness is not known (0 = none), set in one operation.
struct TypeModelesMotifInconnu {
  uint32_t LettreTypeAbsenceDeMotifInconnu = 0;
  uint32_t LettreTypeRetardDeMotifInconnu = 0;
  uint32_t SMSTypeAbsenceDeMotifInconnu = 0;
  uint32_t SMSTypeRetardDeMotifInconnu = 0;
};

class TParametresAbsenceEleve : public TParametresBase {
  MK_CLASSE(TParametresAbsenceEleve);

 public:
  static constexpr uint32_t cOperationDemiJourneeBruteBulletin = 0;
  static constexpr uint32_t cOperationReglementAbsenceAuto = 1;
  static constexpr uint32_t cOperationModelesMotifInconnu = 2;
  static constexpr uint32_t cOperationPriseEnCompteCoursCalculDansDJ = 3;
  static constexpr uint32_t cOperationSaisieAbsOuverteAutorisee = 4;
  static constexpr uint32_t cOperationDureeRetardDefaut = 5;
  static constexpr uint32_t cOperationAutorisationProfASupprimerAbsenceVS = 6;
  static constexpr uint32_t cOperationSaisieAbsDElevesEnStageAutorise = 7;
  static constexpr uint32_t cOperationPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ = 8;

  // A new block holds the defaults.
  TParametresAbsenceEleve();

  // Raw half-days on report cards, no template, lateness of 5, everything
  // else off; nothing is recorded.
  void Initialiser() override;
  // Operations 0 to 8 through their setters; other numbers are ignored.
  // Single values are required ("Nom de paramètres inconnu"); operation 2
  // changes only the templates whose keys are present.
  void ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

  void SetDemiJourneeBruteBulletin(Boolean AValeur);
  void SetReglementAbsenceAuto(Boolean AValeur);
  // Records the changed ones of "LTA", "LTR", "STA", "STR".
  void SetModelesMotifInconnu(const TypeModelesMotifInconnu& AModeles);
  void SetPriseEnCompteCoursCalculDansDJ(Boolean AValeur);
  void SetSaisieAbsOuverteAutorisee(Boolean AValeur);
  void SetDureeRetardDefaut(uint32_t AValeur);
  void SetAutorisationProfASupprimerAbsenceVS(Boolean AValeur);
  void SetSaisieAbsDElevesEnStageAutorise(Boolean AValeur);
  void SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(Boolean AValeur);

  bool GetDemiJourneeBruteBulletin() const { return FDemiJourneeBruteBulletin; }
  bool GetReglementAbsenceAuto() const { return FReglementAbsenceAuto; }
  const TypeModelesMotifInconnu& GetModelesMotifInconnu() const { return FModelesMotifInconnu; }
  uint32_t GetLettreTypeAbsenceDeMotifInconnu() const { return FModelesMotifInconnu.LettreTypeAbsenceDeMotifInconnu; }
  uint32_t GetLettreTypeRetardDeMotifInconnu() const { return FModelesMotifInconnu.LettreTypeRetardDeMotifInconnu; }
  uint32_t GetSMSTypeAbsenceDeMotifInconnu() const { return FModelesMotifInconnu.SMSTypeAbsenceDeMotifInconnu; }
  uint32_t GetSMSTypeRetardDeMotifInconnu() const { return FModelesMotifInconnu.SMSTypeRetardDeMotifInconnu; }
  bool GetPriseEnCompteCoursCalculDansDJ() const { return FPriseEnCompteCoursCalculDansDJ; }
  bool GetSaisieAbsOuverteAutorisee() const { return FSaisieAbsOuverteAutorisee; }
  uint32_t GetDureeRetardDefaut() const { return FDureeRetardDefaut; }
  bool GetAutorisationProfASupprimerAbsenceVS() const { return FAutorisationProfASupprimerAbsenceVS; }
  bool GetSaisieAbsDElevesEnStageAutorise() const { return FSaisieAbsDElevesEnStageAutorise; }
  // The setting while the program option
  // EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences is on; True while it
  // is off (absences of pupils on internship then always count).
  bool GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ() const;
  // The stored setting, whatever the program option.
  bool GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJEnregistree() const {
    return FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ;
  }

 private:
  Boolean FDemiJourneeBruteBulletin;
  Boolean FReglementAbsenceAuto;
  TypeModelesMotifInconnu FModelesMotifInconnu;
  Boolean FPriseEnCompteCoursCalculDansDJ;
  Boolean FSaisieAbsOuverteAutorisee;
  uint32_t FDureeRetardDefaut = 0;
  Boolean FAutorisationProfASupprimerAbsenceVS;
  Boolean FSaisieAbsDElevesEnStageAutorise;
  Boolean FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ;
};
