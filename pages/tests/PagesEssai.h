#pragma once
// What the page tests share: the generated school base with users of its
// login fixture logged in as a browser does (EcoleGenereeEssai.h), and
// answers compared with golden files.
//
// Golden files: pages/tests/donnees/<name>.xml, compared as parsed XML
// (element names, attributes as sets, texts trimmed, children in order; the
// answer's "Chrono" left out). With MK_REECRIRE_ATTENDUS=1 in the
// environment a comparison writes the answer into its golden file instead
// (and succeeds): read each file so written against what the page must
// answer before committing it.
//
// For example:
//   PagesEssai::TSessionEssai professeur("enseignant", Espace_Professeur);
//   ASSERT_TRUE(professeur.Connectee());
//   const PagesEssai::TReponse reponse = professeur.Page(
//       u"PageEmploiDuTemps", Onglet_EmploiDuTemps, u"<NumeroSemaine T=\"1\">11</NumeroSemaine>");
//   EXPECT_TRUE(PagesEssai::ConformeAuFichier(reponse, "PageEmploiDuTemps_Enseignant"));
//
// Main thread only.
#include <gtest/gtest.h>

#include <string>

#include "pages/tests/EcoleGenereeEssai.h"
#include "platform/DocumentXml.h"

namespace PagesEssai {

// The answer compared with pages/tests/donnees/<ANom>.xml as described
// above; the failure message lists the differences by path. With
// MK_REECRIRE_ATTENDUS=1 the file is written from the answer instead. With
// it, or with MK_ECRIRE_REQUETES=1, the request that gave the answer is
// written as <ANom>.requete.xml beside it: the account, the space, the
// function, the clock, the authentication's answer and the request, for the
// check of the same answers against the running program.
::testing::AssertionResult ConformeAuFichier(const TReponse& AReponse, const std::string& ANom);
// The same between two parsed documents (empty when they match): one line
// per difference, at most 40.
std::string DifferencesXml(const IXMLNode& AAttendu, const IXMLNode& AObtenu);
// The indented text a golden file holds for a node.
std::string XmlIndente(const IXMLNode& ARacine);

}  // namespace PagesEssai
