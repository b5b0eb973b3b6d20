#include "queries/Requetes_Niveau.h"

#include "queries/RequetesVlm_Groupe.h"
#include "tables/reference/TableTrv_Classe.h"

MK_DEFINIR_CLASSE(TRequetesNiveau, TRequetesXi, nullptr)

TRequetesNiveau::TRequetesNiveau(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiNiveau* ANiveaux,
                                 TXiRelationCoursRessource* ARelationsCoursRessource,
                                 TRequetesGroupeVlm* ARequetesGroupe)
    : FClasses(AClasses),
      FGroupes(AGroupes),
      FNiveaux(ANiveaux),
      FRelationsCoursRessource(ARelationsCoursRessource),
      FRequetesGroupe(ARequetesGroupe) {}

void TRequetesNiveau::NiveauxDeCours(uint32_t ANumeroCours, TypeEnsembleCardinal& ANiveaux) {
  ANiveaux.Vider();
  for (const uint32_t classe :
       FRelationsCoursRessource->NumerosRessourcesDeCours(ANumeroCours, TypeGenreRessource::Classe).VersTableau()) {
    const uint32_t niveau = FClasses->GetNumeroNiveau(classe);
    if (niveau != 0) ANiveaux.Ajouter(niveau);
  }
  for (const uint32_t groupe :
       FRelationsCoursRessource->NumerosRessourcesDeCours(ANumeroCours, TypeGenreRessource::Groupe).VersTableau()) {
    TypeEnsembleCardinal niveaux;
    FRequetesGroupe->NiveauxDeGroupeSurAnnee(groupe, niveaux);
    ANiveaux.Union(niveaux);
  }
}

void TRequetesNiveau::NiveauxDeRessource(uint32_t ANumeroProfesseur, TypeEnsembleStatutsCours AStatuts,
                                         const TypeDomaine& ADomaine, bool ATousDomaines,
                                         TypeEnsembleCardinal& ANiveaux) {
  ANiveaux.Vider();
  TypeEnsembleCardinal cours;
  try {
    for (const uint32_t relation : FRelationsCoursRessource
                                       ->NumerosRelationsDeRessourceFiltrees(TypeGenreRessource::Professeur,
                                                                             ANumeroProfesseur, AStatuts, ADomaine,
                                                                             ATousDomaines)
                                       .VersTableau())
      cours.Ajouter(RecordDe(*FRelationsCoursRessource, relation).NumeroCours);
  } catch (const Exception&) {
    // A link whose course is missing: the base is being changed; no level
    // is answered rather than a partial one.
    return;
  }
  for (const uint32_t numero : cours.VersTableau()) {
    TypeEnsembleCardinal niveaux;
    NiveauxDeCours(numero, niveaux);
    ANiveaux.Union(niveaux);
  }
}

void TRequetesNiveau::CoursDeRessourceDeNiveau(uint32_t ANumeroProfesseur, uint32_t ANumeroNiveau,
                                               TypeEnsembleStatutsCours AStatuts, const TypeDomaine& ADomaine,
                                               bool ATousDomaines, TypeEnsembleCardinal& ACours) {
  ACours.Vider();
  TypeEnsembleCardinal cours;
  try {
    for (const uint32_t relation : FRelationsCoursRessource
                                       ->NumerosRelationsDeRessourceFiltrees(TypeGenreRessource::Professeur,
                                                                             ANumeroProfesseur, AStatuts, ADomaine,
                                                                             ATousDomaines)
                                       .VersTableau())
      cours.Ajouter(RecordDe(*FRelationsCoursRessource, relation).NumeroCours);
  } catch (const Exception&) {
    return;
  }
  for (const uint32_t numero : cours.VersTableau()) {
    TypeEnsembleCardinal niveaux;
    NiveauxDeCours(numero, niveaux);
    if (niveaux.Contient(ANumeroNiveau)) ACours.Ajouter(numero);
  }
}
