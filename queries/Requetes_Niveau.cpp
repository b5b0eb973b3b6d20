#include "queries/Requetes_Niveau.h"

#include "queries/RequetesVlm_Groupe.h"
#include "tables/structure/TableTrv_Classe.h"

MK_DEFINIR_CLASSE(TRequetesNiveau, TRequetesXi, nullptr)

namespace {

// The courses of the teacher's links kept by the filter; false when a link
// reads as missing: the base is being changed, and no answer is given rather
// than a partial one.
bool RequetesNiveau_CoursDeProfesseur(TXiRelationCoursRessource& ARelations, uint32_t ANumeroProfesseur,
                                      TypeEnsembleStatutsCours AStatuts, const TypeDomaine& ADomaine,
                                      bool ATousDomaines, TypeEnsembleCardinal& ACours) {
  try {
    const TypeListeCardinal relations = ARelations.NumerosRelationsDeRessourceFiltrees(
        TypeGenreRessource::Professeur, ANumeroProfesseur, AStatuts, ADomaine, ATousDomaines);
    for (const uint32_t relation : relations.VersTableau()) ACours.Ajouter(RecordDe(ARelations, relation).NumeroCours);
  } catch (const Exception&) {
    return false;
  }
  return true;
}

}  // namespace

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
  if (!RequetesNiveau_CoursDeProfesseur(*FRelationsCoursRessource, ANumeroProfesseur, AStatuts, ADomaine, ATousDomaines,
                                        cours))
    return;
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
  if (!RequetesNiveau_CoursDeProfesseur(*FRelationsCoursRessource, ANumeroProfesseur, AStatuts, ADomaine, ATousDomaines,
                                        cours))
    return;
  for (const uint32_t numero : cours.VersTableau()) {
    TypeEnsembleCardinal niveaux;
    NiveauxDeCours(numero, niveaux);
    if (niveaux.Contient(ANumeroNiveau)) ACours.Ajouter(numero);
  }
}
