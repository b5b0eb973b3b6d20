#pragma once
// TParametresImpression: the parameter block of the printing options of
// report cards and statements of marks (stored group "IMP"): whether the
// general average is printed, the warning on long print jobs, and when a
// service or sub-service line is printed on each document.
//
// Every setter is a numbered operation of the block (compare, announce to
// the persistence, store, record unless recording is off); ExecuterOperation
// replays the operations a peer recorded. The numbers and keys are shared
// with the main server (format-operations-impression.md). Owned by the school
// base object; main thread only.
#include <cstdint>

#include "foundation/ParametresBase.h"
#include "tables/settings/Type_ConfigurationImpressionServiceBulletin.h"
#include "tables/settings/Type_ConfigurationImpressionServiceReleve.h"

// The service lines of the statement of marks, set in one operation.
struct TypeParamImpServicesReleve {
  Boolean ImprimerAnnotationReleve;
  TypeOptionsImpressionServiceReleve OptionsServiceReleve;
  TypeOptionsImpressionServiceReleve OptionsSousServiceReleve;
};

// The service lines of the report card, set in one operation.
struct TypeParamImpBulletin {
  Boolean ImprimerAnnotationBulletin;
  TypeOptionsImpressionServiceBulletin OptionsServiceBulletin;
  TypeOptionsImpressionServiceBulletin OptionsSousServiceBulletin;
};

class TParametresImpression : public TParametresBase {
  MK_CLASSE(TParametresImpression);

 public:
  static constexpr uint32_t cOperationImprimerMoyenneGenerale = 0;
  static constexpr uint32_t cOperationImpressionAlarmeSurNombrePages = 1;
  static constexpr uint32_t cOperationImpressionSeuilAlarmeSurNombrePages = 2;
  static constexpr uint32_t cOperationParamImpServicesReleve = 3;
  static constexpr uint32_t cOperationParamImpBulletin = 4;

  // A new block holds the defaults.
  TParametresImpression();

  // General average printed, no warning (threshold 100 pages), every option
  // of both documents, annotations printed. Nothing is recorded.
  void Initialiser() override;
  // Operations 0 to 4 through their setters; other numbers are ignored.
  // Operations 0 to 2 need their value ("Nom de paramètres inconnu"); 3 and
  // 4 change only the values whose keys are present.
  void ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

  void SetImprimerMoyenneGenerale(Boolean AValeur);
  void SetImpressionAlarmeSurNombrePages(Boolean AValeur);
  void SetImpressionSeuilAlarmeSurNombrePages(uint32_t AValeur);
  // Records only what changed: "RIA" (annotation), "ROIS" and "ROISS" (the
  // images of the service and sub-service options).
  void SetParamImpServicesReleve(const TypeParamImpServicesReleve& AParam);
  // Records only what changed: "BIA", "BOIS" and "BOISS".
  void SetParamImpBulletin(const TypeParamImpBulletin& AParam);

  bool GetImprimerMoyenneGenerale() const { return FImprimerMoyenneGenerale; }
  bool GetImpressionAlarmeSurNombrePages() const { return FImpressionAlarmeSurNombrePages; }
  uint32_t GetImpressionSeuilAlarmeSurNombrePages() const { return FImpressionSeuilAlarmeSurNombrePages; }
  TypeParamImpServicesReleve GetParamImpServicesReleve() const;
  TypeParamImpBulletin GetParamImpBulletin() const;
  const TypeOptionsImpressionServiceReleve& GetOptionsServiceReleve() const { return FOptionsServiceReleve; }
  const TypeOptionsImpressionServiceReleve& GetOptionsSousServiceReleve() const { return FOptionsSousServiceReleve; }
  bool GetImprimerAnnotationReleve() const { return FImprimerAnnotationReleve; }
  const TypeOptionsImpressionServiceBulletin& GetOptionsServiceBulletin() const { return FOptionsServiceBulletin; }
  const TypeOptionsImpressionServiceBulletin& GetOptionsSousServiceBulletin() const {
    return FOptionsSousServiceBulletin;
  }
  bool GetImprimerAnnotationBulletin() const { return FImprimerAnnotationBulletin; }

 private:
  Boolean FImprimerMoyenneGenerale;
  Boolean FImpressionAlarmeSurNombrePages;
  uint32_t FImpressionSeuilAlarmeSurNombrePages = 0;
  TypeOptionsImpressionServiceReleve FOptionsServiceReleve;
  TypeOptionsImpressionServiceReleve FOptionsSousServiceReleve;
  Boolean FImprimerAnnotationReleve;
  TypeOptionsImpressionServiceBulletin FOptionsServiceBulletin;
  TypeOptionsImpressionServiceBulletin FOptionsSousServiceBulletin;
  Boolean FImprimerAnnotationBulletin;
};
