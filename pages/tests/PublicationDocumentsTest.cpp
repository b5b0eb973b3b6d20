// A family never reads a report card, a mark statement or a council report
// the school keeps back, whatever it asks: the generated base's fixture
// keeps trimesters 2 and 3 back (their publication dates, 16/03/26 and
// 06/07/26, passed or not), publishes trimester 1. The pupil, his guardian
// and the mobile pupil ask each document by the period's ident, with both
// choices that name a period, on days before and after its date, and with
// a class that is not the pupil's. The
// teacher still reads them, and trimester 1 is served to all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/tests/DocumentsEleveEssai.h"
#include "pages/tests/PagesEssai.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"

namespace PublicationDocumentsTest {

using DocumentsEleveEssai::ElevesEssai;
using DocumentsEleveEssai::IdentTrimestre;
using DocumentsEleveEssai::Parametres;
using DocumentsEleveEssai::TEleves;
using PagesEssai::TReponse;
using PagesEssai::TSessionEssai;

struct TDocument {
  const char16_t* Fonction;
  uint32_t Onglet;
  const char* MessageRetenu;
};
const TDocument kDocuments[] = {
    {u"PageBulletins", Onglet_Bulletin, "Aucun bulletin n'est publié pour cet élève"},
    {u"PageReleve", Onglet_Releve, "Aucun relevé de notes n'est publié pour cet élève"},
    {u"PageConseilDeClasse", Onglet_ConseilDeClasse,
     "Aucun compte rendu de conseil de classe n'est publié pour cet élève"},
};

// One of the three documents asked by a session of a family for the pupil.
TReponse Demander(TSessionEssai& ASession, const TDocument& ADocument, uint32_t AEleve, const Chaine& AContenu) {
  if (ASession.Espace() == Espace_Parent)
    return DocumentsEleveEssai::PageParent(ASession, ADocument.Fonction, ADocument.Onglet, AEleve, AContenu);
  return ASession.Page(ADocument.Fonction, ADocument.Onglet, AContenu);
}

// Nothing of the document: no class, no line, no average, only the message
// (or nothing at all, when the request check refuses the request).
void VerifierRetenu(const TReponse& AReponse, const TDocument& ADocument) {
  if (AReponse.Refusee()) return;
  ASSERT_TRUE(AReponse.Racine()) << VersUtf8(AReponse.Texte);
  EXPECT_EQ(AReponse.Valeurs(u"Message"), (std::vector<std::string>{ADocument.MessageRetenu}));
  for (const char16_t* chemin : {u"Classe", u"ListeServices", u"ListeAppreciations", u"ListeMentions",
                                 u"ListeOrientations", u"General", u"//Moyenne", u"//Service"})
    EXPECT_TRUE(AReponse.Valeurs(chemin).empty()) << VersUtf8(chemin) << " : " << VersUtf8(AReponse.Texte);
}

TEST(PublicationDocuments, UnePeriodeRetenueNEstServieAAucuneFamille) {
  const TEleves e = ElevesEssai();
  const Chaine autreClasse =
      u"<Classe N=\"" + UIntToStr(PagesEssai::IdentClasse(PagesEssai::NumeroClasse(u"3A"))) + u"\" G=\"1\"/>";
  struct TCompte {
    const char* Cas;
    TypeGenreEspace Espace;
  };
  const TCompte comptes[] = {{"eleve", Espace_Eleve}, {"parent", Espace_Parent}, {"eleve", Mobile_Eleve}};
  // The day after the second trimester's date, and the year's last day.
  const TDateTime instants[] = {EncodeDate(2026, 3, 17) + EncodeTime(10, 0, 0, 0),
                                EncodeDate(2026, 7, 3) + EncodeTime(10, 0, 0, 0)};
  for (const TCompte& compte : comptes) {
    TSessionEssai session(compte.Cas, compte.Espace);
    ASSERT_TRUE(session.Connectee()) << compte.Cas;
    for (const TDateTime instant : instants) {
      session.Instant = instant;
      for (const TDocument& document : kDocuments) {
        // The mobile spaces offer the mark statement only.
        if (compte.Espace == Mobile_Eleve && document.Onglet != Onglet_Releve) continue;
        for (const TypeGenrePeriodeNotation trimestre : {pnTrimestre2, pnTrimestre3})
          for (const uint32_t choix : {2u, 4u})
            for (const Chaine& classe : {Chaine(), autreClasse}) {
              SCOPED_TRACE(std::string(compte.Cas) + " " + std::to_string(compte.Espace) + " " +
                           VersUtf8(document.Fonction) + " T" + std::to_string(trimestre + 1) + " choix " +
                           std::to_string(choix) + (classe.empty() ? "" : " avec classe") + " le " +
                           VersUtf8(FormatDateTime(u"dd/mm/yy", instant)));
              VerifierRetenu(
                  Demander(session, document, e.Eleve, Parametres(e.Eleve, IdentTrimestre(trimestre), choix) + classe),
                  document);
            }
      }
    }
  }
}

// What the school publishes is served: trimester 1 to the pupil and his
// guardian, trimester 2 once published and its date passed; the teacher
// reads the documents of trimester 2 kept back.
TEST(PublicationDocuments, CeQuiEstPublieResteServi) {
  const TEleves e = ElevesEssai();
  TSessionEssai eleve("eleve", Espace_Eleve);
  TSessionEssai parent("parent", Espace_Parent);
  TSessionEssai professeur("enseignant", Espace_Professeur);
  ASSERT_TRUE(eleve.Connectee() && parent.Connectee() && professeur.Connectee());
  for (const TDocument& document : kDocuments) {
    SCOPED_TRACE(VersUtf8(document.Fonction));
    const Chaine t1 = Parametres(e.Eleve, IdentTrimestre(pnTrimestre1), 4);
    for (TSessionEssai* session : {&eleve, &parent}) {
      const TReponse reponse = Demander(*session, document, e.Eleve, t1);
      EXPECT_TRUE(reponse.Valeurs(u"Message").empty()) << VersUtf8(reponse.Texte);
      EXPECT_EQ(reponse.Valeurs(u"ListeServices").size(), 1u);
    }
    // The council page is the families' only.
    if (document.Onglet != Onglet_ConseilDeClasse) {
      const TReponse retenu =
          professeur.Page(document.Fonction, document.Onglet, Parametres(e.Eleve, IdentTrimestre(pnTrimestre2), 4));
      EXPECT_TRUE(retenu.Valeurs(u"Message").empty()) << VersUtf8(retenu.Texte);
      EXPECT_EQ(retenu.Valeurs(u"ListeServices").size(), 1u);
    }
  }
  const DocumentsEleveEssai::TPublicationEssai publication(pnTrimestre2);
  eleve.Instant = EncodeDate(2026, 3, 17) + EncodeTime(10, 0, 0, 0);
  for (const TDocument& document : kDocuments) {
    const TReponse reponse =
        Demander(eleve, document, e.Eleve, Parametres(e.Eleve, IdentTrimestre(pnTrimestre2), 4));
    EXPECT_TRUE(reponse.Valeurs(u"Message").empty()) << VersUtf8(reponse.Texte);
    EXPECT_EQ(reponse.Valeurs(u"ListeServices").size(), 1u) << VersUtf8(document.Fonction);
  }
}

}  // namespace PublicationDocumentsTest
