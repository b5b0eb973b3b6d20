#include <gtest/gtest.h>

#include <string>

#include "foundation/BinaryFormatter.h"
#include "foundation/ExceptionNet.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "platform/Texte.h"
#include "tables/users/NetXiBaseUtilisateurs.h"
#include "tables/reference/tests/BaseUtilisateursEssai.h"

namespace NetXiBaseUtilisateursTest {

namespace {

const std::string kCanary = "41725469";
const std::string kLoginHexa(136, '1');
const std::string kMotDePasseHexa(56, '2');

std::string Repete(const std::string& AMotif, int ANombre) {
  std::string texte;
  for (int i = 0; i < ANombre; ++i) texte += AMotif;
  return texte;
}

// The stored form of the article ANumero of the stored table ANom.
std::string ArticleEcrit(TContexteUTI& AContexte, const char16_t* ANom, uint32_t ANumero, IPtr<IResultat>& AErreur) {
  TBytesStream flux;
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  AContexte.Base->GetNetXiParNom(ANom)->EcrireArticle(&formatter, ANumero, AErreur);
  return HexUTI(flux.Bytes());
}

// One article read from AHex into the stored table ANom.
void LireArticle(TContexteUTI& AContexte, const char16_t* ANom, const std::string& AHex, IPtr<IResultat>& AErreur) {
  TBytesStream flux(OctetsUTI(AHex));
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  AContexte.Base->GetNetXiParNom(ANom)->LireArticle(&formatter, AErreur);
}

std::string MessageDe(const Exception& AException) { return VersUtf8(AException.Message()); }

// A user as it is stored (current format), IdentLiveEdu given.
std::string UtilisateurStocke(uint32_t AIdent, const std::string& ANom, const std::string& AIdentLiveEdu,
                              const std::string& ALogin = kLoginHexa) {
  char ident[9];
  snprintf(ident, sizeof(ident), "%02X000000", AIdent);
  return kCanary + ident + "04000000" + HexChaineUTI(ANom) + HexChaineUTI(ALogin) + HexChaineUTI(kMotDePasseHexa) +
         "01" "01" + HexChaineUTI("") + HexChaineUTI("") + AIdentLiveEdu;
}

}  // namespace

TEST(NetXiBaseUtilisateurs, OctetsDeChaqueArticle) {
  TContexteUTI c;
  c.BaseXi->LiveEdu()->SetDernierIdent(4);
  TypeLiveEdu compte;
  c.BaseXi->LiveEdu()->InitialiserArticle(compte);
  compte.Email = u"a@b";
  compte.MotDePasse.DepuisHexa(Chaine(56, u'A'));
  compte.Guid = u"{G}";
  compte.Etat = ELE_Normal;
  compte.Details = u"d";
  const uint32_t le = c.BaseXi->LiveEdu()->Creer(compte);

  TypeProfilServeur profil;
  c.BaseXi->ProfilsServeur()->InitialiserArticle(profil);
  profil.Nom = u"P";
  profil.PortTcpEcoute = u"49500";
  profil.BaseAssociee = u"B";
  profil.PosteHote = u"H";
  profil.AdresseHote.sin_family = 2;
  profil.AdresseHote.sin_addr = 0x0100007F;  // 127.0.0.1 in network order
  profil.Iconifier = true;
  profil.Charge = true;
  const uint32_t p = c.BaseXi->ProfilsServeur()->Creer(profil);

  TypeUtilisateur utilisateur;
  c.BaseXi->Utilisateurs()->InitialiserArticle(utilisateur);
  utilisateur.NomUtilisateur = u"Jean";
  utilisateur.LoginUtilisateur.DepuisHexa(DepuisUtf8(kLoginHexa));
  utilisateur.MotDePasse.DepuisHexa(DepuisUtf8(kMotDePasseHexa));
  utilisateur.MDPModifiable = true;
  utilisateur.NumeroLiveEdu = le;
  const uint32_t u = c.BaseXi->Utilisateurs()->Creer(utilisateur);

  TypeGroupeUtilisateurs groupe;
  c.BaseXi->GroupesUtilisateurs()->InitialiserArticle(groupe);
  groupe.Nom = u"G";
  groupe.Autorisations = GA_Modif;
  groupe.Droits = {1, 2, 3};
  groupe.DeconnexionAuto = true;
  groupe.DelaiDeconnexion = 900;
  const uint32_t g = c.BaseXi->GroupesUtilisateurs()->Creer(groupe);
  const uint32_t a = c.CreerAffectation(u, p, g);

  IPtr<IResultat> erreur;
  EXPECT_EQ(ArticleEcrit(c, u"LiveEdu", le, erreur),
            kCanary + "05000000" + HexChaineUTI("a@b") + Repete("AA", 28) + HexChaineUTI("{G}") + "02" +
                HexChaineUTI("d"));
  EXPECT_FALSE(erreur);
  EXPECT_EQ(ArticleEcrit(c, u"ProfilServeur", p, erreur),
            kCanary + "01000000" + HexChaineUTI("P") + HexChaineUTI("49500") + HexChaineUTI("B") + HexChaineUTI("H") +
                "7F000001" + Repete("00", 80) + "01" "00");
  EXPECT_EQ(ArticleEcrit(c, u"Utilisateur", u, erreur), UtilisateurStocke(1, "Jean", "05000000"));
  EXPECT_EQ(ArticleEcrit(c, u"GroupeUtilisateurs", g, erreur),
            kCanary + "01000000" + HexChaineUTI("G") + "01000000" + "03000000010203" + "01" + "84030000" + "00000000");
  EXPECT_EQ(ArticleEcrit(c, u"AffectationUtilisateur", a, erreur),
            kCanary + "01000000" "01000000" "01000000" "01000000");
  EXPECT_FALSE(erreur);
}

// Stored records as the main server sends them, each field at its own
// width (the one-byte Etat, MDPModifiable and AdminPotentiel with no gap).
const std::string kLiveEduCompact =
    "41725469"                                                  // canary
    "05000000"                                                  // Ident 5
    "03000000" "614062"                                         // Email "a@b"
    "00010203" "04050607" "08090A0B" "0C0D0E0F" "10111213" "14151617" "18191A1B"  // MotDePasse, 28 bytes
    "03000000" "7B477D"                                         // Guid "{G}"
    "02"                                                        // Etat ELE_Normal
    "01000000" "64";                                            // Details "d"

// LoginUtilisateurHexa: 136 characters "0123456789ABCDEF..." (UTF-8 count 0x88);
// MotDePasseHexa: 56 characters "0123456789ABCDEF..." (count 0x38).
const std::string kLoginCompact = Repete("30313233343536373839414243444546", 8) + "3031323334353637";
const std::string kMotDePasseCompact = Repete("30313233343536373839414243444546", 3) + "3031323334353637";
const std::string kUtilisateurCompact = "41725469"                        // canary
                                        "07000000"                        // Ident 7
                                        "04000000"                        // GenreUtilisateur GU_Standard
                                        "04000000" "4A65616E"             // NomUtilisateur "Jean"
                                        "88000000" + kLoginCompact +      // LoginUtilisateurHexa
                                        "38000000" + kMotDePasseCompact + // MotDePasseHexa
                                        "01"                              // MDPModifiable
                                        "00"                              // AdminPotentiel
                                        "00000000"                        // Email ""
                                        "01000000" "6C"                   // IdentifiantLDAP "l"
                                        "05000000";                       // IdentLiveEdu 5

TEST(NetXiBaseUtilisateurs, EnregistrementsCompactsLusEtReecrits) {
  TContexteUTI c;
  IPtr<IResultat> erreur;
  LireArticle(c, u"LiveEdu", kLiveEduCompact, erreur);
  EXPECT_EQ(ArbreUTI(erreur), "");
  const uint32_t le = c.BaseXi->LiveEdu()->GetNumeroDIdent(5);
  ASSERT_NE(le, 0u);
  TypeLiveEdu compte;
  c.BaseXi->LiveEdu()->LireArticle(le, compte);
  EXPECT_EQ(VersUtf8(compte.Email), "a@b");
  for (int i = 0; i < 28; ++i) EXPECT_EQ(compte.MotDePasse.FValeurCryptee[i], i);
  EXPECT_EQ(VersUtf8(compte.Guid), "{G}");
  EXPECT_EQ(compte.Etat, ELE_Normal);
  EXPECT_EQ(VersUtf8(compte.Details), "d");

  LireArticle(c, u"Utilisateur", kUtilisateurCompact, erreur);
  EXPECT_EQ(ArbreUTI(erreur), "");
  const uint32_t u = c.BaseXi->Utilisateurs()->GetNumeroDIdent(7);
  ASSERT_NE(u, 0u);
  TypeUtilisateur utilisateur;
  c.BaseXi->Utilisateurs()->LireArticle(u, utilisateur);
  EXPECT_EQ(utilisateur.GenreUtilisateur, GU_Standard);
  EXPECT_EQ(VersUtf8(utilisateur.NomUtilisateur), "Jean");
  EXPECT_EQ(VersUtf8(utilisateur.LoginUtilisateur.EnHexa()), Repete("0123456789ABCDEF", 8) + "01234567");
  EXPECT_EQ(VersUtf8(utilisateur.MotDePasse.EnHexa()), Repete("0123456789ABCDEF", 3) + "01234567");
  EXPECT_TRUE(utilisateur.MDPModifiable);
  EXPECT_FALSE(utilisateur.AdminPotentiel);
  EXPECT_EQ(VersUtf8(utilisateur.IdentifiantLDAP), "l");
  EXPECT_EQ(utilisateur.NumeroLiveEdu, le);

  // Written back, the same bytes.
  EXPECT_EQ(ArticleEcrit(c, u"LiveEdu", le, erreur), kLiveEduCompact);
  EXPECT_EQ(ArticleEcrit(c, u"Utilisateur", u, erreur), kUtilisateurCompact);
  EXPECT_FALSE(erreur);
}

TEST(NetXiBaseUtilisateurs, ArticlesRelusAvecLeursReferences) {
  TContexteUTI c;
  c.BaseXi->LiveEdu()->SetDernierIdent(4);
  const uint32_t le = c.CreerLiveEdu(u"a@b");
  IPtr<IResultat> erreur;
  LireArticle(c, u"Utilisateur", UtilisateurStocke(9, "Jean", "05000000"), erreur);
  EXPECT_EQ(ArbreUTI(erreur), "");
  const uint32_t numero = c.BaseXi->Utilisateurs()->GetNumeroDIdent(9);
  ASSERT_NE(numero, 0u);
  TypeUtilisateur relu;
  c.BaseXi->Utilisateurs()->LireArticle(numero, relu);
  EXPECT_EQ(relu.NumeroLiveEdu, le);
  EXPECT_EQ(VersUtf8(relu.LoginUtilisateur.EnHexa()), kLoginHexa);
  EXPECT_EQ(VersUtf8(relu.MotDePasse.EnHexa()), kMotDePasseHexa);
  EXPECT_EQ(relu.GenreUtilisateur, GU_Standard);
  EXPECT_TRUE(relu.Synchronise);
  EXPECT_EQ(c.BaseXi->Utilisateurs()->DernierIdent(), 9u);
}

TEST(NetXiBaseUtilisateurs, IdentLiveEduZeroOuInconnu) {
  TContexteUTI c;
  IPtr<IResultat> erreur;
  LireArticle(c, u"Utilisateur", UtilisateurStocke(1, "Zero", "00000000"), erreur);
  EXPECT_EQ(ArbreUTI(erreur), "");
  LireArticle(c, u"Utilisateur", UtilisateurStocke(2, "Douze", "0C000000", std::string(135, '1') + "2"), erreur);
  EXPECT_EQ(ArbreUTI(erreur),
            "LireArticle Utilisateur : Erreur de convertion|Erreur conversion déserialisation TXiUtilisateur|"
            "Article inexistant TXiLiveEdu - IDENT = 12");
  // Still created, with no account.
  TypeUtilisateur douze;
  c.BaseXi->Utilisateurs()->LireArticle(c.BaseXi->Utilisateurs()->GetNumeroDIdent(2), douze);
  EXPECT_EQ(douze.NumeroLiveEdu, 0u);
}

TEST(NetXiBaseUtilisateurs, AffectationAReferencesInconnues) {
  TContexteUTI c;
  const uint32_t u = c.CreerUtilisateur(u"U", u"LU");
  IPtr<IResultat> erreur;
  // Profile ident 0 and group ident 7: neither exists; the user does.
  LireArticle(c, u"AffectationUtilisateur", kCanary + "03000000" "00000000" "01000000" "07000000", erreur);
  EXPECT_EQ(ArbreUTI(erreur).rfind("LireArticle AffectationUtilisateur : Erreur de convertion|"
                                   "Erreur conversion déserialisation TXiAffectationUtilisateur|"
                                   "Article inexistant TXiProfilServeur - IDENT = 0|"
                                   "Article inexistant TXiGroupeUtilisateurs - IDENT = 7",
                                   0),
            0u)
      << ArbreUTI(erreur);
  EXPECT_NE(u, 0u);
  // Still created, its missing references 0: the table's own creation
  // checks no reference.
  TXiAffectationUtilisateur* affectations = c.BaseXi->AffectationsUtilisateurs();
  TypeAffectationUtilisateur lue;
  ASSERT_NE(affectations->GetNumeroDIdent(3), 0u);
  affectations->LireArticle(affectations->GetNumeroDIdent(3), lue);
  EXPECT_EQ(lue.NumeroProfilServeur, 0u);
  EXPECT_EQ(lue.NumeroUtilisateur, u);
  EXPECT_EQ(lue.NumeroGroupeUtilisateurs, 0u);

  // An assignment of an unknown user, to a profile and a group that exist.
  const uint32_t p = c.CreerProfil(u"P", u"49500");
  const uint32_t g = c.CreerGroupe(u"G", GA_Modif);
  TypeProfilServeur profil;
  affectations->FProfils->LireArticle(p, profil);
  TypeGroupeUtilisateurs groupe;
  affectations->FGroupes->LireArticle(g, groupe);
  char octets[40];
  snprintf(octets, sizeof(octets), "04000000%02X00000008000000%02X000000", profil.Ident, groupe.Ident);
  LireArticle(c, u"AffectationUtilisateur", kCanary + octets, erreur);
  EXPECT_EQ(ArbreUTI(erreur),
            "LireArticle AffectationUtilisateur : Erreur de convertion|"
            "Erreur conversion déserialisation TXiAffectationUtilisateur|"
            "Article inexistant TXiUtilisateur - IDENT = 8");
  ASSERT_NE(affectations->GetNumeroDIdent(4), 0u);
  affectations->LireArticle(affectations->GetNumeroDIdent(4), lue);
  EXPECT_EQ(lue.NumeroProfilServeur, p);
  EXPECT_EQ(lue.NumeroUtilisateur, 0u);
  EXPECT_EQ(lue.NumeroGroupeUtilisateurs, g);
  EXPECT_EQ(affectations->NbArticles(), 2u);
}

TEST(NetXiBaseUtilisateurs, EcritureDUneReferenceSansArticle) {
  TContexteUTI c;
  TypeUtilisateur utilisateur;
  c.BaseXi->Utilisateurs()->InitialiserArticle(utilisateur);
  utilisateur.NomUtilisateur = u"U";
  utilisateur.NumeroLiveEdu = 3;  // no such account
  const uint32_t u = c.BaseXi->Utilisateurs()->CreerArticle(utilisateur);
  TBytesStream flux;
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  TypeNetUtilisateur stocke{};
  IPtr<IResultat> erreur;
  auto* netXi = dynamic_cast<TNetUtilisateur*>(c.Base->GetNetXiParNom(u"Utilisateur"));
  ASSERT_NE(netXi, nullptr);
  netXi->XiVersNet(utilisateur, stocke, erreur, u, 0);
  EXPECT_EQ(stocke.IdentLiveEdu, 0u);
  EXPECT_EQ(ArbreUTI(erreur), "Erreur conversion sérialisation TXiUtilisateur|Article inexistant TXiLiveEdu - Numero = 3");
}

TEST(NetXiBaseUtilisateurs, DonneesExterieuresInvalides) {
  struct Cas {
    const char* nom;
    std::string article;
  };
  const Cas cas[] = {
      {"login hexadécimal incorrect", UtilisateurStocke(1, "A", "00000000", std::string(135, '1'))},
      {"genre hors limites",
       kCanary + "02000000" "09000000" + HexChaineUTI("B") + HexChaineUTI(kLoginHexa) + HexChaineUTI(kMotDePasseHexa) +
           "0101" + HexChaineUTI("") + HexChaineUTI("") + "00000000"},
  };
  for (const Cas& cas1 : cas) {
    TContexteUTI c;
    IPtr<IResultat> erreur;
    LireArticle(c, u"Utilisateur", cas1.article, erreur);
    EXPECT_TRUE(erreur) << cas1.nom;
    EXPECT_EQ(c.BaseXi->Utilisateurs()->NbArticles(), 0u) << cas1.nom << " " << ArbreUTI(erreur);
  }
}

TEST(NetXiBaseUtilisateurs, BlocDeControle) {
  TContexteUTI c;
  c.CreerUtilisateur(u"A", u"LA");
  c.CreerUtilisateur(u"B", u"LB");
  auto* netXi = dynamic_cast<TNetXiBaseUtilisateurs*>(c.Base->GetNetXiParNom(u"Utilisateur"));
  ASSERT_NE(netXi, nullptr);
  TBytesStream flux;
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  netXi->EcrireControle(&formatter);
  EXPECT_EQ(HexUTI(flux.Bytes()), "0403020102000000");

  struct Cas {
    const char* octets;
    const char* message;
  };
  const Cas cas[] = {
      {"0403020102000000", ""},
      {"0403020103000000", "décalage entre nombre d'articles"},
      {"0403020201000000", "décalage"},
      {"", "décalage"},
  };
  for (const Cas& cas1 : cas) {
    TBytesStream lecture(OctetsUTI(cas1.octets));
    TBinaryFormatter lecteur(TEncoding::UTF8(), false, &lecture, false, nullptr);
    std::string message;
    try {
      netXi->LireControle(&lecteur);
    } catch (const EExceptionLectureStream& e) {
      message = MessageDe(e);
    }
    EXPECT_EQ(message, cas1.message) << cas1.octets;
  }
}

TEST(NetXiBaseUtilisateurs, EnregistrementTronque) {
  struct Cas {
    std::string article;
    const char* message;
  };
  const Cas cas[] = {
      // A rights count far beyond the bytes left.
      {kCanary + "01000000" + HexChaineUTI("G") + "01000000" + "FFFFFF7F" + "01",
       "Nombre d'éléments invalide dans le flux : 2147483647"},
      // A group cut short in its last field.
      {kCanary + "01000000" + HexChaineUTI("G") + "01000000" + "00000000" + "01" + "84030000" + "0000",
       "Erreur de lecture du flux"},
  };
  for (const Cas& cas1 : cas) {
    TContexteUTI c;
    IPtr<IResultat> erreur;
    std::string message;
    try {
      LireArticle(c, u"GroupeUtilisateurs", cas1.article, erreur);
    } catch (const EExceptionLectureFichier& e) {
      message = MessageDe(e);
    }
    EXPECT_EQ(message, cas1.message) << cas1.article;
    EXPECT_EQ(c.BaseXi->GroupesUtilisateurs()->NbArticles(), 0u);
  }
}

}  // namespace NetXiBaseUtilisateursTest
