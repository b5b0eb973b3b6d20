#include "storage/administrative-import/NetTableCP_RapportDImport.h"

#include "datacore/BaseXi.h"
#include "storage/common/TraductionReferences.h"
#include "tables/communication/TableCP_FichierExterne.h"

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
  AArticle.Ident = ANet.Ident;
  AArticle.Libelle = ANet.Libelle;
  AArticle.Date = ANet.Date;
  AArticle.Createur = ANet.Createur;
  AArticle.NumeroFichierExterne =
      IdentVersNumero(FTableFichiersExternes, ANet.IdentFichierExterne, true, 0, false, AErreur, GetXi());
  AArticle.ProduitsUtilisateurs = ANet.ProduitsUtilisateurs;
}

void TNetRapportDImport::ConvertirVersNet(const TypeRapportDImport& AArticle, TypeNetRapportDImport& ANet,
                                          IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  ANet.Ident = AArticle.Ident;
  ANet.Libelle = AArticle.Libelle;
  ANet.Date = AArticle.Date;
  ANet.Createur = AArticle.Createur;
  ANet.IdentFichierExterne =
      NumeroVersIdent(FTableFichiersExternes, AArticle.NumeroFichierExterne, true, 0, false, AErreur, GetXi());
  ANet.ProduitsUtilisateurs = AArticle.ProduitsUtilisateurs;
}
