#pragma once
// The pupils of the school base: identity, birth, contact record, current
// and previous schooling, regime, family situation, attestations,
// insurance, logins and the link to the administrative-import mirror.
// Memberships of classes, groups and class parts live in the resource
// relations, not here. Every pupil may be changed and deleted. The national
// identifier is unique among the pupils that have one, and a CAS login
// belongs to at most one pupil. A new pupil gets the reserved empty exit
// regime, the main base establishment and no IdPrv (all bits set).
// Main thread only.
#include <array>
#include <cstdint>

#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/people/TableTrv_RegimeEleve.h"
#include "tables/people/Type_EtatAttestation.h"
#include "tables/common/Type_JoursSemaine.h"

struct TypeCoordonnees;
class TXiAuthentifiant;
class TXiCivilite;
class TXiCompagnieAssurance;
class TXiCoordonnees;
class TXiDivisionGEP;
class TXiDossierMedical;
class TXiEleveGEP;
class TXiEtablissement;
class TXiEtablissementBase;
class TXiExamenScolaire;
class TXiLiveEdu;
class TXiMEF;
class TXiMotifDeSortie;
class TXiPays;
class TXiProvenance;
class TXiRegimeSortie;
class TXiStatutEleve;
class TXiVille;

// Birth information, shared with the imported pupils.
struct TypeInfoNaissance {
  TDateTime Date;
  uint32_t NumeroVilleNaissance;  // TXiVille
  uint32_t NumeroPaysNat;         // TXiPays, nationality
  uint32_t NumeroPaysNaissance;   // TXiPays
  Boolean Sexe;
};
MK_TYPEINFO_RECORD(TypeInfoNaissance, MK_CHAMP(TypeInfoNaissance, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeInfoNaissance, NumeroVilleNaissance, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfoNaissance, NumeroPaysNat, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfoNaissance, NumeroPaysNaissance, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfoNaissance, Sexe, &TypeInfo_Boolean));

struct TypeScolariteActive {
  uint32_t NumeroMEF;  // TXiMEF
  Boolean Redoublant;
  uint32_t NumeroRegimeEleve;   // TXiRegimeEleve
  uint32_t NumeroRegimeSortie;  // TXiRegimeSortie, never 0
  uint32_t NumeroStatutEleve;   // TXiStatutEleve
  TDateTime DateDebutScolarite;
  TDateTime DateFinScolarite;
};
MK_TYPEINFO_RECORD(TypeScolariteActive, MK_CHAMP(TypeScolariteActive, NumeroMEF, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeScolariteActive, Redoublant, &TypeInfo_Boolean),
                   MK_CHAMP(TypeScolariteActive, NumeroRegimeEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeScolariteActive, NumeroRegimeSortie, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeScolariteActive, NumeroStatutEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeScolariteActive, DateDebutScolarite, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeScolariteActive, DateFinScolarite, &TypeInfo_TDateTime));

struct TypeScolaritePrecedente {
  uint32_t NumeroMEF;          // TXiMEF
  uint32_t NumeroStatutEleve;  // TXiStatutEleve
  TDateTime DateDebutScolarite;
  TDateTime DateFinScolarite;
  uint32_t NumeroEtablissement;  // TXiEtablissement
  Chaine NomClasse;              // the class's name in that establishment
};
MK_TYPEINFO_RECORD(TypeScolaritePrecedente, MK_CHAMP(TypeScolaritePrecedente, NumeroMEF, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeScolaritePrecedente, NumeroStatutEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeScolaritePrecedente, DateDebutScolarite, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeScolaritePrecedente, DateFinScolarite, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeScolaritePrecedente, NumeroEtablissement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeScolaritePrecedente, NomClasse, &TypeInfo_String));

struct TypeInfoParents {
  Boolean Orphelin;
  Boolean Pupille;
};
MK_TYPEINFO_RECORD(TypeInfoParents, MK_CHAMP(TypeInfoParents, Orphelin, &TypeInfo_Boolean),
                   MK_CHAMP(TypeInfoParents, Pupille, &TypeInfo_Boolean));

// The meals taken, one set per day of the week.
using TypeRegimeHebdomadaire = std::array<TypeRepasEleve, 7>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeRegimeHebdomadaire, &TypeInfo_TypeRepasEleve, &TypeInfo_TypeJourSemaine);
static_assert(sizeof(TypeRegimeHebdomadaire) == 7);

struct TypeEleve {
  uint32_t Ident;
  uint32_t NumeroCivilite;  // TXiCivilite
  Chaine Nom;
  Chaine Prenom;
  Chaine Prenom2;
  Chaine Prenom3;
  Chaine NumeroNational;  // empty when unknown
  TypeInfoNaissance InfoNaissance;
  uint32_t NumeroCoordonnees;  // TXiCoordonnees
  TypeScolariteActive ScolariteActive;
  TypeScolaritePrecedente ScolaritePrecedente;
  uint32_t NumeroDefautEtablissementBase;  // TXiEtablissementBase
  TDateTime DateEntreeEtablissement;
  TDateTime DateSortieEtablissement;  // 0 while the pupil has not left
  uint32_t NumeroDernierEtablissement;  // TXiEtablissement
  uint32_t NumeroProvenance;            // TXiProvenance
  uint32_t NumeroMotifDeSortie;         // TXiMotifDeSortie
  TypeInfoParents InfoParents;
  Boolean EstDelegue;
  Boolean AdhesionTransport;
  uint32_t NumeroExamenScolaire;  // TXiExamenScolaire
  Boolean OptionHistoireDesArts;
  Boolean OptionLangueRegionaleA2;
  TypeRegimeHebdomadaire RegimeHebdomadaire;
  uint32_t NumeroDossierMedical;  // TXiDossierMedical
  Boolean Appel;
  uint32_t NumeroAuthentifiant;     // TXiAuthentifiant, never 0
  uint32_t NumeroAuthentifiantENT;  // TXiAuthentifiant, never 0
  uint32_t NumeroAuthentifiantCAS;  // TXiAuthentifiant, 0 for none
  Boolean RencontresSepareesDesResponsables;
  TypeEtatAttestation APER;
  TDateTime DateAPER;
  TypeEtatAttestation ASSR1;
  TDateTime DateASSR1;
  TypeEtatAttestation ASSR2;
  TDateTime DateASSR2;
  TypeEtatAttestation APS;
  TDateTime DateAPS;
  TypeEtatAttestation PSC1;
  TDateTime DatePSC1;
  uint32_t NumeroCompagnieAssurance;  // TXiCompagnieAssurance
  Chaine PoliceAssurance;
  // The name of the pupil's division in the administrative import: the
  // link to the mirror's division is by name.
  Chaine NomDivisionGEP;
  uint32_t NumeroEleveGEP;  // TXiEleveGEP
  uint32_t IdentSconet;
  Chaine NumeroDansEtablissement;
  // Assigned on request by the service layer; all bits set while none is.
  uint32_t IdPrv;
  TDateTime DateModifSconet;
  Boolean EstExportePostBac;
  Boolean EstExtrait;
  uint32_t NumeroLiveEdu;  // TXiLiveEdu
};
MK_TYPEINFO_RECORD(TypeEleve, MK_CHAMP(TypeEleve, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEleve, NumeroCivilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEleve, Nom, &TypeInfo_String), MK_CHAMP(TypeEleve, Prenom, &TypeInfo_String),
                   MK_CHAMP(TypeEleve, Prenom2, &TypeInfo_String), MK_CHAMP(TypeEleve, Prenom3, &TypeInfo_String),
                   MK_CHAMP(TypeEleve, NumeroNational, &TypeInfo_String),
                   MK_CHAMP(TypeEleve, InfoNaissance, &TypeInfo_TypeInfoNaissance),
                   MK_CHAMP(TypeEleve, NumeroCoordonnees, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEleve, ScolariteActive, &TypeInfo_TypeScolariteActive),
                   MK_CHAMP(TypeEleve, ScolaritePrecedente, &TypeInfo_TypeScolaritePrecedente),
                   MK_CHAMP(TypeEleve, NumeroDefautEtablissementBase, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEleve, DateEntreeEtablissement, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeEleve, DateSortieEtablissement, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeEleve, NumeroDernierEtablissement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEleve, NumeroProvenance, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEleve, NumeroMotifDeSortie, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEleve, InfoParents, &TypeInfo_TypeInfoParents),
                   MK_CHAMP(TypeEleve, EstDelegue, &TypeInfo_Boolean),
                   MK_CHAMP(TypeEleve, AdhesionTransport, &TypeInfo_Boolean),
                   MK_CHAMP(TypeEleve, NumeroExamenScolaire, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEleve, OptionHistoireDesArts, &TypeInfo_Boolean),
                   MK_CHAMP(TypeEleve, OptionLangueRegionaleA2, &TypeInfo_Boolean),
                   MK_CHAMP(TypeEleve, RegimeHebdomadaire, &TypeInfo_TypeRegimeHebdomadaire),
                   MK_CHAMP(TypeEleve, NumeroDossierMedical, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEleve, Appel, &TypeInfo_Boolean),
                   MK_CHAMP(TypeEleve, NumeroAuthentifiant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEleve, NumeroAuthentifiantENT, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEleve, NumeroAuthentifiantCAS, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEleve, RencontresSepareesDesResponsables, &TypeInfo_Boolean),
                   MK_CHAMP(TypeEleve, APER, &TypeInfo_TypeEtatAttestation),
                   MK_CHAMP(TypeEleve, DateAPER, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeEleve, ASSR1, &TypeInfo_TypeEtatAttestation),
                   MK_CHAMP(TypeEleve, DateASSR1, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeEleve, ASSR2, &TypeInfo_TypeEtatAttestation),
                   MK_CHAMP(TypeEleve, DateASSR2, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeEleve, APS, &TypeInfo_TypeEtatAttestation),
                   MK_CHAMP(TypeEleve, DateAPS, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeEleve, PSC1, &TypeInfo_TypeEtatAttestation),
                   MK_CHAMP(TypeEleve, DatePSC1, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeEleve, NumeroCompagnieAssurance, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEleve, PoliceAssurance, &TypeInfo_String),
                   MK_CHAMP(TypeEleve, NomDivisionGEP, &TypeInfo_String),
                   MK_CHAMP(TypeEleve, NumeroEleveGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEleve, IdentSconet, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEleve, NumeroDansEtablissement, &TypeInfo_String),
                   MK_CHAMP(TypeEleve, IdPrv, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEleve, DateModifSconet, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeEleve, EstExportePostBac, &TypeInfo_Boolean),
                   MK_CHAMP(TypeEleve, EstExtrait, &TypeInfo_Boolean),
                   MK_CHAMP(TypeEleve, NumeroLiveEdu, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeEleve);

class TXiEleve_Base : public TXiClientServeur<TypeEleve> {
  MK_CLASSE(TXiEleve_Base);

 public:
  TXiEleve_Base(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites,
                TXiCompagnieAssurance* ACompagniesAssurance, TXiCoordonnees* ACoordonnees,
                TXiDivisionGEP* ADivisionsGEP, TXiDossierMedical* ADossiersMedicaux, TXiEleveGEP* AElevesGEP,
                TXiEtablissement* AEtablissements, TXiEtablissementBase* AEtablissementsBase,
                TXiExamenScolaire* AExamensScolaires, TXiLiveEdu* ALiveEdu, TXiMEF* AMEF,
                TXiMotifDeSortie* AMotifsDeSortie, TXiPays* APays, TXiProvenance* AProvenances,
                TXiRegimeEleve* ARegimesEleve, TXiRegimeSortie* ARegimesSortie, TXiStatutEleve* AStatutsEleve,
                TXiVille* AVilles);

  // The predicates of indexes 6 and 11.
  virtual TypeModeIndexation ModeIndexationNumeroNational(const TypeEleve& AArticle) = 0;
  virtual TypeModeIndexation ModeIndexationAuthentifiantCAS(const TypeEleve& AArticle) = 0;
  void DeclarerReferences() override;

  // The pupil with exactly these values, 0 when none.
  uint32_t GetNumeroEleve(const Chaine& ANom, const Chaine& APrenom, TDateTime ADateNaissance);
  // The pupils whose field is the number, in number order.
  TypeListeCardinal GetElevesDAuthentifiant(uint32_t ANumeroAuthentifiant);
  TypeListeCardinal GetElevesDAuthentifiantCAS(uint32_t ANumeroAuthentifiant);
  TypeListeCardinal GetElevesDAuthentifiantENT(uint32_t ANumeroAuthentifiant);
  TypeListeCardinal GetElevesDeCompagnieAssurance(uint32_t ANumeroCompagnie);
  TypeListeCardinal GetElevesDeCoordonnees(uint32_t ANumeroCoordonnees);
  TypeListeCardinal GetElevesDeDossierMedical(uint32_t ANumeroDossier);
  TypeListeCardinal GetElevesDEleveGEP(uint32_t ANumeroEleveGEP);
  TypeListeCardinal GetElevesDeDernierEtablissement(uint32_t ANumeroEtablissement);
  TypeListeCardinal GetElevesDEtablissementPrecedent(uint32_t ANumeroEtablissement);
  TypeListeCardinal GetElevesDExamenScolaire(uint32_t ANumeroExamen);
  TypeListeCardinal GetElevesDeMEF(uint32_t ANumeroMEF);
  TypeListeCardinal GetElevesDeMEFPrecedent(uint32_t ANumeroMEF);
  TypeListeCardinal GetElevesDeMotifDeSortie(uint32_t ANumeroMotif);
  TypeListeCardinal GetElevesDePaysNaissance(uint32_t ANumeroPays);
  TypeListeCardinal GetElevesDePaysNationalite(uint32_t ANumeroPays);
  TypeListeCardinal GetElevesDeProvenance(uint32_t ANumeroProvenance);
  TypeListeCardinal GetElevesDeRegimeEleve(uint32_t ANumeroRegime);
  TypeListeCardinal GetElevesDeRegimeSortie(uint32_t ANumeroRegimeSortie);
  TypeListeCardinal GetElevesDeStatutEleve(uint32_t ANumeroStatut);
  TypeListeCardinal GetElevesDeStatutElevePrecedent(uint32_t ANumeroStatut);
  TypeListeCardinal GetElevesDeVilleNaissance(uint32_t ANumeroVille);

  TXiAuthentifiant* FAuthentifiants;
  TXiCivilite* FCivilites;
  TXiCompagnieAssurance* FCompagniesAssurance;
  TXiCoordonnees* FCoordonnees;
  TXiDivisionGEP* FDivisionsGEP;
  TXiDossierMedical* FDossiersMedicaux;
  TXiEleveGEP* FElevesGEP;
  TXiEtablissement* FEtablissements;
  TXiEtablissementBase* FEtablissementsBase;
  TXiExamenScolaire* FExamensScolaires;
  TXiLiveEdu* FLiveEdu;
  TXiMEF* FMEF;
  TXiMotifDeSortie* FMotifsDeSortie;
  TXiPays* FPays;
  TXiProvenance* FProvenances;
  TXiRegimeEleve* FRegimesEleve;
  TXiRegimeSortie* FRegimesSortie;
  TXiStatutEleve* FStatutsEleve;
  TXiVille* FVilles;
  TIndexComparaison<TypeEleve>* FIndexNomPrenomNaissance;           // 1, unique
  TIndexComparaison<TypeEleve>* FIndexIdentSconetEtablissementBase;  // 2
  TIndexComparaison<TypeEleve>* FIndexExportePostBacNomPrenom;      // 3
  TIndexComparaison<TypeEleve>* FIndexEleveGEP;                     // 4
  TIndexComparaison<TypeEleve>* FIndexExtraitNomPrenom;             // 5
  TIndexComparaison<TypeEleve>* FIndexNumeroNational;               // 6, conditional
  TIndexComparaison<TypeEleve>* FIndexNumeroDansEtablissement;      // 7
  TIndexComparaison<TypeEleve>* FIndexIdPrv;                        // 8
  TIndexComparaison<TypeEleve>* FIndexAuthentifiantENT;             // 9
  TIndexComparaison<TypeEleve>* FIndexAuthentifiant;                // 10
  TIndexComparaison<TypeEleve>* FIndexAuthentifiantCAS;             // 11, conditional
  TIndexComparaison<TypeEleve>* FIndexCivilite;                     // 12
  TIndexComparaison<TypeEleve>* FIndexCompagnieAssurance;           // 13
  TIndexComparaison<TypeEleve>* FIndexCoordonnees;                  // 14
  TIndexComparaison<TypeEleve>* FIndexNomDivisionGEP;               // 15
  TIndexComparaison<TypeEleve>* FIndexDossierMedical;               // 16
  TIndexComparaison<TypeEleve>* FIndexDernierEtablissement;         // 17
  TIndexComparaison<TypeEleve>* FIndexEtablissementPrecedent;       // 18
  TIndexComparaison<TypeEleve>* FIndexDefautEtablissementBase;      // 19
  TIndexComparaison<TypeEleve>* FIndexExamenScolaire;               // 20
  TIndexComparaison<TypeEleve>* FIndexLiveEdu;                      // 21
  TIndexComparaison<TypeEleve>* FIndexMEF;                          // 22
  TIndexComparaison<TypeEleve>* FIndexMEFPrecedent;                 // 23
  TIndexComparaison<TypeEleve>* FIndexMotifDeSortie;                // 24
  TIndexComparaison<TypeEleve>* FIndexPaysNaissance;                // 25
  TIndexComparaison<TypeEleve>* FIndexPaysNationalite;              // 26
  TIndexComparaison<TypeEleve>* FIndexProvenance;                   // 27
  TIndexComparaison<TypeEleve>* FIndexRegimeEleve;                  // 28
  TIndexComparaison<TypeEleve>* FIndexRegimeSortie;                 // 29
  TIndexComparaison<TypeEleve>* FIndexStatutEleve;                  // 30
  TIndexComparaison<TypeEleve>* FIndexStatutElevePrecedent;         // 31
  TIndexComparaison<TypeEleve>* FIndexVilleNaissance;               // 32
};

class TXiEleve : public TXiEleve_Base {
  MK_CLASSE(TXiEleve);

 public:
  TXiEleve(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites, TXiCompagnieAssurance* ACompagniesAssurance,
           TXiCoordonnees* ACoordonnees, TXiDivisionGEP* ADivisionsGEP, TXiDossierMedical* ADossiersMedicaux,
           TXiEleveGEP* AElevesGEP, TXiEtablissement* AEtablissements, TXiEtablissementBase* AEtablissementsBase,
           TXiExamenScolaire* AExamensScolaires, TXiLiveEdu* ALiveEdu, TXiMEF* AMEF,
           TXiMotifDeSortie* AMotifsDeSortie, TXiPays* APays, TXiProvenance* AProvenances,
           TXiRegimeEleve* ARegimesEleve, TXiRegimeSortie* ARegimesSortie, TXiStatutEleve* AStatutsEleve,
           TXiVille* AVilles);

  // modeUnique when the national identifier is not empty, else modeNonIndexe.
  TypeModeIndexation ModeIndexationNumeroNational(const TypeEleve& AArticle) override;
  // modeUnique when the CAS login is not 0, else modeNonIndexe.
  TypeModeIndexation ModeIndexationAuthentifiantCAS(const TypeEleve& AArticle) override;
  // The exit-regime table's reserved empty regime, the main base
  // establishment (0 while they do not exist) and IdPrv all bits set; the
  // rest empty, False or 0.
  void InitialiserArticle(TypeEleve& AArticle) override;
  using TXiEleve_Base::InitialiserArticle;

  // The pupils, in number order, whose NomDivisionGEP is the division's name
  // (exact, case-sensitive); empty when the division does not exist.
  TypeListeCardinal GetElevesDeDivisionGEP(uint32_t ANumeroDivisionGEP);
  // The class delegates, in number order.
  TypeListeCardinal GetDelegues();
  int32_t NbDelegues();

  // The pupil's contact record; the contact table's defaults of a new row
  // when the pupil does not exist or has no contact record.
  void GetCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees);
  // The town of the pupil's contact record, 0 when none.
  uint32_t GetNumeroVille(uint32_t ANumero);
  // The pupils (number order) whose contact record is in that town.
  TypeListeCardinal GetElevesDeVille(uint32_t ANumeroVille);
  bool EstEmailAutorise(uint32_t ANumero);
  // The trimmed e-mail is not empty.
  bool AEmail(uint32_t ANumero);
  // As stored.
  Chaine GetEmail(uint32_t ANumero);
  // The NumeroAuthentifiant of every pupil (number order, duplicates kept)
  // whose e-mail equals the text ignoring case; empty for an empty or blank
  // text.
  TypeListeCardinal GetAuthentifiantsDEmail(const Chaine& AEmail);
  // The pupil exists and its meetings with guardians are held separately.
  bool EstRencontresSepareesDesResponsables(uint32_t ANumero);

  // True when the pupil exists and left strictly before ADate (0: today);
  // ADateSortie then receives the leaving date, 0 otherwise. A pupil
  // leaving on ADate is still there that day.
  bool EstSortiDeLEtablissement(uint32_t ANumero, TDateTime& ADateSortie, TDateTime ADate = 0);
  // Not gone: True for a number that designates no pupil.
  bool EstDansLEtablissement(uint32_t ANumero, TDateTime ADate = 0);
  // The pupils (number order) whose surname and first name, without spaces
  // and hyphens, equal the given ones ignoring case and accents, and whose
  // birth date is exactly ADateNaissance.
  TypeListeCardinal GetElevesDeNomPrenomNaissance(const Chaine& ANom, const Chaine& APrenom,
                                                  TDateTime ADateNaissance);
  // The pupil's current regime, 0 when the pupil does not exist.
  uint32_t GetNumeroRegimeEleve(uint32_t ANumero);
  // Some pupil has no current regime.
  bool ExisteEleveSansRegime();
};
