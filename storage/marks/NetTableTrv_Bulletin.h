#pragma once
// Stored form of the report-card models (BULLETIN, file ".BUL"). The current
// record is written field by field; every product below 21 kept no
// competence details, ECTS, co-signature, stamp nor letter header; the
// grades product kept every label in short strings below 20 (with 8-byte
// footer blocks below 12) and an aligned record of single-byte strings and
// paired flags below 11. The origin of an older model always comes from its
// name. The default-row manager guarantees the built-in model "Standard".
// Layouts and examples: storage/marks/format-bulletins.md.
// Main thread only.
#include <array>
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/marks/TableTrv_Bulletin.h"

class TNetBase;

// A title and whether it is shown: 5 bytes as stored (the text counts 4).
struct TypeNetIntituleBulletin {
  Chaine IntituleBulletin;
  Boolean Affiche;
};
MK_TYPEINFO_RECORD(TypeNetIntituleBulletin, MK_CHAMP(TypeNetIntituleBulletin, IntituleBulletin, &TypeInfo_String),
                   MK_CHAMP(TypeNetIntituleBulletin, Affiche, &TypeInfo_Boolean));

// The teachers' appreciation columns, positions 0 to 2: 15 bytes as stored.
// Held as a record of three titles rather than an array: each title holds a
// text, and only the fields of a record are written at their stored width.
struct TypeNetTableauAppreciationsProfesseurs {
  TypeNetIntituleBulletin Appreciation1;
  TypeNetIntituleBulletin Appreciation2;
  TypeNetIntituleBulletin Appreciation3;

  static constexpr size_t Nombre = 3;
  TypeNetIntituleBulletin& operator[](size_t AIndex);
  const TypeNetIntituleBulletin& operator[](size_t AIndex) const;
};
MK_TYPEINFO_RECORD(TypeNetTableauAppreciationsProfesseurs,
                   MK_CHAMP(TypeNetTableauAppreciationsProfesseurs, Appreciation1, &TypeInfo_TypeNetIntituleBulletin),
                   MK_CHAMP(TypeNetTableauAppreciationsProfesseurs, Appreciation2, &TypeInfo_TypeNetIntituleBulletin),
                   MK_CHAMP(TypeNetTableauAppreciationsProfesseurs, Appreciation3, &TypeInfo_TypeNetIntituleBulletin));

// The general appreciations in the order of TypeAppreciationGenerale: 40
// bytes as stored (a record for the same reason).
struct TypeNetTableauAppreciationsGenerales {
  TypeNetIntituleBulletin Assiduite;
  TypeNetIntituleBulletin Autonomie;
  TypeNetIntituleBulletin Globale;
  TypeNetIntituleBulletin Commentaire1;
  TypeNetIntituleBulletin Commentaire2;
  TypeNetIntituleBulletin Commentaire3;
  TypeNetIntituleBulletin CPE;
  TypeNetIntituleBulletin Mention;

  static constexpr size_t Nombre = 8;
  TypeNetIntituleBulletin& operator[](size_t AIndex);
  const TypeNetIntituleBulletin& operator[](size_t AIndex) const;
};
MK_TYPEINFO_RECORD(TypeNetTableauAppreciationsGenerales,
                   MK_CHAMP(TypeNetTableauAppreciationsGenerales, Assiduite, &TypeInfo_TypeNetIntituleBulletin),
                   MK_CHAMP(TypeNetTableauAppreciationsGenerales, Autonomie, &TypeInfo_TypeNetIntituleBulletin),
                   MK_CHAMP(TypeNetTableauAppreciationsGenerales, Globale, &TypeInfo_TypeNetIntituleBulletin),
                   MK_CHAMP(TypeNetTableauAppreciationsGenerales, Commentaire1, &TypeInfo_TypeNetIntituleBulletin),
                   MK_CHAMP(TypeNetTableauAppreciationsGenerales, Commentaire2, &TypeInfo_TypeNetIntituleBulletin),
                   MK_CHAMP(TypeNetTableauAppreciationsGenerales, Commentaire3, &TypeInfo_TypeNetIntituleBulletin),
                   MK_CHAMP(TypeNetTableauAppreciationsGenerales, CPE, &TypeInfo_TypeNetIntituleBulletin),
                   MK_CHAMP(TypeNetTableauAppreciationsGenerales, Mention, &TypeInfo_TypeNetIntituleBulletin));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetTableauAppreciationsProfesseurs) == 15 &&
              TailleEnregistrementStocke(TypeInfo_TypeNetTableauAppreciationsGenerales) == 40);

// The display flags of the in-memory model are single bytes: they are
// stored as they are.
static_assert(sizeof(TypeParamPunitionsBulletin) == 2 && sizeof(TypeParamSanctionsBulletin) == 2 &&
              sizeof(TypeTableauVisibiliteOrientation) == 7 && sizeof(TypeAffichageCompetence) == 10 &&
              sizeof(TypeAffichageAbsencePourBulletinClasse) == 6);

#pragma pack(push, 1)
// How the trend of the pupil's average is shown: 6 bytes (the in-memory
// record aligns its tolerance). GenreEvolution is a TypeModeCalculEvolution.
struct TypeNetEvolutionEleve {
  Boolean Affiche;
  uint8_t GenreEvolution;
  uint32_t Tolerance;
};
// The grades product below 11 aligned the tolerance: 8 bytes.
struct TypeNetEvolutionEleveVLMAvant11 {
  Boolean Affiche;
  uint8_t GenreEvolution;
  uint8_t Bidon1;
  uint8_t Bidon2;
  uint32_t Tolerance;
};
// The look of one footer block: frame, background colour (0x00BBGGRR), 5
// bytes.
struct TypeNetEsthetiqueBulletin {
  Boolean AvecCadre;
  int32_t CouleurFond;
};
// The grades product below 12 aligned the colour: 8 bytes.
struct TypeNetEsthetiqueBulletinAvant12_0_0 {
  Boolean AvecCadre;
  uint8_t Bidon1;
  uint8_t Bidon2;
  uint8_t Bidon3;
  int32_t CouleurFond;
};
// A title of the grades product from 11 to 19: 257 bytes.
struct TypeNetIntituleBulletinVLMAvantTarvik {
  TypeChaineCourte127 IntituleBulletin;
  Boolean Affiche;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetEvolutionEleve) == 6 && sizeof(TypeNetEvolutionEleveVLMAvant11) == 8 &&
              offsetof(TypeNetEvolutionEleveVLMAvant11, Tolerance) == 4 && sizeof(TypeNetEsthetiqueBulletin) == 5 &&
              sizeof(TypeNetEsthetiqueBulletinAvant12_0_0) == 8 &&
              offsetof(TypeNetEsthetiqueBulletinAvant12_0_0, CouleurFond) == 4 &&
              sizeof(TypeNetIntituleBulletinVLMAvantTarvik) == 257);
MK_TYPEINFO_RECORD(TypeNetEvolutionEleve, MK_CHAMP(TypeNetEvolutionEleve, Affiche, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetEvolutionEleve, GenreEvolution, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetEvolutionEleve, Tolerance, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetEvolutionEleveVLMAvant11,
                   MK_CHAMP(TypeNetEvolutionEleveVLMAvant11, Affiche, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetEvolutionEleveVLMAvant11, GenreEvolution, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetEvolutionEleveVLMAvant11, Bidon1, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetEvolutionEleveVLMAvant11, Bidon2, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetEvolutionEleveVLMAvant11, Tolerance, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetEsthetiqueBulletin, MK_CHAMP(TypeNetEsthetiqueBulletin, AvecCadre, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetEsthetiqueBulletin, CouleurFond, &TypeInfo_Integer));
MK_TYPEINFO_RECORD(TypeNetEsthetiqueBulletinAvant12_0_0,
                   MK_CHAMP(TypeNetEsthetiqueBulletinAvant12_0_0, AvecCadre, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetEsthetiqueBulletinAvant12_0_0, Bidon1, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetEsthetiqueBulletinAvant12_0_0, Bidon2, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetEsthetiqueBulletinAvant12_0_0, Bidon3, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetEsthetiqueBulletinAvant12_0_0, CouleurFond, &TypeInfo_Integer));
MK_TYPEINFO_RECORD(TypeNetIntituleBulletinVLMAvantTarvik,
                   MK_CHAMP(TypeNetIntituleBulletinVLMAvantTarvik, IntituleBulletin, &TypeInfo_TypeChaineCourte127),
                   MK_CHAMP(TypeNetIntituleBulletinVLMAvantTarvik, Affiche, &TypeInfo_Boolean));

// Indexed by TypeBlocsPiedDeBulletin: 40 and 64 bytes.
using TypeNetParamEsthetiqueBulletin = std::array<TypeNetEsthetiqueBulletin, 8>;
using TypeNetParamEsthetiqueBulletinAvant12_0_0 = std::array<TypeNetEsthetiqueBulletinAvant12_0_0, 8>;
static_assert(sizeof(TypeNetParamEsthetiqueBulletin) == 40 && sizeof(TypeNetParamEsthetiqueBulletinAvant12_0_0) == 64);
MK_TYPEINFO_TABLEAU_STATIQUE(TypeNetParamEsthetiqueBulletin, &TypeInfo_TypeNetEsthetiqueBulletin,
                             &TypeInfo_TypeBlocsPiedDeBulletin);
MK_TYPEINFO_TABLEAU_STATIQUE(TypeNetParamEsthetiqueBulletinAvant12_0_0, &TypeInfo_TypeNetEsthetiqueBulletinAvant12_0_0,
                             &TypeInfo_TypeBlocsPiedDeBulletin);

// The grades product from 11 to 19: 3 teachers' titles (771 bytes) and 8
// general ones (2056 bytes).
using TypeNetTableauAppreciationsProfesseursVLMAvantTarvik = std::array<TypeNetIntituleBulletinVLMAvantTarvik, 3>;
using TypeNetTableauAppreciationsVlmAvantTarvik = std::array<TypeNetIntituleBulletinVLMAvantTarvik, 8>;
static_assert(sizeof(TypeNetTableauAppreciationsProfesseursVLMAvantTarvik) == 771 &&
              sizeof(TypeNetTableauAppreciationsVlmAvantTarvik) == 2056);
MK_TYPEINFO_TABLEAU_STATIQUE(TypeNetTableauAppreciationsProfesseursVLMAvantTarvik,
                             &TypeInfo_TypeNetIntituleBulletinVLMAvantTarvik, nullptr);
MK_TYPEINFO_TABLEAU_STATIQUE(TypeNetTableauAppreciationsVlmAvantTarvik, &TypeInfo_TypeNetIntituleBulletinVLMAvantTarvik,
                             &TypeInfo_TypeAppreciationGenerale);

// The single-byte strings of the grades product below 11: the name (23
// characters of code page 1252 after a length byte) and the titles (127).
using TypeNetBulletinNomAnsi = TypeChaineCourteNAnsi<23>;
using TypeNetBulletinIntituleAnsi = TypeChaineCourteNAnsi<127>;
static_assert(sizeof(TypeNetBulletinNomAnsi) == 24 && sizeof(TypeNetBulletinIntituleAnsi) == 128);
inline constexpr TChampTypeInfo TypeNetBulletinNomAnsi_ChampsTypeInfo[] = {
    MK_CHAMP(TypeNetBulletinNomAnsi, FLongueur, &TypeInfo_Byte),
    MK_CHAMP(TypeNetBulletinNomAnsi, FCaracteres, &TypeInfo_CaracteresAnsi23)};
inline constexpr TTypeInfo TypeInfo_TypeNetBulletinNomAnsi =
    TypeInfoRecord<TypeNetBulletinNomAnsi>(u"TypeChaineCourte23Ansi", TypeNetBulletinNomAnsi_ChampsTypeInfo);
inline constexpr TChampTypeInfo TypeNetBulletinIntituleAnsi_ChampsTypeInfo[] = {
    MK_CHAMP(TypeNetBulletinIntituleAnsi, FLongueur, &TypeInfo_Byte),
    MK_CHAMP(TypeNetBulletinIntituleAnsi, FCaracteres, &TypeInfo_CaracteresAnsi127)};
inline constexpr TTypeInfo TypeInfo_TypeNetBulletinIntituleAnsi =
    TypeInfoRecord<TypeNetBulletinIntituleAnsi>(u"TypeChaineCourte127Ansi", TypeNetBulletinIntituleAnsi_ChampsTypeInfo);

#pragma pack(push, 1)
// A title of the grades product below 11: 131 bytes; the periods it applied
// to (a set of TypePeriodeDisponible) are not read.
struct TypeNetIntituleBulletinVLMAvant11_0_0 {
  TypeNetBulletinIntituleAnsi IntituleBulletin;
  Boolean Affiche;
  uint16_t PeriodeNotation;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetIntituleBulletinVLMAvant11_0_0) == 131);
MK_TYPEINFO_RECORD(TypeNetIntituleBulletinVLMAvant11_0_0,
                   MK_CHAMP(TypeNetIntituleBulletinVLMAvant11_0_0, IntituleBulletin,
                            &TypeInfo_TypeNetBulletinIntituleAnsi),
                   MK_CHAMP(TypeNetIntituleBulletinVLMAvant11_0_0, Affiche, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetIntituleBulletinVLMAvant11_0_0, PeriodeNotation, &TypeInfo_Word));
using TypeNetTableauAppreciationsProfesseursVLMAvant11 = std::array<TypeNetIntituleBulletinVLMAvant11_0_0, 3>;
using TypeTableauAppreciationsGeneralesAvant11 = std::array<TypeNetIntituleBulletinVLMAvant11_0_0, 8>;
static_assert(sizeof(TypeNetTableauAppreciationsProfesseursVLMAvant11) == 393 &&
              sizeof(TypeTableauAppreciationsGeneralesAvant11) == 1048);
MK_TYPEINFO_TABLEAU_STATIQUE(TypeNetTableauAppreciationsProfesseursVLMAvant11,
                             &TypeInfo_TypeNetIntituleBulletinVLMAvant11_0_0, nullptr);
MK_TYPEINFO_TABLEAU_STATIQUE(TypeTableauAppreciationsGeneralesAvant11, &TypeInfo_TypeNetIntituleBulletinVLMAvant11_0_0,
                             &TypeInfo_TypeAppreciationGenerale);
// The punishment and sanction settings below 11: the same two flags.
using TypeNetParamPunitionsBulletinVLMAvant11 = TypeParamPunitionsBulletin;
using TypeNetParamSanctionsBulletinVLMAvant11 = TypeParamSanctionsBulletin;

// 234 bytes as stored (each text counts 4). OrigineCreation is a
// TypeOrigineCreationBulletin, AfficherDestinataire a TypeAffichageDestinataire.
struct TypeNetBulletin {
  uint32_t Ident;
  uint8_t OrigineCreation;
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
  uint8_t AfficherDestinataire;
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
  TypeNetEvolutionEleve EvolutionEleve;
  Boolean AfficherMoyenneGenerale;
  TypeNetTableauAppreciationsProfesseurs Appreciations;
  uint32_t NombreAppreciations;
  Boolean AfficherMoyenneSupInf_Classe;
  Boolean AfficherRepartitionMoyenne_Classe;
  Boolean AfficherAbsences_Pied;
  Boolean AfficherCadreAdresse;
  Boolean AfficherAbsencesInjustifiees_Pied;
  Boolean AfficherRetards_Pied;
  Boolean AfficherHCoursManquees_Pied;
  TypeParamPunitionsBulletin ParamAffPunitions;
  TypeParamSanctionsBulletin ParamAffSanctions;
  TypeTableauVisibiliteOrientation OrientationVisible;
  TypeNetTableauAppreciationsGenerales AppreciationsGenerales;
  uint32_t NombreAppreciationsGenerales;
  TypeNetIntituleBulletin ASSR;
  TypeNetIntituleBulletin B2I;
  TypeNetIntituleBulletin AFPS;
  TypeAffichageCompetence AffichageCompetence;
  Boolean AfficherItemsValides;
  Boolean AfficherEvaluations;
  Boolean AfficherResponsable;
  Chaine NomSignataire;
  Boolean AfficherSignature;
  TypeAffichageAbsencePourBulletinClasse AffichageAbsenceBulletinClasse;
  Boolean OrientationPortrait;
  TypeNetParamEsthetiqueBulletin EsthetiqueBulletin;
  Boolean AfficherECTS;
  Boolean AfficherOrientationComplete;
  Boolean AfficherNombreAbsenceInternat;
  Boolean AfficherNombreAbsenceDemiPension;
  Boolean AfficherCachetEtablissement;
  Boolean AfficherNomCoSignataire;
  Chaine NomCoSignataire;
  Boolean AfficherCoSignature;
  uint32_t IdentEntete;
};
MK_TYPEINFO_RECORD(TypeNetBulletin, MK_CHAMP(TypeNetBulletin, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetBulletin, OrigineCreation, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetBulletin, Nom, &TypeInfo_String), MK_CHAMP(TypeNetBulletin, Titre, &TypeInfo_String),
                   MK_CHAMP(TypeNetBulletin, AfficherEnTete, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, NomEntete, &TypeInfo_String),
                   MK_CHAMP(TypeNetBulletin, AfficherNaissance, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, Afficher2ndPrenom, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherNoNational, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherPhotoEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherRegime, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherRedoublant, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherEtabPrecedent, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherEffectif, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherMEF, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherProfPrincipal, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherDateConseil, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherDestinataire, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetBulletin, DestinataireNomPlusPrenom, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, DestinataireFormatEnveloppe, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherDateDuJour, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherMention, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, TexteMention, &TypeInfo_String),
                   MK_CHAMP(TypeNetBulletin, AjoutMentionNoDePage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherVolumeHoraire, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherCoefficient, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherNombreDevoirs, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherMoyenneEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, GriserLaColonne, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherMoyenneEleveEnGras, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherNbPointsEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherMoyenneClasse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherMoyenneInfSup, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherRappelMoyenne, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherMoyenneAnnuelle, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherClassementEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, EvolutionEleve, &TypeInfo_TypeNetEvolutionEleve),
                   MK_CHAMP(TypeNetBulletin, AfficherMoyenneGenerale, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, Appreciations, &TypeInfo_TypeNetTableauAppreciationsProfesseurs),
                   MK_CHAMP(TypeNetBulletin, NombreAppreciations, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetBulletin, AfficherMoyenneSupInf_Classe, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherRepartitionMoyenne_Classe, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherAbsences_Pied, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherCadreAdresse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherAbsencesInjustifiees_Pied, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherRetards_Pied, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherHCoursManquees_Pied, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, ParamAffPunitions, &TypeInfo_TypeParamPunitionsBulletin),
                   MK_CHAMP(TypeNetBulletin, ParamAffSanctions, &TypeInfo_TypeParamSanctionsBulletin),
                   MK_CHAMP(TypeNetBulletin, OrientationVisible, &TypeInfo_TypeTableauVisibiliteOrientation),
                   MK_CHAMP(TypeNetBulletin, AppreciationsGenerales, &TypeInfo_TypeNetTableauAppreciationsGenerales),
                   MK_CHAMP(TypeNetBulletin, NombreAppreciationsGenerales, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetBulletin, ASSR, &TypeInfo_TypeNetIntituleBulletin),
                   MK_CHAMP(TypeNetBulletin, B2I, &TypeInfo_TypeNetIntituleBulletin),
                   MK_CHAMP(TypeNetBulletin, AFPS, &TypeInfo_TypeNetIntituleBulletin),
                   MK_CHAMP(TypeNetBulletin, AffichageCompetence, &TypeInfo_TypeAffichageCompetence),
                   MK_CHAMP(TypeNetBulletin, AfficherItemsValides, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherEvaluations, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherResponsable, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, NomSignataire, &TypeInfo_String),
                   MK_CHAMP(TypeNetBulletin, AfficherSignature, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AffichageAbsenceBulletinClasse,
                            &TypeInfo_TypeAffichageAbsencePourBulletinClasse),
                   MK_CHAMP(TypeNetBulletin, OrientationPortrait, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, EsthetiqueBulletin, &TypeInfo_TypeNetParamEsthetiqueBulletin),
                   MK_CHAMP(TypeNetBulletin, AfficherECTS, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherOrientationComplete, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherNombreAbsenceInternat, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherNombreAbsenceDemiPension, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherCachetEtablissement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, AfficherNomCoSignataire, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, NomCoSignataire, &TypeInfo_String),
                   MK_CHAMP(TypeNetBulletin, AfficherCoSignature, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletin, IdentEntete, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetBulletin) == 234);

// 217 bytes as stored (each text counts 4).
struct TypeNetBulletinAvant21_0_0 {
  uint32_t Ident;
  uint8_t OrigineCreation;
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
  uint8_t AfficherDestinataire;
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
  TypeNetEvolutionEleve EvolutionEleve;
  Boolean AfficherMoyenneGenerale;
  TypeNetTableauAppreciationsProfesseurs Appreciations;
  uint32_t NombreAppreciations;
  Boolean AfficherMoyenneSupInf_Classe;
  Boolean AfficherRepartitionMoyenne_Classe;
  Boolean AfficherAbsences_Pied;
  Boolean AfficherCadreAdresse;
  Boolean AfficherAbsencesInjustifiees_Pied;
  Boolean AfficherRetards_Pied;
  Boolean AfficherHCoursManquees_Pied;
  TypeParamPunitionsBulletin ParamAffPunitions;
  TypeParamSanctionsBulletin ParamAffSanctions;
  TypeTableauVisibiliteOrientation OrientationVisible;
  TypeNetTableauAppreciationsGenerales AppreciationsGenerales;
  uint32_t NombreAppreciationsGenerales;
  TypeNetIntituleBulletin ASSR;
  TypeNetIntituleBulletin B2I;
  TypeNetIntituleBulletin AFPS;
  TypeAffichageCompetence AffichageCompetence;
  Boolean AfficherResponsable;
  Chaine NomSignataire;
  Boolean AfficherSignature;
  TypeAffichageAbsencePourBulletinClasse AffichageAbsenceBulletinClasse;
  Boolean OrientationPortrait;
  TypeNetParamEsthetiqueBulletin EsthetiqueBulletin;
};
MK_TYPEINFO_RECORD(TypeNetBulletinAvant21_0_0, MK_CHAMP(TypeNetBulletinAvant21_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, OrigineCreation, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, Titre, &TypeInfo_String),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherEnTete, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, NomEntete, &TypeInfo_String),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherNaissance, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, Afficher2ndPrenom, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherNoNational, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherPhotoEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherRegime, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherRedoublant, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherEtabPrecedent, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherEffectif, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherMEF, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherProfPrincipal, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherDateConseil, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherDestinataire, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, DestinataireNomPlusPrenom, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, DestinataireFormatEnveloppe, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherDateDuJour, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherMention, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, TexteMention, &TypeInfo_String),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AjoutMentionNoDePage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherVolumeHoraire, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherCoefficient, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherNombreDevoirs, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherMoyenneEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, GriserLaColonne, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherMoyenneEleveEnGras, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherNbPointsEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherMoyenneClasse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherMoyenneInfSup, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherRappelMoyenne, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherMoyenneAnnuelle, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherClassementEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, EvolutionEleve, &TypeInfo_TypeNetEvolutionEleve),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherMoyenneGenerale, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, Appreciations,
                            &TypeInfo_TypeNetTableauAppreciationsProfesseurs),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, NombreAppreciations, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherMoyenneSupInf_Classe, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherRepartitionMoyenne_Classe, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherAbsences_Pied, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherCadreAdresse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherAbsencesInjustifiees_Pied, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherRetards_Pied, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherHCoursManquees_Pied, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, ParamAffPunitions, &TypeInfo_TypeParamPunitionsBulletin),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, ParamAffSanctions, &TypeInfo_TypeParamSanctionsBulletin),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, OrientationVisible, &TypeInfo_TypeTableauVisibiliteOrientation),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AppreciationsGenerales,
                            &TypeInfo_TypeNetTableauAppreciationsGenerales),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, NombreAppreciationsGenerales, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, ASSR, &TypeInfo_TypeNetIntituleBulletin),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, B2I, &TypeInfo_TypeNetIntituleBulletin),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AFPS, &TypeInfo_TypeNetIntituleBulletin),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AffichageCompetence, &TypeInfo_TypeAffichageCompetence),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherResponsable, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, NomSignataire, &TypeInfo_String),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AfficherSignature, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, AffichageAbsenceBulletinClasse,
                            &TypeInfo_TypeAffichageAbsencePourBulletinClasse),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, OrientationPortrait, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinAvant21_0_0, EsthetiqueBulletin, &TypeInfo_TypeNetParamEsthetiqueBulletin));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetBulletinAvant21_0_0) == 217);

// 4081 bytes.
#pragma pack(push, 1)
struct TypeNetBulletinVlmAvantTarvik {
  uint32_t Ident;
  TypeChaineCourte20 Nom;
  TypeChaineCourte40 Titre;
  Boolean AfficherEnTete;
  TypeChaineCourte30 NomEntete;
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
  uint8_t AfficherDestinataire;
  Boolean DestinataireNomPlusPrenom;
  Boolean DestinataireFormatEnveloppe;
  Boolean AfficherAdresseEnvoi;
  Boolean AfficherDateDuJour;
  Boolean AfficherMention;
  TypeChaineCourte40 TexteMention;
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
  TypeNetEvolutionEleve EvolutionEleve;
  Boolean AfficherMoyenneGenerale;
  TypeNetTableauAppreciationsProfesseursVLMAvantTarvik Appreciations;
  uint32_t NombreAppreciations;
  Boolean AfficherMoyenneSupInf_Classe;
  Boolean AfficherRepartitionMoyenne_Classe;
  Boolean AfficherAbsences_Entete;
  Boolean AfficherAbsences_Pied;
  Boolean AfficherCadreAdresse;
  Boolean PreciserAbsencesInjustifiees_EnTete;
  Boolean AfficherAbsencesInjustifiees_Pied;
  Boolean AfficherRetards_Entete;
  Boolean AfficherRetards_Pied;
  Boolean PreciserRetardsInjustifies_Entete;
  Boolean PreciserRetardsInjustifies_Pied;
  Boolean AfficherHCoursManquees_Entete;
  Boolean AfficherHCoursManquees_Pied;
  TypeParamPunitionsBulletin ParamAffPunitions;
  TypeParamSanctionsBulletin ParamAffSanctions;
  TypeTableauVisibiliteOrientation OrientationVisible;
  TypeNetTableauAppreciationsVlmAvantTarvik AppreciationsGenerales;
  uint32_t NombreAppreciationsGenerales;
  TypeNetIntituleBulletinVLMAvantTarvik ASSR;
  TypeNetIntituleBulletinVLMAvantTarvik B2I;
  TypeNetIntituleBulletinVLMAvantTarvik AFPS;
  TypeAffichageCompetence AffichageCompetence;
  Boolean AfficherResponsable;
  TypeChaineCourte40 NomSignataire;
  Boolean AfficherSignature;
  TypeAffichageAbsencePourBulletinClasse AffichageAbsenceBulletinClasse;
  Boolean OrientationPortrait;
  TypeNetParamEsthetiqueBulletin EsthetiqueBulletin;
};
#pragma pack(pop)
MK_TYPEINFO_RECORD(TypeNetBulletinVlmAvantTarvik, MK_CHAMP(TypeNetBulletinVlmAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, Nom, &TypeInfo_TypeChaineCourte20),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, Titre, &TypeInfo_TypeChaineCourte40),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherEnTete, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, NomEntete, &TypeInfo_TypeChaineCourte30),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherNaissance, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, Afficher2ndPrenom, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherNoNational, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherPhotoEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherRegime, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherRedoublant, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherEtabPrecedent, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherEffectif, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherMEF, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherProfPrincipal, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherDateConseil, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherDestinataire, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, DestinataireNomPlusPrenom, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, DestinataireFormatEnveloppe, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherAdresseEnvoi, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherDateDuJour, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherMention, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, TexteMention, &TypeInfo_TypeChaineCourte40),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AjoutMentionNoDePage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherVolumeHoraire, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherCoefficient, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherNombreDevoirs, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherMoyenneEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, GriserLaColonne, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherMoyenneEleveEnGras, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherNbPointsEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherMoyenneClasse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherMoyenneInfSup, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherRappelMoyenne, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherMoyenneAnnuelle, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherClassementEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, EvolutionEleve, &TypeInfo_TypeNetEvolutionEleve),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherMoyenneGenerale, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, Appreciations,
                            &TypeInfo_TypeNetTableauAppreciationsProfesseursVLMAvantTarvik),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, NombreAppreciations, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherMoyenneSupInf_Classe, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherRepartitionMoyenne_Classe, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherAbsences_Entete, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherAbsences_Pied, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherCadreAdresse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, PreciserAbsencesInjustifiees_EnTete, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherAbsencesInjustifiees_Pied, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherRetards_Entete, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherRetards_Pied, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, PreciserRetardsInjustifies_Entete, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, PreciserRetardsInjustifies_Pied, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherHCoursManquees_Entete, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherHCoursManquees_Pied, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, ParamAffPunitions, &TypeInfo_TypeParamPunitionsBulletin),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, ParamAffSanctions, &TypeInfo_TypeParamSanctionsBulletin),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, OrientationVisible,
                            &TypeInfo_TypeTableauVisibiliteOrientation),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AppreciationsGenerales,
                            &TypeInfo_TypeNetTableauAppreciationsVlmAvantTarvik),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, NombreAppreciationsGenerales, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, ASSR, &TypeInfo_TypeNetIntituleBulletinVLMAvantTarvik),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, B2I, &TypeInfo_TypeNetIntituleBulletinVLMAvantTarvik),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AFPS, &TypeInfo_TypeNetIntituleBulletinVLMAvantTarvik),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AffichageCompetence, &TypeInfo_TypeAffichageCompetence),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherResponsable, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, NomSignataire, &TypeInfo_TypeChaineCourte40),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AfficherSignature, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, AffichageAbsenceBulletinClasse,
                            &TypeInfo_TypeAffichageAbsencePourBulletinClasse),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, OrientationPortrait, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVlmAvantTarvik, EsthetiqueBulletin,
                            &TypeInfo_TypeNetParamEsthetiqueBulletin));
static_assert(sizeof(TypeNetBulletinVlmAvantTarvik) == 4081 &&
              offsetof(TypeNetBulletinVlmAvantTarvik, Appreciations) == 310 &&
              offsetof(TypeNetBulletinVlmAvantTarvik, AppreciationsGenerales) == 1109 &&
              offsetof(TypeNetBulletinVlmAvantTarvik, AffichageCompetence) == 3940);

// 4104 bytes.
#pragma pack(push, 1)
struct TypeNetBulletinVLMAvant12_0_0 {
  uint32_t Ident;
  TypeChaineCourte20 Nom;
  TypeChaineCourte40 Titre;
  Boolean AfficherEnTete;
  TypeChaineCourte30 NomEntete;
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
  uint8_t AfficherDestinataire;
  Boolean DestinataireNomPlusPrenom;
  Boolean DestinataireFormatEnveloppe;
  Boolean AfficherAdresseEnvoi;
  Boolean AfficherDateDuJour;
  Boolean AfficherMention;
  TypeChaineCourte40 TexteMention;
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
  TypeNetEvolutionEleve EvolutionEleve;
  Boolean AfficherMoyenneGenerale;
  TypeNetTableauAppreciationsProfesseursVLMAvantTarvik Appreciations;
  uint32_t NombreAppreciations;
  Boolean AfficherMoyenneSupInf_Classe;
  Boolean AfficherRepartitionMoyenne_Classe;
  Boolean AfficherAbsences_Entete;
  Boolean AfficherAbsences_Pied;
  Boolean AfficherCadreAdresse;
  Boolean AfficherAbsencesInjustifiees_Pied;
  Boolean AfficherRetards_Entete;
  Boolean AfficherRetards_Pied;
  Boolean PreciserRetardsInjustifies_Entete;
  Boolean PreciserRetardsInjustifies_Pied;
  Boolean AfficherHCoursManquees_Entete;
  Boolean AfficherHCoursManquees_Pied;
  TypeParamPunitionsBulletin ParamAffPunitions;
  TypeParamSanctionsBulletin ParamAffSanctions;
  TypeTableauVisibiliteOrientation OrientationVisible;
  TypeNetTableauAppreciationsVlmAvantTarvik AppreciationsGenerales;
  uint32_t NombreAppreciationsGenerales;
  TypeNetIntituleBulletinVLMAvantTarvik ASSR;
  TypeNetIntituleBulletinVLMAvantTarvik B2I;
  TypeNetIntituleBulletinVLMAvantTarvik AFPS;
  TypeAffichageCompetence AffichageCompetence;
  Boolean AfficherResponsable;
  TypeChaineCourte40 NomSignataire;
  Boolean AfficherSignature;
  TypeAffichageAbsencePourBulletinClasse AffichageAbsenceBulletinClasse;
  Boolean OrientationPortrait;
  TypeNetParamEsthetiqueBulletinAvant12_0_0 EsthetiqueBulletin;
};
#pragma pack(pop)
MK_TYPEINFO_RECORD(TypeNetBulletinVLMAvant12_0_0, MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, Nom, &TypeInfo_TypeChaineCourte20),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, Titre, &TypeInfo_TypeChaineCourte40),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherEnTete, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, NomEntete, &TypeInfo_TypeChaineCourte30),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherNaissance, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, Afficher2ndPrenom, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherNoNational, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherPhotoEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherRegime, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherRedoublant, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherEtabPrecedent, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherEffectif, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherMEF, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherProfPrincipal, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherDateConseil, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherDestinataire, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, DestinataireNomPlusPrenom, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, DestinataireFormatEnveloppe, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherAdresseEnvoi, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherDateDuJour, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherMention, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, TexteMention, &TypeInfo_TypeChaineCourte40),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AjoutMentionNoDePage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherVolumeHoraire, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherCoefficient, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherNombreDevoirs, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherMoyenneEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, GriserLaColonne, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherMoyenneEleveEnGras, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherNbPointsEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherMoyenneClasse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherMoyenneInfSup, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherRappelMoyenne, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherMoyenneAnnuelle, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherClassementEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, EvolutionEleve, &TypeInfo_TypeNetEvolutionEleve),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherMoyenneGenerale, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, Appreciations,
                            &TypeInfo_TypeNetTableauAppreciationsProfesseursVLMAvantTarvik),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, NombreAppreciations, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherMoyenneSupInf_Classe, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherRepartitionMoyenne_Classe, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherAbsences_Entete, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherAbsences_Pied, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherCadreAdresse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherAbsencesInjustifiees_Pied, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherRetards_Entete, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherRetards_Pied, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, PreciserRetardsInjustifies_Entete, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, PreciserRetardsInjustifies_Pied, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherHCoursManquees_Entete, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherHCoursManquees_Pied, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, ParamAffPunitions, &TypeInfo_TypeParamPunitionsBulletin),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, ParamAffSanctions, &TypeInfo_TypeParamSanctionsBulletin),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, OrientationVisible,
                            &TypeInfo_TypeTableauVisibiliteOrientation),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AppreciationsGenerales,
                            &TypeInfo_TypeNetTableauAppreciationsVlmAvantTarvik),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, NombreAppreciationsGenerales, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, ASSR, &TypeInfo_TypeNetIntituleBulletinVLMAvantTarvik),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, B2I, &TypeInfo_TypeNetIntituleBulletinVLMAvantTarvik),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AFPS, &TypeInfo_TypeNetIntituleBulletinVLMAvantTarvik),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AffichageCompetence, &TypeInfo_TypeAffichageCompetence),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherResponsable, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, NomSignataire, &TypeInfo_TypeChaineCourte40),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AfficherSignature, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, AffichageAbsenceBulletinClasse,
                            &TypeInfo_TypeAffichageAbsencePourBulletinClasse),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, OrientationPortrait, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetBulletinVLMAvant12_0_0, EsthetiqueBulletin,
                            &TypeInfo_TypeNetParamEsthetiqueBulletinAvant12_0_0));
static_assert(sizeof(TypeNetBulletinVLMAvant12_0_0) == 4104 &&
              offsetof(TypeNetBulletinVLMAvant12_0_0, AppreciationsGenerales) == 1108 &&
              offsetof(TypeNetBulletinVLMAvant12_0_0, NomSignataire) == 3950 &&
              offsetof(TypeNetBulletinVLMAvant12_0_0, EsthetiqueBulletin) == 4040);

// 2008 bytes, aligned as the grades product below 11 laid it out.
#pragma pack(push, 1)
struct TypeNetBulletinVLMAvant11_0_0 {
  uint32_t Ident;
  TypeNetBulletinNomAnsi Nom;
  uint32_t NombreAppreciations;
  TypeNetTableauAppreciationsProfesseursVLMAvant11 Appreciations;
  uint8_t Bidon1;
  uint8_t Bidon2;
  uint8_t Bidon3;
  uint32_t NombreAppreciationsGenerales;
  uint32_t NombreCommentaires;
  TypeTableauAppreciationsGeneralesAvant11 AppreciationsGenerales;
  TypeTableauVisibiliteOrientation OrientationVisible;
  Boolean AfficherMoyenneEleve;
  Boolean AfficherMoyenneClasse;
  Boolean AfficherMoyenneInfSup;
  Boolean AfficherNombreDevoirs;
  Boolean AfficherRappelMoyenne;
  Boolean AfficherMoyenneAnnuelle;
  Boolean AfficherEnseignant;
  Boolean AfficherVolumeHoraire;
  Boolean AfficherMoyenneGenerale;
  Boolean AfficherCoefficient;
  Boolean AfficherResponsable;
  Boolean AfficherEffectif;
  Boolean AfficherRedoublant;
  Boolean AfficherAbsences;
  Boolean AfficherAbsencesVS;
  Boolean PreciserAbsencesInjustifiees;
  Boolean PreciserAbsencesInjustifieesVS;
  Boolean AfficherRetards;
  Boolean AfficherRetardsVS;
  Boolean PreciserRetardsInjustifies;
  Boolean PreciserRetardsInjustifiesVS;
  Boolean AfficherHCoursManquees;
  Boolean AfficherHCoursManqueesVS;
  Boolean AfficherNaissance;
  Boolean AfficherAdresseEnvoi;
  Boolean AfficherEnTete;
  Boolean OrientationPortrait;
  Boolean AfficherProfPrincipal;
  Boolean AfficherDateDuJour;
  Boolean AfficherDateConseil;
  Boolean AfficherRegime;
  Boolean AfficherMEF;
  Boolean AfficherNoNational;
  Boolean AfficherClassementEleve;
  Boolean AfficherEtabPrecedent;
  Boolean AfficherEvenementSuivi;
  uint8_t Bidon4;
  TypeNetEvolutionEleveVLMAvant11 EvolutionEleve;
  TypeChaineCourte40Ansi NomSignataire;
  TypeChaineCourte30Ansi NomEntete;
  TypeNetIntituleBulletinVLMAvant11_0_0 ASSR;
  Boolean AfficherPhotoEleve;
  TypeNetParamPunitionsBulletinVLMAvant11 ParamAffPunitions;
  TypeNetParamSanctionsBulletinVLMAvant11 ParamAffSanctions;
  TypeNetIntituleBulletinVLMAvant11_0_0 B2I;
  Boolean AfficherNbPointsEleve;
  TypeNetIntituleBulletinVLMAvant11_0_0 AFPS;
  Boolean AfficherMoyenneNiveau;
};
#pragma pack(pop)
MK_TYPEINFO_RECORD(
    TypeNetBulletinVLMAvant11_0_0, MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, Nom, &TypeInfo_TypeNetBulletinNomAnsi),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, NombreAppreciations, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, Appreciations, &TypeInfo_TypeNetTableauAppreciationsProfesseursVLMAvant11),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, Bidon1, &TypeInfo_Byte),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, Bidon2, &TypeInfo_Byte),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, Bidon3, &TypeInfo_Byte),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, NombreAppreciationsGenerales, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, NombreCommentaires, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AppreciationsGenerales, &TypeInfo_TypeTableauAppreciationsGeneralesAvant11),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, OrientationVisible, &TypeInfo_TypeTableauVisibiliteOrientation),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherMoyenneEleve, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherMoyenneClasse, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherMoyenneInfSup, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherNombreDevoirs, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherRappelMoyenne, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherMoyenneAnnuelle, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherEnseignant, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherVolumeHoraire, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherMoyenneGenerale, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherCoefficient, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherResponsable, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherEffectif, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherRedoublant, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherAbsences, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherAbsencesVS, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, PreciserAbsencesInjustifiees, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, PreciserAbsencesInjustifieesVS, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherRetards, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherRetardsVS, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, PreciserRetardsInjustifies, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, PreciserRetardsInjustifiesVS, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherHCoursManquees, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherHCoursManqueesVS, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherNaissance, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherAdresseEnvoi, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherEnTete, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, OrientationPortrait, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherProfPrincipal, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherDateDuJour, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherDateConseil, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherRegime, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherMEF, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherNoNational, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherClassementEleve, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherEtabPrecedent, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherEvenementSuivi, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, Bidon4, &TypeInfo_Byte),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, EvolutionEleve, &TypeInfo_TypeNetEvolutionEleveVLMAvant11),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, NomSignataire, &TypeInfo_TypeChaineCourte40Ansi),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, NomEntete, &TypeInfo_TypeChaineCourte30Ansi),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, ASSR, &TypeInfo_TypeNetIntituleBulletinVLMAvant11_0_0),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherPhotoEleve, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, ParamAffPunitions, &TypeInfo_TypeParamPunitionsBulletin),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, ParamAffSanctions, &TypeInfo_TypeParamSanctionsBulletin),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, B2I, &TypeInfo_TypeNetIntituleBulletinVLMAvant11_0_0),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherNbPointsEleve, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AFPS, &TypeInfo_TypeNetIntituleBulletinVLMAvant11_0_0),
    MK_CHAMP(TypeNetBulletinVLMAvant11_0_0, AfficherMoyenneNiveau, &TypeInfo_Boolean));
static_assert(sizeof(TypeNetBulletinVLMAvant11_0_0) == 2008 &&
              offsetof(TypeNetBulletinVLMAvant11_0_0, NombreAppreciationsGenerales) == 428 &&
              offsetof(TypeNetBulletinVLMAvant11_0_0, OrientationVisible) == 1484 &&
              offsetof(TypeNetBulletinVLMAvant11_0_0, EvolutionEleve) == 1528 &&
              offsetof(TypeNetBulletinVLMAvant11_0_0, ASSR) == 1608 &&
              offsetof(TypeNetBulletinVLMAvant11_0_0, B2I) == 1744 &&
              offsetof(TypeNetBulletinVLMAvant11_0_0, AFPS) == 1876);

namespace NetTableTrv_Bulletin {
// The origin of a model of an older format: OCB_Pre_Standard for the name
// "Standard" (case ignored in the user's locale), else a user's.
TypeOrigineCreationBulletin OrigineDeNom(const Chaine& ANom);
}  // namespace NetTableTrv_Bulletin

// Every field both ways, the letter header through its ident (required); an
// origin, addressee or trend byte beyond its enumeration is reported and read
// as 0.
class TNetBulletin : public TNetXiTrvType<TypeBulletin, TypeNetBulletin, &TypeInfo_TypeNetBulletin> {
  MK_CLASSE(TNetBulletin);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetBulletin& ANet, TypeBulletin& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeBulletin& AArticle, TypeNetBulletin& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

// Bases of data version 20.x: the stored origin is not read; the letter
// header is the main header of the headers table.
class TNetBulletinAvant21_0_0
    : public TNetXiTrvTypeAncien<TypeBulletin, TypeNetBulletinAvant21_0_0, &TypeInfo_TypeNetBulletinAvant21_0_0> {
  MK_CLASSE(TNetBulletinAvant21_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetBulletinAvant21_0_0& ANet, TypeBulletin& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The grades product from 12 to 19.
class TNetBulletinVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeBulletin, TypeNetBulletinVlmAvantTarvik, &TypeInfo_TypeNetBulletinVlmAvantTarvik> {
  MK_CLASSE(TNetBulletinVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetBulletinVlmAvantTarvik& ANet, TypeBulletin& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The grades product 11.x, which had no personalised competences yet: their
// display flag is cleared.
class TNetBulletinVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeBulletin, TypeNetBulletinVLMAvant12_0_0, &TypeInfo_TypeNetBulletinVLMAvant12_0_0> {
  MK_CLASSE(TNetBulletinVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetBulletinVLMAvant12_0_0& ANet, TypeBulletin& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The grades product below 11: the row is first reset to a new model's
// defaults; each pair of old footer flags is merged into today's flag; the
// certificate titles are the program's texts, only their display is read.
class TNetBulletinVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeBulletin, TypeNetBulletinVLMAvant11_0_0, &TypeInfo_TypeNetBulletinVLMAvant11_0_0> {
  MK_CLASSE(TNetBulletinVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetBulletinVLMAvant11_0_0& ANet, TypeBulletin& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The built-in model: found by origin, else the model of the (translated)
// name "Standard", which outside server-copy mode is given the origin, else
// one created through the report-card service and given the origin (never in
// server-copy mode). Its number, when there is one, is protected in the
// table and becomes the table's default model. Service failures leave it
// out (number 0).
class TGestionnaireArticlesInitiauxBulletin : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxBulletin);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
  void ArticleInitialTraite(bool AServeur, uint32_t ANumero) override;
};

class TInstanciateurBulletin {
 public:
  // BULLETIN, file ".BUL", stored from 20.0.0.0 in the integrated base and
  // the timetable product and in every version of the grades product.
  // Declares the default-row manager whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
