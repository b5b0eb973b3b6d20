#include "services/meetings/Type_FicheConseil.h"

#include <algorithm>
#include <optional>
#include <span>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/Domaine.h"
#include "queries/OutilsSubstituts.h"
#include "queries/Requetes_Conseils.h"
#include "queries/Requetes_CoursDeRessource.h"
#include "queries/Requetes_IndisponibiliteParticipantConseil.h"
#include "queries/Requetes_Ressource.h"
#include "queries/Requetes_SessionsConseil.h"
#include "queries/Requetes_Substituts.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"
#include "tables/meetings/TableTrv_ConvocationConseil.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/meetings/TableTrv_CoursGenantSession.h"
#include "tables/meetings/TableTrv_IndisponibiliteConseil.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

uint8_t OctetDeDiagnostics(TypeDiagnosticsConseil ADiagnostics) {
  uint8_t octet = 0;
  for (int d = DConseil; d <= DConseilAutre; ++d)
    if (ADiagnostics.Contient(static_cast<TypeDiagnosticConseil>(d))) octet |= uint8_t(1u << d);
  return octet;
}

TypeDiagnosticsConseil DiagnosticsDOctet(uint8_t AOctet) {
  TypeDiagnosticsConseil diagnostics;
  for (int d = DConseil; d <= DConseilAutre; ++d)
    if (AOctet & (1u << d)) diagnostics.Inclure(static_cast<TypeDiagnosticConseil>(d));
  return diagnostics;
}

namespace {

constexpr uint8_t BitDiagnostic(TypeDiagnosticConseil ADiagnostic) { return uint8_t(1u << ADiagnostic); }

bool CoursConseilPlace(const TypeCours& ACours) { return EtatConseilPlace(ACours.Etat); }

bool EstRubriqueProfesseur(TypeGenreRubriqueConseil AGenre) {
  return AGenre == RubProfPrincipalConseil || AGenre == RubProfesseurConseil;
}

bool EstRubriqueDeConvocation(TypeGenreRubriqueConseil AGenre) {
  return AGenre == RubPresidentConseil || AGenre == RubEleveConseil || AGenre == RubParentDEleveConseil ||
         AGenre == RubAutreConseil;
}

// The council and its course, or null for either when it does not exist.
struct ConseilEtCours {
  const TypeConseilDeClasse* Conseil = nullptr;
  const TypeCours* Cours = nullptr;
};

ConseilEtCours LireConseil(const TypeContexteFicheConseil& AContexte, uint32_t AConseil) {
  ConseilEtCours lu;
  lu.Conseil = RecordSiExiste(*AContexte.Conseils, AConseil);
  if (lu.Conseil != nullptr) lu.Cours = RecordSiExiste(*AContexte.Cours, lu.Conseil->NumeroCours);
  return lu;
}

// The teacher's place in the teacher table's sorted order (names).
int32_t RangProfesseur(const TypeContexteFicheConseil& AContexte, uint32_t AProfesseur) {
  return AContexte.Professeurs->FIndexNomPrenom->RangDeNumero(AProfesseur);
}

void AjouterRubrique(const TypeContexteFicheConseil& AContexte, TypeFicheConseil& AFiche, uint32_t ARessource,
                     TypeGenreRubriqueConseil AGenre, int32_t APoids, bool AObligatoire) {
  if (TypeRubriqueConseil* existante = AFiche.Rubrique(ARessource, AGenre)) {
    existante->NombreConseilsAssocies += APoids;
    if (AObligatoire) existante->NombreConseilsObligatoires += APoids;
    return;
  }
  TypeRubriqueConseil rubrique;
  rubrique.NumeroRessource = ARessource;
  rubrique.GenreRubriqueConseil = AGenre;
  rubrique.NombreConseilsAssocies = APoids;
  rubrique.NombreConseilsObligatoires = AObligatoire ? APoids : 0;
  rubrique.NombrePlacesRubrique = static_cast<int32_t>(AFiche.NombrePlacesSession);
  rubrique.NombreBitsetsRubrique = (rubrique.NombrePlacesRubrique + 31) / 32;

  auto& liste = AFiche.ListeRubriques;
  // After the last section of a kind not greater than this one.
  auto position = liste.end();
  for (auto it = liste.begin(); it != liste.end(); ++it)
    if (it->GenreRubriqueConseil <= AGenre) position = std::next(it);
  if (AGenre == RubProfesseurConseil && ARessource != 0) {
    const int32_t rang = RangProfesseur(AContexte, ARessource);
    for (auto it = liste.begin(); it != liste.end(); ++it) {
      if (it->GenreRubriqueConseil != RubProfesseurConseil || it->NumeroRessource == 0) continue;
      if (RangProfesseur(AContexte, it->NumeroRessource) > rang) {
        position = it;
        break;
      }
    }
  }
  liste.insert(position, std::move(rubrique));
  ++AFiche.NombreRubriques;
  ++AFiche.NombreRubriquesDuGenre[AGenre];
  for (int32_t g = AGenre + 1; g < cNbGenresRubriqueConseil; ++g) ++AFiche.LignePremiereRubrique[g];
}

void EnleverRubrique(TypeFicheConseil& AFiche, uint32_t ARessource, TypeGenreRubriqueConseil AGenre, int32_t APoids,
                     bool AObligatoire) {
  auto& liste = AFiche.ListeRubriques;
  auto it = std::find_if(liste.begin(), liste.end(), [&](const TypeRubriqueConseil& R) {
    return R.NumeroRessource == ARessource && R.GenreRubriqueConseil == AGenre;
  });
  if (it == liste.end()) return;
  it->NombreConseilsAssocies -= APoids;
  if (AObligatoire) it->NombreConseilsObligatoires -= APoids;
  if (it->NombreConseilsAssocies > 0) return;
  liste.erase(it);
  --AFiche.NombreRubriques;
  --AFiche.NombreRubriquesDuGenre[AGenre];
  for (int32_t g = AGenre + 1; g < cNbGenresRubriqueConseil; ++g) --AFiche.LignePremiereRubrique[g];
}

// The kind, weight and obligatory flag a course link brings into the sheet.
struct ApportLien {
  uint32_t Ressource;
  TypeGenreRubriqueConseil Genre;
  int32_t Poids;
  bool Obligatoire;
};

ApportLien ApportDeLien(const TypeContexteFicheConseil& AContexte, uint32_t AConseil,
                        const TypeRelationCoursRessource& ALien) {
  TypeGenreRubriqueConseil genre = RubSalleConseil;
  if (ALien.GenreRessource == TypeGenreRessource::Professeur)
    genre = AContexte.RequetesConseils->EstProfPrincipalDuConseil(ALien.NumeroRessource, AConseil)
                ? RubProfPrincipalConseil
                : RubProfesseurConseil;
  else if (ALien.GenreRessource == TypeGenreRessource::Classe)
    genre = RubClasseConseil;
  const int32_t poids = AContexte.RequetesCoursDeRessource->NombreMaxCoursParSemaine(
      ALien.GenreRessource, ALien.NumeroRessource, ALien.NumeroCours, DomaineComplet, false);
  return {ALien.NumeroRessource, genre, poids, bool(ALien.RessourceObligatoire)};
}

// Calls AFaire for what each link and each convocation of the council brings.
template <typename F>
void ParcourirApports(const TypeContexteFicheConseil& AContexte, uint32_t AConseil, uint32_t ACours, F AFaire) {
  const TypeListeCardinal liens = AContexte.RelationsCoursRessource->NumerosRelationsDeCours(ACours);
  for (int32_t i = 0; i < liens.Count(); ++i)
    if (const TypeRelationCoursRessource* lien = RecordSiExiste(*AContexte.RelationsCoursRessource, liens.Element(i)))
      AFaire(ApportDeLien(AContexte, AConseil, *lien));
  const TypeListeCardinal convocations = AContexte.Convocations->NumerosConvocationsDeConseil(AConseil);
  for (int32_t i = 0; i < convocations.Count(); ++i)
    if (const TypeConvocationConseil* convocation = RecordSiExiste(*AContexte.Convocations, convocations.Element(i)))
      AFaire(ApportLien{convocation->NumeroConvoque, GenreRubriqueDeConvocation(convocation->GenreConvoque), 1,
                        bool(convocation->EstObligatoire)});
}

// Flags of the councils' own unavailabilities (bits 30 and 26).
void MarquerIndisponibilitesConseils(const TypeContexteFicheConseil& AContexte, TypeFicheConseil& AFiche) {
  const uint32_t nombre = AFiche.NombrePlacesSession;
  std::vector<bool> indisponible(nombre);
  for (int32_t i = 0; i < AFiche.Conseils.Count(); ++i) {
    std::fill(indisponible.begin(), indisponible.end(), false);
    TCardinalDynArray lignes;
    AContexte.IndisponibilitesConseil->NumerosIndisponibilitesDeConseil(AFiche.Conseils.Element(i), lignes);
    for (const uint32_t numero : lignes) {
      const TypeIndisponibiliteConseil* ligne = RecordSiExiste(*AContexte.IndisponibilitesConseil, numero);
      if (ligne == nullptr) continue;
      for (uint32_t p = ligne->PlaceDebut; p <= ligne->PlaceFin && p < nombre; ++p) indisponible[p] = true;
    }
    for (uint32_t p = 0; p < nombre; ++p) {
      uint32_t& mot = AFiche.Impossibilites[p];
      if (i == 0) {
        if (indisponible[p]) mot |= cImpossibiliteUnConseilIndisponible | cImpossibiliteTousConseilsIndisponibles;
      } else if (!indisponible[p]) {
        mot &= ~cImpossibiliteTousConseilsIndisponibles;
      } else if ((mot & (cImpossibiliteUnConseilIndisponible | cImpossibiliteTousConseilsIndisponibles)) == 0) {
        mot |= cImpossibiliteUnConseilIndisponible;
      }
    }
  }
}

void CoursPrioritairesDeRubrique(const TypeContexteFicheConseil& AContexte, const TypeFicheConseil& AFiche,
                                 TypeRubriqueConseil& ARubrique) {
  const TypeGenreRessource genre = GenreRessourceDeRubrique(ARubrique.GenreRubriqueConseil);
  TypeListeGenreRessourceEtNumero ressources;
  AContexte.RequetesRessource->RessourcesLiees(genre, ARubrique.NumeroRessource, true,
                                               ARubrique.GenreRubriqueConseil != RubSalleConseil, false, false,
                                               ressources);
  const uint32_t session = AFiche.NumeroSessionFiche;
  const TypeDomaine semaines = AContexte.RequetesSessionsConseil->SemainesDeSession(session);
  const TypeEnsembleStatutsCours statuts{EnseignementNormal, EnseignementRemplacement, EnseignementAnnule,
                                         EnseignementPermanence};
  const TypeEnsembleParentesCours peres{CoursPere};
  constexpr TypeCausesModificationCours causes = cCauseModifAbsence | cCauseModifManuelle | cCauseModifPourFairePlace |
                                                 cCauseModifTemporaire | cCauseModifSubstitut | cCauseModifJourFerie;
  TypeEnsembleCardinal cours;
  for (int32_t i = 0; i < ressources.Count(); ++i) {
    const TypeGenreRessourceEtNumero ressource = ressources.Element(i);
    cours.Union(AContexte.RelationsCoursRessource->NumerosCoursDeRessourceFiltres(ressource.Genre, ressource.Numero,
                                                                                  statuts, semaines, peres, false));
  }
  TypePlacementsSession placements;
  for (int32_t i = 0; i < cours.Count(); ++i) {
    const uint32_t numero = cours.Element(i);
    if (AContexte.CoursGenantSession->PrioriteCoursGenant(numero, session) != pcgObligatoire) continue;
    TypePlaceEtDuree placement;
    PlaceEtDureeSansErreur(*AContexte.Cours, numero, placement);
    AContexte.RequetesSessionsConseil->PlacesDeCoursDansSession(session, placement, placements);
    for (const TypePlaceEtDuree& dansSession : placements) {
      if (AContexte.RequetesSubstituts->CoursModifieDansDomaine(numero, dansSession.Domaine, causes)) continue;
      for (uint32_t p = dansSession.Place; p < dansSession.Place + dansSession.Duree; ++p)
        ARubrique.CoursPrioritaires.push_back(p);
    }
  }
}

void RemplirRubrique(const TypeContexteFicheConseil& AContexte, TypeFicheConseil& AFiche,
                     TypeRubriqueConseil& ARubrique) {
  const uint32_t nombre = AFiche.NombrePlacesSession;
  const uint32_t session = AFiche.NumeroSessionFiche;
  ARubrique.QELRubrique.assign(nombre, TypeEnsembleCardinal());
  ARubrique.VoeuxRubrique.assign(static_cast<size_t>(std::max(ARubrique.NombreBitsetsRubrique, 0)), 0);
  ARubrique.CoursPrioritaires.clear();
  const size_t placesVoeux = std::min<size_t>(nombre, ARubrique.VoeuxRubrique.size() * 32);

  const TypeGenreRubriqueConseil genre = ARubrique.GenreRubriqueConseil;
  TypeListeCardinal conseils;
  if (genre == RubClasseConseil) {
    AFiche.NumerosClassesConseil.push_back(ARubrique.NumeroRessource);
    for (size_t p = 0; p < placesVoeux; ++p)
      if (AFiche.Impossibilites[p] & cImpossibiliteUnConseilIndisponible)
        ARubrique.VoeuxRubrique[p / 32] |= uint32_t(1) << (p % 32);
  } else if (genre == RubSalleConseil) {
    AContexte.RequetesConseils->ConseilsDeRessourceDansSession(session, TypeGenreRessource::Salle,
                                                               ARubrique.NumeroRessource, false, conseils);
  } else {
    AContexte.RequetesIndisponibilitesParticipant->PlacesIndisponibles(
        ARubrique.NumeroRessource, GenreParticipantDeRubrique(genre), session,
        std::span<uint32_t>(ARubrique.VoeuxRubrique.data(), ARubrique.VoeuxRubrique.size()));
    if (EstRubriqueProfesseur(genre)) {
      AContexte.RequetesConseils->ConseilsDeRessourceDansSession(session, TypeGenreRessource::Professeur,
                                                                 ARubrique.NumeroRessource, false, conseils);
    } else {
      TypeGenresConvocationConseil genres;
      if (genre == RubPresidentConseil || genre == RubAutreConseil)
        genres = {GCC_President, GCC_AutrePersonnel};
      else
        genres = {GenreConvocationDeRubrique(genre)};
      AContexte.RequetesConseils->ConseilsDeConvoqueDansSession(session, genres, ARubrique.NumeroRessource, false,
                                                                conseils);
    }
  }

  for (int32_t i = 0; i < conseils.Count(); ++i) {
    const uint32_t conseil = conseils.Element(i);
    const ConseilEtCours lu = LireConseil(AContexte, conseil);
    if (lu.Cours == nullptr || !CoursConseilPlace(*lu.Cours)) continue;
    for (uint32_t p = lu.Cours->Place; p < lu.Cours->Place + lu.Cours->Duree && p < nombre; ++p)
      ARubrique.QELRubrique[p].Ajouter(conseil);
  }

  if (genre != RubClasseConseil) {
    for (uint32_t p = 0; p < nombre; ++p) {
      uint32_t& mot = AFiche.Impossibilites[p];
      if (ARubrique.QELRubrique[p].Count() > 0)
        mot = (mot & ~cImpossibiliteNombre) | ((mot + 1) & cImpossibiliteNombre);
      if (ARubrique.EstIndisponible(p)) mot |= cImpossibiliteParticipantIndisponible;
    }
  }

  if (EstRubriqueProfesseur(genre) || genre == RubClasseConseil || genre == RubSalleConseil)
    CoursPrioritairesDeRubrique(AContexte, AFiche, ARubrique);
}

// The participant's link of the kind's genre with the course has
// RessourceObligatoire.
bool EstObligatoireDansCours(const TypeContexteFicheConseil& AContexte, TypeGenreRessource AGenre, uint32_t ARessource,
                             uint32_t ACours) {
  uint32_t relation = 0;
  const TypeListeCardinal aucune;
  if (!AContexte.RequetesCoursDeRessource->RelationDeRessourceDansCours(AGenre, ARessource, ACours, DomaineComplet,
                                                                        aucune, relation))
    return false;
  const TypeRelationCoursRessource* lien = RecordSiExiste(*AContexte.RelationsCoursRessource, relation);
  return lien != nullptr && lien->RessourceObligatoire;
}

bool EstConvocationObligatoire(const TypeContexteFicheConseil& AContexte, TypeGenreConvocationConseil AGenre,
                               uint32_t APersonne, uint32_t AConseil, bool& AExiste) {
  uint32_t numero = 0;
  AExiste = AContexte.Convocations->ExisteConvocation(AGenre, APersonne, AConseil, numero);
  if (!AExiste) return false;
  const TypeConvocationConseil* convocation = RecordSiExiste(*AContexte.Convocations, numero);
  return convocation != nullptr && convocation->EstObligatoire;
}

// The participant of the section is obligatory in the council X.
bool EstObligatoireDansConseil(const TypeContexteFicheConseil& AContexte, const TypeRubriqueConseil& ARubrique,
                               uint32_t AConseil, uint32_t ACours) {
  const TypeGenreRubriqueConseil genre = ARubrique.GenreRubriqueConseil;
  bool existe = false;
  switch (genre) {
    case RubEleveConseil:
    case RubParentDEleveConseil:
      return EstConvocationObligatoire(AContexte, GenreConvocationDeRubrique(genre), ARubrique.NumeroRessource,
                                       AConseil, existe);
    case RubPresidentConseil:
    case RubAutreConseil: {
      const bool president =
          EstConvocationObligatoire(AContexte, GCC_President, ARubrique.NumeroRessource, AConseil, existe);
      if (existe) return president;
      return EstConvocationObligatoire(AContexte, GCC_AutrePersonnel, ARubrique.NumeroRessource, AConseil, existe);
    }
    default:
      return EstObligatoireDansCours(AContexte, GenreRessourceDeRubrique(genre), ARubrique.NumeroRessource, ACours);
  }
}

void CalculerDiagnosticsFiche(const TypeContexteFicheConseil& AContexte, TypeFicheConseil& AFiche) {
  const uint32_t nombre = AFiche.NombrePlacesSession;
  const uint32_t conseil = AFiche.Conseils.Element(0);
  AFiche.DiagnosticFiche.assign(nombre, 0);
  AFiche.NombreProfsOccupesBloquant.assign(nombre, 0);
  AFiche.NombreProfsOccupes.assign(nombre, 0);
  for (TypeRubriqueConseil& rubrique : AFiche.ListeRubriques) {
    if (rubrique.NumeroRessource == 0) continue;
    rubrique.DiagnosticRubrique.assign(nombre, 0);
  }
  for (TypeRubriqueConseil& rubrique : AFiche.ListeRubriques) {
    if (rubrique.NumeroRessource == 0) continue;
    const TypeGenreRubriqueConseil genre = rubrique.GenreRubriqueConseil;
    const bool professeur = EstRubriqueProfesseur(genre);
    for (uint32_t p = 0; p < nombre; ++p) {
      uint8_t& d = AFiche.DiagnosticFiche[p];
      const bool pc = rubrique.EstEnCoursPrioritaire(p);
      if (pc) d |= BitDiagnostic(DCoursGenant);
      TypeEnsembleCardinal autres = rubrique.QELRubrique[p];
      autres.Enlever(conseil);
      bool ob = false;
      if (autres.Count() > 0) {
        if (professeur) {
          d |= BitDiagnostic(DConseilProf);
          for (int32_t i = 0; i < autres.Count() && !ob; ++i) {
            const ConseilEtCours lu = LireConseil(AContexte, autres.Element(i));
            if (lu.Conseil != nullptr)
              ob = EstObligatoireDansCours(AContexte, TypeGenreRessource::Professeur, rubrique.NumeroRessource,
                                           lu.Conseil->NumeroCours);
          }
        } else if (genre == RubAutreConseil) {
          d |= BitDiagnostic(DConseilAutre);
        } else {
          d |= BitDiagnostic(DConseil);
        }
      }
      const bool ind = rubrique.EstIndisponible(p);
      if (ind) {
        d |= BitDiagnostic(DIndisponible);
        if (professeur || genre == RubEleveConseil || genre == RubParentDEleveConseil || genre == RubAutreConseil)
          d |= BitDiagnostic(DConseilProf);
      }
      if (professeur) {
        if (rubrique.NombreConseilsObligatoires > 0) {
          if (ob || ind || pc)
            ++AFiche.NombreProfsOccupesBloquant[p];
          else if (autres.Count() > 0)
            ++AFiche.NombreProfsOccupes[p];
        } else if (autres.Count() > 0 || ind || pc) {
          ++AFiche.NombreProfsOccupes[p];
        }
      }
    }
  }
}

// The section whose participant is ARessource and whose kind satisfies
// AGenreConvient.
template <typename F>
const TypeRubriqueConseil* ChercherRubrique(const TypeFicheConseil& AFiche, uint32_t ARessource, F AGenreConvient) {
  for (const TypeRubriqueConseil& rubrique : AFiche.ListeRubriques)
    if (rubrique.NumeroRessource == ARessource && AGenreConvient(rubrique.GenreRubriqueConseil)) return &rubrique;
  return nullptr;
}

bool DiagnosticRencontre(const TypeRubriqueConseil* ARubrique, uint32_t APlace, TypeDiagnosticsConseil AContraintes) {
  if (ARubrique == nullptr || APlace >= ARubrique->DiagnosticRubrique.size()) return false;
  return (ARubrique->DiagnosticRubrique[APlace] & OctetDeDiagnostics(AContraintes)) != 0;
}

// Builds the council's sheet, answers from it, then empties and releases
// it. The sheet owns all it holds, so an exception passing releases it too.
template <typename F>
bool DiagnostiquerAvecFiche(const TypeContexteFicheConseil& AContexte, uint32_t AConseil, F ALire) {
  TypeFicheConseil fiche;
  ConstruireFicheConseil(AContexte, AConseil, fiche);
  const bool reponse = ALire(fiche);
  EnleverConseilDeFiche(AContexte, AConseil, true, fiche);
  LibererFiche(fiche);
  return reponse;
}

}  // namespace

bool EtatConseilPlace(TypeEtatCours AEtat) { return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose; }

bool TypeRubriqueConseil::EstIndisponible(uint32_t APlace) const {
  const size_t mot = APlace / 32;
  return mot < VoeuxRubrique.size() && (VoeuxRubrique[mot] >> (APlace % 32)) & 1u;
}

bool TypeRubriqueConseil::EstEnCoursPrioritaire(uint32_t APlace) const {
  return std::find(CoursPrioritaires.begin(), CoursPrioritaires.end(), APlace) != CoursPrioritaires.end();
}

TypeRubriqueConseil* TypeFicheConseil::Rubrique(uint32_t ANumeroRessource, TypeGenreRubriqueConseil AGenre) {
  for (TypeRubriqueConseil& rubrique : ListeRubriques)
    if (rubrique.NumeroRessource == ANumeroRessource && rubrique.GenreRubriqueConseil == AGenre) return &rubrique;
  return nullptr;
}

TypeGenreRessource GenreRessourceDeRubrique(TypeGenreRubriqueConseil AGenre) {
  if (EstRubriqueProfesseur(AGenre)) return TypeGenreRessource::Professeur;
  if (AGenre == RubClasseConseil) return TypeGenreRessource::Classe;
  return TypeGenreRessource::Salle;
}

TypeGenreConvocationConseil GenreConvocationDeRubrique(TypeGenreRubriqueConseil AGenre) {
  switch (AGenre) {
    case RubPresidentConseil: return GCC_President;
    case RubEleveConseil: return GCC_Eleve;
    case RubParentDEleveConseil: return GCC_Responsable;
    default: return GCC_AutrePersonnel;
  }
}

TypeParticipantConseil GenreParticipantDeRubrique(TypeGenreRubriqueConseil AGenre) {
  switch (AGenre) {
    case RubPresidentConseil:
    case RubAutreConseil: return PC_Personnel;
    case RubParentDEleveConseil: return PC_Responsable;
    case RubEleveConseil: return PC_Eleve;
    default: return PC_Professeur;
  }
}

TypeGenreRubriqueConseil GenreRubriqueDeConvocation(TypeGenreConvocationConseil AGenre) {
  switch (AGenre) {
    case GCC_President: return RubPresidentConseil;
    case GCC_Eleve: return RubEleveConseil;
    case GCC_Responsable: return RubParentDEleveConseil;
    default: return RubAutreConseil;
  }
}

void InitialiserContexteFiche(TBaseXi* ABase, TypeContexteFicheConseil& AContexte) {
  TBaseXiTrv& base = *static_cast<TBaseXiTrv*>(ABase);
  AContexte.Conseils = base.XiConseilDeClasse();
  AContexte.Cours = base.XiCours();
  AContexte.Professeurs = base.XiProfesseur();
  AContexte.Sessions = base.XiSessionConseil();
  AContexte.RelationsCoursRessource = base.XiRelationCoursRessource();
  AContexte.Convocations = base.XiConvocationConseil();
  AContexte.IndisponibilitesConseil = base.XiIndisponibiliteConseil();
  AContexte.CoursGenantSession = base.XiCoursGenantSession();
  AContexte.RequetesConseils = base.RequetesConseils();
  AContexte.RequetesRessource = base.RequetesRessource();
  AContexte.RequetesCoursDeRessource = base.RequetesCoursDeRessource();
  AContexte.RequetesIndisponibilitesParticipant = base.RequetesIndisponibiliteParticipantConseil();
  AContexte.RequetesSessionsConseil = base.RequetesSessionsConseil();
  AContexte.RequetesSubstituts = base.RequetesSubstituts();
  AContexte.ParametresAnnee = base.ParametresAnnee();
}

void LibererFiche(TypeFicheConseil& AFiche) { AFiche = TypeFicheConseil(); }

void InitialiserFicheSession(const TypeContexteFicheConseil& AContexte, TypeFicheConseil& AFiche, uint32_t ASession) {
  LibererFiche(AFiche);
  const TypeSessionConseil* session = RecordSiExiste(*AContexte.Sessions, ASession);
  AFiche.NombrePlacesSession = session != nullptr ? session->PlacesDansSession : 0;
  AFiche.NumeroSessionFiche = ASession;
  AFiche.Impossibilites.assign(AFiche.NombrePlacesSession, 0);
  AFiche.LignePremiereRubrique.fill(1);
  AFiche.NombreRubriquesDuGenre.fill(0);
  for (int32_t g = 0; g < cNbGenresRubriqueConseil; ++g)
    AjouterRubrique(AContexte, AFiche, 0, static_cast<TypeGenreRubriqueConseil>(g), 1, false);
}

void AjouterConseilAFiche(const TypeContexteFicheConseil& AContexte, uint32_t AConseil, bool ARecalculer,
                          TypeFicheConseil& AFiche) {
  const ConseilEtCours lu = LireConseil(AContexte, AConseil);
  if (lu.Cours == nullptr || AFiche.Conseils.Contient(AConseil)) return;
  const uint32_t cours = lu.Conseil->NumeroCours;
  if (AFiche.Conseils.Count() == 0) {
    AFiche.DureeDesCours = lu.Cours->Duree;
    AFiche.DureeSelection = lu.Cours->EstExtrait ? static_cast<int32_t>(lu.Cours->Duree) : 0;
  } else {
    AFiche.DureeDesCours += lu.Cours->Duree;
    if (lu.Cours->EstExtrait) AFiche.DureeSelection += static_cast<int32_t>(lu.Cours->Duree);
  }
  AFiche.Conseils.Ajouter(AConseil);
  ParcourirApports(AContexte, AConseil, cours, [&](const ApportLien& AApport) {
    AjouterRubrique(AContexte, AFiche, AApport.Ressource, AApport.Genre, AApport.Poids, AApport.Obligatoire);
  });
  if (ARecalculer) RecalculerFiche(AContexte, AFiche);
}

void EnleverConseilDeFiche(const TypeContexteFicheConseil& AContexte, uint32_t AConseil, bool ARecalculer,
                           TypeFicheConseil& AFiche) {
  if (!AFiche.Conseils.Contient(AConseil)) return;
  const ConseilEtCours lu = LireConseil(AContexte, AConseil);
  if (lu.Cours == nullptr) return;
  ParcourirApports(AContexte, AConseil, lu.Conseil->NumeroCours, [&](const ApportLien& AApport) {
    EnleverRubrique(AFiche, AApport.Ressource, AApport.Genre, AApport.Poids, AApport.Obligatoire);
  });
  AFiche.Conseils.Enlever(AConseil);
  if (AFiche.Conseils.Count() == 0) {
    AFiche.DureeDesCours = 0;
    AFiche.DureeSelection = 0;
  } else {
    AFiche.DureeDesCours -= lu.Cours->Duree;
    if (lu.Cours->EstExtrait) AFiche.DureeSelection -= static_cast<int32_t>(lu.Cours->Duree);
    if (ARecalculer) RecalculerFiche(AContexte, AFiche);
  }
}

void RecalculerFiche(const TypeContexteFicheConseil& AContexte, TypeFicheConseil& AFiche) {
  if (AFiche.NumeroSessionFiche == 0) return;
  AFiche.Impossibilites.assign(AFiche.NombrePlacesSession, 0);
  MarquerIndisponibilitesConseils(AContexte, AFiche);
  AFiche.NumerosClassesConseil.clear();
  if (AFiche.Conseils.Count() != 1) return;
  for (uint32_t& mot : AFiche.Impossibilites) mot &= ~cImpossibiliteNombre;
  for (TypeRubriqueConseil& rubrique : AFiche.ListeRubriques)
    if (rubrique.NumeroRessource != 0) RemplirRubrique(AContexte, AFiche, rubrique);
  CalculerDiagnosticsFiche(AContexte, AFiche);
}

void ConstruireFicheConseil(const TypeContexteFicheConseil& AContexte, uint32_t AConseil, TypeFicheConseil& AFiche) {
  LibererFiche(AFiche);
  const ConseilEtCours lu = LireConseil(AContexte, AConseil);
  if (lu.Cours == nullptr) return;
  InitialiserFicheSession(AContexte, AFiche, lu.Conseil->NumeroSession);
  AjouterConseilAFiche(AContexte, AConseil, true, AFiche);

  const TypeCours& cours = *lu.Cours;
  const uint32_t s = cours.Place;
  const uint32_t n = cours.Duree;
  const uint32_t nombre = AFiche.NombrePlacesSession;
  const TypeSessionConseil* session = RecordSiExiste(*AContexte.Sessions, lu.Conseil->NumeroSession);
  const uint32_t parJour = session != nullptr ? session->DureeParJour : 0;

  for (TypeRubriqueConseil& rubrique : AFiche.ListeRubriques) {
    if (rubrique.NumeroRessource == 0 || rubrique.DiagnosticRubrique.size() < nombre) continue;
    if (parJour > 0) {
      const uint32_t debutJour = s / parJour * parJour;
      for (uint32_t p = debutJour; p < debutJour + parJour && p < nombre; ++p) rubrique.DiagnosticRubrique[p] = 0;
    }
    if (s >= nombre) continue;
    uint8_t& octet = rubrique.DiagnosticRubrique[s];
    for (uint32_t p = s; p < s + n && p < nombre; ++p) {
      if (rubrique.EstIndisponible(p)) octet |= BitDiagnostic(DIndisponible);
      if (rubrique.EstEnCoursPrioritaire(p)) octet |= BitDiagnostic(DCoursGenant);
      const TypeEnsembleCardinal& conseils = rubrique.QELRubrique[p];
      for (int32_t i = 0; i < conseils.Count(); ++i) {
        const uint32_t autre = conseils.Element(i);
        if (autre == AConseil) continue;
        const ConseilEtCours x = LireConseil(AContexte, autre);
        if (x.Cours == nullptr) continue;
        octet |= x.Cours->Etat == TypeEtatCours::Impose ? BitDiagnostic(DConseilVerrouille) : BitDiagnostic(DConseil);
        if (EstObligatoireDansConseil(AContexte, rubrique, autre, x.Conseil->NumeroCours))
          octet |= BitDiagnostic(DConseilObligatoire);
      }
    }
  }

  AFiche.DepassementNbMaxConseils = false;
  if (session != nullptr && session->NbMaxConseils != 0) {
    uint32_t compte = 0;
    const TypeListeCardinal conseils = AContexte.Conseils->NumerosConseilsDeSession(lu.Conseil->NumeroSession);
    for (int32_t i = 0; i < conseils.Count() && !AFiche.DepassementNbMaxConseils; ++i) {
      const ConseilEtCours x = LireConseil(AContexte, conseils.Element(i));
      if (x.Cours == nullptr || x.Conseil->NumeroCours == lu.Conseil->NumeroCours) continue;
      if (uint64_t(x.Cours->Place) < uint64_t(s) + n && s < uint64_t(x.Cours->Place) + x.Cours->Duree &&
          ++compte >= session->NbMaxConseils)
        AFiche.DepassementNbMaxConseils = true;
    }
  }
}

TLienTemporaireConseil::TLienTemporaireConseil(TXiRelationCoursRessource* ALiens, uint32_t ACours,
                                               TypeGenreRessource AGenre, uint32_t ARessource, bool AObligatoire)
    : FLiens(ALiens) {
  uint32_t ident = 0xFFFFFFFFu;
  while (ident != 0 && FLiens->GetNumeroDIdent(ident) != 0) --ident;
  TypeRelationCoursRessource lien;
  FLiens->InitialiserArticle(lien);
  lien.Ident = ident;
  lien.NumeroCours = ACours;
  lien.NumeroRessource = ARessource;
  lien.GenreRessource = AGenre;
  lien.DomaineRelation = DomaineComplet;
  lien.RessourceObligatoire = AObligatoire;
  // The in-memory table's own creation: no new ident, no persistence
  // delegate, so the row never leaves this base.
  FNumero = FLiens->CreerArticle(lien);
  if (FNumero == 0) throw EExceptionCreationImpossible(FLiens);
  FIdent = ident;
}

TLienTemporaireConseil::~TLienTemporaireConseil() {
  if (FNumero != 0 && FLiens->ArticleExiste(FNumero)) FLiens->TXiCourant::Supprimer(FNumero);
}

bool DiagnosticProfesseurDansConseil(TBaseXi* ABase, TypeGenreRessource AGenre, uint32_t AProfesseur,
                                     TypeDiagnosticsConseil AContraintes, uint32_t AConseil, bool AObligatoire) {
  TypeContexteFicheConseil contexte;
  InitialiserContexteFiche(ABase, contexte);
  const ConseilEtCours lu = LireConseil(contexte, AConseil);
  if (lu.Cours == nullptr) return false;
  const uint32_t cours = lu.Conseil->NumeroCours;
  const uint32_t place = lu.Cours->Place;
  std::optional<TLienTemporaireConseil> temporaire;
  if (!contexte.RequetesCoursDeRessource->RessourceDansCours(AGenre, AProfesseur, cours, DomaineComplet, false,
                                                             TypeListeCardinal()))
    temporaire.emplace(contexte.RelationsCoursRessource, cours, AGenre, AProfesseur, AObligatoire);
  if (!CoursConseilPlace(*lu.Cours)) return false;
  return DiagnostiquerAvecFiche(contexte, AConseil, [&](const TypeFicheConseil& AFiche) {
    const TypeRubriqueConseil* rubrique = ChercherRubrique(AFiche, AProfesseur, [&](TypeGenreRubriqueConseil G) {
      return !EstRubriqueDeConvocation(G) && GenreRessourceDeRubrique(G) == AGenre;
    });
    return DiagnosticRencontre(rubrique, place, AContraintes);
  });
}

bool DiagnosticPersonnelDansConseil(TBaseXi* ABase, TypeGenreConvocationConseil AGenre, uint32_t APersonnel,
                                    TypeDiagnosticsConseil AContraintes, uint32_t AConseil) {
  TypeContexteFicheConseil contexte;
  InitialiserContexteFiche(ABase, contexte);
  const ConseilEtCours lu = LireConseil(contexte, AConseil);
  if (lu.Cours == nullptr || !CoursConseilPlace(*lu.Cours)) return false;
  const uint32_t place = lu.Cours->Place;
  return DiagnostiquerAvecFiche(contexte, AConseil, [&](const TypeFicheConseil& AFiche) {
    const TypeRubriqueConseil* rubrique = ChercherRubrique(AFiche, APersonnel, [&](TypeGenreRubriqueConseil G) {
      return EstRubriqueDeConvocation(G) && GenreConvocationDeRubrique(G) == AGenre;
    });
    return DiagnosticRencontre(rubrique, place, AContraintes);
  });
}
