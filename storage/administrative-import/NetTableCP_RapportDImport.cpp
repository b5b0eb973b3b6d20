#include "storage/administrative-import/NetTableCP_RapportDImport.h"

#include "datacore/BaseXi.h"
#include "storage/common/TraductionReferences.h"
#include "tables/communication/TableCP_FichierExterne.h"

MK_COPIES_STOCKEES(TypeNetRapportDImport, TypeRapportDImport);

MK_DEFINIR_CLASSE(TNetRapportDImport, TNetXiCommunProduits, nullptr)

TNetRapportDImport::TNetRapportDImport(TNetBase* ANetBase, TOpenArray<uint8_t> ANumerosVersion, const Chaine& ANom,
                                       TXiClientServeur_* ATable, TBaseXi* ABaseXi)
    : TNetXiCommunProduitsType(ANetBase, ANumerosVersion, ANom, ATable, ABaseXi),
      FTableFichiersExternes(ABaseXi != nullptr
                                 ? dynamic_cast<TXiFichierExterne*>(ABaseXi->GetTable(TXiFichierExterne::StaticClass()))
                                 : nullptr) {}

void TNetRapportDImport::ConvertirDepuisNet(const TypeNetRapportDImport& ANet, TypeRapportDImport& AArticle,
                                            IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroFichierExterne =
      IdentVersNumero(FTableFichiersExternes, ANet.IdentFichierExterne, true, 0, false, AErreur, GetXi());
}

void TNetRapportDImport::ConvertirVersNet(const TypeRapportDImport& AArticle, TypeNetRapportDImport& ANet,
                                          IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentFichierExterne =
      NumeroVersIdent(FTableFichiersExternes, AArticle.NumeroFichierExterne, true, 0, false, AErreur, GetXi());
}
