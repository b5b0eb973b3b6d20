#include "queries/RequetesVisu_PublicationSurInternet.h"

#include "queries/RessourcesRequetes.h"
#include "shell/GestionnaireTraductionHttp.h"

MK_DEFINIR_CLASSE(TRequetesVisuPublicationSurInternet, TRequetesVisu, nullptr)

Chaine TRequetesVisuPublicationSurInternet::LibelleEspace(TypeGenreEspace AGenre) {
  switch (AGenre) {
    case Espace_Professeur:
      return LoadResString(rsEspaceProfesseurs);
    case Espace_Parent:
      return LoadResString(rsEspaceParents);
    case Espace_Eleve:
      return LoadResString(rsEspaceEleves);
    case Espace_Entreprise:
      return LoadResString(rsEspaceEntreprises);
    case Espace_Academie:
      return LoadResString(rsEspaceAcademie);
    case Espace_Etablissement:
      return LoadResString(rsEspaceVieScolaire);
    default:
      return Chaine();
  }
}
