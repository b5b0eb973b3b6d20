#include "web/HttpRessource.h"

#include "foundation/InformationApplication.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"

MK_DEFINIR_CLASSE(THttpRessource, TClasseNonInstanciable, nullptr)

namespace {

constexpr char16_t kAdresseDocumentationCarnetDeNotes[] =
    u"https://www.morvanekelsa.fr/documentation/carnet-de-notes/";

}  // namespace

TypeHttpRessource THttpRessource::GenreElementDossierToHttpRessource(TypeGenreElementDossier AGenre) {
  switch (AGenre) {
    case GE_Retard: return HttpRessource_Retard;
    case GE_Dispense: return HttpRessource_Dispense;
    case GE_Punition: return HttpRessource_Punition;
    case GE_Sanction: return HttpRessource_Sanction;
    case GE_Communication: return HttpRessource_Communication;
    default: return HttpRessource_Absence;
  }
}

TypeGenreIndividu THttpRessource::ToGenreIndividu(TypeHttpRessource AGenre) {
  return AGenre == HttpRessource_Personnel ? tGI_Personnel : tGI_Professeur;
}

TypeGenreRessource THttpRessource::ToGenreRessource(TypeHttpRessource AGenre) {
  switch (AGenre) {
    case HttpRessource_Classe: return TypeGenreRessource::Classe;
    case HttpRessource_Groupe: return TypeGenreRessource::Groupe;
    case HttpRessource_Salle: return TypeGenreRessource::Salle;
    default: return TypeGenreRessource::Professeur;
  }
}

TypeGenreEvaluation THttpRessource::ToGenreEvaluation(TypeHttpRessource AGenre) {
  return AGenre == HttpRessource_EvaluationHistorique ? tGE_EvaluationHistorique : tGE_Evaluation;
}

TypeHttpRessource THttpRessource::GetGenreUtilisateurDEspace(TypeGenreEspace AGenreEspace) {
  switch (AGenreEspace) {
    case Espace_Professeur:
    case Mobile_Professeur: return HttpRessource_Enseignant;
    case Espace_Parent:
    case Mobile_Parent: return HttpRessource_Responsable;
    case Espace_Eleve:
    case Mobile_Eleve: return HttpRessource_Eleve;
    case Espace_Entreprise: return HttpRessource_MaitreDeStage;
    case Espace_Academie: return HttpRessource_InspecteurPedagogique;
    case Espace_Etablissement: return HttpRessource_Personnel;
    default: return HttpRessource_Aucune;
  }
}

Chaine THttpRessource::UrlDocumentationCarnetDeNotes() {
  return Chaine(kAdresseDocumentationCarnetDeNotes) +
         Type_ProduitMorvaneKelsa::NumerosVersionEnChaine(VersionProgramme(), u".", 0);
}
