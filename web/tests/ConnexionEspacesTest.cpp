// The login through the session table, in-process, as a browser makes it:
// the frames, the order numbers and the ciphers of the wire around the real
// user side of the sessions, over the small school of the login.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "http/BlackListServeurHttp.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"
#include "shell/OptionsProduits.h"
#include "tables/reference/TableTrv_Professeur.h"
#include "web/AnalyseRequeteXML.h"
#include "web/CryptageInternet.h"
#include "web/SessionUtilisateurXMLVlm.h"
#include "web/TypeHttpErreurRequete.h"
#include "web/tests/EcoleConnexionEssai.h"

namespace ConnexionEspacesTest {

namespace {

std::string U8(ChaineVue ATexte) { return VersUtf8(ATexte); }

class TClient : public IClientSessionXML {
 public:
  Chaine AdresseIP() override { return u"10.0.0.7"; }
  void SignalerEvenement(typeEvenementAccesSurSite AEvenement) override { Evenements.push_back(AEvenement); }
  std::vector<typeEvenementAccesSurSite> Evenements;
};

// One browser over the table: its session, its last order number and, once
// logged in, its session key.
struct TNavigateur {
  Objet_AnalyseRequeteXML& Table;
  uint32_t Session = 0;
  uint32_t Ordre = 0;
  Chaine Cle;
  TypeHttpErreurRequete Erreur = HttpErreurRequete_Aucune;

  // The answer's body in clear; empty for an error answer.
  Chaine Appeler(const Chaine& AFonction, const Chaine& AXml) {
    TClient client;
    Chaine ordre = CrypterSelonGenreCryptage(UIntToStr(Ordre + 1), Cle, false, GenreCryptage_AES);
    Chaine reponse;
    Table.Execute(client, Session, reponse, Erreur, Chaine(), false, u"HEXA", Chaine(),
                  CrypterSelonGenreCryptage(AXml, Cle, false, GenreCryptage_Leger), AFonction, ordre);
    const size_t separateur = reponse.find(u"__");
    const size_t esperluettes = reponse.find(u"&&");
    const uint32_t session = static_cast<uint32_t>(StrToIntDef(reponse.substr(0, separateur), 0));
    if (session == 0) return Chaine();
    Session = session;
    const Chaine clair = DecrypterSelonGenreCryptage(reponse.substr(separateur + 2, esperluettes - separateur - 2),
                                                     Cle, false, GenreCryptage_AES);
    Ordre = static_cast<uint32_t>(StrToIntDef(clair.substr(0, clair.find(u"__")), 0));
    const Chaine corps = reponse.substr(esperluettes + 2);
    return TCryptageInternet::TryFluxClientLegerVersServeur(corps.substr(0, corps.size() - 2), Cle);
  }

  static Chaine Entre(const Chaine& ATexte, ChaineVue ADebut, ChaineVue AFin) {
    const size_t debut = ATexte.find(ADebut);
    if (debut == Chaine::npos) return Chaine();
    const size_t fin = ATexte.find(AFin, debut + ADebut.size());
    return ATexte.substr(debut + ADebut.size(), fin - debut - ADebut.size());
  }

  // The three calls of a login; the answer of the authentication.
  Chaine Connecter(TypeGenreEspace AEspace, ChaineVue ALogin, ChaineVue AMotDePasse) {
    Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"" + IntToStr(AEspace) + u"\"/></FonctionParametres>");
    const Chaine identification =
        Appeler(u"Identification", u"<Identification><Identifiant T=\"3\">" + Chaine(ALogin) +
                                       u"</Identifiant></Identification>");
    const Chaine cle = AnsiLowerCase(AMotDePasse);
    const Chaine texte = TCryptageInternet::TryFluxDecrypteString(Entre(identification, u"L=\"", u"\""), cle);
    const Chaine avant = texte.substr(0, texte.find(u"__"));
    Chaine challenge;
    for (size_t i = 0; i < avant.size(); i += 2) challenge += avant[i];
    const Chaine reponse = Appeler(u"Authentification", u"<Authentification><Challenge T=\"3\">" +
                                                            TCryptageInternet::FluxCrypteString(challenge, cle) +
                                                            u"</Challenge></Authentification>");
    const Chaine cleSession =
        TCryptageInternet::TryFluxDecrypteString(Entre(reponse, u"<Cle T=\"3\">", u"</Cle>"), cle);
    if (!cleSession.empty()) Cle = cleSession.substr(0, cleSession.find(u"__"));
    return reponse;
  }
};

const Chaine kPresence = u"<SaisiePresence><_Signature_><Onglet G=\"16\"/></_Signature_></SaisiePresence>";

}  // namespace

// With an inactivity limit of 5 seconds, a browser idle 6 seconds finds its
// session gone (error 18), and the end of the teacher's session is told
// (the "Connexions" line is written from the same end); the same after a
// disconnection.
TEST(ConnexionEspaces, ExpirationEtDeconnexion) {
  const TDateTime debut = EncodeDate(2025, 10, 15) + EncodeTime(9, 0, 0, 0);
  const int32_t ancienneLimite = GOptionsCommunProduitsServeurHttp.TempsExpirationSessionEnSecondes;
  GOptionsCommunProduitsServeurHttp.TempsExpirationSessionEnSecondes = 5;
  {
    TEcoleConnexionEssai ecole;
    // The school fixes the clock to its day; within two minutes of the
    // table's last sweep an idle session is still in its slot.
    FixerHorloge(debut);
    TFabriqueSessionUtilisateurXML fabrique([&ecole]() { return ecole.Registre(); });
    Objet_AnalyseRequeteXML table(&fabrique);
    struct TFin {
      TypeGenreEspace Espace;
      uint32_t Utilisateur;
    };
    std::vector<TFin> fins;
    table.AffecterLeLogDeconnexionEvenement([&](Objet_SessionXML& ASession, TDateTime, uint32_t,
                                                TypeGenreEspace AEspace, uint32_t AUtilisateur, TDateTime) {
      if (ASession.SessionUtilisateur())
        EXPECT_EQ(ASession.SessionUtilisateur()->IdentAccesUtilisateur(),
                  ecole.B->XiProfesseur()->GetIdentDeNumero(ecole.Professeur));
      fins.push_back({AEspace, AUtilisateur});
    });

    TNavigateur inactif{table, 0, 0, Chaine(), HttpErreurRequete_Aucune};
    const Chaine reponse = inactif.Connecter(Espace_Professeur, u"DUPONT", u"SECRET12");
    ASSERT_EQ(inactif.Cle.size(), 16u) << U8(reponse);
    EXPECT_NE(inactif.Appeler(u"SaisiePresence", kPresence).find(u"<SaisiePresenceReponse"), Chaine::npos);
    EXPECT_EQ(inactif.Erreur, HttpErreurRequete_Aucune);
    FixerHorloge(debut + 6.0 / 86400.0);
    EXPECT_TRUE(inactif.Appeler(u"SaisiePresence", kPresence).empty());
    EXPECT_EQ(static_cast<int>(inactif.Erreur), static_cast<int>(HttpErreurRequete_PageExpiree_9));
    ASSERT_EQ(fins.size(), 1u);
    EXPECT_EQ(fins[0].Espace, Espace_Professeur);
    EXPECT_EQ(fins[0].Utilisateur, ecole.Professeur);

    TNavigateur partant{table, 0, 0, Chaine(), HttpErreurRequete_Aucune};
    partant.Connecter(Espace_Professeur, u"dupont", u"Secret12");
    ASSERT_EQ(partant.Cle.size(), 16u);
    partant.Appeler(u"SaisieDeconnexion",
                    u"<SaisieDeconnexion><_Signature_><Onglet G=\"0\"/></_Signature_></SaisieDeconnexion>");
    EXPECT_EQ(partant.Erreur, HttpErreurRequete_Aucune);
    partant.Appeler(u"SaisiePresence", kPresence);
    EXPECT_EQ(static_cast<int>(partant.Erreur), static_cast<int>(HttpErreurRequete_PageExpiree_9));
    EXPECT_EQ(fins.size(), 2u);
  }
  GOptionsCommunProduitsServeurHttp.TempsExpirationSessionEnSecondes = ancienneLimite;
  FixerHorloge(EncodeDate(2025, 10, 15));
}

}  // namespace ConnexionEspacesTest
