#include "queries/Requetes_Ressource.h"

#include "datacore/Referencement.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_RelationGroupeComposante.h"
#include "tables/structure/TableTrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableTrv_RelationSalles.h"
#include "tables/timetable/TableTrv_Salle.h"

MK_DEFINIR_CLASSE(TRequetesRessource, TRequetesXi, nullptr)

namespace {

// Mode of the members of a room group: simple rooms, rooms of several
// occurrences, and the simple rooms of those.
constexpr uint32_t cRequetes_Ressource_MembresSalles =
    cRelationsSallesSimples + cRelationsSallesMultiples + cRelationsSousSallesMultiples;

void Requetes_Ressource_Ajouter(TypeListeGenreRessourceEtNumero& AListe, TypeGenreRessource AGenre, uint32_t ANumero) {
  const TypeGenreRessourceEtNumero ressource = CreerGenreRessourceEtNumero(AGenre, ANumero);
  if (!AListe.Contient(ressource)) AListe.Ajouter(ressource);
}

void Requetes_Ressource_AjouterListe(TypeListeGenreRessourceEtNumero& AListe, TypeGenreRessource AGenre,
                                     const TypeListeCardinal& ANumeros) {
  for (int32_t i = 0; i < ANumeros.Count(); ++i) Requetes_Ressource_Ajouter(AListe, AGenre, ANumeros.Element(i));
}

}  // namespace

TRequetesRessource::TRequetesRessource(TXiProfesseur* AProfesseurs, TXiGroupe* AGroupes, TXiClasse* AClasses,
                                       TXiPartieDeClasse* APartiesDeClasse, TXiSalle* ASalles,
                                       TXiRelationGroupeComposante* ARelationsGroupeComposante,
                                       TXiRelationPartiesDeClasse* ARelationsPartiesDeClasse,
                                       TXiRelationSalles* ARelationsSalles, TRequetesDomaines* ARequetesDomaines,
                                       TAssocParGenreValeurEtTable* AAssocGenres)
    : FProfesseurs(AProfesseurs),
      FGroupes(AGroupes),
      FClasses(AClasses),
      FPartiesDeClasse(APartiesDeClasse),
      FSalles(ASalles),
      FRelationsGroupeComposante(ARelationsGroupeComposante),
      FRelationsPartiesDeClasse(ARelationsPartiesDeClasse),
      FRelationsSalles(ARelationsSalles),
      FRequetesDomaines(ARequetesDomaines) {
  if (AAssocGenres != nullptr)
    for (int64_t genre = 0; genre < 5; ++genre)
      FTablesDeGenre[genre] = AAssocGenres->TableDuGenre(&TypeInfo_TypeGenreRessource, genre);
}

TXiClientServeur_* TRequetesRessource::TableDuGenre(TypeGenreRessource AGenre) const {
  const auto indice = static_cast<uint8_t>(AGenre);
  return indice < 5 ? FTablesDeGenre[indice] : nullptr;
}

void TRequetesRessource::RessourcesLiees(TypeGenreRessource AGenre, uint32_t ANumero, bool AAvecComposants,
                                         bool AAvecContenants, bool AAvecGroupesContenants, bool AFamilleSalles,
                                         TypeListeGenreRessourceEtNumero& AListe) {
  AListe.Vider();
  switch (AGenre) {
    case TypeGenreRessource::Professeur:
      if (FProfesseurs->ArticleExiste(ANumero)) Requetes_Ressource_Ajouter(AListe, AGenre, ANumero);
      break;
    case TypeGenreRessource::Groupe:
      if (!FGroupes->ArticleExiste(ANumero)) break;
      Requetes_Ressource_Ajouter(AListe, AGenre, ANumero);
      if (AAvecComposants) {
        TypeListeGenreRessourceEtNumero composantes;
        FRelationsGroupeComposante->GetComposantesDeGroupe(ANumero, composantes);
        for (int32_t i = 0; i < composantes.Count(); ++i) {
          const TypeGenreRessourceEtNumero composante = composantes.Element(i);
          Requetes_Ressource_Ajouter(AListe, composante.Genre, composante.Numero);
        }
      }
      break;
    case TypeGenreRessource::Classe:
      if (!FClasses->ArticleExiste(ANumero)) break;
      if (AAvecGroupesContenants)
        Requetes_Ressource_AjouterListe(
            AListe, TypeGenreRessource::Groupe,
            FRelationsGroupeComposante->GetNumerosGroupesDeComposante(TypeGenreRessource::Classe, ANumero));
      Requetes_Ressource_Ajouter(AListe, AGenre, ANumero);
      if (AAvecComposants)
        Requetes_Ressource_AjouterListe(AListe, TypeGenreRessource::PartieDivision,
                                        FPartiesDeClasse->GetPartiesDeClasse(ANumero));
      break;
    case TypeGenreRessource::PartieDivision: {
      const TypePartieDeClasse* partie = RecordSiExiste(*FPartiesDeClasse, ANumero);
      if (partie == nullptr) break;
      if (AAvecGroupesContenants)
        Requetes_Ressource_AjouterListe(
            AListe, TypeGenreRessource::Groupe,
            FRelationsGroupeComposante->GetNumerosGroupesDeComposante(TypeGenreRessource::PartieDivision, ANumero));
      if (AAvecContenants && FClasses->ArticleExiste(partie->NumeroClasse))
        Requetes_Ressource_Ajouter(AListe, TypeGenreRessource::Classe, partie->NumeroClasse);
      Requetes_Ressource_Ajouter(AListe, AGenre, ANumero);
      if (AAvecComposants) {
        // Linked either way round.
        const TypeListeCardinal relations = FRelationsPartiesDeClasse->NumerosRelationsDePartie(ANumero);
        for (int32_t i = 0; i < relations.Count(); ++i) {
          const TypeRelationPartiesDeClasse* relation =
              RecordSiExiste(*FRelationsPartiesDeClasse, relations.Element(i));
          if (relation == nullptr) continue;
          const uint32_t autre = relation->NumeroPartie1 == ANumero ? relation->NumeroPartie2 : relation->NumeroPartie1;
          if (autre != 0) Requetes_Ressource_Ajouter(AListe, TypeGenreRessource::PartieDivision, autre);
        }
      }
      break;
    }
    case TypeGenreRessource::Salle:
      AjouterSalles(ANumero, AAvecComposants, AAvecContenants, AFamilleSalles, AListe);
      break;
  }
}

void TRequetesRessource::AjouterSalles(uint32_t ASalle, bool AAvecComposants, bool AAvecContenants, bool AFamilleSalles,
                                       TypeListeGenreRessourceEtNumero& AListe) {
  constexpr TypeGenreRessource salle = TypeGenreRessource::Salle;
  const uint32_t nature = FRelationsSalles->GenreDeSalle(ASalle);
  if (nature == 0) return;
  if (nature == cGenreSalleSimple) {
    Requetes_Ressource_Ajouter(AListe, salle, ASalle);
    return;
  }
  if (AFamilleSalles) {
    const uint32_t sommet = FRelationsSalles->NumeroGroupeSommetDeSalle(ASalle);
    Requetes_Ressource_Ajouter(AListe, salle, sommet);
    Requetes_Ressource_AjouterListe(AListe, salle,
                                    FRelationsSalles->NumerosSallesDeGroupe(sommet, cRequetes_Ressource_MembresSalles));
    return;
  }
  const bool multiple = (nature & cGenreSalleMultiple) != 0;
  const uint32_t groupe = FRelationsSalles->NumeroGroupeDeSalle(ASalle);
  if (AAvecContenants && (nature & cGenreSalleMembreDeGroupe) != 0 && groupe != 0)
    Requetes_Ressource_Ajouter(AListe, salle, groupe);
  if (AAvecComposants && (AAvecContenants || multiple)) {
    if (multiple) Requetes_Ressource_Ajouter(AListe, salle, ASalle);
    const uint32_t ensemble = multiple ? ASalle : groupe;
    if (ensemble != 0)
      Requetes_Ressource_AjouterListe(
          AListe, salle, FRelationsSalles->NumerosSallesDeGroupe(ensemble, cRequetes_Ressource_MembresSalles));
    // A room always answers for itself.
    Requetes_Ressource_Ajouter(AListe, salle, ASalle);
  } else {
    Requetes_Ressource_Ajouter(AListe, salle, ASalle);
  }
}

bool TRequetesRessource::SontRessourcesLiees(TypeGenreRessource AGenre, uint32_t AR1, uint32_t AR2) {
  switch (AGenre) {
    case TypeGenreRessource::PartieDivision:
      return FRelationsPartiesDeClasse->ExisteRelationParties(AR1, AR2) ||
             FRelationsPartiesDeClasse->ExisteRelationParties(AR2, AR1);
    case TypeGenreRessource::Salle: {
      if (AR1 == 0) return false;
      return FRelationsSalles->NumeroGroupeDeSalle(AR2) == AR1 ||
             FRelationsSalles->NumeroGroupeRacineDeSalle(AR2) == AR1;
    }
    default:
      return false;
  }
}

uint32_t TRequetesRessource::CalendrierDeRessource(TypeGenreRessource AGenre, uint32_t ANumero) {
  switch (AGenre) {
    case TypeGenreRessource::Classe: {
      const TypeClasse* classe = RecordSiExiste(*FClasses, ANumero);
      return classe != nullptr ? classe->NumeroCalendrier : 0;
    }
    case TypeGenreRessource::PartieDivision: {
      const TypePartieDeClasse* partie = RecordSiExiste(*FPartiesDeClasse, ANumero);
      return partie != nullptr ? CalendrierDeRessource(TypeGenreRessource::Classe, partie->NumeroClasse) : 0;
    }
    case TypeGenreRessource::Groupe: {
      if (!FGroupes->ArticleExiste(ANumero)) return 0;
      const TypeListeCardinal relations = FRelationsGroupeComposante->GetRelationsDeGroupe(ANumero);
      if (relations.Count() == 0) return 0;
      const TypeRelationGroupeComposante* relation = RecordSiExiste(*FRelationsGroupeComposante, relations.Element(0));
      // Components are classes and class parts; anything else has no calendar.
      if (relation == nullptr || (relation->GenreComposante != TypeGenreRessource::Classe &&
                                  relation->GenreComposante != TypeGenreRessource::PartieDivision))
        return 0;
      return CalendrierDeRessource(relation->GenreComposante, relation->NumeroComposante);
    }
    default:
      return 0;
  }
}

uint32_t TRequetesRessource::NumeroRessourcePredefinie(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case TypeGenreRessource::Professeur:
      return FProfesseurs->GetNumeroProfesseurVide();
    case TypeGenreRessource::Groupe:
      return FGroupes->NumeroGroupeVide();
    case TypeGenreRessource::Classe:
      return FClasses->GetNumeroClasseVide();
    case TypeGenreRessource::PartieDivision:
      return FPartiesDeClasse->NumeroPartieDeClasseVide();
    case TypeGenreRessource::Salle:
      return FSalles->NumeroSalleVide();
  }
  return 0;
}
