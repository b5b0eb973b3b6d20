// The lesson-book pages over the generated base's fixture week, through the
// page-call harness, compared with their golden answers: the pupil's
// lesson book of the week, the homework load of the support group's lesson,
// the teacher's progressions without and with a course, and the texts of
// progression elements.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "pages/tests/PagesEssai.h"
#include "platform/Conversions.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/lesson-book/TableTrv_RelationCahierDeTexteElement.h"

namespace CahierDeTextesPagesTest {

// The ident of the first course content titled so, 0 when none.
uint32_t IdentContenu(ChaineVue ATitre) {
  PagesEssai::TBaseEssaiCourante courante;
  TXiContenuDeCours& contenus = *PagesEssai::Base().XiContenuDeCours();
  for (const uint32_t numero : contenus) {
    const TypeContenuDeCours* contenu = RecordSiExiste(contenus, numero);
    if (contenu != nullptr && contenu->Titre == ATitre) return contenu->Ident;
  }
  return 0;
}

// The ident of the course of the entry holding the content titled so.
uint32_t IdentCoursDuContenu(ChaineVue ATitre) {
  PagesEssai::TBaseEssaiCourante courante;
  TBaseXiVlm& base = PagesEssai::Base();
  TXiContenuDeCours& contenus = *base.XiContenuDeCours();
  for (const uint32_t numero : contenus) {
    const TypeContenuDeCours* contenu = RecordSiExiste(contenus, numero);
    if (contenu == nullptr || contenu->Titre != ATitre) continue;
    const uint32_t cahier =
        base.XiRelationCahierDeTexteElement()->NumeroCahierDeTexteDElement(numero, tGECDT_ContenuDeCours);
    return base.XiCours()->GetIdentDeNumero(base.XiCahierDeTexte()->NumeroCoursDeCahierDeTexte(cahier));
  }
  return 0;
}

Chaine N(uint32_t AIdent) { return u"N=\"" + UIntToStr(AIdent) + u"\""; }

// The texts of the "ChargeTAF" elements as the answer's text carries them,
// in order, their entities read back: the bytes of the homework-load
// fragments, which the parsed answer no longer tells (a parser reads a CR LF
// as a LF).
std::vector<std::string> FragmentsBruts(const std::string& ATexte) {
  static const std::map<std::string, std::string> entites = {
      {"lt", "<"}, {"gt", ">"}, {"amp", "&"}, {"quot", "\""}, {"apos", "'"},
      {"#13", "\r"}, {"#xD", "\r"}, {"#10", "\n"}, {"#xA", "\n"}};
  std::vector<std::string> fragments;
  for (size_t debut = ATexte.find("<ChargeTAF"); debut != std::string::npos;
       debut = ATexte.find("<ChargeTAF", debut + 1)) {
    const size_t contenu = ATexte.find('>', debut) + 1;
    const size_t fin = ATexte.find("</ChargeTAF>", contenu);
    if (contenu == 0 || fin == std::string::npos) break;
    std::string brut;
    for (size_t i = contenu; i < fin; ++i) {
      const size_t pointVirgule = ATexte[i] == '&' ? ATexte.find(';', i) : std::string::npos;
      const auto entite = pointVirgule < fin ? entites.find(ATexte.substr(i + 1, pointVirgule - i - 1)) : entites.end();
      if (entite == entites.end()) {
        brut += ATexte[i];
        continue;
      }
      brut += entite->second;
      i = pointVirgule;
    }
    fragments.push_back(brut);
  }
  return fragments;
}

const Chaine cBooleensSansCours =
    u"<AvecMatiereNiveau T=\"2\">true</AvecMatiereNiveau><ProgressionsDeCours T=\"2\">false</ProgressionsDeCours>";

TEST(CahierDeTextesPages, PageCahierDeTexteDeLEleve) {
  PagesEssai::TSessionEssai eleve("eleve", Espace_Eleve);
  ASSERT_TRUE(eleve.Connectee());
  const PagesEssai::TReponse reponse =
      eleve.Page(u"PageCahierDeTexte", Onglet_CahierDeTexte,
                 u"<DateDebut T=\"7\">10/11/2025</DateDebut><DateFin T=\"7\">16/11/2025</DateFin>");
  EXPECT_TRUE(PagesEssai::ConformeAuFichier(reponse, "PageCahierDeTexte_Eleve"));
}

TEST(CahierDeTextesPages, ChargeDeTravailDuGroupeDeDeuxClasses) {
  const uint32_t cours = IdentCoursDuContenu(u"Conjugaison");
  ASSERT_NE(cours, 0u);
  PagesEssai::TSessionEssai professeur("enseignant", Espace_Professeur);
  ASSERT_TRUE(professeur.Connectee());
  const PagesEssai::TReponse reponse = professeur.Page(
      u"ChargeDeTravail", Onglet_Saisie_CahierDeTextes, u"<Cours " + N(cours) + u"/><Date T=\"7\">14/11/2025</Date>");
  EXPECT_TRUE(PagesEssai::ConformeAuFichier(reponse, "ChargeDeTravail"));
  // Byte for byte: the golden text, every line break a CR LF.
  const std::vector<std::string> bruts = FragmentsBruts(VersUtf8(reponse.Texte));
  const std::vector<IXMLNode> charges = reponse.Racine().SelectionnerNoeuds(u"ListeClasses/Classe/ChargeTAF");
  ASSERT_EQ(bruts.size(), charges.size());
  ASSERT_EQ(bruts.size(), 2u);
  for (size_t i = 0; i < bruts.size(); ++i) {
    std::string attendu;
    for (const char c : VersUtf8(charges[i].Texte())) attendu += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(bruts[i], attendu) << i;
  }
  EXPECT_NE(bruts[0].find("\r\n</td>"), std::string::npos);
}

TEST(CahierDeTextesPages, ListeCDTProgressionsSansCours) {
  PagesEssai::TSessionEssai professeur("enseignant", Espace_Professeur);
  ASSERT_TRUE(professeur.Connectee());
  const PagesEssai::TReponse reponse =
      professeur.Page(u"ListeCDTProgressions", Onglet_CahierDeTexte_Progression, cBooleensSansCours);
  EXPECT_TRUE(PagesEssai::ConformeAuFichier(reponse, "ListeCDTProgressions_SansCours"));
}

TEST(CahierDeTextesPages, ListeCDTProgressionsDuCours) {
  const uint32_t cours = IdentCoursDuContenu(u"La fable");
  ASSERT_NE(cours, 0u);
  PagesEssai::TSessionEssai professeur("enseignant", Espace_Professeur);
  ASSERT_TRUE(professeur.Connectee());
  const PagesEssai::TReponse reponse = professeur.Page(
      u"ListeCDTProgressions", Onglet_Saisie_CahierDeTextes,
      u"<AvecMatiereNiveau T=\"2\">false</AvecMatiereNiveau><ProgressionsDeCours T=\"2\">true</ProgressionsDeCours>"
      u"<Cours " + N(cours) + u"/><NumeroSemaine T=\"1\">11</NumeroSemaine>");
  EXPECT_TRUE(PagesEssai::ConformeAuFichier(reponse, "ListeCDTProgressions_Cours"));
}

TEST(CahierDeTextesPages, ListeContenuTAFsEtContenus) {
  const uint32_t contenu = IdentContenu(u"Le corbeau et le renard");
  const uint32_t autre = IdentContenu(u"Conjugaison");
  ASSERT_NE(contenu, 0u);
  PagesEssai::TSessionEssai professeur("enseignant", Espace_Professeur);
  ASSERT_TRUE(professeur.Connectee());
  // The progression's content, then a content that is in no progression.
  const PagesEssai::TReponse reponse =
      professeur.Page(u"ListeContenuTAFsEtContenus", Onglet_Saisie_CahierDeTextes,
                      u"<ElementCDT G=\"37\" " + N(contenu) + u"/><ElementCDT G=\"37\" " + N(autre) + u"/>");
  EXPECT_TRUE(PagesEssai::ConformeAuFichier(reponse, "ListeContenuTAFsEtContenus"));
}

}  // namespace CahierDeTextesPagesTest
