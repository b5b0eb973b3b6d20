// The pupils' news on the real path: the simulated main server serves a
// generated base with the program's news and publics services
// (--services-base), the client's copy of that base stands as the published
// base with the main server's proxies, and ESSAI.ELEVE logs in to the
// pupils' space as a browser does. A news item of the day for the pupils of
// his class, 6A, made through the published base's proxies, runs on the
// server and comes back before each reply; his news page
// ("PageActualites_Categories") lists it once its class is set, besides
// what it listed before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/LoginCrypte.h"
#include "pages/tests/EspaceServeurSimuleEssai.h"
#include "pages/tests/PagesEssai.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/DocumentXml.h"
#include "queries/Requetes_AuthentifiantEleve.h"
#include "services/interfaces/ServiceTrv_InternetInfosDiverses.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualitePublic.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/communication/TableTrv_InternetCategorie.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "tables/common/Type_GenreRessource.h"
#include "tools/GenerateurBaseScolaire/LignesEssai.h"

namespace ActualitesEspaceServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using TLignes = std::vector<std::string>;

class ActualitesEspaceServeurSimule : public EspaceServeurSimuleEssai {
 protected:
  // ESSAI.ELEVE's row in the client's copy: the pupil whose own login it is.
  uint32_t EleveEssai() const {
    TypeLoginCrypte login;
    login.SetLogin(u"ESSAI.ELEVE");
    return FBase->RequetesAuthentifiantEleve()->IndividuDIdentifiant(login);
  }

  // The pupil's class of the year; 0 when he has none.
  uint32_t ClasseDe(uint32_t AEleve) const {
    const TParametresAnnee& annee = *FBase->ParametresAnnee();
    const TypeEnsembleCardinal classes = FBase->XiRelationRessourceEleve()->GetRessourcesDEleveSurPeriode(
        TypeGenreRessource::Classe, AEleve, annee.GetPremiereDate(), annee.GetDerniereDate());
    return classes.Count() > 0 ? classes.Element(0) : 0;
  }

  uint32_t Categorie(const Chaine& ANom) const {
    return GenerateurBaseScolaire::ChercherLigneEssai<TXiInternetCategorie, TypeInternetCategorie>(
        *FBase->XiInternetCategorie(), [&](const TypeInternetCategorie& C) { return C.Nom == ANom; });
  }

  // The news the page lists, each as "<ident> <title> <category's ident>
  // <answered>".
  TLignes ActualitesDeLaPage() {
    TLignes actualites;
    const IXMLDocument page = Page(u"PageActualites_Categories", Onglet_Actualites);
    if (!page) return actualites;
    for (const IXMLNode& actualite : page.ElementDocument().SelectionnerNoeuds(u"ListeActualites/Actualite")) {
      Chaine n, titre, categorie;
      actualite.LireAttribut(u"N", n);
      actualite.LireAttribut(u"L", titre);
      const IXMLNode noeudCategorie = actualite.SelectionnerNoeud(u"Categorie");
      if (noeudCategorie) noeudCategorie.LireAttribut(u"N", categorie);
      const IXMLNode reponse = actualite.SelectionnerNoeud(u"AvecReponse");
      actualites.push_back(VersUtf8(n + u" " + titre + u" " + categorie + u" " + (reponse ? reponse.Texte() : Chaine())));
    }
    return actualites;
  }

  template <class I>
  IPtr<I> Service() const {
    return ServicesInvocables::Service<I>(FListe);
  }
};

TEST_F(ActualitesEspaceServeurSimule, ActualiteDuJourPourLaClasseListeeALEleve) {
  const uint32_t eleve = EleveEssai();
  ASSERT_NE(eleve, 0u);
  const uint32_t classe = ClasseDe(eleve);
  ASSERT_NE(classe, 0u);
  TypeClasse ligneClasse;
  FBase->XiClasse()->LireArticle(classe, ligneClasse);
  ASSERT_EQ(VersUtf8(ligneClasse.Nom), "6A");
  const uint32_t categorie = Categorie(u"Vie de l'établissement");
  ASSERT_NE(categorie, 0u);
  ASSERT_TRUE(Connecter(u"ESSAI.ELEVE", Espace_Eleve));
  ASSERT_TRUE(Authentifie());
  const TLignes avant = ActualitesDeLaPage();
  ASSERT_FALSE(avant.empty());

  // Published from the page's day (the fixture's Wednesday) for a month,
  // for the pupils.
  const TDateTime jour = std::floor(PagesEssai::InstantEssai());
  uint32_t numero = 0;
  Service<IServiceInternetInfosDiverses>()->Creer(
      categorie, 0, u"Élection des délégués", u"", u"La vie scolaire", TypeGenreReponseInternetInfosDiverses::Aucune,
      jour, jour, jour + 30, true, u"<p>Les élections ont lieu jeudi.</p>", 0, tGI_Administratif, 0, numero);
  ASSERT_NE(numero, 0u);
  Service<IServiceInternetInfosDiverses>()->ModifierListePublics(numero,
                                                                 TypeListeInternetPublics{InternetPublic_Eleve});
  // Addressed to no class yet: not his.
  EXPECT_EQ(ActualitesDeLaPage(), avant);

  FCopies.LignesServeur();
  uint32_t relation = 0;
  Service<IServiceInternetRelationActualitePublic>()->AjouterPublicAActualite(InternetPublic_Classe, classe, numero,
                                                                               relation);
  ASSERT_NE(relation, 0u);
  // Made on the server, back before the reply.
  const TLignes serveur = FCopies.LignesServeur();
  TXiInternetInfosDiverses& actualites = *FBase->XiInternetInfosDiverses();
  EXPECT_EQ(Debutant(serveur, "SERVICE "),
            TLignes{"SERVICE IServiceInternetRelationActualitePublic.AjouterPublicAActualite " +
                    std::to_string(actualites.GetIdentDeNumero(numero))});
  EXPECT_FALSE(Debutant(serveur, "NOTIFICATION MA:").empty()) << ::testing::PrintToString(serveur);

  TLignes apres = ActualitesDeLaPage();
  const std::string attendue = std::to_string(actualites.GetIdentDeNumero(numero)) + " Élection des délégués " +
                               std::to_string(FBase->XiInternetCategorie()->GetIdentDeNumero(categorie)) + " false";
  const auto p = std::find(apres.begin(), apres.end(), attendue);
  ASSERT_TRUE(p != apres.end()) << attendue << " in " << ::testing::PrintToString(apres);
  apres.erase(p);
  EXPECT_EQ(apres, avant);
}

}  // namespace ActualitesEspaceServeurSimuleTest
