#include "tables/settings/ParametresTrv_ExportNotanet.h"

#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "tables/common/RessourcesTablesReference.h"

MK_DEFINIR_CLASSE(TParametresExportNotanet, TParametresBase, nullptr)

TParametresExportNotanet::TParametresExportNotanet() { Initialiser(); }

void TParametresExportNotanet::Initialiser() {
  FOptionExportMMNonCalculees = PasDExport;
  FOptionExportMMFacultative = false;
}

void TParametresExportNotanet::ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) {
  switch (AOperation) {
    case cOperationOptionExportMMNonCalculees: {
      const uint32_t option = AParametres.GetCardinal(u"");
      if (option > ExportSouple)
        throw ERangeError(Format(LoadResString(rsExportNotanetOptionIncorrecte), {static_cast<long long>(option)}));
      SetOptionExportMMNonCalculees(static_cast<TypeOptionExportMMNonCalculees>(option));
      break;
    }
    case cOperationOptionExportMMFacultative:
      SetOptionExportMMFacultative(AParametres.GetBoolean(u""));
      break;
    default:
      // An operation of a newer program: nothing to do here.
      break;
  }
}

void TParametresExportNotanet::SetOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees AValeur) {
  uint32_t option = FOptionExportMMNonCalculees;
  if (option == AValeur) return;
  ChangerCardinal(option, AValeur, cOperationOptionExportMMNonCalculees);
  FOptionExportMMNonCalculees = AValeur;
}

void TParametresExportNotanet::SetOptionExportMMFacultative(Boolean AValeur) {
  ChangerBooleen(FOptionExportMMFacultative, AValeur, cOperationOptionExportMMFacultative);
}
