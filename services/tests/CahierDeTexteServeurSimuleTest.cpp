// The lesson-book entries on the real path: the simulated main server
// serves a generated base with the program's entries' service
// (--services-base), the contents', homework's, links' and visas' services
// being the program's own there too. ESSAI.PROF's
// 13:00 entry of week 11 (its contents and two homework) copied to week 12
// through the published base's proxy runs there by idents, its elements
// copied in link order; the new rows come back to the client before the
// reply and both copies agree. A second copy onto the same course and week
// is refused on both sides and changes nothing. The programmes that the web
// login lists for a level come from the program's progression-folders
// service on the server, which reads "Programmes.xml" beside it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Conversions.h"
#include "services/interfaces/ServiceTrv_CahierDeTexte.h"
#include "services/interfaces/ServiceTrv_DossierProgression.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"
#include "tables/lesson-book/TableTrv_RelationCahierDeTexteElement.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"

namespace CahierDeTexteServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using ResultatsServicesEssai::MessageDe;
using TLignes = std::vector<std::string>;

class CahierDeTexteServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  // The week-11 entry whose first content is "La fable": the 13:00 lesson.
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
  // The entry's contents by title, then its homework by text: a homework's
  // copy takes the text, its title being that of a progression.
  std::vector<std::string> Titres(uint32_t ACahier) const {
    std::vector<std::string> titres;
    TXiRelationCahierDeTexteElement& liens = *FBase->XiRelationCahierDeTexteElement();
    for (const uint32_t contenu : liens.NumerosElementsDeCahierDeTexte(ACahier, tGECDT_ContenuDeCours)) {
      TypeContenuDeCours ligne;
      FBase->XiContenuDeCours()->LireArticle(contenu, ligne);
      titres.push_back(VersUtf8(ligne.Titre));
    }
    for (const uint32_t travail : liens.NumerosElementsDeCahierDeTexte(ACahier, tGECDT_TravailAFaire)) {
      TypeTravailAFaire ligne;
      FBase->XiTravailAFaire()->LireArticle(travail, ligne);
      titres.push_back(VersUtf8(ligne.Libelle));
    }
    return titres;
  }
};

TEST_F(CahierDeTexteServeurSimule, CopieDeLaSemaine11SurLaSemaine12ParLeProxy) {
  const uint32_t source = EntreeDeTreizeHeures();
  ASSERT_NE(source, 0u);
  TXiCahierDeTexte& cahiers = *FBase->XiCahierDeTexte();
  TypeCahierDeTexte lu;
  cahiers.LireArticle(source, lu);
  const uint32_t identSource = cahiers.GetIdentDeNumero(source);
  const uint32_t identCours = FBase->XiCours()->GetIdentDeNumero(lu.NumeroCours);
  TypeDomaine semaine12;
  semaine12.Inclure(12);
  ASSERT_EQ(cahiers.NumeroCahierDeTexte(lu.NumeroCours, semaine12), 0u);
  // Its contents (the lesson's two and one taken from a progression) and
  // its two homework.
  const size_t contenus = static_cast<size_t>(
      FBase->XiRelationCahierDeTexteElement()->NumerosElementsDeCahierDeTexte(source, tGECDT_ContenuDeCours).Length());
  ASSERT_GE(contenus, 2u);
  ASSERT_EQ(FBase->XiRelationCahierDeTexteElement()->NombreElementsDeGenre(source, tGECDT_TravailAFaire), 2);
  LignesServeur();

  uint32_t copie = 0;
  Service<IServiceCahierDeTexte>()->CopierSurCoursEtDomaine(source, lu.NumeroCours, semaine12, false, true, true,
                                                            copie);
  ASSERT_NE(copie, 0u);
  const TLignes serveur = LignesServeur();
  EXPECT_EQ(Debutant(serveur, "SERVICE IServiceCahierDeTexte."),
            TLignes{"SERVICE IServiceCahierDeTexte.CopierSurCoursEtDomaine " + std::to_string(identSource) + " " +
                    std::to_string(identCours)});
  // The contents and the homework are copied by the program's own services
  // on the server: each copy is announced as a new row of its table.
  const auto creees = [&](const std::string& ATable) {
    const std::string motif = "MA:" + ATable + ":0:";
    size_t nombre = 0;
    for (const std::string& ligne : Debutant(serveur, "NOTIFICATION "))
      for (size_t i = ligne.find(motif); i != std::string::npos; i = ligne.find(motif, i + 1)) ++nombre;
    return nombre;
  };
  EXPECT_EQ(creees("CONTENUDECOURS"), contenus) << ::testing::PrintToString(serveur);
  EXPECT_EQ(creees("TRAVAILAFAIRE"), 2u) << ::testing::PrintToString(serveur);
  EXPECT_EQ(Debutant(serveur, "DOUBLE "), TLignes{}) << ::testing::PrintToString(serveur);
  EXPECT_TRUE(Notifie(serveur, &cahiers, 0, cahiers.GetIdentDeNumero(copie))) << ::testing::PrintToString(serveur);

  // The copy, back here before the reply: same course, week 12 alone, the
  // source's elements in the same order, not published as the source.
  TypeCahierDeTexte cree;
  cahiers.LireArticle(copie, cree);
  EXPECT_EQ(cree.NumeroCours, lu.NumeroCours);
  EXPECT_EQ(cree.Domaine, semaine12);
  EXPECT_EQ(bool(cree.Publie), bool(lu.Publie));
  EXPECT_EQ(cahiers.NumeroCahierDeTexte(lu.NumeroCours, semaine12), copie);
  EXPECT_EQ(Titres(copie), Titres(source));
  EXPECT_EQ(Titres(copie).size(), contenus + 2);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});

  // Once more onto the same course and week: refused, nothing changes.
  const uint32_t entrees = cahiers.NbArticles();
  uint32_t encore = 0;
  EXPECT_EQ(MessageDe([&] {
              Service<IServiceCahierDeTexte>()->CopierSurCoursEtDomaine(source, lu.NumeroCours, semaine12, true, true,
                                                                        true, encore);
            }),
            u"Cet article existe déjà");
  EXPECT_EQ(cahiers.NbArticles(), entrees);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

// What the login asks for each level, through the same list: the 6ème's
// programmes, read on the server by the program's own service.
TEST_F(CahierDeTexteServeurSimule, ProgrammesDeLaSixiemeParLeServiceDuServeur) {
  TXiNiveau& niveaux = *FBase->XiNiveau();
  TDynArray<uint32_t> numeros;
  niveaux.GetNumerosArticles(numeros);
  uint32_t sixieme = 0;
  for (const uint32_t numero : numeros) {
    Chaine libelle;
    niveaux.GetLibelleNiveau(numero, false, libelle);
    if (libelle == u"6ème") sixieme = numero;
  }
  ASSERT_NE(sixieme, 0u);
  LignesServeur();
  IPtr<IServiceDossierProgression> service;
  ServiceTrv_DossierProgression::ServiceDossierProgression(FBase->Services(), service);
  TLignes titres;
  for (const TStringMatiereProgramme& matiere : service->ListeMatieres(sixieme))
    titres.push_back(VersUtf8(matiere.TitreProgramme));
  EXPECT_EQ(titres, (TLignes{"Mathématiques, cycle 3", "Français, cycle 3"}));
  const TLignes serveur = LignesServeur();
  EXPECT_EQ(
      Debutant(serveur, "SERVICE IServiceDossierProgression."),
      TLignes{"SERVICE IServiceDossierProgression.ListeMatieres " + std::to_string(niveaux.GetIdentDeNumero(sixieme))})
      << ::testing::PrintToString(serveur);
}

}  // namespace CahierDeTexteServeurSimuleTest
