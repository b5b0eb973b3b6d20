#include "storage/forecast/NetTableTrv_ClassePrev.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/ErreursClasses.h"
#include "services/interfaces/ServiceTrv_ClassePrev.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Niveau.h"

MK_COPIES_STOCKEES(TypeNetClassePrev, TypeClassePrev);
MK_COPIES_STOCKEES_LECTURE(TypeNetClassePrevQELAvant1600, TypeClassePrev);

MK_DEFINIR_CLASSE(TNetClassePrev, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetClassePrevQELAvant1600, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxClassePrev, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace {

TXiNiveau* NetTableTrv_ClassePrevNiveaux(TNetXiTrv* ANetXi) {
  return TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv())->XiNiveau();
}

}  // namespace

void TNetClassePrev::ConvertirDepuisNet(const TypeNetClassePrev& ANet, TypeClassePrev& AArticle,
                                        IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroNiveau =
      IdentVersNumero(NetTableTrv_ClassePrevNiveaux(this), ANet.IdentNiveau, false, 0, false, AErreur, GetXi());
}

void TNetClassePrev::ConvertirVersNet(const TypeClassePrev& AArticle, TypeNetClassePrev& ANet,
                                      IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentNiveau =
      NumeroVersIdent(NetTableTrv_ClassePrevNiveaux(this), AArticle.NumeroNiveau, false, 0, false, AErreur, GetXi());
}

void TNetClassePrevQELAvant1600::ConvertirDepuisNet(const TypeNetClassePrevQELAvant1600& ANet,
                                                    TypeClassePrev& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Nom = LireNonAligne<TypeChaineCourte16>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                   offsetof(TypeNetClassePrevQELAvant1600, Nom))
                     .EnChaine();
  AArticle.NumeroNiveau =
      IdentVersNumero(NetTableTrv_ClassePrevNiveaux(this), ANet.IdentNiveau, false, 0, false, AErreur, GetXi());
}

void TGestionnaireArticlesInitiauxClassePrev::InitialiserArticlesSpeciaux(bool AServeur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiClassePrev* table = base->XiClassePrev();
  if (table == nullptr) return;
  uint32_t numero = 0;
  try {
    numero = table->NumeroClassePrevDeNom(Chaine());
    if (numero == 0 && !AServeur) {
      IPtr<IServiceClassePrev> service;
      ServiceTrv_ClassePrev::ServiceClassePrev(base->Services(), service);
      service->Creer(Chaine(), numero);
    }
  } catch (...) {
    // A manager never raises: the empty forecast class is then absent.
    numero = 0;
  }
  table->SetNumeroClassePrevVide(numero);
}

TNetXi* TInstanciateurClassePrev::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetClassePrev>(),
                                           {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetClassePrevQELAvant1600>())});
  TNetXi* netXi = EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                              TXiClassePrev::StaticClass(), u"CLASSEPREV",
                                              VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiClassePrev::StaticClass(),
                         new TGestionnaireArticlesInitiauxClassePrev(ANetBase->GetBaseXi()));
  return netXi;
}
