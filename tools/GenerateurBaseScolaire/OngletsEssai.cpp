#include "tools/GenerateurBaseScolaire/OngletsEssai.h"

#include "base/BaseXiVlm.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"

namespace GenerateurBaseScolaire {

void PublierOngletsEssai(TBaseXiVlm& ABase) {
  PublierOnglets(ABase, {
                            {Espace_Eleve, Onglet_CahierDeTexte},
                            {Espace_Parent, Onglet_CahierDeTexte},
                            {Espace_Eleve, Onglet_EmploiDuTemps},
                            {Espace_Parent, Onglet_EmploiDuTemps},
                            {Espace_Parent, Onglet_EquipePedagogique},
                            {Espace_Eleve, Onglet_Absences},
                            {Espace_Parent, Onglet_Absences},
                            {Espace_Etablissement, Onglet_AbsencesEtRetards},
                            {Espace_Parent, Onglet_InfoScolarite},
                        });
}

void PublierOnglets(TBaseXiVlm& ABase,
                    std::initializer_list<std::pair<TypeGenreEspace, TypeGenreOngletInternet>> AOnglets) {
  TXiPublicationSurInternet& publication = *ABase.XiPublicationSurInternet();
  for (const auto& [espace, genreOnglet] : AOnglets) {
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
