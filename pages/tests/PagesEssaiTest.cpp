// The page tests' harness: the generated base with its fixture week, the
// login of the fixture's users through the user side of a session, the
// request check on a pupil naming another pupil, and the comparison of an
// answer with a golden file.
#include "pages/tests/PagesEssai.h"

#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiVlm.h"
#include "datacore/ListeNetBases.h"
#include "domain/VlmEleve.h"
#include "foundation/BaseCourante.h"
#include "platform/Conversions.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "web/GestionnaireRequetesHttp.h"

namespace PagesEssaiTest {

namespace {

IXMLNode Racine(const Chaine& AXml) {
  const IXMLDocument document = TDocumentXml::Creer();
  document.ChargerXml(AXml);
  return document.ElementDocument();
}

// The row number (ident in clear) written in N as the request check reads it.
Chaine Membre(uint32_t AIdent) { return u"<Membre N=\"" + UIntToStr(AIdent) + u"\" G=\"4\"/>"; }

}  // namespace

// Each user of the login fixture that the pages serve logs in to his space.
TEST(PagesEssai, LesComptesDuJeuDEssaiSeConnectent) {
  const struct {
    const char* Cas;
    TypeGenreEspace Espace;
  } cas[] = {{"enseignant", Espace_Professeur}, {"enseignant", Mobile_Professeur}, {"eleve", Espace_Eleve},
             {"parent", Espace_Parent},         {"personnel", Espace_Etablissement}};
  for (const auto& c : cas) {
    PagesEssai::TSessionEssai session(c.Cas, c.Espace);
    EXPECT_TRUE(session.Connectee()) << c.Cas << " " << static_cast<int>(c.Espace) << "\n"
                                     << VersUtf8(session.Authentification().Texte);
    EXPECT_NE(session.Utilisateur(), 0u) << c.Cas;
  }
  PagesEssai::TSessionEssai inconnu("personne", Espace_Eleve);
  EXPECT_FALSE(inconnu.Connectee());
}

// The fixture week stands in the base: the support group with pupils of two
// classes, the holiday of the week and the Christmas holidays.
TEST(PagesEssai, LaSemaineDEssaiEstDansLaBase) {
  PagesEssai::TBaseEssaiCourante courante;
  TBaseXiVlm& base = PagesEssai::Base();
  EXPECT_NE(PagesEssai::NumeroClasse(u"6A"), 0u);
  EXPECT_NE(PagesEssai::NumeroGroupe(u"6A-6B Soutien"), 0u);
  EXPECT_NE(PagesEssai::NumeroGroupe(u"6A Atelier"), 0u);
  EXPECT_TRUE(base.XiJourFerie()->EstJourFerie(EncodeDate(2025, 11, 11)));
  EXPECT_TRUE(base.XiJourFerie()->EstJourFerie(EncodeDate(2025, 12, 24)));
  EXPECT_FALSE(base.XiJourFerie()->EstJourFerie(EncodeDate(2025, 11, 12)));
  EXPECT_EQ(Now(), PagesEssai::InstantEssai());
}

// A pupil may name himself, never another pupil: the request check of the
// registry refuses the request before any page runs.
// The base stands as the program holds the base it serves: loaded in the
// list of open bases, so that ESSAI.PROF (the first teacher row) is a
// teacher of his own, not the base's built-in one; the list is given back
// afterwards, nested guards included.
TEST(PagesEssai, LaBaseEstChargeeCommeDansLeProgramme) {
  PagesEssai::TSessionEssai session("enseignant", Espace_Professeur);
  ASSERT_TRUE(session.Connectee());
  const uint32_t professeur = session.Utilisateur();
  EXPECT_EQ(professeur, 1u);
  EXPECT_FALSE(ListeNetBases::NetBaseAssignee(0));
  {
    PagesEssai::TBaseEssaiCourante courante;
    EXPECT_EQ(Stockage::BaseCourante, 0);
    EXPECT_TRUE(ListeNetBases::NetBaseChargee(0));
    EXPECT_EQ(ListeNetBases::BaseXi(0), &PagesEssai::Base());
    {
      PagesEssai::TBaseEssaiCourante imbriquee;
      EXPECT_TRUE(ListeNetBases::NetBaseChargee(0));
    }
    EXPECT_TRUE(ListeNetBases::NetBaseChargee(0));
    const VlmEleve::TGardeProfesseurCourant garde(professeur, true);
    EXPECT_FALSE(VlmEleve::ProfesseurCourantEstProfesseurParDefaut());
    EXPECT_TRUE(VlmEleve::ExisteProfesseurCourantParticulier());
  }
  EXPECT_FALSE(ListeNetBases::NetBaseAssignee(0));
  EXPECT_EQ(ListeNetBases::BaseXi(0), nullptr);
}

TEST(PagesEssai, UnEleveNePeutNommerUnAutreEleve) {
  PagesEssai::TSessionEssai eleve("eleve", Espace_Eleve);
  ASSERT_TRUE(eleve.Connectee());
  const uint32_t lui = eleve.Utilisateur();
  uint32_t autre = 0;
  {
    PagesEssai::TBaseEssaiCourante courante;
    TXiEleve& eleves = *PagesEssai::Base().XiEleve();
    for (uint32_t numero = 1; numero <= eleves.PlusGrandNumero() && autre == 0; ++numero)
      if (numero != lui && eleves.ArticleExiste(numero)) autre = numero;
    ASSERT_NE(autre, 0u);
    const auto autorisee = [&](uint32_t AEleve) {
      const IXMLNode requete = Racine(u"<PageEmploiDuTemps><_Signature_><Onglet G=\"16\"/></_Signature_>" +
                                      Membre(PagesEssai::IdentEleve(AEleve)) + u"</PageEmploiDuTemps>");
      return PagesEssai::Registre().RequeteAutorisee(u"PageEmploiDuTemps", requete, true, Espace_Eleve, lui);
    };
    EXPECT_TRUE(autorisee(lui));
    EXPECT_FALSE(autorisee(autre));
  }
  const PagesEssai::TReponse refus = eleve.Page(u"PageEmploiDuTemps", 16, Membre(PagesEssai::IdentEleve(autre)));
  EXPECT_TRUE(refus.Refusee()) << VersUtf8(refus.Texte);
}

// Parsed XML: attributes as sets, texts trimmed, children in order; each
// difference is named by its path.
TEST(PagesEssai, ComparaisonXml) {
  const Chaine reference = u"<R><A N=\"1\" G=\"2\">x</A><B/></R>";
  const struct {
    const char16_t* Obtenu;
    const char* Difference;  // empty when the two match
  } cas[] = {
      {u"<R><A G=\"2\" N=\"1\">x</A><B/></R>", ""},
      {u"<R>\n  <A N=\"1\" G=\"2\">  x\n</A>\n  <B/>\n</R>", ""},
      {u"<R><A N=\"1\" G=\"3\">x</A><B/></R>", "/R/A[1]/@G: attendu \"2\", obtenu \"3\""},
      {u"<R><A N=\"1\">x</A><B/></R>", "/R/A[1]/@G: attendu \"2\", absent"},
      {u"<R><A N=\"1\" G=\"2\" L=\"z\">x</A><B/></R>", "/R/A[1]/@L: en trop"},
      {u"<R><A N=\"1\" G=\"2\">y</A><B/></R>", "/R/A[1]/text(): attendu \"x\", obtenu \"y\""},
      {u"<R><A N=\"1\" G=\"2\">x</A></R>", "/R: enfant 2 attendu, absent"},
      {u"<R><A N=\"1\" G=\"2\">x</A><B/><C/></R>", "/R: enfant 3 en trop"},
      {u"<R><B/><A N=\"1\" G=\"2\">x</A></R>", "/R/B[1]: attendu <A>, obtenu <B>"},
  };
  for (const auto& c : cas) {
    const std::string differences = PagesEssai::DifferencesXml(Racine(reference), Racine(c.Obtenu));
    if (std::string(c.Difference).empty())
      EXPECT_EQ(differences, "") << VersUtf8(c.Obtenu);
    else
      EXPECT_NE(differences.find(c.Difference), std::string::npos) << VersUtf8(c.Obtenu) << "\n" << differences;
  }
}

// What a golden file holds reads back as the answer it was written from,
// markup characters and line breaks of texts and attributes included.
TEST(PagesEssai, LeFichierAttenduSeRelitCommeLaReponse) {
  const IXMLNode reponse = Racine(
      u"<PReponse><C T=\"3\">&lt;div class=\"Espace\"&gt;a &amp;nbsp;-&amp;nbsp;&lt;br/&gt;&#13;\nb</C>"
      u"<D L=\"l'a &quot;b&quot; &lt;c&gt;&#10;d\" N=\"7\"/><E><F/></E></PReponse>");
  const std::string texte = PagesEssai::XmlIndente(reponse);
  EXPECT_NE(texte.find("  <E>\n    <F/>\n  </E>\n"), std::string::npos) << texte;
  const IXMLDocument relu = TDocumentXml::Creer();
  relu.ChargerOctets(texte);
  EXPECT_EQ(PagesEssai::DifferencesXml(reponse, relu.ElementDocument()), "") << texte;
  Chaine c = relu.ElementDocument().SelectionnerNoeud(u"C").Texte();
  EXPECT_EQ(VersUtf8(c), "<div class=\"Espace\">a &nbsp;-&nbsp;<br/>\r\nb");
}

}  // namespace PagesEssaiTest
