#pragma once
// The sheet of a council session: every participant of its councils
// (classes, teachers, rooms, president, delegates, parents, other staff) as
// a section, and for each session place who is taken by a placed council,
// unavailable, or held by a priority course. Built for one diagnosis (may a
// participant be obligatory in a council at its current place?), then
// emptied: nothing of it is stored or shared. The sheet owns its sections
// and every per-place array; the context only points at the base's tables
// and queries. Main thread only.
#include <array>
#include <cstdint>
#include <list>
#include <vector>

#include "foundation/TypeEnsemble.h"
#include "services/interfaces/Types_ServiceTrv_ConseilDeClasse.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/meetings/Type_GenreConvocationConseil.h"
#include "tables/meetings/Type_ParticipantConseil.h"

class TBaseXi;
class TXiConseilDeClasse;
class TXiCours;
class TXiProfesseur;
class TXiSessionConseil;
class TXiRelationCoursRessource;
class TXiConvocationConseil;
class TXiIndisponibiliteConseil;
class TXiCoursGenantSession;
class TRequetesConseils;
class TRequetesRessource;
class TRequetesCoursDeRessource;
class TRequetesIndisponibiliteParticipantConseil;
class TRequetesSessionsConseil;
class TRequetesSubstituts;
class TParametresAnnee;

// The kinds of section, in the order of the sheet's lines.
enum TypeGenreRubriqueConseil : uint8_t {
  RubPresidentConseil,
  RubProfPrincipalConseil,
  RubProfesseurConseil,
  RubClasseConseil,
  RubEleveConseil,
  RubParentDEleveConseil,
  RubAutreConseil,
  RubSalleConseil
};
inline constexpr int32_t cNbGenresRubriqueConseil = 8;

// A word of Impossibilites: the count of sections taken by a placed council
// in the low 24 bits, then flags.
inline constexpr uint32_t cImpossibiliteNombre = 0x00FFFFFFu;
inline constexpr uint32_t cImpossibiliteDrapeaux = 0x7F000000u;
// Some participant of a section is unavailable there.
inline constexpr uint32_t cImpossibiliteParticipantIndisponible = 0x10000000u;  // bit 28
// At least one council of the sheet is unavailable there.
inline constexpr uint32_t cImpossibiliteUnConseilIndisponible = 0x40000000u;  // bit 30
// Every council of the sheet is unavailable there.
inline constexpr uint32_t cImpossibiliteTousConseilsIndisponibles = 0x04000000u;  // bit 26

// One diagnostic byte per place: bit n for the TypeDiagnosticConseil of
// order n.
using TypeDiagnosticRessourceConseil = std::vector<uint8_t>;

uint8_t OctetDeDiagnostics(TypeDiagnosticsConseil ADiagnostics);
TypeDiagnosticsConseil DiagnosticsDOctet(uint8_t AOctet);

struct TypeRubriqueConseil {
  uint32_t NumeroRessource = 0;  // 0 for the header section of a kind
  TypeGenreRubriqueConseil GenreRubriqueConseil = RubPresidentConseil;
  int32_t NombreConseilsObligatoires = 0;
  int32_t NombreConseilsAssocies = 0;
  int32_t NombreBitsetsRubrique = 0;  // (NombrePlacesRubrique + 31) div 32
  int32_t NombrePlacesRubrique = 0;
  // Per place: the placed councils of the session the participant takes
  // part in.
  std::vector<TypeEnsembleCardinal> QELRubrique;
  // Bit place mod 32 of word place div 32: the participant is unavailable.
  std::vector<uint32_t> VoeuxRubrique;
  std::vector<uint32_t> ConseilsObligatoires;
  // The places taken by the participant's priority courses.
  std::vector<uint32_t> CoursPrioritaires;
  TypeDiagnosticRessourceConseil DiagnosticRubrique;

  bool EstIndisponible(uint32_t APlace) const;
  bool EstEnCoursPrioritaire(uint32_t APlace) const;
};

// The sections in line order; the sheet owns them.
using TypeListeRubriquesConseil = std::list<TypeRubriqueConseil>;

struct TypeFicheConseil {
  uint32_t DureeDesCours = 0;
  int32_t DureeSelection = 0;
  TypeEnsembleCardinal Conseils;
  uint32_t NombreRubriques = 0;  // headers included
  TypeListeRubriquesConseil ListeRubriques;
  // The line of each kind's header section: 1 + sections of the kinds
  // before it.
  std::array<int32_t, cNbGenresRubriqueConseil> LignePremiereRubrique{};
  std::array<int32_t, cNbGenresRubriqueConseil> NombreRubriquesDuGenre{};
  std::vector<uint32_t> NumerosClassesConseil;
  uint32_t NumeroSessionFiche = 0;
  uint32_t NombrePlacesSession = 0;
  std::vector<uint32_t> Impossibilites;
  TypeDiagnosticRessourceConseil DiagnosticFiche;
  bool DepassementNbMaxConseils = false;
  std::vector<uint32_t> NombreProfsOccupesBloquant;
  std::vector<uint32_t> NombreProfsOccupes;

  // The section of that participant and kind, null when none.
  TypeRubriqueConseil* Rubrique(uint32_t ANumeroRessource, TypeGenreRubriqueConseil AGenre);
};

// What the sheet reads, all owned by the base.
struct TypeContexteFicheConseil {
  TXiConseilDeClasse* Conseils = nullptr;
  TXiCours* Cours = nullptr;
  TXiProfesseur* Professeurs = nullptr;
  TXiSessionConseil* Sessions = nullptr;
  TXiRelationCoursRessource* RelationsCoursRessource = nullptr;
  TXiConvocationConseil* Convocations = nullptr;
  TXiIndisponibiliteConseil* IndisponibilitesConseil = nullptr;
  TXiCoursGenantSession* CoursGenantSession = nullptr;
  TRequetesConseils* RequetesConseils = nullptr;
  TRequetesRessource* RequetesRessource = nullptr;
  TRequetesCoursDeRessource* RequetesCoursDeRessource = nullptr;
  TRequetesIndisponibiliteParticipantConseil* RequetesIndisponibilitesParticipant = nullptr;
  TRequetesSessionsConseil* RequetesSessionsConseil = nullptr;
  TRequetesSubstituts* RequetesSubstituts = nullptr;
  TParametresAnnee* ParametresAnnee = nullptr;
};

// A council's course is in the way of others, and can be in conflict, only
// while placed or locked.
bool EtatConseilPlace(TypeEtatCours AEtat);

// What a kind of section maps back to.
TypeGenreRessource GenreRessourceDeRubrique(TypeGenreRubriqueConseil AGenre);
TypeGenreConvocationConseil GenreConvocationDeRubrique(TypeGenreRubriqueConseil AGenre);
TypeParticipantConseil GenreParticipantDeRubrique(TypeGenreRubriqueConseil AGenre);
TypeGenreRubriqueConseil GenreRubriqueDeConvocation(TypeGenreConvocationConseil AGenre);

void InitialiserContexteFiche(TBaseXi* ABase, TypeContexteFicheConseil& AContexte);
// The sheet of one council with its diagnostics; empty when the council or
// its course does not exist.
void ConstruireFicheConseil(const TypeContexteFicheConseil& AContexte, uint32_t AConseil, TypeFicheConseil& AFiche);
// Empties the sheet and prepares it for the session: the eight header
// sections, zeroed words.
void InitialiserFicheSession(const TypeContexteFicheConseil& AContexte, TypeFicheConseil& AFiche, uint32_t ASession);
void AjouterConseilAFiche(const TypeContexteFicheConseil& AContexte, uint32_t AConseil, bool ARecalculer,
                          TypeFicheConseil& AFiche);
void EnleverConseilDeFiche(const TypeContexteFicheConseil& AContexte, uint32_t AConseil, bool ARecalculer,
                           TypeFicheConseil& AFiche);
void RecalculerFiche(const TypeContexteFicheConseil& AContexte, TypeFicheConseil& AFiche);
// Releases every section and per-place array; the sheet is as new.
void LibererFiche(TypeFicheConseil& AFiche);

// While it lives, the teacher (or class, room...) takes part in the course
// through a link that no one else sees: a row of the link table whose ident
// is the first free one counting down from 4294967295, made and removed
// below the persistence layer so it never leaves this base. Removed on
// destruction, also when an exception passes.
class TLienTemporaireConseil {
 public:
  TLienTemporaireConseil(TXiRelationCoursRessource* ALiens, uint32_t ACours, TypeGenreRessource AGenre,
                         uint32_t ARessource, bool AObligatoire);
  ~TLienTemporaireConseil();
  TLienTemporaireConseil(const TLienTemporaireConseil&) = delete;
  TLienTemporaireConseil& operator=(const TLienTemporaireConseil&) = delete;

  uint32_t Numero() const { return FNumero; }
  uint32_t Ident() const { return FIdent; }

 private:
  TXiRelationCoursRessource* FLiens;
  uint32_t FNumero = 0;
  uint32_t FIdent = 0;
};

// True when the constraints meet the teacher's diagnostic at the council's place.
bool DiagnosticProfesseurDansConseil(TBaseXi* ABase, TypeGenreRessource AGenre, uint32_t AProfesseur,
                                     TypeDiagnosticsConseil AContraintes, uint32_t AConseil, bool AObligatoire);
// The same for a staff member convoked as president or other staff.
bool DiagnosticPersonnelDansConseil(TBaseXi* ABase, TypeGenreConvocationConseil AGenre, uint32_t APersonnel,
                                    TypeDiagnosticsConseil AContraintes, uint32_t AConseil);
