#pragma once
// The report-card layouts: what a pupil's report card for a grading period
// shows (heading, pupil block, columns of the marks table, appreciations
// with their titles, school-life footer, orientation steps, certificates,
// competences, signatures, look of the footer blocks) and the letter header
// it prints. Names are unique; one predefined layout (origin
// OCB_Pre_Standard, unique in the conditional index on "OrigineCreation",
// named "Standard" by its initial-articles manager) is protected and is the
// default layout that new class-period links take. Main thread only.
#include <array>
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"
#include "tables/structure/TableTrv_MaquetteReleve.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/marks/Type_GenreOrientation.h"

class TXiEntete;
class TArticlesProteges;

enum TypeOrigineCreationBulletin : uint8_t { OCB_Utilisateur, OCB_Pre_Standard };
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationBulletin, u"OCB_Utilisateur", u"OCB_Pre_Standard");

// How the trend of a pupil's average is found: entered by hand, or compared
// with the pupil's or the class's previous average. Scoped: the value names
// are generic.
enum class TypeModeCalculEvolution : uint8_t { ASaisir, ComparaisonEleve, ComparaisonClasse };
MK_TYPEINFO_ENUMERATION(TypeModeCalculEvolution, u"ASaisir", u"ComparaisonEleve", u"ComparaisonClasse");

struct TypeEvolutionEleve {
  Boolean Affiche;
  TypeModeCalculEvolution GenreEvolution;
  uint32_t Tolerance;
};
MK_TYPEINFO_RECORD(TypeEvolutionEleve, MK_CHAMP(TypeEvolutionEleve, Affiche, &TypeInfo_Boolean),
                   MK_CHAMP(TypeEvolutionEleve, GenreEvolution, &TypeInfo_TypeModeCalculEvolution),
                   MK_CHAMP(TypeEvolutionEleve, Tolerance, &TypeInfo_Cardinal));

// A title shown on the report card, and whether it is shown.
struct TypeIntituleBulletin {
  Chaine IntituleBulletin;
  Boolean Affiche;
};
MK_TYPEINFO_RECORD(TypeIntituleBulletin, MK_CHAMP(TypeIntituleBulletin, IntituleBulletin, &TypeInfo_String),
                   MK_CHAMP(TypeIntituleBulletin, Affiche, &TypeInfo_Boolean));

// The teachers' appreciation columns, positions 0 to 2.
using TypeTableauAppreciationsProfesseurs = std::array<TypeIntituleBulletin, 3>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeTableauAppreciationsProfesseurs, &TypeInfo_TypeIntituleBulletin, nullptr);

struct TypeParamPunitionsBulletin {
  Boolean AfficherTotal;
  Boolean AfficherDetail;
};
MK_TYPEINFO_RECORD(TypeParamPunitionsBulletin, MK_CHAMP(TypeParamPunitionsBulletin, AfficherTotal, &TypeInfo_Boolean),
                   MK_CHAMP(TypeParamPunitionsBulletin, AfficherDetail, &TypeInfo_Boolean));

struct TypeParamSanctionsBulletin {
  Boolean AfficherTotal;
  Boolean AfficherDetail;
};
MK_TYPEINFO_RECORD(TypeParamSanctionsBulletin, MK_CHAMP(TypeParamSanctionsBulletin, AfficherTotal, &TypeInfo_Boolean),
                   MK_CHAMP(TypeParamSanctionsBulletin, AfficherDetail, &TypeInfo_Boolean));

// Indexed by TypeGenreOrientation.
using TypeTableauVisibiliteOrientation = std::array<Boolean, 7>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeTableauVisibiliteOrientation, &TypeInfo_Boolean, &TypeInfo_TypeGenreOrientation);

// The general appreciations of a report card.
enum TypeAppreciationGenerale : uint8_t {
  AG_Assiduite,
  AG_Autonomie,
  AG_Globale,
  AG_Commentaire1,
  AG_Commentaire2,
  AG_Commentaire3,
  AG_CPE,
  AG_Mention
};
MK_TYPEINFO_ENUMERATION(TypeAppreciationGenerale, u"AG_Assiduite", u"AG_Autonomie", u"AG_Globale",
                        u"AG_Commentaire1", u"AG_Commentaire2", u"AG_Commentaire3", u"AG_CPE", u"AG_Mention");

// Indexed by TypeAppreciationGenerale.
using TypeTableauAppreciationsGenerales = std::array<TypeIntituleBulletin, 8>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeTableauAppreciationsGenerales, &TypeInfo_TypeIntituleBulletin,
                             &TypeInfo_TypeAppreciationGenerale);

// Indexed by TypePilierDeCompetenceEnGenre.
using TypeTableauCompetenceBulletin = std::array<Boolean, 8>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeTableauCompetenceBulletin, &TypeInfo_Boolean, &TypeInfo_TypePilierDeCompetenceEnGenre);

struct TypeAffichageCompetence {
  TypeTableauCompetenceBulletin AfficherPilier;
  Boolean AfficherCompetenceAcquise;
  Boolean AfficherResultat;
};
MK_TYPEINFO_RECORD(TypeAffichageCompetence,
                   MK_CHAMP(TypeAffichageCompetence, AfficherPilier, &TypeInfo_TypeTableauCompetenceBulletin),
                   MK_CHAMP(TypeAffichageCompetence, AfficherCompetenceAcquise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAffichageCompetence, AfficherResultat, &TypeInfo_Boolean));

// What the report card of a whole class shows of school life.
struct TypeAffichageAbsencePourBulletinClasse {
  Boolean AfficherAbsences;
  Boolean PreciserAbsencesInjustifiees;
  Boolean AfficherUniquementInjustifiees;
  Boolean AfficherRetards;
  Boolean AfficherPunitions;
  Boolean AfficherSanctions;
};
MK_TYPEINFO_RECORD(TypeAffichageAbsencePourBulletinClasse,
                   MK_CHAMP(TypeAffichageAbsencePourBulletinClasse, AfficherAbsences, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAffichageAbsencePourBulletinClasse, PreciserAbsencesInjustifiees, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAffichageAbsencePourBulletinClasse, AfficherUniquementInjustifiees, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAffichageAbsencePourBulletinClasse, AfficherRetards, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAffichageAbsencePourBulletinClasse, AfficherPunitions, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAffichageAbsencePourBulletinClasse, AfficherSanctions, &TypeInfo_Boolean));

// The blocks at the foot of a report card.
enum TypeBlocsPiedDeBulletin : uint8_t {
  BPB_VieScolaire,
  BPB_Orientation,
  BPB_Certificat,
  BPB_Competence,
  BPB_AppreciationCDC,
  BPB_Commentaire,
  BPB_Signataire,
  BPB_BulletinDeClasse
};
MK_TYPEINFO_ENUMERATION(TypeBlocsPiedDeBulletin, u"BPB_VieScolaire", u"BPB_Orientation", u"BPB_Certificat",
                        u"BPB_Competence", u"BPB_AppreciationCDC", u"BPB_Commentaire", u"BPB_Signataire",
                        u"BPB_BulletinDeClasse");

struct TypeEsthetiqueBulletin {
  Boolean AvecCadre;
  // A colour (TColor): 0x00BBGGRR.
  int32_t CouleurFond;
};
MK_TYPEINFO_RECORD(TypeEsthetiqueBulletin, MK_CHAMP(TypeEsthetiqueBulletin, AvecCadre, &TypeInfo_Boolean),
                   MK_CHAMP(TypeEsthetiqueBulletin, CouleurFond, &TypeInfo_Integer));

// Indexed by TypeBlocsPiedDeBulletin.
using TypeParamEsthetiqueBulletin = std::array<TypeEsthetiqueBulletin, 8>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeParamEsthetiqueBulletin, &TypeInfo_TypeEsthetiqueBulletin,
                             &TypeInfo_TypeBlocsPiedDeBulletin);

// White: the red, green and blue bytes 255.
inline constexpr int32_t cCouleurFondBulletinParDefaut = 0xFFFFFF;

// Each flag named Afficher... says whether the report card shows the item it
// names.
struct TypeBulletin {
  uint32_t Ident;
  TypeOrigineCreationBulletin OrigineCreation;
  Chaine Nom;
  Chaine Titre;
  Boolean AfficherEnTete;
  Chaine NomEntete;
  Boolean AfficherNaissance;
  Boolean Afficher2ndPrenom;
  Boolean AfficherNoNational;
  Boolean AfficherPhotoEleve;
  Boolean AfficherRegime;
  Boolean AfficherRedoublant;
  Boolean AfficherEtabPrecedent;
  Boolean AfficherEffectif;
  Boolean AfficherMEF;
  Boolean AfficherProfPrincipal;
  Boolean AfficherDateConseil;
  TypeAffichageDestinataire AfficherDestinataire;
  Boolean DestinataireNomPlusPrenom;
  Boolean DestinataireFormatEnveloppe;
  Boolean AfficherDateDuJour;
  Boolean AfficherMention;
  Chaine TexteMention;
  Boolean AjoutMentionNoDePage;
  Boolean AfficherVolumeHoraire;
  Boolean AfficherCoefficient;
  Boolean AfficherNombreDevoirs;
  Boolean AfficherMoyenneEleve;
  Boolean GriserLaColonne;
  Boolean AfficherMoyenneEleveEnGras;
  Boolean AfficherNbPointsEleve;
  Boolean AfficherMoyenneClasse;
  Boolean AfficherMoyenneInfSup;
  Boolean AfficherRappelMoyenne;
  Boolean AfficherMoyenneAnnuelle;
  Boolean AfficherClassementEleve;
  TypeEvolutionEleve EvolutionEleve;
  Boolean AfficherMoyenneGenerale;
  TypeTableauAppreciationsProfesseurs Appreciations;
  uint32_t NombreAppreciations;
  Boolean AfficherMoyenneSupInf_Classe;
  Boolean AfficherRepartitionMoyenne_Classe;
  Boolean AfficherAbsences_Pied;
  Boolean AfficherAbsencesInjustifiees_Pied;
  Boolean AfficherRetards_Pied;
  Boolean AfficherCadreAdresse;
  Boolean AfficherHCoursManquees_Pied;
  TypeParamPunitionsBulletin ParamAffPunitions;
  TypeParamSanctionsBulletin ParamAffSanctions;
  TypeTableauVisibiliteOrientation OrientationVisible;
  TypeTableauAppreciationsGenerales AppreciationsGenerales;
  uint32_t NombreAppreciationsGenerales;
  TypeIntituleBulletin ASSR;
  TypeIntituleBulletin B2I;
  TypeIntituleBulletin AFPS;
  TypeAffichageCompetence AffichageCompetence;
  Boolean AfficherItemsValides;
  Boolean AfficherEvaluations;
  Boolean AfficherResponsable;
  Chaine NomSignataire;
  Boolean AfficherSignature;
  Boolean AfficherNomCoSignataire;
  Chaine NomCoSignataire;
  Boolean AfficherCoSignature;
  TypeAffichageAbsencePourBulletinClasse AffichageAbsenceBulletinClasse;
  Boolean AfficherOrientationComplete;
  Boolean AfficherNombreAbsenceInternat;
  Boolean AfficherNombreAbsenceDemiPension;
  Boolean AfficherCachetEtablissement;
  Boolean OrientationPortrait;
  TypeParamEsthetiqueBulletin EsthetiqueBulletin;
  Boolean AfficherECTS;
  uint32_t NumeroEntete;
};
MK_TYPEINFO_RECORD(
    TypeBulletin, MK_CHAMP(TypeBulletin, Ident, &TypeInfo_Cardinal),
    MK_CHAMP(TypeBulletin, OrigineCreation, &TypeInfo_TypeOrigineCreationBulletin),
    MK_CHAMP(TypeBulletin, Nom, &TypeInfo_String), MK_CHAMP(TypeBulletin, Titre, &TypeInfo_String),
    MK_CHAMP(TypeBulletin, AfficherEnTete, &TypeInfo_Boolean), MK_CHAMP(TypeBulletin, NomEntete, &TypeInfo_String),
    MK_CHAMP(TypeBulletin, AfficherNaissance, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, Afficher2ndPrenom, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherNoNational, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherPhotoEleve, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherRegime, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherRedoublant, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherEtabPrecedent, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherEffectif, &TypeInfo_Boolean), MK_CHAMP(TypeBulletin, AfficherMEF, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherProfPrincipal, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherDateConseil, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherDestinataire, &TypeInfo_TypeAffichageDestinataire),
    MK_CHAMP(TypeBulletin, DestinataireNomPlusPrenom, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, DestinataireFormatEnveloppe, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherDateDuJour, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherMention, &TypeInfo_Boolean), MK_CHAMP(TypeBulletin, TexteMention, &TypeInfo_String),
    MK_CHAMP(TypeBulletin, AjoutMentionNoDePage, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherVolumeHoraire, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherCoefficient, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherNombreDevoirs, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherMoyenneEleve, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, GriserLaColonne, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherMoyenneEleveEnGras, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherNbPointsEleve, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherMoyenneClasse, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherMoyenneInfSup, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherRappelMoyenne, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherMoyenneAnnuelle, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherClassementEleve, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, EvolutionEleve, &TypeInfo_TypeEvolutionEleve),
    MK_CHAMP(TypeBulletin, AfficherMoyenneGenerale, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, Appreciations, &TypeInfo_TypeTableauAppreciationsProfesseurs),
    MK_CHAMP(TypeBulletin, NombreAppreciations, &TypeInfo_Cardinal),
    MK_CHAMP(TypeBulletin, AfficherMoyenneSupInf_Classe, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherRepartitionMoyenne_Classe, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherAbsences_Pied, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherAbsencesInjustifiees_Pied, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherRetards_Pied, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherCadreAdresse, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherHCoursManquees_Pied, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, ParamAffPunitions, &TypeInfo_TypeParamPunitionsBulletin),
    MK_CHAMP(TypeBulletin, ParamAffSanctions, &TypeInfo_TypeParamSanctionsBulletin),
    MK_CHAMP(TypeBulletin, OrientationVisible, &TypeInfo_TypeTableauVisibiliteOrientation),
    MK_CHAMP(TypeBulletin, AppreciationsGenerales, &TypeInfo_TypeTableauAppreciationsGenerales),
    MK_CHAMP(TypeBulletin, NombreAppreciationsGenerales, &TypeInfo_Cardinal),
    MK_CHAMP(TypeBulletin, ASSR, &TypeInfo_TypeIntituleBulletin),
    MK_CHAMP(TypeBulletin, B2I, &TypeInfo_TypeIntituleBulletin),
    MK_CHAMP(TypeBulletin, AFPS, &TypeInfo_TypeIntituleBulletin),
    MK_CHAMP(TypeBulletin, AffichageCompetence, &TypeInfo_TypeAffichageCompetence),
    MK_CHAMP(TypeBulletin, AfficherItemsValides, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherEvaluations, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherResponsable, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, NomSignataire, &TypeInfo_String),
    MK_CHAMP(TypeBulletin, AfficherSignature, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherNomCoSignataire, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, NomCoSignataire, &TypeInfo_String),
    MK_CHAMP(TypeBulletin, AfficherCoSignature, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AffichageAbsenceBulletinClasse, &TypeInfo_TypeAffichageAbsencePourBulletinClasse),
    MK_CHAMP(TypeBulletin, AfficherOrientationComplete, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherNombreAbsenceInternat, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherNombreAbsenceDemiPension, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, AfficherCachetEtablissement, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, OrientationPortrait, &TypeInfo_Boolean),
    MK_CHAMP(TypeBulletin, EsthetiqueBulletin, &TypeInfo_TypeParamEsthetiqueBulletin),
    MK_CHAMP(TypeBulletin, AfficherECTS, &TypeInfo_Boolean), MK_CHAMP(TypeBulletin, NumeroEntete, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeBulletin);

class TXiBulletin_Base : public TXiClientServeur<TypeBulletin> {
  MK_CLASSE(TXiBulletin_Base);

 public:
  explicit TXiBulletin_Base(TXiEntete* AEntetes);

  void DeclarerReferences() override;
  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeBulletin& AArticle) = 0;

  TXiEntete* FEntetes;
  TIndexComparaison<TypeBulletin>* FIndexNom;              // unique
  TIndexComparaison<TypeBulletin>* FIndexOrigineCreation;  // conditional: the predefined layout
  TIndexComparaison<TypeBulletin>* FIndexEntete;           // non-unique
};

class TXiBulletin : public TXiBulletin_Base {
  MK_CLASSE(TXiBulletin);

 public:
  explicit TXiBulletin(TXiEntete* AEntetes);

  // False for the protected layouts.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
  // Empties the protected set and forgets the default layout.
  void Vider() override;
  // A school layout with the program's default texts and options and the
  // headers table's default header.
  void InitialiserArticle(TypeBulletin& AArticle) override;
  using TXiBulletin_Base::InitialiserArticle;
  // modeUnique for OCB_Pre_Standard, modeNonIndexe for school layouts.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeBulletin& AArticle) override;

  // For OCB_Pre_Standard the predefined layout, 0 when absent; 0 for any
  // other origin.
  uint32_t NumeroBulletinPredefini(TypeOrigineCreationBulletin AOrigine);
  // Called by the initial-articles manager for the predefined layout.
  void AjouterBulletinProtege(uint32_t ANumero);
  // The default layout, 0 until the manager sets it.
  uint32_t NumeroBulletinParDefaut() const { return FNumeroBulletinParDefaut; }
  void SetNumeroBulletinParDefaut(uint32_t ANumero) { FNumeroBulletinParDefaut = ANumero; }

  // The layout's visibility of the step; False when it does not exist or the
  // step is outside the enumeration.
  bool EstOrientationVisible(uint32_t ANumero, TypeGenreOrientation AGenre) const;
  // Its AfficherECTS; False when it does not exist.
  bool EstAvecECTS(uint32_t ANumero) const;
  // True when no layout shows ECTS credits (an empty table included).
  bool AucunBulletinAvecECTS();
  // The text equals "Standard" ignoring case (user locale).
  static bool EstNomStandard(const Chaine& ANom);

  TArticlesProteges* FBulletinsProteges;  // owned by the table (a hook)

 private:
  uint32_t FNumeroBulletinParDefaut = 0;
};
