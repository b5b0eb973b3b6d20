#include "storage/people/NetTableTrv_Coordonnees.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Departement.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/structure/TableTrv_Ville.h"

MK_COPIES_STOCKEES(TypeNetCoordonnees, TypeCoordonnees);

MK_DEFINIR_CLASSE(TNetCoordonnees, TNetXiTrv, nullptr)

namespace {

struct TypeNetTableTrv_CoordonneesTables {
  TXiClientServeur_* Villes = nullptr;
  TXiClientServeur_* Departements = nullptr;
  TXiClientServeur_* Pays = nullptr;
};

TypeNetTableTrv_CoordonneesTables NetTableTrv_CoordonneesTables(TNetXiTrv* ANetXi) {
  TypeNetTableTrv_CoordonneesTables tables;
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  if (base == nullptr) return tables;
  tables.Villes = base->XiVille();
  tables.Departements = base->XiDepartement();
  tables.Pays = base->XiPays();
  return tables;
}

}  // namespace

void TNetCoordonnees::ConvertirDepuisNet(const TypeNetCoordonnees& ANet, TypeCoordonnees& AArticle,
                                         IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeNetTableTrv_CoordonneesTables tables = NetTableTrv_CoordonneesTables(this);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroVille = IdentVersNumero(tables.Villes, ANet.IdentVille, false, 0, false, AErreur, GetXi());
  AArticle.NumeroDepartement =
      IdentVersNumero(tables.Departements, ANet.IdentDepartement, false, 0, false, AErreur, GetXi());
  AArticle.NumeroPays = IdentVersNumero(tables.Pays, ANet.IdentPays, false, 0, false, AErreur, GetXi());
  AArticle.TelephonePortable.Indicatif = ANet.TelephonePortable.Indicatif;
  AArticle.TelephonePortable.Numero = ANet.TelephonePortable.Numero;
  AArticle.Email = ANet.EMail;
  AArticle.EmailAutorise = ANet.EMailAutorise;
}

void TNetCoordonnees::ConvertirVersNet(const TypeCoordonnees& AArticle, TypeNetCoordonnees& ANet,
                                       IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  const TypeNetTableTrv_CoordonneesTables tables = NetTableTrv_CoordonneesTables(this);
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentVille = NumeroVersIdent(tables.Villes, AArticle.NumeroVille, false, 0, false, AErreur, GetXi());
  ANet.IdentDepartement =
      NumeroVersIdent(tables.Departements, AArticle.NumeroDepartement, false, 0, false, AErreur, GetXi());
  ANet.IdentPays = NumeroVersIdent(tables.Pays, AArticle.NumeroPays, false, 0, false, AErreur, GetXi());
  ANet.TelephonePortable.Indicatif = AArticle.TelephonePortable.Indicatif;
  ANet.TelephonePortable.Numero = AArticle.TelephonePortable.Numero;
  ANet.EMail = AArticle.Email;
  ANet.EMailAutorise = AArticle.EmailAutorise;
}

TNetXi* TInstanciateurCoordonnees::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  if (ANetBase == nullptr) return nullptr;
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), ClasseNetXi<TNetCoordonnees>(),
                                     TXiCoordonnees::StaticClass(), u"COORDONNEES",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
}
