#include "services/meetings/ImplServiceTrv_SessionRencontre.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_DisponibiliteRencontre.h"
#include "services/interfaces/ServiceTrv_RelationClasseSessionRencontre.h"
#include "services/interfaces/ServiceTrv_RelationSessionRencontreProfSalle.h"
#include "services/interfaces/ServiceTrv_Rencontre.h"
#include "tables/meetings/TableTrv_DisponibiliteRencontre.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/meetings/TableTrv_RelationClasseSessionRencontre.h"
#include "tables/meetings/TableTrv_RelationSessionRencontreProfSalle.h"
#include "tables/meetings/TableTrv_Rencontre.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"

MK_DEFINIR_CADRE_SERVICE(TServiceSessionRencontre, IServiceSessionRencontre, DescriptionServiceSessionRencontre,
                         cMasqueClientsTrvEtVlm)

TXiSessionRencontre& TServiceSessionRencontre::Xi() const { return *BaseTrv().XiSessionRencontre(); }

void TServiceSessionRencontre::CreerSurModele(TypeSessionRencontre& ASessionRencontre, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ASessionRencontre);
}

void TServiceSessionRencontre::Creer(const Chaine& ALibelle, TDateTime AJour, uint32_t ADebutSession, uint32_t ADuree,
                                     uint32_t ADureeRencontre, uint32_t ANumeroPeriodeCalendrier,
                                     bool ADoublerDureeRencontreParDefaut,
                                     TypeGenreChoixMatiereRencontre AChoixMatiereRencontre, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeSessionRencontre& ASession) {
    ASession.Libelle = ALibelle;
    ASession.Jour = AJour;
    ASession.DebutSession = ADebutSession;
    ASession.Duree = ADuree;
    ASession.DureeRencontreParDefaut = ADureeRencontre;
    ASession.NumeroPeriodeCalendrier = ANumeroPeriodeCalendrier;
    ASession.DoublerDureeRencontreParDefaut = ADoublerDureeRencontreParDefaut;
    ASession.ChoixMatiereRencontre = AChoixMatiereRencontre;
  });
}

void TServiceSessionRencontre::ModifierPeriodeCalendrier(uint32_t ANumeroSessionRencontre,
                                                         uint32_t ANumeroPeriodeCalendrier) {
  BaseTrv().XiPeriodeCalendrier()->VerifierArticleExiste(ANumeroPeriodeCalendrier, false);
  ModificationChampSansControle(Xi(), ANumeroSessionRencontre, &TypeSessionRencontre::NumeroPeriodeCalendrier,
                                ANumeroPeriodeCalendrier);
}

IPtr<IResultat> TServiceSessionRencontre::ModifierPeriodeCalendrierTableau(
    TOpenArray<uint32_t> ATableauSessionsRencontre, uint32_t ANumeroPeriodeCalendrier,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::SansSucces, Xi(), ATableauSessionsRencontre, AOption,
                          [&](uint32_t ANumero) { ModifierPeriodeCalendrier(ANumero, ANumeroPeriodeCalendrier); });
}

void TServiceSessionRencontre::ModifierDoublerDureeRencontreParDefaut(uint32_t ANumeroSessionRencontre,
                                                                      bool ADoublerDureeRencontreParDefaut) {
  ModificationSansControle(Xi(), ANumeroSessionRencontre, [&](TypeSessionRencontre& ASession) {
    ASession.DoublerDureeRencontreParDefaut = ADoublerDureeRencontreParDefaut;
  });
}

void TServiceSessionRencontre::Supprimer(uint32_t ANumeroSessionRencontre) {
  const uint32_t session = ANumeroSessionRencontre;
  SuppressionEnCascade(Xi(), session, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    TXiDisponibiliteRencontre& disponibilites = *base.XiDisponibiliteRencontre();
    TCardinalDynArray deSession;
    disponibilites.NumerosDisponibilitesDeSession(session, deSession);
    SupprimerLignes<IServiceDisponibiliteRencontre>(deSession);
    // A row of another session may still name this one as its element.
    TCardinalDynArray deLaSessionCommeElement;
    disponibilites.NumerosDisponibilitesDElement(session, GR_Session, deLaSessionCommeElement);
    SupprimerLignes<IServiceDisponibiliteRencontre>(deLaSessionCommeElement);
    SupprimerLignes<IServiceRencontre>(base.XiRencontre()->NumerosRencontresDeSession(session).VersTableau());
    TCardinalDynArray classes;
    base.XiRelationClasseSessionRencontre()->NumerosRelationsDeSession(session, classes);
    SupprimerLignes<IServiceRelationClasseSessionRencontre>(classes);
    TCardinalDynArray salles;
    base.XiRelationSessionRencontreProfSalle()->NumerosRelationsDeSession(session, salles);
    SupprimerLignes<IServiceRelationSessionRencontreProfSalle>(salles);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_SessionRencontre_Operations.inc"
