#include "queries/Requetes_EquipePedagogique.h"

#include "queries/Requetes_Cours.h"
#include "queries/Requetes_CoursDeRessource.h"
#include "queries/Requetes_Ressource.h"
#include "queries/RequetesVlm_Eleve.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/meetings/Type_MatiereDuree.h"

MK_DEFINIR_CLASSE(TRequetesEquipePedagogique, TRequetesXi, nullptr)

// ---- TListeCoursProfDomaine

TListeCoursProfDomaine::TListeCoursProfDomaine() = default;

TListeCoursProfDomaine::~TListeCoursProfDomaine() = default;

void TListeCoursProfDomaine::Vider() { FListeCours.clear(); }

void TListeCoursProfDomaine::AjouterUnDomaineAuProfPourLeCours(uint32_t ACours, uint32_t AProf,
                                                               const TypeDomaine& ADomaine) {
  std::unique_ptr<TDicProfDomaine>& profs = FListeCours[ACours];
  if (!profs) profs = std::make_unique<TDicProfDomaine>();
  TypeDomaine& semaines = (*profs)[AProf];
  semaines = semaines + ADomaine;
}

TypeDomaine TListeCoursProfDomaine::DomainePourLeProfesseurEtLeCours(uint32_t ACours, uint32_t AProf) const {
  const auto cours = FListeCours.find(ACours);
  if (cours == FListeCours.end()) return DomaineVide;
  const auto prof = cours->second->find(AProf);
  return prof == cours->second->end() ? DomaineVide : prof->second;
}

// ---- TRequetesEquipePedagogique

TRequetesEquipePedagogique::TRequetesEquipePedagogique(
    TXiProfesseur* AProfesseurs, TXiClasse* AClasses, TXiPartieDeClasse* APartiesDeClasse,
    TXiRelationCoursRessource* ARelationsCoursRessource, TXiRelationRessourceEleve* ARelationsRessourceEleve,
    TXiService* AServices, TParametresAnnee* AParametresAnnee, TRequetesCours* ARequetesCours,
    TRequetesEleveVlm* ARequetesEleve, TRequetesRessource* ARequetesRessource,
    TRequetesCoursDeRessource* ARequetesCoursDeRessource)
    : FProfesseurs(AProfesseurs),
      FClasses(AClasses),
      FPartiesDeClasse(APartiesDeClasse),
      FRelationsCoursRessource(ARelationsCoursRessource),
      FRelationsRessourceEleve(ARelationsRessourceEleve),
      FServices(AServices),
      FParametresAnnee(AParametresAnnee),
      FRequetesCours(ARequetesCours),
      FRequetesEleve(ARequetesEleve),
      FRequetesRessource(ARequetesRessource),
      FRequetesCoursDeRessource(ARequetesCoursDeRessource) {}

void TRequetesEquipePedagogique::AjouterProfesseursDeService(uint32_t AService, TypeEnsembleCardinal& AProfesseurs) {
  AProfesseurs.Union(FServices->NumerosProfesseursCoEnseignement(AService, true));
}

void TRequetesEquipePedagogique::EquipeDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                   const TypeDomaine& ADomaine, bool AAvecProfsPrincipaux,
                                                   bool AAvecContenants, bool AAvecComposants, bool AAvecMatieres,
                                                   TListeMatiereDureeParRessource* AMatieres,
                                                   TypeEnsembleCardinal& AProfesseurs) {
  AProfesseurs.Vider();
  const bool estClasse = AGenre == TypeGenreRessource::Classe;
  const bool estPartie = AGenre == TypeGenreRessource::PartieDivision;

  if (AAvecProfsPrincipaux && (estClasse || estPartie)) {
    const uint32_t classe = estClasse ? ANumero : FPartiesDeClasse->GetNumeroClasse(ANumero);
    const TypeClasse* record = RecordSiExiste(*FClasses, classe);
    if (record != nullptr) {
      if (record->NumeroProfPrincipal != 0) AProfesseurs.Ajouter(record->NumeroProfPrincipal);
      if (record->NumeroProfPrincipal2 != 0) AProfesseurs.Ajouter(record->NumeroProfPrincipal2);
    }
  }

  // A course reached through several tied resources counts each week once
  // per teacher.
  TListeCoursProfDomaine dejaComptes;
  const bool avecMatieres = AAvecMatieres && AMatieres != nullptr;
  TypeListeGenreRessourceEtNumero liees;
  FRequetesRessource->RessourcesLiees(AGenre, ANumero, AAvecComposants && estClasse, AAvecContenants && estPartie,
                                      false, false, liees);
  const TypeEnsembleStatutsCours normaux{EnseignementNormal};
  const TypeEnsembleParentesCours sansPeres{CoursPere};
  TypeEnsemblesParGenreRessource vues;
  for (int32_t i = 0; i < liees.Count(); ++i) {
    const TypeGenreRessourceEtNumero ressource = liees.Element(i);
    const TypeEnsembleCardinal cours = FRelationsCoursRessource->NumerosCoursDeRessourceFiltres(
        ressource.Genre, ressource.Numero, normaux, ADomaine, sansPeres, false);
    for (int32_t j = 0; j < cours.Count(); ++j) {
      const uint32_t numeroCours = cours.Element(j);
      const TypeDomaine semainesRessource =
          FRelationsCoursRessource->DomaineDeRessourceDansCours(ressource.Genre, ressource.Numero, numeroCours,
                                                                ADomaine);
      FRequetesCoursDeRessource->RessourcesDeCoursVuesDeRessource(TypeGenreRessource::Professeur, false, numeroCours,
                                                                  ressource.Genre, ressource.Numero, false, false,
                                                                  false, false, ADomaine, false, vues);
      const TypeEnsembleCardinal& professeurs = vues[TypeGenreRessource::Professeur];
      for (int32_t k = 0; k < professeurs.Count(); ++k) {
        const uint32_t professeur = professeurs.Element(k);
        if (!FProfesseurs->ArticleExiste(professeur)) continue;
        AProfesseurs.Ajouter(professeur);
        if (!avecMatieres) continue;
        const TypeDomaine semaines = semainesRessource * ADomaine -
                                     dejaComptes.DomainePourLeProfesseurEtLeCours(numeroCours, professeur);
        if (semaines.NombreSemaines() == 0) continue;
        dejaComptes.AjouterUnDomaineAuProfPourLeCours(numeroCours, professeur, semaines);
        const uint32_t matiere = FRequetesCoursDeRessource->MatiereDeCoursPourRessource(
            numeroCours, TypeGenreRessource::Professeur, professeur, semaines);
        TypeDuree duree;
        FRequetesCoursDeRessource->DureeHebdomadaireDeCours(numeroCours, TypeGenreRessource::Professeur, professeur,
                                                            FRequetesCours->DureeDeCours(numeroCours), ADomaine,
                                                            semaines, -1, duree);
        AMatieres->AjouterUneMatiereAUneRessource(professeur, matiere, duree);
      }
    }
  }

  // The teachers of the marks services.
  TypeListeGenreRessourceEtNumero avecServices;
  FRequetesRessource->RessourcesLiees(AGenre, ANumero, false, AAvecContenants && estPartie, estPartie, false,
                                      avecServices);
  for (int32_t i = 0; i < avecServices.Count(); ++i) {
    const TypeGenreRessourceEtNumero ressource = avecServices.Element(i);
    if (ressource.Genre != TypeGenreRessource::Groupe) continue;
    const TypeListeCardinal services = FServices->NumerosServicesDeGroupe(ressource.Numero, false);
    for (int32_t j = 0; j < services.Count(); ++j) AjouterProfesseursDeService(services.Element(j), AProfesseurs);
  }
  if (estClasse) {
    const TypeListeCardinal services = FServices->NumerosServicesDeClasse(ANumero, AAvecComposants);
    for (int32_t j = 0; j < services.Count(); ++j) AjouterProfesseursDeService(services.Element(j), AProfesseurs);
  }
}

void TRequetesEquipePedagogique::EquipeDEleve(uint32_t AEleve, const TypeDomaine& ADomaine, bool AAvecProfsPrincipaux,
                                              bool AAvecMatieres, int32_t AFiltre,
                                              TListeMatiereDureeParRessource* AMatieres,
                                              TypeEnsembleCardinal& AProfesseurs) {
  AProfesseurs.Vider();
  TDateTime debut = 0;
  TDateTime fin = 0;
  FParametresAnnee->GetDatesDeDomaine(ADomaine, debut, fin);
  const TypeGenreRessource genres[] = {TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
                                       TypeGenreRessource::PartieDivision};
  TypeEnsembleCardinal ressources;
  TypeEnsembleCardinal equipe;
  TypeDomaine semaines;
  for (const TypeGenreRessource genre : genres) {
    FRequetesEleve->RessourcesDEleve(genre, AEleve, debut, fin, AFiltre, ressources);
    for (int32_t i = 0; i < ressources.Count(); ++i) {
      const uint32_t ressource = ressources.Element(i);
      FRequetesEleve->DomaineDAppartenance(AEleve, genre, ressource, debut, fin, true, AFiltre, semaines);
      EquipeDeRessource(genre, ressource, semaines, AAvecProfsPrincipaux, false, false, AAvecMatieres, AMatieres,
                        equipe);
      AProfesseurs.Union(equipe);
    }
  }
}
