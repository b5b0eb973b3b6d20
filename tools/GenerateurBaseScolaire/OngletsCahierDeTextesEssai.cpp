#include "tools/GenerateurBaseScolaire/OngletsCahierDeTextesEssai.h"

#include "base/BaseXiVlm.h"
#include "tables/reference/TableTrv_PublicationSurInternet.h"

namespace GenerateurBaseScolaire {

void PublierOngletsCahierDeTextesEssai(TBaseXiVlm& ABase) {
  TXiPublicationSurInternet& publication = *ABase.XiPublicationSurInternet();
  for (const TypeGenreEspace espace : {Espace_Eleve, Espace_Parent}) {
    const uint32_t ident = publication.IdentOngletDEspace(espace, Onglet_CahierDeTexte);
    if (ident == 0) continue;
    const uint32_t numero = publication.GetNumeroDIdent(ident);
    TypePublicationSurInternet onglet;
    if (!publication.TryLireArticle(numero, onglet) || onglet.Publie) continue;
    onglet.Publie = true;
    publication.Modifier(numero, onglet);
  }
}

}  // namespace GenerateurBaseScolaire
