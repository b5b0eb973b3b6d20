#include "services/internships/ImplServiceTrv_SessionDeStage.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_RelationSessionDeStageRessource.h"
#include "services/interfaces/ServiceTrv_Stage.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/meetings/TableTrv_DatesSession.h"
#include "tables/internships/TableTrv_RelationSessionDeStageRessource.h"
#include "tables/internships/TableTrv_SessionDeStage.h"
#include "tables/internships/TableTrv_Stage.h"
#include "tables/internships/TableTrv_TypeDeStage.h"

MK_DEFINIR_CADRE_SERVICE(TServiceSessionDeStage, IServiceSessionDeStage, DescriptionServiceSessionDeStage,
                         cMasqueClientsTrvEtVlm)

TXiSessionDeStage& TServiceSessionDeStage::Xi() const { return *BaseTrv().XiSessionDeStage(); }

void TServiceSessionDeStage::CreerSurModele(TypeSessionDeStage& ASessionDeStage, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ASessionDeStage);
}

void TServiceSessionDeStage::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeSessionDeStage& ASession) { ASession.Libelle = ALibelle; });
}

void TServiceSessionDeStage::ModifierDates(uint32_t ANumeroSessionDeStage, const TIntervalDatetimeDynArray& ADates) {
  Verifier(&Xi(), ANumeroSessionDeStage, Controle::Modifiable);
  TypeSessionDeStage session;
  Xi().LireArticle(ANumeroSessionDeStage, session);
  TXiDatesSession& dates = *BaseTrv().XiDatesSession();
  const TDateTime premiere = BaseTrv().ParametresAnnee()->GetPremiereDate();
  DansTransaction([&] {
    for (const uint32_t numero : dates.NumerosDatesDeSession(ANumeroSessionDeStage)) {
      TypeDatesSession plage;
      if (!dates.TryLireArticle(numero, plage) || plage.DateDebut < premiere) continue;
      if (!dates.Supprimer(numero)) LeverResultatArticleParDefaut(&dates);
    }
    for (const TypeIntervalDatetime& intervalle : ADates)
      CreationInitialisee(dates, [&](TypeDatesSession& APlage) {
        APlage.NumeroSession = ANumeroSessionDeStage;
        APlage.DateDebut = intervalle.DateDebut;
        APlage.DateFin = intervalle.DateFin;
      });
  });
}

void TServiceSessionDeStage::Supprimer(uint32_t ANumeroSessionDeStage) {
  TBaseXiTrv& base = BaseTrv();
  SuppressionEnCascade(Xi(), ANumeroSessionDeStage, Controle::Existence, [&] {
    // Every range goes, those of earlier years too: nothing is left to
    // date once the session is gone.
    TXiDatesSession& dates = *base.XiDatesSession();
    for (const uint32_t numero : dates.NumerosDatesDeSession(ANumeroSessionDeStage))
      if (!dates.Supprimer(numero)) LeverResultatArticleParDefaut(&dates);
    SupprimerLignes<IServiceStage>(base.XiStage()->NumerosStagesDeSession(ANumeroSessionDeStage));
    SupprimerLignes<IServiceRelationSessionDeStageRessource>(
        base.XiRelationSessionDeStageRessource()->NumerosRelationsDeSession(ANumeroSessionDeStage));
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_SessionDeStage_Operations.inc"
