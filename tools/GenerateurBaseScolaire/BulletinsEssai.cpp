#include "tools/GenerateurBaseScolaire/BulletinsEssai.h"
#include "tools/GenerateurBaseScolaire/LignesEssai.h"

#include <initializer_list>
#include <utility>

#include "base/BaseXiVlm.h"
#include "platform/Chaines.h"
#include "platform/Exceptions.h"
#include "queries/Requetes_Places.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/types/Type_Note.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_ActeurDossier.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/school-life/TableTrv_Communication.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/school-life/TableTrv_Dispense.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/marks/TableTrv_ECTSEleve.h"
#include "tables/school-life/TableTrv_ElementDossier.h"
#include "tables/school-life/TableTrv_LieuDossier.h"
#include "tables/school-life/TableTrv_Media.h"
#include "tables/marks/TableTrv_Mention.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"
#include "tables/forecast/TableTrv_Option.h"
#include "tables/forecast/TableTrv_Orientation.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/forecast/TableTrv_RelationMetaMatiereEleve.h"
#include "tables/forecast/TableTrv_RelationOrientationNiveau.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationEleve.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/forecast/TableTrv_Specialite.h"
#include "tables/marks/TableTrv_SurMatiere.h"
#include "tools/GenerateurBaseScolaire/OngletsEssai.h"

namespace GenerateurBaseScolaire {

namespace {

// The hand-checked values. Scale 20, every relation without rounding, no
// general coefficient (1.00). "rang n" is the pupil's rank in 6A's list of
// pupils (0 is ESSAI.ELEVE, 1 his brother).
//
// 6A, trimester 1 (report cards published on 10/11/25; trimester 2 on
// 16/03/26, after the clock):
//
// | service (ESSAI.PROF) | assessment | marks | pupil's average |
// |---|---|---|---|
// | AP "Accompagnement personnalisé", grouping "Accompagnement" of order 0 (written 100) | "Évaluation diagnostique" 06/10/25, coefficient 1, published 13/10/25 | rang 0: 20.00; rang 1: 12.00; rang 3: 11.99; rang 4: 8.00; rang 5: 7.99; rang 2 absent (-3), rang 6 exempted (-4), rang 7 not marked (-5), rang 8 unfit (-6), rang 9 not handed in (-7); the others none | rang 0: 20.00 (rank 1 of 5); rang 1: 12.00 (rank 2); rang 3: 11.99; rang 4: 8.00; rang 5: 7.99; the others no average |
// | THEA "Atelier théâtre", grouping "Arts" of order 2, 1 within it; 2,500 thousandths of ECTS on trimester 1 (2.5), ESSAI.ELEVE holding 2,500 (2.5) | "Improvisation" 13/10/25, coefficient 1, published 20/10/25; "Scène jouée" 10/11/25, coefficient 2, published 17/11/25 (after the clock: missing for families) | rang 0: 12.25 and 12.25; rang 1: 12.24 and 12.24 | rang 0: 12.25, points 12.25 x 1.00 = 12.5 (to the half point, halves up); rang 1: 12.24, points 12.0 |
//
// AP's class table {20.00, 12.00, 11.99, 8.00, 7.99} falls in the three
// bands [0, 8), [8, 12), [12, 20] as 1, 2, 2; its class average is
// 59.98 / 5 = 11.996, 12.00 to the hundredth (halves up), and its lowest
// and highest 7.99 and 20.00. THEA's class table is {12.25, 12.24}: class
// average 24.49 / 2 = 12.245, 12.25 to the hundredth. A pupil whose marks
// are all one special code has that code as average (rang 2 absent, ...).
//
// Appreciations of ESSAI.ELEVE (6A, trimester 1): AP column A "Aide ses
// camarades avec patience."; THEA column A "Belle présence sur scène.",
// column B "Travailler la diction."; the class council's of AP "Groupe
// investi." and of THEA "Classe à l'écoute."; the general ones, ranks 1 to
// 7 (entries 0 to 6) below; mention "Encouragements" (his brother
// "Félicitations"); the class's general appreciation "Classe agréable et
// travailleuse.".
//
// 3A's first pupil, series "générale" (brevet on 20, published on
// 03/11/25; the "Histoire des arts" mark published to families on the
// year's last date, 03/07/26, the base's default, after the clock):
//
// | discipline | coefficient | his subject, all his marks of the year | average | points (family) | maximum (family) |
// |---|---|---|---|---|---|
// | Français | 1 (no "BaseNoteGlobale") | French: 13.00 | 13.00 | 13 | 20 |
// | Mathématiques | 2 | mathematics: absent (-3) | absent | 0 | 0 |
// | Histoire des arts | 2 | visual arts: 15.00 | 15.00, unpublished (-1) for families | 0 (30 for the teacher) | 40 |
// | Latin (optional) | 1 | LCA "Latin" (ESSAI.PROF): 14.00 on 08/10/25 | 14.00, "Bonus" 4 | 4 | 0 |
//
// Totals for a family: 17 points of 60; for the teacher 47 of 60. Orientation
// wishes of trimester 2 (family's wish, ranks 1 and 2, and the council's
// opinion) for him and 3A's next two pupils.
//
// School-life files of ESSAI.ELEVE: behaviour files of 11/11/24 14:30 (a
// year and a day before the clock) and 12/12/24 14:30 (eleven months), both
// before the school year; behaviour on 10/11/25 15:00 (published, with his
// lateness, his exclusion and a telephone call of week 11 as elements),
// health on 05/11/25 (unpublished, his absence of 10/11/25 as an
// unpublished element), family on 15/10/25 and miscellaneous on 02/10/25
// with his sport exemption (both published).

constexpr int32_t kAbsent = -3;

TypeNote Note(int32_t ACentiemes) {
  switch (ACentiemes) {
    case -3: return cNoteAbsent;
    case -4: return cNoteDispense;
    case -5: return cNoteNonNote;
    case -6: return cNoteInapte;
    case -7: return cNoteNonRendu;
    default:
      return Type_Note::ConstruireNote(static_cast<uint8_t>(ACentiemes / 100), static_cast<uint8_t>(ACentiemes % 100));
  }
}

// Every row of a table, in number order.
template <class TTable>
std::vector<uint32_t> Lignes(TTable& ATable) {
  std::vector<uint32_t> numeros;
  for (uint32_t n = 1; n <= ATable.PlusGrandNumero(); ++n)
    if (ATable.ArticleExiste(n)) numeros.push_back(n);
  return numeros;
}

class TBulletinsEssai {
 public:
  explicit TBulletinsEssai(const TBaseBulletinsEssai& ADonnees) : D(ADonnees), B(*ADonnees.Base) {}

  void Ajouter();

 private:
  const TClasseEssai& Sixieme() const { return D.Classes[0]; }
  const TClasseEssai& Troisieme() const { return D.Classes[2]; }

  uint32_t Matiere(const char16_t* ACode, const char16_t* ALibelle);
  uint32_t SurMatiere(const char16_t* ALibelle);
  uint32_t Service(uint32_t AClasse, uint32_t AMatiere, uint32_t ASurMatiere, uint32_t AOrdre, uint32_t AOrdreDans);
  // A service's link to the three trimesters; the first one's number.
  uint32_t LierAuxTrimestres(uint32_t AService, int32_t AECTS);
  uint32_t Devoir(uint32_t AService, TDateTime ADate, uint32_t ACoefficient, TDateTime APublication,
                  const char16_t* ANature, const char16_t* ACommentaire);
  void Noter(uint32_t ADevoir, uint32_t AEleve, int32_t ACentiemes);
  // Every mark the pupil has in the service becomes ACentiemes.
  void RemplacerNotes(uint32_t AEleve, uint32_t AService, int32_t ACentiemes);
  void Appreciation(uint32_t AEleve, uint32_t AClasse, uint32_t AService, uint32_t ARang, const char16_t* ATexte);
  uint32_t Mention(TypeOrigineCreationMention AOrigine, const char16_t* ALibelle);
  uint32_t MetaMatiere(const char16_t* ALibelle, const char16_t* ALibelleLong);

  void Modele();
  void Notes();
  void Appreciations();
  void Brevet();
  void Orientations();
  void Dossiers();
  void Onglets();
  void Droits();

  const TBaseBulletinsEssai& D;
  TBaseXiVlm& B;
  uint32_t FBulletin = 0;
  uint32_t FAP = 0;
  uint32_t FTheatre = 0;
  uint32_t FLatin = 0;
};

uint32_t TBulletinsEssai::Matiere(const char16_t* ACode, const char16_t* ALibelle) {
  TypeMatiere matiere;
  B.XiMatiere()->InitialiserArticle(matiere);
  matiere.Code = ACode;
  matiere.Libelle = ALibelle;
  matiere.LibelleLong = ALibelle;
  matiere.CouleurMatiere = 0x00A0C0E0;
  matiere.ValeurTriMatiere = 100 + static_cast<int32_t>(B.XiMatiere()->NbArticles());
  return B.XiMatiere()->Creer(matiere);
}

uint32_t TBulletinsEssai::SurMatiere(const char16_t* ALibelle) {
  TypeSurMatiere ligne;
  B.XiSurMatiere()->InitialiserArticle(ligne);
  ligne.Libelle = ALibelle;
  return B.XiSurMatiere()->Creer(ligne);
}

uint32_t TBulletinsEssai::Service(uint32_t AClasse, uint32_t AMatiere, uint32_t ASurMatiere, uint32_t AOrdre,
                                  uint32_t AOrdreDans) {
  return CreerServiceEssai<TXiService, TypeService>(*B.XiService(), [&](TypeService& AService) {
    AService.GenreService = GS_Matiere;
    AService.NumeroMatiere = AMatiere;
    AService.NumeroClasse = AClasse;
    AService.NumeroProfesseur = D.Professeur;
    AService.NumeroSurMatiere = ASurMatiere;
    AService.OrdreRegroupement = AOrdre;
    AService.OrdreDansRegroupement = AOrdreDans;
    // No lesson in the timetable: no weekly hours.
    AService.VolumeHoraire = 0;
  });
}

uint32_t TBulletinsEssai::LierAuxTrimestres(uint32_t AService, int32_t AECTS) {
  uint32_t premier = 0;
  for (size_t t = 0; t < D.Trimestres.size(); ++t) {
    TypeRelationPeriodeNotationService lien;
    B.XiRelationPeriodeNotationService()->InitialiserArticle(lien);
    lien.NumeroService = AService;
    lien.NumeroPeriodeNotation = D.Trimestres[t];
    if (t == 0) lien.NombreECTS = AECTS;
    const uint32_t numero = B.XiRelationPeriodeNotationService()->Creer(lien);
    if (t == 0) premier = numero;
  }
  return premier;
}

uint32_t TBulletinsEssai::Devoir(uint32_t AService, TDateTime ADate, uint32_t ACoefficient, TDateTime APublication,
                                 const char16_t* ANature, const char16_t* ACommentaire) {
  TypeDevoir devoir;
  B.XiDevoir()->InitialiserArticle(devoir);
  // A fixed identifier of the fixture's own: the service and the day.
  devoir.IdentifiantGUID.D1 = 0xB0117E75u;
  devoir.IdentifiantGUID.D2 = static_cast<uint16_t>(AService);
  devoir.IdentifiantGUID.D3 = static_cast<uint16_t>(0x4000 | (static_cast<uint32_t>(ADate) & 0x0FFF));
  for (uint8_t& octet : devoir.IdentifiantGUID.D4) octet = 0;
  devoir.IdentifiantGUID.D4[0] = 0x80;
  devoir.NumeroService = AService;
  devoir.DateDevoir = ADate;
  devoir.Coefficient = Type_Note::ConstruireNote(static_cast<uint8_t>(ACoefficient), 0);
  devoir.Bareme = cNoteBaremeParDefaut;
  devoir.NatureDevoir = ANature;
  devoir.Commentaire = ACommentaire;
  devoir.DateCreation = ADate - 7;
  devoir.DatePublication = APublication;
  const uint32_t numero = B.XiDevoir()->Creer(devoir);
  TypeRelationDevoirService lien;
  B.XiRelationDevoirService()->InitialiserArticle(lien);
  lien.NumeroDevoir = numero;
  lien.NumeroService = AService;
  lien.NumeroPeriodeNotationPrincipale = D.Trimestres[0];
  B.XiRelationDevoirService()->Creer(lien);
  return numero;
}

void TBulletinsEssai::Noter(uint32_t ADevoir, uint32_t AEleve, int32_t ACentiemes) {
  TypeNoteDEleve note;
  B.XiNoteDEleve()->InitialiserArticle(note);
  note.NumeroEleve = AEleve;
  note.NumeroDevoir = ADevoir;
  note.Note = Note(ACentiemes);
  B.XiNoteDEleve()->Creer(note);
}

void TBulletinsEssai::RemplacerNotes(uint32_t AEleve, uint32_t AService, int32_t ACentiemes) {
  const TypeListeCardinal notes = B.XiNoteDEleve()->NumerosNotesDEleve(AEleve);
  for (int32_t i = 0; i < notes.Count(); ++i) {
    TypeNoteDEleve note;
    B.XiNoteDEleve()->LireArticle(notes.Element(i), note);
    TypeDevoir devoir;
    if (!B.XiDevoir()->TryLireArticle(note.NumeroDevoir, devoir) || devoir.NumeroService != AService) continue;
    note.Note = Note(ACentiemes);
    B.XiNoteDEleve()->Modifier(notes.Element(i), note);
  }
}

void TBulletinsEssai::Appreciation(uint32_t AEleve, uint32_t AClasse, uint32_t AService, uint32_t ARang,
                                   const char16_t* ATexte) {
  TypeAppreciation ligne;
  B.XiAppreciation()->InitialiserArticle(ligne);
  ligne.NumeroEleve = AEleve;
  ligne.NumeroClasse = AClasse;
  ligne.NumeroService = AService;
  ligne.NumeroPeriodeNotation = D.Trimestres[0];
  ligne.Rang = ARang;
  ligne.Intitule = ATexte;
  B.XiAppreciation()->Creer(ligne);
}

uint32_t TBulletinsEssai::Mention(TypeOrigineCreationMention AOrigine, const char16_t* ALibelle) {
  for (const uint32_t numero : Lignes(*B.XiMention())) {
    TypeMention ligne;
    B.XiMention()->LireArticle(numero, ligne);
    if ((AOrigine != OCMent_Utilisateur && ligne.OrigineCreation == AOrigine) ||
        AnsiCompareText(ligne.Libelle, ALibelle) == 0)
      return numero;
  }
  TypeMention ligne;
  B.XiMention()->InitialiserArticle(ligne);
  ligne.OrigineCreation = AOrigine;
  ligne.Libelle = ALibelle;
  return B.XiMention()->Creer(ligne);
}

uint32_t TBulletinsEssai::MetaMatiere(const char16_t* ALibelle, const char16_t* ALibelleLong) {
  for (const uint32_t numero : Lignes(*B.XiMetaMatiere())) {
    TypeMetaMatiere ligne;
    B.XiMetaMatiere()->LireArticle(numero, ligne);
    if (AnsiCompareText(ligne.Libelle, ALibelle) == 0) return numero;
  }
  TypeMetaMatiere ligne;
  B.XiMetaMatiere()->InitialiserArticle(ligne);
  ligne.Libelle = ALibelle;
  ligne.LibelleLong = ALibelleLong;
  ligne.EstAffichee = true;
  ligne.Ordre = B.XiMetaMatiere()->NbArticles() + 1;
  return B.XiMetaMatiere()->Creer(ligne);
}

// A report card showing every column but the ECTS credits, linked to the
// three classes for the three trimesters; trimester 1 published before the
// clock, trimester 2 after it.
void TBulletinsEssai::Modele() {
  // The header of the base's own report cards.
  uint32_t entete = 0;
  for (const uint32_t numero : Lignes(*B.XiBulletin())) {
    TypeBulletin modele;
    B.XiBulletin()->LireArticle(numero, modele);
    if (entete == 0) entete = modele.NumeroEntete;
  }
  TypeBulletin bulletin;
  B.XiBulletin()->InitialiserArticle(bulletin);
  bulletin.NumeroEntete = entete;
  bulletin.Nom = u"Bulletin essai";
  bulletin.Titre = u"Bulletin trimestriel";
  bulletin.AfficherVolumeHoraire = true;
  bulletin.AfficherCoefficient = true;
  bulletin.AfficherNombreDevoirs = true;
  bulletin.AfficherMoyenneEleve = true;
  bulletin.AfficherNbPointsEleve = true;
  bulletin.AfficherMoyenneClasse = true;
  bulletin.AfficherMoyenneInfSup = true;
  bulletin.AfficherRappelMoyenne = true;
  bulletin.AfficherMoyenneAnnuelle = true;
  bulletin.AfficherClassementEleve = true;
  bulletin.EvolutionEleve.Affiche = true;
  bulletin.EvolutionEleve.GenreEvolution = TypeModeCalculEvolution::ComparaisonEleve;
  bulletin.AfficherMoyenneGenerale = true;
  bulletin.Appreciations[0] = {u"Appréciation", true};
  bulletin.Appreciations[1] = {u"Conseils", true};
  bulletin.Appreciations[2] = {u"aucune", false};
  bulletin.NombreAppreciations = 2;
  bulletin.AfficherMoyenneSupInf_Classe = true;
  bulletin.AfficherRepartitionMoyenne_Classe = true;
  bulletin.AfficherAbsences_Pied = true;
  bulletin.AfficherAbsencesInjustifiees_Pied = true;
  bulletin.AfficherRetards_Pied = true;
  bulletin.AfficherHCoursManquees_Pied = true;
  bulletin.ParamAffPunitions.AfficherTotal = true;
  bulletin.ParamAffSanctions.AfficherTotal = true;
  for (const TypeGenreOrientation genre : {CO_DemandeFamilleT2, CO_DemandeFamilleT3, CO_AvisConseil, CO_DecisionConseil})
    bulletin.OrientationVisible[genre] = true;
  static const char16_t* const kGenerales[8] = {u"Assiduité",    u"Autonomie",    u"Appréciation globale",
                                                u"Commentaire 1", u"Commentaire 2", u"Commentaire 3",
                                                u"Vie scolaire", u"Mention"};
  for (size_t g = 0; g < 8; ++g) bulletin.AppreciationsGenerales[g] = {kGenerales[g], true};
  bulletin.NombreAppreciationsGenerales = 8;
  bulletin.AfficherResponsable = true;
  bulletin.NomSignataire = u"Mme la principale";
  // A collège delivers no ECTS credits, and the configuration manages
  // none: the theatre's credits stay stored, unshown.
  bulletin.AfficherECTS = false;
  FBulletin = B.XiBulletin()->Creer(bulletin);

  const TDateTime publications[3] = {EncodeDate(2025, 11, 10), EncodeDate(2026, 3, 16), EncodeDate(2026, 7, 6)};
  for (const TClasseEssai& classe : D.Classes) {
    for (size_t t = 0; t < D.Trimestres.size(); ++t) {
      const uint32_t numero = B.XiRelationPeriodeNotationClasse()->NumeroRelation(classe.Numero, D.Trimestres[t]);
      if (numero == 0) throw Exception(u"La classe d'essai n'est pas liée aux trimestres");
      TypeRelationPeriodeNotationClasse lien;
      B.XiRelationPeriodeNotationClasse()->LireArticle(numero, lien);
      lien.NumeroBulletin = FBulletin;
      lien.DatePublicationBulletin = publications[t];
      lien.DatePublicationReleve = publications[t];
      lien.BulletinPublie = t == 0;
      lien.RelevePublie = t == 0;
      B.XiRelationPeriodeNotationClasse()->Modifier(numero, lien);
    }
  }
}

void TBulletinsEssai::Notes() {
  const std::vector<uint32_t>& eleves = Sixieme().Eleves;
  FAP = Service(Sixieme().Numero, Matiere(u"AP", u"Accompagnement personnalisé"), SurMatiere(u"Accompagnement"), 0, 0);
  LierAuxTrimestres(FAP, 0);
  const uint32_t diagnostic = Devoir(FAP, EncodeDate(2025, 10, 6), 1, EncodeDate(2025, 10, 13),
                                     u"Évaluation diagnostique", u"");
  const std::pair<size_t, int32_t> marquesAP[] = {{0, 2000}, {1, 1200}, {3, 1199}, {4, 800}, {5, 799},
                                                  {2, -3},   {6, -4},   {7, -5},   {8, -6}, {9, -7}};
  for (const auto& [rang, note] : marquesAP) Noter(diagnostic, eleves[rang], note);

  FTheatre = Service(Sixieme().Numero, Matiere(u"THEA", u"Atelier théâtre"), SurMatiere(u"Arts"), 2, 1);
  const uint32_t lienTheatre = LierAuxTrimestres(FTheatre, 2500);
  const uint32_t improvisation = Devoir(FTheatre, EncodeDate(2025, 10, 13), 1, EncodeDate(2025, 10, 20),
                                        u"Improvisation", u"");
  const uint32_t scene = Devoir(FTheatre, EncodeDate(2025, 11, 10), 2, EncodeDate(2025, 11, 17), u"Scène jouée",
                                u"Une scène du Malade imaginaire");
  for (const uint32_t devoir : {improvisation, scene}) {
    Noter(devoir, eleves[0], 1225);
    Noter(devoir, eleves[1], 1224);
  }
  TypeECTSEleve ects;
  B.XiECTSEleve()->InitialiserArticle(ects);
  ects.NumeroEleve = eleves[0];
  ects.NumeroRelationPeriodeNotationService = lienTheatre;
  ects.NbECTS = 2500;
  B.XiECTSEleve()->Creer(ects);
}

void TBulletinsEssai::Appreciations() {
  const uint32_t classe = Sixieme().Numero;
  const uint32_t eleve = Sixieme().Eleves[0];
  Appreciation(eleve, classe, FAP, 1, u"Aide ses camarades avec patience.");
  Appreciation(eleve, classe, FTheatre, 1, u"Belle présence sur scène.");
  Appreciation(eleve, classe, FTheatre, 2, u"Travailler la diction.");
  Appreciation(0, classe, FAP, 9, u"Groupe investi.");
  Appreciation(0, classe, FTheatre, 9, u"Classe à l'écoute.");
  // The general appreciations of entries 0 to 6 (ranks 1 to 7).
  static const char16_t* const kGenerales[7] = {
      u"Élève assidu et ponctuel.", u"Travaille seul avec méthode.", u"Bon trimestre, continuez ainsi.",
      u"Participation à valoriser.", u"Soigner la présentation.",    u"Lire davantage.",
      u"Attitude correcte en vie scolaire."};
  for (uint32_t rang = 1; rang <= 7; ++rang) Appreciation(eleve, classe, 0, rang, kGenerales[rang - 1]);
  Appreciation(0, classe, 0, 1, u"Classe agréable et travailleuse.");

  const uint32_t felicitations = Mention(OCMent_Expl_Felicitations, u"Félicitations");
  const uint32_t encouragements = Mention(OCMent_Expl_Encouragements, u"Encouragements");
  Mention(OCMent_Expl_AvertissementDeTravail, u"Avertissement travail");
  Mention(OCMent_Expl_AvertissementDeConduite, u"Avertissement conduite");
  const std::pair<uint32_t, uint32_t> mentions[] = {{eleve, encouragements}, {Sixieme().Eleves[1], felicitations}};
  for (const auto& [numeroEleve, mention] : mentions) {
    TypeRelationPeriodeNotationEleve lien;
    B.XiRelationPeriodeNotationEleve()->InitialiserArticle(lien);
    lien.NumeroPeriodeNotation = D.Trimestres[0];
    lien.NumeroEleve = numeroEleve;
    lien.NumeroMention = mention;
    B.XiRelationPeriodeNotationEleve()->Creer(lien);
  }
}

void TBulletinsEssai::Brevet() {
  const TClasseEssai& classe = Troisieme();
  const uint32_t eleve = classe.Eleves[0];
  // The level of the 3ème is the built-in one that the brevet pages look
  // for, unless the base already has one.
  bool niveauIntegre = false;
  for (const uint32_t numero : Lignes(*B.XiNiveau())) {
    TypeNiveau niveau;
    B.XiNiveau()->LireArticle(numero, niveau);
    niveauIntegre = niveauIntegre || niveau.OrigineCreation == TypeOrigineCreationNiveau::OCN_Pre_3EME;
  }
  if (!niveauIntegre) {
    TypeNiveau niveau;
    B.XiNiveau()->LireArticle(D.NiveauTroisieme, niveau);
    niveau.OrigineCreation = TypeOrigineCreationNiveau::OCN_Pre_3EME;
    B.XiNiveau()->Modifier(D.NiveauTroisieme, niveau);
  }
  {
    TypeClasse ligne;
    B.XiClasse()->LireArticle(classe.Numero, ligne);
    ligne.PublierBrevet = true;
    ligne.DatePublierBrevet = EncodeDate(2025, 11, 3);
    B.XiClasse()->Modifier(classe.Numero, ligne);
  }

  FLatin = Service(classe.Numero, Matiere(u"LCA", u"Latin"), 0, 0, 0);
  LierAuxTrimestres(FLatin, 0);
  Noter(Devoir(FLatin, EncodeDate(2025, 10, 8), 1, EncodeDate(2025, 10, 15), u"Version", u""), eleve, 1400);

  TypeExamenScolaire examen;
  B.XiExamenScolaire()->InitialiserArticle(examen);
  examen.OrigineCreation = OCES_Utilisateur;
  examen.Abreviation = u"G-ESSAI";
  examen.LibelleCourt = u"Générale";
  examen.LibelleLong = u"générale";
  const uint32_t numeroExamen = B.XiExamenScolaire()->Creer(examen);

  struct TDiscipline {
    const char16_t* Libelle;
    const char16_t* LibelleLong;
    uint32_t Matiere;
    uint32_t Coefficient;
    bool Facultatif;
    int32_t Note;  // his marks in the subject's service of 3A, 0: left as they are
  };
  const TDiscipline disciplines[] = {
      {u"FRANCAIS", u"Français", D.Matieres[0], 1, false, 1300},
      {u"MATHEMATIQUES", u"Mathématiques", D.Matieres[1], 2, false, kAbsent},
      {u"HISTOIRE DES ARTS", u"Histoire des arts", D.Matieres[9], 2, false, 1500},
      {u"LATIN", u"Latin", 0, 1, true, 0},
  };
  uint32_t ordre = 0;
  for (const TDiscipline& discipline : disciplines) {
    const uint32_t meta = MetaMatiere(discipline.Libelle, discipline.LibelleLong);
    TypeRelationExamenScolaireMetaMatiere relation;
    B.XiRelationExamenScolaireMetaMatiere()->InitialiserArticle(relation);
    relation.NumeroExamenScolaire = numeroExamen;
    relation.NumeroMetaMatiere = meta;
    relation.Ordre = ++ordre;
    relation.Coefficient = Type_Note::ConstruireNote(static_cast<uint8_t>(discipline.Coefficient), 0);
    relation.Facultatif = discipline.Facultatif;
    B.XiRelationExamenScolaireMetaMatiere()->Creer(relation);

    uint32_t matiere = discipline.Matiere;
    if (matiere == 0) {
      TypeService latin;
      B.XiService()->LireArticle(FLatin, latin);
      matiere = latin.NumeroMatiere;
    }
    TypeRelationMetaMatiereEleve lien;
    B.XiRelationMetaMatiereEleve()->InitialiserArticle(lien);
    lien.NumeroMetaMatiere = meta;
    lien.NumeroEleve = eleve;
    lien.NumeroMatiere = matiere;
    B.XiRelationMetaMatiereEleve()->Creer(lien);
    if (discipline.Note == 0) continue;
    for (size_t m = 0; m < D.Matieres.size(); ++m)
      if (D.Matieres[m] == matiere && m < classe.Services.size() && classe.Services[m] != 0)
        RemplacerNotes(eleve, classe.Services[m], discipline.Note);
  }
  TypeEleve ligne;
  B.XiEleve()->LireArticle(eleve, ligne);
  ligne.NumeroExamenScolaire = numeroExamen;
  B.XiEleve()->Modifier(eleve, ligne);
}

void TBulletinsEssai::Orientations() {
  auto orientation = [&](const char16_t* ALibelle) {
    TypeOrientation ligne;
    B.XiOrientation()->InitialiserArticle(ligne);
    ligne.Libelle = ALibelle;
    const uint32_t numero = B.XiOrientation()->Creer(ligne);
    TypeRelationOrientationNiveau lien;
    B.XiRelationOrientationNiveau()->InitialiserArticle(lien);
    lien.NumeroNiveau = D.NiveauTroisieme;
    lien.NumeroOrientation = numero;
    B.XiRelationOrientationNiveau()->Creer(lien);
    return numero;
  };
  const uint32_t generale = orientation(u"2nde générale et technologique");
  const uint32_t pro = orientation(u"2nde professionnelle");
  orientation(u"1re année de CAP");
  TypeSpecialite specialite;
  B.XiSpecialite()->InitialiserArticle(specialite);
  specialite.Libelle = u"Métiers de la relation client";
  specialite.NumeroOrientation = pro;
  const uint32_t numeroSpecialite = B.XiSpecialite()->Creer(specialite);
  TypeOption option;
  B.XiOption()->InitialiserArticle(option);
  option.Option1 = u"Section européenne";
  option.Option2 = u"Anglais";
  const uint32_t numeroOption = B.XiOption()->Creer(option);

  struct TVoeu {
    size_t Eleve;
    TypeGenreOrientation Genre;
    uint32_t Ordre;
    uint32_t Orientation;
    uint32_t Specialite;
    uint32_t Option;
    TypeAvisOrientation Avis;
    const char16_t* Commentaire;
  };
  const TVoeu voeux[] = {
      {0, CO_DemandeFamilleT2, 1, generale, 0, numeroOption, AVO_Favorable, u"Si possible près du domicile"},
      {0, CO_DemandeFamilleT2, 2, pro, numeroSpecialite, 0, AVO_Reserve, u""},
      {0, CO_AvisConseil, 1, generale, 0, 0, AVO_Favorable, u""},
      {1, CO_DemandeFamilleT2, 1, generale, 0, 0, AVO_TresFavorable, u""},
      {2, CO_DemandeFamilleT2, 1, pro, numeroSpecialite, 0, AVO_Aucun, u""},
  };
  for (const TVoeu& voeu : voeux) {
    TypeOrientationEleve ligne;
    B.XiOrientationEleve()->InitialiserArticle(ligne);
    ligne.NumeroEleve = Troisieme().Eleves[voeu.Eleve];
    ligne.GenreOrientation = voeu.Genre;
    ligne.Ordre = voeu.Ordre;
    ligne.NumeroOrientation = voeu.Orientation;
    ligne.NumeroSpecialite = voeu.Specialite;
    ligne.NumeroOption = voeu.Option;
    ligne.AvisConseil = voeu.Avis;
    ligne.Commentaire = voeu.Commentaire;
    B.XiOrientationEleve()->Creer(ligne);
  }
  const uint32_t compliments = Mention(OCMent_Utilisateur, u"Compliments");
  TypeRelationPeriodeNotationEleve lien;
  B.XiRelationPeriodeNotationEleve()->InitialiserArticle(lien);
  lien.NumeroPeriodeNotation = D.Trimestres[1];
  lien.NumeroEleve = Troisieme().Eleves[0];
  lien.NumeroMention = compliments;
  B.XiRelationPeriodeNotationEleve()->Creer(lien);
}

void TBulletinsEssai::Dossiers() {
  const uint32_t eleve = Sixieme().Eleves[0];
  auto motif = [&](TypeGenreCategorieDossier ACategorie, const char16_t* ALibelle) {
    TypeObjetDossier ligne;
    B.XiObjetDossier()->InitialiserArticle(ligne);
    ligne.GenreCategorieDossier = ACategorie;
    ligne.Libelle = ALibelle;
    ligne.Couleur = 0x00C0C0C0;
    return B.XiObjetDossier()->Creer(ligne);
  };
  const uint32_t bavardages = motif(CD_Comportement, u"Bavardages répétés");
  const uint32_t malaise = motif(CD_Sante, u"Malaise en classe");
  const uint32_t demenagement = motif(CD_Social, u"Déménagement");
  const uint32_t objet = motif(CD_Divers, u"Objet perdu");
  TypeLieuDossier lieu;
  B.XiLieuDossier()->InitialiserArticle(lieu);
  lieu.GenreLieu = LD_VieScolaire;
  lieu.Nom = u"Salle de classe";
  const uint32_t salle = B.XiLieuDossier()->Creer(lieu);
  TypeActeurDossier acteur;
  B.XiActeurDossier()->InitialiserArticle(acteur);
  acteur.Nom = u"Un autre élève";
  const uint32_t autreEleve = B.XiActeurDossier()->Creer(acteur);

  // The built-in media of the six origins, made when the base lacks them
  // (the telephone first), and a call to the family.
  struct TMedia {
    TypeOrigineCreationMedia Origine;
    const char16_t* Code;
    const char16_t* Libelle;
    bool Envoi;
  };
  static const TMedia kMedias[] = {
      {OCM_Pre_Telephone, u"TEL", u"Téléphone", true}, {OCM_Pre_Lettre, u"LET", u"Courrier", true},
      {OCM_Pre_Fax, u"FAX", u"Fax", true},             {OCM_Pre_Mail, u"MEL", u"Courriel", true},
      {OCM_Pre_Entretien, u"ENT", u"Entretien", false}, {OCM_Pre_SMS, u"SMS", u"SMS", true},
  };
  uint32_t telephone = 0;
  for (const TMedia& modele : kMedias) {
    uint32_t trouve = 0;
    for (const uint32_t numero : Lignes(*B.XiMedia())) {
      TypeMedia media;
      B.XiMedia()->LireArticle(numero, media);
      if (media.OrigineCreation == modele.Origine) trouve = numero;
    }
    if (trouve == 0) {
      TypeMedia media;
      B.XiMedia()->InitialiserArticle(media);
      media.OrigineCreation = modele.Origine;
      media.Ordre = static_cast<uint32_t>(modele.Origine);
      media.Code = modele.Code;
      media.Libelle = modele.Libelle;
      media.Envoi = modele.Envoi;
      trouve = B.XiMedia()->Creer(media);
    }
    if (modele.Origine == OCM_Pre_Telephone) telephone = trouve;
  }
  TypeCommunication appel;
  B.XiCommunication()->InitialiserArticle(appel);
  appel.NumeroEleve = eleve;
  appel.Date = EncodeDate(2025, 11, 10) + 16.0 / 24;
  appel.NumeroMedia = telephone;
  appel.Interlocuteur = u"Mme ESSAI Claire";
  appel.Commentaire = u"Exclusion de cours signalée à la famille";
  appel.PublicationWeb = true;
  const uint32_t numeroAppel = B.XiCommunication()->Creer(appel);

  // His rows of the fixture week: the lateness and the exclusion of Monday
  // 10 November, the absence of that morning, the sport exemption.
  const TDateTime lundi = EncodeDate(2025, 11, 10);
  const uint32_t premierePlace = B.RequetesPlaces()->PlaceDeDate(lundi);
  const uint32_t dernierePlace = B.RequetesPlaces()->PlaceDeDate(lundi + 1);
  uint32_t retard = 0, exclusion = 0, absence = 0, dispense = 0;
  for (const uint32_t numero : Lignes(*B.XiRetard())) {
    TypeRetard ligne;
    B.XiRetard()->LireArticle(numero, ligne);
    if (ligne.NumeroEleve == eleve && ligne.Place >= premierePlace && ligne.Place < dernierePlace) retard = numero;
  }
  for (const uint32_t numero : Lignes(*B.XiPunition())) {
    TypePunition ligne;
    B.XiPunition()->LireArticle(numero, ligne);
    if (ligne.NumeroEleve == eleve && ligne.DateDemande >= lundi && ligne.DateDemande < lundi + 1) exclusion = numero;
  }
  for (const uint32_t numero : Lignes(*B.XiAbsenceEleve())) {
    TypeAbsenceEleve ligne;
    B.XiAbsenceEleve()->LireArticle(numero, ligne);
    if (ligne.NumeroEleve == eleve && ligne.PlaceDebut == premierePlace) absence = numero;
  }
  for (const uint32_t numero : Lignes(*B.XiDispense())) {
    TypeDispense ligne;
    B.XiDispense()->LireArticle(numero, ligne);
    if (ligne.NumeroEleve == eleve) dispense = numero;
  }
  if (retard == 0 || exclusion == 0 || absence == 0 || dispense == 0)
    throw Exception(u"La semaine d'essai n'a pas les lignes de vie scolaire attendues");

  struct TElement {
    TypeGenreElementDossier Genre;
    uint32_t Numero;
    bool Publie;
  };
  auto dossier = [&](TypeGenreCategorieDossier ACategorie, uint32_t AMotif, TDateTime ADate, bool APublie,
                     const char16_t* ACommentaire, std::initializer_list<TElement> AElements) {
    TypeDossier ligne;
    B.XiDossier()->InitialiserArticle(ligne);
    ligne.GenreCategorieDossier = ACategorie;
    ligne.NumeroEleve = eleve;
    ligne.NumeroObjetDossier = AMotif;
    ligne.NumeroProfesseur = D.Professeur;
    ligne.NumeroLieuDossier = salle;
    ligne.DateDossier = ADate;
    ligne.Commentaire = ACommentaire;
    ligne.PublicationWeb = APublie;
    const uint32_t numero = B.XiDossier()->Creer(ligne);
    for (const TElement& element : AElements) {
      TypeElementDossier lien;
      B.XiElementDossier()->InitialiserArticle(lien);
      lien.NumeroDossier = numero;
      lien.GenreElement = element.Genre;
      lien.NumeroElement = element.Numero;
      lien.PublicationWeb = element.Publie;
      B.XiElementDossier()->Creer(lien);
    }
    return numero;
  };
  dossier(CD_Comportement, bavardages, EncodeDate(2024, 11, 11) + 14.5 / 24, true, u"Dossier d'un an et un jour", {});
  dossier(CD_Comportement, bavardages, EncodeDate(2024, 12, 12) + 14.5 / 24, true, u"Dossier de onze mois", {});
  const uint32_t comportement =
      dossier(CD_Comportement, bavardages, lundi + 15.0 / 24, true, u"Exclu du cours de 14h après trois rappels",
              {{GE_Retard, retard, true}, {GE_Punition, exclusion, true}, {GE_Communication, numeroAppel, true}});
  {
    TypeDossier ligne;
    B.XiDossier()->LireArticle(comportement, ligne);
    ligne.NumeroVictime = autreEleve;
    B.XiDossier()->Modifier(comportement, ligne);
  }
  dossier(CD_Sante, malaise, EncodeDate(2025, 11, 5) + 10.0 / 24, false, u"Malaise en EPS",
          {{GE_Absence, absence, false}});
  dossier(CD_Social, demenagement, EncodeDate(2025, 10, 15) + 9.0 / 24, true, u"La famille a déménagé", {});
  dossier(CD_Divers, objet, EncodeDate(2025, 10, 2) + 11.0 / 24, true, u"Calculatrice perdue",
          {{GE_Dispense, dispense, true}});
}

// The tabs of the report card, the mark statement, the class council, the
// files (parents only), the brevet record and the result graph published in
// the families' spaces.
void TBulletinsEssai::Onglets() {
  PublierOnglets(B, {{Espace_Eleve, Onglet_Bulletin},
                     {Espace_Parent, Onglet_Bulletin},
                     {Espace_Eleve, Onglet_Releve},
                     {Espace_Parent, Onglet_Releve},
                     {Espace_Eleve, Onglet_ConseilDeClasse},
                     {Espace_Parent, Onglet_ConseilDeClasse},
                     {Espace_Parent, Onglet_Dossier},
                     {Espace_Eleve, Onglet_FicheBrevet},
                     {Espace_Parent, Onglet_FicheBrevet},
                     {Espace_Eleve, Onglet_GraphiqueResultat},
                     {Espace_Parent, Onglet_GraphiqueResultat}});
}

// ESSAI.PROF, principal teacher of 6A, enters his class's general
// appreciations from the web space (the right of his profile's principal
// teacher).
void TBulletinsEssai::Droits() {
  TypeProfesseur professeur;
  B.XiProfesseur()->LireArticle(D.Professeur, professeur);
  ModifierLigneEssai<TXiAutorisationProfesseur, TypeAutorisationProfesseur>(
      *B.XiAutorisationProfesseur(), professeur.NumeroAutorisation,
      [](TypeAutorisationProfesseur& A) { A.AutInternet.AutProfPrincipal.SaisieAppGenerale = true; });
}

void TBulletinsEssai::Ajouter() {
  Modele();
  Notes();
  Appreciations();
  Brevet();
  Orientations();
  Dossiers();
  Onglets();
  Droits();
}

}  // namespace

void AjouterBulletinsEssai(const TBaseBulletinsEssai& ABase) {
  for (const TClasseEssai& classe : ABase.Classes)
    if (classe.Numero == 0 || classe.Eleves.size() < 10)
      throw Exception(u"La base est trop petite pour les bulletins d'essai");
  if (ABase.Matieres.size() < 10 || ABase.Professeur == 0 || ABase.NiveauTroisieme == 0)
    throw Exception(u"La base est trop petite pour les bulletins d'essai");
  TBulletinsEssai(ABase).Ajouter();
}

}  // namespace GenerateurBaseScolaire
