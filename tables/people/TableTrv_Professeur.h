#pragma once
// The establishment's teachers: identity, administrative situation, service
// quotas, contact details, web accounts and consent flags, with references
// to some twenty other tables. Two reserved teachers, which the storage
// layer creates after loading, may be neither modified nor deleted: the
// blank teacher and, in the timetable product, the teacher shown as not yet
// designated ("- Non encore désigné -"). Their numbers are 0 until set, go
// back to 0 when the table is cleared and follow the table's rollbacks.
// Main thread only.
#include <array>
#include <cstdint>

#include "foundation/Duree.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"

class TParametresRessources;
class TXiAuthentifiant;
class TXiAutorisationProfesseur;
class TXiCivilite;
class TXiContraintesProfesseur;
class TXiCoordonnees;
class TXiDiscipline;
class TXiEtablissement;
class TXiFonctionProf;
class TXiGrade;
class TXiInspecteurPedagogique;
class TXiLiveEdu;
class TXiMatiere;
class TXiModaliteAffectation;
class TXiModaliteService;
class TXiNatureSupport;
class TXiStatut;
class TXiVille;
struct TypeAutorisationProfesseur;
struct TypeCoordonnees;

// The teacher's post: main, secondary, frozen.
enum class TypeSupport : uint8_t { Principal, Secondaire, Gele };
MK_TYPEINFO_ENUMERATION(TypeSupport, u"Principal", u"Secondaire", u"Gele");
static_assert(sizeof(TypeSupport) == 1);

// The failed login attempts of an account.
using TypeTableauTentativeConnexionCompte = std::array<uint16_t, 11>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeTableauTentativeConnexionCompte, &TypeInfo_Word, nullptr);
static_assert(sizeof(TypeTableauTentativeConnexionCompte) == 22);

struct TypeProfesseur {
  uint32_t Ident;
  Chaine Nom;
  Chaine Prenom;
  Chaine AbreviationNom;
  Chaine Infos;
  int32_t NombreDOccurences;
  uint32_t NumeroCivilite;    // 0 for none
  uint32_t NumeroDiscipline;  // 0 for none
  Chaine NumeroIndividu;      // the individual number of the administrative import
  uint32_t NumeroStatut;
  TypeDuree QuotiteAnnuelle;
  TypeDuree QuotiteService;
  TypeDuree QuotiteServiceRendu;
  TypeDuree MaxHeuresServices;
  TypeDuree OccupationPonderee;
  TypeDuree AHE;
  TypeDuree Decharge;
  TypeDuree DureeRestante;
  Boolean EstExtrait;
  Boolean RemplacantPotentiel;
  uint32_t NombreHeuresP1;
  uint32_t DemiJourneesAbsence;
  TDateTime DateNaissance;
  uint32_t NumeroVilleNaissance;  // 0 for none
  Chaine Diplome;
  uint32_t NumeroEtablissementVS;  // 0 for none
  Chaine Commentaire;
  Chaine NumeroInsee;
  TDateTime DateEntreeEchelon;
  double NoteInspection;
  uint32_t NumeroInspecteur;  // 0 for none
  uint32_t NumeroMatierePref;
  uint32_t NumeroAutorisation;
  uint32_t NumeroContraintes;
  uint32_t NumeroCoordonnees;  // 0 for none
  uint32_t NumeroLiveEdu;      // 0 for none
  uint32_t NumeroAuthentifiant;
  uint32_t NumeroAuthentifiantENT;
  uint32_t NumeroAuthentifiantTessarin;
  uint32_t NumeroAuthentifiantCAS;  // 0 for none
  Chaine NomJeuneFille;
  uint32_t NumeroGrade;  // 0 for none
  uint32_t EchelonGrade;
  uint32_t NumeroModaliteAffectation;  // 0 for none
  uint32_t NumeroModaliteService;      // 0 for none
  uint32_t NumeroFonctionProf;         // 0 for none
  uint32_t NumeroNatureSupport;        // 0 for none
  uint32_t NumeroDisciplineRecrut;     // 0 for none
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
MK_TYPEINFO_RECORD(TypeProfesseur, MK_CHAMP(TypeProfesseur, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseur, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeProfesseur, Prenom, &TypeInfo_String),
                   MK_CHAMP(TypeProfesseur, AbreviationNom, &TypeInfo_String),
                   MK_CHAMP(TypeProfesseur, Infos, &TypeInfo_String),
                   MK_CHAMP(TypeProfesseur, NombreDOccurences, &TypeInfo_Integer),
                   MK_CHAMP(TypeProfesseur, NumeroCivilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseur, NumeroDiscipline, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseur, NumeroIndividu, &TypeInfo_String),
                   MK_CHAMP(TypeProfesseur, NumeroStatut, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseur, QuotiteAnnuelle, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeProfesseur, QuotiteService, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeProfesseur, QuotiteServiceRendu, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeProfesseur, MaxHeuresServices, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeProfesseur, OccupationPonderee, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeProfesseur, AHE, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeProfesseur, Decharge, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeProfesseur, DureeRestante, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeProfesseur, EstExtrait, &TypeInfo_Boolean),
                   MK_CHAMP(TypeProfesseur, RemplacantPotentiel, &TypeInfo_Boolean),
                   MK_CHAMP(TypeProfesseur, NombreHeuresP1, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseur, DemiJourneesAbsence, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseur, DateNaissance, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeProfesseur, NumeroVilleNaissance, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseur, Diplome, &TypeInfo_String),
                   MK_CHAMP(TypeProfesseur, NumeroEtablissementVS, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseur, Commentaire, &TypeInfo_String),
                   MK_CHAMP(TypeProfesseur, NumeroInsee, &TypeInfo_String),
                   MK_CHAMP(TypeProfesseur, DateEntreeEchelon, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeProfesseur, NoteInspection, &TypeInfo_Double),
                   MK_CHAMP(TypeProfesseur, NumeroInspecteur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseur, NumeroMatierePref, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseur, NumeroAutorisation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseur, NumeroContraintes, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseur, NumeroCoordonnees, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseur, NumeroLiveEdu, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseur, NumeroAuthentifiant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseur, NumeroAuthentifiantENT, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseur, NumeroAuthentifiantTessarin, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseur, NumeroAuthentifiantCAS, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseur, NomJeuneFille, &TypeInfo_String),
                   MK_CHAMP(TypeProfesseur, NumeroGrade, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseur, EchelonGrade, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseur, NumeroModaliteAffectation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseur, NumeroModaliteService, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseur, NumeroFonctionProf, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseur, NumeroNatureSupport, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseur, NumeroDisciplineRecrut, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseur, Support, &TypeInfo_TypeSupport),
                   MK_CHAMP(TypeProfesseur, DateGrade, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeProfesseur, DateAffectation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeProfesseur, DateInspection, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeProfesseur, NumeroGeneration, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseur, NUMEN, &TypeInfo_String),
                   MK_CHAMP(TypeProfesseur, ParametresInternet, &TypeInfo_String),
                   MK_CHAMP(TypeProfesseur, ConsultationCDTAutorisee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeProfesseur, CodeProfesseur, &TypeInfo_String),
                   MK_CHAMP(TypeProfesseur, DateDerniereTentativeAuthentification, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeProfesseur, TentativeConnexionCompteAvecEchec,
                            &TypeInfo_TypeTableauTentativeConnexionCompte),
                   MK_CHAMP(TypeProfesseur, DestinataireInfosGenerales, &TypeInfo_Boolean),
                   MK_CHAMP(TypeProfesseur, DestinataireInfosParent, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeProfesseur);

class TXiProfesseur_Base : public TXiClientServeur<TypeProfesseur> {
  MK_CLASSE(TXiProfesseur_Base);

 public:
  // A table or block left null must not be needed: the operations that
  // read one (defaults of a new row, profile and contact-detail readers)
  // assert it.
  TXiProfesseur_Base(TParametresRessources* AParametresRessources, TXiAuthentifiant* AAuthentifiants,
                     TXiAutorisationProfesseur* AAutorisations, TXiCivilite* ACivilites,
                     TXiContraintesProfesseur* AContraintes, TXiCoordonnees* ACoordonnees, TXiDiscipline* ADisciplines,
                     TXiEtablissement* AEtablissements, TXiFonctionProf* AFonctions, TXiGrade* AGrades,
                     TXiInspecteurPedagogique* AInspecteurs, TXiLiveEdu* ALiveEdu, TXiMatiere* AMatieres,
                     TXiModaliteAffectation* AModalitesAffectation, TXiModaliteService* AModalitesService,
                     TXiNatureSupport* ANaturesSupport, TXiStatut* AStatuts, TXiVille* AVilles);

  void DeclarerReferences() override;

  // The teacher with exactly that name and first name, 0 when none.
  uint32_t NumeroProfesseurDeNomPrenom(const Chaine& ANom, const Chaine& APrenom);
  // The teachers whose field holds the number, in index order.
  TypeListeCardinal GetProfesseursDAuthentifiant(uint32_t ANumero);
  TypeListeCardinal GetProfesseursDAuthentifiantCAS(uint32_t ANumero);
  TypeListeCardinal GetProfesseursDAuthentifiantENT(uint32_t ANumero);
  TypeListeCardinal GetProfesseursDAuthentifiantTessarin(uint32_t ANumero);
  TypeListeCardinal GetProfesseursDAutorisation(uint32_t ANumero);
  TypeListeCardinal GetProfesseursDeCivilite(uint32_t ANumero);
  TypeListeCardinal GetProfesseursDeCoordonnees(uint32_t ANumero);
  TypeListeCardinal GetProfesseursDeDiscipline(uint32_t ANumero);
  TypeListeCardinal GetProfesseursDeDisciplineRecrut(uint32_t ANumero);
  TypeListeCardinal GetProfesseursDeFonctionProf(uint32_t ANumero);
  TypeListeCardinal GetProfesseursDeGrade(uint32_t ANumero);
  TypeListeCardinal GetProfesseursDInspecteur(uint32_t ANumero);
  TypeListeCardinal GetProfesseursDeMatierePref(uint32_t ANumero);
  TypeListeCardinal GetProfesseursDeModaliteAffectation(uint32_t ANumero);
  TypeListeCardinal GetProfesseursDeModaliteService(uint32_t ANumero);
  TypeListeCardinal GetProfesseursDeNatureSupport(uint32_t ANumero);
  TypeListeCardinal GetProfesseursDeStatut(uint32_t ANumero);
  TypeListeCardinal GetProfesseursDeVilleNaissance(uint32_t ANumero);

  TParametresRessources* FParametresRessources;
  TXiAuthentifiant* FAuthentifiants;
  TXiAutorisationProfesseur* FAutorisations;
  TXiCivilite* FCivilites;
  TXiContraintesProfesseur* FContraintes;
  TXiCoordonnees* FCoordonnees;
  TXiDiscipline* FDisciplines;
  TXiEtablissement* FEtablissements;
  TXiFonctionProf* FFonctions;
  TXiGrade* FGrades;
  TXiInspecteurPedagogique* FInspecteurs;
  TXiLiveEdu* FLiveEdu;
  TXiMatiere* FMatieres;
  TXiModaliteAffectation* FModalitesAffectation;
  TXiModaliteService* FModalitesService;
  TXiNatureSupport* FNaturesSupport;
  TXiStatut* FStatuts;
  TXiVille* FVilles;
  TIndexComparaison<TypeProfesseur>* FIndexNomPrenom;            // unique
  TIndexComparaison<TypeProfesseur>* FIndexEstExtraitNomPrenom;  // ("!EstExtrait", "Nom", "Prenom")
  TIndexComparaison<TypeProfesseur>* FIndexDureeRestante;
  TIndexComparaison<TypeProfesseur>* FIndexNom;
  TIndexComparaison<TypeProfesseur>* FIndexNUMEN;
  TIndexComparaison<TypeProfesseur>* FIndexAuthentifiant;
  TIndexComparaison<TypeProfesseur>* FIndexAuthentifiantCAS;
  TIndexComparaison<TypeProfesseur>* FIndexAuthentifiantENT;
  TIndexComparaison<TypeProfesseur>* FIndexAuthentifiantTessarin;
  TIndexComparaison<TypeProfesseur>* FIndexAutorisation;
  TIndexComparaison<TypeProfesseur>* FIndexCivilite;
  TIndexComparaison<TypeProfesseur>* FIndexContraintes;
  TIndexComparaison<TypeProfesseur>* FIndexCoordonnees;
  TIndexComparaison<TypeProfesseur>* FIndexDiscipline;
  TIndexComparaison<TypeProfesseur>* FIndexDisciplineRecrut;
  TIndexComparaison<TypeProfesseur>* FIndexEtablissementVS;
  TIndexComparaison<TypeProfesseur>* FIndexFonctionProf;
  TIndexComparaison<TypeProfesseur>* FIndexGrade;
  TIndexComparaison<TypeProfesseur>* FIndexInspecteur;
  TIndexComparaison<TypeProfesseur>* FIndexLiveEdu;
  TIndexComparaison<TypeProfesseur>* FIndexMatierePref;
  TIndexComparaison<TypeProfesseur>* FIndexModaliteAffectation;
  TIndexComparaison<TypeProfesseur>* FIndexModaliteService;
  TIndexComparaison<TypeProfesseur>* FIndexNatureSupport;
  TIndexComparaison<TypeProfesseur>* FIndexStatut;
  TIndexComparaison<TypeProfesseur>* FIndexVilleNaissance;
};

class TXiProfesseur : public TXiProfesseur_Base {
  MK_CLASSE(TXiProfesseur);

 public:
  TXiProfesseur(TParametresRessources* AParametresRessources, TXiAuthentifiant* AAuthentifiants,
                TXiAutorisationProfesseur* AAutorisations, TXiCivilite* ACivilites,
                TXiContraintesProfesseur* AContraintes, TXiCoordonnees* ACoordonnees, TXiDiscipline* ADisciplines,
                TXiEtablissement* AEtablissements, TXiFonctionProf* AFonctions, TXiGrade* AGrades,
                TXiInspecteurPedagogique* AInspecteurs, TXiLiveEdu* ALiveEdu, TXiMatiere* AMatieres,
                TXiModaliteAffectation* AModalitesAffectation, TXiModaliteService* AModalitesService,
                TXiNatureSupport* ANaturesSupport, TXiStatut* AStatuts, TXiVille* AVilles);

  TEtatTransactionXi* CreerEtat() const override;
  // Also the two reserved numbers.
  void CopierEtat(TEtatTransactionXi& AEtat, TypeSensCopieEtat ASens) override;
  // False for either reserved number (0 included while one is still unset).
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
  // Also resets both reserved numbers to 0.
  void Vider() override;
  // Zeroes, then: one occurrence, the resource parameters' service quota,
  // at most one hour of services, the definitive status, the blank subject
  // as preferred subject, the first predefined authorisation profile, a
  // main post, and the general information messages.
  void InitialiserArticle(TypeProfesseur& AArticle) override;
  using TXiProfesseur_Base::InitialiserArticle;

  // EstModifiable's answer, for callers outside the service checks.
  bool EstProfesseurNonReserve(uint32_t ANumero);

  // The teacher's authorisation profile; the profiles table's defaults when
  // the teacher does not exist or designates no profile.
  void GetAutorisation(uint32_t ANumeroProfesseur, TypeAutorisationProfesseur& AAutorisation);
  // The teacher's contact details; the contact-details table's defaults
  // when the teacher does not exist or has none.
  void GetCoordonnees(uint32_t ANumeroProfesseur, TypeCoordonnees& ACoordonnees);
  uint32_t GetNumeroPays(uint32_t ANumeroProfesseur);
  bool GetEmailAutorise(uint32_t ANumeroProfesseur);
  Chaine GetEmail(uint32_t ANumeroProfesseur);
  // The town of the teacher's contact details, 0 when the teacher does not
  // exist.
  uint32_t GetNumeroVille(uint32_t ANumeroProfesseur);

  // The Boolean field; False when the teacher does not exist.
  bool EstRemplacantPotentiel(uint32_t ANumeroProfesseur);
  bool EstConsultationCDTAutorisee(uint32_t ANumeroProfesseur);
  bool EstDestinataireInfosGenerales(uint32_t ANumeroProfesseur);
  bool EstDestinataireInfosParent(uint32_t ANumeroProfesseur);

  // The teachers whose trimmed names equal the trimmed arguments exactly.
  TypeListeCardinal GetProfesseursDeNomPrenom(const Chaine& ANom, const Chaine& APrenom);
  // The teachers, in the table's main order, whose names equal the arguments
  // once blanks and hyphens are removed, ignoring case and diacritics.
  TypeListeCardinal GetProfesseursDeNomPrenomApproche(const Chaine& ANom, const Chaine& APrenom);
  // The distinct web credentials of the teachers whose contact e-mail
  // equals AEmail ignoring case.
  TypeEnsembleCardinal GetAuthentifiantsDEmail(const Chaine& AEmail);
  // The teachers whose GetNumeroVille is the town.
  TypeEnsembleCardinal GetProfesseursDeVille(uint32_t ANumeroVille);
  int32_t NbProfesseursDeVille(uint32_t ANumeroVille);
  // The teachers whose contact details (or the defaults) name the country.
  TypeEnsembleCardinal GetProfesseursDePays(uint32_t ANumeroPays);

  // The reserved teachers, 0 until the initial-articles manager sets them.
  uint32_t GetNumeroProfesseurVide() const { return FNumeroProfesseurVide; }
  uint32_t GetNumeroProfesseurNonDesigne() const { return FNumeroProfesseurNonDesigne; }
  void SetNumeroProfesseurVide(uint32_t ANumero) { FNumeroProfesseurVide = ANumero; }
  void SetNumeroProfesseurNonDesigne(uint32_t ANumero) { FNumeroProfesseurNonDesigne = ANumero; }

 private:
  uint32_t FNumeroProfesseurVide = 0;
  uint32_t FNumeroProfesseurNonDesigne = 0;
};
