#pragma once
// The step texts of a new-year cleaning with no option on the pupils, in
// their order; with AServices, every service deleted too. Shared by the
// cleaning's tests over a fake server and over the simulated main server.
#include <string>
#include <vector>

namespace EtapesNettoyageEssai {

inline std::vector<std::string> EtapesSansOption(bool AServices) {
  std::vector<std::string> etapes = {"Déverrouillage des périodes",
                                     "Suppression des devoirs",
                                     "Suppression des absences",
                                     "Suppression des retards",
                                     "Suppression des dispenses",
                                     "Suppression des passages à l'infirmerie",
                                     "Suppression des punitions",
                                     "Suppression des sanctions",
                                     "Suppression des dossiers",
                                     "Réinitialisation des classes",
                                     "Suppression des correspondances",
                                     "Suppression des courriers envoyés",
                                     "Suppression des SMS",
                                     "Suppression des cahiers de textes",
                                     "Suppression des absences professeurs",
                                     "Suppression des stages",
                                     "Suppression des compétences",
                                     "Suppression des orientations des élèves",
                                     "Suppressions des relations avec les classes et les groupes",
                                     "Suppression des appréciations",
                                     "Suppression des appréciations annuelles",
                                     "Suppressions des informations des bases professeurs",
                                     "Suppression des cours",
                                     "Suppression des jours fériés",
                                     "Suppression des bonus",
                                     "Suppression des correspondances"};
  if (AServices) etapes.push_back("Suppression des services");
  etapes.push_back("Suppression des images des catégories des actualités");
  return etapes;
}

}  // namespace EtapesNettoyageEssai
