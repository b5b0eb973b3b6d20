#include "storage/communication/NetTableCP_LettreEnvoyee.h"

#include "datacore/BaseXi.h"
#include "storage/common/TraductionReferences.h"
#include "tables/communication/TableCP_Entete.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/communication/TableCP_LettreType.h"

MK_COPIES_STOCKEES(TypeNetLettreEnvoyeeCP, TypeLettreEnvoyeeCP);

MK_DEFINIR_CLASSE(TNetLettreEnvoyeeCP, TNetXiCommunProduits, nullptr)

namespace {

template <class T>
T* NetLettreEnvoyeeCPTable(TBaseXi* ABaseXi) {
  return ABaseXi != nullptr ? static_cast<T*>(ABaseXi->GetTableHeritee(T::StaticClass())) : nullptr;
}

}  // namespace

TNetLettreEnvoyeeCP::TNetLettreEnvoyeeCP(TNetBase* ANetBase, TOpenArray<uint8_t> ANumerosVersion, const Chaine& ANom,
                                         TXiClientServeur_* ATable, TBaseXi* ABaseXi)
    : TNetXiCommunProduitsType(ANetBase, ANumerosVersion, ANom, ATable, ABaseXi),
      FFichiersExternes(NetLettreEnvoyeeCPTable<TXiFichierExterne>(ABaseXi)),
      FLettresTypes(NetLettreEnvoyeeCPTable<TXiLettreTypeCP>(ABaseXi)),
      FEntetes(NetLettreEnvoyeeCPTable<TXiEnteteCP>(ABaseXi)) {}

void TNetLettreEnvoyeeCP::ConvertirDepuisNet(const TypeNetLettreEnvoyeeCP& ANet, TypeLettreEnvoyeeCP& AArticle,
                                             IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TraduireIndividusVersArticle(ANet, AArticle, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroFichierExterne =
      IdentVersNumero(FFichiersExternes, ANet.IdentFichierExterne, true, 0, false, AErreur, GetXi());
  AArticle.NumeroLettreType = IdentVersNumero(FLettresTypes, ANet.IdentLettreType, false, 0, false, AErreur, GetXi());
  AArticle.NumeroEntete = IdentVersNumero(FEntetes, ANet.IdentEntete, false, 0, false, AErreur, GetXi());
}

void TNetLettreEnvoyeeCP::ConvertirVersNet(const TypeLettreEnvoyeeCP& AArticle, TypeNetLettreEnvoyeeCP& ANet,
                                           IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  ANet = TypeNetLettreEnvoyeeCP{};
  TraduireIndividusVersNet(AArticle, ANet, AErreur);
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentFichierExterne =
      NumeroVersIdent(FFichiersExternes, AArticle.NumeroFichierExterne, true, 0, false, AErreur, GetXi());
  ANet.IdentLettreType = NumeroVersIdent(FLettresTypes, AArticle.NumeroLettreType, false, 0, false, AErreur, GetXi());
  ANet.IdentEntete = NumeroVersIdent(FEntetes, AArticle.NumeroEntete, false, 0, false, AErreur, GetXi());
}
