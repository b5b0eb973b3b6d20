#pragma once
// TParametresExportNotanet: the options of the export of exam results to
// NOTANET (stored group "EXP"). Setters are numbered operations replayed by
// a peer (format-operations-examens-statistiques.md). Owned by the school
// base object; main thread only.
#include <cstdint>

#include "foundation/ParametresBase.h"
#include "platform/Boolean.h"
#include "platform/TypeInfo.h"

// What the export does with averages that were not computed.
enum TypeOptionExportMMNonCalculees : uint8_t { PasDExport, ExportObligatoire, ExportSouple };
MK_TYPEINFO_ENUMERATION(TypeOptionExportMMNonCalculees, u"PasDExport", u"ExportObligatoire", u"ExportSouple");

class TParametresExportNotanet : public TParametresBase {
  MK_CLASSE(TParametresExportNotanet);

 public:
  static constexpr uint32_t cOperationOptionExportMMNonCalculees = 0;
  static constexpr uint32_t cOperationOptionExportMMFacultative = 1;

  TParametresExportNotanet();

  // PasDExport and False, without recording.
  void Initialiser() override;
  // Operations 0 and 1, their value required ("Nom de paramètres inconnu");
  // an ordinal outside the enumeration raises ERangeError; other numbers are
  // ignored.
  void ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

  void SetOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees AValeur);
  void SetOptionExportMMFacultative(Boolean AValeur);

  TypeOptionExportMMNonCalculees GetOptionExportMMNonCalculees() const { return FOptionExportMMNonCalculees; }
  bool GetOptionExportMMFacultative() const { return FOptionExportMMFacultative; }

 private:
  TypeOptionExportMMNonCalculees FOptionExportMMNonCalculees = PasDExport;
  Boolean FOptionExportMMFacultative;
};
