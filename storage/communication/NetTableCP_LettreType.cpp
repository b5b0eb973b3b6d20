#include "storage/communication/NetTableCP_LettreType.h"

#include "datacore/BaseXi.h"
#include "storage/common/TraductionReferences.h"
#include "tables/communication/TableCP_Entete.h"
#include "tables/communication/TableCP_FichierExterne.h"

MK_COPIES_STOCKEES(TypeNetLettreTypeCP, TypeLettreTypeCP);

MK_DEFINIR_CLASSE(TNetLettreTypeCP, TNetXiCommunProduits, nullptr)

TNetLettreTypeCP::TNetLettreTypeCP(TNetBase* ANetBase, TOpenArray<uint8_t> ANumerosVersion, const Chaine& ANom,
                                   TXiClientServeur_* ATable, TBaseXi* ABaseXi)
    : TNetXiCommunProduitsType(ANetBase, ANumerosVersion, ANom, ATable, ABaseXi),
      FFichiersExternes(ABaseXi != nullptr
                            ? static_cast<TXiFichierExterne*>(ABaseXi->GetTableHeritee(TXiFichierExterne::StaticClass()))
                            : nullptr),
      FEntetes(ABaseXi != nullptr
                   ? static_cast<TXiEnteteCP*>(ABaseXi->GetTableHeritee(TXiEnteteCP::StaticClass()))
                   : nullptr) {}

void TNetLettreTypeCP::ConvertirDepuisNet(const TypeNetLettreTypeCP& ANet, TypeLettreTypeCP& AArticle,
                                          IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroFichierExterne =
      IdentVersNumero(FFichiersExternes, ANet.IdentFichierExterne, true, 0, false, AErreur, GetXi());
  AArticle.EstExtrait = true;
  AArticle.NumeroEntete = IdentVersNumero(FEntetes, ANet.IdentEntete, false, 0, false, AErreur, GetXi());
}

void TNetLettreTypeCP::ConvertirVersNet(const TypeLettreTypeCP& AArticle, TypeNetLettreTypeCP& ANet,
                                        IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  ANet = TypeNetLettreTypeCP{};
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentFichierExterne =
      NumeroVersIdent(FFichiersExternes, AArticle.NumeroFichierExterne, true, 0, false, AErreur, GetXi());
  ANet.IdentEntete = NumeroVersIdent(FEntetes, AArticle.NumeroEntete, false, 0, false, AErreur, GetXi());
}
