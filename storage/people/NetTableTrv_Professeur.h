#pragma once
// Stored form of the teachers (PROFESSEUR, per-table extension ".PRO").
// The current record is written field by field; the forms of the school
// base below 21 (birth town as a text, no web-account link) and below 20
// (fixed-length short strings) are read only, and so are the much poorer
// records of the timetable product below 16 and of the grades product below
// 12, whose reading creates through the table services the rows that the
// school base keeps apart (constraints, contact details, credentials, former
// teachers). The default-row manager guarantees the two reserved teachers.
// Layouts and examples: storage/people/format-professeurs.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "foundation/Duree.h"
#include "foundation/MotDePasseCrypte.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/common/Type_JoursSemaine.h"

class TBaseXiTrv;
class TNetBase;

// Current record, 267 bytes as stored (each text counts 4).
struct TypeNetProfesseur {
  uint32_t Ident;
  Chaine Nom;
  Chaine Prenom;
  Chaine AbreviationNom;
  Chaine Infos;
  uint32_t NombreDOccurences;
  uint32_t IdentCivilite;
  uint32_t IdentDiscipline;
  Chaine NumeroIndividu;
  TypeDuree QuotiteAnnuelle;
  TypeDuree QuotiteService;
  TypeDuree QuotiteServiceRendu;
  TypeDuree MaxHeuresServices;
  uint32_t IdentStatut;
  Boolean RemplacantPotentiel;
  uint32_t NombreHeuresP1;
  TDateTime DateNaissance;
  uint32_t IdentVilleNaissance;
  Chaine Diplome;
  uint32_t IdentEtablissementVS;
  Chaine Commentaire;
  Chaine NumeroInsee;
  TDateTime DateEntreeEchelon;
  double NoteInspection;
  uint32_t IdentInspecteur;
  uint32_t IdentMatierePref;
  uint32_t IdentAutorisation;
  uint32_t IdentContraintes;
  uint32_t IdentCoordonnees;
  uint32_t IdentLiveEdu;
  uint32_t IdentAuthentifiant;
  uint32_t IdentAuthentifiantENT;
  uint32_t IdentAuthentifiantTessarin;
  uint32_t IdentAuthentifiantCAS;
  Chaine NomJeuneFille;
  uint32_t IdentGrade;
  uint32_t EchelonGrade;
  uint32_t IdentModaliteAffectation;
  uint32_t IdentModaliteService;
  uint32_t IdentFonctionProf;
  uint32_t IdentNatureSupport;
  uint32_t IdentDisciplineRecrut;
  TypeSupport Support;
  TDateTime DateGrade;
  TDateTime DateAffectation;
  TDateTime DateInspection;
  uint32_t NumeroGeneration;
  Chaine NUMEN;
  Chaine ParametresInternet;
  Boolean ConsultationCDTAutorisee;
  Chaine CodeProfesseur;
  TDateTime DateDerniereTentativeAuthentification;
  TypeTableauTentativeConnexionCompte TentativeConnexionCompteAvecEchec;
  Boolean DestinataireInfosGenerales;
  Boolean DestinataireInfosParent;
};
MK_TYPEINFO_RECORD(
    TypeNetProfesseur, MK_CHAMP(TypeNetProfesseur, Ident, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetProfesseur, Nom, &TypeInfo_String), MK_CHAMP(TypeNetProfesseur, Prenom, &TypeInfo_String),
    MK_CHAMP(TypeNetProfesseur, AbreviationNom, &TypeInfo_String), MK_CHAMP(TypeNetProfesseur, Infos, &TypeInfo_String),
    MK_CHAMP(TypeNetProfesseur, NombreDOccurences, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetProfesseur, IdentCivilite, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetProfesseur, IdentDiscipline, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetProfesseur, NumeroIndividu, &TypeInfo_String),
    MK_CHAMP(TypeNetProfesseur, QuotiteAnnuelle, &TypeInfo_TypeDuree),
    MK_CHAMP(TypeNetProfesseur, QuotiteService, &TypeInfo_TypeDuree),
    MK_CHAMP(TypeNetProfesseur, QuotiteServiceRendu, &TypeInfo_TypeDuree),
    MK_CHAMP(TypeNetProfesseur, MaxHeuresServices, &TypeInfo_TypeDuree),
    MK_CHAMP(TypeNetProfesseur, IdentStatut, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetProfesseur, RemplacantPotentiel, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetProfesseur, NombreHeuresP1, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetProfesseur, DateNaissance, &TypeInfo_TDateTime),
    MK_CHAMP(TypeNetProfesseur, IdentVilleNaissance, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetProfesseur, Diplome, &TypeInfo_String),
    MK_CHAMP(TypeNetProfesseur, IdentEtablissementVS, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetProfesseur, Commentaire, &TypeInfo_String),
    MK_CHAMP(TypeNetProfesseur, NumeroInsee, &TypeInfo_String),
    MK_CHAMP(TypeNetProfesseur, DateEntreeEchelon, &TypeInfo_TDateTime),
    MK_CHAMP(TypeNetProfesseur, NoteInspection, &TypeInfo_Double),
    MK_CHAMP(TypeNetProfesseur, IdentInspecteur, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetProfesseur, IdentMatierePref, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetProfesseur, IdentAutorisation, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetProfesseur, IdentContraintes, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetProfesseur, IdentCoordonnees, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetProfesseur, IdentLiveEdu, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetProfesseur, IdentAuthentifiant, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetProfesseur, IdentAuthentifiantENT, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetProfesseur, IdentAuthentifiantTessarin, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetProfesseur, IdentAuthentifiantCAS, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetProfesseur, NomJeuneFille, &TypeInfo_String),
    MK_CHAMP(TypeNetProfesseur, IdentGrade, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetProfesseur, EchelonGrade, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetProfesseur, IdentModaliteAffectation, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetProfesseur, IdentModaliteService, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetProfesseur, IdentFonctionProf, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetProfesseur, IdentNatureSupport, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetProfesseur, IdentDisciplineRecrut, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetProfesseur, Support, &TypeInfo_TypeSupport),
    MK_CHAMP(TypeNetProfesseur, DateGrade, &TypeInfo_TDateTime),
    MK_CHAMP(TypeNetProfesseur, DateAffectation, &TypeInfo_TDateTime),
    MK_CHAMP(TypeNetProfesseur, DateInspection, &TypeInfo_TDateTime),
    MK_CHAMP(TypeNetProfesseur, NumeroGeneration, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetProfesseur, NUMEN, &TypeInfo_String),
    MK_CHAMP(TypeNetProfesseur, ParametresInternet, &TypeInfo_String),
    MK_CHAMP(TypeNetProfesseur, ConsultationCDTAutorisee, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetProfesseur, CodeProfesseur, &TypeInfo_String),
    MK_CHAMP(TypeNetProfesseur, DateDerniereTentativeAuthentification, &TypeInfo_TDateTime),
    MK_CHAMP(TypeNetProfesseur, TentativeConnexionCompteAvecEchec, &TypeInfo_TypeTableauTentativeConnexionCompte),
    MK_CHAMP(TypeNetProfesseur, DestinataireInfosGenerales, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetProfesseur, DestinataireInfosParent, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetProfesseur) == 267);

// Integrated base from 20 to below 21, 263 bytes as stored: the birth town
// as its label, no web-account link.
struct TypeNetProfesseurAvant21 {
  uint32_t Ident;
  Chaine Nom;
  Chaine Prenom;
  Chaine AbreviationNom;
  Chaine Infos;
  uint32_t NombreDOccurences;
  uint32_t IdentCivilite;
  uint32_t IdentDiscipline;
  Chaine NumeroIndividu;
  TypeDuree QuotiteAnnuelle;
  TypeDuree QuotiteService;
  TypeDuree QuotiteServiceRendu;
  TypeDuree MaxHeuresServices;
  uint32_t IdentStatut;
  Boolean RemplacantPotentiel;
  uint32_t NombreHeuresP1;
  TDateTime DateNaissance;
  Chaine LieuNaissance;
  Chaine Diplome;
  uint32_t IdentEtablissementVS;
  Chaine Commentaire;
  Chaine NumeroInsee;
  TDateTime DateEntreeEchelon;
  double NoteInspection;
  uint32_t IdentInspecteur;
  uint32_t IdentMatierePref;
  uint32_t IdentAutorisation;
  uint32_t IdentContraintes;
  uint32_t IdentCoordonnees;
  uint32_t IdentAuthentifiant;
  uint32_t IdentAuthentifiantENT;
  uint32_t IdentAuthentifiantTessarin;
  uint32_t IdentAuthentifiantCAS;
  Chaine NomJeuneFille;
  uint32_t IdentGrade;
  uint32_t EchelonGrade;
  uint32_t IdentModaliteAffectation;
  uint32_t IdentModaliteService;
  uint32_t IdentFonctionProf;
  uint32_t IdentNatureSupport;
  uint32_t IdentDisciplineRecrut;
  TypeSupport Support;
  TDateTime DateGrade;
  TDateTime DateAffectation;
  TDateTime DateInspection;
  uint32_t NumeroGeneration;
  Chaine NUMEN;
  Chaine ParametresInternet;
  Boolean ConsultationCDTAutorisee;
  Chaine CodeProfesseur;
  TDateTime DateDerniereTentativeAuthentification;
  TypeTableauTentativeConnexionCompte TentativeConnexionCompteAvecEchec;
  Boolean DestinataireInfosGenerales;
  Boolean DestinataireInfosParent;
};
MK_TYPEINFO_RECORD(TypeNetProfesseurAvant21, MK_CHAMP(TypeNetProfesseurAvant21, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurAvant21, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetProfesseurAvant21, Prenom, &TypeInfo_String),
                   MK_CHAMP(TypeNetProfesseurAvant21, AbreviationNom, &TypeInfo_String),
                   MK_CHAMP(TypeNetProfesseurAvant21, Infos, &TypeInfo_String),
                   MK_CHAMP(TypeNetProfesseurAvant21, NombreDOccurences, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurAvant21, IdentCivilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurAvant21, IdentDiscipline, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurAvant21, NumeroIndividu, &TypeInfo_String),
                   MK_CHAMP(TypeNetProfesseurAvant21, QuotiteAnnuelle, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeNetProfesseurAvant21, QuotiteService, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeNetProfesseurAvant21, QuotiteServiceRendu, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeNetProfesseurAvant21, MaxHeuresServices, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeNetProfesseurAvant21, IdentStatut, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurAvant21, RemplacantPotentiel, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetProfesseurAvant21, NombreHeuresP1, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurAvant21, DateNaissance, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetProfesseurAvant21, LieuNaissance, &TypeInfo_String),
                   MK_CHAMP(TypeNetProfesseurAvant21, Diplome, &TypeInfo_String),
                   MK_CHAMP(TypeNetProfesseurAvant21, IdentEtablissementVS, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurAvant21, Commentaire, &TypeInfo_String),
                   MK_CHAMP(TypeNetProfesseurAvant21, NumeroInsee, &TypeInfo_String),
                   MK_CHAMP(TypeNetProfesseurAvant21, DateEntreeEchelon, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetProfesseurAvant21, NoteInspection, &TypeInfo_Double),
                   MK_CHAMP(TypeNetProfesseurAvant21, IdentInspecteur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurAvant21, IdentMatierePref, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurAvant21, IdentAutorisation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurAvant21, IdentContraintes, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurAvant21, IdentCoordonnees, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurAvant21, IdentAuthentifiant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurAvant21, IdentAuthentifiantENT, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurAvant21, IdentAuthentifiantTessarin, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurAvant21, IdentAuthentifiantCAS, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurAvant21, NomJeuneFille, &TypeInfo_String),
                   MK_CHAMP(TypeNetProfesseurAvant21, IdentGrade, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurAvant21, EchelonGrade, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurAvant21, IdentModaliteAffectation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurAvant21, IdentModaliteService, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurAvant21, IdentFonctionProf, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurAvant21, IdentNatureSupport, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurAvant21, IdentDisciplineRecrut, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurAvant21, Support, &TypeInfo_TypeSupport),
                   MK_CHAMP(TypeNetProfesseurAvant21, DateGrade, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetProfesseurAvant21, DateAffectation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetProfesseurAvant21, DateInspection, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetProfesseurAvant21, NumeroGeneration, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurAvant21, NUMEN, &TypeInfo_String),
                   MK_CHAMP(TypeNetProfesseurAvant21, ParametresInternet, &TypeInfo_String),
                   MK_CHAMP(TypeNetProfesseurAvant21, ConsultationCDTAutorisee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetProfesseurAvant21, CodeProfesseur, &TypeInfo_String),
                   MK_CHAMP(TypeNetProfesseurAvant21, DateDerniereTentativeAuthentification, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetProfesseurAvant21, TentativeConnexionCompteAvecEchec,
                            &TypeInfo_TypeTableauTentativeConnexionCompte),
                   MK_CHAMP(TypeNetProfesseurAvant21, DestinataireInfosGenerales, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetProfesseurAvant21, DestinataireInfosParent, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetProfesseurAvant21) == 263);

// Integrated base below 20 (and the timetable product from 16, the grades
// product from 12): 1817 packed bytes.
#pragma pack(push, 1)
struct TypeNetProfesseurTRVAvant20_0_0 {
  uint32_t Ident;
  TypeChaineCourte30 Nom;
  TypeChaineCourte16 Prenom;
  TypeChaineCourte5 AbreviationNom;
  TypeChaineCourte40 Infos;
  uint32_t NombreDOccurences;
  uint32_t IdentCivilite;
  uint32_t IdentDiscipline;
  TypeChaineCourte10 NumeroIndividu;
  TypeDuree QuotiteAnnuelle;
  TypeDuree QuotiteService;
  TypeDuree QuotiteServiceRendu;
  TypeDuree MaxHeuresServices;
  uint32_t IdentStatut;
  Boolean RemplacantPotentiel;
  uint32_t NombreHeuresP1;
  TDateTime DateNaissance;
  TypeChaineCourte30 LieuNaissance;
  TypeChaineCourte60 Diplome;
  uint32_t IdentEtablissementVS;
  TypeChaineCourte255 Commentaire;
  TypeChaineCourte13 NumeroInsee;
  TDateTime DateEntreeEchelon;
  double NoteInspection;
  uint32_t IdentInspecteur;
  uint32_t IdentMatierePref;
  uint32_t IdentAutorisation;
  uint32_t IdentContraintes;
  uint32_t IdentCoordonnees;
  uint32_t IdentAuthentifiant;
  uint32_t IdentAuthentifiantENT;
  uint32_t IdentAuthentifiantTessarin;
  uint32_t IdentAuthentifiantCAS;
  TypeChaineCourte30 NomJeuneFille;
  uint32_t IdentGrade;
  uint32_t EchelonGrade;
  uint32_t IdentModaliteAffectation;
  uint32_t IdentModaliteService;
  uint32_t IdentFonctionProf;
  uint32_t IdentNatureSupport;
  uint32_t IdentDisciplineRecrut;
  TypeSupport Support;
  TDateTime DateGrade;
  TDateTime DateAffectation;
  TDateTime DateInspection;
  uint32_t NumeroGeneration;
  TypeChaineCourte16 NUMEN;
  TypeChaineCourte255 ParametresInternet;
  Boolean ConsultationCDTAutorisee;
  TypeChaineCourte30 CodeProfesseur;
  TDateTime DateDerniereTentativeAuthentification;
  TypeTableauTentativeConnexionCompte TentativeConnexionCompteAvecEchec;
  Boolean DestinataireInfosGenerales;
  Boolean DestinataireInfosParent;
};

// Timetable product below 16: 1324 packed bytes, with the constraints, the
// contact details and the inspector's name inside the teacher.
struct TypeNetProfesseurQELAvant1600 {
  uint32_t Ident;
  TypeChaineCourte30 Nom;
  TypeChaineCourte16 Prenom;
  TypeChaineCourte5 AbreviationNom;
  TypeChaineCourte40 Infos;
  TypeChaineCourte60 EMail;
  uint32_t NombreDOccurences;
  uint32_t IdentCivilite;
  uint32_t IdentDiscipline;
  TypeChaineCourte10 NumeroIndividu;
  Boolean TravailEnDemiJournee;
  TypeDuree QuotiteAnnuelle;
  TypeDuree QuotiteService;
  TypeDuree QuotiteServiceRendu;
  uint32_t MaxHeuresParJour;
  uint32_t MaxHeuresMatin;
  uint32_t MaxHeuresApresMidi;
  TypeDuree MaxHeuresServices;
  uint32_t MaxMatinsTravailles;
  uint32_t MaxApresMidisTravailles;
  uint32_t JoursLibresGarantis;
  uint32_t DemiJoursLibresGarantis;
  uint32_t IdentStatut;
  Boolean RemplacantPotentiel;
  uint32_t NombreHeuresP1;
  TDateTime DateNaissance;
  TypeChaineCourte30 LieuNaissance;
  TypeChaineCourte60 Diplome;
  uint32_t IdentEtablissementVS;
  TypeDuree DureeComplementaireService;
  TypeChaineCourte255 Commentaire;
  TypeChaineCourte13 NumeroInsee;
  TDateTime DateEntreeEchelon;
  double NoteInspection;
  TypeChaineCourte60 NomInspecteur;
  uint32_t IdentMatierePref;
  Boolean AccepteSMS;
  uint32_t JoursEcourtesAuPlusTotGarantis;
  uint32_t NombreHeuresEcourteesAuPlusTot;
  uint32_t JoursEcourtesAuPlusTardGarantis;
  uint32_t NombreHeuresEcourteesAuPlusTard;
  TypeJoursSemaine JoursConcernesDemiPension;
};

// Grades product below 11, 92 bytes, aligned (padding written out).
struct TypeNetProfesseurVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentAutorisation;
  TypeChaineCourte30Ansi Nom;
  TypeChaineCourteNAnsi<16> Prenom;
  uint32_t IdentCivilite;
  uint32_t NumeroGeneration;
  uint8_t MotDePasse[16];
  Boolean MasquerMDP;
  Boolean Historique;
  uint8_t Bourrage[2];
  uint32_t IdentInfosProfesseur;
  uint32_t IdentDiscipline;
};

// The same in a teacher's grade book below 11, 92 bytes, aligned: an
// extraction flag first, no discipline.
struct TypeNetProfesseurTessarinVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentAutorisation;
  Boolean EstExtrait;
  TypeChaineCourte30Ansi Nom;
  TypeChaineCourteNAnsi<16> Prenom;
  uint8_t BourragePrenom[3];
  uint32_t IdentCivilite;
  uint32_t NumeroGeneration;
  uint8_t MotDePasse[16];
  Boolean MasquerMDP;
  Boolean Historique;
  uint8_t Bourrage[2];
  uint32_t IdentInfosProfesseur;
};

// Grades product from 11 to below 12, 150 packed bytes.
struct TypeNetProfesseurVLMAvant12_0_0 {
  uint32_t Ident;
  uint32_t IdentAutorisation;
  TypeChaineCourte30 Nom;
  TypeChaineCourte16 Prenom;
  uint32_t IdentCivilite;
  uint32_t NumeroGeneration;
  TypeMotDePasseCrypte MotDePasse;
  Boolean MasquerMDP;
  Boolean Historique;
  uint32_t IdentInfosProfesseur;
  uint32_t IdentDiscipline;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetProfesseurTRVAvant20_0_0) == 1817 && offsetof(TypeNetProfesseurTRVAvant20_0_0, Nom) == 4 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, Prenom) == 66 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, AbreviationNom) == 100 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, Infos) == 112 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, NombreDOccurences) == 194 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, IdentCivilite) == 198 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, IdentDiscipline) == 202 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, NumeroIndividu) == 206 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, QuotiteAnnuelle) == 228 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, QuotiteService) == 236 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, QuotiteServiceRendu) == 244 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, MaxHeuresServices) == 252 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, IdentStatut) == 260 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, RemplacantPotentiel) == 264 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, NombreHeuresP1) == 265 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, DateNaissance) == 269 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, LieuNaissance) == 277 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, Diplome) == 339 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, IdentEtablissementVS) == 461 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, Commentaire) == 465 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, NumeroInsee) == 977 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, DateEntreeEchelon) == 1005 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, NoteInspection) == 1013 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, IdentInspecteur) == 1021 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, IdentMatierePref) == 1025 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, IdentAutorisation) == 1029 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, IdentContraintes) == 1033 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, IdentCoordonnees) == 1037 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, IdentAuthentifiant) == 1041 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, IdentAuthentifiantENT) == 1045 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, IdentAuthentifiantTessarin) == 1049 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, IdentAuthentifiantCAS) == 1053 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, NomJeuneFille) == 1057 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, IdentGrade) == 1119 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, EchelonGrade) == 1123 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, IdentModaliteAffectation) == 1127 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, IdentModaliteService) == 1131 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, IdentFonctionProf) == 1135 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, IdentNatureSupport) == 1139 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, IdentDisciplineRecrut) == 1143 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, Support) == 1147 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, DateGrade) == 1148 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, DateAffectation) == 1156 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, DateInspection) == 1164 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, NumeroGeneration) == 1172 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, NUMEN) == 1176 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, ParametresInternet) == 1210 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, ConsultationCDTAutorisee) == 1722 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, CodeProfesseur) == 1723 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, DateDerniereTentativeAuthentification) == 1785 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, TentativeConnexionCompteAvecEchec) == 1793 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, DestinataireInfosGenerales) == 1815 &&
              offsetof(TypeNetProfesseurTRVAvant20_0_0, DestinataireInfosParent) == 1816);
MK_TYPEINFO_RECORD(TypeNetProfesseurTRVAvant20_0_0,
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, Nom, &TypeInfo_TypeChaineCourte30),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, Prenom, &TypeInfo_TypeChaineCourte16),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, AbreviationNom, &TypeInfo_TypeChaineCourte5),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, Infos, &TypeInfo_TypeChaineCourte40),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, NombreDOccurences, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, IdentCivilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, IdentDiscipline, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, NumeroIndividu, &TypeInfo_TypeChaineCourte10),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, QuotiteAnnuelle, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, QuotiteService, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, QuotiteServiceRendu, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, MaxHeuresServices, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, IdentStatut, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, RemplacantPotentiel, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, NombreHeuresP1, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, DateNaissance, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, LieuNaissance, &TypeInfo_TypeChaineCourte30),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, Diplome, &TypeInfo_TypeChaineCourte60),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, IdentEtablissementVS, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, Commentaire, &TypeInfo_TypeChaineCourte255),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, NumeroInsee, &TypeInfo_TypeChaineCourte13),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, DateEntreeEchelon, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, NoteInspection, &TypeInfo_Double),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, IdentInspecteur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, IdentMatierePref, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, IdentAutorisation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, IdentContraintes, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, IdentCoordonnees, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, IdentAuthentifiant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, IdentAuthentifiantENT, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, IdentAuthentifiantTessarin, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, IdentAuthentifiantCAS, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, NomJeuneFille, &TypeInfo_TypeChaineCourte30),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, IdentGrade, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, EchelonGrade, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, IdentModaliteAffectation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, IdentModaliteService, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, IdentFonctionProf, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, IdentNatureSupport, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, IdentDisciplineRecrut, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, Support, &TypeInfo_TypeSupport),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, DateGrade, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, DateAffectation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, DateInspection, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, NumeroGeneration, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, NUMEN, &TypeInfo_TypeChaineCourte16),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, ParametresInternet, &TypeInfo_TypeChaineCourte255),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, ConsultationCDTAutorisee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, CodeProfesseur, &TypeInfo_TypeChaineCourte30),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, DateDerniereTentativeAuthentification,
                            &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, TentativeConnexionCompteAvecEchec,
                            &TypeInfo_TypeTableauTentativeConnexionCompte),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, DestinataireInfosGenerales, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetProfesseurTRVAvant20_0_0, DestinataireInfosParent, &TypeInfo_Boolean));

static_assert(sizeof(TypeNetProfesseurQELAvant1600) == 1324 && offsetof(TypeNetProfesseurQELAvant1600, Nom) == 4 &&
              offsetof(TypeNetProfesseurQELAvant1600, Prenom) == 66 &&
              offsetof(TypeNetProfesseurQELAvant1600, AbreviationNom) == 100 &&
              offsetof(TypeNetProfesseurQELAvant1600, Infos) == 112 &&
              offsetof(TypeNetProfesseurQELAvant1600, EMail) == 194 &&
              offsetof(TypeNetProfesseurQELAvant1600, NombreDOccurences) == 316 &&
              offsetof(TypeNetProfesseurQELAvant1600, IdentCivilite) == 320 &&
              offsetof(TypeNetProfesseurQELAvant1600, IdentDiscipline) == 324 &&
              offsetof(TypeNetProfesseurQELAvant1600, NumeroIndividu) == 328 &&
              offsetof(TypeNetProfesseurQELAvant1600, TravailEnDemiJournee) == 350 &&
              offsetof(TypeNetProfesseurQELAvant1600, QuotiteAnnuelle) == 351 &&
              offsetof(TypeNetProfesseurQELAvant1600, QuotiteService) == 359 &&
              offsetof(TypeNetProfesseurQELAvant1600, QuotiteServiceRendu) == 367 &&
              offsetof(TypeNetProfesseurQELAvant1600, MaxHeuresParJour) == 375 &&
              offsetof(TypeNetProfesseurQELAvant1600, MaxHeuresMatin) == 379 &&
              offsetof(TypeNetProfesseurQELAvant1600, MaxHeuresApresMidi) == 383 &&
              offsetof(TypeNetProfesseurQELAvant1600, MaxHeuresServices) == 387 &&
              offsetof(TypeNetProfesseurQELAvant1600, MaxMatinsTravailles) == 395 &&
              offsetof(TypeNetProfesseurQELAvant1600, MaxApresMidisTravailles) == 399 &&
              offsetof(TypeNetProfesseurQELAvant1600, JoursLibresGarantis) == 403 &&
              offsetof(TypeNetProfesseurQELAvant1600, DemiJoursLibresGarantis) == 407 &&
              offsetof(TypeNetProfesseurQELAvant1600, IdentStatut) == 411 &&
              offsetof(TypeNetProfesseurQELAvant1600, RemplacantPotentiel) == 415 &&
              offsetof(TypeNetProfesseurQELAvant1600, NombreHeuresP1) == 416 &&
              offsetof(TypeNetProfesseurQELAvant1600, DateNaissance) == 420 &&
              offsetof(TypeNetProfesseurQELAvant1600, LieuNaissance) == 428 &&
              offsetof(TypeNetProfesseurQELAvant1600, Diplome) == 490 &&
              offsetof(TypeNetProfesseurQELAvant1600, IdentEtablissementVS) == 612 &&
              offsetof(TypeNetProfesseurQELAvant1600, DureeComplementaireService) == 616 &&
              offsetof(TypeNetProfesseurQELAvant1600, Commentaire) == 624 &&
              offsetof(TypeNetProfesseurQELAvant1600, NumeroInsee) == 1136 &&
              offsetof(TypeNetProfesseurQELAvant1600, DateEntreeEchelon) == 1164 &&
              offsetof(TypeNetProfesseurQELAvant1600, NoteInspection) == 1172 &&
              offsetof(TypeNetProfesseurQELAvant1600, NomInspecteur) == 1180 &&
              offsetof(TypeNetProfesseurQELAvant1600, IdentMatierePref) == 1302 &&
              offsetof(TypeNetProfesseurQELAvant1600, AccepteSMS) == 1306 &&
              offsetof(TypeNetProfesseurQELAvant1600, JoursEcourtesAuPlusTotGarantis) == 1307 &&
              offsetof(TypeNetProfesseurQELAvant1600, NombreHeuresEcourteesAuPlusTot) == 1311 &&
              offsetof(TypeNetProfesseurQELAvant1600, JoursEcourtesAuPlusTardGarantis) == 1315 &&
              offsetof(TypeNetProfesseurQELAvant1600, NombreHeuresEcourteesAuPlusTard) == 1319 &&
              offsetof(TypeNetProfesseurQELAvant1600, JoursConcernesDemiPension) == 1323);
MK_TYPEINFO_RECORD(TypeNetProfesseurQELAvant1600, MK_CHAMP(TypeNetProfesseurQELAvant1600, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, Nom, &TypeInfo_TypeChaineCourte30),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, Prenom, &TypeInfo_TypeChaineCourte16),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, AbreviationNom, &TypeInfo_TypeChaineCourte5),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, Infos, &TypeInfo_TypeChaineCourte40),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, EMail, &TypeInfo_TypeChaineCourte60),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, NombreDOccurences, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, IdentCivilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, IdentDiscipline, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, NumeroIndividu, &TypeInfo_TypeChaineCourte10),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, TravailEnDemiJournee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, QuotiteAnnuelle, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, QuotiteService, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, QuotiteServiceRendu, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, MaxHeuresParJour, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, MaxHeuresMatin, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, MaxHeuresApresMidi, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, MaxHeuresServices, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, MaxMatinsTravailles, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, MaxApresMidisTravailles, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, JoursLibresGarantis, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, DemiJoursLibresGarantis, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, IdentStatut, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, RemplacantPotentiel, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, NombreHeuresP1, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, DateNaissance, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, LieuNaissance, &TypeInfo_TypeChaineCourte30),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, Diplome, &TypeInfo_TypeChaineCourte60),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, IdentEtablissementVS, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, DureeComplementaireService, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, Commentaire, &TypeInfo_TypeChaineCourte255),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, NumeroInsee, &TypeInfo_TypeChaineCourte13),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, DateEntreeEchelon, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, NoteInspection, &TypeInfo_Double),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, NomInspecteur, &TypeInfo_TypeChaineCourte60),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, IdentMatierePref, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, AccepteSMS, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, JoursEcourtesAuPlusTotGarantis, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, NombreHeuresEcourteesAuPlusTot, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, JoursEcourtesAuPlusTardGarantis, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, NombreHeuresEcourteesAuPlusTard, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurQELAvant1600, JoursConcernesDemiPension, &TypeInfo_TypeJoursSemaine));

static_assert(sizeof(TypeNetProfesseurVLMAvant11_0_0) == 92 && offsetof(TypeNetProfesseurVLMAvant11_0_0, Nom) == 8 &&
              offsetof(TypeNetProfesseurVLMAvant11_0_0, Prenom) == 39 &&
              offsetof(TypeNetProfesseurVLMAvant11_0_0, IdentCivilite) == 56 &&
              offsetof(TypeNetProfesseurVLMAvant11_0_0, NumeroGeneration) == 60 &&
              offsetof(TypeNetProfesseurVLMAvant11_0_0, MotDePasse) == 64 &&
              offsetof(TypeNetProfesseurVLMAvant11_0_0, MasquerMDP) == 80 &&
              offsetof(TypeNetProfesseurVLMAvant11_0_0, Historique) == 81 &&
              offsetof(TypeNetProfesseurVLMAvant11_0_0, IdentInfosProfesseur) == 84 &&
              offsetof(TypeNetProfesseurVLMAvant11_0_0, IdentDiscipline) == 88);
MK_TYPEINFO_RECORD(TypeNetProfesseurVLMAvant11_0_0,
                   MK_CHAMP(TypeNetProfesseurVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurVLMAvant11_0_0, IdentAutorisation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurVLMAvant11_0_0, Nom, &TypeInfo_TypeChaineCourte30Ansi),
                   MK_CHAMP(TypeNetProfesseurVLMAvant11_0_0, Prenom, &TypeInfo_ChaineCourteAnsiStockee16),
                   MK_CHAMP(TypeNetProfesseurVLMAvant11_0_0, IdentCivilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurVLMAvant11_0_0, NumeroGeneration, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurVLMAvant11_0_0, MotDePasse, &TypeInfo_TypeMotDePasseCrypteAV11_0_0),
                   MK_CHAMP(TypeNetProfesseurVLMAvant11_0_0, MasquerMDP, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetProfesseurVLMAvant11_0_0, Historique, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetProfesseurVLMAvant11_0_0, Bourrage, &TypeInfo_Octets2),
                   MK_CHAMP(TypeNetProfesseurVLMAvant11_0_0, IdentInfosProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurVLMAvant11_0_0, IdentDiscipline, &TypeInfo_Cardinal));

static_assert(sizeof(TypeNetProfesseurTessarinVLMAvant11_0_0) == 92 &&
              offsetof(TypeNetProfesseurTessarinVLMAvant11_0_0, EstExtrait) == 8 &&
              offsetof(TypeNetProfesseurTessarinVLMAvant11_0_0, Nom) == 9 &&
              offsetof(TypeNetProfesseurTessarinVLMAvant11_0_0, Prenom) == 40 &&
              offsetof(TypeNetProfesseurTessarinVLMAvant11_0_0, IdentCivilite) == 60 &&
              offsetof(TypeNetProfesseurTessarinVLMAvant11_0_0, NumeroGeneration) == 64 &&
              offsetof(TypeNetProfesseurTessarinVLMAvant11_0_0, MotDePasse) == 68 &&
              offsetof(TypeNetProfesseurTessarinVLMAvant11_0_0, MasquerMDP) == 84 &&
              offsetof(TypeNetProfesseurTessarinVLMAvant11_0_0, Historique) == 85 &&
              offsetof(TypeNetProfesseurTessarinVLMAvant11_0_0, IdentInfosProfesseur) == 88);
MK_TYPEINFO_RECORD(TypeNetProfesseurTessarinVLMAvant11_0_0,
                   MK_CHAMP(TypeNetProfesseurTessarinVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurTessarinVLMAvant11_0_0, IdentAutorisation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurTessarinVLMAvant11_0_0, EstExtrait, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetProfesseurTessarinVLMAvant11_0_0, Nom, &TypeInfo_TypeChaineCourte30Ansi),
                   MK_CHAMP(TypeNetProfesseurTessarinVLMAvant11_0_0, Prenom, &TypeInfo_ChaineCourteAnsiStockee16),
                   MK_CHAMP(TypeNetProfesseurTessarinVLMAvant11_0_0, BourragePrenom, &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetProfesseurTessarinVLMAvant11_0_0, IdentCivilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurTessarinVLMAvant11_0_0, NumeroGeneration, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurTessarinVLMAvant11_0_0, MotDePasse,
                            &TypeInfo_TypeMotDePasseCrypteAV11_0_0),
                   MK_CHAMP(TypeNetProfesseurTessarinVLMAvant11_0_0, MasquerMDP, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetProfesseurTessarinVLMAvant11_0_0, Historique, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetProfesseurTessarinVLMAvant11_0_0, Bourrage, &TypeInfo_Octets2),
                   MK_CHAMP(TypeNetProfesseurTessarinVLMAvant11_0_0, IdentInfosProfesseur, &TypeInfo_Cardinal));

static_assert(sizeof(TypeNetProfesseurVLMAvant12_0_0) == 150 && offsetof(TypeNetProfesseurVLMAvant12_0_0, Nom) == 8 &&
              offsetof(TypeNetProfesseurVLMAvant12_0_0, Prenom) == 70 &&
              offsetof(TypeNetProfesseurVLMAvant12_0_0, IdentCivilite) == 104 &&
              offsetof(TypeNetProfesseurVLMAvant12_0_0, NumeroGeneration) == 108 &&
              offsetof(TypeNetProfesseurVLMAvant12_0_0, MotDePasse) == 112 &&
              offsetof(TypeNetProfesseurVLMAvant12_0_0, MasquerMDP) == 140 &&
              offsetof(TypeNetProfesseurVLMAvant12_0_0, Historique) == 141 &&
              offsetof(TypeNetProfesseurVLMAvant12_0_0, IdentInfosProfesseur) == 142 &&
              offsetof(TypeNetProfesseurVLMAvant12_0_0, IdentDiscipline) == 146);
MK_TYPEINFO_RECORD(TypeNetProfesseurVLMAvant12_0_0,
                   MK_CHAMP(TypeNetProfesseurVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurVLMAvant12_0_0, IdentAutorisation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurVLMAvant12_0_0, Nom, &TypeInfo_TypeChaineCourte30),
                   MK_CHAMP(TypeNetProfesseurVLMAvant12_0_0, Prenom, &TypeInfo_TypeChaineCourte16),
                   MK_CHAMP(TypeNetProfesseurVLMAvant12_0_0, IdentCivilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurVLMAvant12_0_0, NumeroGeneration, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurVLMAvant12_0_0, MotDePasse, &TypeInfo_TypeMotDePasseCrypte),
                   MK_CHAMP(TypeNetProfesseurVLMAvant12_0_0, MasquerMDP, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetProfesseurVLMAvant12_0_0, Historique, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetProfesseurVLMAvant12_0_0, IdentInfosProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurVLMAvant12_0_0, IdentDiscipline, &TypeInfo_Cardinal));

// The references are translated against the tables already read; the
// preferred subject falls back to the table's substitute subject when read.
class TNetProfesseur : public TNetXiTrvType<TypeProfesseur, TypeNetProfesseur, &TypeInfo_TypeNetProfesseur> {
  MK_CLASSE(TNetProfesseur);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetProfesseur& ANet, TypeProfesseur& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeProfesseur& AArticle, TypeNetProfesseur& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// No web-account link; the birth town is found by its label, or created.
class TNetProfesseurAvant21
    : public TNetXiTrvTypeAncien<TypeProfesseur, TypeNetProfesseurAvant21, &TypeInfo_TypeNetProfesseurAvant21> {
  MK_CLASSE(TNetProfesseurAvant21);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetProfesseurAvant21& ANet, TypeProfesseur& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// As below 21, with short strings for the texts.
class TNetProfesseurTRVAvant20_0_0 : public TNetXiTrvTypeAncien<TypeProfesseur, TypeNetProfesseurTRVAvant20_0_0,
                                                                &TypeInfo_TypeNetProfesseurTRVAvant20_0_0> {
  MK_CLASSE(TNetProfesseurTRVAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetProfesseurTRVAvant20_0_0& ANet, TypeProfesseur& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Creates the teacher's constraints, contact details (only with an e-mail
// or SMS consent), three credentials and inspector while it reads; every
// failure of these creations is swallowed and leaves the later fields as
// initialised. The teachers' authorisation profiles get their default rows
// before the first teacher is read.
class TNetProfesseurQELAvant1600 : public TNetXiTrvTypeAncien<TypeProfesseur, TypeNetProfesseurQELAvant1600,
                                                              &TypeInfo_TypeNetProfesseurQELAvant1600> {
  MK_CLASSE(TNetProfesseurQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void AvantLecture(IPtr<IResultat>& AErreur) override;
  void ConvertirDepuisNet(const TypeNetProfesseurQELAvant1600& ANet, TypeProfesseur& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The grades product's teachers below 12: former teachers go to the former
// teachers' table (the row is dropped silently here) and every old ident is
// recorded in "SeparationProfesseurHistoriqueVLM"; a current teacher gets
// its grade-book credential (with the stored scrambled password) and its
// constraints, and creation failures are gathered under "Pb conversion
// base". The statuses get their default rows before the first teacher is
// read.
class TNetProfesseurVLMAvant11_0_0 : public TNetXiTrvTypeAncien<TypeProfesseur, TypeNetProfesseurVLMAvant11_0_0,
                                                                &TypeInfo_TypeNetProfesseurVLMAvant11_0_0> {
  MK_CLASSE(TNetProfesseurVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void AvantLecture(IPtr<IResultat>& AErreur) override;
  void ConvertirDepuisNet(const TypeNetProfesseurVLMAvant11_0_0& ANet, TypeProfesseur& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetProfesseurTessarinVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeProfesseur, TypeNetProfesseurTessarinVLMAvant11_0_0,
                                 &TypeInfo_TypeNetProfesseurTessarinVLMAvant11_0_0> {
  MK_CLASSE(TNetProfesseurTessarinVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void AvantLecture(IPtr<IResultat>& AErreur) override;
  void ConvertirDepuisNet(const TypeNetProfesseurTessarinVLMAvant11_0_0& ANet, TypeProfesseur& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetProfesseurVLMAvant12_0_0 : public TNetXiTrvTypeAncien<TypeProfesseur, TypeNetProfesseurVLMAvant12_0_0,
                                                                &TypeInfo_TypeNetProfesseurVLMAvant12_0_0> {
  MK_CLASSE(TNetProfesseurVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void AvantLecture(IPtr<IResultat>& AErreur) override;
  void ConvertirDepuisNet(const TypeNetProfesseurVLMAvant12_0_0& ANet, TypeProfesseur& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The two reserved teachers: the blank teacher (empty name and first name)
// in every base, and "- Non encore désigné -" in the timetable product's
// bases. Each is looked up by name and first name, and created through the
// teachers' service when absent outside server-copy mode; the blank
// teacher then gets the supervisor's password for its grade-book account.
// Failures are swallowed: the reserved number is then 0.
class TGestionnaireArticlesInitiauxProfesseur : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxProfesseur);

 public:
  TGestionnaireArticlesInitiauxProfesseur(TBaseXi* ABaseXi, TypeProduitMorvaneKelsa AProduit);

  // The blank teacher.
  void InitialiserArticlesSpeciaux(bool AServeur) override;
  // The not-yet-designated teacher (timetable product only).
  void InitialiserArticlesPredefinis(bool AServeur) override;

 private:
  uint32_t TrouverOuCreerProfesseur(const Chaine& ANom, const Chaine& APrenom, int32_t ANombreDOccurences,
                                    bool ACopierMotDePasse, bool AServeur);

  TypeProduitMorvaneKelsa FProduit;
};

class TInstanciateurProfesseur {
 public:
  // ".PRO"; stored from 20.0.0.0 in the integrated base and in every
  // version of the other products. Registers the converters of the older
  // forms and always declares the default-row manager.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
