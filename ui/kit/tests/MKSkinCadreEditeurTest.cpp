#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Format.h"
#include "platform/OuvertureAdresses.h"
#include "ui/kit/BoiteDeDialogue.h"
#include "ui/kit/Fiche.h"
#include "ui/kit/MKSkinCadreEditeur.h"
#include "ui/kit/RessourcesKit.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinScrollBar.h"
#include "ui/kit/tests/KitEssai.h"

namespace MKSkinCadreEditeurTest {

namespace S = SimulationSaisie;

// A help text: a bold word, accents in code page 1252 and in "\u".
const char* const kRTFAide =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue255;}"
    "\\f0\\fs20 Le port est {\\b d\\'e9j\\'e0 pris} par un autre programme.\\par "
    "Choisissez-en un autre \\u233? l'aide du bouton.\\par}";

std::string RTFLong(int32_t ALignes) {
  std::string rtf = "{\\rtf1 ";
  for (int32_t i = 0; i < ALignes; ++i) rtf += "Ligne " + std::to_string(i) + "\\par ";
  return rtf + "}";
}

class CadreEditeur : public KitEssai::TEssaiFenetres {
 protected:
  KitEssai::ProgrammeKit Programme;
};

TEST_F(CadreEditeur, LaPageEstLaTailleDuCadreEnTwips) {
  TMKSkinCadreEditeur cadre(nullptr);
  EXPECT_EQ(cadre.Width(), 422);
  EXPECT_EQ(cadre.Height(), 288);
  EXPECT_EQ(cadre.LargeurPageTwips(), 6330);
  EXPECT_EQ(cadre.HauteurPageTwips(), 4320);
  EXPECT_EQ(cadre.Header().PageWidth, 6330);
  EXPECT_EQ(cadre.Header().PageHeight, 4320);
  EXPECT_EQ(cadre.Mode(), MKMVisualisation);
  EXPECT_EQ(cadre.TypeEditeur(), MKAucun);
  EXPECT_EQ(cadre.FichierRTF(), u"");
  EXPECT_EQ(cadre.Editeur()->Width(), 422);
  EXPECT_FALSE(cadre.ScrollBarVert()->Visible());
  cadre.SetBounds(0, 0, 96, 48);
  EXPECT_EQ(cadre.LargeurPageTwips(), 1440);
  EXPECT_EQ(cadre.HauteurPageTwips(), 720);
}

TEST_F(CadreEditeur, UnTexteRTFMontreSonGrasEtSesAccents) {
  TMKSkinCadreEditeur cadre(nullptr);
  cadre.SetRTFText(kRTFAide);
  EXPECT_EQ(cadre.TexteAffiche(),
            u"Le port est déjà pris par un autre programme.\nChoisissez-en un autre é l'aide du bouton.");
  EXPECT_EQ(cadre.TexteGrasAffiche(), u"déjà pris");
  // The bytes given come back as they were.
  EXPECT_EQ(cadre.RTFText(), kRTFAide);
  EXPECT_TRUE(Programme.Journaux.Evenements().empty());
}

TEST_F(CadreEditeur, UnTexteIllisibleNeMontreRienEtSeJournalise) {
  TMKSkinCadreEditeur cadre(nullptr);
  cadre.SetRTFText(kRTFAide);
  const std::string coupe = std::string(kRTFAide).substr(0, 60);
  cadre.SetRTFText(coupe);
  EXPECT_EQ(cadre.TexteAffiche(), u"");
  EXPECT_EQ(cadre.RTFText(), coupe);
  ASSERT_EQ(Programme.Journaux.Evenements().size(), 1u);
  EXPECT_EQ(Programme.Journaux.Evenements()[0].Description,
            Format(LoadResString(rsRTFIllisible), {LoadResString(rsRTFTronque), 60}));
}

TEST_F(CadreEditeur, UnDocumentPlusHautMontreLesDeuxBarresQuiSuiventLEditeur) {
  TMKSkinCadreEditeur cadre(nullptr);
  cadre.SetRTFText(RTFLong(3));
  EXPECT_FALSE(cadre.ScrollBarVert()->Visible());
  EXPECT_FALSE(cadre.ScrollBarHor()->Visible());
  cadre.SetRTFText(RTFLong(200));
  ASSERT_GT(cadre.HauteurDocument(), cadre.Height());
  TMKbsSkinScrollBar& vert = *cadre.ScrollBarVert();
  EXPECT_TRUE(vert.Visible());
  EXPECT_TRUE(cadre.ScrollBarHor()->Visible());
  EXPECT_EQ(cadre.Editeur()->Width(), 422 - 18);
  EXPECT_EQ(cadre.Editeur()->Height(), 288 - 18);
  EXPECT_EQ(vert.Left(), 422 - 18);
  EXPECT_EQ(vert.Height(), 288 - 18);
  EXPECT_EQ(cadre.ScrollBarHor()->Top(), 288 - 18);
  EXPECT_EQ(cadre.ScrollBarHor()->Width(), 422 - 18);
  const int32_t page = static_cast<int32_t>(std::lround(270.0 * 288 / cadre.HauteurDocument()));
  EXPECT_EQ(vert.PageSize(), page);
  EXPECT_EQ(vert.Max(), cadre.HauteurDocument() + page - (288 - 18));
  EXPECT_EQ(vert.LargeChange(), 4320);
  // The bar scrolls the editor...
  vert.SetPosition(40);
  EXPECT_EQ(cadre.DecalageVertical(), 40);
  // ... and the editor the bar, which does not scroll it again.
  cadre.SetDecalageVertical(75);
  EXPECT_EQ(vert.Position(), 75);
  EXPECT_EQ(cadre.DecalageVertical(), 75);
  // Back to a short text: no bar.
  cadre.SetRTFText(RTFLong(2));
  cadre.SetBounds(0, 0, 300, 200);
  EXPECT_FALSE(vert.Visible());
  EXPECT_EQ(cadre.Editeur()->Width(), 300);
}

TEST_F(CadreEditeur, LaVisualisationNePrendRienLaConceptionEcrit) {
  TCustomForm fiche(nullptr);
  fiche.SetBounds(0, 0, 500, 400);
  auto* cadre = new TMKSkinCadreEditeur(&fiche);
  cadre->SetParent(&fiche);
  cadre->SetRTFText("{\\rtf1 Texte}");
  fiche.SetVisible(true);
  EXPECT_TRUE(cadre->EditeurEnLecture());
  EXPECT_FALSE(cadre->CurseurVisible());
  S::CliquerAuPoint(*cadre->Editeur(), 5, 5);
  S::Touche(*cadre->Editeur(), 'X', {}, u"X");
  EXPECT_EQ(cadre->TexteAffiche(), u"Texte");
  cadre->SetMode(MKMConception);
  EXPECT_FALSE(cadre->EditeurEnLecture());
  EXPECT_TRUE(cadre->CurseurVisible());
  S::CliquerAuPoint(*cadre->Editeur(), 1, 5);
  S::Touche(*cadre->Editeur(), 0x01000010, {});  // Home
  S::Touche(*cadre->Editeur(), 'X', {}, u"X");
  EXPECT_EQ(cadre->TexteAffiche(), u"XTexte");
  cadre->SetMode(MKMVisualisation);
  EXPECT_TRUE(cadre->EditeurEnLecture());
}

TEST_F(CadreEditeur, UnFichierAbsentVideLeNomEtGardeLeTexte) {
  TMKSkinCadreEditeur cadre(nullptr);
  cadre.SetRTFText("{\\rtf1 Avant}");
  cadre.SetFichierRTF(u"Absent");
  EXPECT_EQ(cadre.FichierRTF(), u"");
  EXPECT_EQ(cadre.TexteAffiche(), u"Avant");
  Programme.Ecrire("SourcesRTF/PortPris.rtf", kRTFAide);
  cadre.SetFichierRTF(u"PortPris");
  EXPECT_EQ(cadre.FichierRTF(), u"PortPris");
  EXPECT_EQ(cadre.TexteGrasAffiche(), u"déjà pris");
  EXPECT_EQ(cadre.RTFText(), kRTFAide);
  cadre.SetFichierRTF(u"");
  EXPECT_EQ(cadre.FichierRTF(), u"");
}

TEST_F(CadreEditeur, LaPageDonneSaTailleAuCadreOuASaBoite) {
  TMKSkinCadreEditeur seul(nullptr);
  TMKEnTetePage entete = seul.Header();
  entete.PageWidth = 4500;
  entete.PageHeight = 1500;
  seul.SetTypeEditeur(MKAide);
  // Not in a box: the frame alone, even for a box kind.
  seul.SetHeader(entete);
  EXPECT_EQ(seul.Width(), 300);
  EXPECT_EQ(seul.Height(), 100);
  TMKCustomBoiteDeDialogue boite(nullptr, TMKBDBoutons{MKBFermer}, nullptr, nullptr, &ClasseMKSkinCadreEditeur,
                                 u"Aide");
  auto* cadre = dynamic_cast<TMKSkinCadreEditeur*>(boite.Cadre());
  ASSERT_NE(cadre, nullptr);
  cadre->SetTypeEditeur(MKAide);
  cadre->SetHeader(entete);
  EXPECT_EQ(boite.ClientWidth(), 300);
  EXPECT_EQ(boite.ClientHeight(), 100);
  EXPECT_EQ(cadre->Width(), 300);
  EXPECT_EQ(cadre->Height(), 100);
}

TEST_F(CadreEditeur, SeulUnLienHttpSOuvre) {
  std::vector<std::string> ouverts;
  FixerOuvreurAdresses([&](const std::string& AUrl) {
    ouverts.push_back(AUrl);
    return true;
  });
  TCustomForm fiche(nullptr);
  fiche.SetBounds(0, 0, 500, 400);
  auto* cadre = new TMKSkinCadreEditeur(&fiche);
  cadre->SetParent(&fiche);
  cadre->SetRTFText(
      "{\\rtf1{\\field{\\*\\fldinst{HYPERLINK \"http://www.exemple.fr/\"}}{\\fldrslt WWWWWWWWWW}}\\par"
      "{\\field{\\*\\fldinst{HYPERLINK \"mailto:a@b.fr\"}}{\\fldrslt WWWWWWWWWW}}\\par}");
  fiche.SetVisible(true);
  S::CliquerAuPoint(*cadre->Editeur(), 10, 6);
  const int32_t ligne = cadre->HauteurDocument() / 2;
  S::CliquerAuPoint(*cadre->Editeur(), 10, ligne + 6);
  EXPECT_EQ(ouverts, (std::vector<std::string>{"http://www.exemple.fr/"}));
  FixerOuvreurAdresses(nullptr);
}

}  // namespace MKSkinCadreEditeurTest
