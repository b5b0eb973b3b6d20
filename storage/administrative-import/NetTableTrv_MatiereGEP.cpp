#include "storage/administrative-import/NetTableTrv_MatiereGEP.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_EtablissementBase.h"

MK_COPIES_STOCKEES(TypeNetMatiereGEP, TypeMatiereGEP);
MK_COPIES_STOCKEES_LECTURE(TypeNetMatiereGEPTrvAvant20_0_0, TypeMatiereGEP);

MK_DEFINIR_CLASSE(TNetMatiereGEP, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMatiereGEPTrvAvant20_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMatiereGEPQELAvant1600, TNetMatiereGEPTrvAvant20_0_0, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_MatiereGEPEtablissements(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiEtablissementBase()) : nullptr;
}

template <class TChamp>
Chaine NetTableTrv_MatiereGEPTexte(const TypeNetMatiereGEPTrvAvant20_0_0& ANet, size_t AOffset) {
  return LireNonAligne<TChamp>(reinterpret_cast<const uint8_t*>(&ANet) + AOffset).EnChaine();
}

}  // namespace

void TNetMatiereGEP::ConvertirDepuisNet(const TypeNetMatiereGEP& ANet, TypeMatiereGEP& AArticle,
                                        IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroEtablissementBase = IdentVersNumero(NetTableTrv_MatiereGEPEtablissements(this),
                                                     ANet.IdentEtablissement, true, 0, false, AErreur, GetXi());
}

void TNetMatiereGEP::ConvertirVersNet(const TypeMatiereGEP& AArticle, TypeNetMatiereGEP& ANet,
                                      IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEtablissement = NumeroVersIdent(NetTableTrv_MatiereGEPEtablissements(this),
                                            AArticle.NumeroEtablissementBase, true, 0, false, AErreur, GetXi());
}

void TNetMatiereGEPTrvAvant20_0_0::ConvertirDepuisNet(const TypeNetMatiereGEPTrvAvant20_0_0& ANet,
                                                      TypeMatiereGEP& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Matricule =
      NetTableTrv_MatiereGEPTexte<TypeChaineCourte6>(ANet, offsetof(TypeNetMatiereGEPTrvAvant20_0_0, Matricule));
  AArticle.Code = NetTableTrv_MatiereGEPTexte<TypeChaineCourte6>(ANet, offsetof(TypeNetMatiereGEPTrvAvant20_0_0, Code));
  AArticle.Libelle =
      NetTableTrv_MatiereGEPTexte<TypeChaineCourte25>(ANet, offsetof(TypeNetMatiereGEPTrvAvant20_0_0, Libelle));
  AArticle.LibelleLong =
      NetTableTrv_MatiereGEPTexte<TypeChaineCourte40>(ANet, offsetof(TypeNetMatiereGEPTrvAvant20_0_0, LibelleLong));
  AArticle.NumeroEtablissementBase =
      IdentVersNumero(NetTableTrv_MatiereGEPEtablissements(this), IdentEtablissementActuel(ANet.IdentEtablissement),
                      true, 0, false, AErreur, GetXi());
}

uint32_t TNetMatiereGEPTrvAvant20_0_0::IdentEtablissementActuel(uint32_t AIdentStocke) { return AIdentStocke; }

uint32_t TNetMatiereGEPQELAvant1600::IdentEtablissementActuel(uint32_t AIdentStocke) {
  return ConvertisseursNetXiTrv::Translater(this, u"SuppressionEtablissementQELAvantTarvik", AIdentStocke);
}

TNetXi* TInstanciateurMatiereGEP::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  // Below 20 every product kept the same short-string record.
  const TNetXiClass courante = VersionInferieure(ANetBase, {20}) ? ClasseNetXi<TNetMatiereGEPTrvAvant20_0_0>()
                                                                  : ClasseNetXi<TNetMatiereGEP>();
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, courante, {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetMatiereGEPQELAvant1600>())});
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiMatiereGEP::StaticClass(), u"MATIEREGEP",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}
