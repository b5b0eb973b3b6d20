// The teachers' space on the real path: the simulated main server serves a
// generated base with the program's local services (--services-base), the
// client's copy of that base stands as the published base with the main
// server's proxies, and ESSAI.PROF logs in through the user side of a
// session as a browser does. His login lists the 6ème's programmes that the
// program's progression-folders service reads on the server ("Programmes.xml"
// beside it); his 13:00 entry of week 11 copied to week 12 through the
// published base's proxy runs there by idents, its rows come back before the
// reply, and his lesson-book page of week 12 shows the copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBase.h"
#include "domain/tests/CopiesServeurSimule.h"
#include "pages/tests/EspaceServeurSimuleEssai.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/DocumentXml.h"
#include "services/interfaces/ServiceTrv_CahierDeTexte.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/lesson-book/TableTrv_RelationCahierDeTexteElement.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

namespace CahierDeTexteEspaceServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using TLignes = std::vector<std::string>;

class CahierDeTexteEspaceServeurSimule : public EspaceServeurSimuleEssai {
 protected:
  IXMLDocument ConnecterProfesseur() { return Connecter(u"ESSAI.PROF", Espace_Professeur); }

  // ESSAI.PROF's week-11 entry whose first content is "La fable": the 13:00
  // lesson.
  uint32_t EntreeDeTreizeHeures() const {
    TXiCahierDeTexte& cahiers = *FBase->XiCahierDeTexte();
    TDynArray<uint32_t> numeros;
    cahiers.GetNumerosArticles(numeros);
    TypeDomaine semaine11;
    semaine11.Inclure(11);
    for (const uint32_t numero : numeros) {
      TypeCahierDeTexte cahier;
      cahiers.LireArticle(numero, cahier);
      if (!(cahier.Domaine == semaine11)) continue;
      const uint32_t contenu = FBase->XiRelationCahierDeTexteElement()->NumeroPremierContenu(numero);
      TypeContenuDeCours ligne;
      if (contenu != 0 && FBase->XiContenuDeCours()->TryLireArticle(contenu, ligne) && ligne.Titre == u"La fable")
        return numero;
    }
    return 0;
  }

  // The titles of the contents of an entry, in link order.
  TLignes TitresContenus(uint32_t ACahier) const {
    TLignes titres;
    for (const uint32_t contenu :
         FBase->XiRelationCahierDeTexteElement()->NumerosElementsDeCahierDeTexte(ACahier, tGECDT_ContenuDeCours)) {
      TypeContenuDeCours ligne;
      FBase->XiContenuDeCours()->LireArticle(contenu, ligne);
      titres.push_back(VersUtf8(ligne.Titre));
    }
    return titres;
  }

};

// The login's answer lists, under the 6ème, the programmes the server's
// progression-folders service read from its file, asked once per level.
TEST_F(CahierDeTexteEspaceServeurSimule, LaConnexionListeLesProgrammesDeLaSixieme) {
  FCopies.LignesServeur();
  const IXMLDocument reponse = ConnecterProfesseur();
  ASSERT_TRUE(reponse);
  ASSERT_TRUE(Authentifie()) << VersUtf8(reponse.ElementDocument().Xml());
  TLignes niveaux, titresSixieme;
  for (const IXMLNode& niveau : reponse.ElementDocument().SelectionnerNoeuds(u"//ListeProgrammesNiveaux/N")) {
    Chaine libelle;
    niveau.LireAttribut(u"L", libelle);
    niveaux.push_back(VersUtf8(libelle));
    if (libelle != u"6ème") continue;
    for (const IXMLNode& matiere : niveau.SelectionnerNoeuds(u"M")) {
      Chaine matiereLibelle;
      matiere.LireAttribut(u"L", matiereLibelle);
      const IXMLNode titre = matiere.SelectionnerNoeud(u"T");
      titresSixieme.push_back(VersUtf8(matiereLibelle) + "=" + VersUtf8(titre ? titre.Texte() : Chaine()));
    }
  }
  EXPECT_NE(std::find(niveaux.begin(), niveaux.end(), "6ème"), niveaux.end())
      << VersUtf8(reponse.ElementDocument().Xml());
  EXPECT_EQ(titresSixieme, (TLignes{"Mathématiques=Mathématiques, cycle 3", "Français=Français, cycle 3"}));
  // The program's own service ran on the server, over each level by its
  // ident (the stand-in it replaces would add the count to each line).
  const TLignes serveur = FCopies.LignesServeur();
  TDynArray<uint32_t> numeros;
  FBase->XiNiveau()->GetNumerosArticles(numeros);
  TLignes attendues;
  for (const uint32_t numero : numeros)
    attendues.push_back("SERVICE IServiceDossierProgression.ListeMatieres " +
                        std::to_string(FBase->XiNiveau()->GetIdentDeNumero(numero)));
  EXPECT_EQ(Debutant(serveur, "SERVICE IServiceDossierProgression."), attendues) << ::testing::PrintToString(serveur);
}

// The copy of the week-11 entry onto week 12 through the published base's
// proxy runs on the server by idents; its rows come back before the reply;
// the teacher's lesson-book page of week 12 then shows it.
TEST_F(CahierDeTexteEspaceServeurSimule, CopieDeLaSemaine11VueSurLaPageDeLaSemaine12) {
  const uint32_t source = EntreeDeTreizeHeures();
  ASSERT_NE(source, 0u);
  TXiCahierDeTexte& cahiers = *FBase->XiCahierDeTexte();
  TypeCahierDeTexte lu;
  cahiers.LireArticle(source, lu);
  TypeDomaine semaine12;
  semaine12.Inclure(12);
  ASSERT_EQ(cahiers.NumeroCahierDeTexte(lu.NumeroCours, semaine12), 0u);
  const uint32_t classe = FBase->XiRelationCoursRessource()->PremiereClasseDeCours(lu.NumeroCours);
  ASSERT_NE(classe, 0u);
  const Chaine requeteSemaine12 =
      u"<PageCahierDeTexte><_Signature_><Onglet G=\"" + UIntToStr(Onglet_CahierDeTexte) +
      u"\"/></_Signature_><Ressource G=\"1\" N=\"" + UIntToStr(FBase->XiClasse()->GetIdentDeNumero(classe)) +
      u"\"/><DateDebut T=\"7\">17/11/2025</DateDebut><DateFin T=\"7\">23/11/2025</DateFin></PageCahierDeTexte>";
  ASSERT_TRUE(ConnecterProfesseur());
  ASSERT_TRUE(Authentifie());
  // The entries the page of week 12 shows, each as its ident and its
  // contents' idents.
  const auto entreesDeLaPage = [&] {
    TLignes entrees;
    const IXMLDocument page = Executer(u"PageCahierDeTexte", requeteSemaine12);
    if (!page) return entrees;
    for (const IXMLNode& entree : page.ElementDocument().SelectionnerNoeuds(u"ListeCahierDeTextes/CahierDeTextes")) {
      Chaine texte;
      entree.LireAttribut(u"N", texte);
      for (const IXMLNode& contenu : entree.SelectionnerNoeuds(u"Contenus/ContenuDeCours")) {
        Chaine n;
        contenu.LireAttribut(u"N", n);
        texte += u" " + n;
      }
      entrees.push_back(VersUtf8(texte));
    }
    return entrees;
  };
  const TLignes avant = entreesDeLaPage();
  FCopies.LignesServeur();

  uint32_t copie = 0;
  ServicesInvocables::Service<IServiceCahierDeTexte>(FListe)->CopierSurCoursEtDomaine(source, lu.NumeroCours, semaine12,
                                                                                      false, true, true, copie);
  ASSERT_NE(copie, 0u);
  const TLignes serveur = FCopies.LignesServeur();
  // By idents on the server; the new entry announced back ("MA") before the
  // reply, the same row here.
  EXPECT_EQ(Debutant(serveur, "SERVICE IServiceCahierDeTexte."),
            TLignes{"SERVICE IServiceCahierDeTexte.CopierSurCoursEtDomaine " +
                    std::to_string(cahiers.GetIdentDeNumero(source)) + " " +
                    std::to_string(FBase->XiCours()->GetIdentDeNumero(lu.NumeroCours))});
  // The entries' stored table is named alike on both sides.
  std::string table;
  for (int32_t i = 0; i < FCopies.NetBase->NbNetXi(); ++i)
    if (FCopies.NetBase->GetNetXi(i)->GetXi() == &cahiers) table = VersUtf8(FCopies.NetBase->GetNetXi(i)->GetNom());
  ASSERT_FALSE(table.empty());
  const std::string annonce = " MA:" + table + ":0:" + std::to_string(cahiers.GetIdentDeNumero(copie));
  bool annoncee = false;
  for (const std::string& ligne : Debutant(serveur, "NOTIFICATION MA:"))
    for (size_t p = ligne.find(annonce); p != std::string::npos; p = ligne.find(annonce, p + 1))
      annoncee = annoncee || p + annonce.size() == ligne.size() || ligne[p + annonce.size()] == ' ';
  EXPECT_TRUE(annoncee) << ::testing::PrintToString(serveur);
  EXPECT_EQ(cahiers.NumeroCahierDeTexte(lu.NumeroCours, semaine12), copie);
  EXPECT_EQ(TitresContenus(copie), TitresContenus(source));

  // The page of week 12 shows the copy with its contents, besides what it
  // showed before.
  std::string attendue = std::to_string(cahiers.GetIdentDeNumero(copie));
  for (const uint32_t contenu :
       FBase->XiRelationCahierDeTexteElement()->NumerosElementsDeCahierDeTexte(copie, tGECDT_ContenuDeCours))
    attendue += " " + std::to_string(FBase->XiContenuDeCours()->GetIdentDeNumero(contenu));
  TLignes apres = entreesDeLaPage();
  const auto p = std::find(apres.begin(), apres.end(), attendue);
  ASSERT_TRUE(p != apres.end()) << attendue << " in " << ::testing::PrintToString(apres);
  apres.erase(p);
  EXPECT_EQ(apres, avant);
}

}  // namespace CahierDeTexteEspaceServeurSimuleTest
