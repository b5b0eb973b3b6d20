#include "web/TypeGenreEspace.h"

MK_DEFINIR_CLASSE(TTypeGenreEspace, TClasseNonInstanciable, nullptr)

bool TTypeGenreEspace::EstUnEspaceVS(TypeGenreEspace AGenreEspace) { return AGenreEspace == Espace_Academie; }

TypeListeEspaces TTypeGenreEspace::GetListeEspaces(bool AAvecMobiles, bool AAvecCommun) {
  TypeListeEspaces liste{Espace_Professeur, Espace_Parent,   Espace_Eleve,
                         Espace_Entreprise, Espace_Academie, Espace_Etablissement};
  if (AAvecMobiles) liste = liste + TypeListeEspaces{Mobile_Eleve, Mobile_Parent, Mobile_Professeur};
  if (AAvecCommun) liste.Inclure(Espace_Commun);
  return liste;
}

TypeGenreInternetPublic TTypeGenreEspace::GetPublicDEspace(TypeGenreEspace AGenreEspace) {
  switch (AGenreEspace) {
    case Espace_Professeur:
      return InternetPublic_Professeur;
    case Espace_Eleve:
      return InternetPublic_Eleve;
    case Espace_Entreprise:
      return InternetPublic_MaitreDeStage;
    case Espace_Academie:
      return InternetPublic_Inspecteur;
    case Espace_Etablissement:
      return InternetPublic_Personnel;
    default:
      return InternetPublic_Parent;
  }
}

TypeGenreEspace TTypeGenreEspace::EspaceToEspaceMobile(TypeGenreEspace AGenreEspace) {
  switch (AGenreEspace) {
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
