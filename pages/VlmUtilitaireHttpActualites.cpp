#include "pages/VlmUtilitaireHttpActualites.h"

#include <cmath>

#include "base/BaseXiVlm.h"
#include "pages/UtilitaireDivers.h"
#include "pages/VlmInternetCategorie.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/common/Type_GenreRessource.h"
#include "web/TypeGenreEspace.h"

namespace VlmUtilitaireHttpActualites {

bool ActualiteVisible(TBaseXiVlm& ABase, const TypeInternetInfosDiverses& AActualite, TypeGenreEspace AGenreEspace) {
  if (AActualite.GenreReponse != TypeGenreReponseInternetInfosDiverses::Aucune && AGenreEspace != Espace_Parent) return false;
  // Whole days: an item whose publication ends today is still shown today.
  const double aujourdhui = std::floor(ABase.ParametresAnnee()->BornerDate(0));
  if (aujourdhui < std::floor(AActualite.DateDePublicationDebut) ||
      aujourdhui > std::floor(AActualite.DateDePublicationFin))
    return false;
  return AActualite.InfoPubliee && TInternetCategorie::EstPublie(AActualite.NumeroCategorie);
}

void VisiterClassesEtGroupesDEleve(TBaseXiVlm& ABase, uint32_t ANumeroEleve,
                                   const std::function<void(TypeGenreInternetPublic, uint32_t)>& AVisiter) {
  if (ANumeroEleve == 0) return;
  TParametresAnnee* annee = ABase.ParametresAnnee();
  TXiRelationRessourceEleve* relations = ABase.XiRelationRessourceEleve();
  const auto visiter = [&](TypeGenreRessource AGenre, TypeGenreInternetPublic APublic) {
    const TypeEnsembleCardinal ressources = relations->GetRessourcesDEleveSurPeriode(
        AGenre, ANumeroEleve, annee->GetPremiereDate(), annee->GetDerniereDate());
    for (int32_t i = 0; i < ressources.Count(); ++i) AVisiter(APublic, ressources.Element(i));
  };
  visiter(TypeGenreRessource::Classe, InternetPublic_Classe);
  visiter(TypeGenreRessource::Groupe, InternetPublic_Groupe);
}

Chaine UrlFichierExterne(const TUtilitaireDivers& AUtilitaire, const TypeParametresHttpConsultation& AParametres,
                         uint32_t ANumeroFichierExterne) {
  struct TypeAppel {
    const TypeParametresHttpConsultation* Parametres;
    Chaine Url;
  } appel{&AParametres, Chaine()};
  AUtilitaire.AppelerAvecUrlFichierExterne(
      nullptr, ANumeroFichierExterne, nullptr,
      [](void* ADonneesUtilisateur, const Chaine& AUrl, void*, void*) {
        auto* resultat = static_cast<TypeAppel*>(ADonneesUtilisateur);
        const TypeParametresHttpConsultation& parametres = *resultat->Parametres;
        resultat->Url = AUrl.empty() || !parametres.CallBackChiffrementUrl
                            ? AUrl
                            : parametres.CallBackChiffrementUrl(AUrl, parametres.NumeroSession);
      },
      &appel);
  return appel.Url;
}

}  // namespace VlmUtilitaireHttpActualites
