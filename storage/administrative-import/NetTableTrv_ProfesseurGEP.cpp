#include "storage/administrative-import/NetTableTrv_ProfesseurGEP.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/administrative-import/TableTrv_DisciplineGEP.h"
#include "tables/structure/TableTrv_EtablissementBase.h"

MK_COPIES_STOCKEES(TypeNetProfesseurGEP, TypeProfesseurGEP);

MK_DEFINIR_CLASSE(TNetProfesseurGEP, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetProfesseurGEPTRVAvant20_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetProfesseurGEPQELAvant1600, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_ProfesseurGEPDisciplines(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiDisciplineGEP()) : nullptr;
}

TXiClientServeur_* NetTableTrv_ProfesseurGEPEtablissements(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiEtablissementBase()) : nullptr;
}

// A kind byte beyond the enumeration is reported and read as RP_Epp.
TypeRessourceProfesseur NetTableTrv_ProfesseurGEPRessource(TNetXi* ANetXi, IPtr<IResultat>& AErreur,
                                                           uint8_t AValeur) {
  return static_cast<TypeRessourceProfesseur>(ValeurEnumerationStockee(
      ANetXi, AErreur, AValeur, static_cast<uint8_t>(RP_Local) + 1, u"TypeRessourceProf"));
}

// The two records of short strings share their layout; only the meaning of
// the establishment ident differs.
template <class TNet>
void NetTableTrv_ProfesseurGEPDepuisCourtes(TNetXiTrv* ANetXi, const TNet& ANet, uint32_t AIdentEtablissement,
                                            TypeProfesseurGEP& AArticle, IPtr<IResultat>& AErreur) {
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  AArticle.Ident = LireNonAligne<uint32_t>(octets + offsetof(TNet, Ident));
  AArticle.NumeroIndividu = LireNonAligne<TypeChaineCourte10>(octets + offsetof(TNet, NumeroIndividu)).EnChaine();
  AArticle.Nom = LireNonAligne<TypeChaineCourte30>(octets + offsetof(TNet, Nom)).EnChaine();
  AArticle.Prenom = LireNonAligne<TypeChaineCourte16>(octets + offsetof(TNet, Prenom)).EnChaine();
  AArticle.Abreviation = LireNonAligne<TypeChaineCourte5>(octets + offsetof(TNet, Abreviation)).EnChaine();
  AArticle.Sexe = LireNonAligne<uint32_t>(octets + offsetof(TNet, Sexe));
  AArticle.Traite = LireNonAligne<Boolean>(octets + offsetof(TNet, Traite));
  AArticle.TypeRessourceProf = NetTableTrv_ProfesseurGEPRessource(
      ANetXi, AErreur, LireNonAligne<uint8_t>(octets + offsetof(TNet, TypeRessourceProf)));
  AArticle.Fonction = LireNonAligne<TypeChaineCourte50>(octets + offsetof(TNet, Fonction)).EnChaine();
  AArticle.NumeroDiscipline = IdentVersNumero(NetTableTrv_ProfesseurGEPDisciplines(ANetXi),
                                              LireNonAligne<uint32_t>(octets + offsetof(TNet, IdentDiscipline)), false,
                                              0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroEtablissementBase = IdentVersNumero(NetTableTrv_ProfesseurGEPEtablissements(ANetXi),
                                                     AIdentEtablissement, true, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace

void TNetProfesseurGEP::ConvertirDepuisNet(const TypeNetProfesseurGEP& ANet, TypeProfesseurGEP& AArticle,
                                           IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.TypeRessourceProf =
      NetTableTrv_ProfesseurGEPRessource(this, AErreur, static_cast<uint8_t>(ANet.TypeRessourceProf));
  AArticle.NumeroDiscipline = IdentVersNumero(NetTableTrv_ProfesseurGEPDisciplines(this), ANet.IdentDiscipline, false,
                                              0, false, AErreur, GetXi());
  AArticle.NumeroEtablissementBase = IdentVersNumero(NetTableTrv_ProfesseurGEPEtablissements(this),
                                                     ANet.IdentEtablissement, true, 0, false, AErreur, GetXi());
}

void TNetProfesseurGEP::ConvertirVersNet(const TypeProfesseurGEP& AArticle, TypeNetProfesseurGEP& ANet,
                                         IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentDiscipline = NumeroVersIdent(NetTableTrv_ProfesseurGEPDisciplines(this), AArticle.NumeroDiscipline, false,
                                         0, false, AErreur, GetXi());
  ANet.IdentEtablissement = NumeroVersIdent(NetTableTrv_ProfesseurGEPEtablissements(this),
                                            AArticle.NumeroEtablissementBase, true, 0, false, AErreur, GetXi());
}

void TNetProfesseurGEPTRVAvant20_0_0::ConvertirDepuisNet(const TypeNetProfesseurGEPTRVAvant20_0_0& ANet,
                                                         TypeProfesseurGEP& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t) {
  AErreur.reset();
  NetTableTrv_ProfesseurGEPDepuisCourtes(
      this, ANet,
      LireNonAligne<uint32_t>(reinterpret_cast<const uint8_t*>(&ANet) +
                              offsetof(TypeNetProfesseurGEPTRVAvant20_0_0, IdentEtablissement)),
      AArticle, AErreur);
}

void TNetProfesseurGEPQELAvant1600::ConvertirDepuisNet(const TypeNetProfesseurGEPQELAvant1600& ANet,
                                                       TypeProfesseurGEP& AArticle, IPtr<IResultat>& AErreur,
                                                       uint8_t) {
  AErreur.reset();
  // The timetable product's establishments became the base establishments
  // of the integrated base; their table recorded the new idents.
  const uint32_t etablissement = ConvertisseursNetXiTrv::Translater(
      this, u"SuppressionEtablissementQELAvantTarvik",
      LireNonAligne<uint32_t>(reinterpret_cast<const uint8_t*>(&ANet) +
                              offsetof(TypeNetProfesseurGEPQELAvant1600, IdentEtablissement)));
  NetTableTrv_ProfesseurGEPDepuisCourtes(this, ANet, etablissement, AArticle, AErreur);
}

TNetXi* TInstanciateurProfesseurGEP::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetProfesseurGEP>(),
                                     {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetProfesseurGEPQELAvant1600>())});
  // Below 20 every product kept the record of short strings.
  if (classe == ClasseNetXi<TNetProfesseurGEP>() && VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetProfesseurGEPTRVAvant20_0_0>();
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiProfesseurGEP::StaticClass(), u"PROFESSEURGEP",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}
