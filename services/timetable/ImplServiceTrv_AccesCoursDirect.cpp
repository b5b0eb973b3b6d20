#include "services/timetable/ImplServiceTrv_AccesCoursDirect.h"

#include "base/BaseXiTrv.h"
#include "datacore/CommandeReseauComposee.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/PublisherBaseXi.h"
#include "link/ResultatsServices.h"
#include "platform/DateHeure.h"
#include "queries/Requetes_Alternance.h"
#include "queries/Requetes_Cours.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_AnnulationCours_Direct.h"
#include "services/interfaces/ServiceTrv_CahierDeTexte.h"
#include "services/interfaces/ServiceTrv_CoursGenantSession.h"
#include "services/interfaces/ServiceTrv_Disponibilite.h"
#include "services/interfaces/ServiceTrv_PrecisionDroit.h"
#include "services/interfaces/ServiceTrv_RelationCoursEtiquette.h"
#include "services/interfaces/ServiceTrv_RelationCoursServiceGEP.h"
#include "services/interfaces/ServiceTrv_RelationCoursSubstitut.h"
#include "services/interfaces/ServiceTrv_SaisiePrecision.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/people/TableTrv_PrecisionDroit.h"
#include "tables/timetable/TableTrv_RelationCoursServiceGEP.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/meetings/TableTrv_CoursGenantSession.h"
#include "tables/timetable/TableTrv_Disponibilite.h"
#include "tables/timetable/TableTrv_LibelleCours.h"
#include "tables/structure/TableTrv_Modalite.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/timetable/TableTrv_RelationCours.h"
#include "tables/timetable/TableTrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/TableTrv_RelationCoursSubstitut.h"
#include "tables/timetable/TableTrv_RelationViolationCours.h"
#include "tables/timetable/TableTrv_SaisiePrecision.h"
#include "tables/timetable/TableTrv_Site.h"

MK_DEFINIR_CLASSE(TServiceAccesCoursDirect, TServiceLocal, nullptr)

namespace {

constexpr const char16_t* cObjetConseil = u"conseil";
constexpr const char16_t* cAccesCours = u"accès cours";

// Whether the week lies in the year's valid weeks (1 to 52).
bool SemaineValide(uint32_t ASemaine) { return DomaineComplet.Contient(ASemaine); }

}  // namespace

TServiceAccesCoursDirect::TServiceAccesCoursDirect(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                                   TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase) {}

void TServiceAccesCoursDirect::EnregistrerProxies() {}

bool TServiceAccesCoursDirect::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceAccesCoursDirect, IServiceCours_DirectBasNiveau>(this, AIID, AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}

TXiCours& TServiceAccesCoursDirect::XiCours() const { return *BaseTrv().XiCours(); }

void TServiceAccesCoursDirect::LireCours(uint32_t ANumeroCours, TypeCours& ACours) const {
  if (!TryLireCours(ANumeroCours, ACours)) throw EReferenceInvalide(XiCours().ClassType(), ANumeroCours, cAccesCours);
}

bool TServiceAccesCoursDirect::TryLireCours(uint32_t ANumeroCours, TypeCours& ACours) const {
  return XiCours().TryLireArticle(ANumeroCours, ACours);
}

void TServiceAccesCoursDirect::VerifierReferencesCours(const TypeCours& ACours) const {
  TBaseXiTrv& base = BaseTrv();
  base.XiLibelleCours()->VerifierArticleExiste(ACours.NumeroLibelle, true);
  base.XiMatiere()->VerifierArticleExiste(ACours.NumeroMatiere, false);
  base.XiSite()->VerifierArticleExiste(ACours.NumeroSite, true);
  base.XiPonderation()->VerifierArticleExiste(ACours.NumeroPonderation, false);
  base.XiAlternance()->VerifierArticleExiste(ACours.NumeroAlternance, false);
  base.XiModalite()->VerifierArticleExiste(ACours.NumeroModalite, false);
  base.XiCalendrier()->VerifierArticleExiste(ACours.NumeroCalendrier, true);
  base.XiCours()->VerifierArticleExiste(ACours.NumeroCoursPere, true);
}

void TServiceAccesCoursDirect::VerifierReferencesRelation(const TypeRelationCoursRessource& ARelation) const {
  TBaseXiTrv& base = BaseTrv();
  base.XiCours()->VerifierArticleExiste(ARelation.NumeroCours, false);
  TXi::VerifierArticleExiste(base.GetTableDeGenreRessource(ARelation.GenreRessource), ARelation.NumeroRessource, false);
  base.XiMatiere()->VerifierArticleExiste(ARelation.NumeroMatiere, false);
  base.XiPonderation()->VerifierArticleExiste(ARelation.NumeroPonderation, true);
  base.XiAlternance()->VerifierArticleExiste(ARelation.NumeroAlternance, false);
}

void TServiceAccesCoursDirect::CalculerAlternanceAutomatique(TypeCours& ACours) const {
  ACours.AlternanceAutomatique = ACours.NumeroAlternance == BaseTrv().RequetesAlternance()->AlternanceDeCoursSurDomaine(
                                                                ACours, ACours.DomainePotentiel);
}

void TServiceAccesCoursDirect::NotifierConseil(const TypeCours& ACours, TypeOperation AOperation,
                                               uint32_t ANumeroCours) const {
  if (ACours.StatutCours != ConseilDeClasse || Base()->EnSimulation()) return;
  TypeCours argument = ACours;
  Base()->Publisher()->NotifierApi(cObjetConseil, AOperation, &argument, static_cast<int32_t>(ANumeroCours));
}

void TServiceAccesCoursDirect::AnnoncerChangement() {
  const IPtr<INotificationChgt> notification = I_NotificationChgt::GetNotificationChgt();
  if (notification) notification->NotifierChangement(0);
}

uint32_t TServiceAccesCoursDirect::DoCreerCours(TypeCours& AContenuCours, bool AIdentPrive) {
  TXiCours& cours = XiCours();
  VerifierReferencesCours(AContenuCours);
  if (AContenuCours.IdentifiantCours == 0) AContenuCours.IdentifiantCours = cours.NouvelIdentifiantCours();
  CalculerAlternanceAutomatique(AContenuCours);
  NotifierConseil(AContenuCours, cNotifAvantCreation, 0);
  uint32_t numero = 0;
  // The row and its father-child link, or neither: a link the table refuses
  // leaves no course behind.
  DansTransaction([&] {
    if (AIdentPrive) {
      numero = cours.CreerArticle(AContenuCours);
      if (numero == 0) throw EExceptionCreationImpossible(&cours);
    } else {
      numero = Creation(cours, AContenuCours);
    }
    if (AContenuCours.Parente == CoursFils && numero != AContenuCours.NumeroCoursPere) {
      TXiRelationCours& relations = *BaseTrv().XiRelationCours();
      TypeRelationCours relation{};
      relation.NumeroCoursPere = AContenuCours.NumeroCoursPere;
      relation.NumeroCoursFils = numero;
      if (AIdentPrive) {
        // Inserted as given, unchecked, like the course; the record brings no
        // ident for the link, which takes the table's next one so that two
        // such links never share one.
        relation.Ident = relations.NouvelIdent();
        if (relations.CreerArticle(relation) == 0) throw EExceptionCreationImpossible(&relations);
      } else {
        Creation(relations, relation);
      }
    } else {
      AContenuCours.NumeroCoursPere = numero;
      Ecriture(cours, numero, AContenuCours);
    }
  });
  NotifierConseil(AContenuCours, cNotifApresCreation, numero);
  return numero;
}

void TServiceAccesCoursDirect::DoModifierCours(uint32_t ANumeroCours, TypeCours& AContenuCours) {
  TBaseXiTrv& base = BaseTrv();
  TXiCours& cours = XiCours();
  VerifierReferencesCours(AContenuCours);
  TypeCours stocke;
  LireCours(ANumeroCours, stocke);
  DansTransaction([&] {
    if (stocke.Parente == CoursFils && AContenuCours.Parente != CoursFils) {
      TXiRelationCours& relations = *base.XiRelationCours();
      for (const uint32_t relation : relations.NumerosRelationsDeCoursFils(ANumeroCours).VersTableau())
        relations.Supprimer(relation);
      TXiRelationViolationCours& violations = *base.XiRelationViolationCours();
      for (const uint32_t violation : violations.NumerosRelationsDeCours(ANumeroCours).VersTableau())
        ModificationSansControle(violations, violation,
                                 [&](TypeRelationViolationCours& V) { V.FNumeroCoursPere = ANumeroCours; });
      for (const uint32_t violation : violations.NumerosRelationsDeCompliceEsclave(ANumeroCours).VersTableau())
        ModificationSansControle(violations, violation, [&](TypeRelationViolationCours& V) {
          V.FContribution.FNumeroPereDeCompliceEsclave = ANumeroCours;
        });
      AContenuCours.NumeroCoursPere = ANumeroCours;
    }
    if (AContenuCours.IdentifiantCours == 0) AContenuCours.IdentifiantCours = cours.NouvelIdentifiantCours();
    if (AContenuCours.StatutCours == EnseignementNormal) {
      const bool repartitionChangee = !(stocke.DomainePotentiel == AContenuCours.DomainePotentiel) ||
                                      stocke.Duree != AContenuCours.Duree || stocke.Periode != AContenuCours.Periode ||
                                      stocke.NumeroPonderation != AContenuCours.NumeroPonderation ||
                                      stocke.NumeroAlternance != AContenuCours.NumeroAlternance;
      if (AContenuCours.Parente == CoursPere &&
          AContenuCours.ModeRepartitionReel != TypeModeRepartition::Personnalise && repartitionChangee)
        AContenuCours.ModeRepartitionReel = TypeModeRepartition::Personnalise;
      CalculerAlternanceAutomatique(AContenuCours);
    }
    NotifierConseil(AContenuCours, cNotifAvantModification, ANumeroCours);
    AContenuCours.DerniereModif = Now();
    Service<IServiceRelationCoursEtiquette>()->AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(
        ANumeroCours, stocke.DomaineCours, AContenuCours.DomaineCours);
    TXiRelationCoursEtiquette& etiquettes = *base.XiRelationCoursEtiquette();
    TypeListeCardinal enlevees;
    for (uint32_t semaine = 1; semaine <= 55; ++semaine) {
      if (!stocke.DomaineCours.Contient(semaine) || AContenuCours.DomaineCours.Contient(semaine) ||
          !SemaineValide(semaine))
        continue;
      const uint32_t relation = etiquettes.NumeroRelation(ANumeroCours, semaine);
      if (relation != 0) enlevees.Ajouter(relation);
    }
    if (enlevees.Count() > 0)
      Service<IServiceRelationCoursEtiquette>()->SupprimerTableau(enlevees.VersTableau(), OOT_AnnulerSiErreur);
    Ecriture(cours, ANumeroCours, AContenuCours);
    NotifierConseil(AContenuCours, cNotifApresModification, ANumeroCours);
  });
}

void TServiceAccesCoursDirect::SupprimerDependancesCours(uint32_t ANumeroCours) {
  TBaseXiTrv& base = BaseTrv();
  const TypeOptionOperationTableau option = OOT_AnnulerSiErreur;
  for (const uint32_t relation : base.XiRelationCoursRessource()->NumerosRelationsDeCours(ANumeroCours).VersTableau())
    DoSupprimerRelationCoursRessource(relation);
  // Each family is handed over only when it has rows: an empty array would
  // change nothing, and on the published base it would cost a remote call.
  const TDynArray<uint32_t> etiquettes =
      base.XiRelationCoursEtiquette()->NumerosRelationsDeCours(ANumeroCours).VersTableau();
  if (etiquettes.Length() > 0) Service<IServiceRelationCoursEtiquette>()->SupprimerTableau(etiquettes, option);
  const TDynArray<uint32_t> servicesGEP =
      base.XiRelationCoursServiceGEP()->NumerosRelationsDeCours(ANumeroCours).VersTableau();
  if (servicesGEP.Length() > 0) Service<IServiceRelationCoursServiceGEP>()->SupprimerTableau(servicesGEP, option);
  const TDynArray<uint32_t> genants =
      base.XiCoursGenantSession()->NumerosCoursGenantsDeCours(ANumeroCours).VersTableau();
  if (genants.Length() > 0) Service<IServiceCoursGenantSession>()->SupprimerTableau(genants, option);
  const TDynArray<uint32_t> disponibilites =
      base.XiDisponibilite()->NumerosDisponibilitesDArticle(ANumeroCours, GA_Cours).VersTableau();
  if (disponibilites.Length() > 0) Service<IServiceDisponibilite>()->SupprimerTableau(disponibilites, option);
  const TDynArray<uint32_t> annulations =
      base.XiAnnulationCours()->NumerosAnnulationsDeCours(ANumeroCours).VersTableau();
  if (annulations.Length() > 0) Service<IServiceAnnulationCoursDirect>()->SupprimerTableau(annulations, option);
  const TDynArray<uint32_t> cahiers = base.XiCahierDeTexte()->NumerosCahiersDeTexteDeCours(ANumeroCours).VersTableau();
  if (cahiers.Length() > 0) Service<IServiceCahierDeTexte>()->SupprimerTableau(cahiers, true, option);
  TypeCours cours;
  LireCours(ANumeroCours, cours);
  TDynArray<uint32_t> substitutions;
  TXiRelationCoursSubstitut& relationsSubstitut = *base.XiRelationCoursSubstitut();
  switch (cours.StatutCours) {
    case EnseignementNormal:
      substitutions = relationsSubstitut.NumerosRelationsDeCoursNormal(ANumeroCours).VersTableau();
      break;
    case EnseignementRemplacement:
    case EnseignementAnnule:
    case EnseignementPermanence:
      substitutions = relationsSubstitut.NumerosRelationsDeCoursSubstitut(ANumeroCours).VersTableau();
      break;
    default:
      // A council course is no party to substitutions.
      break;
  }
  for (const uint32_t substitution : substitutions) Service<IServiceRelationCoursSubstitut>()->Supprimer(substitution);
  const TDynArray<uint32_t> precisions =
      base.XiPrecisionDroit()->GetPrecisionsSur(GPDS_Cours, ANumeroCours).VersTableau();
  if (precisions.Length() > 0) Service<IServicePrecisionDroit>()->SupprimerTableau(precisions, option);
}

void TServiceAccesCoursDirect::DoSupprimerCours(uint32_t ANumeroCours, bool /*AIdentPrive*/) {
  TBaseXiTrv& base = BaseTrv();
  DansTransaction([&] {
    DansTransaction([&] { SupprimerDependancesCours(ANumeroCours); });
    TypeCours cours;
    LireCours(ANumeroCours, cours);
    NotifierConseil(cours, cNotifAvantSuppression, ANumeroCours);
    TXiRelationCours& relations = *base.XiRelationCours();
    // A child's link names it as the child; a father's links name it as the
    // father (one per child).
    for (const uint32_t relation : relations.NumerosRelationsDeCoursFils(ANumeroCours).VersTableau())
      relations.Supprimer(relation);
    if (cours.Parente == CoursPere)
      for (const uint32_t relation : relations.NumerosRelationsDeCoursPere(ANumeroCours).VersTableau())
        relations.Supprimer(relation);
    XiCours().Supprimer(ANumeroCours);
    NotifierConseil(cours, cNotifApresSuppression, ANumeroCours);
  });
}

void TServiceAccesCoursDirect::ToucherCours(uint32_t ANumeroCours) {
  TXiCours& tableCours = XiCours();
  TypeCours cours;
  LireCours(ANumeroCours, cours);
  if (cours.Parente != CoursPere) {
    cours.DerniereModif = Now();
    Ecriture(tableCours, ANumeroCours, cours);
  }
  if (cours.Parente == CoursPere || cours.Parente == CoursFils) {
    const uint32_t numeroPere = cours.Parente == CoursPere ? ANumeroCours : cours.NumeroCoursPere;
    TypeCours pere;
    LireCours(numeroPere, pere);
    pere.DerniereModif = Now();
    if (BaseTrv().RequetesCours()->PereARessourcesNonReparties(numeroPere))
      pere.InfosCours.Inclure(0);
    else
      pere.InfosCours.Exclure(0);
    Ecriture(tableCours, numeroPere, pere);
  }
}

uint32_t TServiceAccesCoursDirect::DoCreerRelationCoursRessource(TypeRelationCoursRessource& AContenuRelation) {
  VerifierReferencesRelation(AContenuRelation);
  const uint32_t numero = Creation(*BaseTrv().XiRelationCoursRessource(), AContenuRelation);
  ToucherCours(AContenuRelation.NumeroCours);
  AnnoncerChangement();
  return numero;
}

void TServiceAccesCoursDirect::DoModifierRelationCoursRessource(uint32_t ANumeroRelation,
                                                                TypeRelationCoursRessource& AContenuRelation) {
  VerifierReferencesRelation(AContenuRelation);
  Ecriture(*BaseTrv().XiRelationCoursRessource(), ANumeroRelation, AContenuRelation);
  ToucherCours(AContenuRelation.NumeroCours);
  AnnoncerChangement();
}

void TServiceAccesCoursDirect::DoSupprimerRelationCoursRessource(uint32_t ANumeroRelation) {
  TBaseXiTrv& base = BaseTrv();
  TXiRelationCoursRessource& relations = *base.XiRelationCoursRessource();
  // One transaction over the whole deletion, the link's own row included:
  // a refusal at any step leaves the link and its dependants as they were.
  DansTransaction([&] {
    const TDynArray<uint32_t> precisions =
        base.XiSaisiePrecision()->NumerosPrecisionsDeRelationCoursRessource(ANumeroRelation).VersTableau();
    if (precisions.Length() > 0) Service<IServiceSaisiePrecision>()->SupprimerTableau(precisions, OOT_AnnulerSiErreur);
    TypeRelationCoursRessource relation;
    relations.LireArticle(ANumeroRelation, relation);
    TXiAnnulationCours& annulations = *base.XiAnnulationCours();
    TypeListeCardinal touchees;
    annulations.NumerosAnnulationsParAbsenceDeRessource(relation.DomaineRelation, relation.GenreRessource, touchees,
                                                        relation.NumeroCours, relation.NumeroRessource);
    if (relation.GenreRessource == TypeGenreRessource::PartieDivision) {
      TXiPartieDeClasse& parties = *base.XiPartieDeClasse();
      TypePartieDeClasse partie;
      parties.LireArticle(relation.NumeroRessource, partie);
      bool classeEncorePresente = false;
      for (const uint32_t autre :
           relations
               .NumerosRelationsDeCoursEtGenreDansDomaine(relation.NumeroCours, TypeGenreRessource::PartieDivision,
                                                          relation.DomaineRelation)
               .VersTableau()) {
        TypeRelationCoursRessource autreRelation;
        TypePartieDeClasse autrePartie;
        if (autre == ANumeroRelation || !relations.TryLireArticle(autre, autreRelation) ||
            !parties.TryLireArticle(autreRelation.NumeroRessource, autrePartie))
          continue;
        if (autrePartie.NumeroClasse == partie.NumeroClasse) classeEncorePresente = true;
      }
      if (!classeEncorePresente) {
        TypeListeCardinal deClasse;
        annulations.NumerosAnnulationsParAbsenceDeRessource(relation.DomaineRelation, TypeGenreRessource::Classe,
                                                            deClasse, relation.NumeroCours, partie.NumeroClasse);
        touchees.AjouterTableau(deClasse.VersTableau());
      }
    }
    if (touchees.Count() > 0)
      Service<IServiceAnnulationCoursDirect>()->ModifierDomaineTableau(touchees.VersTableau(), relation.DomaineRelation,
                                                                       DomaineVide, OOT_AnnulerSiErreur);
    relations.LireArticle(ANumeroRelation, relation);
    relations.Supprimer(ANumeroRelation);
    ToucherCours(relation.NumeroCours);
  });
  AnnoncerChangement();
}
