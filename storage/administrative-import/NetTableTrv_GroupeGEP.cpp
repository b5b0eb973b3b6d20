#include "storage/administrative-import/NetTableTrv_GroupeGEP.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Contrat.h"
#include "tables/structure/TableTrv_EtablissementBase.h"

MK_COPIES_STOCKEES(TypeNetGroupeGEP, TypeGroupeGEP);

MK_DEFINIR_CLASSE(TNetGroupeGEP, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetGroupeGEPTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetGroupeGEPQELAvant1600, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_GroupeGEPEtablissements(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiEtablissementBase()) : nullptr;
}

TXiClientServeur_* NetTableTrv_GroupeGEPContrats(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiContrat()) : nullptr;
}

// The two records of short strings share their layout; only the meaning of
// the establishment ident differs.
template <class TNet>
void NetTableTrv_GroupeGEPDepuisCourtes(TNetXiTrv* ANetXi, const TNet& ANet, uint32_t AIdentEtablissementBase,
                                        TypeGroupeGEP& AArticle, IPtr<IResultat>& AErreur) {
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  AArticle.Ident = ANet.Ident;
  AArticle.Nom = LireNonAligne<TypeChaineCourte16>(octets + offsetof(TNet, Nom)).EnChaine();
  AArticle.Effectif = ANet.Effectif;
  AArticle.Traite = ANet.Traite;
  AArticle.ANFF = LireNonAligne<TypeChaineCourte4>(octets + offsetof(TNet, ANFF)).EnChaine();
  AArticle.NumeroEtablissementBase = IdentVersNumero(NetTableTrv_GroupeGEPEtablissements(ANetXi),
                                                     AIdentEtablissementBase, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroContrat = IdentVersNumero(NetTableTrv_GroupeGEPContrats(ANetXi), ANet.IdentContrat, true, 0, false,
                                           AErreur, ANetXi->GetXi());
}

}  // namespace

void TNetGroupeGEP::ConvertirDepuisNet(const TypeNetGroupeGEP& ANet, TypeGroupeGEP& AArticle,
                                       IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroEtablissementBase = IdentVersNumero(NetTableTrv_GroupeGEPEtablissements(this),
                                                     ANet.IdentEtablissementBase, true, 0, false, AErreur, GetXi());
  AArticle.NumeroContrat =
      IdentVersNumero(NetTableTrv_GroupeGEPContrats(this), ANet.IdentContrat, true, 0, false, AErreur, GetXi());
}

void TNetGroupeGEP::ConvertirVersNet(const TypeGroupeGEP& AArticle, TypeNetGroupeGEP& ANet,
                                     IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEtablissementBase = NumeroVersIdent(NetTableTrv_GroupeGEPEtablissements(this),
                                                AArticle.NumeroEtablissementBase, true, 0, false, AErreur, GetXi());
  ANet.IdentContrat =
      NumeroVersIdent(NetTableTrv_GroupeGEPContrats(this), AArticle.NumeroContrat, true, 0, false, AErreur, GetXi());
}

void TNetGroupeGEPTrvAvant2000::ConvertirDepuisNet(const TypeNetGroupeGEPTrvAvant2000& ANet,
                                                   TypeGroupeGEP& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_GroupeGEPDepuisCourtes(this, ANet, ANet.IdentEtablissementBase, AArticle, AErreur);
}

void TNetGroupeGEPQELAvant1600::ConvertirDepuisNet(const TypeNetGroupeGEPQELAvant1600& ANet,
                                                   TypeGroupeGEP& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  // The timetable product's establishments became the base establishments
  // of the integrated base; their table recorded the new idents.
  const uint32_t etablissement =
      ConvertisseursNetXiTrv::Translater(this, u"SuppressionEtablissementQELAvantTarvik", ANet.IdentEtablissement);
  NetTableTrv_GroupeGEPDepuisCourtes(this, ANet, etablissement, AArticle, AErreur);
}

TNetXi* TInstanciateurGroupeGEP::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetGroupeGEP>(),
                                     {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetGroupeGEPQELAvant1600>())});
  // Below 20 every product kept the record of short strings.
  if (classe == ClasseNetXi<TNetGroupeGEP>() && VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetGroupeGEPTrvAvant2000>();
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiGroupeGEP::StaticClass(), u"GROUPEGEP",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}
