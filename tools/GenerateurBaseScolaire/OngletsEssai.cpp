#include "tools/GenerateurBaseScolaire/OngletsEssai.h"

#include <utility>

#include "base/BaseXiVlm.h"
#include "tables/reference/TableTrv_PublicationSurInternet.h"

namespace GenerateurBaseScolaire {

void PublierOngletsEssai(TBaseXiVlm& ABase) {
  TXiPublicationSurInternet& publication = *ABase.XiPublicationSurInternet();
  const std::pair<TypeGenreEspace, TypeGenreOngletInternet> onglets[] = {
      {Espace_Eleve, Onglet_CahierDeTexte},
      {Espace_Parent, Onglet_CahierDeTexte},
      {Espace_Eleve, Onglet_EmploiDuTemps},
      {Espace_Parent, Onglet_EmploiDuTemps},
      {Espace_Parent, Onglet_EquipePedagogique},
      {Espace_Eleve, Onglet_Absences},
      {Espace_Parent, Onglet_Absences},
      {Espace_Etablissement, Onglet_AbsencesEtRetards},
  };
  for (const auto& [espace, genreOnglet] : onglets) {
    const uint32_t ident = publication.IdentOngletDEspace(espace, genreOnglet);
    if (ident == 0) continue;
    const uint32_t numero = publication.GetNumeroDIdent(ident);
    TypePublicationSurInternet onglet;
    if (!publication.TryLireArticle(numero, onglet) || onglet.Publie) continue;
    onglet.Publie = true;
    publication.Modifier(numero, onglet);
  }
}

}  // namespace GenerateurBaseScolaire
