#include "services/internships/ImplServiceTrv_Stage.h"

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "platform/DateHeure.h"
#include "queries/Requetes_RegimeEleve.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_AbsenceRepas.h"
#include "services/interfaces/ServiceTrv_RelationStageMaitreDeStage.h"
#include "services/interfaces/ServiceTrv_RelationStageProfesseur.h"
#include "services/interfaces/ServiceTrv_SuiviStage.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_RegimeEleve.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"
#include "tables/internships/TableTrv_DatesStage.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_OffreDeStage.h"
#include "tables/internships/TableTrv_RelationStageMaitreDeStage.h"
#include "tables/internships/TableTrv_RelationStageProfesseur.h"
#include "tables/internships/TableTrv_Stage.h"
#include "tables/internships/TableTrv_SuiviStage.h"
#include "tables/internships/TableTrv_SujetDeStage.h"

MK_DEFINIR_CADRE_SERVICE(TServiceStage, IServiceStage, DescriptionServiceStage, cMasqueClientsTrvEtVlm)

TXiStage& TServiceStage::Xi() const { return *BaseTrv().XiStage(); }

// A namespace of their own: the sources of a layer are compiled in batches,
// where another unit's helpers of the same name would clash.
namespace ImplStage {

constexpr TypeGenreRepasEleve cGenresRepas[] = {RepasMidi, RepasSoir};

// Each day of the range, from its first day by steps of one day while the
// day is not after its last, handed to AJour.
template <class TJour>
void ParJour(TDateTime ADebut, TDateTime AFin, TJour&& AJour) {
  for (TDateTime jour = ADebut; jour <= AFin; jour += 1) AJour(jour);
}

}  // namespace ImplStage

void TServiceStage::CreerSurModele(TypeStage& AStage, uint32_t& ANumeroCree) { ANumeroCree = Creation(Xi(), AStage); }

void TServiceStage::Creer(uint32_t ANumeroSessionDeStage, uint32_t ANumeroEleve, uint32_t ANumeroEntreprise,
                          uint32_t ANumeroSujetDeStage, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeStage& AStage) {
    AStage.NumeroSessionDeStage = ANumeroSessionDeStage;
    AStage.NumeroEleve = ANumeroEleve;
    AStage.NumeroEntreprise = ANumeroEntreprise;
    AStage.NumeroSujetDeStage = ANumeroSujetDeStage;
  });
}

void TServiceStage::ModifierDates(uint32_t ANumeroStage, const TIntervalDatetimeDynArray& ADates) {
  Verifier(&Xi(), ANumeroStage, Controle::Modifiable);
  TypeStage stage;
  Xi().LireArticle(ANumeroStage, stage);
  TBaseXiTrv& base = BaseTrv();
  DansTransaction([&] {
    TypeEleve eleve;
    // A pupil who is gone leaves no meals to plan: the change is refused
    // rather than the ranges changed without their meal absences.
    if (!base.XiEleve()->TryLireArticle(stage.NumeroEleve, eleve))
      throw EExceptionArticleInexistant(base.XiEleve(), stage.NumeroEleve);
    IPtr<IServiceAbsenceRepas> repas;
    const auto absence = [&](TDateTime AJour, TypeGenreRepasEleve AGenre, TypeGenreActionEtatAbsenceRepas AAction) {
      if (!repas) repas = Service<IServiceAbsenceRepas>();
      repas->CreerSupprimerOuModifierPourEleveNumeroALaDate(stage.NumeroEleve, AJour, AGenre, EAR_Prevue, AAction,
                                                            true);
    };
    TXiDatesStage& dates = *base.XiDatesStage();
    TRequetesRegimeEleve& regimes = *base.RequetesRegimeEleve();
    const TDateTime premiere = base.ParametresAnnee()->GetPremiereDate();
    for (const uint32_t numero : dates.NumerosDatesDeStage(ANumeroStage)) {
      TypeDatesStage plage;
      if (!dates.TryLireArticle(numero, plage) || plage.DateDebut < premiere) continue;
      // Only the meals the pupil would have taken were planned absent.
      for (const TypeGenreRepasEleve genre : ImplStage::cGenresRepas)
        ImplStage::ParJour(plage.DateDebut, plage.DateFin, [&](TDateTime AJour) {
          if (regimes.EleveMangeAuRepas(stage.NumeroEleve, genre, AJour)) absence(AJour, genre, tGEAR_Enleve);
        });
      if (!dates.Supprimer(numero)) LeverResultatArticleParDefaut(&dates);
    }
    TXiRegimeEleve& regimesEleve = *base.XiRegimeEleve();
    const uint32_t regime = eleve.ScolariteActive.NumeroRegimeEleve;
    for (const TypeIntervalDatetime& intervalle : ADates) {
      CreationInitialisee(dates, [&](TypeDatesStage& APlage) {
        APlage.NumeroStage = ANumeroStage;
        APlage.DateDebut = intervalle.DateDebut;
        APlage.DateFin = intervalle.DateFin;
      });
      // The regime alone decides: a day the pupil does not come is planned
      // absent as well.
      for (const TypeGenreRepasEleve genre : ImplStage::cGenresRepas) {
        if (!regimesEleve.EstRegimeAvecRepas(regime, genre)) continue;
        ImplStage::ParJour(intervalle.DateDebut, intervalle.DateFin,
                           [&](TDateTime AJour) { absence(AJour, genre, tGEAR_Ajoute); });
      }
    }
  });
}

void TServiceStage::ModifierEtat(uint32_t ANumeroStage, TypeEtatStage AEtat) {
  TypeStage stage;
  Xi().LireArticle(ANumeroStage, stage);
  const TDateTime interruption = stage.DateInterruption;
  stage.Etat = AEtat;
  Ecriture(Xi(), ANumeroStage, stage);
  if (AEtat != ST_Interrompu && interruption != 0)
    ModifierDateInterruption(ANumeroStage, 0);
  else if (AEtat == ST_Interrompu && interruption == 0)
    ModifierDateInterruption(ANumeroStage, DateOf(Date()));
}

void TServiceStage::ModifierOffreDeStage(uint32_t ANumeroStage, uint32_t ANumeroOffreDeStage) {
  BaseTrv().XiOffreDeStage()->VerifierArticleExiste(ANumeroOffreDeStage, true);
  ModificationChampSansControle(Xi(), ANumeroStage, &TypeStage::NumeroOffreDeStage, ANumeroOffreDeStage);
}

void TServiceStage::ModifierSujetDeStage(uint32_t ANumeroStage, uint32_t ANumeroSujetDeStage) {
  BaseTrv().XiSujetDeStage()->VerifierArticleExiste(ANumeroSujetDeStage, false);
  ModificationChampSansControle(Xi(), ANumeroStage, &TypeStage::NumeroSujetDeStage, ANumeroSujetDeStage);
}

void TServiceStage::ModifierEntreprise(uint32_t ANumeroStage, uint32_t ANumeroEntreprise) {
  BaseTrv().XiEntreprise()->VerifierArticleExiste(ANumeroEntreprise, false);
  ModificationChampSansControle(Xi(), ANumeroStage, &TypeStage::NumeroEntreprise, ANumeroEntreprise);
}

void TServiceStage::Supprimer(uint32_t ANumeroStage) {
  TBaseXiTrv& base = BaseTrv();
  SuppressionEnCascade(Xi(), ANumeroStage, Controle::Existence, [&] {
    TXiDatesStage& dates = *base.XiDatesStage();
    for (const uint32_t numero : dates.NumerosDatesDeStage(ANumeroStage))
      if (!dates.Supprimer(numero)) LeverResultatArticleParDefaut(&dates);
    SupprimerLignes<IServiceRelationStageMaitreDeStage>(
        base.XiRelationStageMaitreDeStage()->NumerosRelationsDeStage(ANumeroStage));
    SupprimerLignes<IServiceRelationStageProfesseur>(
        base.XiRelationStageProfesseur()->NumerosRelationsDeStage(ANumeroStage));
    TCardinalDynArray suivis;
    base.XiSuiviStage()->NumerosSuivisDeStage(ANumeroStage, suivis);
    SupprimerLignes<IServiceSuiviStage>(suivis);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Stage_Operations.inc"
