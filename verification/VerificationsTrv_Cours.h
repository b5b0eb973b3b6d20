#pragma once
// The business checks of the courses (TXiCours), the largest table of the
// timetable: 25 checks, declared in VerificateursBase.decl as 26 entries
// (the period-and-weeks check of a placed course runs twice). Each check
// answers a plain French text (no table or number appended unless said).
//
// Vocabulary: a normal course has the status EnseignementNormal; a course
// is placed when its state is Impose or Pose; NONPLACE (the grid's places
// per week) is the place of a course that is not; a child's Place counts
// from its father's. Week sets are compared on weeks 1 to 52; "empty" means
// an 8-byte image of zero (a week above 55 makes a set that is not empty
// but holds no week).
//
// The structure checks (references, parentage, durations, placement, week
// sets, yellow lock) repair a copy of the record, written by the table; the
// checks of resources, precise groups, councils, co-teaching and
// substitutes call the course services of the VERIFIED base's list
// (IServiceCours, IServiceCoursDirect, IServiceCours_DirectBasNiveau,
// IServiceRessourceCoursDirect) so that their own rules and cascades apply;
// what those services raise in checks 7 and 20 goes up to the table
// verifier. A check is owned by the table verifier it is added to. Main
// thread only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "tables/common/ListeGenreRessourceEtNumero.h"
#include "verification/VerificationUnitaire.h"

class IServiceCours_DirectBasNiveau;
class TBaseXi;
class TBaseXiTrv;
struct TypeCours;

namespace VerificateurTrv_Cours {

// Makes the record not placed: state APoser, place NONPLACE, no week; a
// course that is not a child and not SemaineAB becomes SemaineQ; a father's
// children (read again from the table, unreadable ones skipped) get the
// same and are written here, a refused write skipped. The caller writes
// ACours.
void RendreCoursNonPlace(TBaseXiTrv* ABase, TypeCours& ACours);

// The low-level course service of the base's list; nil when the list does
// not register one (or the base has no list).
void ServiceCoursDirectBasNiveau(TBaseXi* ABase, IPtr<IServiceCours_DirectBasNiveau>& AService);

}  // namespace VerificateurTrv_Cours

// The one-off corrections of one check over the whole course table, with
// the options 13; the account goes under AErreurMere ("RÉSUMÉ CORRECTIONS"
// made when nil).
class TVerificateurCours {
 public:
  static void VerifierRessourcesDeCoursFils(TBaseXiTrv* ABase, IPtr<IErreur>& AErreurMere);
  static void VerifierPrecisionDeGroupeSiUnSeulProfesseur(TBaseXiTrv* ABase, IPtr<IErreur>& AErreurMere);
  static void VerifierIdentifiantCoursFils(TBaseXiTrv* ABase, IPtr<IErreur>& AErreurMere);
};

// ---- Structure, parentage and placement

// 1. Subject (of every course, a class council's too), and for a normal
// course its site
// (0 allowed), weighting, alternation and modality: "<fields> :
// référencement incorrrect pour le cours numero = <n>", each field name
// followed by a blank. Corrected: every field naming no row is reset (the
// initial subject, weighting and modality, site 0, the OCA_Vide alternation).
class TVerificateurReferencementCorrigeableDeCours : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurReferencementCorrigeableDeCours);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

// 2. Parente and NumeroCoursPere against the father-child links, and no
// child with children: "Désynchronisation entre Parente / NumeroCoursPere et
// les relations cours ". Corrected from the links; a child that has
// children keeps failing and is deleted.
class TVerificateurParenteEtCoursPereDeCours : public TVerificationArticleTrvCorrectionModificationAvecNumero {
  MK_CLASSE(TVerificateurParenteEtCoursPereDeCours);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  bool CorrigerArticleNumero(void* ARecord, uint32_t ANumeroArticle) override;
};

// 3. "Duree 0": deleted.
class TVerificateurDureeNulleDeCours : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurDureeNulleDeCours);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// 4. A normal course names an existing calendar (0 passes while there is
// none): "NumeroCalendrier". Corrected to the first calendar, in table
// order, that the course follows, else the first by rank.
class TVerificateurNumeroCalendrierDeCours : public TVerificationArticleTrvCorrectionModificationAvecNumero {
  MK_CLASSE(TVerificateurNumeroCalendrierDeCours);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  bool CorrigerArticleNumero(void* ARecord, uint32_t ANumeroArticle) override;
};

// 5. A child that is not normal has its father's state: "Etat de cours fils
// différent du père"; corrected to it (a state not placed also clears the
// weeks and the place). A child whose father cannot be read passes.
class TVerificateurEtatDeCoursFils : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurEtatDeCoursFils);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

// 6. A normal father with no child link: "Cours père sans fils"; made a
// simple course, failed, not placed, without distribution.
class TVerificateurCoursPereSansFils : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurCoursPereSansFils);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

// 8. Accepts every course.
class TVerificateurDomainePotentielDeCours : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurDomainePotentielDeCours);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

// 9. A normal course not placed has no week: "DomaineCours non vide".
class TVerificateurDomaineCoursDeCours : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurDomaineCoursDeCours);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

// 10. A normal course, not a child, not placed, is at NONPLACE: "Place <
// NONPLACE pour état non placé".
class TVerificateurNonPlaceDeCours : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurNonPlaceDeCours);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

// 11 and 12. A normal placed course, not a child, whose potential weeks
// hold a week with an open day: "Cours PeriodeQ et placé" for SemaineQ,
// else "Cours placé avec domaine vide" without weeks. Made not placed.
class TVerificateurPeriodeEtDomaineDeCoursPlace : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurPeriodeEtDomaineDeCoursPlace);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

// 15. A child at NONPLACE or beyond: "Cours fils en place NONPLACE";
// deleted.
class TVerificateurCoursFilsNonPlace : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurCoursFilsNonPlace);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// 16. A normal child running past its father ("Cours fils débordant de son
// père"), another placed normal course past its day ("Cours débordant de la
// grille"). The duration is cut to what fits; a child that starts past a
// father shorter than a day takes the whole family off the grid; otherwise
// it is deleted. A grid of no place per day checks nothing.
class TVerificateurDepassementGrilleDeCours : public TVerificationArticleTrvCorrectionModificationAvecNumero {
  MK_CLASSE(TVerificateurDepassementGrilleDeCours);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  bool CorrigerArticleNumero(void* ARecord, uint32_t ANumeroArticle) override;
};

// 17. A child or simple course without flag 0 of InfosCours: "InfosCours
// (pour cours fils ou simple)".
class TVerificateurChampsDeCoursFilsOuSimple : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurChampsDeCoursFilsOuSimple);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

// 19. A father has a real distribution mode, no other course has one:
// "ModeRepartitionReel"; Personnalise for a father, Aucun otherwise,
// co-teaching cleared.
class TVerificateurModeRepartitionReelDeCours : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurModeRepartitionReelDeCours);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

// 25. A normal course not placed lasts at most a day: "Duree > Places Par
// Jour".
class TVerificateurDureeDeCoursTropGrande : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurDureeDeCoursTropGrande);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

// 26. "Verrou jaune sur cours non placé".
class TVerificateurVerrouJauneSurCoursPlace : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurVerrouJauneSurCoursPlace);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

// ---- Resources, precise groups, councils and substitutes

// 7. A normal child's teachers, classes, rooms and class parts (unless the
// part's class is in the father) must be in its father: "Cours fils avec
// ressources pas dans le père". The first correction un-places the father
// of a placed child and adds each missing resource to the father, or takes
// it from the child when a tied one is there; "Erreur à la correction
// TVerificateurRessourcesDeCoursFils" on a refusal (of a change, or of the
// father's un-placing); a later one deletes.
class TVerificateurRessourcesDeCoursFils : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurRessourcesDeCoursFils);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  bool CorrigerRessources(uint32_t ANumeroArticle);

  TypeEnsembleGenreRessourceEtNumero FGenreNumeroErreurs;
};

// 13. A normal simple course (by its links) has a resource: "Cours sans
// ressource"; deleted.
class TVerificateurCoursSansRessource : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurCoursSansRessource);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// 14. A council course holds a council: "ConseilDeClasse inexistant";
// deleted.
class TVerificateurConseilDeCours : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurConseilDeCours);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// 18. A co-taught course that co-teaching does not fit: "CoEnseignement";
// the flag is cleared.
class TVerificateurCoenseignementDeCours : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurCoenseignementDeCours);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

// 20. Two links of a course share a precise group name: "Duplication de
// nom(s) de groupe précisé :" and each name, once, as  "<name>". The names
// are cleared; a father whose children then collide in a week is made a
// simple course ("Suppression du mode de répartition impossible pour le
// cours numéro %d" when that is refused even after un-placing it). A child
// placed outside its father's duration takes no slot. A service that raises
// is told ("Modification article impossible (%s)") and the course's checks
// end there.
class TVerificateurNomDeGroupePreciseDeCours : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurNomDeGroupePreciseDeCours);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

  TypeEnsembleCardinal FRelationsDupliquees;

 private:
  // The correction proper; what a service refuses raises out of it.
  void CorrigerNomsDeGroupe(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur);
};

// 21. A normal course, not a child, with one teacher whose precise group is
// not the course's GEP group: "Cours à un seul prof non fils avec une
// précision de Groupe non issue des services GEP". The link's name is
// cleared in the table ("Réparation cours pour vider NomGroupe impossible
// (Table TXiCours ArticleNumero %d)" when refused); a later pass deletes.
class TVerificateurPrecisionDeGroupeUnSeulProfesseur : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurPrecisionDeGroupeUnSeulProfesseur);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

  uint32_t FNumeroRelation = 0;
};

// 22. A substitute (replacement, cancellation, study) whose normal course
// cannot be cancelled over the substituted weeks: "Cours normal %d de
// substitut %d: pas annulable sur le domaine substitué" (the last failing
// link); deleted.
class TVerificateurCoursNormalDeCoursSubstitut : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurCoursNormalDeCoursSubstitut);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// 23. A substitute is placed: "Cours substitut non placé"; deleted.
class TVerificateurEtatDeCoursSubstitut : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurEtatDeCoursSubstitut);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// 24. Two children of one father share an identifier: "Frère de même
// identifiant (<n>)"; the course's identifier is set to 0 through the
// low-level course service ("Erreur à la correction
// TVerificateurIdentifiantCoursFils" when that fails).
class TVerificateurIdentifiantCoursFils : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurIdentifiantCoursFils);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  bool ViderIdentifiantCours(uint32_t ANumeroArticle);
};

// Registers the 25 checks under their class names (TRegistreVerification)
// for the course verifier's declaration.
void EnregistrerVerificationsCours();
