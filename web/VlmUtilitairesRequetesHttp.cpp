#include "web/VlmUtilitairesRequetesHttp.h"

#include "web/RessourcesWeb.h"

TypeGenreEspace EspaceMobileToEspace(TypeGenreEspace AGenreEspace) {
  switch (AGenreEspace) {
    case Mobile_Eleve:
      return Espace_Eleve;
    case Mobile_Parent:
      return Espace_Parent;
    case Mobile_Professeur:
      return Espace_Professeur;
    case Mobile_Commun:
      return Espace_Commun;
    default:
      return AGenreEspace;
  }
}

TypeGenreEspace EspaceToEspaceMobileComplet(TypeGenreEspace AGenreEspace) {
  switch (AGenreEspace) {
    case Espace_Commun:
      return Mobile_Commun;
    case Espace_Professeur:
      return Mobile_Professeur;
    case Espace_Parent:
      return Mobile_Parent;
    case Espace_Eleve:
      return Mobile_Eleve;
    default:
      return AGenreEspace;
  }
}

bool EstUnEspaceMobile(TypeGenreEspace AGenreEspace) {
  return AGenreEspace >= Mobile_Eleve && AGenreEspace <= Mobile_Commun;
}

int32_t NombreBoutonsEspace() { return 6; }

TypeGenreEspace GenreEspaceDuBouton(int32_t ANumeroBouton) {
  switch (ANumeroBouton) {
    case 1:
      return Espace_Professeur;
    case 2:
      return Espace_Etablissement;
    case 3:
      return Espace_Parent;
    case 4:
      return Espace_Eleve;
    case 5:
      return Espace_Entreprise;
    case 6:
      return Espace_Academie;
    default:
      return Espace_Commun;
  }
}

Chaine LibelleDEspace(TypeGenreEspace AGenreEspace, bool AAvecPrefixe) {
  const TResourceString* libelle = nullptr;
  switch (AGenreEspace) {
    case Espace_Professeur:
      libelle = &rsWebEspaceProfesseurs;
      break;
    case Espace_Parent:
      libelle = &rsWebEspaceParents;
      break;
    case Espace_Eleve:
      libelle = &rsWebEspaceEleves;
      break;
    case Espace_Entreprise:
      libelle = &rsWebEspaceEntreprise;
      break;
    case Espace_Academie:
      libelle = &rsWebEspaceAcademie;
      break;
    case Espace_Etablissement:
      libelle = &rsWebEspaceVieScolaire;
      break;
    default:
      return Chaine();
  }
  if (!AAvecPrefixe) return LoadResString(*libelle);
  return LoadResString(rsWebEspace) + u" " + LoadResString(*libelle);
}

Chaine LibelleErreurRequete(TypeHttpErreurRequete AErreur) {
  if (AErreur == HttpErreurRequete_Aucune || AErreur > HttpErreurRequete_EspacePublication) return Chaine();
  return TypeHttpErreurRequete_NomsValeurs[AErreur];
}
