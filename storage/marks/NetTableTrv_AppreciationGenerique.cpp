#include "storage/marks/NetTableTrv_AppreciationGenerique.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/marks/NetTableTrv_Appreciation.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_FamilleGenerique.h"

MK_COPIES_STOCKEES(TypeNetAppreciationGenerique, TypeAppreciationGenerique);

MK_DEFINIR_CLASSE(TNetAppreciationGenerique, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAppreciationGeneriqueVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetAppreciationGenerique::ConvertirDepuisNet(const TypeNetAppreciationGenerique& ANet,
                                                   TypeAppreciationGenerique& AArticle, IPtr<IResultat>& AErreur,
                                                   uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroFamilleGenerique =
      IdentVersNumero(base->XiFamilleGenerique(), ANet.IdentFamilleGenerique, true, 0, false, AErreur, GetXi());
  AArticle.NumeroProfesseur =
      IdentVersNumero(base->XiProfesseur(), ANet.IdentProfesseur, false, 0, false, AErreur, GetXi());
}

void TNetAppreciationGenerique::ConvertirVersNet(const TypeAppreciationGenerique& AArticle,
                                                 TypeNetAppreciationGenerique& ANet, IPtr<IResultat>& AErreur,
                                                 uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentFamilleGenerique =
      NumeroVersIdent(base->XiFamilleGenerique(), AArticle.NumeroFamilleGenerique, true, 0, false, AErreur, GetXi());
  ANet.IdentProfesseur =
      NumeroVersIdent(base->XiProfesseur(), AArticle.NumeroProfesseur, false, 0, false, AErreur, GetXi());
}

void TNetAppreciationGeneriqueVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetAppreciationGeneriqueVLMAvant11_0_0& ANet, TypeAppreciationGenerique& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroFamilleGenerique =
      IdentVersNumero(base->XiFamilleGenerique(), ANet.IdentFamilleGenerique, true, 0, false, AErreur, GetXi());
  AArticle.Libelle = ANet.Libelle.EnChaine();
  AArticle.NumeroProfesseur =
      IdentVersNumero(base->XiProfesseur(), ANet.IdentProfesseur, false, 0, false, AErreur, GetXi());
}

void TNetAppreciationGeneriqueVLMAvant11_0_0::ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero,
                                                                  IPtr<IResultat>& AErreur, void*) {
  AErreur.reset();
  const auto* stocke = static_cast<const TypeNetAppreciationGeneriqueVLMAvant11_0_0*>(AAdresseStocke);
  NetTableTrv_Appreciation::SignalerSuppressionClient(this, stocke->SuppressionClient, ANumero);
}

TNetXi* TInstanciateurAppreciationGenerique::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetAppreciationGenerique>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetAppreciationGeneriqueVLMAvant11_0_0>())});
  return Enregistrer(ANetBase, classe, TXiAppreciationGenerique::StaticClass(), u"APPRECIATIONGENERIQUE", u".AGN",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
