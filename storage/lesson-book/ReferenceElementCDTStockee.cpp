#include "storage/lesson-book/ReferenceElementCDTStockee.h"

#include "datacore/BaseXi.h"
#include "datacore/NetXiTrv.h"
#include "datacore/Referencement.h"
#include "platform/Ressources.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "tables/lesson-book/Type_GenreElementCDT.h"

namespace ReferenceElementCDTStockee {

namespace {

// The genres the program knows: a lesson content and a homework.
constexpr uint8_t kReferenceElementCDTNombreGenres = 2;

TXiClientServeur_* ReferenceElementCDTTable(TNetXiTrv* ANetXi, uint8_t AGenre) {
  TBaseXi* base = ANetXi->GetBaseXi();
  if (base == nullptr || base->AssocParGenreValeurEtTable() == nullptr) return nullptr;
  return base->AssocParGenreValeurEtTable()->TableDuGenre(&TypeInfo_TypeGenreElementCDT, static_cast<int64_t>(AGenre));
}

}  // namespace

uint32_t IdentVersNumeroElement(TNetXiTrv* ANetXi, uint8_t AGenre, uint32_t AIdent, IPtr<IResultat>& AErreur) {
  if (AGenre >= kReferenceElementCDTNombreGenres) {
    ANetXi->AjouterErreurConversionLecture(AErreur, LoadResString(rsStockageElementCDTInexistant));
    return 0;
  }
  return IdentVersNumero(ReferenceElementCDTTable(ANetXi, AGenre), AIdent, true, 0, false, AErreur, ANetXi->GetXi());
}

uint32_t NumeroVersIdentElement(TNetXiTrv* ANetXi, uint8_t AGenre, uint32_t ANumero, IPtr<IResultat>& AErreur) {
  if (AGenre >= kReferenceElementCDTNombreGenres) {
    ANetXi->AjouterErreurConversionEcriture(AErreur, LoadResString(rsStockageElementCDTInexistant));
    return 0;
  }
  return NumeroVersIdent(ReferenceElementCDTTable(ANetXi, AGenre), ANumero, true, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace ReferenceElementCDTStockee
