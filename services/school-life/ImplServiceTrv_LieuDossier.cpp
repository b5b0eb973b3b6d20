#include "services/school-life/ImplServiceTrv_LieuDossier.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Dossier.h"
#include "services/interfaces/ServiceTrv_ProgrammationPunition.h"
#include "services/interfaces/ServiceTrv_ReportPunition.h"
#include "services/interfaces/ServiceTrv_SuiviStage.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/school-life/TableTrv_LieuDossier.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"
#include "tables/school-life/TableTrv_ReportPunition.h"
#include "tables/internships/TableTrv_SuiviStage.h"

MK_DEFINIR_CADRE_SERVICE(TServiceLieuDossier, IServiceLieuDossier, DescriptionServiceLieuDossier,
                         cMasqueClientsTrvEtVlm)

TXiLieuDossier& TServiceLieuDossier::Xi() const { return *BaseTrv().XiLieuDossier(); }

void TServiceLieuDossier::CreerSurModele(TypeLieuDossier& ALieuDossier, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ALieuDossier);
}

void TServiceLieuDossier::Creer(TypeGenreLieuDossier AGenreLieu, const Chaine& ANom, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee<TypeLieuDossier>(Xi(), [&](TypeLieuDossier& ALieu) {
    ALieu.GenreLieu = AGenreLieu;
    ALieu.Nom = ANom;
  });
}

void TServiceLieuDossier::ModifierSurModele(uint32_t ANumeroLieuDossier, TypeLieuDossier& ALieuDossier) {
  RemplacementSurModele(Xi(), ANumeroLieuDossier, ALieuDossier);
}

void TServiceLieuDossier::Supprimer(uint32_t ANumeroLieuDossier) {
  TBaseXiTrv& base = BaseTrv();
  const uint32_t lieu = ANumeroLieuDossier;
  SuppressionEnCascade(Xi(), lieu, Controle::Existence, [&] {
    for (const uint32_t dossier : base.XiDossier()->NumerosDossiersDeLieu(lieu))
      Service<IServiceDossier>()->ModifierLieu(dossier, 0);
    for (const uint32_t programmation : base.XiProgrammationPunition()->NumerosProgrammationsDeLieu(lieu))
      Service<IServiceProgrammationPunition>()->ModifierLieu(programmation, 0);
    for (const uint32_t report : base.XiReportPunition()->NumerosReportsDeLieu(lieu))
      Service<IServiceReportPunition>()->ModifierLieu(report, 0);
    TCardinalDynArray suivis;
    base.XiSuiviStage()->NumerosSuivisDeLieuDossier(lieu, suivis);
    for (const uint32_t suivi : suivis) Service<IServiceSuiviStage>()->ModifierLieuDossier(suivi, 0);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_LieuDossier_Operations.inc"
