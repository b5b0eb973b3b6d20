#include "datacore/NetXiTrv.h"

#include <algorithm>
#include <cstdint>

#include "datacore/BaseXiTrv.h"
#include "datacore/I_FormatterTessarinAncien.h"
#include "datacore/NetDatabaseFormatter.h"
#include "datacore/NetXiMultiFichierFormatter.h"
#include "datacore/RessourcesDatacore.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "platform/Flux.h"
#include "platform/Format.h"

namespace {

// Refuses, before the stored table is made, a base object that is not a
// school base object.
TBaseXi* BaseXiTrvVerifiee(TBaseXi* ABaseXi) {
  TranstyperObjet<TBaseXiTrv_Base>(ABaseXi);
  return ABaseXi;
}

}  // namespace

MK_DEFINIR_CLASSE(TNetXiTrv, TNetXiCommunProduits, nullptr)

TNetXiTrv::TNetXiTrv(TNetBase* ANetBase, TOpenArray<uint8_t> ANumerosVersion, const Chaine& ANom,
                     TXiClientServeur_* ATable, TBaseXi* ABaseXi)
    : TNetXiCommunProduits(ANetBase, ANumerosVersion, ANom, ATable, BaseXiTrvVerifiee(ABaseXi)),
      FBaseXiTrv(static_cast<TBaseXiTrv_Base*>(ABaseXi)) {}

void TNetXiTrv::LireEntete(IFormatter* AFormatter, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  if (AFormatter == nullptr) return;
  if (Supports<INetFormatterMonoFichier>(AFormatter)) {
    TNetXiCommunProduits::LireEntete(AFormatter, AErreur);
    return;
  }
  if (const IPtr<IFormatterTessarinAncien> tessarin = Supports<IFormatterTessarinAncien>(AFormatter)) {
    SetNbArticlesAnnonces(tessarin->NombreArticles(FNom));
    return;
  }
  if (Supports<INetXiMultiFichierAvecEnteteEtCompteur>(AFormatter)) {
    uint32_t dernierIdent = 0;
    bool lu = false;
    try {
      lu = AFormatter->ReadLongWord(dernierIdent) > 0;
    } catch (const Exception&) {
      // Reported below with the table's name.
    }
    if (!lu)
      throw EExceptionLectureStream(
          IPtr<IResultat>(new TErreur(Format(LoadResString(rsErreurLectureEnteteDonnee), {FNom}))));
    if (FXi != nullptr) FXi->SetDernierIdent(dernierIdent);
    CompterStockesDepuis(AFormatter, AFormatter->GetStream()->GetPosition() + TailleStocke());
    return;
  }
  CompterStockesDepuis(AFormatter, TailleStocke());
}

void TNetXiTrv::CompterStockesDepuis(IFormatter* AFormatter, int64_t APosition) {
  TStream* flux = AFormatter->GetStream();
  const int64_t taille = flux->GetSize();
  const int64_t tailleStocke = TailleStocke();
  // A file shorter than its skipped record holds no record: nothing is read.
  const int64_t position = std::min(APosition, taille);
  flux->SetPosition(position);
  const int64_t nombre = tailleStocke > 0 ? (taille - position) / tailleStocke : 0;
  SetNbArticlesAnnonces(static_cast<uint32_t>(std::min<int64_t>(nombre, UINT32_MAX)));
}
