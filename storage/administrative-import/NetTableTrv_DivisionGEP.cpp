#include "storage/administrative-import/NetTableTrv_DivisionGEP.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Contrat.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/administrative-import/TableTrv_ProfesseurGEP.h"

MK_COPIES_STOCKEES(TypeNetDivisionGEP, TypeDivisionGEP);

MK_DEFINIR_CLASSE(TNetDivisionGEP, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetDivisionGEPTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetDivisionGEPQELAvant1600, TNetXiTrv, nullptr)

namespace NetTableTrv_DivisionGEP {

TXiClientServeur_* ProfesseursGEP(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiProfesseurGEP()) : nullptr;
}

TXiClientServeur_* Etablissements(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiEtablissementBase()) : nullptr;
}

TXiClientServeur_* Contrats(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiContrat()) : nullptr;
}

// Both older records share their layout; AIdentEtablissement is the
// establishment ident as the current base knows it.
template <class TStocke>
void LireAncien(TNetXiTrv* ANetXi, const TStocke& ANet, uint32_t AIdentEtablissement, TypeDivisionGEP& AArticle,
                IPtr<IResultat>& AErreur) {
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  AArticle.Ident = ANet.Ident;
  AArticle.Nom = LireNonAligne<TypeChaineCourte16>(octets + offsetof(TStocke, Nom)).EnChaine();
  AArticle.Effectif = ANet.Effectif;
  AArticle.Partie = ANet.Partie;
  AArticle.NumeroProfPrincipal =
      IdentVersNumero(ProfesseursGEP(ANetXi), ANet.IdentProfPrincipal, false, 0, false, AErreur, ANetXi->GetXi());
  AArticle.Traite = ANet.Traite;
  AArticle.ANFF = LireNonAligne<TypeChaineCourte4>(octets + offsetof(TStocke, ANFF)).EnChaine();
  AArticle.NumeroEtablissementBase =
      IdentVersNumero(Etablissements(ANetXi), AIdentEtablissement, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroContrat =
      IdentVersNumero(Contrats(ANetXi), ANet.IdentContrat, false, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace NetTableTrv_DivisionGEP

void TNetDivisionGEP::ConvertirDepuisNet(const TypeNetDivisionGEP& ANet, TypeDivisionGEP& AArticle,
                                         IPtr<IResultat>& AErreur, uint8_t) {
  using namespace NetTableTrv_DivisionGEP;
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroProfPrincipal =
      IdentVersNumero(ProfesseursGEP(this), ANet.IdentProfPrincipal, false, 0, false, AErreur, GetXi());
  AArticle.NumeroEtablissementBase =
      IdentVersNumero(Etablissements(this), ANet.IdentEtablissementBase, true, 0, false, AErreur, GetXi());
  // A division read without its contract is accepted; it is reported when
  // written back.
  AArticle.NumeroContrat = IdentVersNumero(Contrats(this), ANet.IdentContrat, false, 0, false, AErreur, GetXi());
}

void TNetDivisionGEP::ConvertirVersNet(const TypeDivisionGEP& AArticle, TypeNetDivisionGEP& ANet,
                                       IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  using namespace NetTableTrv_DivisionGEP;
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentProfPrincipal =
      NumeroVersIdent(ProfesseursGEP(this), AArticle.NumeroProfPrincipal, false, 0, false, AErreur, GetXi());
  ANet.IdentEtablissementBase =
      NumeroVersIdent(Etablissements(this), AArticle.NumeroEtablissementBase, true, 0, false, AErreur, GetXi());
  ANet.IdentContrat = NumeroVersIdent(Contrats(this), AArticle.NumeroContrat, true, 0, false, AErreur, GetXi());
}

void TNetDivisionGEPTrvAvant2000::ConvertirDepuisNet(const TypeNetDivisionGEPTrvAvant2000& ANet,
                                                     TypeDivisionGEP& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_DivisionGEP::LireAncien(this, ANet, ANet.IdentEtablissementBase, AArticle, AErreur);
}

void TNetDivisionGEPQELAvant1600::ConvertirDepuisNet(const TypeNetDivisionGEPQELAvant1600& ANet,
                                                     TypeDivisionGEP& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const uint32_t identEtablissement =
      ConvertisseursNetXiTrv::Translater(this, u"SuppressionEtablissementQELAvantTarvik", ANet.IdentEtablissement);
  NetTableTrv_DivisionGEP::LireAncien(this, ANet, identEtablissement, AArticle, AErreur);
}

TNetXi* TInstanciateurDivisionGEP::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass courante =
      VersionInferieure(ANetBase, {20}) ? ClasseNetXi<TNetDivisionGEPTrvAvant2000>() : ClasseNetXi<TNetDivisionGEP>();
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, courante, {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetDivisionGEPQELAvant1600>())});
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiDivisionGEP::StaticClass(), u"DIVISIONGEP",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}
