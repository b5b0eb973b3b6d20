// The account pages: the account frame by space, a guardian's view of his
// child's credentials, the gadget page, the upload acknowledgement, and the
// gadget user token with the first name formatted for a file.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "foundation/ChiffreurAES128.h"
#include "foundation/Cryptage.h"
#include "pages/VlmRequeteHttpCompte.h"
#include "pages/VlmRequeteHttpCompteEleve.h"
#include "pages/VlmRequeteHttpCompteGadgets.h"
#include "pages/VlmRequeteHttpConfirmationTransfertDeFichier.h"
#include "pages/tests/ConsultationEssai.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "queries/RequetesVisu_Eleve.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/reference/tests/LignesEssai.h"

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

// The token of 42 is its 16 zero-padded digits enciphered in one block; it
// deciphers back within the run, in either case, and no longer once the
// key is gone (as after a restart).
TEST(JetonGadget, ChiffreLIdentSurSeizeChiffresPourLaDureeDuLancement) {
  const Chaine jeton = VlmRequeteHttpCompteEleve::ChiffrerIdentPourUrl(42);
  ASSERT_EQ(jeton.size(), 32u);
  for (const char16_t c : jeton) EXPECT_TRUE((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F')) << VersUtf8(jeton);
  std::array<uint8_t, 16> bloc{};
  Cryptage::HexaEnBinaire(jeton, bloc.data(), 16);
  TCleJetonGadget::Chiffreur().DechiffrerPaddingMaison(bloc.data(), 16);
  EXPECT_EQ(std::string(bloc.begin(), bloc.end()), "0000000000000042");
  EXPECT_EQ(VlmRequeteHttpCompteEleve::DechiffrerIdentDeUrl(jeton), 42u);
  EXPECT_EQ(VlmRequeteHttpCompteEleve::DechiffrerIdentDeUrl(LowerCase(jeton)), 42u);
  EXPECT_EQ(VlmRequeteHttpCompteEleve::ChiffrerIdentPourUrl(42), jeton);

  TCleJetonGadget::Finaliser();
  EXPECT_THROW(VlmRequeteHttpCompteEleve::DechiffrerIdentDeUrl(jeton), EConvertError);
  EXPECT_NE(VlmRequeteHttpCompteEleve::ChiffrerIdentPourUrl(42), jeton);
}

TEST(JetonGadget, LongueurOuChiffresIncorrects) {
  for (const char16_t* jeton : {u"", u"0123456789ABCDEF0123456789ABCDE", u"0123456789ABCDEF0123456789ABCDEF0"}) {
    try {
      VlmRequeteHttpCompteEleve::DechiffrerIdentDeUrl(jeton);
      ADD_FAILURE() << VersUtf8(jeton);
    } catch (const EConvertError&) {
      ADD_FAILURE() << "conversion error for " << VersUtf8(jeton);
    } catch (const Exception& erreur) {
      EXPECT_EQ(VersUtf8(erreur.Message()), "Erreur de déchiffrement");
    }
  }
  EXPECT_THROW(VlmRequeteHttpCompteEleve::DechiffrerIdentDeUrl(u"0123456789ABCDEF0123456789ABCDEG"), EConvertError);
}

// The gadget page: its texts, the pupil's token and the file name made of
// his first name.
TEST(PageCompteGadgets, TextesJetonEtNomDuFichier) {
  TCompte e;
  const uint32_t eleve = e.Eleve(u"jean-marc", u"jm", u"Neuf9", false);
  const std::string reponse =
      e.Executer<TRequeteHttpCompteGadgets>(Espace_Eleve, eleve, "<P>" + e.Signature(Onglet_CompteGadget) + "</P>");
  const Chaine jeton = VlmRequeteHttpCompteEleve::ChiffrerIdentPourUrl(e.Base->XiEleve()->GetIdentDeNumero(eleve));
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
