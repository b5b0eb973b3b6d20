// The account pages: the account frame by space, a guardian's view of his
// child's credentials, the gadget page with the pupil's token and his first
// name formatted for a file, the upload acknowledgement.
#include <gtest/gtest.h>

#include <string>

#include "pages/VlmRequeteHttpCompte.h"
#include "pages/VlmRequeteHttpCompteEleve.h"
#include "pages/VlmRequeteHttpCompteGadgets.h"
#include "pages/VlmRequeteHttpConfirmationTransfertDeFichier.h"
#include "pages/tests/ConsultationEssai.h"
#include "platform/Conversions.h"
#include "queries/RequetesVisu_Eleve.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/reference/tests/LignesEssai.h"
#include "web/JetonGadget.h"

namespace VlmRequeteHttpCompteTest {

// A pupil with his own credential.
struct TCompte : TConsultationEssai {
  uint32_t Eleve(const char16_t* APrenom, const char16_t* ALogin, const char16_t* AMotDePasse, bool AMasquer) {
    TypeAuthentifiant authentifiant{};
    authentifiant.GenreAuthentifiant = GAut_Tarvik;
    authentifiant.GenreConnexion = GConnex_Eleves;
    authentifiant.Login.SetLogin(ALogin);
    authentifiant.MotDePasse.SetMotDePasseBrut(AMotDePasse);
    authentifiant.MasquerMDP = AMasquer;
    TypeEleve eleve;
    Base->XiEleve()->InitialiserArticle(eleve);
    eleve.Nom = ALogin;
    eleve.Prenom = APrenom;
    eleve.NumeroAuthentifiant = CreerLigne(*Base->XiAuthentifiant(), authentifiant);
    return CreerLigne(*Base->XiEleve(), eleve);
  }
  std::string CompteEleve(uint32_t AEleve) {
    return Executer<TRequeteHttpCompteEleve>(
        Espace_Parent, 0,
        "<P>" + Signature(Onglet_CompteEleve) + "<Eleve N=\"" + Ident(Base->XiEleve(), AEleve) + "\"/></P>");
  }
};

TEST(PageCompte, UnCompteParEspaceDeuxPourLesEnseignants) {
  struct Cas {
    TypeGenreEspace Espace;
    std::string Attendu;
  };
  const Cas cas[] = {
      {Espace_Professeur, "<R><Compte G=\"0\"/><Compte G=\"1\"/></R>"},
      {Espace_Parent, "<R><Compte G=\"0\"/></R>"},
      {Espace_Eleve, "<R><Compte G=\"0\"/></R>"},
      {Espace_Entreprise, "<R><Compte G=\"0\"/></R>"},
      {Espace_Academie, "<R><Compte G=\"0\"/></R>"},
      {Espace_Etablissement, "<R><Compte G=\"0\"/></R>"},
      {Mobile_Eleve, "<R/>"},
      {Espace_Commun, "<R/>"},
  };
  TConsultationEssai e;
  for (const Cas& c : cas)
    EXPECT_EQ(e.Executer<TRequeteHttpCompte>(c.Espace, 1, "<P>" + e.Signature(Onglet_Compte) + "</P>"), c.Attendu)
        << int(c.Espace);
}

// The password is left out when the school hides it; an unknown pupil gets
// nothing.
TEST(PageCompteEleve, MasqueLeMotDePasseSurDemande) {
  TCompte e;
  const uint32_t visible = e.Eleve(u"Emile", u"ezola", u"Sept7", false);
  const uint32_t cache = e.Eleve(u"Anna", u"azola", u"Huit8", true);
  EXPECT_EQ(e.CompteEleve(visible),
            "<R><Identifiant T=\"3\">EZOLA</Identifiant><MotDePasse T=\"3\">Sept7</MotDePasse></R>");
  EXPECT_EQ(e.CompteEleve(cache), "<R><Identifiant T=\"3\">AZOLA</Identifiant></R>");
  EXPECT_EQ(e.Executer<TRequeteHttpCompteEleve>(Espace_Parent, 0,
                                                "<P>" + e.Signature(Onglet_CompteEleve) + "<Eleve N=\"987654\"/></P>"),
            "<R/>");
}

TEST(ConfirmationTransfertDeFichier, RacineSeule) {
  TConsultationEssai e;
  EXPECT_EQ(e.Executer<TRequeteHttpConfirmationTransfertDeFichier>(
                Espace_Professeur, 1, "<P>" + e.Signature(Onglet_Saisie_CahierDeTextes) + "</P>"),
            "<R/>");
}

// The gadget page: its texts, the pupil's token and the file name made of
// his first name.
TEST(PageCompteGadgets, TextesJetonEtNomDuFichier) {
  TCompte e;
  const uint32_t eleve = e.Eleve(u"jean-marc", u"jm", u"Neuf9", false);
  const std::string reponse =
      e.Executer<TRequeteHttpCompteGadgets>(Espace_Eleve, eleve, "<P>" + e.Signature(Onglet_CompteGadget) + "</P>");
  const Chaine jeton = JetonGadget::ChiffrerIdentPourUrl(e.Base->XiEleve()->GetIdentDeNumero(eleve));
  EXPECT_EQ(reponse,
            "<R><TexteIntroductif T=\"3\">VIRAMEL.net propose un gadget Windows permettant d'accéder à tout moment "
            "et rapidement aux devoirs donnés par les enseignants</TexteIntroductif>"
            "<TexteDetail T=\"3\">Il est recommandé de télécharger vos gadgets depuis le poste sur lequel ils seront "
            "installés.</TexteDetail><RessourcePourUrl T=\"3\">" +
                VersUtf8(jeton) +
                "</RessourcePourUrl><Gadget L=\"CahierDeTexte_jean-marc.gadget\"><LibelleLien T=\"3\">Télécharger et "
                "installer le gadget Cahier de textes</LibelleLien></Gadget></R>");
}

TEST(PrenomPourFichier, CasseEtCoupure) {
  struct Cas {
    const char16_t* Prenom;
    const char* Attendu;
  };
  const Cas cas[] = {
      {u"jean-marc", "jean-marc"},       {u"JEAN-MARC", "Jean-Marc"},  {u"Marie Claire", "Marie"},
      {u"Le Roy", "Le roy"},             {u"ÉLODIE", "Élodie"},        {u"", ""},
      {u"Ann Sophie-Laure", "Ann"},      {u"Jo Ann", "Jo ann"},         {u"Jean Paul", "Jean"},
  };
  TCompte e;
  int32_t rang = 0;
  for (const Cas& c : cas) {
    const Chaine login = u"prenom" + IntToStr(++rang);
    const uint32_t eleve = e.Eleve(c.Prenom, login.c_str(), u"X", false);
    EXPECT_EQ(VersUtf8(e.Base->RequetesVisuEleve()->PrenomPourFichier(eleve)), c.Attendu) << VersUtf8(c.Prenom);
  }
  EXPECT_EQ(e.Base->RequetesVisuEleve()->PrenomPourFichier(987654), u"");
}

}  // namespace VlmRequeteHttpCompteTest
