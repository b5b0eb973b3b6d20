#include "storage/school-life/NetTableTrv_ProgrammationPunition.h"

#include "base/BaseXiTrv.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/ErreursClasses.h"
#include "services/interfaces/ServiceTrv_ReportPunition.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/school-life/TableTrv_LieuDossier.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/school-life/TableTrv_ReportPunition.h"

MK_COPIES_STOCKEES(TypeNetProgrammationPunition, TypeProgrammationPunition);
MK_COPIES_STOCKEES_LECTURE(TypeNetProgrammationPunitionVLMAvant12_0_0, TypeProgrammationPunition);
MK_COPIES_STOCKEES_LECTURE(TypeNetProgrammationPunitionVLMAvant11_0_0, TypeProgrammationPunition);

MK_DEFINIR_CLASSE(TNetProgrammationPunition, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetProgrammationPunitionVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetProgrammationPunitionVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

// The stored idents of a schedule; IdentPersonnel is already a staff ident.
struct TypeIdentsProgrammationPunitionStockee {
  uint32_t IdentPunition;
  uint32_t IdentLieuDossier;
  uint32_t IdentPersonnel;
  uint32_t IdentProfesseur;
};

void NetTableTrv_ProgrammationPunitionTraduire(TNetXiTrv* ANetXi, const TypeIdentsProgrammationPunitionStockee& AIdents,
                                               TypeProgrammationPunition& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  TXiClientServeur_* table = ANetXi->GetXi();
  AArticle.NumeroPunition = IdentVersNumero(base->XiPunition(), AIdents.IdentPunition, true, 0, false, AErreur, table);
  AArticle.NumeroLieuDossier =
      IdentVersNumero(base->XiLieuDossier(), AIdents.IdentLieuDossier, false, 0, false, AErreur, table);
  AArticle.NumeroPersonnelSurveillant =
      IdentVersNumero(base->XiPersonnel(), AIdents.IdentPersonnel, false, 0, false, AErreur, table);
  AArticle.NumeroProfesseurSurveillant =
      IdentVersNumero(base->XiProfesseur(), AIdents.IdentProfesseur, false, 0, false, AErreur, table);
}

TypeEtatPunition NetTableTrv_ProgrammationPunitionEtat(TNetXi* ANetXi, IPtr<IResultat>& AErreur, uint8_t AEtat) {
  return static_cast<TypeEtatPunition>(
      ValeurEnumerationStockee(ANetXi, AErreur, AEtat, EP_NonEffectuee + 1, u"Etat"));
}

}  // namespace

namespace NetTableTrv_ProgrammationPunition {

uint32_t CreerReportDeDate(TNetXiTrv* ANetXi, TDateTime ADateReport) {
  if (!(ADateReport > 0)) return 0;
  try {
    TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
    IPtr<IServiceReportPunition> service;
    ServiceTrv_ReportPunition::ServiceReportPunition(base->Services(), service);
    uint32_t numero = 0;
    service->Creer(ADateReport, numero);
    return numero;
  } catch (const Exception&) {
    // The schedule is loaded without its postponement rather than lost.
    return 0;
  }
}

}  // namespace NetTableTrv_ProgrammationPunition

void TNetProgrammationPunition::ConvertirDepuisNet(const TypeNetProgrammationPunition& ANet,
                                                   TypeProgrammationPunition& AArticle, IPtr<IResultat>& AErreur,
                                                   uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Etat = NetTableTrv_ProgrammationPunitionEtat(this, AErreur, static_cast<uint8_t>(ANet.Etat & 0xFF));
  NetTableTrv_ProgrammationPunitionTraduire(
      this, {ANet.IdentPunition, ANet.IdentLieuDossier, ANet.IdentPersonnelSurveillant, ANet.IdentProfesseurSurveillant},
      AArticle, AErreur);
  AArticle.NumeroReportPunition =
      IdentVersNumero(base->XiReportPunition(), ANet.IdentReportPunition, false, 0, false, AErreur, GetXi());
}

void TNetProgrammationPunition::ConvertirVersNet(const TypeProgrammationPunition& AArticle,
                                                 TypeNetProgrammationPunition& ANet, IPtr<IResultat>& AErreur,
                                                 uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentPunition = NumeroVersIdent(base->XiPunition(), AArticle.NumeroPunition, true, 0, false, AErreur, GetXi());
  ANet.IdentLieuDossier =
      NumeroVersIdent(base->XiLieuDossier(), AArticle.NumeroLieuDossier, false, 0, false, AErreur, GetXi());
  ANet.IdentPersonnelSurveillant =
      NumeroVersIdent(base->XiPersonnel(), AArticle.NumeroPersonnelSurveillant, false, 0, false, AErreur, GetXi());
  ANet.IdentProfesseurSurveillant =
      NumeroVersIdent(base->XiProfesseur(), AArticle.NumeroProfesseurSurveillant, false, 0, false, AErreur, GetXi());
  ANet.Etat = static_cast<uint32_t>(AArticle.Etat);
  ANet.IdentReportPunition =
      NumeroVersIdent(base->XiReportPunition(), AArticle.NumeroReportPunition, false, 0, false, AErreur, GetXi());
}

void TNetProgrammationPunitionVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetProgrammationPunitionVLMAvant12_0_0& ANet,
                                                                 TypeProgrammationPunition& AArticle,
                                                                 IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Etat = NetTableTrv_ProgrammationPunitionEtat(this, AErreur, static_cast<uint8_t>(ANet.Etat & 0xFF));
  NetTableTrv_ProgrammationPunitionTraduire(
      this,
      {ANet.IdentPunition, ANet.IdentLieuDossier,
       ConvertisseursNetXiTrv::Translater(this, u"AgentVlmEnPersonnel", ANet.IdentAgentSurveillant),
       ANet.IdentProfesseurSurveillant},
      AArticle, AErreur);
  AArticle.NumeroReportPunition = NetTableTrv_ProgrammationPunition::CreerReportDeDate(this, ANet.DateReport);
}

void TNetProgrammationPunitionVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetProgrammationPunitionVLMAvant11_0_0& ANet,
                                                                 TypeProgrammationPunition& AArticle,
                                                                 IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.DureeExecution = LireNonAligne<TypeDuree>(
      reinterpret_cast<const uint8_t*>(&ANet) + offsetof(TypeNetProgrammationPunitionVLMAvant11_0_0, DureeExecution));
  AArticle.Etat = NetTableTrv_ProgrammationPunitionEtat(this, AErreur, ANet.Etat);
  NetTableTrv_ProgrammationPunitionTraduire(
      this,
      {ANet.IdentPunition, ANet.IdentLieuDossier,
       ConvertisseursNetXiTrv::Translater(this, u"AgentVlmEnPersonnel", ANet.IdentAgentSurveillant),
       ANet.IdentProfesseurSurveillant},
      AArticle, AErreur);
  AArticle.NumeroReportPunition = NetTableTrv_ProgrammationPunition::CreerReportDeDate(this, ANet.DateReport);
}

TNetXi* TInstanciateurProgrammationPunition::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetProgrammationPunition>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetProgrammationPunitionVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetProgrammationPunitionVLMAvant12_0_0>())});
  return Enregistrer(ANetBase, classe, TXiProgrammationPunition::StaticClass(), u"PROGRAMMATIONPUNITION", u".PRP",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {10, 0, 0, 0}));
}
