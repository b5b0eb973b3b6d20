#include "storage/common/ValeurEnumerationStockee.h"

#include "datacore/NetXi.h"
#include "platform/Format.h"
#include "storage/common/RessourcesStockage.h"

uint8_t ValeurEnumerationStockee(TNetXi* ANetXi, IPtr<IResultat>& AErreur, uint8_t AValeur, uint8_t ANombreValeurs,
                                 const Chaine& AChamp) {
  if (AValeur < ANombreValeurs) return AValeur;
  if (ANetXi != nullptr)
    ANetXi->AjouterErreurConversionLecture(
        AErreur, Format(LoadResString(rsStockageValeurEnumerationInconnue), {static_cast<int32_t>(AValeur), AChamp}));
  return 0;
}
