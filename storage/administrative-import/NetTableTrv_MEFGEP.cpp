#include "storage/administrative-import/NetTableTrv_MEFGEP.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "tables/administrative-import/TableTrv_MEFStat4GEP.h"

MK_COPIES_STOCKEES(TypeNetMEFGEP, TypeMEFGEP);

MK_DEFINIR_CLASSE(TNetMEFGEP, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMEFGEPTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMEFGEPQELAvant1600, TNetXiTrv, nullptr)

namespace {

TXiMEFStat4GEP* NetTableTrv_MEFGEPStat4(TNetXiTrv* ANetXi) {
  return static_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv())->XiMEFStat4GEP();
}

template <class T>
Chaine NetTableTrv_MEFGEPCourte(const void* ARecord, size_t AOffset) {
  return LireNonAligne<T>(static_cast<const uint8_t*>(ARecord) + AOffset).EnChaine();
}

// The five texts and the count of the two older records, which share their
// first seven fields.
template <class S>
void NetTableTrv_MEFGEPAncien(const S& ANet, TypeMEFGEP& AArticle) {
  AArticle.Ident = ANet.Ident;
  AArticle.Matricule = NetTableTrv_MEFGEPCourte<TypeChaineCourte11>(&ANet, offsetof(S, Matricule));
  AArticle.Code = NetTableTrv_MEFGEPCourte<TypeChaineCourte6>(&ANet, offsetof(S, Code));
  AArticle.Code2 = NetTableTrv_MEFGEPCourte<TypeChaineCourte5>(&ANet, offsetof(S, Code2));
  AArticle.Libelle = NetTableTrv_MEFGEPCourte<TypeChaineCourte6>(&ANet, offsetof(S, Libelle));
  AArticle.LibelleLong = NetTableTrv_MEFGEPCourte<TypeChaineCourte40>(&ANet, offsetof(S, LibelleLong));
  AArticle.Effectif = ANet.Effectif;
}

}  // namespace

void TNetMEFGEP::ConvertirDepuisNet(const TypeNetMEFGEP& ANet, TypeMEFGEP& AArticle, IPtr<IResultat>& AErreur,
                                    uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroMEFStat4 =
      IdentVersNumero(NetTableTrv_MEFGEPStat4(this), ANet.IdentMEFStat4, false, 0, false, AErreur, GetXi());
}

void TNetMEFGEP::ConvertirVersNet(const TypeMEFGEP& AArticle, TypeNetMEFGEP& ANet, IPtr<IResultat>& AErreur,
                                  uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentMEFStat4 =
      NumeroVersIdent(NetTableTrv_MEFGEPStat4(this), AArticle.NumeroMEFStat4, false, 0, false, AErreur, GetXi());
}

void TNetMEFGEPTrvAvant2000::ConvertirDepuisNet(const TypeNetMEFGEPTrvAvant2000& ANet, TypeMEFGEP& AArticle,
                                                IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_MEFGEPAncien(ANet, AArticle);
  AArticle.NumeroMEFStat4 =
      IdentVersNumero(NetTableTrv_MEFGEPStat4(this), ANet.IdentMEFStat4, false, 0, false, AErreur, GetXi());
}

void TNetMEFGEPQELAvant1600::ConvertirDepuisNet(const TypeNetMEFGEPAvant1600& ANet, TypeMEFGEP& AArticle,
                                                IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_MEFGEPAncien(ANet, AArticle);
  const Chaine code =
      NetTableTrv_MEFGEPCourte<TypeChaineCourte4>(&ANet, offsetof(TypeNetMEFGEPAvant1600, CodeMEFStat4));
  TXiMEFStat4GEP* stat4 = NetTableTrv_MEFGEPStat4(this);
  uint32_t numero = 0;
  if (stat4 == nullptr || !stat4->TryNumeroDeCode(code, numero)) numero = 0;
  AArticle.NumeroMEFStat4 = numero;
  if (numero == 0 && !code.empty()) AjouterErreurConversionLecture(AErreur, LoadResString(rsStockageCodeMEFStat4Inexistant));
}

TNetXi* TInstanciateurMEFGEP::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ClasseNetXi<TNetMEFGEP>();
  if (Produit(ANetBase) == PMK_QEL && VersionInferieure(ANetBase, {16}))
    classe = ClasseNetXi<TNetMEFGEPQELAvant1600>();
  else if (VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetMEFGEPTrvAvant2000>();
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe, TXiMEFGEP::StaticClass(),
                                     u"MEFGEP", VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}
