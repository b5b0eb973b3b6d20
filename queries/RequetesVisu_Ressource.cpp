#include "queries/RequetesVisu_Ressource.h"

#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/timetable/TableTrv_Salle.h"

MK_DEFINIR_CLASSE(TRequetesVisuRessource, TRequetesXi, nullptr)

TRequetesVisuRessource::TRequetesVisuRessource(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiNiveau* ANiveaux,
                                               TXiPartieDeClasse* APartiesDeClasse, TXiPartition* APartitions,
                                               TXiSalle* ASalles, TRequetesEleveVlm* ARequetesEleve,
                                               TRequetesRessource* ARequetesRessource,
                                               TRequetesVisuProfesseur* ARequetesVisuProfesseur)
    : FClasses(AClasses),
      FGroupes(AGroupes),
      FNiveaux(ANiveaux),
      FPartiesDeClasse(APartiesDeClasse),
      FPartitions(APartitions),
      FSalles(ASalles),
      FRequetesEleve(ARequetesEleve),
      FRequetesRessource(ARequetesRessource),
      FRequetesVisuProfesseur(ARequetesVisuProfesseur) {}

Chaine TRequetesVisuRessource::NomClasse(uint32_t AClasse) {
  const TypeClasse* classe = RecordSiExiste(*FClasses, AClasse);
  return classe != nullptr ? classe->Nom : Chaine();
}

Chaine TRequetesVisuRessource::NomGroupe(uint32_t AGroupe) {
  const TypeGroupe* groupe = RecordSiExiste(*FGroupes, AGroupe);
  return groupe != nullptr ? groupe->NomQEL : Chaine();
}

Chaine TRequetesVisuRessource::NomSalle(uint32_t ASalle) {
  const TypeSalle* salle = RecordSiExiste(*FSalles, ASalle);
  return salle != nullptr ? salle->Nom : Chaine();
}
