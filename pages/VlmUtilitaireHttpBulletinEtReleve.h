#pragma once
// TUtilitaireHttpBulletinEtReleve: the body of the pages that show a pupil's
// results for a grading period (report card, mark statement, class
// council): the display parameters, one line per service with its
// averages, counts, assessments, appreciations and credits, and the
// whole-pupil fragments (general averages, titles, absence summary); also
// the small queries and value helpers the appreciation pages share.
// Everything is computed over the program-wide marking-period selection,
// which the page sets before calling and keeps for the whole answer; the
// builder reads it and never changes it. Every table cursor it moves is put
// back, also when an exception passes. Created once per published base by
// the builder list; keeps no state between calls. Main thread only.
//
// Also the colour arithmetic that the pages share (lesson book, timetable,
// agenda, course sheets, internships, result graphs): the hue, saturation
// and luminosity of the usual colour dialog, on a 0 to 240 scale, and the
// text colour that stays readable on a given background. Plain routines,
// any thread.
#include <array>
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/DocumentXml.h"
#include "platform/Graphiques.h"
#include "platform/Texte.h"
#include "tables/types/Type_Note.h"
#include "web/ConteneurHttp.h"
#include "web/TypeGenreEspace.h"

class TUtilitaireDivers;
class TUtilitaireHttpListeServices;

namespace VlmUtilitaireHttpBulletinEtReleve {

// Hue, saturation and luminosity of a colour, each 0 to 240. A grey has
// saturation 0 and hue 160 (the dialog's "undefined" hue). Only the low
// three bytes of the colour count.
void RGBVersTSL(TColor ACouleur, int32_t& ATeinte, int32_t& ASaturation, int32_t& ALuminosite);
// The inverse conversion; values outside 0 to 240 are brought into it.
TColor TSLVersRGB(int32_t ATeinte, int32_t ASaturation, int32_t ALuminosite);
// White on a dark background (luminosity at most 90, or below 161 with a
// hue above 120, where blues and purples read dark), black otherwise.
TColor CouleurTexteContrastee(TColor ACouleurFond);

// The kind ("G") of the general appreciation node that holds the pupil's
// mention, in the report card and in the general appreciations' input.
inline constexpr int32_t cGenreAppreciationMention = 8;

}  // namespace VlmUtilitaireHttpBulletinEtReleve

class TUtilitaireHttpBulletinEtReleve : public TConteneurHttp {
  MK_CLASSE(TUtilitaireHttpBulletinEtReleve);

 public:
  // What the document shows; the page fills it from the report card or the
  // mark-statement model.
  struct TypeParametresAffichageMaquette {
    bool PourEleve = false;
    bool AvecBulletin_VolumeHoraire = false;
    bool AvecBulletin_Coefficient = false;
    bool AvecBulletin_NombreDevoirs = false;
    bool AvecBulletin_Evolution = false;
    bool AvecBulletin_ClassementEleve = false;
    bool AvecBulletin_MoyenneAnnuelle = false;
    bool AvecBulletin_MoyennePeriode = false;
    bool AvecBulletin_NombrePointsEleve = false;
    bool AvecBulletin_NombreNotesEntre = false;
    bool AvecBulletin_MoyenneEleve = false;
    bool AvecBulletin_MoyenneClasse = false;
    bool AvecBulletin_MoyenneInfEtSup = false;
    bool AvecBulletin_ECTS = false;
    bool AvecMoyenneGenerale = false;
    bool AvecDevoirs = false;
    bool AvecDevoirs_Commentaire = false;
    bool AvecDevoirs_Date = false;
    bool AvecDevoirs_Coefficient = false;
    bool AvecAppreciationParSousService = false;
    bool AvecAppreciationBulletin = false;
    bool AvecAppreciationReleve = false;
    bool AvecAppreciationConseilDeClasse = false;
    uint32_t DebAppreciation = 0;
    uint32_t FinAppreciation = 0;
    uint32_t NombreAppreciations = 0;
    uint32_t NombreMoyennesPeriodes = 0;
  };
  // Whether a service line shows although the pupil's marks in it are all
  // special, and whether a special average is written as such.
  struct TypeParametresAffichageImpression {
    bool AvecService_DevoirAbsent = false;
    bool AvecService_DevoirNonNote = false;
    bool AvecService_DevoirDispense = false;
    bool AvecService_DevoirInapte = false;
    bool AvecService_DevoirNonRendu = false;
    bool AvecService_SansNotation = false;
    bool AvecService_SansDevoir = false;
    bool AvecService_CoefficientNul = false;
    bool AvecService_SansAppreciation = false;
    bool AvecMoyenne_Annotation = false;
  };
  // The first applies to the principal services (subject services not
  // attached to another), the second to the others.
  using TypeTabParametresAffichageImpression = std::array<TypeParametresAffichageImpression, 2>;
  // What one service placement needs.
  struct TParametresServiceConseilDeClasse {
    uint32_t NumeroEleve = 0;
    uint32_t NumeroBulletin = 0;
    uint32_t NumeroMaquetteReleve = 0;
    uint32_t NumeroUtilisateur = 0;
    uint32_t NumeroPeriodeNotation = 0;
    uint32_t NumeroClasse = 0;
    TypeGenreEspace GenreEspace{};
    TypeParametresAffichageMaquette ParametresAffichageMaquette;
    TypeTabParametresAffichageImpression TabParametresAffichageImpression;
  };
  // The options of one service line.
  struct TypeOptionsLigneService {
    bool OrdreDuReleve = false;
    bool AvecMoyenneRegroupement = false;
    bool AvecAppreciationParSousService = false;
    bool AvecMatiere = false;
    bool AvecSousMatiere = false;
    bool AvecMoyenneSousMatiere = false;
    bool AvecMoyennes = false;
    bool AvecProfesseurs = false;
    bool AvecTousProfesseurs = false;
    bool AvecLibelleEnseignantSousMatiere = false;
    bool AvecLibelleMatiere = false;
    bool AvecLibelleSousMatiere = false;
  };

  // References only: the builder list owns the other builders.
  TUtilitaireHttpBulletinEtReleve(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee,
                                  TUtilitaireHttpListeServices* AUtilitaireListeServices,
                                  TUtilitaireDivers* AUtilitaireDivers);

  // ---- Service lines
  // "ParametresAffichage" with the flags of AParametres and the titles of
  // the periods, of the report cards' appreciation columns and of the class
  // council, as the flags ask.
  void AjouterParametresAffichage(const IXMLNode& APere, const TypeListeCardinal& ABulletins, uint32_t AClasse,
                                  const TypeParametresAffichageMaquette& AParametres) const;
  // Every service line of the pupil under "ListeServices", placed in the
  // service tree; AMaquetteReleve 0 for a report card.
  void AjouterServices(const IXMLNode& AListeServices, uint32_t AEleve,
                       const TypeTabParametresAffichageImpression& AImpression,
                       const TypeParametresAffichageMaquette& AParametres, TypeGenreEspace AGenreEspace,
                       uint32_t APeriode, uint32_t AUtilisateur, uint32_t AMaquetteReleve, uint32_t ABulletin,
                       uint32_t AClasse) const;
  // One line, for the service tree: the node written (nil when none).
  IXMLNode AjouterLigneService(const IXMLNode& AConteneur, uint32_t AService,
                               const TParametresServiceConseilDeClasse& AParametres) const;
  // The line of the service is shown to the pupil's family.
  bool EstServiceAffiche(uint32_t AService, uint32_t AEleve, const TypeTabParametresAffichageImpression& AImpression,
                         const TypeParametresAffichageMaquette& AParametres, uint32_t AClasse) const;
  // The pupil's marked assessments of the line.
  void AjouterDevoirs(const IXMLNode& ALigne, uint32_t AService, const TypeParametresAffichageMaquette& AParametres,
                      TypeGenreEspace AGenreEspace, uint32_t AEleve, uint32_t AClasse) const;

  // ---- Whole-pupil fragments
  void AjouterGeneral(const IXMLNode& APere, const TypeParametresAffichageMaquette& AParametres, uint32_t ABulletin,
                      uint32_t AClasse, uint32_t AEleve) const;
  void AjouterIntitulesPeriodes(const IXMLNode& APere, uint32_t AClasse) const;
  int32_t NombreIntitulesPeriodes(uint32_t AClasse) const;
  void AjouterIntitulesAppreciations(const IXMLNode& APere, const TypeListeCardinal& ABulletins,
                                     bool AAvecPrefixe) const;
  void AjouterIntituleConseilDeClasse(const IXMLNode& APere) const;
  // The titles of columns A, B and C; "aucune" for a column shown on no
  // report card.
  std::array<Chaine, 3> IntitulesAppreciations(const TypeListeCardinal& ABulletins, bool AAvecPrefixe) const;
  // "App. A :", "App. B :", "App. C :" for ranks 1 to 3; empty otherwise.
  static Chaine PrefixeAppreciation(uint32_t ARang);

  // ---- Appreciations (of the current period)
  // "Appreciation" G = ARang: the article node of the appreciation of
  // (AService, AEleve, ARang) in the class when it exists, a bare element
  // otherwise. AEleve 0: the class's own.
  void AjouterAppreciation(const IXMLNode& APere, uint32_t ARang, uint32_t AClasse, uint32_t AEleve,
                           uint32_t AService) const;
  void AjouterAppreciationsBulletin(const IXMLNode& APere, uint32_t AService, uint32_t ADernierRang,
                                    uint32_t APremierRang, uint32_t ABulletin, uint32_t AClasse,
                                    uint32_t AEleve) const;
  void AjouterAppreciationsReleve(const IXMLNode& APere, uint32_t AService, uint32_t ADernierRang,
                                  uint32_t APremierRang, uint32_t AMaquetteReleve, uint32_t AClasse,
                                  uint32_t AEleve) const;
  void AjouterAppreciationConseilDeClasse(const IXMLNode& APere, uint32_t AService, uint32_t AClasse) const;
  // The text of that appreciation; empty (and false) when there is none.
  bool TexteAppreciation(uint32_t AService, uint32_t AEleve, Chaine& ATexte, uint32_t APeriode, uint32_t AClasse,
                         uint32_t ARang) const;

  // ---- Credits, absences, choices
  void AjouterECTS(const IXMLNode& APere, uint32_t AService, uint32_t APeriode, uint32_t AEleve) const;
  void AjouterNbECTSService(const IXMLNode& APere, uint32_t AService, uint32_t APeriode) const;
  void AjouterListeAbsences(const IXMLNode& APere, uint32_t AEleve, bool AAvecSanctions, bool AAvecPunitions,
                            bool AAvecRetards, bool AAvecHeuresManquees, bool AAvecAbsencesInjustifiees,
                            bool AAvecAbsences, uint32_t AClasse) const;
  // The last of the pupil's classes of the selection where his general
  // average is not empty; 0 when none.
  uint32_t ClasseAvecMoyenne(uint32_t AEleve) const;
  // The class a pupil's report card, mark statement or council report of
  // the selection is shown for: AClasse, or his last class of the year when
  // 0. A family names only one of the pupil's own classes of the year
  // (another one counts as none) and sees the class where he has an
  // average (ClasseAvecMoyenne) when there is one.
  uint32_t ClasseDuDocument(uint32_t AEleve, uint32_t AClasse, bool AEspaceProfesseur) const;
  // Kind 1: the class's report card for the period; kind 2: those of the
  // group's classes; otherwise none.
  TypeListeCardinal ListeBulletins(uint32_t AGenre, uint32_t ARessource) const;

  // ---- Values
  TypeNote CalculerMoyenneEleve(uint32_t AService, uint32_t AEleve, bool AGenerale, uint32_t AClasse) const;
  // "MoyenneEleve": the mark, or the empty code for a special one unless
  // AAvecAnnotation.
  void AjouterMoyenneEleve(const IXMLNode& APere, TypeNote ANote, bool AAvecAnnotation) const;
  // The class (or group) average with the pupil's rank and, when ATableau
  // is given, every pupil's average.
  TypeNote CalculerMoyenneClasse(uint32_t AService, uint32_t AEleve, TypeTableauDeNotes* ATableau, uint32_t& ARang,
                                 bool AAvecRegleParent, bool AGenerale, uint32_t AClasse) const;
  void AjouterMoyenneClasse(const IXMLNode& APere, TypeNote ANote) const;
  void CalculerMoyennesInfSup(bool AAvecRegleParent, uint32_t AService, TypeNote& AInf, TypeNote& ASup) const;
  void AjouterMoyennesInfSup(const IXMLNode& APere, uint32_t AService, bool AAvecRegleParent) const;
  void AjouterNombreDevoirs(const IXMLNode& APere, uint32_t AService, bool APourEleve, uint32_t AClasse,
                            uint32_t AEleve) const;
  // The line's coefficient: the class's general coefficient of its subject
  // for a principal service (1.00 without one), the coefficient of the
  // service's period link otherwise.
  TypeNote CoefficientService(uint32_t AService, uint32_t AClasse) const;
  // The pupil's points: the average times the coefficient, to the nearest
  // half point, a half going up.
  static TypeLongNote NombrePoints(TypeNote AMoyenne, TypeNote ACoefficient);
  // The three "NombreNotesEntre" counts of a table of averages: below two
  // fifths of the default scale, up to three fifths excluded, up to the
  // scale included.
  std::array<uint32_t, 3> NombresNotesEntre(const TypeTableauDeNotes& ATableau) const;
  // The current teacher may enter for the pupil in the service: he teaches
  // it, or he is a principal teacher of the pupil's class allowed to modify
  // the other teachers' appreciations.
  bool AutoriseSaisieECTS(uint32_t AService, uint32_t AEleve) const;

 private:
  // The service whose class figures stand for AService: its parent for a
  // class part whose period link does not refer to the class.
  uint32_t ServiceDeReference(uint32_t AService) const;

  TUtilitaireHttpListeServices* FUtilitaireListeServices;
  TUtilitaireDivers* FUtilitaireDivers;
};
